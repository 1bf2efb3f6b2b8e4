/*
 * Builds the list of library subcircuits and checks single subcircuit files. The index file is the
 * quick way; if it cannot be opened or read to its end, each .SBC file in the folder and its
 * subfolders is opened and its head checked instead. Both ways give a list whose entries start at
 * 1. The file check finds the file from the record's model and family, opens it and fills the
 * record from the first lines. The text helpers at the end prepare the header line for that check.
 */
#include "search/subcircuit_index.h"

#include <optional>

#include "base/paths.h"
#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/file_service.h"
#include "platform/controls/folder_listing.h"

namespace search {
namespace {

namespace fs = std::filesystem;

// Index lines with fewer fields are skipped; further fields are ignored.
constexpr int kIndexFields = 6;
constexpr unsigned char kMicroSign = 181;

// Family is empty for the subcircuit folder itself.
struct Folder {
    fs::path Path;
    std::string Family;
};

// The subcircuit folder itself first, then its family subfolders.
std::vector<Folder> FoldersOf(const fs::path& folder) {
    std::vector<Folder> folders{{folder, ""}};
    // The folder's name may differ in letter case on disk; without a match the given path is
    // listed as it is.
    const fs::path real = base::FindIgnoringCase(folder).value_or(folder);
    for (const fs::path& child : controls::ListFolder(real).Children)
        folders.push_back({child, base::UpperCaseName(child.filename().string())});
    return folders;
}

// Lines of length 0 are skipped; a line of blanks is a line.
class HeadReader {
  public:
    // Takes an already opened file number and is from then on responsible for closing it.
    HeadReader(common::FileService& files, int number) : files_(files), number_(number) {}
    // Closes the file on each way out of the head check, including its early returns.
    ~HeadReader() { files_.CloseFile(false, number_, {}); }
    // A copy would close the same file number a second time.
    HeadReader(const HeadReader&) = delete;
    HeadReader& operator=(const HeadReader&) = delete;
    std::optional<std::string> Next() {
        while (true) {
            auto line = files_.ReadTextLine(number_);
            // No line, at the end or on a failed read, ends the loop as well, so the caller sees
            // both as nothing.
            if (!line || !line->empty()) return line;
        }
    }

