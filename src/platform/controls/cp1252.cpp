/*
 * Compares Windows-1252 texts through upper-cased bytes, either for order or for plain equality.
 */
#include "platform/controls/cp1252.h"

#include <algorithm>

#include "base/text_1252.h"

namespace controls {
namespace {

// The unsigned cast makes bytes from 0x80 up sort after ASCII instead of turning negative.
int Upper(char c) {
    return static_cast<unsigned char>(base::UpperByte1252(c));
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int ua = Upper(a[i]);
        const int ub = Upper(b[i]);
        if (ua != ub) return ua < ub ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only when the texts differ at most in case: "a" against "A" gives 1.
    const int bytes = a.compare(b);
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // Equal sizes are checked first, so std::equal cannot read past b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

}  // namespace controls
