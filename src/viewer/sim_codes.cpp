/*
 * Reads, lists and clears the simulation codes of schematic symbols. The reports are built as text
 * with CR LF line ends: SortedCodeChoices makes the rows, ScanSymbolCodes adds the symbols found
 * in each library, and CodeBlock prints one row. PrimitiveList and SymbolSimInfo report on the
 * model table and on a single symbol. FixSymbolLibrary is the part that writes: it changes each
 * symbol under a work id and saves it back to its library. Model tables are read from index 1
 * throughout.
 */
#include "viewer/sim_codes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/kernel_text.h"
#include "common/lib_directory.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/records.h"
#include "kernel/symbols.h"

namespace viewer {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kSymbolColumn = 15;
constexpr std::size_t kRuleLength = 70;

std::int64_t Magnitude(std::int32_t code) {
    // Widened before the sign is dropped, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    return std::llabs(static_cast<long long>(code));
}

}  // namespace

// Takes the code straight from the raw record, without loading the symbol into the kernel: it is
// the four bytes before the first "AI", lowest byte first. Bytes 2C 01 00 00 give 300, and FE FF
// FF FF give -2.
std::optional<std::int32_t> ReadSimCode(std::string_view record) {
    const auto at = record.find("AI");
    // With fewer than four bytes before the tag, the index below would run off the front of the
    // record.
    if (at == std::string_view::npos || at < 4) return std::nullopt;
    std::uint32_t raw = 0;
    for (int i = 3; i >= 0; --i)
        raw = (raw << 8) | static_cast<unsigned char>(record[at - 4 + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(raw);
}

std::string CodeRow(std::int32_t code, std::string_view name) {
    std::string row = code < 0 ? "- " : "+ ";
    std::string digits = " " + std::to_string(Magnitude(code));
    // Pads to six characters, the leading blank included, so names line up: 42 gives four blanks
    // and "42". A code of six digits or more is not cut; it keeps its one blank and pushes the
    // name right.
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), ' ');
    row += digits;
    row += "  ";
    row.append(name);
    return row;
}

std::vector<SimCodeSel> SortedCodeChoices(const common::SimModelTable& models) {
    std::vector<SimCodeSel> rows;
    for (std::size_t i = 1; i < models.size(); ++i) rows.push_back({models[i].Code, models[i].Name, {}, {}});
    // Codes from 0 up come first, then the negative ones, each part by rising magnitude: 5, -2, 3,
    // -7 becomes 3, 5, -2, -7. Equal codes keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const SimCodeSel& a, const SimCodeSel& b) {
        if ((a.Code < 0) != (b.Code < 0)) return a.Code >= 0;
        return Magnitude(a.Code) < Magnitude(b.Code);
    });
    return rows;
}

// Adds to the rows it is given, so calls for several libraries collect into one list. A library
// that does not open leaves the rows as they are, and entries without a code or with code 0 are
// passed over.
void ScanSymbolCodes(const std::filesystem::path& library, std::vector<SimCodeSel>& chosen, bool allCodes) {
    const auto file = common::LibraryFile::Open(library);
    if (!file) return;
    for (int i = 1; i <= file->Count(); ++i) {
        const auto record = file->ReadEntryData(i);
        if (!record) continue;
        const auto code = ReadSimCode(*record);
        if (!code || *code == 0) continue;
        auto it =
            std::find_if(chosen.begin(), chosen.end(), [&](const SimCodeSel& c) { return c.Code == *code; });
        if (it == chosen.end()) {
            if (!allCodes) continue;
            chosen.push_back({*code, common::GetLocalMessage("unknown", 34311), {}, {}});
            // push_back may move the rows and invalidate the iterator, so it is taken anew. Later
            // symbols with this code then find the added row.
            it = chosen.end() - 1;
        }
        // Symbols and Libraries grow together; CodeBlock relies on index k meaning the same symbol
        // in both.
        it->Symbols.push_back(file->Entry(i).Name);
        it->Libraries.push_back(base::PathForMessage(library));
    }
}

std::string CodeBlock(const SimCodeSel& code) {
    std::string text = common::GetLocalMessage("Simulation Code: ", 12192);
    text += base::WholeNumberText(code.Code) + " " + code.Name + std::string(kCrLf);
    if (code.Symbols.empty()) {
        text += common::GetLocalMessage("No symbols set for this code", 12138);
        text += kCrLf;
    } else {
        text += common::GetLocalMessage("Symbols:", 991284);
        text += kCrLf;
        for (std::size_t k = 0; k < code.Symbols.size(); ++k) {
            std::string name = code.Symbols[k];
            // Sets the column to exactly 15 characters: shorter names are filled with blanks,
            // longer ones cut.
            name.resize(kSymbolColumn, ' ');
            text += "  " + name + "  " + code.Libraries[k] + std::string(kCrLf);
        }
    }
    text += std::string(kRuleLength, '-') + std::string(kCrLf);
    return text;
}

