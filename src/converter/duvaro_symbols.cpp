// The package and schematic symbol imports, which share their flow and their work symbol.
#include <cmath>
#include <optional>

#include "base/paths.h"
#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/localisation.h"
#include "converter/conv_errors.h"
#include "converter/dbase_info.h"
#include "converter/duvaro_file.h"
#include "converter/duvaro_import.h"
#include "converter/duvaro_progress.h"
#include "converter/lib_access32.h"
#include "converter/unpack.h"
#include "kernel/items.h"

namespace converter {
namespace {

using Q32_kvxKernel::KernelGraphicItemData;
using Q32_kvxKernel::KernelRoot;

// The id the symbol under way has in the design's symbol map, from `Begin` until
// `DropWorkSymbol32` deletes it.
constexpr std::int32_t kWorkId = -1;
// The largest whole number of mils that still fits an int32 after scaling is 845466, which gives
// 2147483640.
constexpr std::int32_t kMil = 2540;  // 1/1000 inch in database units

// Indexed by the file's layer, which must be checked to be 0 to 11 first. Layers 9 and 10 share
// 12, and 4 and 11 share 4, so the file's layer cannot be told from the result.
constexpr std::int32_t QWTSchLayerMap[12] = {0, 1, 2, 6, 4, 7, 8, 9, 10, 12, 12, 4};
// Indexed by the file's flag value, 0 to 7: 1 and 2 change places, and 5 to 7 become 2.
constexpr std::int32_t QWTSchFlagMap[8] = {0, 2, 1, 3, 4, 2, 2, 2};

// A value of a field that goes into an integer property: rounded first, then scaled. Most fields
// are whole already and are taken as they are, which is what the rounding would give them.
[[gnu::noinline]] std::optional<std::int32_t> Rounded(double value) {
    return base::RoundToInt32(value);
}
inline std::optional<std::int32_t> Whole(double value) {
    // The range test has to come before the cast, which is undefined for a double that an int32
    // cannot hold. A NaN fails both comparisons and goes to `Rounded`.
    if (value >= INT32_MIN && value <= INT32_MAX) {
        const auto whole = static_cast<std::int32_t>(value);
        // 12.0 comes back from the cast unchanged and is taken; 12.4 comes back as 12, differs,
        // and is left to the rounding.
        if (static_cast<double>(whole) == value) return whole;
    }
    return Rounded(value);
}
inline std::optional<std::int32_t> Mils(double value) {
    // Rounding first keeps results on whole mils: 10.4 becomes 10 and then 25400, not 26416.
    const auto whole = Whole(value);
    return whole ? ScaleChecked(*whole, kMil) : std::nullopt;
}

// The text of a text record: within its first pair of quotes when it has them, trimmed.
std::string TextOfField(std::string_view field) {
    // An opening quote without a second one leaves everything after it as the text. Trimming comes
    // last, so blanks inside the quotes go too, and a text of blanks ends up empty, which makes
    // the callers skip the record.
    if (const auto open = field.find('"'); open != std::string_view::npos) field = field.substr(open + 1);
    if (const auto close = field.find('"'); close != std::string_view::npos) field = field.substr(0, close);
    return std::string(base::TrimBlanks(field));
}

std::int32_t TextStatus(double kind, double subKind, bool withThird) {
    // The values are compared unrounded, so a kind of 8.2 is not 8 and gives 1. Kind 8 gives 2, 4
    // or 8 by its sub-kind.
    if (kind != 8) return 1;
    if (subKind == 1) return 2;
    if (subKind == 2) return 4;
    if (withThird && subKind == 3) return 8;
    return 8;
}

// Arc angles in quarter degrees: the start made non-negative, a negative sweep turned round, both
// in thousandths. The same angles a repeated turn would give, without a loop a huge value would hang.
struct ArcAngles {
    double Start = 0;
    double Sweep = 0;
};
ArcAngles NormaliseArc(double start, double sweep) {
    double a = start / 4;
    double b = sweep / 4;
    // Two angles that are not negative pass through unchanged, so a start above 360 stays as it
    // is.
    if (a < 0 || b < 0) {
        if (a < 0) a += 360;
        if (b < 0) {
            // The arc is described from its other end: a start of 90 with a sweep of -45 becomes a
            // start of 45 with a sweep of 45.
            b = -b;
            a -= b;
        }
        if (a < 0) {
            // `fmod` keeps the sign, so one more turn may be needed: a start of -725 degrees is
            // -365 after the first addition, -5 after `fmod` and 355 at the end.
            a = std::fmod(a, 360.0);
            if (a < 0) a += 360;
        }
    }
    // Both are in degrees here; `Shape` multiplies them by 1000 before it adjusts them.
    return {a, b};
}

// One run over one input file, for packages when `layout_` is set and for schematic symbols
// otherwise. "@SYMBOL" makes a work symbol in the design, the records after it add pads, entries
// and items, and "@END" saves it to the library and drops it. Handlers return false only after
// showing a failure, which ends the run; a record that is unknown, has another field count or
// stands outside a symbol is passed over with true.
class SymbolImport {
  public:
    SymbolImport(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths, bool layout)
        : engine_(engine),
          k32_(engine.K32),
          panel_(panel),
          paths_(paths),
          layout_(layout),
          QWTTextBase(layout ? 16 : 0),
          library_(engine.K32, paths.Library, kernel::kSymbolLibTag) {}

