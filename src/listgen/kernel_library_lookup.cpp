#include "listgen/kernel_library_lookup.h"

#include "kernel/env.h"

namespace listgen {
namespace {

NameSet ReadNames(const std::filesystem::path& path) {
    NameSet names;
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kSymbolLibTag, kernel::kLibRead);
    if (!library) return names;
    for (std::int32_t i = 0;; ++i) {
        const kernel::TextRef name = kernel::E_GetLibDirName(library, i);
        if (name <= 0) break;
        names.emplace(kernel::E_Text(name));
    }
    kernel::E_CloseLibrary(library);
    return names;
}

}  // namespace

const NameSet& KernelLibraryLookup::Names(const std::filesystem::path& library) {
    auto found = names_.find(library.native());
    if (found == names_.end()) found = names_.emplace(library.native(), ReadNames(library)).first;
    return found->second;
}

}  // namespace listgen
