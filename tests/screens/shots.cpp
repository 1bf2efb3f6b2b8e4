#include "shots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace screens {
namespace {

constexpr int kPollMs = 20;
constexpr int kGiveUpMs = 5000;
/// The smallest screen the windows must fit, in device-independent pixels, less a title bar and a
/// desktop panel.
constexpr QSize kSmallScreen(1366, 768);
constexpr int kTitleAndPanel = 70;

QString OutputFolder() {
    return qEnvironmentVariable("ZUZ_SCREENS");
}

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void CloseWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

/// Notes windows that would not fit the smallest screen at this scale.
void CheckSize(const QWidget& window, const QString& name) {
    const QSize size = window.size();
    if (size.width() <= kSmallScreen.width() && size.height() + kTitleAndPanel <= kSmallScreen.height())
        return;
    std::fprintf(stderr, "screens: %s is %dx%d, too large for a %dx%d screen with its title bar and panel\n",
                 qPrintable(name), size.width(), size.height(), kSmallScreen.width(), kSmallScreen.height());
}

}  // namespace

QPalette RunPalette() {
    if (qEnvironmentVariable("ZUZ_SCREENS_PALETTE") != QLatin1String("dark")) return QApplication::palette();
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 32), text(225, 225, 225), disabled(120, 120, 120);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, disabled);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, QColor(255, 90, 90));
    dark.setColor(QPalette::Light, QColor(70, 70, 74));
    dark.setColor(QPalette::Midlight, QColor(60, 60, 64));
    dark.setColor(QPalette::Mid, QColor(40, 40, 42));
    dark.setColor(QPalette::Dark, QColor(20, 20, 22));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(100, 170, 255));
    dark.setColor(QPalette::LinkVisited, QColor(170, 140, 255));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabled);
    return dark;
}

bool Grab(QWidget& window, const QString& name) {
    if (!window.isVisible()) window.show();
    Settle();
    const QPixmap picture = window.grab();
    if (picture.isNull() || picture.width() == 0) return false;
    CheckSize(window, name);
    const QString folder = OutputFolder();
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
        poll.stop();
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
    poll.start(kPollMs);
    open();
    poll.stop();
    return found && grabbed;
}

}  // namespace screens
