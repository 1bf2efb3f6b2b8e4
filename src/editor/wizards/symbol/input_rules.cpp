/*
 * Turns typed text into counts, lengths, names, spacing inserts, taps and coil tables, or refuses
 * it. Nothing is kept between calls: the tables and lists to check against come in as arguments,
 * and adding an accepted insert or tap to its list is left to the caller. Entries, coils and comma
 * fields are numbered from 1, so slot 0 of a table is never examined.
 */
#include "editor/wizards/symbol/input_rules.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "editor/workspace/comma_tokens.h"

namespace editor::wizard {
namespace {

bool Whole(double v) {
    return std::floor(v) == v;
}

}  // namespace

// The range is tested before rounding, so with bounds 1..10 both 0.6 and 10.4 are refused although
// they would round to 1 and 10. With `dropSign`, -3 counts as 3.
std::optional<std::int32_t> TakeCount(std::string_view text, std::int32_t lo, std::int32_t hi,
                                      bool dropSign) {
    double v = common::ValText(base::TrimBlanks(text));
    if (dropSign) v = std::fabs(v);
    if (v < lo || v > hi) return std::nullopt;
    return base::RoundToInt32(v);
}

std::optional<std::int32_t> TakeLength(std::optional<std::int32_t> units, std::int32_t limit) {
    if (!units || *units < 1 || *units > limit) return std::nullopt;
    return units;
}

std::string SymbolNameOf(std::string_view typed) {
    const std::string_view name = base::TrimBlanks(typed);
    // The cut can fall right behind a blank inside the name, hence the second trim: fourteen
    // letters, a blank and more text end up as the fourteen letters.
    return std::string(base::TrimBlanks(name.substr(0, std::min(name.size(), kSymbolNameLength))));
}

std::string NormaliseEntryName(std::string_view typed, bool inverted) {
    std::string name(base::TrimBlanks(typed));
    // All leading tildes go first, so "~~RD" becomes "RD", or "~RD" when inverted. A name of
    // tildes alone is erased whole and stays empty even when inverted.
    name.erase(0,
               name.find_first_not_of('~') == std::string::npos ? name.size() : name.find_first_not_of('~'));
    if (inverted && !name.empty()) name.insert(0, 1, '~');
    return name;
}

namespace {

// Either pass reports the far entry of a pair, not the one it started from: for the names A, B, A,
// row 1 gives 3 and row 3 gives 1.
template <typename Value>
std::int32_t ScanDuplicates(std::int32_t count, std::int32_t row, Value value) {
    row = std::clamp(row, 1, std::max(count, 1));
    for (std::int32_t i = row; i <= count; ++i) {
        if (value(i).empty()) continue;
        for (std::int32_t j = i + 1; j <= count; ++j)
            if (value(j) == value(i)) return j;
    }
    for (std::int32_t i = row; i >= 1; --i) {
        if (value(i).empty()) continue;
        for (std::int32_t j = i - 1; j >= 1; --j)
            if (value(j) == value(i)) return j;
    }
    return 0;
}

}  // namespace

std::int32_t FindDuplicateName(EntryTable& entries, std::int32_t row) {
    // Trimmed names are written back before the comparison, so "A " clashes with "A", and the
    // table may change even when 0 is returned.
    for (std::size_t n = 1; n < entries.size(); ++n)
        entries[n].Name = std::string(base::TrimBlanks(entries[n].Name));
    return ScanDuplicates(LastIndex(entries), row, [&](std::int32_t i) -> const std::string& {
        return entries[static_cast<std::size_t>(i)].Name;
    });
}

std::int32_t FindDuplicateSimName(const EntryTable& entries, std::int32_t row) {
    return ScanDuplicates(LastIndex(entries), row, [&](std::int32_t i) -> const std::string& {
        return entries[static_cast<std::size_t>(i)].SimName;
    });
}

std::optional<SpacingInsert> ParseSpacingInsert(std::string_view text, const EntryTable& entries,
                                                const std::vector<SpacingInsert>& list) {
    const CommaList fields = ParseCommaTokens(base::TrimBlanks(text));
    if (fields.Count() != 3) return std::nullopt;
    const double a = fields.CommaValues[1], b = fields.CommaValues[2], n = fields.CommaValues[3];
    const std::int32_t count = LastIndex(entries);
    // These limits come first because the casts and table lookups below rely on them.
    if (a <= 0 || a > count || b <= 0 || b > count || n <= 0 || n > kMaxSpacingPitches) return std::nullopt;
    if (!Whole(a) || !Whole(b) || !Whole(n)) return std::nullopt;
    const auto lo = static_cast<std::int32_t>(std::min(a, b)), hi = static_cast<std::int32_t>(std::max(a, b));
    const std::int32_t side = entries[static_cast<std::size_t>(lo)].Side;
    if (entries[static_cast<std::size_t>(hi)].Side != side) return std::nullopt;
    // Entries of other sides may lie between: if 1 and 3 share a side and 2 does not, "3,1,2" is
    // accepted as {1, 3, 2}; if 2 is on that side too, it is refused.
    for (std::int32_t k = lo + 1; k < hi; ++k)
        if (entries[static_cast<std::size_t>(k)].Side == side) return std::nullopt;
    // Listed inserts may hold their pins in either order, since SpacingFromText does not sort
    // them.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const SpacingInsert& s) {
        return std::min(s.PinA, s.PinB) == lo && std::max(s.PinA, s.PinB) == hi;
    });
    if (listed) return std::nullopt;
    return SpacingInsert{lo, hi, static_cast<std::int32_t>(n)};
}

