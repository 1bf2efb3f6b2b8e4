/*
 * Shows the functions and options of one menu kind as two ribbons, and passes presses back to the
 * shared MenuTable. Filling copies records from the table into the ribbons' models. A press
 * returns through FunctionChanged or OptionChanged, which update the table and emit signals for
 * the rest of the window. The current kind selects the table row for all of this; at kind 0,
 * presses and function hints are dropped.
 */
#include "editor/workspace/ui/tool_ribbons.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/controls/ribbon_bar.h"
#include "platform/controls/text_bridge.h"

namespace editor {
namespace {

constexpr int kFunctionGroup = 1;
constexpr int kStripCells = kMenuSlots * kMenuSlots;

QString FromModel(const std::string& text) {
    return controls::ToQt(text);
}

}  // namespace

ToolRibbons::ToolRibbons(MenuTable& table, const QString& pictures, QWidget* parent)
    : QWidget(parent),
      table_(table),
      functions_(new controls::RibbonBar("F_FSI", kMenuSlots, Qt::Vertical, this)),
      options_(new controls::RibbonBar("F_OST", kMenuSlots, Qt::Vertical, this)),
      busy_(new QLabel(tr("Busy"), functions_)) {
    functions_->setObjectName("F_FSIPan");
    busy_->setObjectName("F_Busy");
    // Red in every state: the frame is disabled while the operation it reports runs.
    busy_->setStyleSheet("color: red; font-weight: bold;");
    // The label is a child of the function ribbon but sits in no layout, so ShowBusy has to size
    // and place it.
    busy_->setAlignment(Qt::AlignCenter);
    busy_->hide();
    options_->setObjectName("F_OSTPan");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(functions_);
    layout->addWidget(options_);
    // The pictures are drawn in dark ink on white; the ink takes the buttons' text colour and the
    // white their face, so that they read on a light and on a dark palette alike.
    const std::vector<std::pair<QString, QString>> inks{
        {"#22303c", palette().color(QPalette::ButtonText).name()},
        {"#fff", palette().color(QPalette::Button).name()}};
    // A missing strip leaves its buttons without pictures, which the tips still name.
    (void)functionPictures_.Load(pictures + "/P_FSI.svg", 4 * kMenuSlots, inks);
    // Only kinds 2 to 4 load an option strip; the others keep an empty picture set.
    for (int kind = 2; kind <= 4; ++kind) {
        (void)optionPictures_[static_cast<std::size_t>(kind)].Load(
            pictures + QString("/P_OST%1.svg").arg(kind), kStripCells, inks);
    }
    functions_->SetPictures(&functionPictures_);
    connect(functions_, &controls::RibbonBar::Changed, this, &ToolRibbons::FunctionChanged);
    connect(options_, &controls::RibbonBar::Changed, this, &ToolRibbons::OptionChanged);
    connect(functions_, &controls::RibbonBar::Hovered, this, [this](int index) {
        if (kind_ > 0) emit Hint(HintOf(index));
    });
    connect(options_, &controls::RibbonBar::Hovered, this, [this](int index) {
        const MenuKindRec& kind = table_[static_cast<std::size_t>(kind_)];
        const auto& function = kind.Functions[static_cast<std::size_t>(kind.SelectedFunction)];
        emit Hint(FromModel(function.Options[static_cast<std::size_t>(index)].Tip));
    });
}

void ToolRibbons::FillFunctionRibbon(int kind) {
    // An unknown kind falls back to 0, so the kind can index the table elsewhere without another
    // range check.
    kind_ = kind >= 0 && kind < kMenuKinds ? kind : 0;
    ShowFunctions();
    FillOptionRibbon();
}

void ToolRibbons::FillOptionRibbon() {
    MenuKindRec& rec = table_[static_cast<std::size_t>(kind_)];
    // Cancel is momentary: it is up whenever the options are shown afresh.
    rec.Functions[static_cast<std::size_t>(rec.SelectedFunction)].Options[kCancelOption].Pressed = 0;
    ShowOptions({});
}

// Redraws both ribbons from the table as it stands. Unlike FillOptionRibbon it does not release
// Cancel, and it can hide single options.
void ToolRibbons::Mirror(const std::bitset<kMenuSlots>& hidden) {
    ShowFunctions();
    ShowOptions(hidden);
}

void ToolRibbons::SetFunctionsEnabled(bool enabled) {
    functions_->setEnabled(enabled);
}

void ToolRibbons::ShowBusy(bool shown) {
    if (shown) {
        busy_->adjustSize();
        // Centres the label on the ribbon's bottom edge: a ribbon 60 wide and a label 40 wide give
        // x = 10. This is worked out at each showing because the text or the ribbon's size may
        // have changed.
        busy_->move((functions_->width() - busy_->width()) / 2, functions_->height() - busy_->height());
        busy_->raise();
    }
    busy_->setVisible(shown);
    // Both branches paint at once, since the running operation may keep the event loop from doing
    // so. When hiding, the ribbon redraws the area the label covered.
    if (shown)
        busy_->repaint();
    else
        functions_->repaint(busy_->geometry());
}

void ToolRibbons::SetBusyText(const QString& text) {
    busy_->setText(text);
}

void ToolRibbons::ShowFunctions() {
    const MenuKindRec& rec = table_[static_cast<std::size_t>(kind_)];
    for (int i = 0; i < kMenuSlots; ++i) {
        const MenuFunctionRec& function = rec.Functions[static_cast<std::size_t>(i)];
        controls::RibbonButton button;
        button.Pressed = function.Pressed != 0;
        button.Group = kFunctionGroup;
        // A disabled function disappears instead of being greyed out.
        button.Enabled = button.Visible = function.Enabled != 0;
        button.Tip = function.Tip;
        button.Picture = PictureCell(rec.PictureBase, i);
        functions_->Model().Fill(i, button);
    }
}

void ToolRibbons::ShowOptions(const std::bitset<kMenuSlots>& hidden) {
    const MenuKindRec& rec = table_[static_cast<std::size_t>(kind_)];
    const MenuFunctionRec& function = rec.Functions[static_cast<std::size_t>(rec.SelectedFunction)];
    // The pictures belong to the kind, so the set is switched here before the cells are assigned.
    options_->SetPictures(&optionPictures_[static_cast<std::size_t>(kind_)]);
    for (int i = 0; i < kMenuSlots; ++i) {
        const MenuOptionRec& option = function.Options[static_cast<std::size_t>(i)];
        controls::RibbonButton button;
        button.Pressed = option.Pressed != 0;
        button.Group = option.Group;
        // An option appears only if it is enabled, its function is enabled and the caller has not
        // hidden it.
        button.Enabled = button.Visible =
            option.Enabled != 0 && function.Enabled != 0 && !hidden.test(static_cast<std::size_t>(i));
        button.Tip = option.Tip;
        button.Picture = PictureCell(function.OptionPictureBase, i);
        options_->Model().Fill(i, button);
    }
}

QString ToolRibbons::HintOf(int function) const {
    const MenuKindRec& rec = table_[static_cast<std::size_t>(kind_)];
    return FromModel(FunctionHint(rec.Functions[static_cast<std::size_t>(function)], shortcutLead_));
}

void ToolRibbons::FunctionChanged(int index, bool pressed) {
    // Releases are ignored, so the options are refilled for a new press alone.
    if (!pressed || kind_ <= 0) return;
    // This comes before the refill because FillOptionRibbon shows the options of the function
    // selected in the table.
    SelectFunction(table_[static_cast<std::size_t>(kind_)], index);
    FillOptionRibbon();
    emit FunctionPressed(kind_, index);
    emit Hint(HintOf(index));
}

void ToolRibbons::OptionChanged(int index, bool pressed) {
    if (kind_ <= 0) return;
    MenuKindRec& rec = table_[static_cast<std::size_t>(kind_)];
    // OptionPressed goes out before PressOption is applied and OptionToggled after it, so a
    // directly connected receiver of the first still finds the table as it was before the press. A
    // release sends OptionToggled alone.
    if (pressed) emit OptionPressed(kind_, rec.SelectedFunction, index);
    PressOption(rec.Functions[static_cast<std::size_t>(rec.SelectedFunction)], index, pressed);
    emit OptionToggled(index);
}

}  // namespace editor
