/*
 * Checks the conversion error texts: the wording per code, the box that shows it, the effect of a
 * loaded message file, and the number format used in such texts.
 */
#include "converter/conv_errors.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/locale/locale.h"
#include "support/temp_folder.h"

#include <fstream>

namespace converter {
namespace {

TEST(ConvErrors, RowsAppendTheDetailButTheRouterStrategyOnes) {
    struct Case {
        std::int32_t Code;
        std::string Detail;
        std::string Shown;
    };
    // The detail is put straight after the row's text, so a row that takes one ends in its own
    // blank, as "Unable to Access Drive " shows with an empty detail. Codes 30 and 31 drop the
    // detail, and a code without a row becomes "Unexpected Error " plus the detail.
    const Case cases[] = {
        {12, "", "ViaPadstack  Conversion Failed"},
        {30, "x.rst", "Can't Read Router Strategy"},
        {31, "x", "Unknown version of Router Strategy file"},
        {34, "7400", "Can't create Device: 7400"},
        {50, "EMPTY", "Loading of library item failed EMPTY"},
        {10, "", "Device Conversion Failed"},
        {57, "", "This Application is supposed to be invoked from Zuzud32"},
        {53, "", "Unable to Access Drive "},
        {9, "", "Unexpected Error "},
        {58, "d", "Unexpected Error d"},
        {200, "", "Unexpected Error "},
        {-5, "5", "Unexpected Error 5"},
        {65536 + 34, "", "Unexpected Error "},  // the whole 32 bits are the key
    };
    for (const auto& c : cases) EXPECT_EQ(ConvErrorText(c.Code, c.Detail), c.Shown) << c.Code;
}

TEST(ConvErrors, ShowsOneSystemModalWarningUnderTheProgramTitle) {
    testing::RecordedBoxes boxes;
    ShowConvError(boxes, 55, "/x/A.TSL");
    ASSERT_EQ(boxes.Texts.size(), 1u);
    EXPECT_EQ(boxes.Texts[0], "Can't read file :/x/A.TSL");
    EXPECT_EQ(boxes.Titles[0], "Zuzud32 Conversion Manager");
    // 0x1000 for system modal plus 0x30 for the exclamation icon, as in the Windows message box
    // styles.
    EXPECT_EQ(boxes.Styles[0], 0x1030);
}

TEST(ConvErrors, ATranslationIsTrimmedAndGetsTheDefaultsBlanks) {
    support::TempFolder folder;
    const auto file = folder.Path() / "test.msg";
    // Message 45124 replaces the text of code 34. Its outer blanks are cut, and the blank that
    // ends the default text is put back, so the detail 7400 does not run into the colon.
    std::ofstream(file) << "45124\t   Kann Bauteil nicht anlegen:   \n";
    locale::LocaleState state;
    std::string error;
    ASSERT_TRUE(state.Load(file, error)) << error;
    EXPECT_EQ(ConvErrorText(34, "7400"), "Kann Bauteil nicht anlegen: 7400");
}

TEST(ConvErrors, NumberTextHasABlankForTheSign) {
    // A number that is not negative gets a blank where the minus would stand.
    EXPECT_EQ(NumberText(3), " 3");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(-2), "-2");
}

}  // namespace
}  // namespace converter
