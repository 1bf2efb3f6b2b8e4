#include "platform/controls/suite_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace controls {
namespace {

// A palette whose windows are darker than their text.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor Between(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

SuiteStyle::SuiteStyle() = default;

void SuiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // On a dark palette the styles outline an option button or a check box in a shade of the
    // window, which the eye cannot tell from the window; the outline is drawn again halfway to the
    // text's colour.
    const bool round = element == PE_IndicatorRadioButton;
    if ((!round && element != PE_IndicatorCheckBox) || option == nullptr || !IsDark(option->palette)) return;
    const QPalette& palette = option->palette;
    const qreal inset = round ? 1.5 : 0.5;
    const QRectF ring = QRectF(option->rect).adjusted(inset, inset, -inset, -inset);
    if (ring.width() <= 0 || ring.height() <= 0) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    const bool enabled = option->state.testFlag(State_Enabled);
    painter->setPen(
        QPen(Between(palette.color(QPalette::Window),
                     palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText)),
             1.0));
    if (round)
        painter->drawEllipse(ring);
    else
        painter->drawRect(ring);
    painter->restore();
}

void UseSuiteStyle() {
    QApplication::setStyle(new SuiteStyle);
}

}  // namespace controls
