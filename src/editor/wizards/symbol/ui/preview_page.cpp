/*
 * Ties the preview and its option frames to the shared wizard model: handlers write the user's
 * choice into the model, and Apply runs the generator over that model and shows the resulting
 * symbol. The model is reached through context_, a reference, so the context must outlive the
 * page. ShowFramesFor switches between the general and the transformer frames and has to be called
 * again when the symbol type changes. Adding or removing a spacing or a tap updates only the model
 * and the lists; the drawing follows at the next Apply. The placeholder, tap style and check box
 * handlers can apply at once.
 */
#include "editor/wizards/symbol/ui/preview_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/symbol/design_symbol_sink.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/side_dealing.h"
#include "editor/wizards/symbol/ui/wizard_preview.h"
#include "platform/controls/widget_setup.h"

namespace editor::wizard::ui {
namespace {

using controls::NameWidget;

// ChoosePlace stores the position in this list as the place itself, so the order matters: Top is
// 0, Bottom 1 and Middle 2. Both placeholder lists share it.
const std::vector<Caption> kPlaces{{"Top", "11220"}, {"Bottom", "11221"}, {"Middle", "11286"}};

}  // namespace

PreviewPage::PreviewPage(WizardContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("Preview: "), parent), context_(context) {
    NameWidget(this, "F_PreviewForm", "11178");
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    preview_ = new WizardPreview(context.Model.View, context.Settings, this);
    left->addWidget(preview_, 1);
    // Both rows get the same handlers and differ only in their widget names; ShowFramesFor leaves
    // one of them visible.
    generalButtons_ = BuildViewButtons("F_Recreate", "F_Redraw", "F_Zoom(0)", "F_Zoom(1)");
    transformerButtons_ = BuildViewButtons("F_ApplyT", "F_RedrawT", "F_ZoomT(0)", "F_ZoomT(1)");
    left->addWidget(generalButtons_);
    left->addWidget(transformerButtons_);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildSpacing());
    right->addWidget(BuildPlaceholders());
    right->addWidget(BuildTaps());
    right->addStretch();
    layout->addLayout(right);
}

QWidget* PreviewPage::BuildViewButtons(const char* apply, const char* redraw, const char* zoomIn,
                                       const char* zoomOut) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* applyButton = Button(row, apply, "Apply", "11281");
    auto* redrawButton = Button(row, redraw, "Redraw", "991095");
    auto* in = Button(row, zoomIn, "Zoom Up", "11179");
    auto* out = Button(row, zoomOut, "Zoom Down", "11180");
    for (QPushButton* b : {applyButton, redrawButton, in, out}) layout->addWidget(b);
    connect(applyButton, &QPushButton::clicked, this, [this] { Apply(); });
    connect(redrawButton, &QPushButton::clicked, this, &PreviewPage::Redraw);
    // The buttons zoom about the view's centre, since the mouse is on the button and not over the
    // drawing when they are clicked.
    connect(in, &QPushButton::clicked, this, [this] { Zoom(ZoomDirection::In, false); });
    connect(out, &QPushButton::clicked, this, [this] { Zoom(ZoomDirection::Out, false); });
    return row;
}

QWidget* PreviewPage::BuildSpacing() {
    spacing_ = MakeFrame(this, "F_Spacefrm", {"", ""});
    auto* layout = new QVBoxLayout(spacing_);
    layout->addWidget(MakeLabel(spacing_, {"Insert spacing ( pin , pin , npitch )", "11280"}));
    auto* row = new QHBoxLayout;
    spacingText_ = MakeEdit(spacing_, "txtBlank");
    auto* add = Button(spacing_, "F_Addblank", ">>");
    auto* remove = Button(spacing_, "F_Remblank", "<<");
    row->addWidget(spacingText_);
    row->addWidget(add);
    row->addWidget(remove);
    layout->addLayout(row);
    spacingList_ = NameWidget(new QListWidget(spacing_), "lstBlank");
    spacingList_->setMaximumHeight(110);
    layout->addWidget(spacingList_);
    connect(spacingText_, &QLineEdit::returnPressed, this, &PreviewPage::AddSpacing);
    connect(add, &QPushButton::clicked, this, &PreviewPage::AddSpacing);
    connect(remove, &QPushButton::clicked, this, &PreviewPage::RemoveSpacing);
    return spacing_;
}

