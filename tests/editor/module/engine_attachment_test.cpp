// The editing engine at work in the assembled window: the view's mouse, the window's keys and the
// ribbons reach it, its feedback is drawn over the picture, and its results land in the symbol.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

#include "editor/module/assembled_lib_main.h"
#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/ui/lib_main.h"
#include "editor/workspace/view_geometry.h"
#include "platform/controls/drawing_surface.h"
#include "support/assembled_editor.h"

namespace editor::module {
namespace {

using support::AssembledEditorTest;
using support::EditWhenChosen;

constexpr int kAddFunction = 1;
constexpr int kDeleteFunction = 5;

class EngineAttachmentTest : public AssembledEditorTest {
  protected:
    // The window uses the server context: it goes before the context does.
    void TearDown() override {
        window_.reset();
        AssembledEditorTest::TearDown();
    }

    /// An empty schematic symbol under edit in a shown window.
    void OpenSymbol() {
        symbol_ = kernel::S_CreateSymbol(0, "SYM1");
        kernel::O_Mask(kernel::S_Symbol(symbol_), 1, -1);
        window_ = std::make_unique<AssembledLibMain>(*context_);
        ASSERT_TRUE(window_->LoadWindow());
        window_->resize(900, 600);
        QApplication::processEvents();
        EditWhenChosen("SYM1");
        window_->MenuItem("M_FSI(2)")->trigger();
        ASSERT_TRUE(window_->State().Session.EditOpen);
        surface_ = window_->findChild<controls::DrawingSurface*>("ViewSurface");
        ASSERT_NE(surface_, nullptr);
        // Without the grid, whatever the screen shows above the scene is the engine's feedback.
        auto* grid = window_->findChild<QCheckBox*>("GridCheck3D");
        ASSERT_NE(grid, nullptr);
        if (grid->isChecked()) QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(4, grid->height() / 2));
        ASSERT_FALSE(window_->State().View.GridOn);
        surface_->setFocus();
        QApplication::processEvents();
        before_ = Items().size();
    }

    void Move(QPoint at) { QTest::mouseMove(surface_, at); }
    void LeftClick(QPoint at) {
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
    [[nodiscard]] int Function() const {
        const EditorState& s = window_->State();
        return s.Menu[static_cast<std::size_t>(s.Session.EditKind)].SelectedFunction;
    }
    [[nodiscard]] bool OptionPressed(int option) const {
        const EditorState& s = window_->State();
        const MenuKindRec& kind = s.Menu[static_cast<std::size_t>(s.Session.EditKind)];
        return kind.Functions[static_cast<std::size_t>(kind.SelectedFunction)]
                   .Options[static_cast<std::size_t>(option)]
                   .Pressed != 0;
    }
    /// Pixels of the view as the screen shows them, overlay included, that differ from the scene.
    [[nodiscard]] int OverlayPixels() const {
        const QImage shown = surface_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage scene = surface_->Scene().convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        for (int y = 0; y < std::min(shown.height(), scene.height()); ++y)
            for (int x = 0; x < std::min(shown.width(), scene.width()); ++x)
                differ += shown.pixel(x, y) != scene.pixel(x, y) ? 1 : 0;
        return differ;
    }
    /// True when the scene has a pixel other than the background near `at`.
    [[nodiscard]] bool DrawnNear(QPoint at) const {
        const QImage scene = surface_->Scene().convertToFormat(QImage::Format_RGB32);
        const QRgb background = scene.pixel(2, 2);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (scene.valid(at.x() + dx, at.y() + dy) &&
                    scene.pixel(at.x() + dx, at.y() + dy) != background)
                    return true;
        return false;
    }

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
    LeftClick(centre);
    Move(centre + QPoint(40, 30));
    EXPECT_TRUE(Running());
    EXPECT_GT(OverlayPixels(), 20) << "the new line follows the pointer over the picture";
    EXPECT_FALSE(window_->MenuNamed("M_Edit")->isEnabled());
    EXPECT_FALSE(window_->findChild<QWidget*>("F_FSIPan")->isEnabled());

    // The first click places the line, the second fixes its far end.
    LeftClick(centre + QPoint(40, 30));
    const QPoint end = centre + QPoint(160, 30);
    LeftClick(end);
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
    EXPECT_FALSE(window_->close()) << "the window stays while an operation runs";
    QTest::keyClick(surface_, Qt::Key_Escape);
    Move(centre + QPoint(25, 20));
    EXPECT_FALSE(Running());
    EXPECT_EQ(Items().size(), before_);
    EXPECT_EQ(OverlayPixels(), 0);
}

TEST_F(EngineAttachmentTest, ShortcutsAndFunctionKeysWorkTheRibbons) {
    OpenSymbol();
    Type("*dl");
    EXPECT_EQ(Function(), kDeleteFunction);
    Type("*AD");
    EXPECT_EQ(Function(), kAddFunction);
    // F2 is the second option, a rectangle, which releases the line of its group.
    QTest::keyClick(surface_, Qt::Key_F2);
    EXPECT_TRUE(OptionPressed(1));
    EXPECT_FALSE(OptionPressed(0));
    const QPoint centre = surface_->rect().center();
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
    const EditorState& state = window_->State();
    ASSERT_EQ(state.Operation.OpState, 21) << "the new line follows the pointer";
    const std::int32_t start = state.Picked.PickedItemRec.X;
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

}  // namespace
}  // namespace editor::module
