/*
 * Rewrites the contents of legacy database files as new 32-bit entries, record by record.
 * ConvertFilemaps runs a fixed table of steps over one shared EntryRun. A typical step finds its
 * legacy entries by a key in their names, opens a fresh 32-bit entry for each, then reads packed
 * legacy records in sequence and writes their widened forms. Record layouts pair legacy offsets
 * with 32-bit offsets, and are built once on first use. Entries with counts, tags or nested
 * records have their own loops, which must consume the legacy bytes in exactly the stored order
 * because reading carries on from the entry's current position.
 */
#include "converter/file_map.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/localisation.h"
#include "converter/conv_errors.h"
#include "converter/file_records.h"
#include "converter/symbol_content.h"
#include "kernel/files.h"

namespace converter {
namespace {

using kvxkern16to32::Id16;

// Both file maps as the converters reach them.
class EntryRun {
  public:
    // Keeps references into the engine, so the engine must outlive the run.
    explicit EntryRun(ConversionEngine& engine) : k16_(engine.K16), k32_(engine.K32), units_(engine.Units) {}

    const UnitFactors& Units() const { return units_; }

    /// Calls visit(id, name) for every legacy entry, in the map's order.
    template <class Visit>
    void Walk(Visit visit) {
        const kvxkern16to32::Handle map = k16_.DB_FileMap();
        // The search calls are all alike, so the walk moves on through this one cursor; fetching
        // it anew inside the loop would start again at the first entry. A visitor may add and
        // delete 32-bit entries freely, since the map being walked is the legacy one.
        auto cursor = k16_.OM_GetFirst(map);
        for (Id16 id = k16_.OM_SearchMask(map, cursor, 0, 0); id > 0;
             id = k16_.OM_SearchMask(map, cursor, 0, 0))
            visit(id, k16_.O_GetName(k16_.F_File(id)));
    }

    /// Every legacy entry whose name holds the key.
    template <class Visit>
    void WalkKey(std::string_view key, Visit visit) {
        Walk([&](Id16 id, const std::string& name) {
            // The key may stand anywhere in the name, not just at its start, and case counts. A
            // name that holds the keys of two steps is converted by both, and the later step's
            // entry replaces the earlier one.
            if (name.find(key) != std::string::npos) visit(id, name);
        });
    }

    /// The id of the legacy entry of exactly that name, below 1 for none.
    Id16 Find(std::string_view name) const { return k16_.OM_FindName(k16_.DB_FileMap(), name); }

    /// Rewinds the legacy entry and puts a new, empty 32-bit entry of its id and name in place of
    /// one of that name, with the legacy status bits when asked; the file, 0 when none was made.
    std::int32_t Begin(Id16 id, const std::string& name, bool withStatus = true) {
        const std::int32_t status = k16_.O_GetStatus(k16_.F_File(id));
        // Records are read from the entry's current position, so without this an entry that was
        // already read would go on from where that reading stopped.
        k16_.F_Seek(id, 0, 0);
        const std::int32_t map = k32_.Database.FileMap();
        // Deleting the namesake first makes a repeated conversion replace the earlier result
        // instead of adding a second entry of the same name.
        if (const std::int32_t old = k32_.Maps.FindName(map, name); old != 0) k32_.Maps.Delete(map, old);
        // From here on two numbers are in use: writes go to the file number returned here, reads
        // to the legacy id. A result of zero or below becomes 0, which callers take as a sign to
        // skip the entry.
        const std::int32_t file = k32_.Files.CreateFile(id, name);
        if (file <= 0) return 0;
        if (withStatus) k32_.Objects.Mask(k32_.Files.File(file), status, status);
        k32_.Files.Seek(file, 0, 0);
        return file;
    }

    /// The legacy entry's whole length.
    std::int32_t Length(Id16 id) const { return k16_.F_GetLengthBMP(id); }

    /// Fills the buffer from the legacy entry; false when its data ran out first.
    bool Read(Id16 id, std::span<std::byte> buffer) {
        // A partial read counts as failure, and so does a negative result, which turns into a huge
        // size in the cast and cannot equal the buffer's.
        return static_cast<std::size_t>(k16_.F_Read(id, buffer)) == buffer.size();
    }