    int Run() {
        auto file = DuvaroFile::Open(engine_.Boxes, paths_.InputFile);
        if (!file) return 0;
        // A run that stops on a failure leaves its work symbol in the design, so one may still be
        // there from before.
        DropWorkSymbol32(k32_);
        QWTSymName.clear();
        QWTSymbol = 0;
        panel_.LockQWTControls(true);
        std::string_view line;
        LineFields fields;
        while (!file->AtEnd()) {
            panel_.Yield();
            if (!file->Next(line)) break;
            if (line.empty()) continue;
            Unpack(line, fields);
            // A failure leaves the loop but not the method: the library must still be closed and
            // the controls, locked above, released.
            if (!Handle(fields)) break;
        }
        // Comes before the message, since it may set `saved_` to 0, and the count shown and
        // returned is to be what the library kept.
        KeepSaved();
        panel_.LockQWTControls(false);
        panel_.ShowMessage(common::GetLocalMessage("Converted", 4587) + NumberText(saved_) +
                           common::GetLocalMessage(" symbol(s)", 4588));
        return saved_;
    }

  private:
    // False ends the import, after its failure was shown.
    bool Handle(const LineFields& f) {
        const std::string_view keyword = f.Text(1);
        const int n = f.Count();
        if (keyword == "@SYMBOL") return Begin(f);
        if (keyword == "@END") return End();
        // "@E" is a pad of 7 fields in a package but an entry of 11 in a schematic symbol, so the
        // mode is settled before the keyword.
        if (layout_) {
            if (keyword == "@E") return n == 7 && QWTSymbol != 0 ? QWTCreatePad32(f) : true;
            if (keyword == "@P") return n == 4 && QWTSymbol != 0 ? QWTCreatePadstack(f) : true;
            if (keyword == "@ENDP") {
                // Items from here on go to the symbol's own array again.
                inPadStack_ = false;
                return true;
            }
            if (IsItem(keyword)) return LayoutItem(f);
        } else {
            if (keyword == "@E") return n == 11 && QWTSymbol != 0 ? QWTCreateEntry(f) : true;
            if (IsItem(keyword)) return SchematicItem(f);
        }
        return true;
    }

    static bool IsItem(std::string_view keyword) {
        // Besides "@T", these are the keywords `Shape` knows. A new shape has to be added in both
        // places.
        return keyword == "@L" || keyword == "@R" || keyword == "@C" || keyword == "@A" || keyword == "@T";
    }

    // The saves are put in place together once the file is read; when that fails, none is kept.
    void KeepSaved() {
        if (!library_.CloseTelling(engine_.Boxes, 40, !saveFailed_)) saved_ = 0;
    }

