// The assembled editor window over a fresh design: the modal windows it opens are driven as they
// appear, by objectName, with real mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

#include "common/ui/server_context.h"
#include "kernel/kernel.h"
#include "platform/controls/scripted_prompts.h"

namespace editor::module {

/// Runs `step` on the modal window named `name` as soon as it is shown.
inline void WhenShown(const char* name, std::function<void(QWidget&)> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, name, step = std::move(step)] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != name || !top->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            return step(*top);
        }
    });
    poll->start(20);
}

inline void Click(QWidget& window, const char* button) {
    auto* found = window.findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

/// Chooses `name` in the symbol selection window once it is shown, and edits it.
inline void EditWhenChosen(const char* name) {
    WhenShown("LIBSSEL", [name](QWidget& dialog) {
        auto* list = dialog.findChild<QListWidget*>("F_BrowseList");
        ASSERT_NE(list, nullptr);
        const auto rows = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.front()).center());
        Click(dialog, "F_Edit");
    });
}

class AssembledEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        common::ui::ServerSetup setup = common::ui::KernelServerSetup("KVXLIBED");
        setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
        context_ = std::make_unique<common::ui::ServerContext>(std::move(setup));
        context_->SeverPathText = ZUZ_PROGRAM_DIR;
        folder_ = std::filesystem::temp_directory_path() / ("assembled-editor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    kernel::KernelState kernel_;
    std::unique_ptr<common::ui::ServerContext> context_;
    std::filesystem::path folder_;
};

}  // namespace editor::module
