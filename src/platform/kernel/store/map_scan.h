// Scans of keyed maps: positive keys ascending, then -1, -2 and so on. The cursor is a plain value
// holding the last key returned, so scans nest and survive the deletion of that key.
#pragma once

#include <algorithm>

#include "kernel/types.h"
#include "platform/kernel/model.h"

namespace kernel::impl {

enum ScanPhase : std::int32_t { kScanStart = 0, kScanPositive = 1, kScanNegative = 2, kScanDone = 3 };

/// The next key whose object satisfies the test, or 0 at the end.
template <class T, class Test>
Key ScanNext(const ObjMap<T>& map, MapCursor& cursor, Test test) {
    const auto& elements = map.Elements;
    if (cursor.Phase == kScanStart || cursor.Phase == kScanPositive) {
        auto it = elements.upper_bound(cursor.Phase == kScanStart ? 0 : std::max<Key>(cursor.LastKey, 0));
        for (; it != elements.end(); ++it) {
            if (!test(*it->second)) continue;
            cursor.Phase = kScanPositive;
            cursor.LastKey = it->first;
            return it->first;
        }
        cursor.Phase = kScanNegative;
        cursor.LastKey = 0;
    }
    if (cursor.Phase == kScanNegative) {
        // Everything below LastKey, nearest first.
        for (auto it = elements.lower_bound(cursor.LastKey); it != elements.begin();) {
            --it;
            if (!test(*it->second)) continue;
            cursor.LastKey = it->first;
            return it->first;
        }
    }
    cursor.Phase = kScanDone;
    return 0;
}

/// One-mask tests match any bit; mask -1 matches everything, status 0 too.
inline bool MatchesAnyBit(std::int32_t status, std::int32_t mask) {
    return mask == -1 || (status & mask) != 0;
}
/// Two-value tests match (status & mask) == value.
inline bool MatchesExactly(std::int32_t status, std::int32_t value, std::int32_t mask) {
    return (status & mask) == value;
}

}  // namespace kernel::impl
