/*
 * Exercises the commit rules of an editable value field, in its plain and its combo form. Typed
 * text stays pending until Enter, a loss of focus or the owner commits it; the acceptor then takes
 * or refuses it, and a refusal restores the last value with a beep. The fixture adds a second edit
 * to take the focus away, and scripted prompts to count the beeps.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/controls/scripted_prompts.h"
#include "platform/controls/value_field.h"
#include "support/input.h"

namespace controls {
namespace {

struct FieldFixture : ::testing::TestWithParam<ValueField::Kind> {
    FieldFixture() {
        auto* layout = new QVBoxLayout(&window);
        field = new ValueField(GetParam(), &window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        field->SetPrompts(&prompts);
        field->SetValue("10");
        // Records the text before judging it, so `taken` counts refused attempts too. Only
        // non-empty strings of digits are accepted: "25" passes, while "12x" and "" do not.
        field->SetAcceptor([this](const std::string& text) {
            taken.push_back(text);
            return text.find_first_not_of("0123456789") == std::string::npos && !text.empty();
        });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
    }
    // Selects everything first so that the typing replaces the old value instead of adding to it.
    void Retype(const QString& text) {
        support::Focus(field->Edit());
        field->Edit()->selectAll();
        support::Type(field->Edit(), text);
    }
    QWidget window;
    ValueField* field = nullptr;
    QLineEdit* other = nullptr;
    ScriptedPrompts prompts;
    std::vector<std::string> taken;
};

TEST_P(FieldFixture, CommitsOnceOnEnterAndNotAgainOnFocusLoss) {
    Retype("25");
    support::Key(field->Edit(), Qt::Key_Return);
    support::Focus(other);
    // Enter clears the pending state, so the focus loss that follows has nothing to commit.
    EXPECT_EQ(taken, (std::vector<std::string>{"25"}));
    EXPECT_EQ(field->Value(), "25");
}

TEST_P(FieldFixture, CommitsTypingOnFocusLossUnlessEnterOnly) {
    Retype("7");
    support::Focus(other);
    EXPECT_EQ(taken, (std::vector<std::string>{"7"}));
    field->SetCommitOn(ValueField::CommitOn::EnterOnly);
    Retype("8");
    support::Focus(other);
    // Still only the "7" from before: leaving the field no longer offers the "8".
    EXPECT_EQ(taken.size(), 1u);
}

TEST_P(FieldFixture, FocusGoingToAPopupOrAnotherWindowIsNotLeaving) {
    Retype("42");
    // A popup or another window takes the focus only for a while, so the typing must stay pending.
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // Sent by hand to control the reason exactly; in the combo form it goes to the combo box,
        // not to its edit.
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(
            GetParam() == ValueField::Kind::Combo ? static_cast<QWidget*>(field->Combo()) : field->Edit(),
            &away);
    }
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(field->Typed());
}

TEST_P(FieldFixture, FocusLossWithoutTypingCommitsNothing) {
    support::Focus(field->Edit());
    support::Focus(other);
    EXPECT_TRUE(taken.empty());
}

TEST_P(FieldFixture, ABadValueBeepsOnceAndReverts) {
    Retype("12x");
    support::Key(field->Edit(), Qt::Key_Return);
    support::Focus(other);
    EXPECT_EQ(prompts.Beeps(), 1);
    // The refusal puts back "10" and ends the pending state, so losing focus does not offer "12x"
    // a second time.
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_EQ(field->Value(), "10");
}

TEST_P(FieldFixture, TheOwnerForcesThePendingCommit) {
    Retype("x");
    // The acceptor refuses "x", which reverts the field; the second call then succeeds without
    // asking the acceptor again.
    EXPECT_FALSE(field->CommitPending());
    EXPECT_TRUE(field->CommitPending());  // nothing pending any more
    EXPECT_EQ(taken.size(), 1u);
}

TEST_P(FieldFixture, TheLengthLimitBindsTypingOnly) {
    field->SetMaxLength(3);
    Retype("123456");
    EXPECT_EQ(field->Value(), "123");
    // Five bytes exceed the limit of 3, yet a value set by code is kept whole, byte for byte.
    field->SetValue("\xB0\xB0\xB0\xB0\xB0");
    EXPECT_EQ(field->Value(), "\xB0\xB0\xB0\xB0\xB0");
}

TEST_P(FieldFixture, AnAltKeyIsTheWindowsAndTypesNothing) {
    Retype("25");
    // Alt combinations belong to the window's menus and shortcuts, so neither key may add a
    // character; the plain 7 afterwards proves that typing still works.
    support::Key(field->Edit(), Qt::Key_F, Qt::AltModifier);
    support::Key(field->Edit(), Qt::Key_2, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->Value(), "25");
    support::Key(field->Edit(), Qt::Key_7);
    EXPECT_EQ(field->Value(), "257");
}

// Runs every FieldFixture test once per kind and ends its name with Text or Combo.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldFixture,
                         ::testing::Values(ValueField::Kind::Text, ValueField::Kind::Combo),
                         [](const ::testing::TestParamInfo<ValueField::Kind>& kind) {
                             return kind.param == ValueField::Kind::Text ? "Text" : "Combo";
                         });

TEST(ValueFieldCombo, ShowsAValueNotInItsListAndNeitherInsertsNorCompletes) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new ValueField(ValueField::Kind::Combo, &window);
    layout->addWidget(field);
    std::vector<std::string> taken;
    field->SetAcceptor([&taken](const std::string& text) {
        taken.push_back(text);
        return true;
    });
    field->SetItems({"0.1mm", "0.25mm", "1mm"});
    field->SetValue("0.3mm");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(field->Value(), "0.3mm");
    support::Focus(field->Edit());
    field->Edit()->selectAll();
    support::Type(field->Edit(), "0.2");
    EXPECT_EQ(field->Value(), "0.2");  // no completion to "0.25mm"
    support::Key(field->Edit(), Qt::Key_Return);
    // An editable combo box can add the entered text to its list on Enter; the count of 3 shows
    // that "0.2" was not added.
    EXPECT_EQ(field->Combo()->count(), 3);
    // Choosing the item shown already runs the handler again.
    field->Combo()->setCurrentIndex(1);
    // Changing the index in code does not emit activated, so the user's choice is imitated here.
    // The second emit picks the same item again and must reach the acceptor too.
    emit field->Combo()->activated(1);
    emit field->Combo()->activated(1);
    EXPECT_EQ(taken, (std::vector<std::string>{"0.2", "0.25mm", "0.25mm"}));
}

}  // namespace
}  // namespace controls
