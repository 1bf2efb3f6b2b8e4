// The text window: a refused text stays with its faulty span selected; line ends at the box's edge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "editor/parts/part_text_reader.h"
#include "editor/parts/ui/part_text_window.h"

namespace {

using editor::parts::ui::PartTextWindow;
using editor::parts::ui::TextCheck;

// Turns the reader's verdict into the form the window asks for. Start and length count characters
// of the text as given, where a line end is two characters.
TextCheck Check(const std::string& text) {
    const auto read = editor::parts::ReadPartText(text);
    return {read.Accepted(), read.SelStart, read.SelLength};
}

TEST(PartTextWindow, SelectsTheFaultyStatementAndAcceptsTheMendedText) {
    // The fault is the comma missing between A:1 and B:2, so the faulty statement runs over a line
    // end.
    const std::string text = "@N:Quad  nand\r\n@PART,7400,U,DIP14()\r\nA,NAND2(A:1\r\nB:2)\r\n@END\r\n";
    PartTextWindow window("Part: 7400", text, Check);
    std::optional<std::string> accepted;
    // Queued before Run, because Run returns only once the window has closed; the clicks happen
    // inside its event loop.
    QTimer::singleShot(0, [&] {
        auto* box = window.findChild<QPlainTextEdit*>("F_TxtBuffer");
        window.findChild<QPushButton*>("F_Accept")->click();
        EXPECT_TRUE(window.isVisible());
        // Qt gives a line end in a selection as the single character U+2029.
        EXPECT_EQ(box->textCursor().selectedText().toStdString(), "A,NAND2(A:1\u2029B:2)");
        // The cursor still carries the selection, so the insertion replaces the whole statement.
        box->textCursor().insertText("A,NAND2(A:1,\nB:2)");
        window.findChild<QPushButton*>("F_Accept")->click();
    });
    accepted = window.Run();
    ASSERT_TRUE(accepted);
    EXPECT_NE(accepted->find("(A:1,\r\nB:2)\r\n"), std::string::npos);
    EXPECT_NE(accepted->find("@N:Quad  nand\r\n"), std::string::npos);
}

TEST(PartTextWindow, CancelGivesNothing) {
    PartTextWindow window("Part: X", "@PART,X,U,P()\r\n@END\r\n", Check);
    QTimer::singleShot(0, [&] { window.findChild<QPushButton*>("F_Return")->click(); });
    EXPECT_FALSE(window.Run());
}

TEST(PartTextWindow, PositionsAcrossLineEnds) {
    const std::string text = "ab\r\ncd\r\n";
    EXPECT_EQ(PartTextWindow::BoxPosition(text, 0), 0);
    // Offset 4 is the c: the box holds a, b and one line end before it, hence 3.
    EXPECT_EQ(PartTextWindow::BoxPosition(text, 4), 3);
    EXPECT_EQ(PartTextWindow::BoxPosition(text, 8), 6);
    EXPECT_EQ(PartTextWindow::WithCrLf("ab\ncd\n"), text);
}

}  // namespace
