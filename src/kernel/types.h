// Handles, ids and addresses that cross the kernel's face. Every value is 32 bits; 0 is failure.
#pragma once

#include <compare>
#include <cstdint>

#define KVX_API __attribute__((visibility("default")))

namespace kernel {

/// A handle of one kind. 0 means failed, absent or end; any other value is a good handle.
template <class Tag>
struct Handle {
    std::int32_t Value = 0;
    constexpr Handle() = default;
    constexpr explicit Handle(std::int32_t value) : Value(value) {}
    constexpr explicit operator bool() const { return Value != 0; }
    constexpr auto operator<=>(const Handle&) const = default;
};

using Library = Handle<struct LibraryTag>;
using LibReader = Handle<struct LibReaderTag>;
using LibWriter = Handle<struct LibWriterTag>;
/// Any object of the design: symbol, part, padstack, item, entry, layer, hierarchy, component.
using Object = Handle<struct ObjectTag>;
using Map = Handle<struct MapTag>;
using Array = Handle<struct ArrayTag>;
using DeviceContext = Handle<struct DeviceContextTag>;
using Metafile = Handle<struct MetafileTag>;
using CursorHandle = Handle<struct CursorTag>;

/// A text pointer: an index into the kernel's interned texts, as it stands in records. 0 is none.
using TextRef = std::int32_t;

/// Ids are plain numbers: above 0 ordinary, -1 to -99 work ids, -100 and below design content.
using SymbolId = std::int32_t;
using DeviceId = std::int32_t;
using HierarchyId = std::int32_t;
using ComponentId = std::int32_t;
using Key = std::int32_t;

/// An address in the kernel's memory (system tables, model images). Callers add byte offsets.
struct Address {
    std::int32_t Value = 0;
    constexpr Address() = default;
    constexpr explicit Address(std::int32_t value) : Value(value) {}
    constexpr explicit operator bool() const { return Value != 0; }
    constexpr Address operator+(std::int32_t offset) const { return Address{Value + offset}; }
    constexpr auto operator<=>(const Address&) const = default;
};

/// A position in a map scan. A plain value that remembers the last key, so scans may nest and
/// outlive a delete. Made by OM_GetFirst.
struct MapCursor {
    std::int32_t Map = 0;
    std::int32_t LastKey = 0;
    std::int32_t Phase = 0;
};

/// Library kind tags, stored at the start of every library file.
inline constexpr char kPartLibTag[] = "VavazARO00";
inline constexpr char kSymbolLibTag[] = "ZurozAVI00";

/// Library open modes.
inline constexpr std::int32_t kLibRead = 0;
inline constexpr std::int32_t kLibWrite = -1;
/// Writes and reads as kLibWrite, but the saves and deletes gather into one batch that the close puts
/// in place at once: on disk when the close says yes, and none of them when it says no.
inline constexpr std::int32_t kLibBatch = -2;
/// What a close of a library or a save of a design answers when the file is written and in place,
/// but its folder could not be synced: a crash of the system may still bring back the old file.
inline constexpr std::int32_t kLibNotDurable = 2;

/// Database units: lengths are 1e-5 mm; the world is +-220,000,000.
inline constexpr std::int32_t kUnitsPerMm = 100000;
inline constexpr std::int32_t kUnitsPerInch = 2540000;
inline constexpr std::int32_t kUnitsPerMil = 2540;
inline constexpr std::int32_t kWorldLimit = 220000000;

}  // namespace kernel
