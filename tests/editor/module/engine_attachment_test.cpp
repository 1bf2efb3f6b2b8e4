// The editing engine at work in the assembled window: the view's mouse, the window's keys and the
// ribbons reach it, its feedback is drawn over the picture, and its results land in the symbol.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "../workspace/scripted_prompts.h"
#include "editor/dialogs/property_sheet.h"
#include "editor/engine/tool_function.h"
#include "editor/module/assembled_lib_main.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/ui/lib_main.h"
#include "editor/workspace/units.h"
#include "editor/workspace/view_geometry.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/grid.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/value_field.h"
#include "support/assembled_editor.h"
#include "support/input.h"

namespace editor::module {
namespace {

using engine::kAddFunction;
using engine::kChangeFunction;
using engine::kDeleteFunction;
using engine::kEntryFunction;
using support::AssembledEditorTest;
using support::ClickButton;
using support::EditWhenChosen;
using support::WhenShown;

/// Chooses the padstack of a package as the symbol selection would, with every other choice declined.
class PadstackChosen : public EditDialogs {
  public:
    explicit PadstackChosen(kernel::SymbolId package) : package_(package) {}
    // Copies padstack 3 of the package into the work symbol under the name "#3", then fills the
    // session with what the window reads once the choice is made. ASSERT_TRUE returns from this
    // function when the copy fails, so the session then keeps its old symbol id and the id check
    // in OpenEdit fails.
    void ChoosePadstack(EditSession& session) override {
        testing::ScriptedPrompts prompts;
        ASSERT_TRUE(PadstackToTempSymbol(prompts, kPadstackWorkSymbol, "#3", package_, 3));
        session.CurSymbolId = kPadstackWorkSymbol;
        session.CurSymbolName = "#3";
        session.PadstackSourceMode = 1;
        session.PadstackPackageId = package_;
        session.DialogChoice = 0;
    }
    void ChooseSymbol(EditSession& session) override { session.CurSymbolId = 0; }
    void RunPartEditor(EditSession&) override {}
    void ChooseLibraryPadstack(EditSession& session) override { session.DialogChoice = 0; }
    void CreatePadstack(EditSession& session, kernel::SymbolId) override { session.DialogChoice = 0; }
    void ChooseSimCode(EditSession&) override {}
    void ChooseActiveLayers(LayerFlags&) override {}

  private:
    kernel::SymbolId package_;
};

// Fixture for a symbol under edit in a shown window. One of OpenSymbol, OpenPackage and
// OpenPadstack must run first in a test, because they create the symbol, the window and
// `surface_`, which the other helpers use without a check. Input goes to `surface_` as Qt events;
// results are read back from the kernel through Items and Entries, from the window's state, or
// from the pixels.
class EngineAttachmentTest : public AssembledEditorTest {
  protected:
    /// The window goes before the context and the kernel it works with.
    void TearDown() override {
        window_.reset();
        AssembledEditorTest::TearDown();
    }

