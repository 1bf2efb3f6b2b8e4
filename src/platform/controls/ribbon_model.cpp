/*
 * Keeps the buttons' state and the rule that a press releases the rest of its group. Set writes
 * the whole group before it calls a listener, so a callback finds the group settled. The observer
 * hears of fills and sets alike, the change handler of sets alone.
 */
#include "platform/controls/ribbon_model.h"

namespace controls {

void RibbonModel::Fill(int index, RibbonButton button) {
    if (!Valid(index)) return;
    buttons_[static_cast<std::size_t>(index)] = std::move(button);
    Notify(index, false);
}

// With buttons 0 and 2 in group 1 and 0 pressed, Set(2, true) reports (0, false), then (2, true).
void RibbonModel::Set(int index, bool pressed) {
    if (!Valid(index) || At(index).Pressed == pressed) return;
    buttons_[static_cast<std::size_t>(index)].Pressed = pressed;
    std::vector<int> released;
    const int group = At(index).Group;
    if (pressed && group != 0) {
        for (int i = 0; i < Count(); ++i) {
            RibbonButton& other = buttons_[static_cast<std::size_t>(i)];
            if (i != index && other.Group == group && other.Pressed) {
                other.Pressed = false;
                released.push_back(i);
            }
        }
    }
    // The released ones first, so that the owner sees the new press last, as its current state.
    for (const int i : released) Notify(i, true);
    Notify(index, true);
}

void RibbonModel::Notify(int index, bool report) {
    if (observer_) observer_(index);
    if (report && onChange_) onChange_(index, At(index).Pressed);
}

}  // namespace controls
