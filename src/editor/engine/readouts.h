// The message line while something is dragged or shaped: sizes, angles and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/workspace/editor_messages.h"
#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"

namespace editor::engine {

struct ReadoutContext {
    const EditorSettings& Settings;
    const LocalMessage& Local;
    /// Set in the layout domain: the item's layer name and line width follow.
    bool Layout = false;
    std::string LayerName;
};

/// The readout of a dragged item, or of a shaped one (`shaping`, which names a text by itself).
[[nodiscard]] std::string ItemReadout(const ReadoutContext& c, const kernel::ItemRec& item, double angle,
                                      bool shaping, std::string_view text);

/// "ENTRY # 3 named: A simname: B", "PAD #1 3 @=90.0°" or the pin-text marker's line.
[[nodiscard]] std::string EntryReadout(const ReadoutContext& c, std::int32_t kind, std::int32_t number,
                                       std::string_view name, std::string_view simName, double angle);

[[nodiscard]] std::string TextDragReadout(const ReadoutContext& c, const kernel::ItemRec& text, double angle);

/// An angle in degrees as the readouts show it, with the degree sign.
[[nodiscard]] std::string DegreesText(const EditorSettings& settings, double degrees);

}  // namespace editor::engine
