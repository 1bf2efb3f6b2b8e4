/*
 * Turns a click on a grid row into an editor for that row, and the value entered there into a
 * change of the picked object. SelectRow sets up the line edit or the list by the row's label;
 * typed text then goes through CommitTypedValue and a list click through ListChosen, and both end
 * in Apply, which writes through editor_ and rebuilds the grid. Rows that flip or ask for a
 * padstack reach Apply straight from PrepareRowEditor. editRow_ names the row that Apply changes,
 * and rowsReady_ blocks commits while rows or editors are being rebuilt. ShowFor has to succeed
 * before input is taken.
 */
#include "editor/dialogs/ui/properties_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/localisation.h"
#include "common/ui/localise_form.h"
#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/units.h"
#include "platform/controls/grid.h"
#include "platform/controls/prompts.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::Button;
using controls::NameWidget;

constexpr int kValueCol = 1;
constexpr int kTypedLength = 15;
constexpr int kLabelTwips = 1000;
constexpr int kValueTwips = 1800;
constexpr int kTextSizes = 15;
constexpr int kLayoutLineWidths = 16;

// Rows that take any character; the others let through only digits, point and minus as they are
// typed.
bool FreeText(const std::string& label) {
    return SameLabel(label, "Ent.Name") || SameLabel(label, "Text");
}

std::string Trim(const QString& text) {
    return controls::FromQt(text.trimmed());
}

}  // namespace

// CustomizeWindowHint with only the title hint leaves a title bar without a close button, so the
// window offers Cancel and Escape as its ways out. setup_ keeps a reference to the settings and a
// span of the layer names, so both must outlive the window.
PropertiesWindow::PropertiesWindow(kernel::SymbolId symbol, PropertiesSetup setup, PropertiesHooks hooks,
                                   controls::Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      editor_(symbol, setup.EditDomain),
      setup_(setup),
      hooks_(std::move(hooks)),
      prompts_(prompts) {
    setObjectName("LIBITMED");
    setWindowTitle("Properties");
    common::ui::SetTag(this, "991084");
    grid_ = NameWidget(new controls::Grid(this), "F_GD");
    grid_->Model().SetCols(2);
    grid_->Model().SetColWidth(0, kLabelTwips);
    grid_->Model().SetColWidth(kValueCol, kValueTwips);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_ = NameWidget(new QLineEdit(this), "F_TXT");
    text_->setMaxLength(kTypedLength);
    text_->installEventFilter(this);
    list_ = NameWidget(new QListWidget(this), "F_Tsize");
    undo_ = Button(this, "F_UNDO", "Undo", "991358");
    cancel_ = Button(this, "F_Cncl", "Cancel", "99388");
    // With tab focus only, a click on either button does not take the focus from the line edit, so
    // half-typed text is not committed just before Undo or Cancel runs.
    for (auto* button : {undo_, cancel_}) button->setFocusPolicy(Qt::TabFocus);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(undo_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addWidget(text_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    ShowEditors(false, false);
    undo_->setEnabled(false);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    connect(grid_, &controls::Grid::Clicked, this, [this](int row, int) { SelectRow(row); });
    // Enter in the grid opens the current row the same way a click does.
    connect(grid_, &controls::Grid::EnterPressed, this, [this] { SelectRow(grid_->Model().Current().Row); });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListChosen(list_->row(item)); });
    connect(undo_, &QPushButton::clicked, this, &PropertiesWindow::Undo);
    connect(cancel_, &QPushButton::clicked, this, &PropertiesWindow::Cancel);
}

PropertyContext PropertiesWindow::Context() const {
    return {setup_.Settings, setup_.EditDomain, setup_.LayerNames};
}

// editRow_ is kept from the previous object, so the same row stays current if the new one has it.
// When Open fails, rowsReady_ stays false and later typing or list clicks change nothing.
bool PropertiesWindow::ShowFor(std::int32_t kind, std::int32_t index) {
    const auto& s = setup_.Settings;
    const bool mm = SameLabel(s.UnitMarks[s.UnitIndex == kUnitMm ? 1 : 0], "mm");
    setWindowTitle(controls::ToQt(common::GetLocalMessage("Properties in ", 991085) + (mm ? "mm" : "Inch")));
    rowsReady_ = false;
    if (!editor_.Open(kind, index)) return false;
    FillRows();
    text_->clear();
    list_->clear();
    undo_->setEnabled(false);
    return true;
}

void PropertiesWindow::FillRows() {
    const auto rows = PropertyRows(editor_.Target(), Context());
    auto& model = grid_->Model();
    // Row 0 is the ID heading, so rows[i] sits in grid row i + 1: an object with 5 properties
    // gives 6 grid rows.
    model.SetRows(static_cast<int>(rows.size()) + 1);
    model.setCell(0, 0, "ID");
    model.setCell(0, kValueCol, PropertyTitle(editor_.Target()));
    // The label column is as wide as its longest label in the window's font, with a blank each side.
    int labelTwips = kLabelTwips;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        model.setCell(static_cast<int>(i) + 1, 0, rows[i].Label);
        model.setCell(static_cast<int>(i) + 1, kValueCol, rows[i].Value);
        labelTwips = std::max(labelTwips, grid_->TwipsOf(" " + rows[i].Label + " "));
    }
    model.SetColWidth(0, labelTwips);
    model.SetColAlign(kValueCol, controls::CellAlign::Left);
    // Every row and both columns show; the window grows with the rows of the object it shows.
    grid_->Refresh();
    grid_->setMinimumWidth(grid_->sizeHint().width());
    grid_->SetVisibleRows(model.Rows());
    adjustSize();
    // A change or a new object can leave fewer rows than before. With 6 grid rows an editRow_ of 7
    // falls back to 0, the ID row, which has no editor.
    if (editRow_ >= model.Rows()) editRow_ = 0;
    model.SetCurrent(editRow_, kValueCol);
    rowsReady_ = true;
}

