// Placement styles: which sides a style deals the entries to, and the dealing itself.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/wizards/symbol/wizard_records.h"

namespace editor::wizard {

inline constexpr std::int32_t kPlacementStyleCount = 16;

/// The side sequence of the style at that list position; empty outside 0..15. "Auto" depends on the
/// entry count.
[[nodiscard]] std::vector<std::int32_t> StyleSides(std::int32_t style, std::int32_t entryCount);

struct DealRequest {
    std::int32_t Style = 0;
    std::int32_t EntryCount = 0;
    bool CountChanged = false;  // every entry starts afresh
    bool Redeal = false;        // the style changed: every entry gets its style side again
};

/// Resizes the table to the entry count and deals the entries in runs of the rounded-up share, so
/// the last side may be short. Returns whether any entry was reset, which clears all spacing.
bool DealEntries(EntryTable& entries, const DealRequest& request);

/// Puts "~" in front of every inverted, named entry and takes one off every other entry.
void SyncInversionMarks(EntryTable& entries);

/// The entry's name without a leading "~", stored back.
std::string StripInversionMark(WizardEntryRec& entry);

/// SpaceX and SpaceY of every entry back to 0.
void ClearSpacing(EntryTable& entries);

}  // namespace editor::wizard
