// The view and preference options of the main window, and the menu ticks they give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/workspace/editor_settings.h"
#include "editor/workspace/layers.h"

namespace editor {

enum ViewFlagBits : std::int32_t {
    kTrueSizeOff = 0x20,
    kPadFramesOn = 0x80,
};

enum CoordOriginValue : std::int32_t { kOriginCentre = 0, kOriginSymbolDatum = 1, kOriginRefPoint = 2 };

struct DisplayOptions {
    std::int32_t ActiveLayerOnTop = 0;
    std::int32_t StackedLayers = 0;
    bool ShowPaText = false;
    bool ShowEntryNumbers = false;
    bool ShowPadNumbers = false;
    bool ShowNumbers = false;
    bool ShowHrfItems = false;
    bool MonoSchematic = false;
    bool MonoLayout = false;
    std::int32_t LayoutViewFlags = kTrueSizeOff;
    std::int32_t SchematicViewFlags = 0;
    bool AirgapView = false;
    bool MeasureMode = false;
    std::int32_t CoordOrigin = kOriginCentre;
    std::int32_t ColourChoice = 32;
    std::int32_t StyleChoice = 0;
    bool ToolbarOn = true;
    bool ScrollBarsOn = true;
    bool SettingsPanelOn = true;
    /// The answer of the engine's popup question: true for Yes.
    bool QueryAnswer = false;
    /// A layer was chosen from the Layer menu; the editing engine then puts changed items on it.
    bool LayerChosen = false;
    /// The layers drawn; the active-layers dialog and the layers an object uses set them.
    LayerFlags ActiveLayers = AllLayers();
    /// The active layers as the padstack selection dialog found them when it last opened; none
    /// before it has opened once.
    LayerFlags SavedLayers{};
};

/// The colour of markers and labels: the domain's contrast colour, or 0 while it is shown in
/// monochrome. Only drawing uses it; what is stored in items takes `MarkerColour`.
[[nodiscard]] std::int32_t DrawColourFor(std::int32_t editDomain, const DisplayOptions& options);

/// The domain's contrast colour: 191 schematic, 223 layout.
[[nodiscard]] std::int32_t MarkerColour(std::int32_t editDomain);

struct MenuCheck {
    std::string Name;
    bool Checked = false;
};

/// Every tick of the option menus, from state alone, so that no tick can drift from what it shows.
[[nodiscard]] std::vector<MenuCheck> MenuChecks(const DisplayOptions& options,
                                                const EditorSettings& settings);

}  // namespace editor