    bool Fail(std::int32_t code, std::string_view detail) {
        ShowConvError(engine_.Boxes, code, detail);
        return false;
    }

    bool Begin(const LineFields& f) {
        // Everything is reset before the field count is looked at. After an "@SYMBOL" with a wrong
        // count, `QWTSymbol` is therefore 0 and the records that follow are skipped rather than
        // added to the symbol before it. A symbol that had no "@END" is dropped here unsaved.
        inPadStack_ = false;
        DropWorkSymbol32(k32_);
        QWTSymName.clear();
        QWTSymbol = 0;
        if (f.Count() != (layout_ ? 2 : 3)) return true;
        QWTSymName = f.Text(2);
        QWTSymbol = k32_.Symbols.CreateSymbol(kWorkId, QWTSymName);
        // Any other id than the one asked for counts as a failure, as the rest of the import and
        // the drop rely on `kWorkId`.
        if (QWTSymbol != kWorkId) {
            QWTSymbol = 0;
            return Fail(38, QWTSymName);
        }
        // Fetched once here and used for every item that goes straight into this symbol.
        symbolItems_ = k32_.Symbols.SymbolItemArray(QWTSymbol);
        if (layout_) k32_.Objects.Mask(k32_.Symbols.Symbol(QWTSymbol), 2, 2);
        // Numbered by symbols saved, so after two saves this one shows as 3.
        progress_.Begin(QWTSymName, saved_ + 1);
        panel_.ShowProgress(progress_);
        return true;
    }

    bool End() {
        if (QWTSymbol != 0) {
            // The library keeps a name only up to a NUL: such a name is refused for what it is.
            if (QWTSymName.find('\0') != std::string::npos) {
                saveFailed_ = true;
                ShowNameWithNul(engine_.Boxes, 40, QWTSymName, base::PathForMessage(paths_.Library));
                return false;
            }
            // A failed save ends the run, so no later save can set the flag back before
            // `KeepSaved` reads it.
            saveFailed_ = !library_.SaveSymbol(QWTSymName, QWTSymbol);
            if (saveFailed_) return Fail(40, QWTSymName + " in lib: " + base::PathForMessage(paths_.Library));
            ++saved_;
        }
        // Also done when no symbol was under way. After a save the design's copy is no longer
        // needed, and the next `Begin` uses the same id.
        DropWorkSymbol32(k32_);
        QWTSymName.clear();
        QWTSymbol = 0;
        return true;
    }

    bool QWTCreatePad32(const LineFields& f) {
        // All fields are converted before the pad is inserted, so a value out of range leaves no
        // half-made pad behind.
        const auto number = Whole(f.Value(2));
        const auto status = Whole(f.Value(3));
        const auto x = Mils(f.Value(4));
        const auto y = Mils(f.Value(5));
        const auto turns = Whole(f.Value(6));
        // Quarter turns into thousandths of a degree: 3 becomes 270000. A fraction of a turn has
        // already been rounded away.
        const auto rotation = turns ? ScaleChecked(*turns, 90000) : std::nullopt;
        const auto key = Whole(f.Value(7));
        if (!number || !status || !x || !y || !rotation || !key) return Fail(39, QWTSymName);
        const std::int32_t entry = k32_.Symbols.InsertPad(QWTSymbol, *number, *x, *y,
                                                          k32_.Angles.AngleAdj(*rotation), *key, *status);
        return entry > 0 ? true : Fail(39, QWTSymName);
    }

