/*
 * Stores the hits of a search as padded records and keeps a running total of the text they make.
 */
#include "search/search_results.h"

#include "base/text_1252.h"

namespace search {
namespace {

constexpr std::size_t kNameWidth = 15;
constexpr std::size_t kLibraryWidth = 13;
constexpr long kFixedLineLength = 30;

// With cut false a longer text stays whole and only a shorter one is changed.
std::string Padded(std::string_view text, std::size_t width, bool cut) {
    std::string result(cut ? text.substr(0, width) : text);
    if (result.size() < width) result.resize(width, ' ');
    return result;
}

}  // namespace

void ResultCollector::Append(std::string_view name, std::string_view library, std::string remarks) {
    // Counted before the remarks are moved away; " abc " adds 33. The limit is not tested here,
    // that is left to Full().
    total_ += kFixedLineLength + static_cast<long>(base::TrimBlanks(remarks).size());
    results_.push_back(
        {Padded(name, kNameWidth, true), Padded(library, kLibraryWidth, false), std::move(remarks)});
}

}  // namespace search
