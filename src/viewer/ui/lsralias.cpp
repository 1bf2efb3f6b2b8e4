/*
 * Shows the possible aliases of a part in a modal-style dialog that only displays: the constructor
 * builds the widgets and fills the list, and nothing is computed or changed later. A list row is
 * one string, name and library split by a tab, which TabbedRow paints in two columns. Painting and
 * width measurement both go through AliasLibraryColumn, and that through AliasTabStop, so the two
 * agree on where the library starts. A change to the row format has to be made in the constructor,
 * in paint and in RowWidth together.
 */
#include "viewer/ui/lsralias.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "base/number_format.h"
#include "common/localisation.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"
#include "viewer/ui/name_label.h"

namespace viewer::ui {
namespace {

using controls::Button;
using controls::NameWidget;

// In dialog units, not pixels; AliasTabStop converts it for the font in use.
constexpr int kTabStopUnits = 90;

/// Draws a row "name, tab, library" with the library at the list's tab stop.
class TabbedRow final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        // Fills the copy with the item's text, font and state; the option passed in is const and
        // does not have the text yet.
        initStyleOption(&row, index);
        const QString text = row.text;
        const QWidget* widget = row.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        // Taken while the option still has its text, because the style works out the text
        // rectangle from the option's contents.
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &row, widget);
        // With the text emptied the style draws just the background, selection and focus;
        // otherwise it would paint the raw string, tab included, under the two columns drawn
        // below.
        row.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString name = tab < 0 ? text : text.left(tab);
        const QFontMetrics metrics(row.font);
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(row.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->drawText(area, flags, name);
        // A row without a tab is drawn as a name alone. The column is counted from the left edge
        // of the text area, not of the row.
        if (tab >= 0)
            painter->drawText(area.adjusted(AliasLibraryColumn(metrics, name), 0, 0, 0), flags,
                              text.mid(tab + 1));
        painter->restore();
    }

    // The list has rows of one size and asks for one of them only: each is as wide as the widest.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Measuring walks the whole model, so the result is kept until the font or the number of
        // rows changes. Replacing a row's text without changing the count does not trigger a new
        // measurement.
        if (option.font != measuredFont_ || index.model()->rowCount() != measuredRows_) {
            const QFontMetrics metrics(option.font);
            widest_ = 0;
            for (int r = 0; r < index.model()->rowCount(); ++r)
                widest_ = std::max(widest_, RowWidth(metrics, index.model()->index(r, 0)));
            measuredFont_ = option.font;
            measuredRows_ = index.model()->rowCount();
        }
        size.setWidth(std::max(size.width(), widest_));
        return size;
    }

  private:
    // Mirrors the layout of paint: column start plus library width, or the plain text width when
    // there is no tab. The two mean character widths leave room for the margins around the text.
    static int RowWidth(const QFontMetrics& metrics, const QModelIndex& index) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab < 0) return metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
        return AliasLibraryColumn(metrics, text.left(tab)) + metrics.horizontalAdvance(text.mid(tab + 1)) +
               2 * metrics.averageCharWidth();
    }

    // The cache is mutable because sizeHint is const. A row count of -1 matches no model, so the
    // first call always measures.
    mutable QFont measuredFont_;
    mutable int measuredRows_ = -1;
    mutable int widest_ = 0;
};

}  // namespace

int AliasTabStop(const QFontMetrics& metrics) {
    // A dialog unit across is a quarter of the font's mean letter width.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters divided by 26 give twice the mean width, and adding 1 before halving rounds
    // to the nearest pixel. With 364 pixels: 364 / 26 = 14, (14 + 1) / 2 = 7, and the stop is 90 *
    // 7 / 4 = 157.
    const int mean = (letters / 26 + 1) / 2;
    // At least 1, since AliasLibraryColumn divides by the stop.
    return std::max(1, kTabStopUnits * mean / 4);
}

// Goes to the next stop strictly past the name, so the library never touches it. With a stop of
// 157, a name 100 pixels wide gives 157, and one exactly 157 wide gives 314.
int AliasLibraryColumn(const QFontMetrics& metrics, const QString& name) {
    const int stop = AliasTabStop(metrics);
    return (metrics.horizontalAdvance(name) / stop + 1) * stop;
}

LSRALIAS::LSRALIAS(common::ui::ServerContext& context, QWidget* owner, const AliasHit& part,
                   const std::vector<AliasHit>& aliases)
    : QDialog(owner) {
    NameWidget(this, "LSRALIAS", "1269");
    setWindowTitle("Parts with equivalent Pinout and Gating");
    auto* layout = new QVBoxLayout(this);
    auto* partFrame = NameWidget(new QGroupBox("Part: ", this), "F_Part");
    auto* names = new QGridLayout(partFrame);
    names->addWidget(new QLabel("Name : ", partFrame), 0, 0);
    names->addWidget(NameLabel(partFrame, "F_DevName(1)", controls::ToQt(part.Name)), 0, 1);
    names->addWidget(new QLabel("Library :", partFrame), 1, 0);
    names->addWidget(NameLabel(partFrame, "F_DevName(3)", controls::PathToQt(part.Library)), 1, 1);
    names->setColumnStretch(1, 1);
    layout->addWidget(partFrame);
    auto* aliasFrame = NameWidget(new QGroupBox("Possible Aliases: ", this), "F_Aliases");
    auto* aliasLayout = new QVBoxLayout(aliasFrame);
    list_ = NameWidget(new QListWidget(aliasFrame), "F_AliasPossible");
    // The view does not take ownership of a delegate, so the list is made its parent and deletes
    // it.
    list_->setItemDelegate(new TabbedRow(list_));
    list_->setMinimumSize(360, 200);
    list_->setUniformItemSizes(true);  // one line a part, however many the libraries hold
    // The tab is the separator TabbedRow looks for; it splits at the first one.
    for (const auto& alias : aliases)
        list_->addItem(controls::ToQt(alias.Name) + '\t' + controls::PathToQt(alias.Library));
    auto* count = NameWidget(new QLabel(aliasFrame), "F_Count(0)");
    count->setText(controls::ToQt(base::WholeNumberText(static_cast<long long>(aliases.size())) +
                                  common::GetLocalMessage("  Item(s)", 99791)));
    aliasLayout->addWidget(list_);
    aliasLayout->addWidget(count);
    layout->addWidget(aliasFrame);
    auto* close = Button(this, "F_Cancel", "Close", "99422");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignRight);
    common::ui::LocaliseForm(this, context.Font);
    common::ui::InstallHelpKeys(this, context.Help);
}

}  // namespace viewer::ui
