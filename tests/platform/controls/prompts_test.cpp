#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "platform/controls/scripted_prompts.h"
#include "support/modal_watcher.h"

namespace controls {
namespace {

TEST(ScriptedPrompts, AnswersInOrderAndRecordsWhatWasAsked) {
    ScriptedPrompts prompts;
    prompts.Reply(Answer::No);
    prompts.Type("R1");
    prompts.Choose(2);
    prompts.PickFile(std::filesystem::path("/tmp/parts"));
    EXPECT_FALSE(prompts.Question(nullptr, "Replace?", "Save"));
    EXPECT_EQ(prompts.Input(nullptr, {"Name:", "New", "R"}), "R1");
    EXPECT_EQ(prompts.Popup(nullptr, {"Copy", "", "Paste"}, {}), 2);
    FileRequest save;
    save.Save = true;
    save.DefaultSuffix = "lib";
    EXPECT_EQ(prompts.File(nullptr, save), std::filesystem::path("/tmp/parts.lib"));
    EXPECT_EQ(prompts.Pending(), 0u);
    ASSERT_EQ(prompts.Shown().size(), 4u);
    EXPECT_EQ(prompts.Shown()[0].Text, "Replace?");
    EXPECT_EQ(prompts.Shown()[0].Buttons, MessageButtons::YesNo);
    EXPECT_TRUE(prompts.Shown()[3].File.Save);
}

TEST(ScriptedPrompts, AnUnscriptedPromptIsCancelledAndMarked) {
    ScriptedPrompts prompts;
    EXPECT_EQ(prompts.Message(nullptr, {"Sure?", "", MessageButtons::OkCancel}), Answer::Cancel);
    EXPECT_EQ(prompts.Popup(nullptr, {"a", "", "b"}, {}), -1);
    prompts.Choose(1);  // a separator is no choice
    EXPECT_EQ(prompts.Popup(nullptr, {"a", "", "b"}, {}), -1);
    EXPECT_FALSE(prompts.File(nullptr, {}));
    EXPECT_FALSE(prompts.Shown()[0].Answered);
    EXPECT_TRUE(prompts.Shown()[2].Answered);
}

TEST(ScriptedPrompts, AReplyOfTheWrongKindIsNotTaken) {
    ScriptedPrompts prompts;
    prompts.Type("text");
    EXPECT_EQ(prompts.Message(nullptr, {"Sure?", "", MessageButtons::YesNo}), Answer::Cancel);
    EXPECT_EQ(prompts.Pending(), 1u);
}

TEST(FileFilters, BecomeTheDialogsFormAndTheSuffixIsAddedOnce) {
    EXPECT_EQ(FileDialogFilters("Libraries|*.lib;*.LIB|All files|*"),
              (std::vector<std::string>{"Libraries (*.lib *.LIB)", "All files (*)"}));
    EXPECT_EQ(FileDialogFilters("Parts (*.lib)|*.lib"), (std::vector<std::string>{"Parts (*.lib)"}));
    EXPECT_TRUE(FileDialogFilters("").empty());
    EXPECT_EQ(WithDefaultSuffix("/a.b/parts", "lib"), std::filesystem::path("/a.b/parts.lib"));
    EXPECT_EQ(WithDefaultSuffix("/a/parts.pkg", "lib"), std::filesystem::path("/a/parts.pkg"));
}

TEST(DesktopPrompts, TheRealBoxShowsPlainTextAndGivesTheButtonPressed) {
    DesktopPrompts prompts;
    support::ModalWatcher watcher;
    watcher.ExpectButton(QMessageBox::tr("&No"));
    EXPECT_EQ(prompts.Message(nullptr, {"Delete <b>R&1</b>?", "Parts", MessageButtons::YesNoCancel}),
              Answer::No);
    watcher.Expect({});  // closed without a choice
    EXPECT_EQ(prompts.Message(nullptr, {"Stop?", "", MessageButtons::YesNoCancel}), Answer::Cancel);
    ASSERT_EQ(watcher.Texts().size(), 2);
    EXPECT_EQ(watcher.Texts()[0], "Delete <b>R&1</b>?");
    EXPECT_EQ(watcher.Unexpected(), 0);
}

}  // namespace
}  // namespace controls
