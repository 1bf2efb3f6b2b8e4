/*
 * Checks how the host's command line is split into files, applications and errors, without
 * starting the host. Good lines must give an empty Error, bad ones a message on a single line. The
 * last test ties the usage text to the application names and the --ini option.
 */
#include <gtest/gtest.h>

#include "platform/host/host_args.h"

namespace {

using host::ParseHostArgs;

// Takes the vector by value so that a test can write its arguments as a plain braced list.
host::HostArgs Parse(std::vector<std::string> args) {
    return ParseHostArgs(args);
}

TEST(HostArgs, ReadsFilesAndApplications) {
    // Names are trimmed and raised to capitals before they are compared, so kvxlibsv and KVXLIBSV
    // are one application, kept at its first place.
    const auto args =
        Parse({"--ini", "/a b/z.ini", "kvxlibsv", "--design", "d.QPB", " KVXLIBED ", "KVXLIBSV"});
    EXPECT_TRUE(args.Error.empty()) << args.Error;
    EXPECT_EQ(args.IniFile, "/a b/z.ini");
    EXPECT_EQ(args.DesignFile, "d.QPB");
    EXPECT_EQ(args.Apps, (std::vector<std::string>{"KVXLIBSV", "KVXLIBED"}));  // once each, in order
    EXPECT_FALSE(args.Help);
}

TEST(HostArgs, LetsQtDisplayOptionsThrough) {
    // The word offscreen belongs to -platform and must not be taken for an unknown application.
    const auto args = Parse({"-platform", "offscreen", "--help"});
    EXPECT_TRUE(args.Error.empty()) << args.Error;
    EXPECT_TRUE(args.Help);
}

TEST(HostArgs, RefusesBadLinesWithOneClearLine) {
    struct Case {
        std::vector<std::string> Args;
        const char* Says;
    };
    // An empty file name counts as a missing one, and a second --ini is refused instead of
    // replacing the first.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"KVXNONE"}, "unknown application KVXNONE"},
        {{"--ini"}, "--ini needs a file name"},
        {{"--design", ""}, "--design needs a file name"},
        {{"--ini", "a", "--ini", "b"}, "--ini is given twice"},
    };
    for (const auto& c : cases) {
        const auto args = ParseHostArgs(c.Args);
        EXPECT_NE(args.Error.find(c.Says), std::string::npos) << args.Error;
        EXPECT_EQ(args.Error.find('\n'), std::string::npos);
    }
}

TEST(HostArgs, UsageNamesEveryApplication) {
    const auto usage = host::HostUsage();
    for (const char* id : {"KVXLIBED", "KVXLIBSV", "KVXLIBSC", "KVXLIBDC", "KVXCONVT", "KVXSPCVR", "--ini"}) {
        EXPECT_NE(usage.find(id), std::string::npos) << id;
    }
}

}  // namespace