    /// An empty schematic symbol under edit in a shown window.
    void OpenSymbol() {
        symbol_ = kernel::S_CreateSymbol(0, "SYM1");
        kernel::O_Mask(kernel::S_Symbol(symbol_), 1, -1);
        // The kind given here is also the index into the state's Menu array, which Function and
        // OptionPressed read, so each opener passes the kind of what it made: 2 for the symbol, 3
        // for the package, 4 for the padstack.
        OpenEdit(2, [] { EditWhenChosen("SYM1"); });
    }
    /// A package with padstack 3 and one pad of it, far left.
    void OpenPackage() {
        symbol_ = MakePackage();
        kernel::EntryRec pad;
        // The existing pad stands well away from the view's centre, where the tests click, so a
        // click there makes a new pad and does not meet this one.
        pad.X = -5000000;
        pad.PaShiftX = 3;
        ASSERT_TRUE(AddPad(symbol_, pad, -1));
        OpenEdit(3, [] { EditWhenChosen("PKG"); });
    }
    /// The padstack 3 of a package, as the padstack selection hands it over.
    void OpenPadstack() {
        chosen_ = std::make_unique<PadstackChosen>(MakePackage());
        symbol_ = kPadstackWorkSymbol;
        // The window keeps working with the object behind this bare pointer, so `chosen_` has to
        // stay alive as long as the window does.
        OpenEdit(4, [this] { window_->SetEditDialogs(chosen_.get()); });
    }
    static kernel::SymbolId MakePackage() {
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, "PKG");
        kernel::O_Mask(kernel::S_Symbol(id), 3, -1);
        // EXPECT_TRUE and not ASSERT_TRUE, because the function returns a value and a fatal
        // assertion compiles only in a function returning void.
        EXPECT_TRUE(MakeSymbolPadstack(id, 3, 1, 80000));
        return id;
    }
    // Opens the window and starts the edit through its menu item, as a user would. `symbol_` must
    // already hold the symbol expected under edit, since it is compared with the session's. The
    // fatal assertions leave only this function, so a test that goes on after a failure here may
    // meet a null `surface_`.
    void OpenEdit(int kind, const std::function<void()>& choose) {
        window_ = std::make_unique<AssembledLibMain>(*context_);
        ASSERT_TRUE(window_->LoadWindow());
        window_->resize(900, 600);
        QApplication::processEvents();
        // Has to come before the trigger: the choice is made while the menu item's action runs, so
        // the answer to the selection, or the dialogs object that gives it, must be in place by
        // then.
        choose();
        // The item's name carries the kind, so kind 3 triggers "M_FSI(3)".
        window_->MenuItem(QString("M_FSI(%1)").arg(kind).toLatin1().constData())->trigger();
        ASSERT_TRUE(window_->State().Session.EditOpen);
        ASSERT_EQ(window_->State().Session.EditKind, kind);
        ASSERT_EQ(window_->State().Session.CurSymbolId, symbol_);
        surface_ = window_->findChild<controls::DrawingSurface*>("ViewSurface");
        ASSERT_NE(surface_, nullptr);
        // Without the grid, whatever the screen shows above the scene is the engine's feedback.
        auto* grid = window_->findChild<QCheckBox*>("GridCheck3D");
        ASSERT_NE(grid, nullptr);
        // The click goes to the left edge, 4 pixels in and at half height, where the box itself is
        // drawn. The middle of a wide check box can lie beyond its label, where a click does not
        // toggle it.
        if (grid->isChecked()) QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(4, grid->height() / 2));
        ASSERT_FALSE(window_->State().View.GridOn);
        surface_->setFocus();
        QApplication::processEvents();
        // Counted after the edit has opened, so that items already in the symbol by then are not
        // taken for the result of a test. Tests compare with `before_ + 1` or `before_`, never
        // with a fixed number.
        before_ = Items().size();
    }

    // Chooses a function by its ribbon button and checks that the state followed. The assertions
    // return from this helper alone, so the test itself runs on after a failure.
    void PressFunction(engine::ToolFunction function) {
        auto* button = window_->findChild<QToolButton*>(QString("F_FSI(%1)").arg(function));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(Function(), function);
    }
    /// Adds an entry (a pad in a package) with the mouse: one click makes it, the next drops it.
    void AddEntryAt(QPoint at) {
        // F6 presses the sixth option, which has index 5 because options count from 0. The key
        // works on the function that is selected, so Add must be the current one, as it is when an
        // edit opens.
        QTest::keyClick(surface_, Qt::Key_F6);
        ASSERT_TRUE(OptionPressed(5));
        LeftClick(at);
        LeftClick(at);
        ASSERT_FALSE(Running());
    }
    // Reads the entries from the kernel afresh, so the result is a snapshot that later clicks do
    // not change. Kernel arrays count from 1 and the vector from 0: the entry at position 2 is
    // `Entries()[1]`, as long as no record before it failed to read, since such records are left
    // out.
    [[nodiscard]] std::vector<kernel::EntryRec> Entries() const {
        std::vector<kernel::EntryRec> entries;
        const kernel::Array array = kernel::S_SymbolEntryArray(symbol_);
        for (std::int32_t n = 1; n <= kernel::OA_GetCount(array); ++n) {
            kernel::EntryRec rec;
            if (kernel::S_ReadEntry(symbol_, n, rec) != 0) entries.push_back(rec);
        }
        return entries;
    }
    // Trimmed, so that a line holding nothing but blanks counts as empty.
    [[nodiscard]] QString MsgLine() const {
        return window_->findChild<QLabel*>("F_MsgLine")->text().trimmed();
    }

