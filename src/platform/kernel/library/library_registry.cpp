#include "platform/kernel/library_registry.h"

namespace kernel::impl {

struct LibraryRegistry::State {};

LibraryRegistry::LibraryRegistry(TextTable& texts) : texts_(texts), state_(std::make_unique<State>()) {}
LibraryRegistry::~LibraryRegistry() = default;

Library LibraryRegistry::Open(const std::filesystem::path&, std::string_view, std::int32_t) {
    return {};
}
void LibraryRegistry::Close(Library) {}
TextRef LibraryRegistry::DirName(Library, std::int32_t) {
    return 0;
}
LibReader LibraryRegistry::OpenToRead(Library, std::string_view) {
    return {};
}
LibWriter LibraryRegistry::OpenToWrite(Library, std::string_view) {
    return {};
}
void LibraryRegistry::CloseWrite(Library) {}
bool LibraryRegistry::Delete(Library, std::string_view) {
    return false;
}
std::optional<std::vector<std::byte>> LibraryRegistry::ReadEntry(LibReader) {
    return std::nullopt;
}
std::string LibraryRegistry::ReaderName(LibReader) const {
    return {};
}
std::string LibraryRegistry::ReaderTag(LibReader) const {
    return {};
}
bool LibraryRegistry::WriteEntry(LibWriter, std::span<const std::byte>) {
    return false;
}
std::string LibraryRegistry::WriterName(LibWriter) const {
    return {};
}
std::string LibraryRegistry::WriterTag(LibWriter) const {
    return {};
}

}  // namespace kernel::impl
