/*
 * Splits a host command at its commas and turns the fields into one HostCommand value for the
 * window to carry out. Field 2 holds the verb, and for FA and BA a later field says which object
 * is meant. For these two, too few fields give Fail, while a different object gives Ignore.
 * Nothing in the editor is changed here.
 */
#include "editor/workspace/host_command.h"

#include <algorithm>
#include <cmath>

#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/number_text.h"

namespace editor {
namespace {

using namespace host_command;

/// A coordinate from a command, held to the world first so that no value wraps when it is rounded.
std::int32_t WorldValue(double value) {
    // NaN compares false with both limits, so std::clamp could not bring it into range; it becomes
    // 0 here.
    if (std::isnan(value)) return 0;
    const double held =
        std::clamp(value, -static_cast<double>(kWorldLimit), static_cast<double>(kWorldLimit));
    return RoundToInt32(held).value_or(0);
}

/// Field n's number; the list's own values are single precision, too coarse for a coordinate.
double Number(const common::TokenList& fields, int n) {
    // A float has 24 significant bits, so 16777217 would turn into 16777216.
    return ValText(fields.Text(n));
}

HostCommand CentreCommand(const common::TokenList& fields, std::int32_t curSymbolId) {
    // The count comes first, so that a short command fails before field 5 is compared.
    if (fields.Count() < 5) return Fail{};
    if (Number(fields, 5) != curSymbolId) return Ignore{};
    return CentreOn{WorldValue(Number(fields, 3)), -WorldValue(Number(fields, 4))};
}

HostCommand BoxCommand(const common::TokenList& fields, std::int32_t workHierarchy) {
    if (fields.Count() < 9) return Fail{};
    if (Number(fields, 9) != workHierarchy) return Ignore{};
    const auto value = [&](int n) { return WorldValue(Number(fields, n)); };
    ZoomBox box;
    box.Width = value(3);
    box.Height = value(4);
    // The corner X2, Y2 precedes X1, Y1 in the command.
    box.X2 = value(5);
    box.Y2 = value(6);
    box.X1 = value(7);
    box.Y1 = value(8);
    return ZoomTo{box};
}

}  // namespace

common::TokenList SplitHostCommand(std::string_view command) {
    const CommaList list = ParseCommaTokens(command);
    common::TokenList tokens;
    // Element 0 of the parsed list is not carried over.
    for (std::size_t i = 1; i < list.CommaTokens.size(); ++i) {
        tokens.TokenText.push_back(list.CommaTokens[i]);
        tokens.TokenValue.push_back(static_cast<float>(list.CommaValues[i]));
    }
    return tokens;
}

HostCommand ParseHostCommand(const common::TokenList& fields, std::int32_t curSymbolId,
                             std::int32_t workHierarchy) {
    const std::string& verb = fields.Text(2);
    if (verb == "RD") return Refresh{};
    if (verb == "MX") return Maximise{};
    if (verb == "UP") return Reload{};
    if (verb == "FA") return CentreCommand(fields, curSymbolId);
    if (verb == "BA") return BoxCommand(fields, workHierarchy);
    return Ignore{};
}

}  // namespace editor
