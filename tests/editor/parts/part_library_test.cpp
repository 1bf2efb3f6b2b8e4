// Saving parts to a library, listing and finding them, and loading one into another design.
#include <gtest/gtest.h>

#include "../../base/support_temp_dir.h"
#include "common/design_services.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "editor/parts/part_library.h"
#include "editor/parts/part_store.h"
#include "kernel/design_builder.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace {

using namespace editor::parts;

// Counts the questions and answers them all with Yes, which a test switches to make the user
// decline. InputBox gives nothing, so no step here can depend on typed text.
class CountingPrompts : public editor::EditorPrompts {
  public:
    void ShowEditorMessage(int number, std::string_view) override { Messages.push_back(number); }
    bool AskYesNo(std::string_view) override {
        ++Questions;
        return Yes;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view) override { return std::nullopt; }
    void Beep() override {}
    void SetMsgLine(std::string_view) override {}
    std::string Local(std::string_view text, std::string_view) override { return std::string(text); }
    std::vector<int> Messages;
    int Questions = 0;
    bool Yes = true;
};

// Builds the smallest complete part: VCC on supply pin 8 and one group A of symbol INV with pin 1.
// The tests rely on these counts of one, and on the package name to tell two copies apart. An
// empty name gives a part with no name, used as the work copy.
kernel::DeviceId MakePart(std::string_view name, std::string_view package) {
    const kernel::DeviceId id = kernel::D_CreateDevice(0, name, "U", package);
    kernel::D_AddPin(kernel::D_SupplyPinArray(id), 8, "VCC");
    kernel::D_AddPin(kernel::D_GroupPinArray(id, kernel::D_AddGroup(id, "A", "INV")), 1, "A");
    return id;
}

TEST(PartLibrary, SavesListsFindsAndLoadsIntoAnotherDesign) {
    kernel::KernelState state;
    support::TempDir dir;
    const auto lib = dir.Path() / "LOGIC.PART";
    const auto other = dir.Path() / "OTHER.PART";
    CountingPrompts prompts;
    kernel::DB_CreateDataBase("FIRST", "TOP", "P1");
    MakePart("INV1", "DIP8");
    MakePart("INV2", "SO8");
    ASSERT_TRUE(SavePartsToLibrary(prompts, lib, {"INV1", "INV2"}));
    EXPECT_EQ(prompts.Questions, 0);  // a new library asks nothing
    // INV2 is already in the library, so saving it again asks first. Declining makes the whole
    // call return false after that one question.
    prompts.Yes = false;
    EXPECT_FALSE(SavePartsToLibrary(prompts, lib, {"INV2"}));
    EXPECT_EQ(prompts.Questions, 1);
    prompts.Yes = true;
    // GONE is not a part of the design. It stands between two valid names, and the call fails with
    // message 20 although the user now agrees to everything.
    EXPECT_FALSE(SavePartsToLibrary(prompts, lib, {"INV1", "GONE", "INV2"}));
    EXPECT_EQ(prompts.Messages.back(), 20);

    // Saving over existing entries has not doubled them: there are still two.
    EXPECT_EQ(ListLibraryParts(lib).size(), 2U);
    EXPECT_TRUE(ListLibraryParts(dir.Path() / "NONE.PART").empty());
    // The result is the position in the list of libraries. OTHER.PART has not been written yet and
    // is passed over, so the find is in the second library, index 1. No find gives an empty
    // optional, which cannot be confused with index 0.
    EXPECT_EQ(FindPartInLibraries({other, lib}, "INV2"), 1U);
    EXPECT_FALSE(FindPartInLibraries({other, lib}, "NAND"));

    // A new database has none of the parts made above, so INV2 can only come from the library.
    // LoadPartIntoDesign is given no library path: it takes the part that LoadPreviewPart read
    // just before, so the two are called in this order.
    kernel::DB_CreateDataBase("SECOND", "TOP", "P1");
    ASSERT_TRUE(LoadPreviewPart(lib, "INV2"));
    ASSERT_TRUE(LoadPartIntoDesign(prompts, "INV2"));
    const auto loaded = common::FindDeviceId("INV2");
    ASSERT_TRUE(loaded);
    kernel::DeviceRec rec{};
    ASSERT_TRUE(kernel::D_ReadDevice(*loaded, rec));
    EXPECT_EQ(rec.GroupCount, 1);

    // Loading it again over a part that a component uses keeps the id; declining changes nothing.
    kernel::ComponentPlacement place;
    place.Part = *loaded;
    // From here on the part is in use by U1, which is what makes the next load a replacement that
    // matters to others.
    ASSERT_NE(kernel::C_AddComponent(0, "U1", place), 0);
    ASSERT_TRUE(LoadPreviewPart(lib, "INV2"));
    prompts.Questions = 0;
    prompts.Yes = false;
    EXPECT_FALSE(LoadPartIntoDesign(prompts, "INV2"));
    prompts.Yes = true;
    EXPECT_TRUE(LoadPartIntoDesign(prompts, "INV2"));
    // The counter was reset before the declined call and not between the two, so this is the sum
    // over both.
    EXPECT_EQ(prompts.Questions, 3);
    // The id is the one from the first load, so U1 still refers to an existing part.
    EXPECT_EQ(common::FindDeviceId("INV2"), loaded);

    ASSERT_TRUE(CopyPartToLibrary(prompts, other, "INV2"));
    EXPECT_TRUE(common::DevEntryExists(other, "INV2"));
    EXPECT_EQ(common::PtrToStr(kernel::O_GetName(kernel::D_Device(kWorkPartId))), "");
    // The folder "no/such" does not exist, so the library cannot be written; the call returns
    // false and reports 19.
    EXPECT_FALSE(CopyPartToLibrary(prompts, dir.Path() / "no" / "such" / "X.PART", "INV2"));
    EXPECT_EQ(prompts.Messages.back(), 19);
}

