/*
 * Shows Markdown help pages in a small tool window with back and forward buttons. A request
 * arrives through the function from Handler or directly at ShowTopic, which resolves program and
 * topic to a file and passes it to OpenPage. Link clicks end in OpenPage too, while the buttons
 * drive the browser's own history. The browser's signals then keep page_ and the buttons' state in
 * step with what is shown.
 */
#include "platform/controls/help_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/controls/help_topics.h"
#include "platform/controls/text_bridge.h"

namespace controls {
namespace {

// Sizes in multiples of the font's line height, so the window grows with the font.
constexpr int kWidthEm = 36;
constexpr int kHeightEm = 44;
/// Where the help window first opens, in 1024ths of the screen: its right-hand part, beside the
/// application windows at the top left.
constexpr QRect kHelpPlace(600, 150, 400, 800);
constexpr int kScreenUnits = 1024;

QToolButton* NavButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // Disabled until UpdateButtons finds history to move through.
    button->setEnabled(false);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(std::filesystem::path root, QWidget* parent)
    : QWidget(parent, Qt::Tool), root_(std::move(root)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Help"));
    back_ = NavButton(this, "HelpBack", QStyle::SP_ArrowBack, tr("Back"));
    forward_ = NavButton(this, "HelpForward", QStyle::SP_ArrowForward, tr("Forward"));
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    // The browser must not follow links by itself; anchorClicked is still emitted, and its handler
    // decides what opens.
    browser_->setOpenLinks(false);
    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::historyChanged, this, &HelpWindow::UpdateButtons);
    // Back and forward change the source without passing through OpenPage, so page_ is also
    // updated here.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        if (url.isLocalFile()) page_ = PathFromQt(url.toLocalFile());
    });
    // Pages link to pages; nothing else is followed from here.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Links are usually relative, so they are resolved against the page being shown before the
        // local file test.
        const QUrl target = browser_->source().resolved(url);
        if (target.isLocalFile()) OpenPage(PathFromQt(target.toLocalFile()));
    });
    const int em = fontMetrics().height();
    resize(kWidthEm * em, kHeightEm * em);
}

bool HelpWindow::ShowTopic(std::string_view helpFile, std::int32_t topic) {
    const auto folder = ProgramHelpFolder(root_, helpFile);
    // A known program can still yield no page, when neither the topic, its parents nor the
    // contents page has a file; both cases lead to the message below.
    const auto page = folder ? FindTopicPage(*folder, topic) : std::nullopt;
    if (page) {
        OpenPage(*page);
    } else {
        page_.clear();
        browser_->setPlainText(tr("There is no help for this program."));
    }
    if (!placed_) PlaceBesideApplication();
    show();
    raise();
    activateWindow();
    return page.has_value();
}

void HelpWindow::PlaceBesideApplication() {
    // Set before the screen test, so placing is tried once and later calls leave the window where
    // the user has put it.
    placed_ = true;
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // On an area 1280 wide the left edge is 600 * 1280 / 1024 = 750 and the width 500.
    const auto scale = [](int units, int length) { return units * length / kScreenUnits; };
    QRect place(area.x() + scale(kHelpPlace.x(), area.width()),
                area.y() + scale(kHelpPlace.y(), area.height()), scale(kHelpPlace.width(), area.width()),
                scale(kHelpPlace.height(), area.height()));
    // Never narrower than a page reads well, where the screen has the room; and all on the screen.
    const int em = fontMetrics().height();
    // With a line height of 16 the minimum width is 576, so the 500 above becomes 576. The nine
    // tenths cap keeps the minimum inside a small screen.
    place.setSize(place.size().expandedTo(QSize(std::min(kWidthEm * em, area.width() * 9 / 10),
                                                std::min(kHeightEm * em, area.height() * 9 / 10))));
    // Moving keeps the size: 750 + 576 passes 1280, so the left edge goes back to 704. The size is
    // below the area's, so the opposite edge stays on the screen.
    if (place.right() > area.right()) place.moveRight(area.right());
    if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
    setGeometry(place);
}

void HelpWindow::OpenPage(const std::filesystem::path& page) {
    // The resource type is given so that the file is parsed as Markdown, whatever its name
    // suggests.
    browser_->setSource(QUrl::fromLocalFile(PathToQt(page)), QTextDocument::MarkdownResource);
    page_ = page;
}

void HelpWindow::UpdateButtons() {
    back_->setEnabled(browser_->isBackwardAvailable());
    forward_->setEnabled(browser_->isForwardAvailable());
}

kernel::HelpHandler HelpWindow::Handler() {
    // The QPointer becomes null when the window is destroyed, so the returned function may outlive
    // it and then does nothing.
    return [window = QPointer<HelpWindow>(this)](QWidget*, std::string_view helpFile, std::int32_t topic) {
        if (window) window->ShowTopic(helpFile, topic);
    };
}

}  // namespace controls
