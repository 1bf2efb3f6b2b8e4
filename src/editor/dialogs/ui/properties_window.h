// The properties window: the picked object's values in a two-column grid, changed one at a time and
// written back at once, with Undo back to the opening state and Cancel to it in one step.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "editor/dialogs/property_editor.h"
#include "editor/workspace/sim_data.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace controls {
class Grid;
class Prompts;
}  // namespace controls

namespace editor::dialogs::ui {

/// What the window needs of its owner: it only asks, the owner acts.
struct PropertiesHooks {
    std::function<void()> ShowPicked;                             // redraw the picked object's highlight
    std::function<void(std::int32_t)> ActivateLayer;              // mark a layer active and publish it
    std::function<void()> EndOperation;                           // the operation is over after Cancel
    std::function<std::optional<std::int32_t>()> ChoosePadstack;  // a padstack key for the pad
    std::function<bool(std::string_view)> EntryNameTaken;         // by another entry of the symbol
};

struct PropertiesSetup {
    const EditorSettings& Settings;
    std::int32_t EditDomain = 1;
    std::span<const std::string> LayerNames;
    std::int32_t SymbolSimCode = 0;
    std::int32_t SchematicLineSize = 0;  // the settings panel's current line size
};

class PropertiesWindow : public QWidget {
    Q_OBJECT
  public:
    PropertiesWindow(kernel::SymbolId symbol, PropertiesSetup setup, PropertiesHooks hooks,
                     controls::Prompts& prompts, QWidget* parent = nullptr);

    /// Shows a newly picked object with a fresh undo stack; false when it cannot be read.
    [[nodiscard]] bool ShowFor(std::int32_t kind, std::int32_t index);

    [[nodiscard]] const PropertyTarget& Target() const { return editor_.Target(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void FillRows();
    void SelectRow(int row);
    void PrepareRowEditor();
    void CommitTypedValue();
    void ListChosen(int index);
    void Apply(const std::string& value, RowChoice choice = {});
    void Undo();
    void Cancel();
    [[nodiscard]] std::string Label(int row) const;
    [[nodiscard]] PropertyContext Context() const;
    void ShowEditors(bool list, bool text);

    PropertyEditor editor_;
    PropertiesSetup setup_;
    PropertiesHooks hooks_;
    controls::Prompts& prompts_;
    controls::Grid* grid_ = nullptr;
    QLineEdit* text_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int editRow_ = 0;
    bool edited_ = false;
    bool rowsReady_ = false;
};

}  // namespace editor::dialogs::ui
