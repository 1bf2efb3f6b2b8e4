// The package wizard walked as a user walks it, by the names of its controls.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <array>
#include <cstring>

#include "../../workspace/scripted_prompts.h"
#include "base/qt_text.h"
#include "common/design_services.h"
#include "editor/wizards/package/ui/dialog_choice.h"
#include "editor/wizards/package/ui/package_wizard_window.h"
#include "editor/workspace/layers.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/grid.h"
#include "support/input.h"
#include "support/widget_finder.h"

namespace editor::wizards::ui {
namespace {

// Counts by walking the design's symbol map until the search returns 0. Tests use it to see
// whether a generated package is in the database or has been taken out again.
std::int32_t PackageCount() {
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_SymbMap());
    std::int32_t count = 0;
    while (kernel::OM_SearchMask(kernel::DB_SymbMap(), cursor, 0, 0) != 0) ++count;
    return count;
}

PadstackChoice LibraryChoice() {
    PadstackChoice choice;
    choice.ChosenPadstackName = "RND60H32";
    choice.ChosenPadstackRef = "RND60H32/lib";
    // The library must be a real file: generation reads the padstack from it, and the test of a
    // failed generation does no more than point this path elsewhere.
    choice.ChosenPadstackLibrary = std::string(ZUZ_PROGRAM_DIR) + "/LIB/PADSTACK.PADSTACK";
    choice.ChosenPadstackKind = kLibraryPadstack;
    choice.ChosenHoleDiameter = 88900;
    return choice;
}

// Reads back the layer masks the kernel is drawing with. The table entry is taken as four raw
// bytes, the first two for the component mask and the next two for the solder mask; memcpy moves
// them without any demand on alignment.
LayerMasks KernelLayers() {
    std::array<std::byte, 4> bytes{};
    kernel::E_MemCopy(bytes, kernel::E_SysTable(11));
    LayerMasks masks;
    std::memcpy(&masks.Component, bytes.data(), 2);
    std::memcpy(&masks.Solder, bytes.data() + 2, 2);
    return masks;
}

int PixelsOf(const QImage& scene, QColor colour) {
    int n = 0;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) n += scene.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// A padstack given by its own shapes, with no name, reference or library, which is what makes the
// grid call it explicitly created. Of the 30 layer rows the first and the last get a round shape
// of the given size.
PadstackChoice ExplicitChoice(std::int32_t size) {
    PadstackChoice choice;
    choice.ChosenHoleDiameter = 80000;
    choice.ChosenHoleCategory = 1;
    choice.ChosenLayerRows = 30;
    choice.ChosenLayers[0] = {"ROUND", size, size};
    choice.ChosenLayers[29] = {"ROUND", size, size};
    return choice;
}

// Holds what the editor would own around the wizard: settings, prompts, wizard state, layers and
// the values the wizard hands back. The window is declared last so that it is destroyed first,
// while the objects lent to it still exist. The state outlives a single window, so a test that
// calls Open twice sees what the wizard remembers.
class PackageWizard : public ::testing::Test {
  protected:
    void SetUp() override {
        // The database has to exist before a window opens, since the preview puts its package
        // there.
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        InitEditUnits(settings_);
        for (int i = 0; i < 14; ++i) settings_.GridSteps[static_cast<std::size_t>(i)] = 63500 * i;
    }

    void Open(std::string name = "U1", bool library = false) {
        PackageWizardRequest request{std::move(name),
                                     library,
                                     settings_,
                                     prompts_,
                                     state_,
                                     [this](bool create) {
                                         // Stands in for the padstack dialog. It notes which kind
                                         // was asked for, then hands out the queued answers in
                                         // order; an empty queue acts like a cancelled dialog, and
                                         // so does a queued nullopt.
                                         asked_.push_back(create);
                                         if (choices_.empty()) return std::optional<PadstackChoice>{};
                                         auto choice = choices_.front();
                                         choices_.pop_front();
                                         return choice;
                                     },
                                     {},
                                     {100, 0},
                                     {500, 800, 50},
                                     ZUZ_ICON_DIR,
                                     {selectMode_, padstackKey_, currentLayer_}};
        // The layers are copied from the fixture here, so a test must set them before it calls
        // Open.
        request.ActiveLayers = activeLayers_;
        request.SavedLayers = savedLayers_;
        window_ = std::make_unique<PackageWizardWindow>(request);
        window_->show();
    }

