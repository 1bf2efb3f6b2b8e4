#include "platform/legacy16/legacy_files.h"

#include <algorithm>
#include <limits>

#include "base/memory_file.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/legacy16/legacy_kernel_state.h"

namespace kvxkern16to32 {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Appends the bytes of one line of hex digit pairs; false when it is none.
bool AppendHex(std::string_view line, std::vector<std::byte>& bytes) {
    const auto blank = [](char c) { return c == '\r' || c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    if (line.empty() || line.size() % 2 != 0 || line.size() > 2 * kLegacyFileBytesPerLine) return false;
    for (std::size_t i = 0; i < line.size(); i += 2) {
        const int high = HexDigit(line[i]);
        const int low = HexDigit(line[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<std::byte>(high * 16 + low));
    }
    return true;
}

}  // namespace

bool LegacyFileBlock::Start(LegacyFieldReader& in) {
    std::int32_t length = 0;
    if (!in.Number(Id) || Id == 0 || !in.Number(Status) || !in.Text(Name) || !in.Number(length) ||
        length < 0 || static_cast<std::size_t>(length) > kMaxLegacyFileBytes || !in.AtEnd())
        return false;
    Length = static_cast<std::size_t>(length);
    Bytes.clear();
    Bytes.reserve(Length);
    return true;
}

bool LegacyFileBlock::AddLine(std::string_view line) {
    return AppendHex(line, Bytes) && Bytes.size() <= Length;
}

LegacyFileEntry* LegacyKernel::FindFile(Id16 id) const {
    if (!database_) return nullptr;
    const auto found = database_->Files.Objects.find(id);
    return found == database_->Files.Objects.end() ? nullptr : found->second.get();
}

Handle LegacyKernel::DB_FileMap() const {
    return database_ ? database_->Files.MapHandle : 0;
}

Id16 LegacyKernel::F_CreateFile(Id16 id, std::string_view name, Id16 status, std::vector<std::byte> bytes) {
    if (!database_ || id == 0 || database_->Files.Objects.contains(id)) return 0;
    auto entry = std::make_unique<LegacyFileEntry>();
    entry->Name = name;
    entry->Status = status;
    entry->Bytes = std::move(bytes);
    Register(*entry);
    database_->Files.Index[id] = entry.get();
    database_->Files.Objects[id] = std::move(entry);
    return id;
}

Handle LegacyKernel::F_File(Id16 id) const {
    const LegacyFileEntry* entry = FindFile(id);
    return entry ? entry->Self : 0;
}

Id16 LegacyKernel::F_Seek(Id16 id, std::int32_t offset, Id16 origin) {
    LegacyFileEntry* entry = FindFile(id);
    return entry && base::SeekInMemory(entry->Bytes.size(), entry->Position, offset, origin) ? 1 : 0;
}

std::uint16_t LegacyKernel::F_GetLength(Id16 id) const {
    const LegacyFileEntry* entry = FindFile(id);
    if (!entry) return 0;
    return static_cast<std::uint16_t>(
        std::min<std::size_t>(entry->Bytes.size(), std::numeric_limits<std::uint16_t>::max()));
}

std::int32_t LegacyKernel::F_GetLengthBMP(Id16 id) const {
    const LegacyFileEntry* entry = FindFile(id);
    return entry ? static_cast<std::int32_t>(entry->Bytes.size()) : 0;
}

Id16 LegacyKernel::F_Read(Id16 id, std::span<std::byte> buffer) {
    LegacyFileEntry* entry = FindFile(id);
    if (!entry) return 0;
    // A 16-bit count holds no more than this.
    return static_cast<Id16>(base::ReadInMemory(entry->Bytes, entry->Position, buffer, 32767));
}

}  // namespace kvxkern16to32
