// The picture run: one application with the run's palette, and the kernel that every window of
// the suite expects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QTemporaryFile>

#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/controls/screen_fit.h"
#include "platform/controls/suite_style.h"
#include "shots.h"

namespace {

/// Each test starts over an empty design, so that no window finds the symbols and parts an earlier
/// test made there before the libraries' own.
class FreshDesign : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        if (kernel::DB_CreateDataBase("SAMPLE", "MAIN", "1") == 0) ADD_FAILURE() << "no design";
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The pictures are taken on the smallest screen the windows must fit: 1366x768 less a panel,
    // in device-independent pixels, so that at 200 % it has twice as many pixels. ZUZ_SCREENS_SIZE
    // (WIDTHxHEIGHT in device pixels, a panel included) takes them on another screen instead.
    QTemporaryFile screen;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screen.open()) {
        bool scaled = false;
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
        const double factor = scaled && scale > 0 ? scale : 1.0;
        QSize pixels(qRound(1366 * factor), qRound(740 * factor));
        const QStringList given = qEnvironmentVariable("ZUZ_SCREENS_SIZE").split(QLatin1Char('x'));
        if (given.size() == 2 && given[0].toInt() > 0 && given[1].toInt() > 0)
            pixels = QSize(given[0].toInt(), given[1].toInt() - qRound(28 * factor));
        screen.write(
            QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                .arg(pixels.width())
                .arg(pixels.height())
                .toLatin1());
        screen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    controls::UseSuiteStyle();
    controls::FitWindowsToScreen(app);
    QApplication::setPalette(screens::RunPalette());
    kernel::KernelState kernel;
    ::testing::InitGoogleTest(&argc, argv);
    // The editor and the list generator come up only over an open design.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDesign);
    return RUN_ALL_TESTS();
}
