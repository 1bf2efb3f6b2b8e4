// A read-only INI file, read as the suite's configuration has always been read: sections and keys
// compared ignoring case, the first of two equal keys wins, values trimmed and kept byte for byte
// ("#", commas and backslashes are ordinary characters), one pair of enclosing quotes removed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace base {

class IniFile {
  public:
    /// Parses INI text; lines may end at CR, CR LF or LF.
    [[nodiscard]] static IniFile Parse(std::string_view text);

    /// Reads and parses a file; nothing when it cannot be read.
    [[nodiscard]] static std::optional<IniFile> Load(const std::filesystem::path& path);

    /// The value of a key, or nothing when the section or the key is absent.
    [[nodiscard]] std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    /// The value of a key, or `fallback`.
    [[nodiscard]] std::string Get(std::string_view section, std::string_view key,
                                  std::string_view fallback) const;

  private:
    static std::string KeyOf(std::string_view section, std::string_view key);
    std::unordered_map<std::string, std::string> values_;
};

}  // namespace base