std::string PropertiesWindow::Label(int row) const {
    return grid_->cell(row, 0);
}

void PropertiesWindow::ShowEditors(bool list, bool text) {
    list_->setVisible(list);
    text_->setVisible(text);
}

// editRow_ already names the new row while the line edit still holds the old row's text. Hiding
// the line edit can take its focus away and trigger a commit, so rowsReady_ stays false until the
// new value is in place.
void PropertiesWindow::SelectRow(int row) {
    editRow_ = row;
    rowsReady_ = false;
    PrepareRowEditor();
    text_->setText(controls::ToQt(grid_->cell(editRow_, kValueCol)));
    text_->setMaxLength(SameLabel(Label(editRow_), "Text") ? 32767 : kTypedLength);
    rowsReady_ = true;
    if (text_->isVisible()) text_->setFocus();
}

// Chooses the editor by label, since the set of rows differs between objects. Labels without a
// case of their own get the plain line edit.
void PropertiesWindow::PrepareRowEditor() {
    const std::string label = Label(editRow_);
    const auto& s = setup_.Settings;
    const std::string mark = s.UnitMarks[s.UnitIndex == kUnitMm ? 1 : 0];
    list_->clear();
    auto add = [this](const std::string& text) { list_->addItem(controls::ToQt(text)); };
    const PropertyTarget& target = editor_.Target();
    if (SameLabel(label, "ID")) {
        ShowEditors(false, false);
    } else if (SameLabel(label, "LWidth")) {
        if (target.Item.Flags == 16) return ShowEditors(false, false);
        // In domain 1 the current schematic line size comes first, ahead of the layout widths.
        if (setup_.EditDomain == 1) add(LengthValue(s, setup_.SchematicLineSize));
        // Takes every third element of LayoutLineSizes, indexes 0, 3, 6 up to 45, so the table
        // needs at least 46 elements. The line edit shows as well, for a width that is not listed.
        for (int i = 0; i < kLayoutLineWidths; ++i)
            add(LengthValue(s, s.LayoutLineSizes[static_cast<std::size_t>(i) * 3]));
        ShowEditors(true, true);
    } else if (SameLabel(label, "Txtsize")) {
        for (int i = 1; i <= kTextSizes; ++i) {
            // Sizes past the end of the table are left out. They can only be the last ones, so
            // list row 0 still stands for size 1, as ListChosen assumes.
            const auto n = static_cast<std::size_t>(s.TextSizeIndex + i);
            if (n < s.EditTextSizes.size()) add(LengthValue(s, 6.0 * s.EditTextSizes[n].CharHeight) + mark);
        }
        ShowEditors(true, false);
    } else if (SameLabel(label, "Layer")) {
        for (const auto& name : setup_.LayerNames) add(name);
        ShowEditors(true, false);
    } else if (SameLabel(label, "Filled") || SameLabel(label, "PA-Visible")) {
        ShowEditors(false, false);
        // A click on the row is the edit itself: "True" becomes "False", and anything else becomes
        // "True".
        const bool on = SameLabel(grid_->cell(editRow_, kValueCol), "True");
        Apply(on ? "False" : "True");
    } else if (SameLabel(label, "PadStack")) {
        ShowEditors(false, false);
        // The optional is tested, not the key, so a key of 0 is still applied; no key leaves the
        // pad as it is.
        if (hooks_.ChoosePadstack)
            if (const auto key = hooks_.ChoosePadstack()) Apply("", {*key});
    } else if (SameLabel(label, "Sim.Name")) {
        if (setup_.SymbolSimCode == 0) return ShowEditors(false, false);
        for (const auto& model : s.SimModelTable) {
            if (model.Code != setup_.SymbolSimCode) continue;
            const auto names = ParseCommaTokens(model.Items);
            // Tokens count from 1, and empty ones get no line in the list. Only the first table
            // entry with the symbol's code is used.
            for (std::size_t i = 1; i <= names.Count(); ++i)
                if (!names.CommaTokens[i].empty()) add(names.CommaTokens[i]);
            break;
        }
        ShowEditors(true, false);
    } else {
        ShowEditors(false, true);
    }
    // Marks the list line equal to the present value. setCurrentRow does not emit itemClicked, so
    // this does not apply the value again.
    const QString value = controls::ToQt(grid_->cell(editRow_, kValueCol));
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->text().compare(value, Qt::CaseInsensitive) == 0) {
            list_->setCurrentRow(i);
            break;
        }
    }
}

