// Server modules opened from the program folder, each through its one exported factory.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/server/library_server.h"

namespace host {

class ModuleLibrary {
  public:
    ModuleLibrary() = default;
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    /// A new server of the module at `path`, opening the module on first use. Null and `error` when
    /// the module is missing, can't be loaded or has no factory.
    std::unique_ptr<server::LibraryServerClass> Create(const std::filesystem::path& path, std::string& error);

  private:
    // A module stays open until the host ends: a server released and started again reuses it.
    std::map<std::filesystem::path, void*> handles_;
};

}  // namespace host
