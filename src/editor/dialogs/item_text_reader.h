// Reads item text back: one comma-separated record a line, closed by an "@END" line, lengths in the
// display unit. Only a text read whole down to "@END" is accepted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/localisation.h"
#include "kernel/records.h"

namespace editor::dialogs {

struct TextEntryRec {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t PaShiftX = 0;
    std::int32_t PaShiftY = 0;
    std::int32_t PaAngle = 0;
    std::string Name;          // at most 15 characters
    std::string SimName;       // at most 15 characters
    std::int32_t Visible = 0;  // -1: pinout text visible
    std::int32_t SwapLevel = 0;
};

struct TextPadRec {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Rotation = 0;
};

/// What a text is read against.
struct ItemTextRequest {
    std::string_view Text;  // as shown, lines ended by CR LF
    std::int32_t EditDomain = 1;
    std::int32_t EditKind = 2;
    /// The item every item record starts from; `ItemTextBase` gives it.
    kernel::ItemRec BaseItem{};
    float UnitScale = 1.0F;
    std::int32_t CoordScale = 100000;
    std::int32_t MaxGapSize = 508000;
};

enum class ItemTextError : std::int32_t {
    None = 0,
    WrongFormat = 1,
    OutOfRange = 2,
    OutOfContext = 3,
    WrongLayer = 4,
    WidthOutOfRange = 5,
    GapOutOfRange = 6,
    UnknownItem,
    TextMissing,
    EndMissing,
};

struct ItemTextResult {
    std::vector<kernel::ItemRec> TextItemRecords;
    std::vector<TextEntryRec> TextEntryRecords;
    std::vector<TextPadRec> TextPadRecords;
    std::int32_t TextAccepted = 0;  // -1 when read whole
    std::string TextBuffer;         // the text without its blanks
    ItemTextError Error = ItemTextError::None;
    std::string Keyword;  // of an unknown item, as written
    /// The part of the shown text to select on an error, in bytes of `ItemTextRequest::Text`.
    std::size_t SelStart = 0;
    std::size_t SelLength = 0;
};

[[nodiscard]] ItemTextResult ParseItemText(const ItemTextRequest& request);

/// The item records start from: the picked object when it is an item, else a new regular item, so
/// that an entry or pad picked before leaves nothing of an older item in the records.
[[nodiscard]] kernel::ItemRec ItemTextBase(const kernel::ItemRec& picked, std::int32_t pickedKind);

/// The text of an error, without the box's title.
[[nodiscard]] common::Msg ItemTextErrorMsg(ItemTextError error);

/// What the syntax-error box shows after its title: ":", CR LF and the localised text.
[[nodiscard]] std::string ItemTextErrorText(const ItemTextResult& result);

}  // namespace editor::dialogs
