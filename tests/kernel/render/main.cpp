// The renderer's tests need an application for the clipboard and the print scale dialog.
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    // Listing the tests runs this too, without the test environment; no display is ever needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
