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
    if (std::isnan(value)) return 0;
    const double held =
        std::clamp(value, -static_cast<double>(kWorldLimit), static_cast<double>(kWorldLimit));
    return RoundToInt32(held).value_or(0);
}

HostCommand CentreCommand(const CommaList& fields, std::int32_t curSymbolId) {
    if (fields.Count() < 5) return Fail{};
    if (fields.CommaValues[5] != curSymbolId) return Ignore{};
    return CentreOn{WorldValue(fields.CommaValues[3]), -WorldValue(fields.CommaValues[4])};
}

HostCommand BoxCommand(const CommaList& fields, std::int32_t workHierarchy) {
    if (fields.Count() < 9) return Fail{};
    if (fields.CommaValues[9] != workHierarchy) return Ignore{};
    const auto value = [&](std::size_t n) { return WorldValue(fields.CommaValues[n]); };
    ZoomBox box;
    box.Width = value(3);
    box.Height = value(4);
    box.X2 = value(5);
    box.Y2 = value(6);
    box.X1 = value(7);
    box.Y1 = value(8);
    return ZoomTo{box};
}

}  // namespace

HostCommand ParseHostCommand(std::string_view cmd, std::int32_t curSymbolId, std::int32_t workHierarchy) {
    if (cmd.empty()) return Ignore{};
    const CommaList fields = ParseCommaTokens(cmd);
    const std::string& target = fields.CommaTokens[1];
    if (target != "All" && target != kEditorAppId) return Ignore{};
    if (fields.Count() < 2) return Fail{};
    const std::string& verb = fields.CommaTokens[2];
    if (verb == "RD") return Refresh{};
    if (verb == "MX") return Maximise{};
    if (verb == "MN") return Minimise{};
    if (verb == "DF") return Normal{};
    if (verb == "UP") return Reload{};
    if (verb == "EX") return Exit{};
    if (verb == "FA") return CentreCommand(fields, curSymbolId);
    if (verb == "BA") return BoxCommand(fields, workHierarchy);
    return Ignore{};
}

}  // namespace editor