    void Move(QPoint at) { QTest::mouseMove(surface_, at); }
    void LeftClick(QPoint at) {
        // The pointer is moved there before the press, as a real mouse would do it, so an object
        // that follows the pointer has reached the spot when the click arrives.
        Move(at);
        QTest::mouseClick(surface_, Qt::LeftButton, {}, at);
    }
    void Type(const char* keys) { QTest::keyClicks(surface_, keys); }

    [[nodiscard]] std::vector<kernel::ItemRec> Items() const {
        std::vector<kernel::ItemRec> items;
        const kernel::Array array = kernel::S_SymbolItemArray(symbol_);
        for (std::int32_t n = 1; n <= kernel::OA_GetCount(array); ++n) {
            kernel::ItemRec rec;
            if (kernel::I_ReadItem(kernel::OA_Object(array, n), rec) != 0) items.push_back(rec);
        }
        return items;
    }
    [[nodiscard]] bool Running() const { return window_->State().Operation.Busy(); }
    // The selected function is kept per edit kind, so this looks in the menu record of the kind
    // under edit.
    [[nodiscard]] int Function() const {
        const EditorState& s = window_->State();
        return s.Menu[static_cast<std::size_t>(s.Session.EditKind)].SelectedFunction;
    }
    // Tells whether an option of the selected function is pressed. The index counts from 0 while
    // the function keys count from 1, so F2 belongs to option 1 and F8 to option 7. The answer
    // changes its meaning when another function is selected.
    [[nodiscard]] bool OptionPressed(int option) const {
        const EditorState& s = window_->State();
        const MenuKindRec& kind = s.Menu[static_cast<std::size_t>(s.Session.EditKind)];
        return kind.Functions[static_cast<std::size_t>(kind.SelectedFunction)]
                   .Options[static_cast<std::size_t>(option)]
                   .Pressed != 0;
    }
    /// Pixels of the view as the screen shows them, overlay included, that differ from the scene.
    [[nodiscard]] int OverlayPixels() const {
        // Both pictures are brought to the same 32-bit format first. The grab and the scene may be
        // stored differently, and the comparison should count differences in colour and not in
        // format or alpha.
        const QImage shown = surface_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage scene = surface_->Scene().convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        // The loops stop at the smaller of the two sizes, so a scene larger or smaller than the
        // widget is never read outside its bounds.
        for (int y = 0; y < std::min(shown.height(), scene.height()); ++y)
            for (int x = 0; x < std::min(shown.width(), scene.width()); ++x)
                differ += shown.pixel(x, y) != scene.pixel(x, y) ? 1 : 0;
        return differ;
    }
    /// True when the scene has a pixel other than the background near `at`; with `shown`, the
    /// picture as the screen shows it, highlight included.
    [[nodiscard]] bool DrawnNear(QPoint at, bool shown = false, int reach = 2) const {
        const QImage scene =
            (shown ? surface_->grab().toImage() : surface_->Scene()).convertToFormat(QImage::Format_RGB32);
        // The pixel near the top left corner stands for the background, so nothing may be drawn
        // there. This is one more reason for the grid to be off.
        const QRgb background = scene.pixel(2, 2);
        // Looks at a square around the point: the default reach of 2 covers 5 by 5 pixels, a reach
        // of 6 covers 13 by 13. Pixels outside the picture are skipped, so a point beyond the edge
        // gives false and no error.
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (scene.valid(at.x() + dx, at.y() + dy) &&
                    scene.pixel(at.x() + dx, at.y() + dy) != background)
                    return true;
        return false;
    }

    // Declared before `window_`, so it is destroyed after it. The window has a bare pointer to
    // this object and must not outlive it.
    std::unique_ptr<PadstackChosen> chosen_;
    kernel::SymbolId symbol_ = 0;
    /// The items of the symbol when its edit began: its placeholder texts.
    std::size_t before_ = 0;
    std::unique_ptr<AssembledLibMain> window_;
    controls::DrawingSurface* surface_ = nullptr;
};

