// The suite's style outlines option buttons and check boxes on a dark palette and leaves a light one
// alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleFactory>
#include <memory>

#include "platform/controls/suite_style.h"
#include "support/dark_palette.h"

namespace controls {
namespace {

// The unchecked control drawn by a style on a palette; the style stays with the caller.
template <class Control>
QImage Drawn(QStyle* style, const QPalette& palette) {
    Control control("Parts");
    control.setStyle(style);
    control.setPalette(palette);
    control.resize(control.sizeHint());
    return control.grab().toImage();
}

// The largest distance of any pixel's lightness from the window's, over the indicator left of the text.
int Contrast(const QImage& image, const QColor& window) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.height(); ++x)
            most = std::max(most, std::abs(image.pixelColor(x, y).lightness() - window.lightness()));
    return most;
}

template <class Control>
void ExpectOutlinedOnDarkOnly(const char* what) {
    std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
    SuiteStyle suite;
    suite.setBaseStyle(QStyleFactory::create("Fusion"));
    const QPalette light = plain->standardPalette();
    EXPECT_EQ(Drawn<Control>(&suite, light), Drawn<Control>(plain.get(), light)) << what;
    const QPalette dark = support::DarkPalette();
    const QColor window = dark.color(QPalette::Window);
    EXPECT_LT(Contrast(Drawn<Control>(plain.get(), dark), window), 40)
        << what << ": the fault this style mends";
    EXPECT_GE(Contrast(Drawn<Control>(&suite, dark), window), 60) << what;
}

TEST(SuiteStyle, OutlinesOptionButtonsAndCheckBoxesOnADarkPaletteOnly) {
    ExpectOutlinedOnDarkOnly<QRadioButton>("option button");
    ExpectOutlinedOnDarkOnly<QCheckBox>("check box");
}

}  // namespace
}  // namespace controls