    bool QWTCreatePadstack(const LineFields& f) {
        const auto key = Whole(f.Value(2));
        const auto diameter = Mils(f.Value(3));
        const auto category = Whole(f.Value(4));
        if (!key || !diameter || !category) return Fail(41, QWTSymName);
        const std::int32_t map = k32_.Symbols.SymbolPadStackMap(QWTSymbol);
        const std::int32_t padstack = k32_.Symbols.MakePadStack();
        // The new padstack is entered in the symbol's map under the file's key; a 0 from either
        // call counts as a failure.
        if (padstack == 0 || k32_.Maps.Add(map, padstack, *key) == 0) return Fail(41, QWTSymName);
        k32_.Symbols.ChangePadStackHole(padstack, *diameter, *category);
        padStackItems_ = k32_.Symbols.PadStackItemArray(padstack);
        // Set last, once `padStackItems_` names the new array. Items then go there until "@ENDP"
        // or the next "@SYMBOL"; another "@P" simply switches to its own padstack.
        inPadStack_ = true;
        return true;
    }

    bool QWTCreateEntry(const LineFields& f) {
        const auto x = Whole(f.Value(4));
        const auto y = Whole(f.Value(5));
        const auto number = Whole(f.Value(2));
        const auto swap = Whole(f.Value(10));
        if (!x || !y || !number || !swap) return Fail(39, QWTSymName);
        // Fields 6 and 7 are positions, kept as a distance from the rounded entry position. With
        // 100.4 and 130.4, x is 100 and the difference 30.4 becomes 30, so the two add up to 130,
        // the rounded field.
        const auto shiftX = Mils(static_cast<double>(f.Value(6)) - *x);
        const auto shiftY = Mils(static_cast<double>(f.Value(7)) - *y);
        const auto px = ScaleChecked(*x, kMil);
        const auto py = ScaleChecked(*y, kMil);
        // Unlike a pad's rotation this is not rounded to whole quarter turns: 0.5 gives 45000.
        const auto angle = k32_.Angles.AngleAdj(static_cast<double>(f.Value(8)) * 90 * 1000);
        if (!shiftX || !shiftY || !px || !py || !angle) return Fail(39, QWTSymName);
        const std::int32_t status = f.Text(11) == "v" ? 3 : 1;
        // The number returned here, not the one in field 2, addresses the entry in the calls below
        // and becomes its name.
        const std::int32_t entry = k32_.Symbols.InsertEntry(QWTSymbol, *number, *px, *py);
        if (entry <= 0) return Fail(39, QWTSymName);
        // The import's pins carry no names of their own: each is named by its number.
        k32_.Symbols.ChangeEntryAttrib(QWTSymbol, entry, std::to_string(entry), *swap);
        k32_.Symbols.ChangeEntryPA(QWTSymbol, entry, *shiftX, *shiftY, *angle);
        k32_.Symbols.ChangeEntrySimName(QWTSymbol, entry, "");
        k32_.Objects.Mask(k32_.Symbols.Entry(QWTSymbol, entry), status, status);
        return true;
    }