// A replacement whose copy fails puts the stored part back; when that fails too, the caller hears
// of it and the part's copy stays in the design.
TEST(PartStore, AFailedReplacementPutsTheStoredPartBackOrSaysItCouldNot) {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("STORE", "TOP", "P1");
    // Both rounds share one database and use the name INV1 again, so each round ends by deleting
    // its parts.
    for (const bool restoreFails : {false, true}) {
        SCOPED_TRACE(restoreFails ? "restore fails" : "restore works");
        const kernel::DeviceId stored = MakePart("INV1", "DIP8");
        const kernel::DeviceId work = MakePart("", "SO8");
        // Refuses just the copy from staging onto the stored part, and in the second round also
        // every copy out of the backup. Other copies are really made, so the staging and backup
        // parts exist when the failure strikes.
        const PartCopy failing = [&](kernel::DeviceId source, kernel::DeviceId& id, std::string_view name) {
            if (source == kStagingPartId && id == stored) return false;
            if (source == kBackupPartId && restoreFails) return false;
            return common::RebuildDevice(source, id, name);
        };
        const ReplaceOutcome outcome = ReplacePart(work, stored, "INV1", failing);
        kernel::DeviceRec rec{};
        if (restoreFails) {
            EXPECT_EQ(outcome, ReplaceOutcome::NotRestored);
            EXPECT_FALSE(kernel::D_ReadDevice(stored, rec));
            // Refills rec from the backup, so the checks after the branches look at the backup in
            // this round and at the stored part in the other.
            ASSERT_TRUE(kernel::D_ReadDevice(kBackupPartId, rec));
        } else {
            EXPECT_EQ(outcome, ReplaceOutcome::Kept);
            ASSERT_TRUE(kernel::D_ReadDevice(stored, rec));
            EXPECT_EQ(common::FindDeviceId("INV1"), stored);
            EXPECT_FALSE(kernel::D_ReadDevice(kBackupPartId, rec));
            // Read again because the lookup of the backup just above used the same rec.
            ASSERT_TRUE(kernel::D_ReadDevice(stored, rec));
        }
        // DIP8 is the package of the stored part and SO8 that of the work part, so this shows that
        // the old content survived.
        EXPECT_EQ(common::PtrToStr(rec.Text), "DIP8");
        EXPECT_EQ(rec.GroupCount, 1);
        EXPECT_EQ(rec.SupplyPinCount, 1);
        EXPECT_FALSE(kernel::D_ReadDevice(kStagingPartId, rec));
        DeletePartIfPresent(stored);
        DeletePartIfPresent(work);
    }
    // A replacement that works leaves neither copy behind.
    const kernel::DeviceId stored = MakePart("INV1", "DIP8");
    // The second round left its backup in the design and nothing has deleted it since. The
    // replacement must therefore succeed with an old backup present and still leave none at the
    // end.
    EXPECT_EQ(StorePart(MakePart("", "SO8"), "INV1", stored).Id, stored);
    kernel::DeviceRec rec{};
    ASSERT_TRUE(kernel::D_ReadDevice(stored, rec));
    EXPECT_EQ(common::PtrToStr(rec.Text), "SO8");
    EXPECT_FALSE(kernel::D_ReadDevice(kBackupPartId, rec));
}

// The text after the first blank is dropped and the extension is replaced, with the case kept:
// "logic.lib more" becomes "logic.PART". A name with nothing before the extension, or one
// containing a path separator, gives nullopt.
TEST(PartLibrary, TargetLibraryNames) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"LOGIC", "LOGIC.PART"}, {"logic.lib more", "logic.PART"}, {".PART", std::nullopt},
        {"", std::nullopt},      {"a\\b", std::nullopt},           {"../b", std::nullopt},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(TargetLibraryName(typed), expected) << typed;
}

}  // namespace
