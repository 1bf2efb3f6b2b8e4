// Linked into every test: gives the test the program folder and the source tree through the same
// variables that ctest would set, so a test binary also runs on its own; and a temporary folder of
// its own, so that tests running side by side never share a scratch file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string gOwnTemp;

void RemoveOwnTemp() {
    std::error_code ec;
    if (!gOwnTemp.empty()) std::filesystem::remove_all(gOwnTemp, ec);
}

const bool kTestEnvironmentSet = [] {
    setenv("ZUZ_BIN_DIR", ZUZ_TEST_BIN_DIR, 0);
    setenv("ZUZ_SOURCE_DIR", ZUZ_TEST_SOURCE_DIR, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "zuz-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr) {
        gOwnTemp = name.data();
        setenv("TMPDIR", gOwnTemp.c_str(), 1);
        setenv("TEST_TMPDIR", gOwnTemp.c_str(), 1);
        std::atexit(RemoveOwnTemp);
    }
    return true;
}();

}  // namespace