TEST_F(EngineAttachmentTest, AddsALineWithTheMouseAndDrawsItsRubberBand) {
    OpenSymbol();
    ASSERT_EQ(Function(), kAddFunction);
    ASSERT_TRUE(OptionPressed(0)) << "a line is what Add makes first";
    const QPoint centre = surface_->rect().center();
    // This click makes the line and leaves it hanging on the pointer; no end of it is fixed yet.
    // While that lasts, the edit menu and the function frame must be disabled.
    LeftClick(centre);
    Move(centre + QPoint(40, 30));
    EXPECT_TRUE(Running());
    EXPECT_GT(OverlayPixels(), 20) << "the new line follows the pointer over the picture";
    EXPECT_FALSE(window_->MenuNamed("M_Edit")->isEnabled());
    EXPECT_FALSE(window_->findChild<QWidget*>("F_FSIPan")->isEnabled());

    // The first click places the line, the second fixes its far end.
    LeftClick(centre + QPoint(40, 30));
    // The line runs level from 40 to 160 pixels right of the centre, 30 below it. The point
    // checked in the picture further down, 100 to the right, is therefore its middle, away from
    // both ends.
    const QPoint end = centre + QPoint(160, 30);
    LeftClick(end);
    // One more move after the last click: if the line still hung on the pointer, or its feedback
    // were still drawn, this would bring it out before the checks.
    Move(end + QPoint(5, 5));
    EXPECT_FALSE(Running());
    EXPECT_TRUE(window_->MenuNamed("M_Edit")->isEnabled());
    EXPECT_TRUE(window_->findChild<QWidget*>("F_FSIPan")->isEnabled());
    const auto items = Items();
    ASSERT_EQ(items.size(), before_ + 1);
    EXPECT_EQ(items.back().Type, kernel::kItemLine);
    EXPECT_EQ(OverlayPixels(), 0) << "nothing of the feedback is left";
    EXPECT_TRUE(DrawnNear(centre + QPoint(100, 30))) << "the line is in the picture at once";
    EXPECT_EQ(Function(), kAddFunction);
    EXPECT_TRUE(OptionPressed(0)) << "Add keeps its shape for the next object";
}

TEST_F(EngineAttachmentTest, EscapeEndsTheOperationWithoutItsEffect) {
    OpenSymbol();
    const QPoint centre = surface_->rect().center();
    LeftClick(centre);
    Move(centre + QPoint(20, 20));
    ASSERT_TRUE(Running());
    // A refused close returns false and leaves the window usable, which the Escape that follows
    // depends on.
    EXPECT_FALSE(window_->close()) << "the window stays while an operation runs";
    QTest::keyClick(surface_, Qt::Key_Escape);
    // The move after Escape shows that nothing follows the pointer any more; a new item would
    // otherwise be back in the picture or in the symbol.
    Move(centre + QPoint(25, 20));
    EXPECT_FALSE(Running());
    EXPECT_EQ(Items().size(), before_);
    EXPECT_EQ(OverlayPixels(), 0);
}

TEST_F(EngineAttachmentTest, ShortcutsAndFunctionKeysWorkTheRibbons) {
    OpenSymbol();
    // Typed in small letters here and in capitals below, so the test also holds the shortcuts to
    // ignoring case. Delete comes first because Add is already selected, and choosing Add would
    // then prove nothing.
    Type("*dl");
    EXPECT_EQ(Function(), kDeleteFunction);
    Type("*AD");
    EXPECT_EQ(Function(), kAddFunction);
    // F2 is the second option, a rectangle, which releases the line of its group.
    QTest::keyClick(surface_, Qt::Key_F2);
    EXPECT_TRUE(OptionPressed(1));
    EXPECT_FALSE(OptionPressed(0));
    const QPoint centre = surface_->rect().center();
    // Three clicks for a rectangle: the first makes it, the second at the same point places it,
    // the third fixes its opposite corner and ends the operation.
    LeftClick(centre);
    LeftClick(centre);
    LeftClick(centre + QPoint(30, 30));
    ASSERT_FALSE(Running());
    const auto items = Items();
    ASSERT_EQ(items.size(), before_ + 1);
    EXPECT_EQ(items.back().Type, kernel::kItemRectangle);
}