    // Fills the common fields of a package item; nothing when a value is out of range.
    bool LayoutItem(const LineFields& f) {
        // The record is shared by all items of the run and only its type and angle are reset here.
        // A field that a branch does not set, such as `Link` for a text, keeps the value of the
        // record before.
        KernelGraphicItemData& item = item_;
        item.ItemType = 0;
        item.Angle = 0;
        if (f.Count() <= 7 || QWTSymbol == 0) return true;
        const std::string_view keyword = f.Text(1);
        const int n = f.Count();
        std::string text;
        if (keyword == "@T") {
            if (n != 11) return true;
            text = TextOfField(f.Text(11));
            if (text.empty()) return true;
            const auto layer = Whole(f.Value(4));
            const auto size = Whole(f.Value(5));
            const auto width = Whole(f.Value(6));
            const auto gap = Whole(f.Value(7));
            const auto angle = k32_.Angles.AngleAdj(static_cast<double>(f.Value(8)) * 90 * 1000);
            const auto x = Whole(f.Value(9));
            // With a base of 16 the size may be 0 to 15, which keeps the index into the text sizes
            // at 31 or below: size 3 takes entry 19.
            const auto y = Whole(f.Value(10));
            if (!layer || *layer < 0 || *layer > 15 || !size || *size < 0 || *size + QWTTextBase > 31 ||
                !width || !gap || !angle || !x || !y)
                return Fail(39, QWTSymName);
            const kernel::TextSizeRec& sizes =
                engine_.Tables.TextSizes[static_cast<std::size_t>(*size + QWTTextBase)];
            item.ItemType = 6;
            item.Status = TextStatus(f.Value(2), f.Value(3), true);
            // Layers from 8 on move up by 16, so the sum is at most 31 and shares no bit with
            // 0x60. Layer 3 gives 99, and layer 9 gives 25 and then 121.
            item.Layer = (*layer + (f.Value(4) > 7 ? 16 : 0)) | 0x60;
            item.Flags = 0;
            item.Width = *width;
            item.Gap = *gap;
            item.Angle = *angle;
            item.Position = {*x, *y};
            // The character sizes are used as the table has them: `ScaleShape` leaves a text's
            // parameters alone, while its width and gap are still scaled.
            item.P1 = sizes.CharWidth;
            item.P2 = sizes.CharHeight;
        } else {
            const auto status = Whole(f.Value(2));
            const auto link = Whole(f.Value(3));
            const auto layer = Whole(f.Value(4));
            const auto width = Whole(f.Value(6));
            const auto gap = Whole(f.Value(7));
            const auto x = Whole(f.Value(8));
            const auto y = Whole(f.Value(9));
            if (!status || !link || !layer || *layer < 0 || *layer > 15 || !width || !gap || !x || !y)
                return Fail(39, QWTSymName);
            item.Status = *status;
            item.Link = *link;
            item.Layer = (*layer + (f.Value(4) > 7 ? 16 : 0)) | 0x60;
            item.Flags = f.Value(5) == 16 ? 16 : 0;
            item.Width = *width;
            item.Gap = *gap;
            item.Position = {*x, *y};
            if (!Shape(f, 10)) return Fail(39, QWTSymName);
        }
        // The keyword and field count matched no shape, so the record is passed over without a
        // failure.
        if (item.ItemType == 0) return true;
        // Inside a padstack a text is dropped and counts as done, while a shape goes to the
        // padstack's array and fails with the padstack's own message number.
        if (inPadStack_) return item.ItemType == 6 || QWTCreatePadItem() ? true : Fail(41, QWTSymName);
        return QWTCreateLayItem(text) ? true : Fail(39, QWTSymName);
    }

    // The shape fields from `first` on, by keyword and exact count; the type stays 0 otherwise.
    bool Shape(const LineFields& f, int first) {
        KernelGraphicItemData& item = item_;
        const std::string_view keyword = f.Text(1);
        const int n = f.Count();
        // The two fields before `first` are the position, so both callers must pass the index
        // right after it: 10 for a package, 8 for a schematic symbol.
        const double x0 = f.Value(first - 2), y0 = f.Value(first - 1);
        const double p = f.Value(first), q = f.Value(first + 1);
        std::optional<std::int32_t> p1, p2;
        // A line or rectangle has 11 fields in a package and 9 in a schematic symbol, a circle one
        // fewer and an arc one more.
        if (keyword == "@L" && n == first + 1) {
            item.ItemType = 1;
            // A line's end is stored relative to its start, the difference being rounded once:
            // from 100 to 250 gives 150. A rectangle's two values below are taken as they stand.
            p1 = Whole(p - x0);
            p2 = Whole(q - y0);
            if (!p1 || !p2) return false;
            item.P1 = *p1;
            item.P2 = *p2;
        } else if (keyword == "@R" && n == first + 1) {
            item.ItemType = 3;
            p1 = Whole(p);
            p2 = Whole(q);
            if (!p1 || !p2) return false;
            item.P1 = *p1;
            item.P2 = *p2;
        } else if (keyword == "@C" && n == first) {
            item.ItemType = 4;
            p1 = Whole(p);
            if (!p1) return false;
            item.P1 = *p1;
        } else if (keyword == "@A" && n == first + 2) {
            item.ItemType = 5;
            p1 = Whole(p);
            // The file gives quarter degrees: a start of 360 is 90 degrees and goes into the
            // record as 90000.
            const ArcAngles arc = NormaliseArc(q, f.Value(first + 2));
            const auto start = k32_.Angles.AngleAdj(arc.Start * 1000);
            const auto sweep = k32_.Angles.AngleAdj(arc.Sweep * 1000);
            if (!p1 || !start || !sweep) return false;
            item.P1 = *p1;
            item.P2 = *start;
            item.P3 = *sweep;
        }
        return true;
    }