    void Write(std::int32_t file, std::span<const std::byte> bytes) { kernel::F_Write(file, bytes); }
    // Counts, versions and tags that stand as two bytes in the legacy data go out through here as
    // four.
    void WriteInt(std::int32_t file, std::int32_t value) {
        std::array<std::byte, 4> bytes{};
        WriteInt32(bytes, 0, value);
        Write(file, bytes);
    }
    void SetLength(std::int32_t file, std::int32_t n) { k32_.Files.SetLength(file, n); }

    /// Reads one record and writes its 32-bit form; false, with nothing written, at the data's end.
    bool Convert(Id16 id, std::int32_t file, const RecordLayout& layout) {
        // The whole legacy record is fetched before anything is written, so an incomplete one at
        // the end of the data leaves no half record behind.
        std::vector<std::byte> legacy(layout.LegacySize);
        if (!Read(id, legacy)) return false;
        // The schematic factor is handed over for every record, but it matters just to layouts
        // with fields marked FieldScale::Schematic; among those in this file that is Smark.
        Write(file, WidenRecord(layout, legacy, units_.SchFactor));
        return true;
    }

  private:
    kvxkern16to32::LegacyKernel& k16_;
    Q32_kvxKernel::KernelRoot& k32_;
    // Held by reference, so the factors that count are those in force when a record is converted,
    // not those at construction.
    const UnitFactors& units_;
};

using FK = FieldKind;

// Starts a layout without fields. The sizes are stated rather than summed from the fields, because
// LegacySize decides how many bytes each read consumes. It must match the stored record even where
// some bytes have no field, or every following record would be read from the wrong place.
RecordLayout Layout(std::size_t legacySize, std::size_t size32) {
    return RecordLayout{legacySize, size32, {}};
}

// Simulator value records.
const RecordLayout& Sanac() {
    // Built on the first call and shared from then on. AddFields takes the legacy offset, the
    // 32-bit offset and the number of fields. Here five 2-byte integers fill legacy bytes 0 to 9
    // and become 20 bytes, then three 4-byte singles from offset 10 become 8 bytes each from
    // offset 20: 22 bytes in, 44 out.
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(22, 44);
        AddFields(l, FK::Int16, 0, 0, 5);
        AddFields(l, FK::SingleDecimal, 10, 20, 3);
        return l;
    }();
    return layout;
}
// The integer between the singles puts the last 8-byte value at offset 44, which is no multiple of
// eight. The 32-bit records are packed, so offsets must not be rounded up for alignment.
const RecordLayout& Sandi() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(26, 52);
        AddFields(l, FK::Int16, 0, 0, 6);
        AddFields(l, FK::SingleDecimal, 12, 24, 2);
        AddFields(l, FK::Int16, 20, 40, 1);
        AddFields(l, FK::SingleDecimal, 22, 44, 1);
        return l;
    }();
    return layout;
}
const RecordLayout& Sandc() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(36, 72);
        AddFields(l, FK::Int16, 0, 0, 6);
        AddFields(l, FK::SingleDecimal, 12, 24, 6);
        return l;
    }();
    return layout;
}
// The same start as Sansn, with one more integer at the end: legacy offset 30 goes to 60, giving
// 32 and 64 bytes.
const RecordLayout& Sanns() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(32, 64);
        AddFields(l, FK::Int16, 0, 0, 9);
        AddFields(l, FK::SingleDecimal, 18, 36, 3);
        AddFields(l, FK::Int16, 30, 60, 1);
        return l;
    }();
    return layout;
}
const RecordLayout& Sansn() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(30, 60);
        AddFields(l, FK::Int16, 0, 0, 9);
        AddFields(l, FK::SingleDecimal, 18, 36, 3);
        return l;
    }();
    return layout;
}
const RecordLayout& Santn() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(26, 52);
        AddFields(l, FK::Int16, 0, 0, 5);
        AddFields(l, FK::SingleDecimal, 10, 20, 4);
        return l;
    }();
    return layout;
}
// Mixes scaled and plain numbers. The two integers at 2 and the six at 30 are schematic measures,
// so with the default factor of 5080 a legacy 100 becomes 508000. The one at 28 is marked as an
// angle. The four integers at 10 already have 32 bits and keep their width, which is why the
// record grows from 42 to 68 bytes and does not double.
const RecordLayout& Smark() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(42, 68);
        AddFields(l, FK::Int16, 0, 0, 1);
        AddFields(l, FK::Int16, 2, 4, 2, FieldScale::Schematic);
        AddFields(l, FK::Int16, 6, 12, 2);
        AddFields(l, FK::Int32, 10, 20, 4);
        AddFields(l, FK::Int16, 26, 36, 1);
        AddFields(l, FK::Int16, 28, 40, 1, FieldScale::Angle);
        AddFields(l, FK::Int16, 30, 44, 6, FieldScale::Schematic);
        return l;
    }();
    return layout;
}
// Records made of 2-byte integers alone, one layout for each count from 0 to 13; Ints16(9) turns
// 18 bytes into 36. The table is filled once, and at() throws for a larger count, so a longer
// record needs a larger array.
const RecordLayout& Ints16(std::size_t count) {
    static const std::array<RecordLayout, 14> layouts = [] {
        std::array<RecordLayout, 14> all;
        for (std::size_t n = 0; n < all.size(); ++n) {
            all[n] = Layout(2 * n, 4 * n);
            AddFields(all[n], FK::Int16, 0, 0, static_cast<int>(n));
        }
        return all;
    }();
    return layouts.at(count);
}
const RecordLayout& ExactSingle() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(4, 8);
        AddFields(l, FK::SingleExact, 0, 0, 1);
        return l;
    }();
    return layout;
}
// Takes the same 4 bytes to 8 as ExactSingle; the field kind is the one difference, so the two
// must not be swapped for one another.
const RecordLayout& DecimalSingle() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(4, 8);
        AddFields(l, FK::SingleDecimal, 0, 0, 1);
        return l;
    }();
    return layout;
}

