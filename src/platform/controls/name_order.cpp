#include "platform/controls/name_order.h"

#include <algorithm>

#include "platform/controls/cp1252.h"

namespace controls {

void NameOrder::Pin(std::string name) {
    pinned_ = std::move(name);
    Assign(std::move(names_));
}

bool NameOrder::Before(std::string_view a, std::string_view b) const {
    if (!pinned_.empty()) {
        const bool pinA = EqualNoCase(a, pinned_);
        const bool pinB = EqualNoCase(b, pinned_);
        if (pinA != pinB) return pinA;
    }
    return CompareNoCase(a, b) < 0;
}

int NameOrder::Insert(std::string name) {
    const auto at =
        std::upper_bound(names_.begin(), names_.end(), name,
                         [this](const std::string& a, const std::string& b) { return Before(a, b); });
    const auto row = at - names_.begin();
    names_.insert(at, std::move(name));
    return static_cast<int>(row);
}

bool NameOrder::RemoveAt(int row) {
    if (row < 0 || row >= Count()) return false;
    names_.erase(names_.begin() + row);
    return true;
}

void NameOrder::Assign(std::vector<std::string> names) {
    names_ = std::move(names);
    std::stable_sort(names_.begin(), names_.end(),
                     [this](const std::string& a, const std::string& b) { return Before(a, b); });
}

std::optional<int> NameOrder::Find(std::string_view name) const {
    for (int row = 0; row < Count(); ++row) {
        if (EqualNoCase(At(row), name)) return row;
    }
    return std::nullopt;
}

}  // namespace controls