  private:
    common::FileService& files_;
    int number_;
};

// Looks in the record's own family first, then in the folder itself and each subfolder. The first
// match wins, and the record's family is changed to the place where it was found.
std::optional<fs::path> FindSubcircuitFile(const fs::path& folder, SimElementRec& record) {
    const auto tryFamily = [&](const std::string& family) -> std::optional<fs::path> {
        const std::string file = std::string(base::TrimBlanks(record.Model)) + ".SBC";
        const fs::path path = family.empty() ? folder / file : folder / family / file;
        // Families are held in capitals, so the path built from one needs this search to match the
        // real names.
        auto found = base::FindIgnoringCase(path);
        if (found && common::FileService::CheckFile(*found)) return found;
        return std::nullopt;
    };
    const std::string family(base::TrimBlanks(record.SubcircuitFamily));
    if (!family.empty()) {
        if (auto found = tryFamily(family)) return found;
    }
    for (const Folder& candidate : FoldersOf(folder)) {
        record.SubcircuitFamily = candidate.Family;
        if (auto found = tryFamily(candidate.Family)) return found;
    }
    return std::nullopt;
}

// Accepts a file only if header, description and node lines agree. ".SUBCKT LM741 1 2 3" makes 3
// nodes, so the next line must carry 3 as its second field, as in "*Op amp,3", and the lines
// "*Node 1" to "*Node 3" must follow in order. On false the record may be partly filled.
bool ReadHead(HeadReader& reader, SimElementRec& record) {
    const auto header = reader.Next();
    if (!header) return false;
    const std::vector<std::string> words = SplitWords(NormaliseSubcktLine(base::UpperCase1252(*header)));
    // Element 0 is a filler, so the number of words is one less than the size.
    const int count = static_cast<int>(words.size()) - 1;
    if (count < 2 || base::TrimBlanks(words[1]) != ".SUBCKT" ||
        base::TrimBlanks(words[2]) != base::UpperCase1252(base::TrimBlanks(record.Model)))
        return false;
    // The words after ".SUBCKT" and the name are the nodes.
    const int nodes = count - 2;
    const auto description = reader.Next();
    if (!description) return false;
    const common::TokenList fields = common::UnpackList(*description);
    if (fields.Count() != 2 || fields.Value(2) != static_cast<float>(nodes)) return false;
    const std::string& lead = fields.Text(1);
    // The first character is the comment sign of the line and is dropped: "*Op amp" becomes "Op
    // amp".
    record.Description =
        lead.size() > 1 ? std::string(base::TrimBlanks(std::string_view(lead).substr(1))) : "";
    record.PinCount = nodes;
    record.FirstPin = 0;
    for (int i = 1; i <= nodes; ++i) {
        const auto line = reader.Next();
        if (!line) return false;
        const common::TokenList node = common::UnpackList(*line);
        if (node.Count() < 2 || base::TrimBlanks(node.Text(1)) != "*Node " + std::to_string(i)) return false;
    }
    // At least one more line that is not empty has to follow the nodes; a head alone is not valid.
    return reader.Next().has_value();
}

// Nothing means that the file could not be opened or read. A file without usable lines is still a
// valid, empty index and does not lead to the folder scan.
std::optional<std::vector<SimElementRec>> ReadIndexFile(const SubcircuitSource& source) {
    const fs::path path = source.Folder / "SUBCIR.IDX";
    source.State.CurrentFile = base::PathText(path);
    const auto number = source.Files.OpenForInput(base::FindIgnoringCase(path).value_or(path));
    if (!number) return std::nullopt;
    std::vector<SimElementRec> index(1);
    bool failed = false;
    while (!source.Files.AtEnd(*number)) {
        const auto line = source.Files.ReadTextLine(*number);
        if (!line) {
            // The break leads to the close below, so that a failed read does not leave the file
            // open.
            failed = true;
            break;
        }
        if (line->empty()) continue;
        const common::TokenList fields = common::UnpackBarList(*line);
        if (fields.Count() < kIndexFields) continue;
        // Filled by position, so this depends on the member order of SimElementRec: code, model,
        // variant, description, family.
        SimElementRec entry{fields.Text(1), fields.Text(2), fields.Text(3), fields.Text(4), fields.Text(5)};
        // A count that cannot be rounded to a 32-bit number becomes 0 and the entry is kept.
        entry.PinCount = base::RoundToInt32(fields.Value(6)).value_or(0);
        index.push_back(std::move(entry));
    }
    source.Files.CloseFile(false, *number, {});
    if (failed) return std::nullopt;
    return index;
}

}  // namespace

std::vector<SimElementRec> BuildSubcircuitIndex(const SubcircuitSource& source) {
    // Even the empty list has its element 0, so callers can count from 1 without a test.
    if (!source.Files.CheckDir(source.Folder)) return std::vector<SimElementRec>(1);
    if (auto index = ReadIndexFile(source)) return std::move(*index);
    std::vector<SimElementRec> index(1);
    for (const Folder& folder : FoldersOf(source.Folder)) {
        std::error_code error;
        for (const fs::path& file : controls::ListFiles(folder.Path, "*.SBC", error)) {
            SimElementRec record;
            record.Code = "X";
            const std::string name = file.filename().string();
            // "lm741.sbc" gives the model "LM741".
            record.Model = base::UpperCase1252(base::TrimBlanks(name.substr(0, name.find('.'))));
            // The empty family of the top folder is no problem for the file check: it then starts
            // with that folder.
            record.SubcircuitFamily = folder.Family;
            // A file whose head is not valid is left out without a message.
            if (ReadSubcircuitFile(source, record)) index.push_back(std::move(record));
        }
    }
    return index;
}

// The variant is set before anything can fail, so it is changed even when the result is false.
bool ReadSubcircuitFile(const SubcircuitSource& source, SimElementRec& record) {
    record.Variant = "library";
    const auto path = FindSubcircuitFile(source.Folder, record);
    if (!path) return false;
    source.State.CurrentFile = base::PathText(*path);
    const auto number = source.Files.OpenForInput(*path);
    if (!number) return false;
    // Created only after a successful open, as its destructor closes the number.
    HeadReader reader(source.Files, *number);
    record.ParamCount = 0;
    return ReadHead(reader, record);
}

std::vector<std::string> SubcircuitFamilies(const fs::path& folder) {
    std::vector<std::string> families;
    // A missing folder gives an empty list.
    const auto real = base::FindIgnoringCase(folder);
    if (!real) return families;
    for (const fs::path& child : controls::ListFolder(*real).Children)
        families.push_back(base::UpperCaseName(child.filename().string()));
    return families;
}

// The line "X  µA" becomes "X UA". Only a blank directly after another blank is dropped.
std::string NormaliseSubcktLine(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == ' ' && !result.empty() && result.back() == ' ') continue;
        // The cast is needed where char is signed: there the character would be negative and never
        // equal to 181.
        result += static_cast<unsigned char>(c) == kMicroSign ? 'U' : c;
    }
    return result;
}

// "A B" gives an empty element 0, then "A" and "B". An empty text gives one empty word, and a
// blank at the end adds one.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words{std::string()};
    std::size_t start = 0;
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', start)) {
        words.emplace_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    // The last word has no blank after it, so the loop does not take it.
    words.emplace_back(text.substr(start));
    return words;
}

}  // namespace search
