/*
 * Sets, clears and shows the reference points kept in the engine variables. RefPointTool reads the
 * slot and the mode from the ribbon and hands the click to a RefPointKeeper, which works out the
 * point by typing, snapping or picking. Each change ends in ShowMarkers, which copies the points
 * to the view's marker slots and redraws. Slots 0 to 2 serve the operations, while slot 3 belongs
 * to the readout and is changed through Toggle.
 */
#include "editor/engine/ref_points.h"

#include "editor/engine/tools.h"
#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/symbol_services.h"

namespace editor::engine {
namespace {

// From kGrid on, a mode is its ribbon option plus one: option 4 gives kGrid and option 8 gives
// kAtCentre.
enum PointMode : int { kTyped = 4, kGrid = 5, kAtEntry = 6, kAtClick = 7, kAtCorner = 8, kAtCentre = 9 };
// This indexes the reference points, whereas kClearOption, also 3, indexes the ribbon's options.
constexpr int kReadoutPoint = 3;
constexpr int kClearOption = 3;
constexpr int kFirstPoint = 0;
constexpr int kFirstMode = 4;
constexpr int kLastMode = 8;

/// The view's marker slots show the reference points: the three of the options and the readout's.
void ShowRefMarkers(const RefPoints& refs, ViewState& view) {
    for (std::size_t n = 0; n < refs.size(); ++n) {
        MarkerSlot& slot = view.Markers[n];
        slot.Present = refs[n].Shown ? 1 : 0;
        // A hidden point keeps its place: the readout counts from it whether or not it shows.
        if (!refs[n].Shown) continue;
        slot.X = refs[n].At.X;
        slot.Y = refs[n].At.Y;
    }
}

}  // namespace

void RefPointKeeper::ShowMarkers() {
    ShowRefMarkers(vars_.Refs, view_);
    ports_.Screen.RefreshView();
}

std::optional<Point> RefPointKeeper::TypedPoint(std::string_view prompt) {
    const std::size_t unit = ports_.Settings.UnitIndex == kUnitMm ? 1 : 0;
    // The prompt must end in an open bracket, as the unit mark and the closing bracket are added
    // here.
    const auto answer = ports_.Prompts.InputBox(std::string(prompt) + ports_.Settings.UnitMarks[unit] +
                                                ")\r\n" + ports_.Local("Format: x,y", "1166") + "\r\n");
    if (!answer || answer->empty()) return std::nullopt;
    const CommaList tokens = ParseCommaTokens(*answer);
    if (tokens.Count() < 2) {
        ports_.Prompts.Beep();
        return std::nullopt;
    }
    // Turns typed units into stored coordinates: with a CoordScale of 1000 and a UnitScale of 10,
    // a typed 2 becomes 200. The parsed values count from 1.
    const double factor = ports_.Settings.CoordScale / static_cast<double>(ports_.Settings.UnitScale[unit]);
    const double x = tokens.CommaValues[1] * factor, y = tokens.CommaValues[2] * factor;
    // A typed point beyond the world is refused, never wrapped.
    if (!InWorld(x, y)) {
        ports_.Prompts.Beep();
        return std::nullopt;
    }
    return Point{Round32(x), Round32(y)};
}

// The point starts as the click and stays so for kAtClick and for a mode that matches no case. An
// index outside 0 to 2 is ignored, which keeps the readout's slot out of reach.
void RefPointKeeper::Set(Point at, int mode, int index) {
    if (index < 0 || index > 2) return;
    std::optional<Point> point = at;
    if (mode == kTyped) {
        point = TypedPoint("P" + std::to_string(index + 1) + " X,Y (");
    } else if (mode == kGrid) {
        (void)snapping_.SnapPoint(*point);
    } else if (mode == kAtEntry || mode == kAtCorner || mode == kAtCentre) {
        const auto pick = picked_.At(at);
        const bool wantEntry = mode == kAtEntry;
        // Entry mode takes entries and pads, the corner and centre modes take items; a miss leaves
        // the old reference point alone. Read must succeed first, because it fills the records and
        // grips used below.
        if (!pick || IsEntryOrPadKind(pick->Kind) != wantEntry || !picked_.Read(pick->Index, pick->Kind, at))
            return;
        const PickedObject& p = picked_.Object();
        if (wantEntry)
            point = Point{p.PickedEntryRec.X, p.PickedEntryRec.Y};
        else
            point = mode == kAtCorner ? vars_.Grips.GripPoint : vars_.Grips.GripCentre;
    }
    if (!point) return;
    vars_.Refs[static_cast<std::size_t>(index)] = {true, *point};
    ShowMarkers();
}

void RefPointKeeper::Clear(bool all) {
    if (!all) {
        ports_.Ribbon.SetOption(kClearOption, false);
        // The lowest pressed option wins and ends the call; with none pressed, control falls
        // through to clearing all three.
        for (int n = 0; n < 3; ++n) {
            if (!ports_.Ribbon.Option(n)) continue;
            vars_.Refs[static_cast<std::size_t>(n)].Shown = false;
            ports_.Ribbon.SetOption(n, false);
            ShowMarkers();
            return;
        }
    }
    for (std::size_t n = 0; n < 3; ++n) vars_.Refs[n].Shown = false;
    vars_.NextRefPoint = 0;
    ShowMarkers();
}

void RefPointKeeper::Toggle(int source) {
    RefPoint& readout = vars_.Refs[kReadoutPoint];
    if (readout.Shown) {
        // Resets the whole point, not just its Shown flag as Clear does.
        readout = {};
        ShowMarkers();
        return;
    }
    std::optional<Point> point = vars_.LastMouse;
    if (source == 1) {
        (void)snapping_.SnapPoint(*point);
    } else if (source == 2) {
        point = TypedPoint(ports_.Local("Ref.point X,Y (", "991098"));
    }
    if (!point) return;
    readout = {true, *point};
    ShowMarkers();
}

// The keeper is built anew for each call, so what must last lives in Vars and View.
RefPointKeeper ToolSite::Refs() const {
    return {Ports, View, Vars, Start.Drags(), Picked};
}

void RefPointTool(const ToolSite& site, Point at) {
    ToolRibbon& ribbon = site.Ports.Ribbon;
    if (ribbon.Option(kClearOption)) {
        site.Refs().Clear(false);
        return;
    }
    int index = -1;
    for (int n = kFirstPoint; n < kClearOption && index < 0; ++n)
        if (ribbon.Option(n)) index = n;
    if (index < 0) {
        // With no slot pressed, point 0 is used and its option pressed, so that the ribbon shows
        // which point was set.
        index = 0;
        ribbon.SetOption(kFirstPoint, true);
    }
    site.Vars.NextRefPoint = index;
    // 10 matches no PointMode, so without a pressed mode the click is taken as it is.
    int mode = 10;
    for (int n = kFirstMode; n <= kLastMode; ++n) {
        if (ribbon.Option(n)) {
            mode = n + 1;
            break;
        }
    }
    site.Refs().Set(at, mode, index);
}

}  // namespace editor::engine
