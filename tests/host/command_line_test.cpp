// The program itself refuses a bad command line with one line and a non-zero exit, before any window.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Code stays -1 when the command could not be started or did not exit by itself, so it can't be
// mistaken for an expected exit code.
struct Result {
    int Code = -1;
    std::string Output;
};

// Runs the program through the shell with the display variables removed, so the outcome doesn't
// depend on the desktop the tests run on. Error output is merged into Output. The program path is
// quoted but the arguments are not: the shell splits "--ini /nonexistent/z.ini" into two.
Result RunHost(const std::string& arguments,
               const std::filesystem::path& programDir = std::getenv("ZUZ_BIN_DIR")) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"" +
                                (programDir / "zuzud32").string() + "\" " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result.Output += buffer;
    // The output is read to its end before this call. Closing the pipe earlier could stop a
    // program that is still writing.
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code, so the code has to be unpacked from it.
    result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(CommandLine, BadLinesGetOneClearLineAndAFailingExit) {
    // Lines that can't be understood end with 2; lines that are well formed but can't be carried
    // out end with 1.
    const struct {
        const char* Arguments;
        int Code;
        const char* Says;
    } cases[] = {
        {"--bogus", 2, "zuzud32: unknown option --bogus (see --help)\n"},
        {"KVXNOPE", 2, "zuzud32: unknown application KVXNOPE (see --help)\n"},
        {"--ini", 2, "zuzud32: --ini needs a file name\n"},
        {"--ini /nonexistent/z.ini", 1, "zuzud32: --ini: /nonexistent/z.ini is not a file\n"},
        {"", 1, "zuzud32: no display: set DISPLAY (or start Xvfb) to run the library tools\n"},
    };
    for (const auto& c : cases) {
        const auto result = RunHost(c.Arguments);
        EXPECT_EQ(result.Code, c.Code) << c.Arguments;
        // Compares the whole output, so an extra warning or a second line fails as well.
        EXPECT_EQ(result.Output, c.Says) << c.Arguments;
    }
}

TEST(CommandLine, AMissingModuleIsNamed) {
    // A program folder of its own: the host and the libraries it links, but no modules.
    const auto folder = std::filesystem::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") /
                        ("zuz-no-modules-" + std::to_string(::getpid()));
    // The process number in the name keeps test runs at the same time out of each other's folder.
    std::filesystem::create_directories(folder);
    const std::filesystem::path bin = std::getenv("ZUZ_BIN_DIR");
    for (const char* file : {"zuzud32", "libKvxKernel32.so", "libKvxLocal32.so"})
        std::filesystem::copy_file(bin / file, folder / file,
                                   std::filesystem::copy_options::overwrite_existing);
    const auto result = RunHost("KVXLIBDC", folder);
    // Removed before the checks, so a failed expectation leaves no folder behind.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(result.Code, 1);
    // The application and the file are looked for separately, which leaves the words between them
    // free.
    EXPECT_NE(result.Output.find("zuzud32: KVXLIBDC: "), std::string::npos) << result.Output;
    EXPECT_NE(result.Output.find("Kvxlibdc.so is missing"), std::string::npos) << result.Output;
}

TEST(CommandLine, HelpNeedsNoDisplay) {
    const auto result = RunHost("--help");
    EXPECT_EQ(result.Code, 0);
    // A search backwards from position 0 can match only there, so the output must begin with the
    // usage line.
    EXPECT_EQ(result.Output.rfind("Usage: zuzud32 [--ini FILE] [--design FILE] [APPLICATION-ID...]", 0), 0u);
}

}  // namespace
