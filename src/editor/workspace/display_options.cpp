/*
 * Turns the option and settings records into menu ticks and marker colours, with no state of its
 * own. MenuChecks builds the full list on each call, so a caller can apply it after a change
 * without knowing which option moved. Of the colour functions, MarkerColour gives the fixed colour
 * of a domain and DrawColourFor lays the monochrome switch over it.
 */
#include "editor/workspace/display_options.h"

#include "editor/workspace/edit_session.h"

namespace editor {
namespace {

std::string Indexed(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

// Both groups are compared with the one choice and their numbers do not overlap, so at most one of
// the 32 items is ticked. Choice 32 ticks M_Ccolor(32), while 50 would tick none.
void AddColourChecks(std::vector<MenuCheck>& checks, std::int32_t choice) {
    for (int i = 0; i < 16; ++i) checks.push_back({Indexed("M_Scolor", i), choice == i});
    for (int i : {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 62, 63}) {
        checks.push_back({Indexed("M_Ccolor", i), choice == i});
    }
}

void AddLayerChecks(std::vector<MenuCheck>& checks, const EditorSettings& settings) {
    checks.push_back({"M_LayComp", settings.ActiveSide == 0});
    checks.push_back({"M_LaySold", settings.ActiveSide == 1});
    // Each side has its own selected layer, ticked whichever side is active.
    for (int i = 0; i < 16; ++i) checks.push_back({Indexed("M_SelLayC", i), settings.SelectedLayer[0] == i});
    // Solder-side item k shows layer 47 - k, so the outermost layer comes first.
    for (int k = 16; k < 32; ++k)
        checks.push_back({Indexed("M_SelLayS", k), settings.SelectedLayer[1] == 47 - k});
}

}  // namespace

// A domain other than layout, kDomainNone included, gets the schematic colour.
std::int32_t MarkerColour(std::int32_t editDomain) {
    return editDomain == kDomainLayout ? 223 : 191;
}

std::int32_t DrawColourFor(std::int32_t editDomain, const DisplayOptions& options) {
    const bool mono = editDomain == kDomainLayout ? options.MonoLayout : options.MonoSchematic;
    return mono ? 0 : MarkerColour(editDomain);
}

std::vector<MenuCheck> MenuChecks(const DisplayOptions& options, const EditorSettings& settings) {
    std::vector<MenuCheck> checks;
    AddColourChecks(checks, options.ColourChoice);
    for (int i = 0; i < 5; ++i) checks.push_back({Indexed("M_DrawStyle", i), options.StyleChoice == i});
    AddLayerChecks(checks, settings);
    for (int i = 0; i < 3; ++i) checks.push_back({Indexed("M_XYmeasure", i), options.CoordOrigin == i});
    // M_TrueSize reads its bit inverted, since a set kTrueSizeOff means off: with LayoutViewFlags
    // 0xA0 it is unticked while M_PadFrame is ticked. M_PlayerTop and M_LayerSq tick on one exact
    // value, 1 and 2, not on any nonzero one.
    checks.insert(checks.end(), {
                                    {"M_Tbar", options.ToolbarOn},
                                    {"M_Sbars", options.ScrollBarsOn},
                                    {"M_Tpan", options.SettingsPanelOn},
                                    {"M_PlayerTop", options.ActiveLayerOnTop == 1},
                                    {"M_LayerSq", options.StackedLayers == 2},
                                    {"M_PAtext", options.ShowPaText},
                                    {"M_Enumber", options.ShowEntryNumbers},
                                    {"M_MonoSch", options.MonoSchematic},
                                    {"M_TrueSize", (options.LayoutViewFlags & kTrueSizeOff) == 0},
                                    {"M_PadFrame", (options.LayoutViewFlags & kPadFramesOn) != 0},
                                    {"M_AgapView", options.AirgapView},
                                    {"M_HrfView", options.ShowHrfItems},
                                    {"M_Pnumber", options.ShowPadNumbers},
                                    {"M_MonoLay", options.MonoLayout},
                                    {"M_Inches", settings.UnitIndex == kUnitInch},
                                    {"M_Mm", settings.UnitIndex == kUnitMm},
                                });
    return checks;
}

}  // namespace editor
