/*
 * Reads element profiles from a text file into two tables and matches a symbol's simulator text
 * against them. Parsing stores the elements in file order and puts the pins of all elements in one
 * shared table, where an element finds its own by first index and count. ReadSimTextItem takes
 * code, model and variant from a symbol; FindElementProfile looks these up, completes the record
 * and returns an index, which GetElementPins turns into a pin list. Index 0 means no element
 * throughout.
 */
#include "search/element_profiles.h"

#include "base/paths.h"
#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/records.h"
#include "kernel/symbols.h"

namespace search {
namespace {

constexpr int kElementFields = 6;
constexpr int kPinFields = 2;
constexpr std::int32_t kSimulatorItem = 0x20;
constexpr std::int32_t kTextItem = 6;

// A count from the file: rounded half to even; a negative or absurd count reads as none.
std::int32_t CountOf(float value) {
    constexpr std::int32_t kMostLines = 1'000'000;
    const auto rounded = base::RoundToInt32(value);
    if (!rounded || *rounded < 0) return 0;
    // A larger count is cut to the limit, not turned into 0: 2,000,000 becomes 1,000,000. Zero
    // comes from a negative value or one that RoundToInt32 cannot give.
    return std::min(*rounded, kMostLines);
}

std::string Trimmed(std::string_view text) {
    return std::string(base::TrimBlanks(text));
}

}  // namespace

// An empty path is no failure and gives tables without parsed entries. A failed open, a failed
// read or a line with too few fields gives nothing at all, so a caller never sees half-filled
// tables.
std::optional<ElementTables> ParseElementProfiles(common::FileService& files, common::FileState& state,
                                                  const std::filesystem::path& path,
                                                  const InvalidLineReport& invalidLine) {
    ElementTables tables;
    if (path.empty()) return tables;
    state.CurrentFile = base::PathText(path);
    const auto number = files.OpenForInput(path);
    if (!number) return std::nullopt;
    // Closes the file on every way out after the open, the early returns in the loop included.
    struct Closer {
        common::FileService& Files;
        int Number;
        ~Closer() { Files.CloseFile(false, Number, {}); }
    } closer{files, *number};
    const auto invalid = [&](const std::string& line) {
        invalidLine(line);
        return std::nullopt;
    };
    while (!files.AtEnd(*number)) {
        const std::optional<std::string> line = files.ReadTextLine(*number);
        if (!line) return std::nullopt;
        // An asterisk anywhere in the line makes it an element heading; other lines between
        // elements are skipped.
        if (line->find('*') == std::string::npos) continue;
        const common::TokenList fields = common::UnpackList(*line);
        if (fields.Count() < kElementFields) return invalid(*line);
        ElementProfileRec element;
        // Drops the first character, so "*D" is stored as "D". The min keeps substr within range
        // when the field is empty.
        element.Code = fields.Text(1).substr(std::min<std::size_t>(1, fields.Text(1).size()));
        element.Description = fields.Text(2);
        element.Model = fields.Text(3);
        element.Variant = fields.Text(4);
        element.PinCount = CountOf(fields.Value(5));
        element.ParamCount = CountOf(fields.Value(6));
        // Must be taken before the pins are appended: with 5 pins already in the table, an element
        // of 3 pins gets FirstPin 5 and owns entries 5 to 7.
        if (element.PinCount > 0) element.FirstPin = static_cast<std::int32_t>(tables.ElementPinTable.size());
        for (std::int32_t j = 0; j < element.PinCount; ++j) {
            const auto pinLine = files.ReadTextLine(*number);
            if (!pinLine) return std::nullopt;
            const common::TokenList pin = common::UnpackList(*pinLine);
            if (pin.Count() < kPinFields) return invalid(*pinLine);
            tables.ElementPinTable.push_back({base::RoundToInt32(pin.Value(1)).value_or(0), pin.Text(2)});
        }
        // Parameter lines are read just to step past them; left unread, one holding an asterisk
        // would be taken for the next heading.
        for (std::int32_t j = 0; j < element.ParamCount; ++j) {
            if (!files.ReadTextLine(*number)) return std::nullopt;
        }
        tables.ElementTable.push_back(std::move(element));
    }
    return tables;
}

// Starts at 1 because 0 is the answer for no match. The table's texts are trimmed but the record's
// are compared as they stand, so outer blanks in the record prevent a match. The first of several
// equal profiles wins, and without a match the record stays unchanged.
int FindElementProfile(const ElementTables& tables, SimElementRec& record) {
    for (std::size_t i = 1; i < tables.ElementTable.size(); ++i) {
        const ElementProfileRec& element = tables.ElementTable[i];
        if (Trimmed(element.Code) != record.Code || Trimmed(element.Model) != record.Model ||
            Trimmed(element.Variant) != record.Variant)
            continue;
        record.Description = Trimmed(element.Description);
        record.PinCount = element.PinCount;
        record.ParamCount = element.ParamCount;
        record.FirstPin = element.FirstPin;
        return static_cast<int>(i);
    }
    return 0;
}

SimPinList GetElementPins(const ElementTables& tables, int element) {
    // The list starts with a blank entry so that pin n sits at index n; an element out of range
    // gives that entry alone.
    SimPinList pins(1);
    if (element <= 0 || static_cast<std::size_t>(element) >= tables.ElementTable.size()) return pins;
    const ElementProfileRec& profile = tables.ElementTable[static_cast<std::size_t>(element)];
    for (std::int32_t i = 0; i < profile.PinCount; ++i) {
        const auto at = static_cast<std::size_t>(profile.FirstPin + i);
        // An index past the pin table yields an empty name, which keeps the list as long as
        // PinCount promises.
        pins.push_back(
            {0, at < tables.ElementPinTable.size() ? tables.ElementPinTable[at].Name : std::string()});
    }
    return pins;
}

std::optional<SimElementRec> ReadSimTextItem(kernel::SymbolId symbol) {
    kernel::SymbolHeaderRec header{};
    // The header serves just to show that the symbol can be read; its contents are not used.
    if (!kernel::S_ReadSymbol(symbol, header)) return std::nullopt;
    const std::int32_t n = kernel::IA_SearchMaskLink(kernel::S_SymbolItemArray(symbol), 1, kSimulatorItem, 0);
    if (n == 0) return std::nullopt;
    kernel::ItemRec item{};
    if (kernel::I_ReadItem(kernel::S_SymbolItem(symbol, n), item) != kTextItem) return std::nullopt;
    const common::TokenList fields = common::UnpackList(common::PtrToStr(item.P3));
    // Fills the three lookup keys; description, counts and first pin are left for
    // FindElementProfile.
    SimElementRec record;
    record.Code = fields.Text(1);
    record.Model = fields.Text(2);
    record.Variant = fields.Text(3);
    return record;
}

}  // namespace search
