/*
 * Shows the applications as a grid of buttons, with menus, a design line and a note line, and
 * turns what the user does into signals. It starts, broadcasts and closes nothing itself: RunHost
 * connects StartRequested, BroadcastRequested and CloseRequested to the objects that do the work,
 * and answers come back through ShowNote. Closing the window is only a request too, since
 * closeEvent turns the event down.
 */
#include "platform/host/ui/launcher_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace host {
namespace {

// One entry of the Window menu: Name becomes the action's object name, Text its label with the key
// mark, and Command is emitted unchanged through BroadcastRequested.
struct BroadcastCommand {
    const char* Name;
    const char* Text;
    const char* Command;
};

constexpr BroadcastCommand kBroadcasts[] = {
    {"M_MinimiseAll", "&Minimise All", "All,MN"},
    {"M_RestoreAll", "&Restore All", "All,DF"},
    {"M_RefreshAll", "Re&fresh All", "All,UP"},
};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The title as a button text: "&" doubled, and one before the entry's key letter.
QString ButtonText(const LauncherEntry& entry) {
    QString text = FromUtf8(entry.Title);
    // Doubling has to come before the key mark goes in, or the mark would be doubled as well.
    // "Parts & Symbols" with key S becomes "Parts && Symbols", then "Parts && &Symbols". The
    // search minds case, so the small s of "Parts" is passed over; a key that isn't in the title
    // leaves the button without a mark.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (entry.Key != '\0') {
        const qsizetype at = text.indexOf(QLatin1Char(entry.Key));
        if (at >= 0) text.insert(at, QLatin1Char('&'));
    }
    return text;
}

}  // namespace

// A note longer than the line loses its middle, where a path has the least to say: the sender, the
// element and the library's file name stay in sight, and the tool tip holds the whole text.
class NoteLine : public QLabel {
  public:
    explicit NoteLine(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        // The width of the text is ignored, so a long note is fitted to the line instead of
        // widening the window.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void SetNote(const QString& text) {
        // The whole text is kept apart from the label's own, which may be shortened; each resize
        // fits it afresh, so a wider window brings the middle back.
        full_ = text;
        setToolTip(text);
        Fit();
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        Fit();
    }

  private:
    void Fit() { setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, contentsRect().width())); }

    QString full_;
};

LauncherWindow::LauncherWindow(const std::vector<LauncherEntry>& entries)
    : note_(new NoteLine(this)), design_(new QLabel(this)) {
    setObjectName(QStringLiteral("ZUZUD32"));
    setWindowTitle(QStringLiteral("Zuzud32"));
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* heading = new QLabel(tr("Library tools"), central);
    heading->setObjectName(QStringLiteral("F_Heading"));
    QFont bigger = heading->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.3);
    bigger.setBold(true);
    heading->setFont(bigger);
    layout->addWidget(heading);

    auto* grid = new QGridLayout();
    int n = 0;
    for (const auto& entry : entries) {
        auto* button = new QPushButton(ButtonText(entry), central);
        button->setObjectName(FromUtf8(entry.Id));
        button->setToolTip(FromUtf8(entry.Tip));
        button->setAutoDefault(false);
        button->setMinimumHeight(button->sizeHint().height() * 3 / 2);
        // The id is copied into the handler because `entries` may be gone once the constructor
        // returns; RunHost passes a temporary.
        const QString id = FromUtf8(entry.Id);
        connect(button, &QPushButton::clicked, this, [this, id] { emit StartRequested(id); });
        // Two columns, filled row by row: entries 0, 1 and 2 go to (0,0), (0,1) and (1,0).
        grid->addWidget(button, n / 2, n % 2);
        ++n;
    }
    layout->addLayout(grid);
    if (entries.empty()) {
        auto* none = new QLabel(tr("No library tool is installed in the program folder."), central);
        none->setObjectName(QStringLiteral("F_None"));
        layout->addWidget(none);
    }
    design_->setObjectName(QStringLiteral("F_Design"));
    design_->setTextFormat(Qt::PlainText);
    design_->setWordWrap(true);
    layout->addWidget(design_);
    layout->addStretch(1);
    setCentralWidget(central);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);

    note_->setObjectName(QStringLiteral("F_Note"));
    // The stretch gives the note the width left in the status bar; its own size policy asks for
    // none.
    statusBar()->addWidget(note_, 1);
}

void LauncherWindow::BuildMenus() {
    auto* bar = menuBar();
    // Keeps the menu bar inside the window on platforms that would otherwise show it outside, as
    // macOS does.
    bar->setNativeMenuBar(false);
    auto* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("M_File"));
    auto* exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("M_Exit"));
    // Exit goes through close(), so it meets the window's close button in closeEvent and takes the
    // same way out.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    auto* window = bar->addMenu(tr("&Window"));
    window->setObjectName(QStringLiteral("M_Window"));
    for (const auto& b : kBroadcasts) {
        auto* action = window->addAction(tr(b.Text));
        action->setObjectName(QString::fromLatin1(b.Name));
        const QString command = QString::fromLatin1(b.Command);
        connect(action, &QAction::triggered, this, [this, command] { emit BroadcastRequested(command); });
    }
}

void LauncherWindow::ShowNote(const QString& text) {
    note_->SetNote(text);
}

void LauncherWindow::SetDesignLine(const QString& text) {
    design_->setText(text);
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    // The window stays while the applications close and the design is saved; the host ends then.
    event->ignore();
    emit CloseRequested();
}

}  // namespace host
