// The library check's question asked of the kernel: each symbol or package library is opened once
// a run and its directory names kept, so a listing with thousands of parts opens every library
// once instead of once for each package and symbol.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "listgen/listing_request.h"

namespace listgen {

class KernelLibraryLookup final : public LibraryLookup {
  public:
    [[nodiscard]] bool Holds(const std::filesystem::path& library, std::string_view name) override;

  private:
    /// Nothing for a library the kernel will not open for reading. Keyed by the path's text, which
    /// hashes at once where a path compares part by part.
    std::unordered_map<std::filesystem::path::string_type, std::unordered_set<std::string>> names_;
};

}  // namespace listgen
