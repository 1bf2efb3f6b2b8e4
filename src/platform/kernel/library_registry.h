// Open libraries, their readers and writers, behind the E_ library calls. The file format and the
// safe saving live in library_file.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/types.h"
#include "platform/kernel/text_table.h"

namespace kernel::impl {

class FileIo;

/// What became of an entry changed by its name.
enum class EntryChange : std::uint8_t { Missing, Unreadable, Declined, Unsaved, Saved };

class LibraryRegistry {
  public:
    explicit LibraryRegistry(TextTable& texts);
    /// Does all its file changes through `io`, which must outlive it (tests make them fail).
    LibraryRegistry(TextTable& texts, FileIo* io);
    ~LibraryRegistry();
    LibraryRegistry(const LibraryRegistry&) = delete;
    LibraryRegistry& operator=(const LibraryRegistry&) = delete;

    Library Open(const std::filesystem::path& path, std::string_view tag, std::int32_t mode);
    /// 0 for a library not open here, or when its batch could not be put in place; 1 when closed;
    /// kLibNotDurable when its batch went in place but may not survive a crash of the system.
    std::int32_t Close(Library library);
    TextRef DirName(Library library, std::int32_t i);
    LibReader OpenToRead(Library library, std::string_view name);
    LibWriter OpenToWrite(Library library, std::string_view name);
    void CloseWrite(Library library);
    bool Delete(Library library, std::string_view name);

    /// The entry's data, checked against its directory slot; nullopt when it cannot be read.
    std::optional<std::vector<std::byte>> ReadEntry(LibReader reader);
    /// The entry's data, as ReadEntry gives it, when the reader's library has the tag. A load reads
    /// its entry once, so the reader is freed by it; a reader of another tag stays as it was.
    std::optional<std::vector<std::byte>> TakeEntry(LibReader reader, std::string_view tag);
    /// Frees a reader; a bad or freed one is no harm.
    void CloseRead(LibReader reader);
    /// The readers open in all libraries.
    std::size_t ReaderCount() const;
    /// The name the reader was opened with; empty for a bad reader.
    std::string ReaderName(LibReader reader) const;
    /// The tag of the reader's library.
    std::string ReaderTag(LibReader reader) const;
    /// Saves the data under the writer's name, replacing an entry of that name: durable and atomic, or
    /// in a batch, at its close.
    bool WriteEntry(LibWriter writer, std::span<const std::byte> data);
    /// Saves under the writer's name what `encode(name, out, at)` writes into `out` after its first
    /// `at` bytes, when the writer's library has the tag, so that a part never lands in a symbol
    /// library. A run of saves makes no new room for each, and a batch's are put together where
    /// they wait for its copy.
    using EntryEncode =
        std::function<void(std::string_view name, std::vector<std::byte>& out, std::size_t at)>;
    bool WriteEncoded(LibWriter writer, std::string_view tag, const EntryEncode& encode);
    std::string WriterName(LibWriter writer) const;
    std::string WriterTag(LibWriter writer) const;
    /// Reads an entry of an open library of this tag, as a reader would, and saves what `edit` makes
    /// of it, as a writer would: `edit` writes the new data into its second argument, or returns false
    /// to leave the entry as it is. For runs over many entries of one library: no handle is made and
    /// the buffers are kept from entry to entry.
    using EntryEdit = std::function<bool(std::span<const std::byte> data, std::vector<std::byte>& out)>;
    EntryChange ChangeNamed(Library library, std::string_view name, std::string_view tag,
                            const EntryEdit& edit);

  private:
    struct State;
    TextTable& texts_;
    std::unique_ptr<State> state_;
};

}  // namespace kernel::impl
