/*
 * Sorts the command line in one pass from left to right into host options, Qt options and
 * application ids. The first word that doesn't fit sets Error and ends the pass, leaving the
 * record half filled, so a caller must look at Error first. The ids accepted and the ids listed in
 * the usage text come from the same table.
 */
#include "platform/host/host_args.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/host/app_ids.h"

namespace host {
namespace {

// These take their value as a separate word. Without the list, "offscreen" in "-platform
// offscreen" would be looked up as an application id.
constexpr std::array<std::string_view, 6> kQtOptionsWithValue{"-platform", "-display",         "-style",
                                                              "-geometry", "-qwindowgeometry", "-name"};

// Moves `i` on to the value, so the caller's loop doesn't read the file name as a word of its own.
bool TakeValue(std::span<const std::string> args, std::size_t& i, std::filesystem::path& into,
               HostArgs& out) {
    const std::string& option = args[i];
    if (i + 1 >= args.size() || args[i + 1].empty()) {
        out.Error = option + " needs a file name";
        return false;
    }
    // An empty path means "not given yet", which holds because empty values are refused above.
    if (!into.empty()) {
        out.Error = option + " is given twice";
        return false;
    }
    into = args[++i];
    return true;
}

}  // namespace

HostArgs ParseHostArgs(std::span<const std::string> args) {
    HostArgs out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // The pass goes on, so a bad word after --help is still reported.
            out.Help = true;
        } else if (arg == "--ini") {
            if (!TakeValue(args, i, out.IniFile, out)) return out;
        } else if (arg == "--design") {
            if (!TakeValue(args, i, out.DesignFile, out)) return out;
        } else if (std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(), arg) !=
                   kQtOptionsWithValue.end()) {
            // Skips the value unread. If the option is the last word, the index passes the end and
            // the loop stops.
            ++i;
        } else if (!arg.empty() && arg.front() == '-') {
            // An empty word doesn't come here; it fails below as an unknown application.
            out.Error = "unknown option " + arg + " (see --help)";
            return out;
        } else if (const auto app = FindKnownApp(arg)) {
            // Compares the table's id, not the word typed, so "KVXLIBED kvxlibed" gives one entry.
            if (std::find(out.Apps.begin(), out.Apps.end(), app->Id) == out.Apps.end()) {
                out.Apps.emplace_back(app->Id);
            }
        } else {
            out.Error = "unknown application " + arg + " (see --help)";
            return out;
        }
    }
    return out;
}

std::string HostUsage() {
    std::string text =
        "Usage: zuzud32 [--ini FILE] [--design FILE] [APPLICATION-ID...]\n"
        "Starts the Zuzud32 library tools and the applications named.\n\n"
        "  --ini FILE      read the settings from FILE instead of the user's own\n"
        "  --design FILE   keep the design in FILE instead of the user's own\n"
        "  --help          show this text\n\n"
        "Applications:\n";
    for (const auto& app : kKnownApps) {
        text += "  " + std::string(app.Id) + "  " + std::string(app.Title) + "\n";
    }
    return text;
}

}  // namespace host