std::string SpacingText(const SpacingInsert& s) {
    return std::to_string(s.PinA) + " , " + std::to_string(s.PinB) + " , " + std::to_string(s.Pitches);
}

// Checks only the number of fields, not ranges, sides or repeats as ParseSpacingInsert does; a
// value that cannot be rounded to 32 bits becomes 0.
std::optional<SpacingInsert> SpacingFromText(std::string_view text) {
    const CommaList fields = ParseCommaTokens(text);
    if (fields.Count() != 3) return std::nullopt;
    const auto value = [&](std::size_t i) { return base::RoundToInt32(fields.CommaValues[i]).value_or(0); };
    return SpacingInsert{value(1), value(2), value(3)};
}

TapCheck ParseTap(std::string_view text, const CoilTable& coils, const std::vector<TapRec>& taps,
                  TapRec& tap) {
    const CommaList fields = ParseCommaTokens(base::TrimBlanks(text));
    if (fields.Count() != 3) return TapCheck::Refused;
    const double c = fields.CommaValues[1], t = fields.CommaValues[2];
    const std::int32_t coilCount = LastIndex(coils);
    if (c < 1 || c > coilCount) return TapCheck::Refused;
    const auto coil = base::RoundToInt32(c).value_or(0);
    // The coil number has to pass before its Turns is read. A coil of 5 turns takes taps at 1 to
    // 4, a coil of one turn none.
    if (coil < 1 || coil > coilCount || t < 1 || t > coils[static_cast<std::size_t>(coil)].Turns - 1)
        return TapCheck::Refused;
    const std::string name(base::TrimBlanks(fields.CommaTokens[3]));
    if (name.empty()) return TapCheck::Refused;
    // Tap names are unique across all coils and taps, not just within the tap's own coil. `tap` is
    // written only once both loops have passed.
    for (std::size_t k = 1; k < coils.size(); ++k)
        if (coils[k].StartName == name || coils[k].EndName == name) return TapCheck::NameTaken;
    for (const TapRec& listed : taps)
        if (listed.Name == name) return TapCheck::NameTaken;
    tap = {coil, base::RoundToInt32(t).value_or(1), name};
    return TapCheck::Accepted;
}

std::string TapText(const TapRec& tap) {
    return std::to_string(tap.Coil) + " , " + std::to_string(tap.Turn) + " , " + tap.Name;
}

bool TakeCoilNames(std::string_view text, CoilTable& coils, std::int32_t coil) {
    if (coil < 1 || coil > LastIndex(coils)) return false;
    const CommaList fields = ParseCommaTokens(base::TrimBlanks(text));
    if (fields.Count() != 2) return false;
    const std::string start(base::TrimBlanks(fields.CommaTokens[1])),
        end(base::TrimBlanks(fields.CommaTokens[2]));
    // With either name blank the clash check is skipped and both are stored. Since both are filled
    // in here, a coil without names cannot match. A refusal leaves the coil as it was.
    if (!start.empty() && !end.empty())
        for (std::size_t k = 1; k < coils.size(); ++k) {
            if (static_cast<std::int32_t>(k) == coil) continue;
            for (const std::string* name : {&start, &end})
                if (*name == coils[k].StartName || *name == coils[k].EndName) return false;
        }
    coils[static_cast<std::size_t>(coil)].StartName = start;
    coils[static_cast<std::size_t>(coil)].EndName = end;
    return true;
}

CoilTable DefaultCoils(std::int32_t count) {
    CoilTable coils(static_cast<std::size_t>(std::max(count, 0)) + 1);
    // An odd count puts the extra coil on the left: 3 coils give 2 left and 1 right.
    const std::int32_t left = (count + 1) / 2;
    for (std::int32_t i = 1; i <= count; ++i) {
        WizardCoilRec& coil = coils[static_cast<std::size_t>(i)];
        coil.StartName = std::to_string(i);
        coil.EndName = std::to_string(i) + "a";
        coil.Side = i <= left ? kCoilLeft : kCoilRight;
    }
    return coils;
}

std::string ModelName(std::span<const common::SimModelRec> models, std::int32_t code) {
    const auto model = std::find_if(models.begin(), models.end(),
                                    [code](const common::SimModelRec& m) { return m.Code == code; });
    return model != models.end() ? model->Name : std::string();
}

}  // namespace editor::wizard
