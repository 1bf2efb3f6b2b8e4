// The assembled editor window over a fresh design, and the steps that drive the modal windows it
// opens: each is handled as it appears, by objectName, with real mouse and key events.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/design_services.h"
#include "common/help_context.h"
#include "common/part_tables.h"
#include "common/ui/server_context.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/controls/scripted_prompts.h"

namespace support {

/// Runs `step` on the window named `name` as soon as it is shown.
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

inline void ClickButton(QWidget& window, const char* button) {
    auto* found = window.findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

/// Triggers a menu item or command of the window; it must be there and enabled.
inline void Trigger(QWidget& window, const char* item) {
    auto* found = window.findChild<QAction*>(item);
    ASSERT_NE(found, nullptr) << item;
    ASSERT_TRUE(found->isEnabled()) << item;
    found->trigger();
}

/// Replaces the text of a line edit by typing, and presses Return.
inline void TypeInto(QWidget& window, const char* box, const char* text) {
    auto* edit = window.findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

inline void ChooseListEntry(QWidget& window, const char* list, const char* entry) {
    auto* found = window.findChild<QListWidget*>(list);
    ASSERT_NE(found, nullptr) << list;
    const auto rows = found->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << entry;
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, found->visualItemRect(rows.front()).center());
}

/// Chooses `name` in the selection window once it is shown, and edits it.
inline void EditWhenChosen(const char* name) {
    WhenShown("LIBSSEL", [name](QWidget& dialog) {
        ChooseListEntry(dialog, "F_BrowseList", name);
        ClickButton(dialog, "F_Edit");
    });
}

/// Types the library's name over the one a save window shows, saves every entry and closes.
inline void SaveAllWhenShown(const char* window, const char* library) {
    WhenShown(window, [library](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("F_Lib");
        ASSERT_NE(name, nullptr);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);  // over the name shown
        QTest::keyClicks(name, library);
        QTest::keyClick(name, Qt::Key_Return);
        ClickButton(dialog, "F_SaveAll");
        ClickButton(dialog, "F_Return");
    });
}

/// The tables of a design part, or nothing when the design lacks it.
inline std::optional<common::PartTables> StoredPart(const std::string& name) {
    const auto id = common::FindDeviceId(name);
    common::PartTables tables;
    if (!id || !common::ReadPartTables(*id, name, tables)) return std::nullopt;
    return tables;
}

/// Records the help topics asked for instead of showing them.
class RecordingHelp final : public common::HelpDisplay {
  public:
    explicit RecordingHelp(std::vector<std::int32_t>& shown) : shown_(shown) {}
    void ShowTopic(std::string_view, std::int32_t topic) override { shown_.push_back(topic); }
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    void CallWinHelp(std::string_view, std::int32_t, std::string_view) override {}

  private:
    std::vector<std::int32_t>& shown_;
};

/// A kernel with an empty design, the editor's server context over the program folder, and a
/// folder of its own that the test may use as the library folder.
class AssembledEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("assembled-editor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        StartKernel();
    }
    void TearDown() override {
        context_.reset();
        kernel_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// Ends the kernel and the context, as closing the program does, and starts them anew: what
    /// was not saved to the library files is gone.
    void Restart() {
        context_.reset();
        kernel_.reset();
        StartKernel();
    }

    controls::ScriptedPrompts& Prompts() {
        return static_cast<controls::ScriptedPrompts&>(*context_->Prompts);
    }

    std::optional<kernel::KernelState> kernel_;
    std::unique_ptr<common::ui::ServerContext> context_;
    std::filesystem::path folder_;
    /// The help topics shown, in order.
    std::vector<std::int32_t> topics_;

  private:
    void StartKernel() {
        kernel_.emplace();
        ASSERT_TRUE(kernel_->IsLive());
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        common::ui::ServerSetup setup = common::ui::KernelServerSetup("KVXLIBED");
        setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
        setup.MakeHelp = [this](common::ui::ServerContext&) {
            return std::make_unique<RecordingHelp>(topics_);
        };
        context_ = std::make_unique<common::ui::ServerContext>(std::move(setup));
        context_->SeverPathText = ZUZ_PROGRAM_DIR;
    }
};

}  // namespace support
