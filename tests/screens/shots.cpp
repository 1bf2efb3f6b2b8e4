/*
 * Turns a live window into a picture and, when ZUZ_SCREENS names a folder, into a PNG file there.
 * Grab is the common path: it shows the window, lets events settle, grabs it and checks its size
 * against the screen. GrabModal wraps Grab for windows that block their caller: a timer started
 * beforehand finds the window from inside its own event loop, grabs it and closes it, so that the
 * blocked call returns.
 */
#include "shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "support/dark_palette.h"

namespace screens {
namespace {

constexpr int kPollMs = 20;
constexpr int kGiveUpMs = 5000;
/// The title bar a desktop adds to a window, in device-independent pixels.
constexpr int kTitleBar = 42;

QString OutputFolder() {
    return qEnvironmentVariable("ZUZ_SCREENS");
}

// Handling one batch of events can post further ones, such as layout and paint requests, so one
// pass may not be enough.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Rejecting a dialog also ends its exec(), which lets the blocked opener return.
void CloseWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

/// Fails for a window that would not fit the screen of the run, the panel left out, at this scale.
void CheckSize(const QWidget& window, const QString& name) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize room = screen->availableGeometry().size();
    const QSize size = window.size();
    // QWidget::size() leaves the window frame out, hence the added title bar: with 768 pixels of
    // height available, a window may be at most 726 high.
    if (size.width() <= room.width() && size.height() + kTitleBar <= room.height()) return;
    ADD_FAILURE() << "screens: " << qPrintable(name) << " is " << size.width() << "x" << size.height()
                  << ", too large for a " << room.width() << "x" << room.height()
                  << " screen with its title bar";
}

}  // namespace

QPalette RunPalette() {
    if (qEnvironmentVariable("ZUZ_SCREENS_PALETTE") != QLatin1String("dark")) return QApplication::palette();
    return support::DarkPalette();
}

bool Grab(QWidget& window, const QString& name) {
    if (!window.isVisible()) window.show();
    Settle();
    const QPixmap picture = window.grab();
    if (picture.isNull() || picture.width() == 0) return false;
    CheckSize(window, name);
    const QString folder = OutputFolder();
    // Without a folder the grab still counts as a success, and the size has been checked by then.
    if (folder.isEmpty()) return true;
    QDir().mkpath(folder);
    return picture.toImage().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

bool GrabModal(const QString& name, const QString& shot, const std::function<void()>& open,
               const std::function<void(QWidget&)>& inside) {
    bool found = false;
    bool grabbed = false;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->objectName() == name) modal = top;
        }
        if (modal == nullptr || !modal->isVisible()) {
            if (since.elapsed() > kGiveUpMs) poll.stop();
            return;
        }
        // Stopped before the grab because Grab and `inside` process events, and a further timeout
        // would enter this handler again.
        poll.stop();
        // `inside` may close or even delete the window; the QPointer then turns null and the
        // closing step is skipped.
        QPointer<QWidget> window(modal);
        if (modal->objectName() != name) {
            std::fprintf(stderr, "screens: %s came up instead of %s\n", qPrintable(modal->objectName()),
                         qPrintable(name));
            CloseWindow(modal);
            return;
        }
        found = true;
        grabbed = Grab(*modal, shot);
        if (inside && window) inside(*window);
        if (window && window->isVisible()) CloseWindow(window);
    });
    // The timer has to run before open(), which does not return until the modal window is closed.
    poll.start(kPollMs);
    open();
    poll.stop();
    return found && grabbed;
}

}  // namespace screens
