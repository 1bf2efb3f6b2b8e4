// The library check's question asked of the kernel: each symbol or package library is opened once
// a run and its directory names kept, so a listing with thousands of parts opens every library
// once instead of once for each package and symbol.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "listgen/listing_request.h"

namespace listgen {

class KernelLibraryLookup final : public LibraryLookup {
  public:
    [[nodiscard]] const NameSet& Names(const std::filesystem::path& library) override;

  private:
    /// Nothing for a library the kernel will not open for reading. Keyed by the path's text, which
    /// hashes at once where a path compares part by part.
    std::unordered_map<std::filesystem::path::string_type, NameSet> names_;
};

}  // namespace listgen
