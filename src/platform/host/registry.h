// The host's keys in the string store: "IniFile", "AllAps" and one "MW_" key per application.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host {

/// The kernel's string store as the host uses it; tests give a map of their own.
class StringStore {
  public:
    virtual ~StringStore() = default;
    [[nodiscard]] virtual std::string Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

inline constexpr std::string_view kIniFileKey = "IniFile";
inline constexpr std::string_view kAllApsKey = "AllAps";

/// "MW_" and the id trimmed of blanks, the whole upper-cased.
[[nodiscard]] std::string LoadedKey(std::string_view id);
/// Writes "AllAps" and marks every listed application as not loaded.
void PublishAppList(StringStore& store, std::span<const std::string_view> ids);
void SetLoaded(StringStore& store, std::string_view id, bool loaded);
[[nodiscard]] bool IsLoaded(const StringStore& store, std::string_view id);

/// An application's state record: caption, then the four numbers, each zero or positive one with a
/// blank in front.
[[nodiscard]] std::string FormatStateRecord(std::string_view caption, std::int32_t windowState,
                                            std::int32_t editOpen, std::int32_t busy,
                                            std::int32_t modalDepth);

}  // namespace host