// Simulator text records.
const RecordLayout& Srplt() {
    // Text keeps its length while numbers double: four integers go from 8 bytes to 16, and the 15
    // characters move from offset 8 to 16, so 23 bytes become 31.
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(23, 31);
        AddFields(l, FK::Int16, 0, 0, 4);
        AddText(l, 8, 16, 15);
        return l;
    }();
    return layout;
}
const RecordLayout& Sinsertbrg() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(30, 30);
        AddText(l, 0, 0, 15);
        AddText(l, 15, 15, 15);
        return l;
    }();
    return layout;
}
const RecordLayout& Ssdsc() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(42, 44);
        AddFields(l, FK::Int16, 0, 0, 1);
        AddText(l, 2, 4, 15);
        AddText(l, 17, 19, 25);
        return l;
    }();
    return layout;
}
const RecordLayout& Ssn() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(42, 47);
        AddFields(l, FK::Int16, 0, 0, 1);
        AddText(l, 2, 4, 15);
        AddText(l, 17, 19, 24);
        AddFields(l, FK::UInt8, 41, 44, 1);
        return l;
    }();
    return layout;
}
// The text fields change place and size here. The second one has 25 bytes in the legacy record but
// 22 in the 32-bit one, where it ends the record at 12 + 22 = 34. The integer moves from offset 5
// to 8, leaving bytes 5 to 7 without a field.
const RecordLayout& Snm() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(32, 34);
        AddTrimmedText(l, 0, 0, 5, 5);
        AddFields(l, FK::Int16, 5, 8, 1);
        AddTrimmedText(l, 7, 12, 25, 22);
        return l;
    }();
    return layout;
}
// The order changes as well as the widths: the single behind the text at legacy offset 17 goes to
// offset 4, ahead of the text, which moves to 12.
const RecordLayout& Sop() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(21, 27);
        AddFields(l, FK::Int16, 0, 0, 1);
        AddText(l, 2, 12, 15);
        AddFields(l, FK::SingleDecimal, 17, 4, 1);
        return l;
    }();
    return layout;
}
const RecordLayout& Sfile() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(62, 64);
        AddFields(l, FK::Int16, 0, 0, 1);
        AddText(l, 2, 4, 60);
        return l;
    }();
    return layout;
}
const RecordLayout& Text100() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(100, 100);
        AddText(l, 0, 0, 100);
        return l;
    }();
    return layout;
}
const RecordLayout& Sep() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(38, 56);
        AddFields(l, FK::Int16, 0, 0, 3);
        AddText(l, 6, 12, 20);
        AddFields(l, FK::Int16, 26, 32, 4);
        AddFields(l, FK::SingleDecimal, 34, 48, 1);
        return l;
    }();
    return layout;
}
// The two integers stand behind the 10-character text in the legacy header and in front of it in
// the 32-bit one, hence the crossed offsets.
const RecordLayout& SfnHeader() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(14, 18);
        AddFields(l, FK::Int16, 10, 0, 2);
        AddText(l, 0, 8, 10);
        return l;
    }();
    return layout;
}
const RecordLayout& Mstring() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(120, 120);
        AddText(l, 0, 0, 20);
        AddText(l, 20, 20, 100);
        return l;
    }();
    return layout;
}