    bool QWTCreateLayItem(const std::string& text) {
        return ScaleLayoutItem() && AddItem(symbolItems_, text);
    }

    // A text goes into no padstack; the caller drops it.
    bool QWTCreatePadItem() { return ScaleLayoutItem() && AddItem(padStackItems_, ""); }

    // Scales the record in place, as the next record of the import finds it.
    bool ScaleLayoutItem() {
        KernelGraphicItemData& item = item_;
        // All four are worked out before one is written back, so an overflow here leaves the
        // record unscaled.
        const auto x = ScaleChecked(item.Position.X, kMil);
        const auto y = ScaleChecked(item.Position.Y, kMil);
        const auto width = ScaleChecked(item.Width, kMil);
        const auto gap = ScaleChecked(item.Gap, kMil);
        if (!x || !y || !width || !gap) return false;
        item.Position = {*x, *y};
        item.Width = *width;
        item.Gap = *gap;
        return ScaleShape(item);
    }

    static bool ScaleShape(KernelGraphicItemData& item) {
        // Lines and rectangles have two lengths, circles and arcs one. An arc's second and third
        // parameters are angles and must stay as they are: 50, 90000 and 45000 become 127000,
        // 90000 and 45000.
        const bool two = item.ItemType == 1 || item.ItemType == 3;
        const bool one = two || item.ItemType == 4 || item.ItemType == 5;
        if (one) {
            const auto p1 = ScaleChecked(item.P1, kMil);
            if (!p1) return false;
            item.P1 = *p1;
        }
        if (two) {
            const auto p2 = ScaleChecked(item.P2, kMil);
            if (!p2) return false;
            item.P2 = *p2;
        }
        return true;
    }

    bool QWTCreateItem(const std::string& text) { return AddItem(symbolItems_, text); }

    // The record as it stands, made in the array in one call; a text takes no third or fourth
    // parameter, as one made by its own fields.
    bool AddItem(std::int32_t array, const std::string& text) {
        // A copy, so clearing the last two parameters for a text does not touch the shared record.
        kernel::ItemRec rec = item_.ToItemRec();
        if (rec.Type == kernel::kItemText) rec.P3 = rec.P4 = 0;
        const std::int32_t index = kernel::I_AppendItem(kernel::Array{array}, rec, text);
        // The item is already in the array when its index is tested; one beyond 32767 still counts
        // as a failure and ends the import.
        return index > 0 && index <= INT16_MAX;
    }

