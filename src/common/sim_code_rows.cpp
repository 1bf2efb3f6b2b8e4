/*
 * Writes simulation codes as fixed-column list rows and reads them back from those columns, so
 * SimCodeLine and CodeOfLine must change together.
 */
#include "common/sim_code_rows.h"

#include <cstdlib>

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/command_lists.h"

namespace common {
namespace {

constexpr double kMaxSimCode = 10000;

}  // namespace

std::string SimCodeLine(const SimModelRec& model) {
    std::string magnitude = base::WholeNumberText(std::llabs(model.Code));
    // Sign, blank and six places make the eight characters CodeOfLine reads: -42 becomes "-
    // 42".
    if (magnitude.size() < 6) magnitude.insert(0, 6 - magnitude.size(), ' ');
    return std::string(model.Code < 0 ? "-" : "+") + " " + magnitude + "  " + model.Name;
}

std::int32_t CodeOfLine(std::string_view line) {
    std::string digits;
    for (const char c : line.substr(0, 8))
        if (c != ' ') digits += c;
    return base::RoundToInt32(ValText(digits)).value_or(0);
}

std::optional<std::int32_t> ReadTypedSimCode(std::string_view typed) {
    const double value = ValText(typed);
    // Written as a negated range test, so a value that compares false with everything is refused
    // too.
    if (!(value > -kMaxSimCode - 1 && value < kMaxSimCode + 1)) return std::nullopt;
    return base::RoundToInt32(value);
}

const SimModelRec* FindSimModel(const SimModelTable& models, std::int32_t code) {
    // Slot 0 is not searched. The result points into the table and lasts only as long as its
    // elements stay put.
    for (std::size_t i = 1; i < models.size(); ++i)
        if (models[i].Code == code) return &models[i];
    return nullptr;
}

}  // namespace common