    QWidget* W(const char* name) { return support::FindWidget(name, window_.get()); }
    // A failed ASSERT leaves this helper and not the calling test, which goes on with its next
    // line. The button's name is added to the failure text.
    void Press(const char* name) { ASSERT_TRUE(support::Click(name, window_.get())) << name; }
    // Types into a line edit, or into the edit part of an editable combo box. Selecting everything
    // first makes the new text replace the old, and Return commits it, which is when the wizard
    // checks the value and may put the former one back.
    void Fill(const char* name, const QString& text) {
        QWidget* w = W(name);
        ASSERT_NE(w, nullptr) << name;
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (edit == nullptr) edit = qobject_cast<QComboBox*>(w)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        support::Type(edit, text);
        support::Key(edit, Qt::Key_Return);
    }
    // Picking by index alone stays silent for listeners of activated, because Qt emits that signal
    // for user choices; without the explicit emit the wizard would not notice the new entry.
    void Choose(const char* name, int index) {
        auto* list = qobject_cast<QComboBox*>(W(name));
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // The page is read from the stack that sits two parents above a frame of the first page. Index
    // 0 is the name page, 1 the dimensions, 2 the pads grid and 3 the preview.
    int Page() {
        return qobject_cast<QStackedWidget*>(W("F_InitLayFrm")->parentWidget()->parentWidget())
            ->currentIndex();
    }
    controls::Grid* Grid() { return qobject_cast<controls::Grid*>(W("F_EntryPads")); }

    kernel::KernelState kernel_;
    EditorSettings settings_;
    testing::ScriptedPrompts prompts_;
    WizardState state_;
    std::deque<std::optional<PadstackChoice>> choices_;
    std::vector<bool> asked_;
    LayerFlags activeLayers_ = AllLayers();
    LayerFlags savedLayers_ = AllLayers();
    std::int32_t selectMode_ = 0;
    kernel::Key padstackKey_ = 0;
    // Starts at a value other than the 0 a finished wizard leaves, so tests can tell whether the
    // layer was touched.
    std::int32_t currentLayer_ = 5;
    std::unique_ptr<PackageWizardWindow> window_;
};

// Follows one library package through every page, backwards as well as forwards. It ties together
// three things: when the padstack dialog is asked for, when the package enters and leaves the
// database, and what the editor receives at the end.
TEST_F(PackageWizard, LibraryDipWalksForwardAndBackAndFinishes) {
    Open("DIP14", true);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(W("F_LibPstack(0)"))->isChecked());
    Press("F_Next");
    EXPECT_EQ(Page(), 0);  // no pin count: the focus goes there, without a message
    EXPECT_TRUE(prompts_.Messages.empty());
    Fill("F_nPins", "14");
    Press("F_Next");
    ASSERT_EQ(Page(), 1);
    EXPECT_TRUE(W("F_HorizPitch")->isVisible());
    EXPECT_FALSE(W("F_Allowance")->isVisible());
    Fill("F_PadPitch", "0.1");
    Fill("F_HorizPitch", "0.3");
    Fill("F_Length", "0.75");
    Fill("F_Width", "0.25");
    choices_.push_back(std::nullopt);  // a cancelled dialog keeps the page, and comes again
    Press("F_GridSetUp");
    EXPECT_EQ(Page(), 1);
    choices_.push_back(LibraryChoice());
    Press("F_GridSetUp");
    ASSERT_EQ(Page(), 2);
    // Two entries, one for the cancelled dialog and one for the answered one; with the library
    // option chosen, both ask with create as false.
    EXPECT_EQ(asked_, (std::vector<bool>{false, false}));
    controls::Grid* grid = Grid();
    // One heading row and 14 pads, so a row's number is also its pad's number.
    ASSERT_EQ(grid->Model().Rows(), 15);
    EXPECT_EQ(grid->cell(1, 0), "# 1");
    EXPECT_EQ(grid->cell(14, 1), "RND60H32");
    // The hole of 88900 units, at 2540000 to the inch, is 0.035 inch.
    EXPECT_EQ(grid->cell(14, 2), "0.0350\"");
    EXPECT_EQ(grid->cell(14, 3), "Loaded from library");
    EXPECT_EQ(grid->cell(14, 4), "0.0\xB0");