QWidget* PreviewPage::BuildPlaceholders() {
    places_ = MakeFrame(this, "F_Pholderfrm", {"", ""});
    auto* form = new QFormLayout(places_);
    auto* name = MakeList(places_, "F_Phcombo", context_, kPlaces);
    auto* desc = MakeList(places_, "F_DesCombo", context_, kPlaces);
    form->addRow(MakeLabel(places_, {"CompName  :", ""}), name);
    form->addRow(MakeLabel(places_, {"CompDesc :", ""}), desc);
    connect(name, &QComboBox::activated, this, [this](int position) { ChoosePlace(true, position); });
    connect(desc, &QComboBox::activated, this, [this](int position) { ChoosePlace(false, position); });
    return places_;
}

QWidget* PreviewPage::BuildTaps() {
    taps_ = MakeFrame(this, "F_Tapfrm", {"", ""});
    auto* layout = new QVBoxLayout(taps_);
    layout->addWidget(MakeLabel(taps_, {"Tap at (CoilNo , TurnNo , EntryName)", "11282"}));
    auto* row = new QHBoxLayout;
    tapText_ = MakeEdit(taps_, "F_Taptext");
    auto* add = Button(taps_, "F_AddListT", ">>");
    auto* remove = Button(taps_, "F_RemListT", "<<");
    row->addWidget(tapText_);
    row->addWidget(add);
    row->addWidget(remove);
    layout->addLayout(row);
    tapList_ = NameWidget(new QListWidget(taps_), "F_Taplist");
    tapList_->setMaximumHeight(110);
    layout->addWidget(tapList_);
    auto* form = new QFormLayout;
    auto* style = MakeList(taps_, "F_Tapstyle", context_,
                           {{"Default", "11289"}, {"Filled Cirle", "11299"}, {"Cirle", "11300"}});
    form->addRow(MakeLabel(taps_, {"Tapping Style:", "11283"}), style);
    layout->addLayout(form);
    shield_ = NameWidget(new QCheckBox(QStringLiteral("Magnetic Shield"), taps_), "chkMagShield");
    align_ = NameWidget(new QCheckBox(QStringLiteral("Allign"), taps_), "chkAllign");
    layout->addWidget(shield_);
    layout->addWidget(align_);
    connect(tapText_, &QLineEdit::returnPressed, this, &PreviewPage::AddTap);
    connect(add, &QPushButton::clicked, this, &PreviewPage::AddTap);
    connect(remove, &QPushButton::clicked, this, &PreviewPage::RemoveTap);
    connect(style, &QComboBox::activated, this, &PreviewPage::ChooseTapStyle);
    // Listens to clicked, not toggled, so that setChecked in ShowFramesFor cannot start a
    // generation. While the model has no symbol yet, the flag just waits there for the next Apply.
    connect(shield_, &QCheckBox::clicked, this, [this](bool on) {
        context_.Model.Transformer.MagneticShield = on ? 1 : 0;
        if (context_.Model.Symbol() != 0) Apply();
    });
    connect(align_, &QCheckBox::clicked, this, [this](bool on) {
        context_.Model.Transformer.AlignCoils = on ? 1 : 0;
        if (context_.Model.Symbol() != 0) Apply();
    });
    return taps_;
}

// Every type other than kTypeTransformer gets the general frames. The check boxes are reread from
// the model here, and only a stored 1 counts as on.
void PreviewPage::ShowFramesFor(std::int32_t type) {
    const bool transformer = type == kTypeTransformer;
    spacing_->setVisible(!transformer);
    places_->setVisible(!transformer);
    generalButtons_->setVisible(!transformer);
    taps_->setVisible(transformer);
    transformerButtons_->setVisible(transformer);
    shield_->setChecked(context_.Model.Transformer.MagneticShield == 1);
    align_->setChecked(context_.Model.Transformer.AlignCoils == 1);
    RefreshLists();
}

// Rebuilds both lists in the order of the model's vectors, so that a list row is also the index of
// its record. RemoveSpacing and RemoveTap depend on this, so call it after each change to either
// vector.
void PreviewPage::RefreshLists() {
    spacingList_->clear();
    for (const SpacingInsert& s : context_.Model.General.Spacing)
        spacingList_->addItem(base::ToQString(SpacingText(s)));
    tapList_->clear();
    for (const TapRec& t : context_.Model.Transformer.Taps) tapList_->addItem(base::ToQString(TapText(t)));
}

