// The buttons and frames the load and save dialogs of library entries are built of.
#pragma once

#include <functional>
#include <string>

#include "editor/dialogs/ui/library_browser.h"
#include "editor/dialogs/ui/library_entry_kind.h"
#include "editor/workspace/editor_prompts.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace controls {
class Prompts;
class SortedList;
}  // namespace controls

namespace editor::dialogs::ui {

/// A button that is no default button, captioned in the user's language.
QPushButton* EntryButton(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts);
/// A frame with a vertical box layout, captioned in the user's language.
QGroupBox* EntryFrame(QWidget* parent, const char* name, Caption caption, EditorPrompts& prompts);
/// Wide enough for the longest entry names beside the scroll bar.
[[nodiscard]] int EntryListWidth(const QListWidget& list);
[[nodiscard]] std::string Localised(Caption caption, EditorPrompts& prompts);

/// The frame `F_SelFrame` in which a library of the folder is chosen.
struct LibraryFrame {
    QGroupBox* Frame;
    LibraryBrowser* Browser;
};
[[nodiscard]] LibraryFrame MakeLibraryFrame(QWidget* dialog, controls::Prompts& boxes, BrowserOptions options,
                                            EditorPrompts& prompts);

/// The frame `F_BrowseFrame` of the entries: the list `F_BrowseList` over its count `F_Count`. A
/// click on a row, or an arrow key that moves to it, previews it.
struct EntryListFrame {
    QGroupBox* Frame;
    controls::SortedList* List;
    QLabel* Count;
};
[[nodiscard]] EntryListFrame MakeEntryListFrame(QWidget* dialog, Caption caption, bool marks,
                                                const std::function<void(int)>& preview,
                                                EditorPrompts& prompts);

/// The column beside the entries: the preview frame on top, Close (`F_Return`) at the bottom.
struct PaneColumn {
    QVBoxLayout* Layout;
    QPushButton* Close;
};
[[nodiscard]] PaneColumn MakePaneColumn(QWidget* dialog, QGroupBox* pane, EditorPrompts& prompts);

}  // namespace editor::dialogs::ui
