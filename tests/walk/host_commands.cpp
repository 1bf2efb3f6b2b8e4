/*
 * Makes one command line per call to Next: a target, then usually a verb with comma-separated
 * numbers after it. Ordinary and malformed parts are drawn from the generator the caller shares by
 * reference, so its seed and the order of calls fix the whole sequence.
 */
#include "walk/host_commands.h"

#include <array>

namespace walk {
namespace {

constexpr std::array kTargets = {"All",      "KVXLIBED", "KVXLIBSV", "KVXLIBSC", "KVXLIBDC",
                                 "KVXSPCVR", "kvxlibsv", " All",     "HOST",     ""};
constexpr std::array kServers = {"KVXLIBED", "KVXLIBSV", "KVXLIBSC", "KVXLIBDC"};
// Verbs with no fields, the refused forms, and the ones the host sends in its own right.
constexpr std::array kPlainVerbs = {"RD", "MX", "MN", "DF", "UP", "EX",       "SD",
                                    "SS", "SL", "",   "ZZ", "ex", "SHUTDOWN", "CHECK"};
constexpr std::array kNumbers = {"0",          "1",           "-1",         "2",     "-2",     "100",
                                 "2147483647", "-2147483648", "4294967296", "1e300", "-1e300", "nan",
                                 "",           "x",           "220000001",  "-99"};

}  // namespace

std::string HostCommands::Number() {
    // The remainder runs from 0 to 200000, so the result lies between -100000 and 100000.
    if (random_() % 3 == 0) return std::to_string(static_cast<int>(random_() % 200001) - 100000);
    return kNumbers[random_() % kNumbers.size()];
}

std::string HostCommands::Target() {
    // Mostly the servers themselves; the odd ones are for the parsers.
    if (random_() % 4 != 0) return random_() % 2 == 0 ? "All" : kServers[random_() % kServers.size()];
    return kTargets[random_() % kTargets.size()];
}

std::string HostCommands::Next() {
    const std::string target = Target();
    switch (random_() % 5) {
        case 0: {
            std::string command = target + ",FA";
            // The limit is drawn anew before each pass, so four numbers are the most and long
            // lists are rare.
            for (int i = 0; i < static_cast<int>(random_() % 5); ++i) command += "," + Number();
            return command;
        }
        case 1: {
            std::string command = target + ",BA";
            // Half of these commands carry exactly seven numbers, the rest anything from none to
            // nine.
            const int fields = random_() % 2 == 0 ? 7 : static_cast<int>(random_() % 10);
            for (int i = 0; i < fields; ++i) command += "," + Number();
            return command;
        }
        case 2:
            // Either a target with no verb at all, or an NF command whose target is fixed whatever
            // was drawn above.
            return random_() % 2 == 0 ? target : "KVXSPCVR,NF," + Number();
        default:
            return target + "," + kPlainVerbs[random_() % kPlainVerbs.size()];
    }
}

}  // namespace walk
