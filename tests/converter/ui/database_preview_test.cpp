/*
 * Drives the preview window over the sample database with simulated mouse and key events, and
 * checks the page list, the picture, the zoom and the centre. SetUp loads the database, shows the
 * window and chooses the main page, so each test starts from a drawn picture.
 */
#include "converter/ui/database_preview.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "converter/sys_tables.h"

namespace converter::ui {
namespace {

class DatabasePreviewWindow : public ::testing::Test, public testing::EngineFixture {
  protected:
    void SetUp() override {
        const auto sample =
            std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy/SAMPLE.QDB";
        ASSERT_NE(K16.DB_LoadDataBase(sample.string()), 0);
        SetLayers16(Engine);
        preview.resize(640, 480);
        preview.show();
        // Qt lays out and paints the window once it is exposed, so the picture is not used before
        // that. A failed assertion here ends SetUp and skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        preview.FillPageList();
        ASSERT_TRUE(preview.SelectPageNamed("MAINPAGE"));
    }
    template <class T>
    T* Child(const char* name) {
        // Gives null when no child has this type and object name, so the names in the tests must
        // match those the window sets.
        return preview.findChild<T*>(name);
    }
    /// How many colours the picture shows: more than the background means something is drawn.
    int Colours() const {
        // Looks at every third pixel of every third row, so the result is a lower bound on the
        // colours present.
        const QImage& image = preview.Picture()->Image();
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
        return static_cast<int>(seen.size());
    }
    DatabasePreview preview{Engine, nullptr};
};

TEST_F(DatabasePreviewWindow, ThePageListChoosesThePageAndTheViewSwitches) {
    auto* pages = Child<QComboBox>("cmbPage");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->itemText(1), "PAGE2");
    EXPECT_EQ(K16.DB_CurPage(), 1);
    EXPECT_GT(Colours(), 2);
    EXPECT_FALSE(preview.SelectPageNamed("NOPAGE"));
    EXPECT_TRUE(preview.SelectPageNamed("PAGE2"));
    EXPECT_EQ(K16.DB_CurPage(), 2);
    // The frame follows the page: -101 for page 1, -102 for page 2.
    EXPECT_EQ(Engine.Info16.PageFrameId16, -102);

    QTest::mouseClick(Child<QRadioButton>("Optmode(1)"), Qt::LeftButton);
    EXPECT_EQ(preview.View().ViewMode, 1);
    EXPECT_TRUE(pages->isHidden());
    EXPECT_GT(Colours(), 2);
    QTest::mouseClick(Child<QRadioButton>("Optmode(0)"), Qt::LeftButton);
    EXPECT_FALSE(pages->isHidden());
}

TEST_F(DatabasePreviewWindow, MagnifyActsOnMouseDownKeysAndRightClicksOnly) {
    preview.RedrawToCentre();
    ASSERT_EQ(preview.View().ZoomNum, 10);  // fitted: 10/n, a step out gives 1/(R(n / 10) + 1)
    const std::int32_t fitted = preview.View().ZoomDen;
    auto* zoomOut = Child<QPushButton>("cmdMagnify(1)");
    // Press and release are sent apart to show that the step happens on the press and that the
    // release adds no second one.
    QTest::mousePress(zoomOut, Qt::LeftButton);
    EXPECT_EQ(preview.View().ZoomNum, 1);
    // For example, a fit of 10/15 steps out to 1/3: 15 / 10 = 1.5 rounds to the even 2, plus 1.
    EXPECT_EQ(preview.View().ZoomDen, kvxkern16to32::RoundHalfEven(fitted / 10.0) + 1);
    QTest::mouseRelease(zoomOut, Qt::LeftButton);
    EXPECT_EQ(preview.View().ZoomDen, kvxkern16to32::RoundHalfEven(fitted / 10.0) + 1);
    auto* picture = Child<QWidget>("ViewPicture");
    const std::int32_t num = preview.View().ZoomNum, denNow = preview.View().ZoomDen;
    QTest::keyClick(picture, Qt::Key_U, Qt::ShiftModifier);
    // A step may change either part of the fraction, so one differing part is enough.
    EXPECT_TRUE(preview.View().ZoomNum != num || preview.View().ZoomDen != denNow);
    const std::int32_t centre = preview.View().CentreX;
    // The same point near the right edge is clicked with both buttons: the left one leaves the
    // centre alone, the right one moves it to the right.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(picture->width() - 2, picture->height() / 2));
    EXPECT_EQ(preview.View().CentreX, centre);
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(picture->width() - 2, picture->height() / 2));
    EXPECT_GT(preview.View().CentreX, centre);
}

}  // namespace
}  // namespace converter::ui