// Analysis, bitmap and database label records.
const RecordLayout& Dblabel() {
    // The fields end at 62 + 25 = 87, well before the stated 172 bytes. The full size is still
    // part of the 32-bit record.
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(85, 172);
        AddFields(l, FK::Int16, 0, 0, 1);
        AddText(l, 2, 4, 8);
        AddText(l, 10, 12, 25);
        AddText(l, 35, 37, 25);
        AddText(l, 60, 62, 25);
        return l;
    }();
    return layout;
}
// Byte 15 of the 32-bit record lies between the text and the integer at 16. The last single ends
// at 36, and no field covers the rest up to 52.
const RecordLayout& Zornp() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(25, 52);
        AddText(l, 0, 0, 15);
        AddFields(l, FK::Int16, 15, 16, 1);
        AddFields(l, FK::SingleDecimal, 17, 20, 2);
        return l;
    }();
    return layout;
}
// Legacy bytes 148 to 151 belong to the record and are read with it, but no field carries them
// over. The integer at 146 is the count of sub-records that ConvertZorndpEntries uses.
const RecordLayout& ZorndpMain() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(152, 184);
        AddFields(l, FK::Int16, 0, 0, 17);
        AddFields(l, FK::Int32, 34, 68, 28);
        AddFields(l, FK::Int16, 146, 180, 1);
        return l;
    }();
    return layout;
}
const RecordLayout& ZorndpSub() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(36, 40);
        AddFields(l, FK::Int16, 0, 0, 2);
        AddFields(l, FK::Int32, 4, 8, 8);
        return l;
    }();
    return layout;
}

// Router strategy records by tag.
const RecordLayout& RouterTag1() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(22, 44);
        AddFields(l, FK::Int16, 0, 0, 4);
        AddFields(l, FK::SingleDecimal, 8, 16, 2);
        AddFields(l, FK::Int16, 16, 32, 3);
        return l;
    }();
    return layout;
}
const RecordLayout& RouterTag8() {
    static const RecordLayout layout = [] {
        RecordLayout l = Layout(26, 36);
        AddFields(l, FK::Int32, 0, 0, 4);
        AddFields(l, FK::Int16, 16, 16, 5);
        return l;
    }();
    return layout;
}

/// The common procedure: every entry of the key, its records converted by the count rule.
void ConvertRecordEntries(EntryRun& run, std::string_view key, const RecordLayout& layout) {
    // The count comes from the legacy length, and a short read ends the loop early. Records
    // written up to then stay, and the walk goes on with the next entry.
    run.WalkKey(key, [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        if (file == 0) return;
        const std::int32_t count = RecordCount(run.Length(id), static_cast<std::int64_t>(layout.LegacySize));
        for (std::int32_t i = 0; i < count; ++i)
            if (!run.Convert(id, file, layout)) break;
    });
}

void ConvertSanacEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANAC", Sanac());
}

void ConvertSandiEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANDI", Sandi());
}

void ConvertSmarkEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SMARK", Smark());
}

void ConvertSinsertbrgEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SINSERTBRG", Sinsertbrg());
}

void ConvertSannsEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANNS", Sanns());
}

// Nine plain integers, a layout shared with the !SANTF entries.
void ConvertSanpzEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANPZ", Ints16(9));
}

void ConvertSansnEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANSN", Sansn());
}

void ConvertSantfEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANTF", Ints16(9));
}

void ConvertSantnEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANTN", Santn());
}

void ConvertSandcEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SANDC", Sandc());
}

void ConvertSsdscEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SSDSC", Ssdsc());
}

// This key, !SRSVE and !SRPLT share one record layout, so a change to Srplt affects all three.
void ConvertSrprnEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SRPRN", Srplt());
}

void ConvertSrsveEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SRSVE", Srplt());
}

void ConvertSrpltEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SRPLT", Srplt());
}

void ConvertStempsEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!STEMPS", ExactSingle());
}

void ConvertSfileEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SFILE", Sfile());
}

void ConvertSexEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SEX", Text100());
}

void ConvertSopEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SOP", Sop());
}

// These entries and the !SVG ones have the same record as the !SOP ones, with the value moved
// ahead of the text.
void ConvertSicEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SIC", Sop());
}

void ConvertSvgEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SVG", Sop());
}

void ConvertSnmEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SNM", Snm());
}

void ConvertSsnEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SSN", Ssn());
}

void ConvertSepEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SEP", Sep());
}

// The record is that of the !SEP entries, which also follows the header in the !SFN entries.
void ConvertSmpEntries(EntryRun& run) {
    ConvertRecordEntries(run, "!SMP", Sep());
}

void ConvertZornpEntries(EntryRun& run) {
    ConvertRecordEntries(run, "#ZORNP", Zornp());
}

void ConvertDblabelEntry(EntryRun& run) {
    // Looked up by its exact name, so there is one entry at most, and one record is converted from
    // it whatever its length.
    const Id16 id = run.Find("DBLABEL");
    if (id < 1) return;
    const std::int32_t file = run.Begin(id, "DBLABEL");
    if (file < 1) return;
    run.Convert(id, file, Dblabel());
}

void ConvertBitmapEntries(EntryRun& run) {
    if (const Id16 id = run.Find("@Bitmap@"); id >= 1) {
        const std::int32_t count = RecordCount(run.Length(id), 26);
        if (const std::int32_t file = run.Begin(id, "@Bitmap@"); file > 0) {
            run.SetLength(file, Scaled(count, 52));
            std::array<std::byte, 26> legacy{};
            for (std::int32_t i = 0; i < count && run.Read(id, legacy); ++i) {
                // The factor here is a mere filler: these fields carry no scale, because the right
                // factor depends on a field of the record itself and can be chosen only once that
                // has been read.
                auto record = WidenRecord(Ints16(13), legacy, 1);
                // Field 6 tells a layout drawing from a schematic one; fields 2 and 3 are a position.
                const std::int32_t factor =
                    ReadInt32(record, 20) != 0 ? run.Units().LayFactor : run.Units().SchFactor;
                // With the default factors a position of 1000 becomes 2540000 in a layout drawing
                // and 5080000 in a schematic one.
                WriteInt32(record, 4, Scaled(ReadInt32(record, 4), factor));
                WriteInt32(record, 8, Scaled(ReadInt32(record, 8), factor));
                run.Write(file, record);
            }
        }
    }
    run.WalkKey("BM_", [&](Id16 id, const std::string& name) {
        // These entries are copied byte for byte with their length unchanged, and the legacy
        // status bits are left out.
        const std::int32_t file = run.Begin(id, name, false);
        if (file == 0) return;
        std::int32_t left = run.Length(id);
        run.SetLength(file, left);
        std::vector<std::byte> chunk(std::min<std::int32_t>(left, 32767));
        while (left > 0) {
            // The last part may be shorter than the buffer: 70000 bytes go as 32767, 32767 and
            // 4466. Asking for a full buffer at the end would make Read fail and lose the tail.
            const auto part =
                std::span(chunk).first(static_cast<std::size_t>(std::min<std::int32_t>(left, 32767)));
            if (!run.Read(id, part)) break;
            run.Write(file, part);
            left -= static_cast<std::int32_t>(part.size());
        }
    });
}

