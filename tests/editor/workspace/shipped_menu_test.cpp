// The shipped tool table must give the engine what it relies on.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

#include "editor/engine/tool_function.h"
#include "editor/workspace/menu_reader.h"

namespace editor {
namespace {

// Reads the real menu file from the program folder for each test. When reading fails, the ASSERT
// in SetUp keeps the test body from running on an empty table.
class ShippedMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto result = ReadMenuTable(std::filesystem::path(ZUZ_PROGRAM_DIR) / kMenuFileName, table_);
        ASSERT_TRUE(result.Ok) << result.Reason << " at line " << result.Line;
    }
    MenuTable table_{};
};

TEST_F(ShippedMenu, EveryEditKindHasItsCaptionAndPictures) {
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_FALSE(table_[static_cast<std::size_t>(kind)].Caption.empty()) << kind;
        // Each kind has 11 pictures in the shared strip, so the bases are 0, 11, 22 and 33.
        EXPECT_EQ(table_[static_cast<std::size_t>(kind)].PictureBase, 11 * (kind - 1)) << kind;
    }
    for (const auto& function : table_[1].Functions) EXPECT_EQ(function.Enabled, 0) << "a part has no tools";
}

TEST_F(ShippedMenu, DrawingKindsPressExactlyTheSelectedFunction) {
    for (int kind = 2; kind <= 4; ++kind) {
        const MenuKindRec& rec = table_[static_cast<std::size_t>(kind)];
        EXPECT_EQ(rec.SelectedFunction, 1);
        // The set is made anew for each kind: a shortcut must be unique within a kind but may
        // return in another.
        std::set<std::string> shortcuts;
        for (int f = 0; f < kMenuSlots; ++f) {
            const MenuFunctionRec& function = rec.Functions[static_cast<std::size_t>(f)];
            // Checked for disabled slots too, so no hidden function can start pressed.
            EXPECT_EQ(function.Pressed != 0, f == rec.SelectedFunction) << kind << '/' << f;
            if (f >= 1 && f <= 4) {
                EXPECT_NE(function.Enabled, 0) << "the engine presses " << f;
            }
            if (function.Enabled == 0) continue;
            EXPECT_EQ(function.OptionPictureBase, 11 * f);
            // An ASSERT, because the next check reads both characters.
            ASSERT_EQ(function.Shortcut.size(), 2U);
            // The casts matter: isupper is undefined for a negative char.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(function.Shortcut[0])) &&
                        std::isupper(static_cast<unsigned char>(function.Shortcut[1])));
            EXPECT_TRUE(shortcuts.insert(function.Shortcut).second)
                << function.Shortcut << " twice in " << kind;
            // Every enabled function needs a cancel option that works, sits in group 11 and starts
            // up.
            const MenuOptionRec& cancel = function.Options[kCancelOption];
            EXPECT_NE(cancel.Enabled, 0);
            EXPECT_EQ(cancel.Group, 11);
            EXPECT_EQ(cancel.Pressed, 0);
        }
    }
}

TEST_F(ShippedMenu, AtMostOneOptionOfAGroupStartsPressedAndDragOptionsStartUp) {
    for (int kind = 2; kind <= 4; ++kind) {
        for (const auto& function : table_[static_cast<std::size_t>(kind)].Functions) {
            // Groups count per function, so the set starts empty for each. A second pressed option
            // of the same group makes the insert fail.
            std::set<int> pressedGroups;
            for (const auto& option : function.Options) {
                if (option.Pressed == 0) continue;
                EXPECT_NE(option.Enabled, 0);
                EXPECT_TRUE(pressedGroups.insert(option.Group).second) << "group " << option.Group;
            }
        }
        // The move and change functions must start with no option pressed at all, which is
        // stricter than the group rule above.
        for (const auto* f : {&table_[static_cast<std::size_t>(kind)].Functions[engine::kMoveFunction],
                              &table_[static_cast<std::size_t>(kind)].Functions[engine::kChangeFunction]}) {
            for (const auto& option : f->Options) EXPECT_EQ(option.Pressed, 0);
        }
    }
}

// A file that cannot be opened gives an empty string, which the callers check for first.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HasCell(const std::string& strip, int cell) {
    // The closing quote is part of the search, so cell 1 does not match cell-12.
    return strip.find("id=\"cell-" + std::to_string(cell) + "\"") != std::string::npos;
}

TEST_F(ShippedMenu, EveryShownFunctionAndOptionHasItsPicture) {
    const std::filesystem::path icons(ZUZ_ICON_DIR);
    const std::string functions = ReadFile(icons / "P_FSI.svg");
    ASSERT_FALSE(functions.empty());
    for (int kind = 2; kind <= 4; ++kind) {
        // Functions share one strip across the kinds, while options have a strip for each kind.
        const std::string options = ReadFile(icons / ("P_OST" + std::to_string(kind) + ".svg"));
        ASSERT_FALSE(options.empty()) << kind;
        const MenuKindRec& rec = table_[static_cast<std::size_t>(kind)];
        for (int f = 0; f < kMenuSlots; ++f) {
            const MenuFunctionRec& function = rec.Functions[static_cast<std::size_t>(f)];
            if (function.Enabled == 0) continue;
            // Function 2 of kind 3 needs cell 22 + 2 = 24.
            EXPECT_TRUE(HasCell(functions, rec.PictureBase + f)) << kind << '/' << f;
            for (int o = 0; o < kMenuSlots; ++o) {
                if (function.Options[static_cast<std::size_t>(o)].Enabled == 0) continue;
                // The base already includes the function: option 4 of function 2 needs cell 22 + 4
                // = 26 in its kind's strip.
                EXPECT_TRUE(HasCell(options, function.OptionPictureBase + o)) << kind << '/' << f << '/' << o;
            }
        }
    }
}

}  // namespace
}  // namespace editor
