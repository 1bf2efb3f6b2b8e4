// The look every program of the suite gives its controls: the platform's own style, with the option
// buttons and check boxes outlined so that they show on a dark palette too.
#pragma once

#include <QProxyStyle>

namespace controls {

class SuiteStyle : public QProxyStyle {
  public:
    SuiteStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

/// Gives the application the suite's style; call once, after the application is made.
void UseSuiteStyle();

}  // namespace controls