void ConvertSanfrEntries(EntryRun& run) {
    run.WalkKey("!SANFR", [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        if (file == 0 || !run.Convert(id, file, ExactSingle())) return;
        // The count is taken over the whole length, including the single value in front. Those 4
        // bytes are less than one 8-byte record, and a read beyond the data ends the loop in any
        // case.
        const std::int32_t count = RecordCount(run.Length(id), 8);
        for (std::int32_t i = 0; i < count; ++i)
            if (!run.Convert(id, file, Ints16(4))) break;
    });
}

void ConvertSpolyEntries(EntryRun& run) {
    run.WalkKey("!SPOLY", [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        if (file == 0) return;
        // An upper bound, as if the entry held nothing but 6-byte headers. With 2 pairs and 3
        // values a group takes 6 + 8 + 12 = 26 legacy bytes and 52 converted ones, so the loop
        // normally ends when no further header can be read.
        const std::int32_t count = RecordCount(run.Length(id), 6);
        for (std::int32_t i = 0; i < count; ++i) {
            std::array<std::byte, 6> header{};
            if (!run.Read(id, header)) return;
            run.Write(file, WidenRecord(Ints16(3), header, 0));
            // Both counts are taken from the legacy header and tell how many bytes to consume
            // before the next header. Zero or a negative number means that there are none of that
            // kind.
            const std::int16_t pairs = ReadInt16(header, 2);
            const std::int16_t values = ReadInt16(header, 4);
            for (std::int16_t p = 0; p < pairs; ++p)
                if (!run.Convert(id, file, Ints16(2))) return;
            for (std::int16_t v = 0; v < values; ++v)
                if (!run.Convert(id, file, ExactSingle())) return;
        }
    });
}

void ConvertMstringEntries(EntryRun& run) {
    run.WalkKey("!MSTRING", [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        std::array<std::byte, 2> word{};
        if (file == 0 || !run.Read(id, word)) return;
        // The number of strings is stored in the data rather than derived from the length. It is
        // written out even when it is zero or negative, and then no string follows.
        const std::int32_t count = ReadInt16(word, 0);
        run.WriteInt(file, count);
        if (count > 0) run.SetLength(file, count * 120);
        for (std::int32_t i = 0; i < count; ++i)
            if (!run.Convert(id, file, Mstring())) break;
    });
}

void ConvertSfnEntries(EntryRun& run) {
    run.WalkKey("!SFN", [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        if (file == 0 || !run.Convert(id, file, SfnHeader())) return;
        // The 14 header bytes come off first: a length of 90 leaves 76, which is two records of
        // 38, and the new entry takes 18 + 2 * 56 = 130 bytes.
        const std::int32_t count = RecordCount(std::int64_t{run.Length(id)} - 14, 38);
        for (std::int32_t i = 0; i < count; ++i)
            if (!run.Convert(id, file, Sep())) break;
    });
}

void ConvertZorbpEntries(EntryRun& run) {
    run.WalkKey("#ZORBP", [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        if (file == 0) return;
        run.SetLength(file, 12);
        // Three values are expected whatever the entry's length; a missing one ends the loop.
        for (int i = 0; i < 3; ++i)
            if (!run.Convert(id, file, DecimalSingle())) break;
    });
}