// Passes the preview's current size to the generator along with the model. The model's symbol is
// shown even when the result is not Done, and the signal goes out last, so a listener finds the
// lists and the preview already updated.
bool PreviewPage::Apply() {
    DesignSymbolSink sink;
    const GenerateResult result = context_.Model.Generate(sink, preview_->width(), preview_->height());
    RefreshLists();  // the generator drops stale spacing and taps
    preview_->ShowSymbol(context_.Model.Symbol());
    if (result != GenerateResult::Done) emit GenerationFailed(result);
    return result == GenerateResult::Done;
}

// Refits the existing symbol to the widget's present size without generating, so edits made since
// the last Apply do not appear.
void PreviewPage::Redraw() {
    context_.Model.Refit(preview_->width(), preview_->height());
    preview_->Draw();
}

// ZoomPreview changes the view held in the model, and the preview is then drawn from it. The fixed
// point is the mouse position or, without atMouse, the centre of the view.
void PreviewPage::Zoom(ZoomDirection direction, bool atMouse) {
    PreviewView& view = context_.Model.View;
    const kernel::PointRec at = atMouse ? preview_->MousePos() : ViewCentre(view);
    ZoomPreview(view, direction, at.X, at.Y);
    preview_->Draw();
}

void PreviewPage::AddSpacing() {
    // The text is parsed against the present entries and inserts before the field is cleared.
    // Refused input is therefore dropped from the field as well, and the model stays as it was.
    const auto insert = ParseSpacingInsert(base::FromQString(spacingText_->text()),
                                           context_.Model.General.Entries, context_.Model.General.Spacing);
    spacingText_->clear();
    if (!insert) return;
    context_.Model.General.Spacing.push_back(*insert);
    RefreshLists();
}

void PreviewPage::RemoveSpacing() {
    const int row = spacingList_->currentRow();
    auto& list = context_.Model.General.Spacing;
    // The current row is -1 when nothing is selected, and the check must come before the row is
    // used as an index.
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    // The text goes back into the field before the erase, while the record still exists, so the
    // user can edit it and add it again.
    spacingText_->setText(base::ToQString(SpacingText(list[static_cast<std::size_t>(row)])));
    list.erase(list.begin() + row);
    ClearSpacing(context_.Model.General.Entries);
    RefreshLists();
}

// Parses the field into a local record and appends it only when accepted. A name already taken
// keeps the text for editing; any other refusal clears the field and adds nothing.
void PreviewPage::AddTap() {
    TransformerParams& t = context_.Model.Transformer;
    TapRec tap;
    const TapCheck check = ParseTap(base::FromQString(tapText_->text()), t.Coils, t.Taps, tap);
    if (check == TapCheck::NameTaken) return;  // left in the field to be corrected
    tapText_->clear();
    if (check != TapCheck::Accepted) return;
    t.Taps.push_back(tap);
    RefreshLists();
}

void PreviewPage::RemoveTap() {
    TransformerParams& t = context_.Model.Transformer;
    const int row = tapList_->currentRow();
    if (row < 0 || row >= static_cast<int>(t.Taps.size())) return;
    // As with spacing, the removed tap returns to the field for editing and must be read before it
    // is erased.
    tapText_->setText(base::ToQString(TapText(t.Taps[static_cast<std::size_t>(row)])));
    t.Taps.erase(t.Taps.begin() + row);
    ClearTapNames(t.Coils);
    RefreshLists();
}

// The name flag selects which of the two places is written. A choice made while the page is hidden
// is stored without generating.
void PreviewPage::ChoosePlace(bool name, int position) {
    (name ? context_.Model.General.CompNamePlace : context_.Model.General.CompDescPlace) = position;
    if (isVisible()) Apply();
}

// The style is always stored, but with no taps in the model there is nothing to restyle, so the
// generation is skipped.
void PreviewPage::ChooseTapStyle(int position) {
    context_.Model.Transformer.TapStyle = position;
    if (!context_.Model.Transformer.Taps.empty()) Apply();
}

}  // namespace editor::wizard::ui
