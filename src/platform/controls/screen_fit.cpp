/*
 * Makes windows that are larger than the free area of their screen give way. An event filter on
 * the application catches a window's first Show and calls FitToScreen, which compares the size
 * with the room left inside the frame. It then either resizes the window or puts its contents into
 * a scroll area, and the filter moves a window that was changed back onto the free area.
 */
#include "platform/controls/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace controls {
namespace {

constexpr char kFitted[] = "zuzFittedToScreen";

/// The frame is not known before a window is first shown; a desktop's title bar and borders are
/// allowed for.
constexpr QSize kFrameAllowance(16, 44);

QRect FreeArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Without any screen a nominal area keeps the sizes computed from it usable.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QScrollArea* NewScrollArea(QWidget* parent, QWidget* contents) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("ScreenFitScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The contents fill the area when it is larger and scroll once it is smaller than their
    // minimum size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    return scroll;
}

/// Moves what the window shows onto a widget of its own: its layout, or else its child widgets where
/// they stand.
QWidget* TakeContents(QWidget& window, QWidget*& menuBar) {
    // Made without a parent; the scroll area that later receives it becomes its owner.
    auto* contents = new QWidget;
    contents->setObjectName(window.objectName() + QStringLiteral("_Contents"));
    if (QLayout* layout = window.layout()) {
        menuBar = layout->menuBar();
        // Taken off first, or setLayout would carry the menu bar along and it would scroll away
        // with the contents.
        if (menuBar != nullptr) layout->setMenuBar(nullptr);
        contents->setLayout(layout);  // takes the layout and the widgets it holds off the window
        return contents;
    }
    // Widgets without a layout ask for no size themselves. The fixed size stops the resizable
    // scroll area from squeezing them, so that it scrolls instead.
    contents->setFixedSize(window.size());
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) continue;
        const QRect where = widget->geometry();
        const bool shown = !widget->isHidden();
        widget->setParent(contents);
        widget->setGeometry(where);
        widget->setVisible(shown);
    }
    return contents;
}

class ScreenFitter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Filtering the application shows the events of objects that are not widgets too, so the
        // type is checked before the cast.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            const Qt::WindowType type = window->windowType();
            // Menus, tool tips and other popups have window types of their own and are left alone.
            if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
                !window->property(kFitted).toBool()) {
                // Marked before fitting, so that a later Show does not fit the window again and
                // override the size the user gave it.
                window->setProperty(kFitted, true);
                if (FitToScreen(*window)) {
                    const QRect area = FreeArea(*window);
                    const QSize frame = window->size() + kFrameAllowance;
                    const QPoint at = window->pos();
                    // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to
                    // 1365 a frame 600 wide may start at 766 at most, so a window at 900 moves to
                    // 766. The max keeps clamp's upper bound from falling below its lower one when
                    // the frame is wider than the area.
                    window->move(std::clamp(at.x(), area.left(),
                                            std::max(area.left(), area.right() + 1 - frame.width())),
                                 std::clamp(at.y(), area.top(),
                                            std::max(area.top(), area.bottom() + 1 - frame.height())));
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void FitWindowsToScreen(QApplication& app) {
    // The application owns the filter, which therefore lives as long as it is needed.
    app.installEventFilter(new ScreenFitter(&app));
}

QSize RoomOnScreen(const QWidget& window) {
    return FreeArea(window).size() - kFrameAllowance;
}

QSize ScrolledSize(const QWidget& window, QSize wanted) {
    const QSize room = RoomOnScreen(window);
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A vertical bar takes width, which may in turn call for a horizontal one, so height is tested
    // first. With room for 1000 by 700 and bars of 16, 900 by 800 gives 916 by 700; 990 by 800
    // grows to 1006 wide, needs both bars and gives 1000 by 700.
    if (wanted.height() > room.height()) wanted.rwidth() += scrollBar;
    if (wanted.width() > room.width()) wanted.rheight() += scrollBar;
    return wanted.boundedTo(room);
}

bool FitToScreen(QWidget& window) {
    const QSize room = RoomOnScreen(window);
    const QSize size = window.size().expandedTo(window.minimumSize());
    if (size.width() <= room.width() && size.height() <= room.height()) return false;

    // A window that may be made smaller only takes the room; its layout lets its lists give way.
    const bool fixed = window.minimumSize() == window.maximumSize();
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    if (!fixed && least.width() <= room.width() && least.height() <= room.height()) {
        window.resize(size.boundedTo(room));
        return true;
    }

    const QSize fitted = ScrolledSize(window, size);

    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        QWidget* central = main->centralWidget();
        // With no central widget there is nothing to scroll, and the window stays as it was.
        if (central == nullptr) return false;
        // setCentralWidget deletes the widget it replaces, so the old one must be released before
        // it goes into the scroll area.
        main->takeCentralWidget();
        main->setCentralWidget(NewScrollArea(main, central));
    } else {
        QWidget* menuBar = nullptr;
        QWidget* contents = TakeContents(window, menuBar);
        // Possible only because TakeContents left the window without a layout; Qt does not replace
        // an existing one.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        if (menuBar != nullptr) layout->setMenuBar(menuBar);
        layout->addWidget(NewScrollArea(&window, contents));
    }
    // The old limits may exceed the screen and would overrule the new size. A fixed window is
    // fixed again below, at the fitted size.
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fixed)
        window.setFixedSize(fitted);
    else
        window.resize(fitted);
    return true;
}

}  // namespace controls