// Watches the line edit to commit on Enter or when the focus leaves, and to stop unwanted
// characters before they reach the text.
bool PropertiesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) edited_ = false;
    if (event->type() == QEvent::FocusOut) {
        // Opening a popup or switching to another window is not the end of typing, so the text
        // stays uncommitted then. Without edited_, merely passing through the field would write
        // its value back.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (edited_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            CommitTypedValue();
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        CommitTypedValue();
        return true;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        edited_ = true;
        return false;
    }
    const QChar c = typed.front();
    // Tests one character at a time: "-" and "5" pass and "a" beeps on a width row. A text such as
    // "5-5" gets through here, so the whole value is judged in CommitTypedValue.
    if (!c.isDigit() && c != '.' && c != '-' && !FreeText(Label(editRow_))) {
        prompts_.Beep();
        return true;
    }
    edited_ = true;
    return false;
}

void PropertiesWindow::CommitTypedValue() {
    if (!rowsReady_) return;
    // Cleared before anything is applied, so losing the focus after Enter does not commit the same
    // text twice.
    edited_ = false;
    const std::string text = Trim(text_->text());
    // An empty or blank entry beeps and leaves the object's value as it was.
    if (text.empty()) return prompts_.Beep();
    const std::string label = Label(editRow_);
    // The text of a label object is not changed from here: the input is dropped without a beep.
    if (SameLabel(label, "Text") && IsLabelText(editor_.Target())) return text_->clear();
    const bool taken = SameLabel(label, "Ent.Name") && hooks_.EntryNameTaken && hooks_.EntryNameTaken(text);
    if (taken || IsValueRejected(label, text, setup_.Settings)) {
        prompts_.Beep();
        return text_->clear();
    }
    Apply(text);
}

void PropertiesWindow::ListChosen(int index) {
    if (!rowsReady_ || index < 0) return;
    edited_ = true;
    const std::string label = Label(editRow_);
    const std::string value = controls::FromQt(list_->item(index)->text());
    if (SameLabel(label, "LWidth")) text_->setText(list_->item(index)->text());
    RowChoice choice;
    // Text sizes are passed counting from 1 and layers from 0, so the first line gives Index 1 for
    // a size and 0 for a layer.
    if (SameLabel(label, "Txtsize")) choice.Index = index + 1;
    if (SameLabel(label, "Layer")) choice.Index = index;
    Apply(value, choice);
}

// The label is read from the grid before the rows are rebuilt. The rebuild happens even when
// nothing changed, so the grid shows what the object really holds, while the highlight is redrawn
// only after a real change.
void PropertiesWindow::Apply(const std::string& value, RowChoice choice) {
    const auto change = editor_.Change(Label(editRow_), value, Context(), choice);
    if (change.ActivatedLayer && hooks_.ActivateLayer) hooks_.ActivateLayer(*change.ActivatedLayer);
    rowsReady_ = false;
    FillRows();
    if (change.Changed && hooks_.ShowPicked) hooks_.ShowPicked();
    undo_->setEnabled(editor_.CanUndo());
}

void PropertiesWindow::Undo() {
    rowsReady_ = false;
    editor_.Undo();
    text_->clear();
    FillRows();
    if (hooks_.ShowPicked) hooks_.ShowPicked();
    undo_->setEnabled(editor_.CanUndo());
}

// Serves both the button and Escape. EndOperation comes last, after the object is restored and
// redrawn, and no member is used once the owner has been told.
void PropertiesWindow::Cancel() {
    rowsReady_ = false;
    editor_.Cancel();
    text_->clear();
    FillRows();
    if (hooks_.ShowPicked) hooks_.ShowPicked();
    undo_->setEnabled(false);
    if (hooks_.EndOperation) hooks_.EndOperation();
}

void PropertiesWindow::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat is ignored so that holding Escape down does not cancel repeatedly.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) return Cancel();
    QWidget::keyReleaseEvent(event);
}

}  // namespace editor::dialogs::ui
