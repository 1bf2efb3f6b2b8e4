/*
 * Picks the interface font by splitting the locale id into primary and sub language: some
 * languages have fixed faces, the rest try a list of candidates before the desktop's face.
 */
#include "common/ui_font.h"

#include <cmath>

namespace common {

std::int16_t SubLangId(std::int32_t lcid) {
    // Rounds to the nearest whole number: 2052 / 1024 is about 2.004 and gives 2, while its
    // primary part, 2052 & 0x3FF, is 4.
    return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(lcid & 0xFFFF) / 1024.0));
}

UiFont ChooseUiFont(std::int32_t lcid, std::int16_t localeCharset, const FontQuery& fonts) {
    const std::int16_t primary = PrimaryLangId(lcid);
    const std::int16_t sub = SubLangId(lcid);
    switch (primary) {
        case 4:
            if (sub == 1) return {"\u65B0\u7D30\u660E\u9AD4", 9, 136};
            if (sub == 2) return {"\u5B8B\u4F53", 9, 134};
            // Hong Kong, Singapore and Macau: the desktop's font serves them best.
            return {fonts.DesktopFace ? fonts.DesktopFace() : std::string(), 9, 136};
        case 17:
            return {"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", 9, 128};
        case 18:
            return {(sub == 1 || sub == 2) ? "\uAD74\uB9BC" : "", 9, 129};
        default:
            break;
    }
    for (const char* candidate : {"MS Sans Serif", "Arial", "System"}) {
        std::string face = candidate;
        // The lookup may rewrite face, and that spelling is returned. Without a lookup function no
        // candidate is taken.
        if (fonts.IsFontAvailable && fonts.IsFontAvailable(face)) return {face, 8, localeCharset};
    }
    return {fonts.DesktopFace ? fonts.DesktopFace() : std::string(), 8, localeCharset};
}

}  // namespace common
