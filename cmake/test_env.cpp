// Linked into every test: gives the test the program folder and the source tree through the same
// variables that ctest would set, so a test binary also runs on its own.
#include <cstdlib>

namespace {

const bool kTestEnvironmentSet = [] {
    setenv("ZUZ_BIN_DIR", ZUZ_TEST_BIN_DIR, 0);
    setenv("ZUZ_SOURCE_DIR", ZUZ_TEST_SOURCE_DIR, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return true;
}();

}  // namespace
