/*
 * Turns a path into a server object: the path is looked up among the open modules, opened with
 * dlopen if it is new, and the factory it exports is called. `handles_` is shared by all calls, so
 * two servers of one path cost a single dlopen. A step that fails fills `error` and the caller
 * gets null.
 */
#include "platform/host/ui/module_library.h"

#include <dlfcn.h>

#include <system_error>

namespace host {

ModuleLibrary::~ModuleLibrary() {
    // The modules stay mapped: Qt keeps pointers into them (meta-objects, vtables of widgets deleted
    // late) until the application object goes, after the host's own objects.
    for (auto& [path, handle] : handles_) dlclose(handle);
}

std::unique_ptr<server::LibraryServerClass> ModuleLibrary::Create(const std::filesystem::path& path,
                                                                  std::string& error) {
    auto it = handles_.find(path);
    if (it == handles_.end()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            error = "The module " + path.string() + " is missing.";
            return nullptr;
        }
        // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not in a
        // later call. RTLD_LOCAL keeps the modules' equally named factories apart.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle == nullptr) {
            const char* reason = dlerror();
            error = "Can't load the module " + path.string() + ": " +
                    (reason != nullptr ? reason : "unknown error");
            return nullptr;
        }
        it = handles_.emplace(path, handle).first;
    }
    void* symbol = dlsym(it->second, server::kLibraryServerFactory);
    if (symbol == nullptr) {
        error = "The module " + path.string() + " is no library server (it has no " +
                server::kLibraryServerFactory + ").";
        return nullptr;
    }
    const auto factory = reinterpret_cast<server::LibraryServerFactory>(symbol);
    std::unique_ptr<server::LibraryServerClass> made(factory());
    if (!made) error = "The module " + path.string() + " made no server.";
    return made;
}

}  // namespace host
