// The part listing: one block per part library, parts in name order, with the optional package,
// group and symbol columns, the library check and the two closing sections of missing elements.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "listgen/run_context.h"

namespace listgen {

/// A part whose package or symbol no library holds; each field 15 characters.
struct MissingRef {
    std::string PartName;
    std::string ElementName;
    std::string PartLibrary;
};

class PartListing {
  public:
    explicit PartListing(RunContext& run) : run_(run) {}

    [[nodiscard]] RunStatus ListParts();
    /// The rows of one part.
    [[nodiscard]] RunStatus WritePartRows(std::string_view data, std::string_view entryName,
                                          std::string_view libraryFile);

  private:
    enum class ElementKind { Symbol, Package };
    /// A library the check looks in, with the text its listing lines show for it.
    struct CheckedLibrary {
        std::filesystem::path Path;
        std::string Shown;
    };

    [[nodiscard]] RunStatus ListLibrary(const std::string& fileName);
    [[nodiscard]] RunStatus WriteLibraryLines(ElementKind kind, const std::string& name15,
                                              std::size_t column);
    /// Columns 1 up to the symbol column blank again; returns that column.
    std::size_t SetContinuation();
    /// The libraries the check looks in for a kind, and for each name those that hold it in their
    /// order: made once a run, so that a lookup is one search however many libraries there are.
    struct CheckedKind {
        std::vector<CheckedLibrary> Libraries;
        std::unordered_map<std::string, std::vector<std::uint32_t>, NameHash, std::equal_to<>> Holders;
    };
    const CheckedKind& Checked(ElementKind kind);
    [[nodiscard]] RunStatus WriteMissingSection(const std::vector<MissingRef>& refs, std::string heading);

    RunContext& run_;
    std::vector<MissingRef> MissingPackages;
    std::vector<MissingRef> MissingSymbols;
    std::string partName_;
    std::string partLibrary_;
    std::array<std::optional<CheckedKind>, 2> checked_;
};

}  // namespace listgen