void ConvertZorndpEntries(EntryRun& run) {
    run.WalkKey("!ZORNDP", [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        if (file == 0) return;
        // Counts as if there were main records alone. Sub-records take up part of the length too,
        // so the bound can be too high, and the failing read of the next main record then ends the
        // entry.
        const std::int32_t count = RecordCount(run.Length(id), 152);
        std::vector<std::byte> main(152);
        for (std::int32_t i = 0; i < count; ++i) {
            if (!run.Read(id, main)) return;
            run.Write(file, WidenRecord(ZorndpMain(), main, 0));
            const std::int16_t subRecords = ReadInt16(main, 146);
            // Sub-records follow when the first integer is 1 and the seventeenth, at legacy offset
            // 32, is 4. Otherwise the count at 146 is ignored and the next main record starts at
            // once. A main record with two of them takes 152 + 72 = 224 legacy bytes and 184 + 80
            // = 264 converted ones.
            if (ReadInt16(main, 0) != 1 || ReadInt16(main, 32) != 4) continue;
            for (std::int16_t j = 0; j < subRecords; ++j)
                if (!run.Convert(id, file, ZorndpSub())) return;
        }
    });
}

// How a router strategy stream ended.
enum RouterOutcome : std::int32_t { kWellFormed = 0, kCutShort = 2, kUnknownVersion = 3 };

// Converts a version number followed by tagged records up to a closing tag 0. Version 1, tag 4
// with its six integers and tag 0 take 2 + 2 + 12 + 2 = 18 legacy bytes and 36 converted ones.
// Whatever was converted before a fault stays in the new entry.
RouterOutcome ConvertRouterStream(EntryRun& run, Id16 id, std::int32_t file) {
    std::array<std::byte, 2> word{};
    if (!run.Read(id, word)) return kCutShort;
    const std::int16_t version = ReadInt16(word, 0);
    run.WriteInt(file, version);
    // The version has been written already, so an entry of unknown version keeps that number and
    // nothing more.
    if (version < 1 || version > 2) return kUnknownVersion;
    for (;;) {
        // The end of the data is a fault here, since a complete stream closes with tag 0. Each
        // round consumes at least these two bytes, so the loop cannot run on for ever.
        if (!run.Read(id, word)) return kCutShort;
        const std::int16_t tag = ReadInt16(word, 0);
        run.WriteInt(file, tag);
        const RecordLayout* layout = nullptr;
        switch (tag) {
            case 0:
                return kWellFormed;
            case 1:
                layout = &RouterTag1();
                break;
            case 4:
                layout = &Ints16(6);
                break;
            case 6:
                layout = &Ints16(9);
                break;
            case 7:
                layout = &Ints16(4);
                break;
            case 8:
                layout = &RouterTag8();
                break;
            default:
                // The tag itself has been written, and the next two bytes are read as a tag again.
                // A tag that does carry data therefore needs its own case, or its data would be
                // taken for tags.
                break;  // a tag without a record
        }
        if (layout && !run.Convert(id, file, *layout)) return kCutShort;
    }
}

void ConvertRouterBatchEntries(EntryRun& run, common::MessageBoxes& boxes) {
    // A malformed entry is reported even when a good one follows it: the first fault found counts.
    RouterOutcome reported = kWellFormed;
    run.WalkKey("LROUTER_BATCH_", [&](Id16 id, const std::string& name) {
        const std::int32_t file = run.Begin(id, name);
        if (file == 0) return;
        const RouterOutcome outcome = ConvertRouterStream(run, id, file);
        // Once a fault is held, later outcomes are dropped: a good entry, a cut-short one and one
        // of unknown version, in that order, leave kCutShort.
        if (reported == kWellFormed) reported = outcome;
    });
    // The boxes wait until the walk is over, so a run shows one at most, however many entries were
    // malformed.
    if (reported == kUnknownVersion) ShowConvError(boxes, 31, "");
    if (reported == kCutShort) ShowConvError(boxes, 32, "");
}

// The status text is a view that owns nothing, so it must refer to text that outlives the table,
// as string literals do.
struct Step {
    std::string_view Status;
    std::int32_t MessageId;
    std::function<void(EntryRun&)> Convert;
};

}  // namespace

