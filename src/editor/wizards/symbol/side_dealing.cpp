/*
 * Spreads a symbol's entries over its sides and keeps the "~" marks in their names in step with
 * the inversion flags. DealEntries sizes the table, asks StyleSides for the side sequence and
 * hands out runs of entries; if any was reset it clears the spacing, and then it syncs the marks.
 * Entries are numbered from 1, so the table is one longer than the count.
 */
#include "editor/wizards/symbol/side_dealing.h"

#include <array>
#include <string>

namespace editor::wizard {
namespace {

constexpr std::int32_t L = kSideLeft, R = kSideRight, T = kSideTop, B = kSideBottom;
constexpr std::int32_t kAutoTwoSideLimit = 20;

// By list position; the captions name the sides dealt.
const std::array<std::vector<std::int32_t>, kPlacementStyleCount> kStyles = {{
    {L, R},  // Auto, replaced below
    {L},
    {R},
    {T},
    {B},
    {L, R},
    {L, T},
    {L, B},
    {R, T},
    {R, B},
    {T, B},
    {L, T, B},
    {R, T, B},
    {L, R, T},
    {L, R, T, B},
    {L, B, R, T},
}};

}  // namespace

std::vector<std::int32_t> StyleSides(std::int32_t style, std::int32_t entryCount) {
    if (style < 0 || style >= kPlacementStyleCount) return {};
    // Auto deals 20 entries to two sides and 21 to four.
    if (style == 0)
        return entryCount <= kAutoTwoSideLimit ? std::vector<std::int32_t>{L, R}
                                               : std::vector<std::int32_t>{L, B, R, T};
    return kStyles[static_cast<std::size_t>(style)];
}

bool DealEntries(EntryTable& entries, const DealRequest& request) {
    const std::int32_t count = request.EntryCount < 0 ? 0 : request.EntryCount;
    entries.resize(static_cast<std::size_t>(count) + 1);
    const std::vector<std::int32_t> sides = StyleSides(request.Style, count);
    // The table is already resized here, so a bad style or a zero count still changes its length.
    if (sides.empty() || count == 0) return false;
    const auto sideCount = static_cast<std::int32_t>(sides.size());
    // Rounding up keeps the index into the sequence in range: 5 entries on 4 sides give a share of
    // 2, so entry 5 takes index 2 and the fourth side gets nothing.
    const std::int32_t share = (count + sideCount - 1) / sideCount;
    bool reset = false;
    for (std::int32_t n = 1; n <= count; ++n) {
        const std::int32_t side = sides[static_cast<std::size_t>((n - 1) / share)];
        WizardEntryRec& entry = entries[static_cast<std::size_t>(n)];
        // A reset leaves Inverted and SimName alone.
        if (entry.Side == kSideNone || request.CountChanged) {
            entry.PinoutVisible = -1;
            entry.Name = std::to_string(n);
            entry.SwapLevel = -1;
            entry.Side = side;
            reset = true;
        }
        if (request.Redeal) entry.Side = side;
    }
    if (reset) ClearSpacing(entries);
    // A reset name is a plain number; an inverted entry must show its mark again.
    SyncInversionMarks(entries);
    return reset;
}

std::string StripInversionMark(WizardEntryRec& entry) {
    if (!entry.Name.empty() && entry.Name.front() == '~') entry.Name.erase(0, 1);
    return entry.Name;
}

// An empty name gets no mark, and an Inverted value other than 0 or 1 leaves the name as it is.
void SyncInversionMarks(EntryTable& entries) {
    for (std::size_t n = 1; n < entries.size(); ++n) {
        WizardEntryRec& entry = entries[n];
        const bool marked = !entry.Name.empty() && entry.Name.front() == '~';
        if (!marked && entry.Inverted == 1 && !entry.Name.empty()) entry.Name.insert(0, 1, '~');
        if (marked && entry.Inverted == 0) StripInversionMark(entry);
    }
}

void ClearSpacing(EntryTable& entries) {
    for (WizardEntryRec& entry : entries) entry.SpaceX = entry.SpaceY = 0;
}

}  // namespace editor::wizard
