/*
 * Splits lines into pages and draws them with a print job's painter. PrintText works out the page
 * length from the font and the page height, has PaginateLines divide all the lines before any is
 * drawn, and expands tabs as each line is drawn. A line wider than the page is not wrapped.
 */
#include "platform/controls/text_printout.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/controls/printer.h"
#include "platform/controls/text_bridge.h"

namespace controls {

std::string ExpandTabs(std::string_view line, int tabSize) {
    // Keeps the division below from dividing by zero.
    tabSize = std::max(tabSize, 1);
    std::string out;
    out.reserve(line.size());
    for (const char c : line) {
        if (c != '\t') {
            out.push_back(c);
            continue;
        }
        // With stops every 8 columns, a tab after 3 characters adds 5 blanks; after exactly 8 it
        // adds 8, so a tab is never empty.
        const std::size_t next =
            (out.size() / static_cast<std::size_t>(tabSize) + 1) * static_cast<std::size_t>(tabSize);
        out.append(next - out.size(), ' ');
    }
    return out;
}

std::vector<std::vector<std::string>> PaginateLines(const std::vector<std::string>& lines, int linesPerPage) {
    linesPerPage = std::max(linesPerPage, 1);
    // There is always a last page to add to; no lines at all give one empty page.
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& raw : lines) {
        std::string_view rest = raw;
        while (true) {
            const std::size_t feed = rest.find('\f');
            if (feed == std::string_view::npos) break;
            // Text before the feed ends this page; what follows it begins the next.
            if (feed > 0) {
                if (static_cast<int>(pages.back().size()) >= linesPerPage) pages.emplace_back();
                pages.back().emplace_back(rest.substr(0, feed));
            }
            // Opens a page even if the current one is empty, so two feeds in a row leave a blank
            // page between them.
            pages.emplace_back();
            rest.remove_prefix(feed + 1);
        }
        // A line that ends in a feed has nothing left to place, and would otherwise put an empty
        // line atop the new page. A line empty from the start is kept as a blank line.
        if (rest.empty() && raw.find('\f') != std::string::npos) continue;
        if (static_cast<int>(pages.back().size()) >= linesPerPage) pages.emplace_back();
        pages.back().emplace_back(rest);
    }
    // A feed at the very end gives no blank last page.
    if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    return pages;
}

int PrintText(PrintJob& job, const std::vector<std::string>& lines, const TextPrintout& options) {
    QPainter& painter = *job.SharedPainter();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(options.PointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font, job.SceneDevice());
    const QRect area = job.PageRect();
    const int lineHeight = std::max(metrics.lineSpacing(), 1);
    const auto pages = PaginateLines(lines, std::max(area.height() / lineHeight, 1));
    int printed = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) {
            // Pages count from 1 for the callback, so the first question is about page 2. Stopping
            // here returns the pages already drawn, not -1.
            if (options.Continue && !options.Continue(static_cast<int>(p) + 1)) break;
            if (!job.NewPage()) return -1;
        }
        // drawText places the baseline, so the first one lies an ascent below the top.
        int y = metrics.ascent();
        for (const std::string& line : pages[p]) {
            painter.drawText(0, y, ToQt(ExpandTabs(line, options.TabSize)));
            y += lineHeight;
        }
        ++printed;
    }
    return printed;
}

}  // namespace controls
