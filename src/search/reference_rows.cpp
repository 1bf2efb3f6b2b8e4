/*
 * Turns the reference tables and search hits into sorted grid rows. Each function filters its
 * records by the options where it takes them, pairs sort keys with display cells, and passes the
 * pairs to Sorted, which returns the cells alone. The source tables count from 1, so their slot 0
 * is skipped.
 */
#include "search/reference_rows.h"

#include <algorithm>
#include <cstdlib>

#include "base/paths.h"
#include "base/text_1252.h"

namespace search {
namespace {

// Width of the code in the sort key; the cell shown uses the narrower kCodeCell.
constexpr std::size_t kCodeField = 7;
constexpr std::size_t kCodeCell = 5;

std::string Trim(std::string_view text) {
    return std::string(base::TrimBlanks(text));
}

// Text already as wide as the field or wider is returned unchanged.
std::string RightAligned(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// The rows are sorted as records on their line's fields, ignoring letter case as the list always
// did, and by the exact text where that leaves two equal.
struct Keyed {
    std::vector<std::string> Keys;
    GridRow Cells;
};

// Compares the folded keys field by field, and the exact ones only on a tie: "abc" and "ABC" fold
// alike, so the exact text puts "ABC" first.
bool KeysBefore(const Keyed& a, const Keyed& b) {
    const auto fold = [](const std::vector<std::string>& keys) {
        std::vector<std::string> folded;
        for (const auto& key : keys) folded.push_back(base::UpperCase1252(key));
        return folded;
    };
    const auto fa = fold(a.Keys), fb = fold(b.Keys);
    if (fa != fb) return fa < fb;
    return a.Keys < b.Keys;
}

std::vector<GridRow> Sorted(std::vector<Keyed> rows) {
    std::stable_sort(rows.begin(), rows.end(), KeysBefore);
    std::vector<GridRow> cells;
    for (auto& row : rows) cells.push_back(std::move(row.Cells));
    return cells;
}

}  // namespace

std::vector<GridRow> ModelRows(const common::SimModelTable& models, const SearchOptions& options) {
    std::vector<Keyed> rows;
    for (std::size_t i = 1; i < models.size(); ++i) {
        const common::SimModelRec& model = models[i];
        // Code 0 is never listed; negative codes follow the analog option and positive ones the
        // digital option.
        if (model.Code == 0 || (model.Code < 0 && !options.MxAnalog) ||
            (model.Code > 0 && !options.MxDigital))
            continue;
        const std::string sign = model.Code < 0 ? "-" : "+";
        std::string number = " " + std::to_string(std::llabs(static_cast<long long>(model.Code)));
        // Keeps the last seven characters. Padding to equal width makes text order follow the
        // number, so 9 sorts before 10. Code -42 gives the key "-" with "42" behind five blanks,
        // and the cell "-   42". As "+" precedes "-" in the character set, positive codes come
        // first.
        if (number.size() > kCodeField) number = number.substr(number.size() - kCodeField);
        number = RightAligned(number, kCodeField);
        rows.push_back(
            {{sign, number, model.Name}, {sign + RightAligned(Trim(number), kCodeCell), Trim(model.Name)}});
    }
    return Sorted(std::move(rows));
}

std::vector<GridRow> ElementRows(const ElementTables& tables, const SearchOptions& options) {
    std::vector<Keyed> rows;
    for (std::size_t i = 1; i < tables.ElementTable.size(); ++i) {
        const ElementProfileRec& e = tables.ElementTable[i];
        // Code "A" in either letter case marks a code model; any other code counts as standard.
        const bool codeModel = base::UpperCase1252(Trim(e.Code)) == "A";
        if ((codeModel && !options.SpCodeModel) || (!codeModel && !options.SpStandard)) continue;
        GridRow cells{Trim(e.Code), Trim(e.Model), Trim(e.Variant), Trim(e.Description)};
        rows.push_back({cells, cells});
    }
    return Sorted(std::move(rows));
}

std::vector<GridRow> ResultRows(const std::vector<SearchResultRec>& results) {
    std::vector<Keyed> rows;
    for (std::size_t i = 1; i < results.size(); ++i) {
        const SearchResultRec& hit = results[i];
        // The remarks are trimmed in the key too, as RemarksOf leaves a blank at their end.
        rows.push_back({{hit.Name, hit.Library, Trim(hit.Remarks)},
                        {Trim(hit.Name), Trim(hit.Library), Trim(hit.Remarks)}});
    }
    return Sorted(std::move(rows));
}

std::vector<GridRow> SubcircuitRows(const std::vector<SimElementRec>& index, const SearchOptions& options) {
    std::vector<Keyed> rows;
    for (std::size_t i = 1; i < index.size(); ++i) {
        const SimElementRec& s = index[i];
        const std::string family = base::UpperCaseName(s.SubcircuitFamily);
        // The family is upper-cased but the option is not, so options.Family must arrive in
        // capitals, "ALL" included.
        if (options.Family != "ALL" && family != options.Family) continue;
        const std::string model = base::UpperCase1252(s.Model);
        rows.push_back({{family, model, s.Description}, {Trim(family), Trim(model), Trim(s.Description)}});
    }
    return Sorted(std::move(rows));
}

}  // namespace search
