#include "platform/kernel/library_registry.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <span>
#include <unordered_map>

#include "platform/kernel/library/file_io.h"
#include "platform/kernel/library/library_file.h"
#include "platform/kernel/library/library_layout.h"

namespace kernel::impl {

namespace {

/// A text as the kernel takes it: it ends at its first NUL.
std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

struct OpenLibrary {
    std::unique_ptr<LibraryFile> File;
    std::vector<std::int32_t> Readers;
    // The one writer of a library, and the name it saves: a run opens one for every entry, so the
    // name's room is kept from writer to writer.
    std::int32_t Writer = 0;
    std::string WriterName;
    // The names listed so far, interned, for the directory of this generation.
    std::vector<TextRef> Names;
    std::uint64_t NamesGeneration = 0;
};

/// The listed names of a library closed lately, kept for the next opening of the same directory:
/// lists are shown again and again, and interning every name anew would cost most of the listing.
struct ListedNames {
    std::pair<std::uint64_t, std::uint64_t> FileId;
    std::vector<std::byte> Directory;
    std::vector<TextRef> Names;
};
constexpr std::size_t kListedKept = 4;

struct Access {
    std::int32_t Library = 0;
    std::string Name;
};

}  // namespace

struct LibraryRegistry::State {
    FileIo ownIo;
    FileIo& io;
    std::int32_t lastHandle = 0;
    std::unordered_map<std::int32_t, OpenLibrary> libraries;
    std::unordered_map<std::int32_t, Access> readers;
    std::deque<ListedNames> listed;
    // The data of the entry changed last and what it became, their room kept for the next.
    std::pair<std::vector<std::byte>, std::vector<std::byte>> changing;
    // The bytes of the entry that a writer saves last, its room kept for the next.
    std::vector<std::byte> encoded;

    explicit State(FileIo* given) : io(given ? *given : ownIo) {}

