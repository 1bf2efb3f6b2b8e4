// The library check's question answered from the library files themselves, each file read once a
// run: a symbol library of our tag and version holds exactly the names of its directory.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "listgen/listing_request.h"

namespace listgen {

class RawLibraryLookup final : public LibraryLookup {
  public:
    [[nodiscard]] bool Holds(const std::filesystem::path& library, std::string_view name) override;

  private:
    std::map<std::filesystem::path, std::set<std::string, std::less<>>> names_;
};

}  // namespace listgen
