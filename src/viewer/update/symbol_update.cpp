/*
 * Works on one symbol in the kernel's store by its id and keeps no state of its own: callers hold
 * the SymbolView and the index of the picked entry. The bulk operations reach entries only through
 * a mark bit, so OpenUpdateSet has to run before them and CloseUpdateSet after the last. The
 * functions that write typed values do not test their range; a caller does that first with
 * IsRejectedKey and ShiftInRange.
 */
#include "viewer/update/symbol_update.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "common/command_lists.h"
#include "common/kernel_text.h"
#include "common/pinout_assignment.h"
#include "common/sim_code_rows.h"
#include "kernel/kernel.h"

namespace viewer::update {
namespace {

constexpr std::int32_t kZoomStep = 635;  // a quarter of 2540 units per pixel

// When the rounding gives no value, the result is the reach limit on the value's own side of zero,
// so callers always get a number to go on with.
std::int32_t Round(double value) {
    return base::RoundToInt32(value).value_or(value < 0 ? -kPointLimit : kPointLimit);
}

std::int32_t Clamped(std::int32_t v) {
    return std::clamp(v, -kPointLimit, kPointLimit);
}

// Each search restarts at n + 1, so the visitor may change the entry it is given, even its mark,
// without cutting the walk short. An entry that cannot be read is passed over.
template <typename Visit>
void ForEachUpdateEntry(kernel::SymbolId symbol, Visit visit) {
    const kernel::Array entries = kernel::S_SymbolEntryArray(symbol);
    for (std::int32_t n = kernel::OA_SearchMask(entries, 1, kUpdateSetBit); n > 0;
         n = kernel::OA_SearchMask(entries, n + 1, kUpdateSetBit)) {
        kernel::EntryRec rec{};
        if (kernel::S_ReadEntry(symbol, n, rec)) visit(n, rec);
    }
}

}  // namespace

SymbolView FitFrame(const kernel::ExtentRec& frame, int pixelWidth, int pixelHeight) {
    SymbolView view;
    // The subtraction is done in double because two 32-bit edges far apart could overflow. Edges
    // at -200 and 600 give 800 / 2 - 200 = 200.
    view.ViewCentre = {Round((double(frame.Xmax) - frame.Xmin) / 2 + frame.Xmin),
                       Round((double(frame.Ymax) - frame.Ymin) / 2 + frame.Ymin)};
    float w = std::fabs(float(frame.Xmax) - float(frame.Xmin));
    float h = std::fabs(float(frame.Ymax) - float(frame.Ymin));
    if (w == 0) w = 1;
    if (h == 0) h = 1;
    // A drawing without a size yet counts as one pixel, which keeps the divisions below defined.
    const float pw = float(std::max(pixelWidth, 1));
    const float ph = float(std::max(pixelHeight, 1));
    // The larger ratio wins, so the frame fits in both directions. A frame of 420000 by 170000 in
    // 420 by 340 pixels gives 1000 and 500, hence a scale of 6080 with limits 1216 and 12160.
    const double r = std::max(w / pw, h / ph);
    view.ZoomFactor = r > 1 ? Round(r + 5080) : 1;
    // A fifth of the fit, but never below one unit per pixel, which the drawing needs.
    view.ZoomMin = std::max(Round(view.ZoomFactor / 5.0), 1);
    view.ZoomMax = 2 * view.ZoomFactor;
    return view;
}

SymbolView FitSymbolView(kernel::SymbolId symbol, int pixelWidth, int pixelHeight) {
    // The symbol is placed before it is framed, so both frames are taken at the datum. A frame
    // that fails is emptied rather than used half filled.
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    if (symbol == 0 || !kernel::S_FrameSymbolItems(symbol, 1025, items)) items = {};
    if (symbol == 0 || !kernel::S_FrameSymbolEntries(symbol, -1, entries)) entries = {};
    return FitFrame(common::UniteFrames(items, entries), pixelWidth, pixelHeight);
}

void ZoomStep(SymbolView& view, bool zoomIn, kernel::PointRec mouse) {
    // A step that would pass a limit stops on it: from 1500 with a lower limit of 1216, zooming in
    // gives 1216, not 865. The centre moves even when the scale cannot.
    view.ZoomFactor = zoomIn ? std::max(view.ZoomFactor - kZoomStep, view.ZoomMin)
                             : std::min(view.ZoomFactor + kZoomStep, view.ZoomMax);
    view.ViewCentre = mouse;
}

kernel::PointRec ClampPoint(kernel::PointRec point) {
    return {Clamped(point.X), Clamped(point.Y)};
}

// Items lose the mark as well, so a bit left from earlier use cannot bring them into the set.
void OpenUpdateSet(kernel::SymbolId symbol) {
    kernel::OA_MaskAll(kernel::S_SymbolItemArray(symbol), 0, kUpdateSetBit);
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(symbol), kUpdateSetBit, kUpdateSetBit);
}

void CloseUpdateSet(kernel::SymbolId symbol) {
    kernel::OA_MaskAll(kernel::S_SymbolItemArray(symbol), 0, kUpdateSetBit);
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(symbol), 0, kUpdateSetBit);
}

