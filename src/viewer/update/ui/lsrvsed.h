// LSRVSED, the library symbol update window: the simulation names and code of a symbol's entries,
// their pinout text shifts, visibility and swap levels, written back into the symbol's library.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "common/design_services.h"
#include "common/ui/server_context.h"
#include "kernel/records.h"
#include "kernel/types.h"
#include "viewer/read_slots.h"
#include "viewer/update/symbol_update.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace controls {
class DrawingSurface;
}

namespace viewer::update::ui {

/// What the viewer lends the window: the symbol loaded for it under its own work id, and the
/// element it came from in `Shared` (library file, name and folder).
struct SymbolUpdateRequest {
    common::ui::ServerContext& Context;
    ViewerShared& Shared;
    const common::ViewTables& Tables;
    kernel::SymbolId Symbol = 0;
    /// Told after a good save, so that the viewer reads the element again.
    std::function<void()> Saved;
};

class LSRVSED final : public QDialog {
  public:
    LSRVSED(SymbolUpdateRequest request, QWidget* parent = nullptr);
    ~LSRVSED() override;

    /// The steps of a user's clicks and keys; public for the window's tests.
    void SetMode(int mode);
    void PickEntry(kernel::PointRec point);
    void ChooseSimName(int row);
    void FixPa();
    void FixAllPa();
    void SetSwap();
    void SetAllVisible(bool invisible);
    void ChooseVisible(bool visible);
    void SwitchUnit(int unit);
    void AssignSimCode();
    void Save();
    void CloseWindow();
    [[nodiscard]] const SymbolView& View() const { return view_; }
    [[nodiscard]] std::int32_t PickedIndex() const { return pickedIndex_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void BuildWindow();
    void BuildDrawing();
    void BuildSimCodePanel();
    void BuildEntryInfoPanel();
    QGroupBox* BuildPaVisibleFrame();
    void BuildCommands();
    void LayOut();
    /// The message line's text for each control the pointer comes to.
    void SetTips();
    void ConnectCommands();
    void ConnectDrawing();
    void Draw();
    void OpenViewDC();
    kernel::PointRec ToDatabase(QPointF pixel);
    void SetMsgLine(const std::string& text);
    void ShowSimNames();
    void ShowEntryInfo();
    void ClearEntryInfo();
    bool ReadPickedEntry();
    void MarkPickedEntry(bool on);
    /// Enter in, or leaving, a shift or swap level box: an empty or out-of-range value is refused
    /// and the box keeps the focus.
    void CheckBox(int box);
    [[nodiscard]] bool PaMode() const;
    [[nodiscard]] std::string Text(std::string_view defaultText, std::int32_t id) const;

    SymbolUpdateRequest request_;
    const kernel::SymbolId symbol_;
    SymbolView view_;
    kernel::SymbolHeaderRec header_{};
    kernel::EntryRec picked_{};
    std::int32_t pickedIndex_ = 0;
    std::int32_t pickedKind_ = 0;
    bool entryMarked_ = false;
    bool fitPending_ = true;
    /// A box was just emptied: the click that took the focus from it does nothing.
    bool refocusPending_ = false;
    kernel::PointRec lastMouse_{};
    kernel::DeviceContext dc_{};

    controls::DrawingSurface* ViewPicture = nullptr;
    QLabel* F_MsgLine = nullptr;
    QLabel* F_TH = nullptr;
    std::array<QRadioButton*, 2> F_EDO{};
    QGroupBox* F_SPan = nullptr;
    std::array<QLabel*, 2> F_Simcode{};
    QListWidget* F_Simlist = nullptr;
    QGroupBox* F_EATT = nullptr;
    std::array<QRadioButton*, 2> F_PAU{};
    std::array<QLineEdit*, 3> F_PAT{};
    std::array<QPushButton*, 2> F_PAFIX{};
    QPushButton* F_ESWP = nullptr;
    std::array<QRadioButton*, 2> F_PAO{};
    std::array<QPushButton*, 2> F_PAVC{};
    QPushButton* F_Asimc = nullptr;
    QPushButton* F_REDRAW = nullptr;
    QPushButton* F_Save = nullptr;
    QPushButton* F_EXIT = nullptr;
};

}  // namespace viewer::update::ui
