// The one interface font of an application, chosen from the system locale at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace common {

struct UiFont {
    std::string UIFontName;  // UTF-8 face name
    std::int16_t UIFontSize = 8;
    std::int16_t UIFontCharset = 0;
};

[[nodiscard]] constexpr std::int16_t PrimaryLangId(std::int32_t lcid) {
    return static_cast<std::int16_t>(lcid & 0x3FF);
}
[[nodiscard]] std::int16_t SubLangId(std::int32_t lcid);

/// The character set of the user's locale. Texts here are always Windows-1252, whose set is 0.
[[nodiscard]] constexpr std::int16_t GetLocaleCharset() {
    return 0;
}

/// Face lookups of the desktop: whether a face is installed (giving back its own spelling) and
/// the desktop's own face.
struct FontQuery {
    std::function<bool(std::string& face)> IsFontAvailable;
    std::function<std::string()> DesktopFace;
};

/// The face, size and character set for a locale: the faces of the Chinese, Japanese and Korean
/// locales, else the first installed of the usual faces, else the desktop's own.
[[nodiscard]] UiFont ChooseUiFont(std::int32_t lcid, std::int16_t localeCharset, const FontQuery& fonts);

}  // namespace common
