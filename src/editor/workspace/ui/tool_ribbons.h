// The function ribbon and the option ribbon, filled from the tool table of the current edit kind.
#pragma once

#include <QWidget>
#include <array>
#include <bitset>
#include <string>

#include "editor/workspace/menu_table.h"
#include "platform/controls/picture_strip.h"

class QLabel;

namespace controls {
class RibbonBar;
}

namespace editor {

class ToolRibbons : public QWidget {
    Q_OBJECT
  public:
    /// `pictures` is the folder of the picture strips.
    ToolRibbons(MenuTable& table, const QString& pictures, QWidget* parent = nullptr);

    /// Shows the functions of `kind` and the options of its selected function.
    void FillFunctionRibbon(int kind);
    void FillOptionRibbon();
    /// Shows the table as it stands after the engine changed it, Cancel included; the `hidden`
    /// options are left off the ribbon.
    void Mirror(const std::bitset<kMenuSlots>& hidden);
    /// The function ribbon's frame, disabled while an operation runs.
    void SetFunctionsEnabled(bool enabled);
    /// The red "Busy" label at the bottom centre of the function ribbon's frame, drawn at once:
    /// a click's work may keep the event loop from painting until it is over.
    void ShowBusy(bool shown);
    void SetBusyText(const QString& text);

    /// The localised text before a function's shortcut in its hint.
    void SetShortcutLead(std::string lead) { shortcutLead_ = std::move(lead); }

  signals:
    /// A function button was pressed by the user.
    void FunctionPressed(int kind, int function);
    /// An option button was pressed by the user.
    void OptionPressed(int kind, int function, int option);
    /// An option button was pressed or released by the user, once the table holds its state.
    void OptionToggled(int option);
    /// A ribbon hint for the message line, or the kind's caption over the frame.
    void Hint(const QString& text);

  private:
    void FunctionChanged(int index, bool pressed);
    void OptionChanged(int index, bool pressed);
    void ShowFunctions();
    void ShowOptions(const std::bitset<kMenuSlots>& hidden);

    [[nodiscard]] QString HintOf(int function) const;

    MenuTable& table_;
    std::string shortcutLead_ = " (Shortcut: *";
    int kind_ = 0;
    controls::RibbonBar* functions_;
    controls::RibbonBar* options_;
    QLabel* busy_;
    controls::PictureStrip functionPictures_;
    std::array<controls::PictureStrip, kMenuKinds> optionPictures_;
};

}  // namespace editor
