// Any bytes as a library file: opening, listing, reading every entry, and a save and a delete into it
// must end cleanly, and what was saved must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "platform/kernel/entry_codec.h"
#include "platform/kernel/library/library_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kernel::impl;
    static const fuzz::ScratchFolder scratch("libfuzz");
    static const std::filesystem::path path = scratch.Path() / "FUZZ.SYM";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    const std::string_view tag = size > 0 && data[0] == 'V' ? kernel::kPartLibTag : kernel::kSymbolLibTag;
    FileIo io;
    auto lib = LibraryFile::Open(io, path, tag, true, false);
    if (!lib) return 0;
    for (std::size_t i = 0; i < lib->Count(); ++i) {
        const std::string name(lib->Name(i));
        if (const auto entry = lib->Read(name)) {
            DecodeSymbol(*entry);
            DecodeDevice(*entry);
        }
    }
    const std::byte saved[] = {std::byte{'o'}, std::byte{'k'}};
    const bool ok = lib->Save("FUZZED", saved);
    const auto back = lib->Read("FUZZED");
    if (ok && (!back || back->size() != 2)) std::abort();
    if (lib->Count() > 0) lib->Delete(std::string(lib->Name(0)));
    return 0;
}