EntryPick FindEntryAt(kernel::SymbolId symbol, kernel::PointRec point, std::int32_t aperture,
                      std::int32_t editDomain) {
    // The search starts at entry 1, so index 0 is free to mean that nothing was picked.
    const std::int32_t n =
        kernel::OA_Cover(kernel::S_SymbolEntryArray(symbol), 1, point.X, point.Y, aperture);
    if (n <= 0) return {};
    return {n, editDomain == 1 ? kSchematicEntryKind : kPadKind};
}

// The mask limits the change to the visibility bit; the update set mark in the same word survives.
void SetPinoutVisibility(kernel::SymbolId symbol, std::int32_t entry, bool visible) {
    kernel::O_Mask(kernel::S_Entry(symbol, entry), visible ? kPinoutVisibleBit : 0, kPinoutVisibleBit);
}

void SetAllPinoutVisibility(kernel::SymbolId symbol, bool invisible) {
    ForEachUpdateEntry(
        symbol, [&](std::int32_t n, const kernel::EntryRec&) { SetPinoutVisibility(symbol, n, !invisible); });
}

void FixAllPinoutTexts(kernel::SymbolId symbol) {
    kernel::ExtentRec frame{};
    if (!kernel::S_FrameSymbolEntries(symbol, kUpdateSetBit, frame)) frame = {};
    // Left and right are told apart by the middle of the marked entries alone; the symbol's items
    // play no part.
    const std::int32_t cx = Round((double(frame.Xmax) - frame.Xmin) / 2 + frame.Xmin);
    ForEachUpdateEntry(symbol, [&](std::int32_t n, const kernel::EntryRec& e) {
        std::int32_t angle = 0;
        // With entries from X 0 to 10000 the middle is 5000: an entry at 10000 gets -5000, while
        // those at 0 and at exactly 5000 get 3000.
        std::int32_t dx = e.X > cx ? -5000 : 3000;
        std::int32_t dy = 2000;
        // Corner entries are not strictly between the sides, so they keep the side placement. If
        // all entries share one Y, both edge tests hold and the Ymax values win.
        const bool between = frame.Xmin < e.X && e.X < frame.Xmax;
        if (between && e.Y == frame.Ymin) {
            angle = 90000;
            dx = -2000;
            dy = -1000;
        }
        if (between && e.Y == frame.Ymax) {
            angle = 90000;
            dx = -1000;
            dy = -6000;
        }
        kernel::S_ChangeEntryPA(symbol, n, dx, dy, angle);
    });
}

std::optional<SimNameRows> ReadSimNameRows(std::int32_t simCode, const common::SimModelTable& models) {
    if (simCode == 0) return std::nullopt;
    const common::SimModelRec* model = common::FindSimModel(models, simCode);
    if (model == nullptr || model->Items.empty()) return std::nullopt;
    SimNameRows rows{model->Name, {""}};
    const common::TokenList pins = common::UnpackList(model->Items);
    // Tokens count from 1 and one row is already present, so pin name i lands in row i.
    for (int i = 1; i <= pins.Count(); ++i) rows.Rows.push_back(pins.Text(i));
    return rows;
}

bool IsRejectedKey(char key) {
    return !((key >= '0' && key <= '9') || key == '.' || key == '-' || key == '\r' || key == '\b');
}

// The test is made in double before any conversion to an integer, so an oversized number is
// refused instead of wrapping. Both limits themselves are in range.
bool ShiftInRange(std::string_view text, const common::Units& units, std::int32_t unit) {
    const double value =
        common::ValText(text) / units.UnitScale[unit == common::kUnitMm ? 1 : 0] * units.CoordScale;
    return std::fabs(value) <= kPointLimit;
}

std::int32_t ShiftFromText(std::string_view text, const common::Units& units, std::int32_t unit) {
    return units.ReadLength(text, unit).value_or(0);
}

std::string ConvertShiftText(std::string_view text, const common::Units& units, std::int32_t from,
                             std::int32_t to) {
    // The text is first brought to database units by the old unit's scale; LengthNumber then
    // expresses that in the new one.
    const float value =
        float(common::ValText(text) * units.CoordScale / units.UnitScale[from == common::kUnitMm ? 1 : 0]);
    return units.LengthNumber(value, to);
}

void FixPinoutText(kernel::SymbolId symbol, std::int32_t entry, std::int32_t dx, std::int32_t dy) {
    // The kernel call takes the angle together with the shifts, so the present angle is read first
    // and handed back.
    kernel::EntryRec rec{};
    if (!kernel::S_ReadEntry(symbol, entry, rec)) return;
    kernel::S_ChangeEntryPA(symbol, entry, dx, dy, rec.PaAngle);
}

void SetSwapLevel(kernel::SymbolId symbol, std::int32_t entry, std::string_view typed) {
    kernel::EntryRec rec{};
    if (!kernel::S_ReadEntry(symbol, entry, rec)) return;
    // A number that cannot be rounded to 32 bits sets level 0. The name goes along because the
    // call writes name and level together.
    const std::int32_t level = base::RoundToInt32(common::ValText(typed)).value_or(0);
    kernel::S_ChangeEntryAttrib(symbol, entry, common::PtrToStr(rec.NamePtr), level);
}

}  // namespace viewer::update
