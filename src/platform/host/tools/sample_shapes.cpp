/*
 * Turns shape and TEXT statements into kernel items. ReadShape finds the keyword in kShapes, reads
 * its numbers, sets the defaults of the domain and lets ReadOptions change them; it hands back a
 * record and leaves making the item to the caller. AddText makes its item and adds it to the array
 * itself. Errors start with "line N: ", and the builder cuts the first five characters, so that
 * beginning must keep its length.
 */
#include "platform/host/tools/sample_shapes.h"

#include <array>
#include <string_view>

#include "kernel/kernel.h"

namespace samples {
namespace {

struct ShapeForm {
    std::string_view Keyword;
    kernel::ItemType Type;
    int Numbers;  // coordinates in mil, then degrees for an arc's start and sweep
};

// Six numbers is the longest form and also the size of the array in ReadShape; a longer form would
// need a larger array there.
constexpr std::array<ShapeForm, 5> kShapes{{
    {"LINE", kernel::kItemLine, 4},
    {"RECT", kernel::kItemRectangle, 4},
    {"CIRCLE", kernel::kItemCircle, 3},
    {"ARC", kernel::kItemArc, 5},
    {"TRIANGLE", kernel::kItemTriangle, 6},
}};

// Schematic colour categories and the layer bytes of layout items (96 + layer).
constexpr std::int32_t kOutline = 32, kNameColour = 33, kDescColour = 34;
constexpr std::int32_t kCompPrint = 96;
// A symbol's simulator text item: "code,model,variant" for the circuit simulator.
constexpr std::int32_t kSimulatorText = 0x20;
constexpr std::int32_t kLimitMil = kernel::kWorldLimit / kMil;

// The place in this list is the layer number, so names can't be moved or inserted without changing
// the bytes written. "A" at place 3 gives 96 + 3 = 99, "SOLD.PRINT" at place 31 gives 127.
constexpr std::array<std::string_view, 32> kLayerNames{
    "COMP.PRINT", "COMP.MASK", "COMP.LAYER", "A", "B", "C", "D", "E",          "F",         "G",         "H",
    "I",          "J",         "K",          "L", "M", "N", "O", "P",          "Q",         "R",         "S",
    "T",          "U",         "V",          "W", "X", "Y", "Z", "SOLD.LAYER", "SOLD.MASK", "SOLD.PRINT"};

std::string At(const Statement& s) {
    return "line " + std::to_string(s.Line) + ": ";
}

bool ReadMil(const std::string& word, std::int32_t& value) {
    if (!ReadInt(word, -kLimitMil, kLimitMil, value)) return false;
    value *= kMil;
    return true;
}

// Words after the numbers: FILLED, WIDTH <mil>, GAP <mil> (the air gap), LAYER <name>.
bool ReadOptions(const Statement& s, std::size_t from, kernel::ItemRec& item, std::string& error) {
    // Options may come in any order, and a later one replaces an earlier one of its kind. A
    // keyword with a missing or bad value falls through to the error. The item may be partly
    // changed by then, but ReadShape drops it.
    for (std::size_t i = from; i < s.Words.size(); ++i) {
        const std::string& word = s.Words[i];
        if (word == "FILLED") {
            item.Flags = kernel::kStyleFilled;
        } else if (word == "WIDTH" && i + 1 < s.Words.size() && ReadMil(s.Words[i + 1], item.Width)) {
            ++i;
        } else if (word == "GAP" && i + 1 < s.Words.size() && ReadMil(s.Words[i + 1], item.Gap) &&
                   item.Gap >= 0) {
            ++i;
        } else if (word == "LAYER" && i + 1 < s.Words.size() && LayerByte(s.Words[i + 1]) >= 0) {
            // The condition has shown that the name is known, so the value is from 96 to 127 and
            // fits the byte.
            item.Layer = static_cast<std::uint8_t>(LayerByte(s.Words[++i]));
        } else {
            error = At(s) + "\"" + word + "\" is not FILLED, WIDTH <mil>, GAP <mil> or LAYER <name>";
            return false;
        }
    }
    return true;
}

}  // namespace

std::int32_t LayerByte(const std::string& name) {
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name) return kCompPrint + static_cast<std::int32_t>(i);
    }
    return -1;
}

