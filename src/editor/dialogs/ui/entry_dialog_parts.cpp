/*
 * Builds the captioned frames, lists and buttons that entry dialogs arrange in their own layouts.
 * The widgets belong to their Qt parents, and the returned structs are plain pointers to them.
 * Captions are looked up through the prompts while each widget is made.
 */
#include "editor/dialogs/ui/entry_dialog_parts.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "platform/controls/list_keys.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::NameWidget;

}  // namespace

std::string Localised(Caption caption, EditorPrompts& prompts) {
    return prompts.Local(caption.Text, caption.Id);
}

int EntryListWidth(const QListWidget& list) {
    constexpr int kNameCharacters = 16;
    // With an "N" 9 pixels wide, a 16 pixel scroll bar and a 1 pixel frame this gives 144 + 16 + 2
    // = 162.
    return list.fontMetrics().horizontalAdvance(QString(kNameCharacters, QLatin1Char('N'))) +
           list.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * list.frameWidth();
}

QPushButton* EntryButton(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts) {
    return controls::Button(parent, name, controls::ToQt(Localised(caption, prompts)));
}

QGroupBox* EntryFrame(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts) {
    auto* frame = NameWidget(new QGroupBox(controls::ToQt(Localised(caption, prompts)), parent), name);
    // The frame owns this layout. Callers cast `layout()` to `QVBoxLayout` to add rows, so its
    // type must not change.
    new QVBoxLayout(frame);
    return frame;
}

LibraryFrame MakeLibraryFrame(QWidget* dialog, controls::Prompts& boxes, BrowserOptions options,
                              EditorPrompts& prompts) {
    auto* frame = EntryFrame(dialog, "F_SelFrame", {"Select Library: ", "991181"}, prompts);
    auto* browser = new LibraryBrowser(boxes, options, frame);
    frame->layout()->addWidget(browser);
    return {frame, browser};
}

EntryListFrame MakeEntryListFrame(QWidget* dialog, Caption caption, bool marks,
                                  const std::function<void(int)>& preview, EditorPrompts& prompts) {
    auto* frame = EntryFrame(dialog, "F_BrowseFrame", caption, prompts);
    auto* list = NameWidget(new controls::SortedList(marks, frame), "F_BrowseList");
    list->setMinimumWidth(EntryListWidth(*list));
    auto* count = NameWidget(new QLabel(frame), "F_Count");
    frame->layout()->addWidget(list);
    frame->layout()->addWidget(count);
    // Mouse choices and key moves both run `preview`. The list is the connection's context, so the
    // connection ends with the list, but whatever the callback captures must live as long as the
    // list does.
    QObject::connect(list, &controls::SortedList::Chosen, list, preview);
    controls::ChooseOnKeys(list, preview);
    return {frame, list, count};
}

PaneColumn MakePaneColumn(QWidget* dialog, QGroupBox* pane, EditorPrompts& prompts) {
    auto* close = EntryButton(dialog, "F_Return", {"Close", "99422"}, prompts);
    // The column has no parent yet; the caller must add it to the dialog's layout.
    auto* column = new QVBoxLayout;
    column->addWidget(pane);
    // The stretch takes up spare height, which keeps Close at the bottom when the preview is
    // small.
    column->addStretch(1);
    column->addWidget(close, 0, Qt::AlignRight);
    return {column, close};
}

}  // namespace editor::dialogs::ui