    // Back to the first page and forward again, nothing changed: the grid stays, no dialog.
    Press("F_Previous");
    Press("F_InitShow");
    Press("F_Next");
    Press("F_GridSetUp");
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(asked_.size(), 2U);

    Press("F_Preview");
    ASSERT_EQ(Page(), 3);
    // Entering the preview generates the package into the design and Back deletes it. Without that
    // deletion the second Preview would meet a package of the same name.
    EXPECT_EQ(PackageCount(), 1);
    Press("F_Back");
    EXPECT_EQ(PackageCount(), 0);
    Press("F_Preview");
    Press("F_Finish");
    const PackageWizardResult& result = window_->Result();
    ASSERT_NE(result.CurSymbolId, 0);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_EQ(result.CurSymbolName, "DIP14");
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(result.CurSymbolId)), 14);
    EXPECT_TRUE(prompts_.Messages.empty());
    // The editor's pad tool and new items go on from the generated package.
    EXPECT_EQ(selectMode_, 1);
    EXPECT_EQ(padstackKey_, 1);
    EXPECT_EQ(currentLayer_, 0);
}

// One package type with the entries that make it pass. Fields are filled in the listed order, and
// a type with an empty list relies on the wizard's own defaults.
struct TypeCase {
    std::int32_t Type;
    const char* Pins;
    std::vector<std::pair<const char*, const char*>> Fields;
};

// Takes each type to the preview and all the way back, then cancels on the first page. The count
// of 0 at the end of a round shows that the next type starts with an empty design.
TEST_F(PackageWizard, EveryTypeWithExplicitPadsGoesForwardAndBack) {
    const std::vector<TypeCase> cases{
        {kDip, "14", {{"F_Length", "0.75"}, {"F_Width", "0.25"}}},
        {kSip, "9", {{"F_Length", "0.95"}, {"F_Width", "0.1"}}},
        {kPlcc, "44", {{"F_HorizPitch", "0.65"}, {"F_Allowance", "0.1"}}},
        {kPinGridArray, "36", {{"F_BRowPins", "6"}, {"F_Length", "1.1"}, {"F_Width", "1.1"}}},
        {kZigzagGridArray, "44", {{"F_Length", "1.1"}, {"F_Width", "1.1"}}},
        {kDConnector, "25", {{"F_PadPitch", "0.112"}, {"F_HorizPitch", "0.109"}}},
        {kDilConnector, "20", {}},
        {kFingerConnector, "10", {}},
        {kToSeries, "8", {{"F_Padangle", "45"}, {"F_Paddiam", "0.2"}, {"F_Casediam", "0.36"}}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.Type);
        Open("P" + std::to_string(c.Type));
        Fill("F_nPins", c.Pins);
        Choose("F_PackType", c.Type);
        Press("F_Next");
        // On failure the number of the last message is printed, or 0 when the wizard said nothing,
        // which tells a refused value from a page that did not change.
        ASSERT_EQ(Page(), 1) << (prompts_.Messages.empty() ? 0 : prompts_.Messages.back().first);
        for (const auto& [field, text] : c.Fields) Fill(field, text);
        choices_.push_back(ExplicitChoice(150000));
        Press("F_GridSetUp");
        ASSERT_EQ(Page(), 2) << (prompts_.Messages.empty() ? 0 : prompts_.Messages.back().first);
        EXPECT_EQ(Grid()->cell(1, 3), "Explicitly created");
        Press("F_Preview");
        ASSERT_EQ(Page(), 3) << (prompts_.Messages.empty() ? 0 : prompts_.Messages.back().first);
        EXPECT_EQ(PackageCount(), 1);
        Press("F_Back");
        Press("F_Previous");
        Press("F_InitShow");
        EXPECT_EQ(Page(), 0);
        Press("F_Cancel(0)");
        EXPECT_EQ(PackageCount(), 0);
        EXPECT_TRUE(window_->Result().Cancelled);
    }
    EXPECT_TRUE(prompts_.Messages.empty());
}

