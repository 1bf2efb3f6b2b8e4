// E_: libraries, the string store, system tables, kernel memory and model tables.
#include <algorithm>
#include <cstring>

#include "kernel/env.h"
#include "platform/kernel/face/face_support.h"
#include "platform/kernel/store/address_space.h"

namespace kernel {

using namespace face;

namespace {

impl::LibraryRegistry* Libraries() {
    KernelImpl* kernel = CurrentKernel();
    return kernel ? &kernel->Libraries() : nullptr;
}

}  // namespace

Library E_OpenLibrary(const std::filesystem::path& path, std::string_view tag, std::int32_t mode) {
    impl::LibraryRegistry* libraries = Libraries();
    return libraries ? libraries->Open(path, tag, mode) : Library{};
}

std::int32_t E_CloseLibrary(Library library) {
    impl::LibraryRegistry* libraries = Libraries();
    return libraries ? libraries->Close(library) : 0;
}

TextRef E_GetLibDirName(Library library, std::int32_t i) {
    impl::LibraryRegistry* libraries = Libraries();
    return libraries ? libraries->DirName(library, i) : 0;
}

LibReader E_OpenLibToRead(Library library, std::string_view name) {
    impl::LibraryRegistry* libraries = Libraries();
    return libraries ? libraries->OpenToRead(library, name) : LibReader{};
}

LibWriter E_OpenLibToWrite(Library library, std::string_view name) {
    impl::LibraryRegistry* libraries = Libraries();
    return libraries ? libraries->OpenToWrite(library, name) : LibWriter{};
}

void E_CloseLibWrite(Library library) {
    if (impl::LibraryRegistry* libraries = Libraries()) libraries->CloseWrite(library);
}

std::int32_t E_DeleteLibObject(Library library, std::string_view name) {
    impl::LibraryRegistry* libraries = Libraries();
    return libraries && libraries->Delete(library, name) ? 1 : 0;
}

TextRef E_GetString(std::string_view key) {
    Store* store = LiveStore();
    const std::string* value = store ? store->FindString(key) : nullptr;
    // Values change at every mouse event; only a read makes a lasting text of one.
    return value ? store->Texts().Intern(*value) : 0;
}

void E_SetString(std::string_view key, std::string_view value) {
    if (Store* store = LiveStore()) store->SetString(key, value);
}

Address E_SysTable(std::int32_t n) {
    if (!LiveStore() || n < 0 || n >= impl::kTableCount) return Address{};
    return impl::TableAddress(n);
}

std::int32_t E_MemCopy(std::span<std::byte> dest, Address source) {
    Store* store = LiveStore();
    if (!store) return 0;
    const auto from = impl::ReadableFrom(*store, source);
    if (dest.empty() || from.size() < dest.size()) return 0;
    std::memcpy(dest.data(), from.data(), dest.size());
    return 1;
}

std::int32_t E_MemCopy(Address dest, std::span<const std::byte> source) {
    Store* store = LiveStore();
    if (!store) return 0;
    const auto to = impl::WritableFrom(*store, dest);
    if (source.empty() || to.size() < source.size()) return 0;
    std::memcpy(to.data(), source.data(), source.size());
    return 1;
}

std::string_view E_Text(TextRef text) {
    return TextOf(text);
}

std::string_view E_Text(Address address) {
    Store* store = LiveStore();
    if (!store) return {};
    const auto bytes = impl::ReadableFrom(*store, address);
    const auto* chars = reinterpret_cast<const char*>(bytes.data());
    return std::string_view(chars,
                            static_cast<std::size_t>(std::find(chars, chars + bytes.size(), '\0') - chars));
}

std::int32_t E_LoadModels(const std::filesystem::path& path) {
    Store* store = LiveStore();
    return store && store->Models().Load(path) ? 1 : 0;
}

Address E_FindExport(std::string_view name) {
    Store* store = LiveStore();
    return store ? Address{store->Models().FindExport(name)} : Address{};
}

void E_FreeModels() {
    if (Store* store = LiveStore()) store->Models().Free();
}

Address E_CallDLL(Address address) {
    Store* store = LiveStore();
    if (!store) return Address{};
    const auto bytes = impl::ReadableFrom(*store, address);
    if (bytes.size() < 4) return Address{};
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::to_integer<std::uint32_t>(bytes[i]) << (8 * i);
    return Address{static_cast<std::int32_t>(value)};
}

}  // namespace kernel