std::string PrimitiveList(std::string_view folder, std::span<const std::string> modelFiles,
                          const common::SimModelTable& models) {
    std::string text = common::GetLocalMessage("Zuzud32 Simulation Primitives (", 1288);
    text.append(folder).append(")").append(kCrLf).append(kCrLf);
    // Element 0 is not a model, so a table of 5 elements counts 4. The empty table is handled
    // apart because size() - 1 would wrap around.
    const std::size_t count = models.empty() ? 0 : models.size() - 1;
    if (count == 0) return text + common::GetLocalMessage("Not found", 99962) + std::string(kCrLf);
    text += common::GetLocalMessage("Total of ", 12203) + std::to_string(count) +
            common::GetLocalMessage(" Simulation Primitives stored in following files:", 12196) +
            std::string(kCrLf);
    for (const auto& file : modelFiles) text += base::UpperCase1252(file) + std::string(kCrLf);
    text += std::string(kCrLf) + common::GetLocalMessage("List of Simulation Primitives:", 12126) +
            std::string(kCrLf);
    for (std::size_t i = 1; i < models.size(); ++i)
        text += CodeRow(models[i].Code, models[i].Name) + std::string(kCrLf);
    return text;
}

std::string SymbolSimInfo(kernel::SymbolId symbol, std::string_view name,
                          const common::SimModelTable& models) {
    kernel::SymbolHeaderRec header;
    // An unreadable symbol gives an empty text, which differs from the message for a symbol
    // without a code.
    if (kernel::S_ReadSymbol(symbol, header) == 0) return {};
    std::string text = common::GetLocalMessage("Simulation info for symbol: ", 12194);
    text.append(name).append(kCrLf);
    if (header.SimCode == 0) {
        text += common::GetLocalMessage("No Simulation Code assigned.", 12137);
        return text + std::string(kCrLf);
    }
    text += common::GetLocalMessage("Simulation Code: ", 12192);
    // to_string writes the minus itself, so only the plus has to be added.
    text += (header.SimCode > 0 ? "+" : "") + std::to_string(header.SimCode);
    // The search skips element 0, but on an empty table it must not step past end().
    const auto model = std::find_if(models.begin() + (models.empty() ? 0 : 1), models.end(),
                                    [&](const common::SimModelRec& m) { return m.Code == header.SimCode; });
    if (model != models.end())
        text += common::GetLocalMessage("   function: ", 12107) + model->Name;
    else
        text += common::GetLocalMessage(" - not found in Primitive Libraries", 1226);
    text.append(kCrLf).append(kCrLf);
    if (model != models.end() && !model->Items.empty()) {
        text += common::GetLocalMessage("Valid Simulation Entry Names for this code are:", 12213) +
                std::string(kCrLf);
        const common::TokenList items = common::UnpackList(model->Items);
        for (std::size_t i = 1; i < items.TokenText.size(); ++i)
            text += items.TokenText[i] + std::string(kCrLf);
    }
    text += std::string(kCrLf) +
            common::GetLocalMessage("Assigned Simulation Entry Names in this symbol are:", 1242) +
            std::string(kCrLf);
    for (std::int32_t n = 1; n <= header.EntryCount; ++n) {
        kernel::EntryRec entry;
        // A skipped entry does not shift the others, since the number printed is the entry's own
        // n.
        if (kernel::S_ReadEntry(symbol, n, entry) == 0) continue;
        text += "#" + std::to_string(n) + common::GetLocalMessage(" named: '", 12132) +
                common::PtrToStr(entry.NamePtr) + common::GetLocalMessage("' sim. name: '", 1218) +
                common::PtrToStr(entry.SimNamePtr) + "' " + std::string(kCrLf);
    }
    return text;
}

// Handles one symbol at a time: load, clear the code and the entries' simulation names, save. An
// error ends the run at that symbol; those saved before it stay changed in the library, and Saved
// tells how many there were.
FixOutcome FixSymbolLibrary(const std::filesystem::path& library, kernel::SymbolId workId) {
    FixOutcome outcome;
    const auto names = common::ListLibraryEntryNames(library, kernel::kSymbolLibTag);
    if (!names) return outcome;
    for (const auto& name : *names) {
        // Each symbol is loaded under the same work id, so the one before must go first.
        if (kernel::S_Symbol(workId)) kernel::OM_Delete(kernel::DB_SymbMap(), workId);
        // A fresh copy for each round, because the load is handed the variable itself and its
        // value is tested afterwards.
        kernel::SymbolId slot = workId;
        if (!common::LoadSymFromLib(slot, library, name) || slot == 0) {
            outcome.ErrorCode = 5;
            outcome.ErrorText = name;
            return outcome;
        }
        kernel::SymbolHeaderRec header;
        if (kernel::S_ReadSymbol(slot, header) == 0) continue;
        kernel::S_ChangeSimCode(slot, 0);
        for (std::int32_t n = 1; n <= header.EntryCount; ++n) {
            kernel::EntryRec entry;
            if (kernel::S_ReadEntry(slot, n, entry) == 0) continue;
            // The shifts are passed relative to the entry's own point: X 100 with PaShiftX 130
            // gives 30. The angle goes through unchanged.
            kernel::S_ChangeEntryPA(slot, n, entry.PaShiftX - entry.X, entry.PaShiftY - entry.Y,
                                    entry.PaAngle);
            kernel::S_ChangeEntrySimName(slot, n, "");
        }
        // The object takes the library's name for it before the save under that same name.
        kernel::O_Rename(kernel::S_Symbol(slot), name);
        if (!common::SaveSymToLib(library, slot, name)) {
            outcome.ErrorCode = 9;
            outcome.ErrorText =
                name + common::GetLocalMessage(" to lib: ", 991321) + base::PathForMessage(library);
            return outcome;
        }
        ++outcome.Saved;
    }
    return outcome;
}

}  // namespace viewer
