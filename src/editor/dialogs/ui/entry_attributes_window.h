// The always-on-top window that sets the picked entry's name, simulation name, swap level and
// pinout visibility, writing each accepted change at once to the entry it shows.
#pragma once

#include <QWidget>

#include <string>

#include "common/design_services.h"
#include "editor/dialogs/entry_attributes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace controls {
class Prompts;
}

namespace editor::dialogs::ui {

struct EntryAttributesSetup {
    const common::SimModelTable& SimModels;
    std::int32_t EditSymbolUse = 0;        // a component used the symbol when its edit began
    std::int32_t EditStartEntryCount = 0;  // the entries it had then
};

class EntryAttributesWindow : public QWidget {
    Q_OBJECT
  public:
    EntryAttributesWindow(EntryAttributesSetup setup, controls::Prompts& prompts, QWidget* parent = nullptr);

    /// Shows an entry; later writes go to it alone. False when it cannot be read.
    [[nodiscard]] bool ShowEntry(const EntryTarget& entry);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void FillBoxes();
    void CheckName();
    void CheckSim();
    void CheckSwap();
    void Accept();
    void Restore();

    EntryAttributesSetup setup_;
    controls::Prompts& prompts_;
    EntryTarget entry_;
    kernel::EntryRec rec_{};
    kernel::EntryRec saved_{};
    std::string name_, simName_, savedName_, savedSimName_;
    bool typed_ = false;
    QLineEdit* nameBox_ = nullptr;
    QComboBox* simBox_ = nullptr;
    QLineEdit* swapBox_ = nullptr;
    QCheckBox* pinout_ = nullptr;
};

}  // namespace editor::dialogs::ui