TEST_F(EngineAttachmentTest, ArrowKeysMoveThePointerAndShiftEnterClicksThere) {
    OpenSymbol();
    LeftClick(surface_->rect().center());
    // A reference, so the later checks see the state as it is after the keys. `start` below is a
    // copy taken before the keys and stays as it was.
    const EditorState& state = window_->State();
    ASSERT_EQ(state.Operation.OpState, 21) << "the new line follows the pointer";
    const std::int32_t start = state.Picked.PickedItemRec.X;
    // Forty steps, so that the result does not hang on how far one press moves the pointer or on
    // the rounding to the snap step. The check asks for a move to the right, not for a distance.
    for (int i = 0; i < 40; ++i) QTest::keyClick(surface_, Qt::Key_Right);
    EXPECT_GT(state.Picked.PickedItemRec.X, start);
    // Shift may be let go first; the press said what was meant.
    QTest::keyPress(surface_, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyRelease(surface_, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(state.Operation.OpState, 22) << "the keyboard click placed it; its far end follows now";
}

TEST_F(EngineAttachmentTest, ThePickDistanceFollowsTheZoom) {
    OpenSymbol();
    const ViewState& view = window_->State().View;
    // A copy of the old value, while `view` is a reference to the live state. After the click on
    // the zoom button the two can be compared.
    const std::int32_t before = view.PickAperture;
    EXPECT_EQ(before, PickApertureFor(window_->State().Settings, view.ZoomFactor));
    EXPECT_GT(before, 0) << "objects are picked near the click, not only under it";
    auto* magnify = window_->findChild<QToolButton*>("cmdMagnify(0)");
    ASSERT_NE(magnify, nullptr);
    QTest::mouseClick(magnify, Qt::LeftButton);
    EXPECT_EQ(view.PickAperture, PickApertureFor(window_->State().Settings, view.ZoomFactor));
    EXPECT_NE(view.PickAperture, before);
}

TEST_F(EngineAttachmentTest, EndingTheEditEndsTheOperation) {
    OpenSymbol();
    const QPoint centre = surface_->rect().center();
    LeftClick(centre);
    ASSERT_TRUE(Running());
    // Unloading, as the host's "EX" does, ends whatever runs and the edit with it.
    window_->Unload();
    EXPECT_FALSE(window_->State().Operation.Busy());
    EXPECT_EQ(Items().size(), before_);
}

TEST_F(EngineAttachmentTest, AddsAPadToAPackageWithThePackagesPadstack) {
    OpenPackage();
    ASSERT_EQ(Function(), kAddFunction);
    const QPoint at = surface_->rect().center() + QPoint(60, -40);
    AddEntryAt(at);
    const auto pads = Entries();
    ASSERT_EQ(pads.size(), 2U);
    EXPECT_EQ(pads[1].PaShiftX, 3) << "new pads take the padstack the package's pads have";
    const auto [x, y] = window_->View().ToWorld(QPointF(at));
    // The pad is dropped at a snapped position while ToWorld gives the exact one for the pixel, so
    // the two may differ. The tolerance is one pick distance plus one snap step, both read from
    // the view because they depend on its settings.
    const std::int32_t near = window_->State().View.PickAperture + window_->State().View.SnapStep;
    EXPECT_NEAR(pads[1].X, x, near);
    EXPECT_NEAR(pads[1].Y, y, near);
}

TEST_F(EngineAttachmentTest, AddsAnItemToAPadstack) {
    OpenPadstack();
    ASSERT_EQ(Function(), kAddFunction);
    const std::size_t entries = Entries().size();
    // A new item of the item size follows the pointer and is done where it is dropped.
    const QPoint at = surface_->rect().center();
    LeftClick(at);
    Move(at + QPoint(30, 20));
    EXPECT_TRUE(Running());
    // The second click already ends it, while a line in a schematic symbol needs a third for its
    // far end. The new object must be counted among the items and leave the number of entries
    // alone.
    LeftClick(at + QPoint(30, 20));
    EXPECT_FALSE(Running()) << "in a padstack the drop ends the operation";
    const auto items = Items();
    ASSERT_EQ(items.size(), before_ + 1);
    EXPECT_EQ(Entries().size(), entries);
    EXPECT_EQ(window_->State().Session.CurSymbolId, kPadstackWorkSymbol);
}

TEST_F(EngineAttachmentTest, TheBusyLabelStandsForTheWholeClick) {
    OpenSymbol();
    auto* busy = window_->findChild<QLabel*>("F_Busy");
    ASSERT_NE(busy, nullptr);
    EXPECT_FALSE(busy->isVisible());
    // A text block asks for its text inside the click.
    QTest::keyClick(surface_, Qt::Key_F7);
    bool shownMeanwhile = false;
    // Set up before the click, because the dialog opens and is answered inside LeftClick. The
    // handler captures local variables by reference, which works as it runs before that call
    // returns.
    WhenShown("LIBITXT", [&](QWidget& dialog) {
        shownMeanwhile = busy->isVisible();
        ClickButton(dialog, "F_Cancel");
    });
    LeftClick(surface_->rect().center());
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_FALSE(busy->isVisible());
    const QWidget* frame = window_->findChild<QWidget*>("F_FSIPan");
    EXPECT_EQ(busy->parentWidget(), frame);
    // QRect::bottom() is the last row inside the rectangle, top plus height minus 1. A label 20
    // high at row 80 of a frame 100 high ends at row 99, which is the frame's height minus 1.
    EXPECT_EQ(busy->geometry().bottom(), frame->height() - 1) << "at the bottom of the function frame";
}

TEST_F(EngineAttachmentTest, ThePropertiesWindowsCancelEndsTheOperationAtOnce) {
    OpenSymbol();
    const QPoint from = surface_->rect().center();
    LeftClick(from);
    LeftClick(from);
    LeftClick(from + QPoint(120, 0));
    ASSERT_EQ(Items().size(), before_ + 1);
    PressFunction(kChangeFunction);
    QTest::keyClick(surface_, Qt::Key_F8);
    ASSERT_TRUE(OptionPressed(7)) << "the properties option";
    // The line runs 120 pixels to the right of `from`, so this click hits its middle.
    LeftClick(from + QPoint(60, 0));
    ASSERT_EQ(window_->State().Operation.OpState, 89);
    QWidget* properties = nullptr;
    // The properties window is found among the application's top-level windows by its object name.
    // Hidden ones are passed over, so a window that was closed but still exists is not taken for
    // the open one.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "LIBITMED" && top->isVisible()) properties = top;
    ASSERT_NE(properties, nullptr);
    ClickButton(*properties, "F_Cncl");
    EXPECT_EQ(window_->State().Operation.OpState, 0) << "no mouse event is needed for the record to follow";
    EXPECT_FALSE(Running()) << "nothing is left that would keep the window from closing";
}

TEST_F(EngineAttachmentTest, ThePropertiesWindowMovesTheDrawingItselfAndHoldsTheUnit) {
    OpenSymbol();
    const QPoint from = surface_->rect().center() + QPoint(0, 100);  // clear of the placeholder texts
    LeftClick(from);
    LeftClick(from);
    LeftClick(from + QPoint(120, 0));
    ASSERT_EQ(Items().size(), before_ + 1);
    const QPoint middle = from + QPoint(60, 0);
    ASSERT_TRUE(DrawnNear(middle));
    PressFunction(kChangeFunction);
    QTest::keyClick(surface_, Qt::Key_F8);
    LeftClick(middle);
    QWidget* properties = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "LIBITMED" && top->isVisible()) properties = top;
    ASSERT_NE(properties, nullptr);
    QMenu* unit = window_->MenuNamed("M_UnitType");
    EXPECT_FALSE(unit->menuAction()->isEnabled()) << "typed values keep the unit of the caption";

    // The line moves three of its lengths to the left: gone from its old place at once.
    const kernel::ItemRec line = Items().back();
    auto* grid = properties->findChild<controls::Grid*>("F_GD");
    ASSERT_EQ(grid->cell(1, 0), "StartX");
    support::Click(grid->viewport(), grid->CellRect(1, 1).center());
    auto* field = properties->findChild<QLineEdit*>("F_TXT");
    field->clear();
    // P1 is the line's extent in X, 120 pixels on the screen. Its start goes from 0 to -360 and
    // its end from 120 to -240, so old and new place do not overlap. The old middle at 60 must
    // then be empty and the one at -300 drawn, which is `middle` minus 360.
    const double moved = line.X - 3.0 * line.P1;
    support::Type(field, QString::fromStdString(dialogs::LengthValue(window_->State().Settings, moved)));
    support::Key(field, Qt::Key_Return);
    ASSERT_LT(Items().back().X, line.X);
    EXPECT_FALSE(DrawnNear(middle, true)) << "drawn at its new place, not only highlighted there";
    // The reach is wider here because the square of the highlight surrounds the start of the line,
    // and its edges lie further out than the default reach of 2.
    EXPECT_FALSE(DrawnNear(from, true, 6)) << "and highlighted there, its square with it";
    EXPECT_TRUE(DrawnNear(middle - QPoint(3 * 120, 0), true));
    ClickButton(*properties, "F_UNDO");
    EXPECT_EQ(Items().back().X, line.X);
    EXPECT_TRUE(DrawnNear(middle, true)) << "and back with the undo";
    EXPECT_FALSE(DrawnNear(middle - QPoint(3 * 120, 0), true));
    EXPECT_FALSE(DrawnNear(from - QPoint(3 * 120, 0), true, 6));

    ClickButton(*properties, "F_Cncl");
    EXPECT_TRUE(unit->menuAction()->isEnabled());
}

TEST_F(EngineAttachmentTest, TheEntryLeftShowsNoMoreOnceItsWindowStateEnds) {
    OpenSymbol();
    const QPoint at = surface_->rect().center() + QPoint(-80, 0);
    AddEntryAt(at);
    ASSERT_EQ(Entries().size(), 1U);
    PressFunction(kEntryFunction);
    LeftClick(at);
    ASSERT_EQ(window_->State().Operation.OpState, 80);
    ASSERT_FALSE(MsgLine().isEmpty()) << "the entry's description";
    // A click on empty space ends the state and finds no entry to start on again.
    LeftClick(surface_->rect().center() + QPoint(150, 100));
    EXPECT_EQ(window_->State().Operation.OpState, 0);
    EXPECT_TRUE(MsgLine().isEmpty()) << "the refresh after the state saw it ended";
}

TEST_F(EngineAttachmentTest, ASettingTakenIsShownInItsUnitsFormat) {
    OpenPackage();  // the layout domain, where the airgap shows
    EditorSettings& settings = window_->State().Settings;
    settings.UnitIndex = kUnitMm;
    // Types a value into a field, takes it with Enter and returns the text the field shows
    // afterwards. It uses EXPECT_NE with an explicit return because the lambda returns a string,
    // where a fatal assertion would not compile.
    const auto commit = [this](const char* name, const QString& typed) {
        auto* field = window_->findChild<controls::ValueField*>(name);
        EXPECT_NE(field, nullptr) << name;
        if (field == nullptr) return QString();
        field->Edit()->setFocus();
        field->Edit()->selectAll();
        QTest::keyClicks(field->Edit(), typed);
        QTest::keyClick(field->Edit(), Qt::Key_Return);
        return field->Edit()->text();
    };
    // Typed with a decimal comma: 0.5 mm is stored as 50000, so a millimetre is 100000 units. The
    // angle at the end is stored in thousandths of a degree, 45 as 45000.
    EXPECT_EQ(controls::FromQt(commit("F_GridSnap(1)", "0,5")), LengthText(settings, 50000));
    EXPECT_EQ(window_->State().View.SnapStep, 50000);
    EXPECT_EQ(controls::FromQt(commit("F_Tgap", "0")), LengthText(settings, 0));
    EXPECT_EQ(settings.Airgap, 0);
    EXPECT_EQ(controls::FromQt(commit("F_GridSnap(2)", "45")), AngleText(settings, 45000));
}

TEST_F(EngineAttachmentTest, KeysInTheTextSizeListBrowseItAndEnterTakesTheChoice) {
    OpenSymbol();
    auto* sizes = window_->findChild<QComboBox*>("F_Tsize");
    ASSERT_NE(sizes, nullptr);
    ASSERT_GT(sizes->count(), 2);
    const EditorSettings& settings = window_->State().Settings;
    const std::int32_t before = settings.TextSizeChoice;
    // Qt reports a focus widget only for the active window, so the focus check below would fail
    // without this and the wait.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    sizes->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), sizes);
    // Goes up when the last size is already chosen, so that the key has somewhere to move to.
    const bool down = sizes->currentIndex() < sizes->count() - 1;
    QTest::keyClick(sizes, down ? Qt::Key_Down : Qt::Key_Up);
    // The setting counts from 1 and the list from 0. With choice 3 the list stands at 2; Down
    // moves it to 3, and Enter then stores 3 + 1 = 4.
    const int to = before - 1 + (down ? 1 : -1);
    EXPECT_EQ(sizes->currentIndex(), to) << "the list moves";
    EXPECT_EQ(settings.TextSizeChoice, before) << "but takes nothing yet";
    QTest::keyClick(sizes, Qt::Key_Return);
    EXPECT_EQ(settings.TextSizeChoice, to + 1);
    // A choice with the mouse is taken at once, whatever key came before.
    sizes->setCurrentIndex(0);
    // setCurrentIndex does not emit `activated`, which Qt keeps for choices made by the user, so
    // the test emits the signal itself.
    emit sizes->activated(0);
    EXPECT_EQ(settings.TextSizeChoice, 1);
}

}  // namespace
}  // namespace editor::module
