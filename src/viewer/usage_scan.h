// Where symbols and packages are used, and which parts are aliases of one another, read from the
// raw records of part library files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

enum class UsageKind : std::int32_t { Symbol = 0, Package = 1 };

/// The longest where-used report before the scan stops.
inline constexpr std::size_t kUsageReportLimit = 31900;

/// The where-used report, built library by library.
class UsageScan {
  public:
    UsageScan(UsageKind kind, std::string_view name);

    /// Adds the parts of one library that use the element; an unreadable library adds nothing.
    void ScanLibrary(const std::filesystem::path& library);

    [[nodiscard]] const std::string& Report() const { return report_; }
    [[nodiscard]] std::int32_t Hits() const { return hits_; }
    /// The report passed its limit: no further library is to be scanned.
    [[nodiscard]] bool Stopped() const { return stopped_; }

  private:
    UsageKind kind_;
    std::string name_;
    std::string report_;
    std::int32_t hits_ = 0;
    bool stopped_ = false;
};

/// Whether the part record uses the symbol (as a group symbol) or the package.
[[nodiscard]] bool RecordUses(std::string_view record, UsageKind kind, std::string_view name);

/// A part's package and pinout and gating as one text: the package name and the record from its
/// first NUL followed by "AS" to the end. Nothing for a record without that tag.
[[nodiscard]] std::optional<std::string> AliasKey(std::string_view record);

struct AliasHit {
    std::string Name;
    /// The library's file name, without its folder.
    std::string Library;
};

/// What a part is compared by: its key and the two texts that reject most other records at once.
struct AliasProbe {
    std::optional<std::string> Key;
    std::string Package;
    std::string FirstSymbol;
};

/// The probe of the part of that name in the library; an empty key when it cannot be read.
[[nodiscard]] AliasProbe ReadAliasProbe(const std::filesystem::path& library, std::string_view part);

/// The parts of one library whose key equals the probe's, in directory order; `skip` names the
/// part itself when the library is its own.
[[nodiscard]] std::vector<AliasHit> FindAliases(const AliasProbe& probe, const std::filesystem::path& library,
                                                std::string_view skip);

}  // namespace viewer
