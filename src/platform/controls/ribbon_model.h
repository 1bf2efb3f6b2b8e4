// The state of a ribbon of two-state buttons, apart from the buttons that show it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace controls {

struct RibbonButton {
    bool Pressed = false;
    /// Pressing a button releases the others of its group; 0 is no group. A group may be all up.
    int Group = 0;
    bool Enabled = true;
    bool Visible = true;
    std::string Tip;
    /// A cell of the ribbon's picture strip, or -1 for none.
    int Picture = -1;
};

class RibbonModel {
  public:
    /// Told of a change of Pressed made through Set: the index and its new value.
    using ChangeHandler = std::function<void(int index, bool pressed)>;
    /// Told of every change, filling included, so that the buttons can mirror it.
    using Observer = std::function<void(int index)>;

    explicit RibbonModel(int count = 0) : buttons_(static_cast<std::size_t>(count > 0 ? count : 0)) {}

    int Count() const { return static_cast<int>(buttons_.size()); }
    const RibbonButton& At(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    /// Sets the whole button silently: no change is reported to the owner.
    void Fill(int index, RibbonButton button);
    /// Presses or releases a button, releasing the rest of its group. Reports each button that
    /// changed, also when it is disabled; reports nothing when nothing changed.
    void Set(int index, bool pressed);
    /// The user's click: the button toggles, then as Set.
    void Toggle(int index) {
        if (Valid(index)) Set(index, !At(index).Pressed);
    }

    void OnChange(ChangeHandler handler) { onChange_ = std::move(handler); }
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    void Notify(int index, bool report);
    std::vector<RibbonButton> buttons_;
    ChangeHandler onChange_;
    Observer observer_;
};

}  // namespace controls
