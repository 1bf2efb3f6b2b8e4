// The suite's style outlines a round option button on a dark palette and leaves a light one alone.
#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>
#include <QStyleFactory>

#include "platform/controls/suite_style.h"
#include "support/dark_palette.h"

namespace controls {
namespace {

// The button drawn by a style on a palette; the style stays with the caller.
QImage Drawn(QStyle* style, const QPalette& palette) {
    QRadioButton button("Parts");
    button.setStyle(style);
    button.setPalette(palette);
    button.resize(button.sizeHint());
    return button.grab().toImage();
}

// The largest distance of any pixel's lightness from the window's.
int Contrast(const QImage& image, const QColor& window) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.height(); ++x)  // the indicator, left of the text
            most = std::max(most, std::abs(image.pixelColor(x, y).lightness() - window.lightness()));
    return most;
}

TEST(SuiteStyle, OutlinesOptionButtonsOnADarkPaletteOnly) {
    std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
    SuiteStyle suite;
    suite.setBaseStyle(QStyleFactory::create("Fusion"));
    const QPalette light = plain->standardPalette();
    EXPECT_EQ(Drawn(&suite, light), Drawn(plain.get(), light));

    const QPalette dark = support::DarkPalette();
    const QColor window = dark.color(QPalette::Window);
    EXPECT_LT(Contrast(Drawn(plain.get(), dark), window), 40) << "the fault this style mends";
    EXPECT_GE(Contrast(Drawn(&suite, dark), window), 60);
}

}  // namespace
}  // namespace controls
