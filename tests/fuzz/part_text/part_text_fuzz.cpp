// Reads arbitrary bytes as part text. The selection stays inside the text, and a part that was
// accepted, written out and read again is the same part.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/parts/part_text_reader.h"
#include "editor/parts/part_text_writer.h"

namespace {

using editor::parts::ReadPartText;
using editor::parts::TablesOf;

// Information strings that are absent are written as empty ones; both mean no string.
int InfoCount(const common::PartInfoList& info) {
    // Numbers run from 1, so the last string is Info(count). Trimming stops at the first one that
    // isn't empty: "a", "", "b", "" counts as 3, and the empty string in the middle still counts.
    int count = info.Count();
    while (count > 0 && info.Info(count).empty()) --count;
    return count;
}

// Compares the fields that must survive the round trip. Groups and pins are numbered from 1, so
// slot 0 is left out of the comparison.
bool SameTables(const common::PartTables& a, const common::PartTables& b) {
    if (a.PartPrefix != b.PartPrefix || a.PartPackageName != b.PartPackageName) return false;
    // Equal counts are settled first, because the loops below index b with the bounds of a.
    if (a.GroupCount() != b.GroupCount() || a.PinCount() != b.PinCount()) return false;
    for (std::int32_t g = 1; g <= a.GroupCount(); ++g) {
        const auto& x = a.PartGroups[static_cast<std::size_t>(g)];
        const auto& y = b.PartGroups[static_cast<std::size_t>(g)];
        if (x.Name != y.Name || x.Symbol != y.Symbol) return false;
    }
    for (std::int32_t i = 1; i <= a.PinCount(); ++i) {
        const auto& x = a.PartPins[static_cast<std::size_t>(i)];
        const auto& y = b.PartPins[static_cast<std::size_t>(i)];
        if (x.Kind != y.Kind || x.Group != y.Group || x.EntryName != y.EntryName ||
            x.SupplyName != y.SupplyName)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = ReadPartText(text);
    // The start is tested first so that the subtraction can't wrap below zero. With 10 bytes of
    // text and a start of 8, a length of 2 passes and 3 aborts. This holds for refused text too,
    // so it comes before the Accepted test.
    if (first.SelStart > text.size() || first.SelLength > text.size() - first.SelStart) std::abort();
    if (!first.Accepted()) return 0;

    const common::PartTables tables = TablesOf(first.Part);
    const std::string written = editor::parts::WritePartText(tables, first.Part.PartName, first.Part.Info);
    const auto second = ReadPartText(written);
    // Whatever the writer makes from an accepted part has to be accepted in turn.
    if (!second.Accepted()) std::abort();
    if (second.Part.PartName != first.Part.PartName) std::abort();
    if (!SameTables(TablesOf(second.Part), tables)) std::abort();
    // With the trimmed counts equal, the loop below asks both lists only for numbers they have.
    const int count = InfoCount(first.Part.Info);
    if (InfoCount(second.Part.Info) != count) std::abort();
    for (int k = 1; k <= count; ++k)
        if (second.Part.Info.Info(k) != first.Part.Info.Info(k)) std::abort();
    return 0;
}
