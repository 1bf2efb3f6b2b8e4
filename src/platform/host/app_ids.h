// The applications the host knows: the four library server modules, the conversion program and the
// text viewer the host holds itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace host {

enum class AppKind { Module, Program, BuiltIn };

struct KnownApp {
    std::string_view Id;
    /// File in the program folder: a module to load, or a program to start.
    std::string_view File;
    std::string_view Title;
    AppKind Kind;
    /// What the application says of itself; the launcher shows it as the button's tip.
    std::string_view Description;
};

inline constexpr std::string_view kHostId = "ZUZUD32";
inline constexpr std::string_view kTextViewerId = "KVXSPCVR";

inline constexpr std::array<KnownApp, 6> kKnownApps{{
    {"KVXLIBED", "Kvxlibed.so", "Library Editor", AppKind::Module, "Zuzud32 Library Editor"},
    {"KVXLIBSV", "Kvxlibsv.so", "Library Viewer", AppKind::Module, "Zuzud32 Library Viewer"},
    {"KVXLIBSC", "Kvxlibsc.so", "Library Search Engine", AppKind::Module, "Zuzud32 Library Search Engine"},
    {"KVXLIBDC", "Kvxlibdc.so", "Library List Generator", AppKind::Module, "Zuzud32  Library List Generator"},
    {"KVXCONVT", "Kvxconvt", "Conversion Manager", AppKind::Program, "Zuzud32 Conversion Manager"},
    {"KVXSPCVR", "", "Text Viewer", AppKind::BuiltIn, "Zuzud32 Text Viewer"},
}};

/// The known application of that id, compared after trimming blanks and ignoring case.
[[nodiscard]] std::optional<KnownApp> FindKnownApp(std::string_view id);
/// The id trimmed of blanks and upper-cased (ASCII), as the registry keys are formed.
[[nodiscard]] std::string NormaliseId(std::string_view id);

}  // namespace host