TEST_F(PackageWizard, PadstacksAndRotationsPerSelectedRows) {
    Open();
    Fill("F_nPins", "8");
    Press("F_Next");
    choices_.push_back(ExplicitChoice(150000));
    Press("F_GridSetUp");
    ASSERT_EQ(Page(), 2);
    controls::GridModel& model = Grid()->Model();
    // Selects rows 3 to 5 in the padstack column. The change applies to that range, which is why
    // pad 6 is checked to be as it was.
    model.Press(3, 1);
    model.Extend(5, 1);
    PadstackChoice ofPackage;  // a padstack of another package of the design
    ofPackage.ChosenPadstackName = "XXX";
    ofPackage.ChosenPadstackRef = "# 4";
    ofPackage.ChosenPadstackKind = kSymbolPadstack;
    choices_.push_back(ofPackage);
    Press("F_ChangePStack");
    EXPECT_EQ(Grid()->cell(4, 1), "# 4");  // a package's padstack is named by its pad
    EXPECT_EQ(Grid()->cell(4, 3), "From# 4");
    EXPECT_EQ(Grid()->cell(6, 3), "Explicitly created");
    EXPECT_EQ(state_.Pads[5].PadstackRef, "# 4");
    EXPECT_TRUE(state_.Pads[6].PadstackRef.empty());

    model.Press(1, 4);
    model.Extend(4, 4);
    // The beeps so far are kept because earlier entries may have caused some; what counts is that
    // 400 degrees adds to them and leaves the rows at 0.
    const int beeps = prompts_.Beeps;
    Fill("F_Padrot", "400");
    EXPECT_GT(prompts_.Beeps, beeps);
    EXPECT_EQ(Grid()->cell(2, 4), "0.0\xB0");
    Fill("F_Padrot", "45");
    EXPECT_EQ(Grid()->cell(4, 4), "45.0\xB0");
    // The selection ran from row 1 to row 4, so pad 4 takes the 45 degrees and pad 5 stays at 0.
    EXPECT_EQ(state_.Pads[4].PadRotation, 45);
    EXPECT_EQ(state_.Pads[5].PadRotation, 0);

    // A cancelled change keeps what the rows had.
    model.Press(1, 1);
    model.Extend(2, 1);
    choices_.push_back(std::nullopt);
    Press("F_ChangePStack");
    EXPECT_EQ(Grid()->cell(1, 3), "Explicitly created");
    EXPECT_EQ(state_.Pads[1].LayerRows, 30);
}

// Walks through values the fields refuse or trim. An entry that is refused puts the last good
// value back, so each check compares the shown text and not just the absence of a message.
TEST_F(PackageWizard, NameChecksAndPinRules) {
    Open("");
    Fill("F_LaySmbName", "ABCDEFGHIJKLMNOPQRST");
    // Twenty letters are typed and the first 15 stay.
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("F_LaySmbName"))->text(), "ABCDEFGHIJKLMNO");
    Fill("F_nPins", "1");
    Choose("F_PackType", kFingerConnector);
    Press("F_Next");
    EXPECT_EQ(Page(), 0);
    ASSERT_EQ(prompts_.Messages.size(), 1U);
    EXPECT_EQ(prompts_.Messages[0].first, 126);
    Fill("F_nPins", "12.9");
    // The fraction is dropped and not rounded: 12.9 becomes 12. The 601 that follows is refused,
    // and the 12 stays.
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("F_nPins"))->text(), "12");
    Fill("F_nPins", "601");
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("F_nPins"))->text(), "12");
    Press("F_Next");
    ASSERT_EQ(Page(), 1);
    Choose("F_ConOrient", 1);  // vertical: only the pitch along the column
    EXPECT_TRUE(W("F_PadPitch")->isEnabled());
    EXPECT_FALSE(W("F_HorizPitch")->isEnabled());
    EXPECT_EQ(W("PicPreview")->property("picture").toInt(), 10);
    Fill("F_PadPitch", "1.5");  // above an inch: refused, the kept pitch shown again
    EXPECT_EQ(qobject_cast<QComboBox*>(W("F_PadPitch"))->currentText(), "0.1000\"");
    // Typed text is taken as typed, though the list holds 0.025" and 0.005" starts like it.
    Fill("F_PadPitch", "0.02");
    EXPECT_EQ(qobject_cast<QComboBox*>(W("F_PadPitch"))->currentText(), "0.0200\"");
    Fill("F_PadPitch", "0");  // no pitch: refused, not completed to a listed one
    EXPECT_EQ(qobject_cast<QComboBox*>(W("F_PadPitch"))->currentText(), "0.0200\"");
}