std::optional<kernel::ItemRec> ReadShape(const Statement& s, Domain domain, std::string& error) {
    for (const auto& form : kShapes) {
        if (s.Words[0] != form.Keyword) continue;
        if (s.Words.size() < static_cast<std::size_t>(form.Numbers) + 1) {
            error = At(s) + form.Keyword.data() + " needs " + std::to_string(form.Numbers) + " numbers";
            return std::nullopt;
        }
        std::array<std::int32_t, 6> n{};
        // Each number is scaled as mil here, an arc's degrees included; the arc case below takes
        // that scaling back.
        for (int i = 0; i < form.Numbers; ++i) {
            if (!ReadMil(s.Words[static_cast<std::size_t>(i) + 1], n[static_cast<std::size_t>(i)])) {
                error = At(s) + "\"" + s.Words[static_cast<std::size_t>(i) + 1] +
                        "\" is not a whole number of mil";
                return std::nullopt;
            }
        }
        kernel::ItemRec item;
        item.Type = form.Type;
        item.Stat = kernel::kItemRegular;
        // Layer and width are set before ReadOptions runs, so that LAYER and WIDTH can override
        // them.
        item.Layer = static_cast<std::uint8_t>(domain == Domain::Schematic ? kOutline : kCompPrint);
        item.Width = (domain == Domain::Schematic ? 6 : 8) * kMil;
        item.X = n[0], item.Y = n[1];
        switch (form.Type) {
            case kernel::kItemLine:  // written as two end points
                item.P1 = n[2] - n[0], item.P2 = n[3] - n[1];
                break;
            case kernel::kItemArc:  // start and sweep in degrees
                // Dividing by kMil gives back the degrees as written, which then become
                // thousandths: a start of 90 ends as 90000.
                item.P1 = n[2], item.P2 = n[3] / kMil * 1000, item.P3 = n[4] / kMil * 1000;
                break;
            case kernel::kItemTriangle:
                // The second and third corners are relative to the first: TRIANGLE 10 10 110 10 60
                // 90 gives 100, 0 and 50, 80 in mil.
                item.P1 = n[2] - n[0], item.P2 = n[3] - n[1], item.P3 = n[4] - n[0], item.P4 = n[5] - n[1];
                break;
            default:
                // RECT and CIRCLE pass their values on as written, without taking off X and Y. A
                // circle has three numbers, so its P2 is the 0 that n started with.
                item.P1 = n[2], item.P2 = n[3];
                break;
        }
        if (!ReadOptions(s, static_cast<std::size_t>(form.Numbers) + 1, item, error)) return std::nullopt;
        return item;
    }
    error = At(s) + "\"" + s.Words[0] + "\" is no shape";
    return std::nullopt;
}

bool AddText(const Statement& s, Domain domain, kernel::Array items, std::string& error) {
    // TEXT NAME|DESC|REF|PLAIN|SIM x y "text"
    std::int32_t x = 0, y = 0;
    if (s.Words.size() != 5 || !ReadMil(s.Words[2], x) || !ReadMil(s.Words[3], y)) {
        error = At(s) + "TEXT needs a kind, x, y and the text";
        return false;
    }
    const std::string& kind = s.Words[1];
    std::int32_t stat = kernel::kItemRegular;
    // Layout text goes on COMP.PRINT whatever its kind; DESC gets a colour of its own in the
    // schematic only.
    std::int32_t colour = domain == Domain::Schematic ? kNameColour : kCompPrint;
    std::string text = s.Words[4];
    if (kind == "NAME") {
        stat |= kernel::kItemNameText;
    } else if (kind == "DESC") {
        stat |= kernel::kItemDescriptionText;
        if (domain == Domain::Schematic) colour = kDescColour;
    } else if (kind == "REF") {
        stat |= kernel::kItemUserRefText;
        text.insert(text.begin(), '\x0b');  // byte 11 leads a user reference text
    } else if (kind == "SIM") {
        stat |= kSimulatorText;
    } else if (kind != "PLAIN") {
        error = At(s) + "the text kind \"" + kind + "\" is not NAME, DESC, REF, PLAIN or SIM";
        return false;
    }
    if (domain == Domain::Schematic) stat |= kernel::kItemSchematicText;
    // The default schematic cell is 60 mil high, the layout one 48 mil.
    const std::int32_t height = (domain == Domain::Schematic ? 10 : 8) * kMil;
    // The other two sizes follow from the height, so changing it scales all three: 10 mil in a
    // schematic gives 8 and 5.
    const auto item = kernel::I_MakeText(x, y, 0, height * 4 / 5, height, text, stat, colour, height / 2);
    if (item && kernel::OA_Add(items, item) != 0) return true;
    error = At(s) + "the kernel refused the text";
    return false;
}

}  // namespace samples
