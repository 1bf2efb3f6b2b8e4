// The operation's reference points 0 to 2 and the readout's reference point 3.
#include "editor/engine/engine.h"
#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/symbol_services.h"

namespace editor::engine {
namespace {

enum PointMode : int { kTyped = 4, kGrid = 5, kAtEntry = 6, kAtClick = 7, kAtCorner = 8, kAtCentre = 9 };
constexpr int kReadoutPoint = 3;
constexpr int kClearOption = 3;

/// The view's marker slots show the reference points: the three of the options and the readout's.
void ShowMarkers(const RefPoints& refs, ViewState& view) {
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

std::optional<Point> Engine::TypedPoint(std::string_view prompt) {
    const std::size_t unit = ctx_.Settings.UnitIndex == kUnitMm ? 1 : 0;
    const auto answer = ctx_.Prompts.InputBox(std::string(prompt) + ctx_.Settings.UnitMarks[unit] + ")\r\n" +
                                              ctx_.Local("Format: x,y", "1166") + "\r\n");
    if (!answer || answer->empty()) return std::nullopt;
    const CommaList tokens = ParseCommaTokens(*answer);
    if (tokens.Count() < 2) {
        ctx_.Prompts.Beep();
        return std::nullopt;
    }
    const double factor = ctx_.Settings.CoordScale / static_cast<double>(ctx_.Settings.UnitScale[unit]);
    const double x = tokens.CommaValues[1] * factor, y = tokens.CommaValues[2] * factor;
    // A typed point beyond the world is refused, never wrapped.
    if (!InWorld(x, y)) {
        ctx_.Prompts.Beep();
        return std::nullopt;
    }
    return Point{Round32(x), Round32(y)};
}

void Engine::SetRefPoint(Point at, int mode, int index) {
    if (index < 0 || index > 2) return;
    std::optional<Point> point = at;
    if (mode == kTyped) {
        point = TypedPoint("P" + std::to_string(index + 1) + " X,Y (");
    } else if (mode == kGrid) {
        (void)SnapPoint(*point);
    } else if (mode == kAtEntry || mode == kAtCorner || mode == kAtCentre) {
        const auto pick = PickAt(at);
        const bool wantEntry = mode == kAtEntry;
        if (!pick || IsEntryOrPadKind(pick->Kind) != wantEntry || !ReadPicked(pick->Index, pick->Kind, at))
            return;
        const PickedObject& p = ctx_.Picked;
        if (wantEntry)
            point = Point{p.PickedEntryRec.X, p.PickedEntryRec.Y};
        else
            point = mode == kAtCorner ? vars_.Grips.GripPoint : vars_.Grips.GripCentre;
    }
    if (!point) return;
    vars_.Refs[static_cast<std::size_t>(index)] = {true, *point};
    ShowMarkers(vars_.Refs, ctx_.View);
    ctx_.Screen.RefreshView();
}

void Engine::ClearRefPoints(bool all) {
    if (!all) {
        ctx_.Ribbon.SetOption(kClearOption, false);
        for (int n = 0; n < 3; ++n) {
            if (!ctx_.Ribbon.Option(n)) continue;
            vars_.Refs[static_cast<std::size_t>(n)].Shown = false;
            ctx_.Ribbon.SetOption(n, false);
            ShowMarkers(vars_.Refs, ctx_.View);
            ctx_.Screen.RefreshView();
            return;
        }
    }
    for (std::size_t n = 0; n < 3; ++n) vars_.Refs[n].Shown = false;
    vars_.NextRefPoint = 0;
    ShowMarkers(vars_.Refs, ctx_.View);
    ctx_.Screen.RefreshView();
}

void Engine::ToggleRefPoint(int source) {
    if (State() != OpState::Idle) return;
    RefPoint& readout = vars_.Refs[kReadoutPoint];
    if (readout.Shown) {
        readout = {};
        ShowMarkers(vars_.Refs, ctx_.View);
        ctx_.Screen.RefreshView();
        return;
    }
    std::optional<Point> point = vars_.LastMouse;
    if (source == 1) {
        (void)SnapPoint(*point);
    } else if (source == 2) {
        point = TypedPoint(ctx_.Local("Ref.point X,Y (", "991098"));
    }
    if (!point) return;
    readout = {true, *point};
    ShowMarkers(vars_.Refs, ctx_.View);
    ctx_.Screen.RefreshView();
}

}  // namespace editor::engine
