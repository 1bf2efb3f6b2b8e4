/*
 * Tests the checks on an entry's swap level, name and sim name, and the write that stores them.
 * The checks look at the symbol as it stands at the time of the call, so an entry added or renamed
 * by an earlier step changes what a later check accepts.
 */
#include "editor/dialogs/entry_attributes.h"

#include "editor/workspace/kernel_fixture.h"

namespace editor::dialogs {
namespace {

using EntryAttributesTest = testing::KernelTest;

TEST_F(EntryAttributesTest, SwapLevelsAreRoundedThenTestedAgainstThePresentCount) {
    const auto symbol = MakeSymbol("S", 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const EntryTarget entry{symbol, 1};
    struct Case {
        const char* Typed;
        std::optional<std::int32_t> Level;
    };
    // With four entries, -1 and 1 to 4 are accepted. Halves round to the even number, so 1.5 and
    // 2.5 both give 2; 0.4 becomes 0 and is refused.
    const Case cases[] = {{"-1", -1},
                          {"1", 1},
                          {"4", 4},
                          {"1.5", 2},
                          {"2.5", 2},
                          {"0", std::nullopt},
                          {"-2", std::nullopt},
                          {"5", std::nullopt},
                          {"4.4", 4},
                          {"-1.2", -1},
                          {"0.4", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ReadSwapLevel(entry, c.Typed), c.Level) << c.Typed;
    kernel::S_InsertEntry(symbol, -1, 4, 0);
    EXPECT_EQ(ReadSwapLevel(entry, "5"), 5) << "an entry added since counts";
}

TEST_F(EntryAttributesTest, NamesAndTheirWrite) {
    const auto symbol = MakeSymbol("S", 1, {{0, 0}, {1, 0}});
    const EntryTarget entry{symbol, 2};
    EXPECT_FALSE(CheckEntryName(entry, "1")) << "entry 1 has that name";
    EXPECT_FALSE(CheckEntryName(entry, "ABCDEFGHIJKLMNO"));
    EXPECT_EQ(CheckEntryName(entry, "IN OUT"), "IN");
    std::string sim = "OLD";
    EXPECT_EQ(CheckSimName(entry, "", sim), SimNameCheck::Accepted);
    EXPECT_EQ(sim, "");
    EXPECT_EQ(CheckSimName(entry, "ABCDEFGHIJKLMNO", sim), SimNameCheck::RefusedSilently);
    // Starting from the stored record keeps the values that are not changed here when it is
    // written back.
    kernel::EntryRec rec = Entry(symbol, 2);
    rec.SwapLevel = 2;
    rec.Mask |= 2;
    WriteEntryAttributes(entry, "IN", "A", rec);
    const auto stored = Entry(symbol, 2);
    EXPECT_EQ(kernel::E_Text(stored.NamePtr), "IN");
    EXPECT_EQ(kernel::E_Text(stored.SimNamePtr), "A");
    EXPECT_EQ(stored.SwapLevel, 2);
    EXPECT_EQ(stored.Mask & 2, 2);
    // Entry 2 took the name A in the write above, so entry 1 cannot have it. A clash gives
    // Refused, a name that is too long RefusedSilently.
    EXPECT_EQ(CheckSimName(EntryTarget{symbol, 1}, "A", sim), SimNameCheck::Refused);
}

}  // namespace
}  // namespace editor::dialogs
