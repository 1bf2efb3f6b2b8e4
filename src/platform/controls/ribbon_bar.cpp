/*
 * Shows a RibbonModel as a row or column of checkable tool buttons. A click goes to the model,
 * whose observer calls Mirror to copy the state back onto the button, and whose change handler is
 * passed on as the Changed signal. The constructor takes both callbacks of the model; a caller
 * that sets its own through Model() replaces them and cuts off the mirroring or the signal.
 */
#include "platform/controls/ribbon_bar.h"

#include <QBoxLayout>
#include <QEvent>
#include <QToolButton>

#include "platform/controls/text_bridge.h"

namespace controls {
namespace {

constexpr int kIconEm = 2;

}  // namespace

RibbonBar::RibbonBar(const QString& name, int count, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), model_(count) {
    setObjectName(name);
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Icons grow with the font: at a text height of 16 pixels they are 32 pixels square.
    const int side = fontMetrics().height() * kIconEm;
    for (int i = 0; i < model_.Count(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(false);
        button->setIconSize(QSize(side, side));
        button->installEventFilter(this);
        // The model decides; the button's own toggle is put back by Mirror.
        connect(button, &QToolButton::clicked, this, [this, i] {
            model_.Toggle(i);
            Mirror(i);
        });
        layout->addWidget(button);
        buttons_.push_back(button);
    }
    layout->addStretch(1);
    model_.SetObserver([this](int index) { Mirror(index); });
    model_.OnChange([this](int index, bool pressed) { emit Changed(index, pressed); });
    for (int i = 0; i < model_.Count(); ++i) Mirror(i);
}

// The strip is not owned and is read again at each Mirror, so it must live until another is set.
// Null clears the icons.
void RibbonBar::SetPictures(const PictureStrip* strip) {
    pictures_ = strip;
    for (int i = 0; i < model_.Count(); ++i) Mirror(i);
}

QToolButton* RibbonBar::Button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

void RibbonBar::Mirror(int index) {
    QToolButton* button = Button(index);
    if (!button) return;
    const RibbonButton& state = model_.At(index);
    // setChecked would otherwise send toggled for a change that the model already reports itself.
    const QSignalBlocker block(button);
    button->setChecked(state.Pressed);
    button->setEnabled(state.Enabled);
    button->setVisible(state.Visible);
    button->setToolTip(ToQt(state.Tip));
    button->setIcon(pictures_ ? pictures_->Cell(state.Picture) : QIcon());
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches: the event still reaches the button, which needs it for its own
    // hover look.
    if (event->type() == QEvent::Enter) {
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (buttons_[i] == watched) emit Hovered(static_cast<int>(i));
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace controls