TEST_F(PackageWizard, CancelOnThePreviewFreesTheNameAndKeepsTheSeriesValuesInSight) {
    Open("TO5");
    Fill("F_nPins", "8");
    Choose("F_PackType", kToSeries);
    Press("F_Next");
    ASSERT_EQ(Page(), 1);
    EXPECT_EQ(base::FromQString(qobject_cast<QComboBox*>(W("F_Padangle"))->currentText()),
              "45.0\xB0");  // 360 / 8
    EXPECT_FALSE(W("F_PadPitch")->isVisible());
    Fill("F_Paddiam", "0.2");
    Fill("F_Casediam", "0.36");
    choices_.push_back(ExplicitChoice(60000));
    Press("F_GridSetUp");
    ASSERT_EQ(Page(), 2);
    // Pad 8 is seven steps of 45 degrees on from pad 1.
    EXPECT_EQ(Grid()->cell(8, 4), "315.0\xB0");
    Press("F_Preview");
    ASSERT_EQ(PackageCount(), 1);
    Press("F_Cancel(3)");
    EXPECT_EQ(PackageCount(), 0);
    // The name must be free again, or the second Open with TO5 would start from a name already
    // taken.
    EXPECT_FALSE(FindSymbolInDatabase(SymbolKindFilter::Package, "TO5"));

    Open("TO5");
    // A new window on the same state still shows the two diameters, while the length is back at
    // zero.
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("F_Paddiam"))->text(), "0.2000\"");
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("F_Casediam"))->text(), "0.3600\"");
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("F_Length"))->text(), "0.000\"");
}

// Each option is switched once and left that way, so the wizard's own view differs from the
// editor's when Finish is pressed. The zoom buttons and keys are merely driven here; their
// arithmetic has its own tests.
TEST_F(PackageWizard, PreviewOptionsAndZoomKeys) {
    Open();
    Fill("F_nPins", "14");
    Press("F_Next");
    choices_.push_back(ExplicitChoice(150000));
    Press("F_GridSetUp");
    Press("F_Preview");
    ASSERT_EQ(Page(), 3);
    Press("F_TrueSizes");
    Press("F_PadFrames");
    Press("F_PadNumbers");
    Press("F_AGView");
    QWidget* view = W("ViewPicture");
    // Key presses go to the picture, so it takes the focus before they are sent.
    support::Focus(view);
    Press("F_Zoom(1)");
    Press("F_Zoom(0)");
    support::Key(view, Qt::Key_U, Qt::ShiftModifier);
    support::Key(view, Qt::Key_F);
    Press("F_Redraw");
    Press("F_Finish");
    // The editor's own view options come back, whatever the wizard showed.
    EXPECT_EQ(window_->Result().ViewDrawFlags, kTrueSizeOffBit);
    EXPECT_FALSE(window_->Result().ShowPadNumbers);
}

