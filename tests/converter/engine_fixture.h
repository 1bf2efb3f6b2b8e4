// Both kernels, a work database in each and boxes that record what they were asked to show.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "converter/duvaro_import.h"
#include "converter/engine.h"
#include "kernel/kernel_state.h"
#include "support/temp_folder.h"

namespace converter::testing {

class RecordedBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view text, std::string_view title, std::int32_t style) override {
        Texts.emplace_back(text);
        Titles.emplace_back(title);
        Styles.push_back(style);
        if (OnShow) OnShow();
        return common::kAnswerOk;
    }
    /// Called while each box is up, to look at what the window shows behind it.
    std::function<void()> OnShow;
    std::vector<std::string> Texts;
    std::vector<std::string> Titles;
    std::vector<std::int32_t> Styles;
};

class RecordedPanel final : public ImportPanel {
  public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void Yield() override { ++Yields; }
    void LockQWTControls(bool busy) override { Locks.push_back(busy); }
    std::vector<std::string> Messages;
    std::vector<bool> Locks;
    int Yields = 0;
};

class EngineFixture {
  public:
    EngineFixture();
    /// Writes a DUVARO file into the test folder; lines are joined by CR LF.
    std::filesystem::path WriteInput(const std::string& name, const std::vector<std::string>& lines);
    std::filesystem::path Folder() const { return folder_.Path(); }

    kernel::KernelState KernelState;
    kvxkern16to32::LegacyKernel K16;
    Q32_kvxKernel::KernelRoot K32;
    RecordedBoxes Boxes;
    ConversionEngine Engine{K16, K32, Boxes, {}, {}, {}, {}};
    RecordedPanel Panel;

  private:
    support::TempFolder folder_;
};

}  // namespace converter::testing
