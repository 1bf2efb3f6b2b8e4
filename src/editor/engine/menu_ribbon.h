// The ribbons' model over the tool table of the kind being edited.
#pragma once

#include <bitset>
#include <functional>

#include "editor/engine/engine_ports.h"
#include "editor/workspace/menu_table.h"

namespace editor::engine {

class MenuRibbon : public ToolRibbon {
  public:
    /// `changed` runs after every change, so that the buttons can mirror the model.
    MenuRibbon(MenuTable& table, int kind, std::function<void()> changed = {})
        : table_(table), kind_(kind), changed_(std::move(changed)) {}

    void SetKind(int kind) { kind_ = kind; }
    [[nodiscard]] int SelectedFunction() const override { return Kind().SelectedFunction; }
    void PressFunction(int function) override;
    [[nodiscard]] bool Option(int option) const override;
    [[nodiscard]] bool OptionEnabled(int option) const override;
    void SetOption(int option, bool pressed) override;
    void SetOptionShown(int option, bool shown) override;
    [[nodiscard]] bool OptionShown(int option) const;
    [[nodiscard]] int FindShortcut(std::string_view typed) const override;

  private:
    [[nodiscard]] MenuKindRec& Kind() const { return table_[static_cast<std::size_t>(kind_)]; }
    [[nodiscard]] MenuFunctionRec& Function() const;
    void Changed() const {
        if (changed_) changed_();
    }

    MenuTable& table_;
    int kind_;
    std::function<void()> changed_;
    std::bitset<kMenuSlots> hidden_;
};

}  // namespace editor::engine
