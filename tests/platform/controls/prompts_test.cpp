/*
 * Tests the prompts a program shows, in a scripted form and as real Qt dialogs. ScriptedPrompts
 * takes queued replies and records each request, so code that asks questions can run unattended.
 * DesktopPrompts opens modal dialogs that block the caller, so a ModalWatcher is told beforehand
 * how to answer them. Text typed by the user comes back in the program's code page, whereas file
 * names stay in UTF-8.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "platform/controls/scripted_prompts.h"
#include "support/modal_watcher.h"
#include "support/temp_folder.h"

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
    // The index counts the separator too, so "Paste" is 2 and not 1.
    EXPECT_EQ(prompts.Popup(nullptr, {"Copy", "", "Paste"}, {}), 2);
    FileRequest save;
    save.Save = true;
    save.DefaultSuffix = "lib";
    // The scripted form adds the default suffix to the picked file as the real dialog does.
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
    // The reply is taken from the queue but names a separator, so the menu gives -1. The record
    // still counts as answered, unlike the unscripted one before it.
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
    // The text reply stays in the queue for a later Input, and the message is treated as
    // cancelled.
    EXPECT_EQ(prompts.Pending(), 1u);
}

TEST(FileFilters, BecomeTheDialogsFormAndTheSuffixIsAddedOnce) {
    // Labels and patterns alternate between the bars, and semicolons turn into the blanks Qt
    // expects. A label that already names its patterns does not get them twice.
    EXPECT_EQ(FileDialogFilters("Libraries|*.lib;*.LIB|All files|*"),
              (std::vector<std::string>{"Libraries (*.lib *.LIB)", "All files (*)"}));
    EXPECT_EQ(FileDialogFilters("Parts (*.lib)|*.lib"), (std::vector<std::string>{"Parts (*.lib)"}));
    EXPECT_TRUE(FileDialogFilters("").empty());
    // The dot in the folder name a.b is not taken for a suffix, and an existing suffix such as
    // .pkg is kept.
    EXPECT_EQ(WithDefaultSuffix("/a.b/parts", "lib"), std::filesystem::path("/a.b/parts.lib"));
    EXPECT_EQ(WithDefaultSuffix("/a/parts.pkg", "lib"), std::filesystem::path("/a/parts.pkg"));
}

TEST(DesktopPrompts, TheRealBoxShowsPlainTextAndGivesTheButtonPressed) {
    DesktopPrompts prompts;
    support::ModalWatcher watcher;
    // The answer is queued first because Message does not return until its box is closed.
    watcher.ExpectButton(QMessageBox::tr("&No"));
    EXPECT_EQ(prompts.Message(nullptr, {"Delete <b>R&1</b>?", "Parts", MessageButtons::YesNoCancel}),
              Answer::No);
    watcher.Expect({});  // closed without a choice
    EXPECT_EQ(prompts.Message(nullptr, {"Stop?", "", MessageButtons::YesNoCancel}), Answer::Cancel);
    ASSERT_EQ(watcher.Texts().size(), 2);
    // The tags and the ampersand arrive as typed. Read as rich text, the part name would lose its
    // tags.
    EXPECT_EQ(watcher.Texts()[0], "Delete <b>R&1</b>?");
    EXPECT_EQ(watcher.Unexpected(), 0);
}

TEST(DesktopPrompts, TheRealInputBoxAndFileDialogGiveWhatWasTyped) {
    DesktopPrompts prompts;
    support::ModalWatcher watcher;
    watcher.Expect(support::TypeInto(QStringLiteral("R\u00e9sistance")));
    EXPECT_EQ(prompts.Input(nullptr, {"Name:", "New part", "R"}), "R\xE9sistance");
    watcher.Expect({});
    // Closing the box gives no value, which callers can tell from an entered text.
    EXPECT_FALSE(prompts.Input(nullptr, {"Name:", "", ""}));
    support::TempFolder folder;
    watcher.Expect(support::ChooseFile(QString::fromStdString((folder.Path() / "parts").string())));
    FileRequest save;
    save.Save = true;
    save.Folder = folder.Path();
    save.DefaultSuffix = "lib";
    save.Filter = "Libraries|*.lib";
    EXPECT_EQ(prompts.File(nullptr, save), folder.Path() / "parts.lib");
    EXPECT_EQ(watcher.Unexpected(), 0);
}

TEST(DesktopPrompts, TheFileDialogOffersAUtf8NameAsTheFileSystemSpellsIt) {
    DesktopPrompts prompts;
    support::TempFolder folder;
    QString offered;
    support::ModalWatcher watcher;
    watcher.Expect({{}, [&offered](QWidget* modal) {
                        // fileNameEdit is the object name of the name field in Qt's own file
                        // dialog. The lambda notes the text offered there and accepts it with
                        // Return.
                        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                        if (!name) return;
                        offered = name->text();
                        QTest::keyClick(name, Qt::Key_Return);
                    }});
    FileRequest save;
    save.Save = true;
    save.Folder = folder.Path();
    save.FileName = "M\u00fcll\u20ac.lib";
    EXPECT_EQ(prompts.File(nullptr, save), folder.Path() / "M\u00fcll\u20ac.lib");
    EXPECT_EQ(offered, QString::fromUtf8("M\u00fcll\u20ac.lib"));
    EXPECT_EQ(watcher.Unexpected(), 0);
}

TEST(DesktopPrompts, OverwritingAskedOnlyWhenTheRequestSaysSo) {
    DesktopPrompts prompts;
    support::TempFolder folder;
    const auto existing = folder.Path() / "parts.lib";
    std::ofstream(existing) << "x";
    const QString typed = QString::fromStdString(existing.string());
    FileRequest save;
    save.Save = true;
    save.Folder = folder.Path();

    support::ModalWatcher watcher;
    // The replies are used in this order: the file is chosen, replacing it is refused, and the
    // dialog that is still open is then cancelled. File therefore returns nothing.
    watcher.Expect(support::ChooseFile(typed));
    watcher.ExpectButton(QMessageBox::tr("&No"));  // "replace it?" refused: the dialog stays
    watcher.Expect({});                            // and is then cancelled
    EXPECT_FALSE(prompts.File(nullptr, save));
    EXPECT_EQ(watcher.Texts().size(), 1);

    save.ConfirmOverwrite = false;
    watcher.Expect(support::ChooseFile(typed));
    EXPECT_EQ(prompts.File(nullptr, save), existing);
    // The count is still one, so choosing the existing file raised no second question.
    EXPECT_EQ(watcher.Texts().size(), 1);
    EXPECT_EQ(watcher.Unexpected(), 0);
}

}  // namespace
}  // namespace controls