std::int16_t ConvertFilemaps(ConversionEngine& engine, const StatusSink& showStatus) {
    constexpr std::string_view kReferences = "Searching/Reading/Converting Spice References";
    constexpr std::string_view kInitial = "Searching/Reading/Converting Spice Initial Conditions";
    constexpr std::string_view kParameters = "Searching/Reading/Converting Spice Parameters";
    // Steps run in this order, and several share one status text and message id. The router step
    // is a lambda because it needs the engine's message boxes, which EntryRun does not offer.
    const std::vector<Step> steps = {
        {"Reading/Converting DatabaseInfo", 4529, ConvertDblabelEntry},
        {"Reading/Converting Bitmaps", 4530, ConvertBitmapEntries},
        {"Searching/Reading/Converting SpiceAC parameters", 4531, ConvertSanacEntries},
        {"Searching/Reading/Converting SpiceDC parameters", 4532, ConvertSandiEntries},
        {"Searching/Reading/Converting Spice markers", 4533, ConvertSmarkEntries},
        {"Searching/Reading/Converting Spice Bridges", 4534, ConvertSinsertbrgEntries},
        {kReferences, 4535, ConvertSanfrEntries},
        {kReferences, 4535, ConvertSannsEntries},
        {kReferences, 4535, ConvertSanpzEntries},
        {kReferences, 4535, ConvertSansnEntries},
        {kReferences, 4535, ConvertSantfEntries},
        {kReferences, 4535, ConvertSantnEntries},
        {"Searching/Reading/Converting Spice DC parameters", 4536, ConvertSandcEntries},
        {"Searching/Reading/Converting Spice Subckt Descriptions", 4537, ConvertSsdscEntries},
        {"Searching/Reading/Converting Print References", 4538, ConvertSrprnEntries},
        {kReferences, 4535, ConvertSrsveEntries},
        {"Searching/Reading/Converting Spice Plot References", 4539, ConvertSrpltEntries},
        {"Searching/Reading/Converting Spice Temporary Strings", 4540, ConvertStempsEntries},
        {"Searching/Reading/Converting Spice Poly nodes", 4541, ConvertSpolyEntries},
        {"Searching/Reading/Converting Spice Files", 4542, ConvertSfileEntries},
        {"Searching/Reading/Converting Spice Expressions", 4543, ConvertSexEntries},
        {"Searching/Reading/Converting Spice Sim Options", 4544, ConvertSopEntries},
        {kInitial, 4545, ConvertSicEntries},
        {kInitial, 4545, ConvertSvgEntries},
        {"Searching/Reading/Converting Spice Node References", 4546, ConvertSnmEntries},
        {"Searching/Reading/Converting Spice Sub Nodes", 4547, ConvertSsnEntries},
        {"Searching/Reading/Converting Spice Marker strings", 4548, ConvertMstringEntries},
        {"Searching/Reading/Converting Spice Function file headers", 4549, ConvertSfnEntries},
        {kParameters, 4550, ConvertSepEntries},
        {kParameters, 4550, ConvertSmpEntries},
        {"Searching/Reading/Converting ZOR Board Preferences", 4551, ConvertZorbpEntries},
        {"Searching/Reading/Converting ZOR Net Parameters", 4552, ConvertZornpEntries},
        {"Searching/Reading/Converting Router Strategies", 4553,
         [&engine](EntryRun& run) { ConvertRouterBatchEntries(run, engine.Boxes); }},
        {"Searching/Reading/Converting ZOR Node Parameters", 4554, ConvertZorndpEntries},
    };
    EntryRun run(engine);
    for (const Step& step : steps) {
        // Shown before the step starts, so the status names the work in progress, even when the
        // step then finds no entry.
        showStatus(common::GetLocalMessage(step.Status, step.MessageId));
        step.Convert(run);
    }
    // The same result whatever the steps met: skipped or cut-short entries do not show in it, and
    // a caller cannot tell from it whether everything was converted.
    return -1;
}

}  // namespace converter
