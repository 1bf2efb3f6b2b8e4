/*
 * Joins localised fragments with numbers and names into the windows' captions and prompts. The
 * order of the parts is fixed in code, so a translation can change the wording of each fragment
 * but not where a name or number stands. Some message ids serve several texts.
 */
#include "common/pinout_texts.h"

#include "common/part_tables.h"

namespace common {

std::string PinoutCaption(PinoutPrompts& prompts, std::int32_t group, std::string_view groupName,
                          std::string_view symbolName) {
    std::string caption = prompts.Local("Define Pinout for Group number #", "99520");
    caption += WithBlank(group) + prompts.Local(" named: ", "99917");
    caption += groupName;
    caption += prompts.Local(" (Smb: ", "99117");
    caption += symbolName;
    caption += ")";
    return caption;
}

std::string DefinedPinoutCaption(PinoutPrompts& prompts, std::int32_t group, std::string_view symbolName) {
    std::string caption = prompts.Local("Defined Pinouts for Group number #", "1265");
    caption += WithBlank(group) + prompts.Local(" (Smb: ", "99117");
    caption += symbolName;
    caption += ")";
    return caption;
}

std::string SelectEntryPrompt(PinoutPrompts& prompts) {
    // Only the first part goes through the message table; the key help is the same in each
    // language.
    return prompts.Local("Select Entry", "991177") + " [ShiftU - ZoomUp, ShiftD - ZoomDwn, ShiftF - Focus]";
}

std::string SelectPinPrompt(PinoutPrompts& prompts, std::int32_t index, std::string_view name) {
    std::string text = prompts.Local("Select Pin for Entry: #", "991190");
    text += WithBlank(index) + prompts.Local(" named: ", "99917");
    text += name;
    return text;
}

std::string PinListCaption(PinoutPrompts& prompts, std::string_view label, std::string_view packageName,
                           std::int32_t pinCount) {
    // With the label "Pins: none", package DIP14 and 14 pins this gives "Pins:DIP14 ( 14 pins)" in
    // the default texts. The colon is kept but not the blank after it, and a label without a colon
    // is dropped whole.
    const std::size_t colon = label.find(':');
    std::string caption(colon == std::string_view::npos ? std::string_view() : label.substr(0, colon + 1));
    caption += packageName;
    caption += " (" + WithBlank(pinCount) + prompts.Local(" pins)", "991049");
    return caption;
}

}  // namespace common
