#include "platform/controls/uniform_rows.h"

#include <QFontMetrics>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>

namespace controls {
namespace {

/// Widens the row the view measures, its last, to the widest label the list has held since it
/// was last empty.
class UniformRowDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int own = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        size.setWidth(std::max(size.width(), size.width() - own + widest_));
        return size;
    }

    void Note(const QListWidget& list, const QStringList& labels) {
        if (list.count() == 0) widest_ = 0;
        // Summed character by character: measuring each label whole costs far more than listing it,
        // and the sum is never narrower than the label by more than its kerning.
        const QFontMetrics metrics(list.font());
        if (metrics.height() != tableHeight_ || list.font() != tableFont_) {
            for (std::size_t c = 0; c < latin_.size(); ++c)
                latin_[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
            tableFont_ = list.font();
            tableHeight_ = metrics.height();
        }
        for (const QString& label : labels) {
            int width = 0;
            for (const QChar c : label)
                width += c.unicode() < latin_.size() ? latin_[c.unicode()] : metrics.horizontalAdvance(c);
            widest_ = std::max(widest_, width);
        }
    }

  private:
    int widest_ = 0;
    std::array<int, 256> latin_{};
    QFont tableFont_;
    int tableHeight_ = -1;
};

UniformRowDelegate* DelegateOf(QListWidget& list) {
    return dynamic_cast<UniformRowDelegate*>(list.itemDelegate());
}

}  // namespace

void UseUniformRows(QListWidget& list) {
    list.setUniformItemSizes(true);
    if (!DelegateOf(list)) list.setItemDelegate(new UniformRowDelegate(&list));
}

void AddUniformRows(QListWidget& list, const QStringList& labels) {
    if (auto* delegate = DelegateOf(list)) delegate->Note(list, labels);
    list.addItems(labels);
}

void NoteUniformRow(QListWidget& list, const QString& label) {
    if (auto* delegate = DelegateOf(list)) delegate->Note(list, {label});
}

}  // namespace controls