TEST_F(PackageWizard, PreviewDrawsOnTheLayoutBackgroundWithNumbersThatStandOut) {
    Open();
    Fill("F_nPins", "8");
    Press("F_Next");
    choices_.push_back(ExplicitChoice(150000));
    Press("F_GridSetUp");
    Press("F_Preview");
    ASSERT_EQ(Page(), 3);
    auto* view = qobject_cast<controls::DrawingSurface*>(W("ViewPicture"));
    ASSERT_NE(view, nullptr);
    common::ViewTables tables;
    common::LoadSysTables(tables);
    const auto bgr = static_cast<std::uint32_t>(tables.ViewColourMap[63].Colour);
    // The colour number holds red in its lowest byte, then green, then blue: 0xFF8000 would be red
    // 0, green 128, blue 255.
    const QColor background(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    EXPECT_EQ(view->Scene().pixelColor(0, 0), background);
    // The numbers take the contrast colour, which is only seen when it differs from the background.
    const QColor contrast = background.lightness() < 128 ? Qt::white : Qt::black;
    const auto count = [&] {
        int n = 0;
        const QImage& scene = view->Scene();
        for (int y = 0; y < scene.height(); ++y)
            for (int x = 0; x < scene.width(); ++x) n += scene.pixelColor(x, y) == contrast ? 1 : 0;
        return n;
    };
    // Pixels of the contrast colour may be there before the numbers are, so the test compares two
    // counts instead of looking for the first such pixel.
    const int without = count();
    Press("F_PadNumbers");
    EXPECT_GT(count(), without);
}

// A padstack library that cannot be opened makes generation fail. The DIP still goes on to the
// preview page, with nothing in the design, while the pin grid array stays on its pads page; both
// give the same single message and leave the current layer alone.
TEST_F(PackageWizard, AFailedGenerationShowsAnEmptyPreviewButTheGridArraysStayOnTheirPads) {
    PadstackChoice missing = LibraryChoice();
    missing.ChosenPadstackLibrary = "/nonexistent/PADSTACK.PADSTACK";
    const struct {
        std::int32_t Type;
        const char* Pins;
        std::vector<std::pair<const char*, const char*>> Fields;
        int PageAfter;
    } cases[] = {
        {kDip, "8", {}, 3},
        {kPinGridArray, "36", {{"F_BRowPins", "6"}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        // Cleared for each case, so the count of one message below belongs to this case.
        prompts_.Messages.clear();
        Open("BAD", true);
        Fill("F_nPins", c.Pins);
        Choose("F_PackType", c.Type);
        Press("F_Next");
        for (const auto& [field, text] : c.Fields) Fill(field, text);
        choices_.push_back(missing);
        Press("F_GridSetUp");
        ASSERT_EQ(Page(), 2);
        Press("F_Preview");
        EXPECT_EQ(Page(), c.PageAfter);
        EXPECT_EQ(PackageCount(), 0);
        ASSERT_EQ(prompts_.Messages.size(), 1u);
        EXPECT_EQ(prompts_.Messages[0].first, kMsgCantStorePadstack);
        EXPECT_EQ(currentLayer_, 5);
        if (c.PageAfter != 3) continue;
        // Finish hands the editor no package; the name goes back for it to make an empty one.
        Press("F_Finish");
        EXPECT_EQ(window_->Result().CurSymbolId, 0);
        EXPECT_FALSE(window_->Result().Cancelled);
        EXPECT_EQ(window_->Result().CurSymbolName, "BAD");
    }
}

// The two sets differ on purpose: layers 0 and 17 against 0, 1 and 30. Were they alike, the check
// could not show the moment at which the kernel changes from one to the other.
TEST_F(PackageWizard, TheKernelDrawsTheSavedLayersUntilAPackageShowsTheActiveOnes) {
    savedLayers_ = {};
    savedLayers_[0] = savedLayers_[17] = 1;
    activeLayers_ = {};
    activeLayers_[0] = activeLayers_[1] = activeLayers_[30] = 1;
    Open();
    EXPECT_EQ(KernelLayers(), MasksFromFlags(savedLayers_));
    Fill("F_nPins", "8");
    Press("F_Next");
    choices_.push_back(ExplicitChoice(150000));
    Press("F_GridSetUp");
    Press("F_Preview");
    ASSERT_EQ(Page(), 3);
    EXPECT_EQ(KernelLayers(), MasksFromFlags(activeLayers_));
}

TEST_F(PackageWizard, AirGapViewRingsEveryPadWithItsGap) {
    Open();
    Fill("F_nPins", "8");
    Press("F_Next");
    PadstackChoice choice = ExplicitChoice(150000);
    choice.ChosenAirgap = 40000;
    choices_.push_back(choice);
    Press("F_GridSetUp");
    Press("F_Preview");
    ASSERT_EQ(Page(), 3);
    auto* view = qobject_cast<controls::DrawingSurface*>(W("ViewPicture"));
    // With no white in the picture beforehand, all white found after the button is pressed comes
    // from the rings.
    EXPECT_EQ(PixelsOf(view->Scene(), Qt::white), 0);
    Press("F_AGView");
    // The pads stand black on a black ground, each in a white ring as wide as its gap.
    const QImage& scene = view->Scene();
    EXPECT_GT(PixelsOf(scene, Qt::white), 0);
    // Across the leftmost ring: white, the black pad, white again.
    int x0 = -1, y0 = 0;
    // Goes column by column from the left, so the first white pixel met is the top one in the
    // leftmost white column. The scan line is then taken one pixel below it.
    for (int x = 0; x < scene.width() && x0 < 0; ++x)
        for (int y = 0; y < scene.height(); ++y)
            if (scene.pixelColor(x, y) == QColor(Qt::white)) {
                x0 = x;
                y0 = y + 1;
                break;
            }
    ASSERT_GE(x0, 0);
    std::string row;
    for (int x = x0; x < scene.width(); ++x) {
        const char c = scene.pixelColor(x, y0) == QColor(Qt::white) ? 'w' : 'b';
        // Neighbouring pixels of the same kind are merged, so wwwbbbbww becomes wbw and the check
        // does not depend on the widths.
        if (row.empty() || row.back() != c) row += c;
    }
    EXPECT_EQ(row.substr(0, 3), "wbw");
    Press("F_AGView");
    EXPECT_EQ(PixelsOf(view->Scene(), Qt::white), 0);
}

// Covers the step from the dialogs' results to a pad of the table. Shape names are translated on
// the way, so Square arrives as RECT. The same pad is filled twice, which shows that the second
// choice replaces what a through-hole padstack left behind, such as its hole.
TEST(DialogChoice, TablesOfTheCreationDialogFillTheLayersTheirPadsReadFrom) {
    dialogs::ui::PadstackCreateResult made;
    made.Spec.Hole = 90000;
    made.Spec.MakeHrf = true;
    made.HoleCategory = 3;
    made.Spec.Rows.assign(30, {"Round", 0, 0});
    made.Spec.Rows[0] = {"Square", 150000, 150000};
    const std::optional<PadstackChoice> through = ChoiceFromCreation(made);
    ASSERT_TRUE(through);
    WizardPadRec pad;
    StorePadChoice(*through, 0, pad);
    EXPECT_EQ(pad.PadLayers[0], (WizardLayerShape{"RECT", 150000, 150000}));
    EXPECT_EQ(pad.HoleDiameter, 90000);
    EXPECT_EQ(pad.HoleCategory, 3);
    EXPECT_EQ(pad.HrfItems, 1);

    // The hole of 90000 and the request for HRF are still in the result; the pad is expected to
    // drop both because the padstack is now a surface one.
    made.Smd = true;
    made.Spec.Rows.assign(15, {"Rectangle", 0, 0});
    made.Spec.Rows[0] = {"Line", 120000, 40000};
    const std::optional<PadstackChoice> surface = ChoiceFromCreation(made);
    StorePadChoice(*surface, 0, pad);
    EXPECT_EQ(pad.PadLayers[0], (WizardLayerShape{"LINE", 120000, 40000}));
    EXPECT_EQ(pad.HoleDiameter, 0);
    EXPECT_EQ(pad.HoleCategory, 3);  // the category entered stays with a surface padstack
    EXPECT_EQ(pad.HrfItems, 0);
    EXPECT_EQ(pad.SeparateSizes, 1);

    // The result still holds a complete padstack, and the cancelled mark alone has to turn it into
    // no choice.
    made.Cancelled = true;
    EXPECT_FALSE(ChoiceFromCreation(made));
    dialogs::ui::PadstackSelectResult none;
    none.Cancelled = true;
    EXPECT_FALSE(ChoiceFromSelection(none));
}

}  // namespace
}  // namespace editor::wizards::ui
