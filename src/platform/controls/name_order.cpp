/*
 * Keeps a list of names sorted without regard to case, with an optional pinned name in front.
 * Insert places single names by means of Before, while Assign sorts a whole list with prepared
 * keys. Both must give the same order, since Insert's binary search relies on the names being
 * sorted already.
 */
#include "platform/controls/name_order.h"

#include <algorithm>

#include "base/text_1252.h"
#include "platform/controls/cp1252.h"

namespace controls {

void NameOrder::Pin(std::string name) {
    pinned_ = std::move(name);
    // A new pin changes the order, so the names are sorted again; they move into Assign's
    // parameter before it clears names_.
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
    // The upper bound puts a name after any identical ones.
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

// Each name is folded once rather than in every comparison. Folded text, then the bytes, is the
// order of CompareNoCase; the first position breaks what is left, as a stable sort would.
void NameOrder::Assign(std::vector<std::string> names) {
    struct Key {
        bool Pinned;
        std::string Folded;
        std::size_t At;
    };
    const std::string pinned = base::UpperCase1252(pinned_);
    std::vector<Key> keys;
    keys.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string folded = base::UpperCase1252(names[i]);
        const bool pin = !pinned_.empty() && folded == pinned;
        keys.push_back({pin, std::move(folded), i});
    }
    // "b", "a", "A" fold to B, A, A; the bytes then put "A" before "a", giving A, a, b.
    std::sort(keys.begin(), keys.end(), [&names](const Key& a, const Key& b) {
        if (a.Pinned != b.Pinned) return a.Pinned;
        if (const int folded = a.Folded.compare(b.Folded); folded != 0) return folded < 0;
        if (const int bytes = names[a.At].compare(names[b.At]); bytes != 0) return bytes < 0;
        return a.At < b.At;
    });
    names_.clear();
    names_.reserve(keys.size());
    // The comparison reads names, so they are moved out only after the sort.
    for (const Key& key : keys) names_.push_back(std::move(names[key.At]));
}

std::optional<int> NameOrder::Find(std::string_view name) const {
    for (int row = 0; row < Count(); ++row) {
        if (EqualNoCase(At(row), name)) return row;
    }
    return std::nullopt;
}

}  // namespace controls
