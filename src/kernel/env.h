// E_: libraries, the string store, system tables and model tables.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

#include "kernel/records.h"

class QWidget;

namespace kernel {

/// Opens a library of the given tag. Mode kLibRead reads; kLibWrite writes and reads, and creates a
/// missing file as an empty library; kLibBatch is kLibWrite with its changes gathered into one batch,
/// and a missing file appears only with the batch, when the close puts it in place.
/// Fails on the other tag, another version or a non-library.
KVX_API Library E_OpenLibrary(const std::filesystem::path& path, std::string_view tag, std::int32_t mode);
/// Frees the library, its readers and writer, and puts its batch in place. Yes unless that failed,
/// and then none of the batch's changes were made; 0 for a library that is not open;
/// kLibNotDurable when the batch is in place but its folder could not be synced.
KVX_API std::int32_t E_CloseLibrary(Library library);
/// The name of directory slot i, counted from 0; 0 past the end.
KVX_API TextRef E_GetLibDirName(Library library, std::int32_t i);
/// A reader of the named entry, also the existence test. Reads no data.
KVX_API LibReader E_OpenLibToRead(Library library, std::string_view name);
/// A writer for the named entry. Changes nothing yet. Refuses an empty name or one over 15 bytes.
KVX_API LibWriter E_OpenLibToWrite(Library library, std::string_view name);
/// Frees the library's writer; it follows failed saves too.
KVX_API void E_CloseLibWrite(Library library);
/// Deletes the entry; durable on return.
KVX_API std::int32_t E_DeleteLibObject(Library library, std::string_view name);

/// The string store. 0 when never set. Needs no design.
KVX_API TextRef E_GetString(std::string_view key);
KVX_API void E_SetString(std::string_view key, std::string_view value);

/// System table n, 0 to 21.
KVX_API Address E_SysTable(std::int32_t n);
/// Copies from kernel memory into dest, or from source into kernel memory. Out of bounds copies nothing.
KVX_API std::int32_t E_MemCopy(std::span<std::byte> dest, Address source);
KVX_API std::int32_t E_MemCopy(Address dest, std::span<const std::byte> source);

/// The bytes of a text pointer, or of the NUL-ended text at an address. Empty for 0 or an unknown value.
KVX_API std::string_view E_Text(TextRef text);
KVX_API std::string_view E_Text(Address address);

/// Reads one model table file into the model image (replacing the last). Yes on success.
KVX_API std::int32_t E_LoadModels(const std::filesystem::path& path);
KVX_API Address E_FindExport(std::string_view name);
KVX_API void E_FreeModels();
/// The int32 stored at an export's address.
KVX_API Address E_CallDLL(Address address);

/// Lets the user choose fit to page or a scale for printing the frame; 0 on cancel.
KVX_API std::int32_t E_PrintScaleSetupDialog(DeviceContext dc, std::int32_t x1, std::int32_t y1,
                                             std::int32_t x2, std::int32_t y2, std::int32_t unitsPerInch,
                                             PrintScaleRec& rec, QWidget* owner);

}  // namespace kernel
