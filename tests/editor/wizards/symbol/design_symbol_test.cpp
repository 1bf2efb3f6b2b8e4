// The generators against the kernel: the symbol lands in the design, anchored at entry 1.
#include <gtest/gtest.h>

#include "editor/wizards/symbol/design_symbol_sink.h"
#include "editor/wizards/symbol/general_generator.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/side_dealing.h"
#include "editor/wizards/symbol/transformer_generator.h"
#include "editor/wizards/symbol/wizard_model.h"
#include "kernel/kernel.h"

namespace editor::wizard {
namespace {

// The pitch used throughout; expected positions are written as multiples of it, so 2 * p is
// 508000.
constexpr std::int32_t p = 254000;

class DesignSymbol : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // read the test goes on with an unfilled record.
    kernel::EntryRec Entry(kernel::SymbolId id, std::int32_t n) {
        kernel::EntryRec rec;
        EXPECT_NE(kernel::S_ReadEntry(id, n, rec), 0);
        return rec;
    }

    kernel::KernelState state_;
};

TEST_F(DesignSymbol, GeneralSymbolIsAnchoredAtEntryOneAndMarkedForThePreview) {
    GeneralParams params;
    params.SymbolName = "OPAMP";
    params.Pitch = p;
    params.TextSize = {10000, 10000, 0};
    DealEntries(params.Entries, {2, 4, true, false});  // all right: entry 1 is not at the origin
    params.Entries[3].Inverted = 1;
    DesignSymbolSink sink;
    GeneralLayout layout;
    kernel::SymbolId id = 0;
    ASSERT_EQ(GenerateGeneral(params, sink, layout, id), GenerateResult::Done);
    ASSERT_NE(id, 0);
    // Entry 1 must start away from the origin, or the zeros checked after anchoring would prove
    // nothing.
    ASSERT_NE(Entry(id, 1).X, 0);
    AnchorAtEntryOne(id);
    EXPECT_EQ(Entry(id, 1).X, 0);
    EXPECT_EQ(Entry(id, 1).Y, 0);
    EXPECT_EQ(Entry(id, 3).X, 0);
    // Entry 3 sits two pitches from entry 1, so anchoring moved the symbol as a whole and kept its
    // spacing.
    EXPECT_EQ(Entry(id, 3).Y, 2 * p);
    kernel::ItemRec terminal;
    ASSERT_NE(kernel::I_ReadItem(kernel::S_SymbolItem(id, 1), terminal), 0);
    EXPECT_EQ(terminal.X, 0);  // the items moved with the entries
    EXPECT_EQ(terminal.Y, 0);
    // The inverted entry gets a tilde before its number in the name.
    EXPECT_EQ(std::string(kernel::E_Text(kernel::O_GetName(kernel::S_Entry(id, 3)))), "~3");

    MarkSymbol(id, true);
    // The preview mark is the 0x400 bit in the status of the entries; switching it off must clear
    // that bit again.
    EXPECT_NE(kernel::O_GetStatus(kernel::S_Entry(id, 2)) & 0x400, 0);
    MarkSymbol(id, false);
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Entry(id, 2)) & 0x400, 0);
    DeleteSymbol(id);
    kernel::SymbolHeaderRec header;
    EXPECT_EQ(kernel::S_ReadSymbol(id, header), 0);
}

TEST_F(DesignSymbol, TransformerFrameHoldsItsCoilsAndTexts) {
    TransformerParams params;
    params.SymbolName = "T1";
    params.Pitch = p;
    params.Coils = DefaultCoils(2);
    params.TextSize = {10000, 10000, 0};
    DesignSymbolSink sink;
    kernel::SymbolId id = 0;
    ASSERT_EQ(GenerateTransformer(params, sink, id), GenerateResult::Done);
    AnchorAtEntryOne(id);
    EXPECT_EQ(Entry(id, 1).X, 0);
    // Entry 3 stands on the opposite side, 6 pitches or 1524000 units from entry 1, and the frame
    // must reach at least that far.
    EXPECT_EQ(Entry(id, 3).X, 6 * p);
    const kernel::ExtentRec frame = SymbolFrame(id);
    EXPECT_LE(frame.Xmin, 0);
    EXPECT_GE(frame.Xmax, 6 * p);
    EXPECT_GT(frame.Ymax, 3 * p);  // the placeholders above the coils
}

/// A design sink whose items cannot be added after the first few.
class FailingSink : public DesignSymbolSink {
  public:
    bool AddItem(const kernel::ItemRec& item, std::string_view text) override {
        // The first two items go through to the design; from the third on the call fails without
        // reaching it. The count is never reset, so one sink serves a single generation.
        return ++added_ <= 2 && DesignSymbolSink::AddItem(item, text);
    }

  private:
    int added_ = 0;
};

std::int32_t SymbolCount() {
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_SymbMap());
    std::int32_t count = 0;
    while (kernel::OM_SearchMask(kernel::DB_SymbMap(), cursor, 0, 0) != 0) ++count;
    return count;
}

// Follows the one symbol a model owns. Generating again replaces it, a failure removes it, Finish
// leaves it in the design and Cancel deletes it. The count of symbols after each step shows that
// no leftover stays.
TEST_F(DesignSymbol, ModelRebuildsFinishesWithItsCodeAndCancelsWithoutTrace) {
    WizardModel model({"U7", p, 0, {10000, 10000, 0}});
    model.SetEntryCount(3);
    ASSERT_EQ(model.PrepareEntries(), EntryPageCheck::Ready);
    DesignSymbolSink sink;
    ASSERT_EQ(model.Generate(sink, 300, 200), GenerateResult::Done);
    const kernel::SymbolId first = model.Symbol();
    ASSERT_EQ(model.Generate(sink, 300, 200), GenerateResult::Done);
    EXPECT_NE(model.Symbol(), first);
    EXPECT_EQ(SymbolCount(), 1);  // the one before is gone
    EXPECT_GE(model.View.Zoom, 1);

    // A good symbol exists at this point, so the count of 0 covers both that one and the
    // half-built one.
    FailingSink failing;
    EXPECT_EQ(model.Generate(failing, 300, 200), GenerateResult::ItemFailed);
    EXPECT_EQ(model.Symbol(), 0);
    EXPECT_EQ(SymbolCount(), 0);  // nothing half-built is left

    // The failure left the model without a symbol, so one must be generated again before Finish
    // has something to hand over.
    ASSERT_EQ(model.Generate(sink, 300, 200), GenerateResult::Done);
    model.SetSimCode(42, "");
    const WizardResult done = model.Finish();
    EXPECT_EQ(done.CurSymbolName, "U7");
    kernel::SymbolHeaderRec header;
    ASSERT_NE(kernel::S_ReadSymbol(done.CurSymbolId, header), 0);
    EXPECT_EQ(header.SimCode, 42);
    // Finish has taken the preview mark off, so the editor receives unmarked entries.
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Entry(done.CurSymbolId, 1)) & 0x400, 0);

    WizardModel cancelled({"U8", p, 0, {10000, 10000, 0}});
    cancelled.SetEntryCount(2);
    ASSERT_EQ(cancelled.PrepareEntries(), EntryPageCheck::Ready);
    ASSERT_EQ(cancelled.Generate(sink, 300, 200), GenerateResult::Done);
    EXPECT_EQ(cancelled.Cancel().CurSymbolId, 0);
    // The one left is the finished U7; cancelling U8 removes no symbol but its own.
    EXPECT_EQ(SymbolCount(), 1);
}

}  // namespace
}  // namespace editor::wizard