    /// Handles of all kinds come from one counter, so a stale handle of one kind never names another.
    std::int32_t NextHandle() {
        return lastHandle == std::numeric_limits<std::int32_t>::max() ? 0 : ++lastHandle;
    }
    // The library found last: a listing asks for one library's names one after another, and a map
    // look-up for each would cost more than the name. Forgotten when that library closes.
    std::int32_t foundHandle = 0;
    OpenLibrary* found = nullptr;
    OpenLibrary* Find(Library library) {
        if (library.Value != 0 && library.Value == foundHandle) return found;
        const auto it = libraries.find(library.Value);
        if (it == libraries.end()) return nullptr;
        foundHandle = library.Value;
        return found = &it->second;
    }
    void Forget(Library library) {
        if (library.Value == foundHandle) foundHandle = 0, found = nullptr;
        libraries.erase(library.Value);
    }
    /// The library whose writer this is: mostly the one found last, else one of the few open.
    OpenLibrary* FindWriter(std::int32_t writer) {
        if (writer == 0) return nullptr;
        if (found && found->Writer == writer) return found;
        for (auto& [handle, open] : libraries)
            if (open.Writer == writer) {
                foundHandle = handle;
                return found = &open;
            }
        return nullptr;
    }
    const Access* FindAccess(const std::unordered_map<std::int32_t, Access>& map, std::int32_t h) const {
        const auto it = map.find(h);
        return it == map.end() ? nullptr : &it->second;
    }
    /// Another opening of the same file holds its lock for a batch: a change through this one
    /// would wait for it for ever.
    bool BatchElsewhere(const OpenLibrary& open) const {
        return std::any_of(libraries.begin(), libraries.end(), [&](const auto& other) {
            return &other.second != &open && other.second.File->Batching() &&
                   other.second.File->FileId() == open.File->FileId();
        });
    }
    LibraryFile* FileOf(const Access* access) {
        auto* open = access ? Find(Library{access->Library}) : nullptr;
        return open ? open->File.get() : nullptr;
    }
    /// Saves through an opening, unless another holds the file's lock for a batch.
    bool Save(OpenLibrary& open, std::string_view name, std::span<const std::byte> data) const {
        return !BatchElsewhere(open) && open.File->Save(name, data);
    }
};

LibraryRegistry::LibraryRegistry(TextTable& texts) : LibraryRegistry(texts, nullptr) {}

LibraryRegistry::LibraryRegistry(TextTable& texts, FileIo* io)
    : texts_(texts), state_(std::make_unique<State>(io)) {}

LibraryRegistry::~LibraryRegistry() = default;

Library LibraryRegistry::Open(const std::filesystem::path& path, std::string_view tag, std::int32_t mode) {
    if (mode != kLibRead && mode != kLibWrite && mode != kLibBatch) return {};
    const bool write = mode != kLibRead;
    // A batch makes a missing library only when its changes are in place.
    auto file = mode == kLibBatch ? LibraryFile::OpenForBatch(state_->io, path, UpToNul(tag))
                                  : LibraryFile::Open(state_->io, path, UpToNul(tag), write, write);
    const std::int32_t handle = file ? state_->NextHandle() : 0;
    if (handle == 0) return {};
    OpenLibrary& open = state_->libraries[handle];
    const auto directory = file->RawDirectory();
    auto& listed = state_->listed;
    const auto same = std::find_if(listed.begin(), listed.end(), [&](const ListedNames& l) {
        return l.FileId == file->FileId() &&
               std::equal(directory.begin(), directory.end(), l.Directory.begin(), l.Directory.end());
    });
    if (same != listed.end()) {
        open.Names = std::move(same->Names);
        open.NamesGeneration = file->Generation();
        listed.erase(same);
    }
    open.File = std::move(file);
    return Library{handle};
}

std::int32_t LibraryRegistry::Close(Library library) {
    auto* open = state_->Find(library);
    if (!open) return 0;
    const std::int32_t done = !open->File->EndBatch() ? 0 : open->File->Durable() ? 1 : kLibNotDurable;
    if (!open->Names.empty() && open->NamesGeneration == open->File->Generation()) {
        const auto directory = open->File->RawDirectory();
        state_->listed.push_front(
            {open->File->FileId(), {directory.begin(), directory.end()}, std::move(open->Names)});
        if (state_->listed.size() > kListedKept) state_->listed.pop_back();
    }
    for (const std::int32_t reader : open->Readers) state_->readers.erase(reader);
    state_->Forget(library);
    return done;
}

TextRef LibraryRegistry::DirName(Library library, std::int32_t i) {
    auto* open = state_->Find(library);
    if (!open || i < 0 || std::size_t(i) >= open->File->Count()) return 0;
    if (open->NamesGeneration != open->File->Generation() || open->Names.size() != open->File->Count()) {
        open->Names.assign(open->File->Count(), 0);
        open->NamesGeneration = open->File->Generation();
    }
    if (open->Names[std::size_t(i)] == 0) {
        // A name asked for is mostly the first of a run that a listing goes on to ask for.
        constexpr std::size_t kRun = 64;
        const std::size_t end = std::min(open->File->Count(), std::size_t(i) + kRun);
        std::array<std::string_view, kRun> names;
        for (std::size_t k = std::size_t(i); k < end; ++k) names[k - std::size_t(i)] = open->File->Name(k);
        texts_.InternAll(std::span(names).first(end - std::size_t(i)),
                         std::span(open->Names).subspan(std::size_t(i), end - std::size_t(i)));
    }
    return open->Names[std::size_t(i)];
}

LibReader LibraryRegistry::OpenToRead(Library library, std::string_view name) {
    auto* open = state_->Find(library);
    name = UpToNul(name);
    if (!open || !ValidLibName(name) || !open->File->Has(name)) return {};
    const std::int32_t handle = state_->NextHandle();
    if (handle == 0) return {};
    state_->readers[handle] = {library.Value, std::string(name)};
    open->Readers.push_back(handle);
    return LibReader{handle};
}

LibWriter LibraryRegistry::OpenToWrite(Library library, std::string_view name) {
    auto* open = state_->Find(library);
    name = UpToNul(name);
    if (!open || !open->File->Writable() || !ValidLibName(name)) return {};
    const std::int32_t handle = state_->NextHandle();
    if (handle == 0) return {};
    open->Writer = handle;  // one writer a library: a new one takes its place
    open->WriterName = name;
    // The entry is put together before it is saved: the index's memory arrives meanwhile.
    open->File->WillFind(name);
    return LibWriter{handle};
}

void LibraryRegistry::CloseWrite(Library library) {
    auto* open = state_->Find(library);
    if (!open) return;
    open->Writer = 0;
}

bool LibraryRegistry::Delete(Library library, std::string_view name) {
    auto* open = state_->Find(library);
    name = UpToNul(name);
    return open && open->File->Writable() && !state_->BatchElsewhere(*open) && open->File->Delete(name);
}

std::optional<std::vector<std::byte>> LibraryRegistry::ReadEntry(LibReader reader) {
    const auto* access = state_->FindAccess(state_->readers, reader.Value);
    auto* file = state_->FileOf(access);
    return file ? file->Read(access->Name) : std::nullopt;
}

std::optional<std::vector<std::byte>> LibraryRegistry::TakeEntry(LibReader reader, std::string_view tag) {
    const auto* access = state_->FindAccess(state_->readers, reader.Value);
    auto* file = state_->FileOf(access);
    if (!file || file->Tag() != tag) return std::nullopt;
    auto data = file->Read(access->Name);
    CloseRead(reader);
    return data;
}

void LibraryRegistry::CloseRead(LibReader reader) {
    const auto it = state_->readers.find(reader.Value);
    if (it == state_->readers.end()) return;
    if (auto* open = state_->Find(Library{it->second.Library})) {
        // The reader closed is mostly the one opened last.
        auto& readers = open->Readers;
        const auto at = std::find(readers.rbegin(), readers.rend(), reader.Value);
        if (at != readers.rend()) {
            *at = readers.back();
            readers.pop_back();
        }
    }
    state_->readers.erase(it);
}

std::size_t LibraryRegistry::ReaderCount() const {
    return state_->readers.size();
}

std::string LibraryRegistry::ReaderName(LibReader reader) const {
    const auto* access = state_->FindAccess(state_->readers, reader.Value);
    return access ? access->Name : std::string{};
}

std::string LibraryRegistry::ReaderTag(LibReader reader) const {
    const auto* file = state_->FileOf(state_->FindAccess(state_->readers, reader.Value));
    return file ? file->Tag() : std::string{};
}

bool LibraryRegistry::WriteEntry(LibWriter writer, std::span<const std::byte> data) {
    auto* open = state_->FindWriter(writer.Value);
    return open && state_->Save(*open, open->WriterName, data);
}

bool LibraryRegistry::WriteEncoded(LibWriter writer, std::string_view tag, const EntryEncode& encode) {
    auto* open = state_->FindWriter(writer.Value);
    if (!open || open->File->Tag() != tag || open->WriterName.empty() || state_->BatchElsewhere(*open))
        return false;
    const std::string_view name = open->WriterName;
    return open->File->SaveEncoded(
        name, [&](std::vector<std::byte>& out, std::size_t at) { encode(name, out, at); }, state_->encoded);
}

std::string LibraryRegistry::WriterName(LibWriter writer) const {
    const auto* open = state_->FindWriter(writer.Value);
    return open ? open->WriterName : std::string{};
}

std::string LibraryRegistry::WriterTag(LibWriter writer) const {
    const auto* open = state_->FindWriter(writer.Value);
    return open ? open->File->Tag() : std::string{};
}

EntryChange LibraryRegistry::ChangeNamed(Library library, std::string_view name, std::string_view tag,
                                         const EntryEdit& edit) {
    auto* open = state_->Find(library);
    name = UpToNul(name);
    if (!open || !ValidLibName(name) || !open->File->Has(name)) return EntryChange::Missing;
    LibraryFile& file = *open->File;
    auto& [data, changed] = state_->changing;
    if (file.Tag() != tag || !file.Read(name, data)) return EntryChange::Unreadable;
    if (!edit(data, changed)) return EntryChange::Declined;
    return file.Writable() && state_->Save(*open, name, changed) ? EntryChange::Saved : EntryChange::Unsaved;
}

}  // namespace kernel::impl