    bool SchematicItem(const LineFields& f) {
        // Starts from an empty record, so unlike in `LayoutItem` nothing carries over from the
        // item before.
        item_ = KernelGraphicItemData{};
        KernelGraphicItemData& item = item_;
        if (f.Count() <= 7 || QWTSymbol == 0) return true;
        const std::string_view keyword = f.Text(1);
        std::string text;
        if (keyword == "@T") {
            if (f.Count() != 9) return true;
            text = TextOfField(f.Text(9));
            if (text.empty()) return true;
            const auto layer = Whole(f.Value(4));
            const auto size = Whole(f.Value(5));
            const auto angle = k32_.Angles.AngleAdj(static_cast<double>(f.Value(6)) * 90 * 1000);
            const auto x = Whole(f.Value(7));
            const auto y = Whole(f.Value(8));
            // The limits on layer and size keep the two table lookups below in range; the base is
            // 0 here, so sizes 0 to 31 are accepted.
            if (!layer || *layer < 0 || *layer > 11 || !size || *size < 0 || *size + QWTTextBase > 31 ||
                !angle || !x || !y)
                return Fail(39, QWTSymName);
            const kernel::TextSizeRec& sizes =
                engine_.Tables.TextSizes[static_cast<std::size_t>(*size + QWTTextBase)];
            item.ItemType = 6;
            // The mapped layers go up to 12, below 0x20, so the added bit never clashes: layer 3
            // maps to 6 and gives 38.
            item.Layer = QWTSchLayerMap[*layer] | 0x20;
            item.Angle = *angle;
            item.Position = {*x, *y};
            // Schematic texts carry 0x80 on top of the status, so a plain 1 becomes 129.
            item.Status = TextStatus(f.Value(2), f.Value(3), false) | 0x80;
            item.P1 = sizes.CharWidth;
            item.P2 = sizes.CharHeight;
            // Taken from the table as it stands, since no width is scaled in this method.
            item.Width = sizes.LineWidth;
            item.Flags = 0;
        } else {
            const auto status = Whole(f.Value(2));
            const auto link = Whole(f.Value(3));
            const auto layer = Whole(f.Value(4));
            const auto flags = Whole(f.Value(5));
            const auto x = Whole(f.Value(6));
            const auto y = Whole(f.Value(7));
            // The upper limits match the last index of the two maps used below.
            if (!status || !link || !layer || *layer < 0 || *layer > 11 || !flags || *flags < 0 ||
                *flags > 7 || !x || !y)
                return Fail(39, QWTSymName);
            item.Status = *status;
            item.Link = *link;
            item.Layer = QWTSchLayerMap[*layer] | 0x20;
            item.Flags = QWTSchFlagMap[*flags];
            // One mil, already in database units. The schematic record has no width field of its
            // own.
            item.Width = kMil;
            item.Position = {*x, *y};
            if (!Shape(f, 8)) return Fail(39, QWTSymName);
        }
        if (item.ItemType == 0) return true;
        const auto x = ScaleChecked(item.Position.X, kMil);
        const auto y = ScaleChecked(item.Position.Y, kMil);
        // The type and parameters are final by now, which `ScaleShape` needs to tell lengths from
        // angles.
        if (!x || !y || !ScaleShape(item)) return Fail(39, QWTSymName);
        item.Position = {*x, *y};
        return QWTCreateItem(text) ? true : Fail(39, QWTSymName);
    }

    ConversionEngine& engine_;
    KernelRoot& k32_;
    ImportPanel& panel_;
    // Held by reference, like the engine and the panel, so the caller's paths must outlive the
    // import.
    const ImportPaths& paths_;
    const bool layout_;
    // The layout half of the text sizes starts at 16.
    const int QWTTextBase;
    LibraryWriter32 library_;
    // Set by `End` when a symbol could not be saved, and passed on when the library is closed.
    bool saveFailed_ = false;
    std::string QWTSymName;
    // Either 0 or `kWorkId`; while it is 0, pads, padstacks, entries and items are skipped.
    std::int32_t QWTSymbol = 0;
    // The item arrays of the symbol and of the padstack under way.
    std::int32_t symbolItems_ = 0;
    // Meaningful only while `inPadStack_` is set.
    std::int32_t padStackItems_ = 0;
    bool inPadStack_ = false;
    int saved_ = 0;
    KernelGraphicItemData item_;
    ElementProgress progress_{"Symbol :", 4586};
};

}  // namespace

void DropWorkSymbol32(KernelRoot& k32) {
    // The delete is made only when the symbol is there, so calling this without a work symbol
    // changes nothing.
    if (k32.Symbols.Symbol(kWorkId) != 0) k32.Maps.Delete(k32.Database.SymbMap(), kWorkId);
}

int ImportQWTPackages(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths) {
    // A new object for every call, so the count of saved symbols and the failure flag start
    // afresh.
    return SymbolImport(engine, panel, paths, true).Run();
}

int ImportQWTSymbols(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths) {
    return SymbolImport(engine, panel, paths, false).Run();
}

}  // namespace converter
