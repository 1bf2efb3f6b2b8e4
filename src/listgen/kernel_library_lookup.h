// The library check's question asked of the kernel: each symbol or package library is opened once
// a run and its directory names kept, so a listing with thousands of parts opens every library
// once instead of once for each package and symbol.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "listgen/listing_request.h"

namespace listgen {

class KernelLibraryLookup final : public LibraryLookup {
  public:
    [[nodiscard]] bool Holds(const std::filesystem::path& library, std::string_view name) override;

  private:
    /// Nothing for a library the kernel will not open for reading.
    std::map<std::filesystem::path, std::set<std::string, std::less<>>> names_;
};

}  // namespace listgen
