// The conversion manager's window, started offscreen from an INI file in a folder of the run's own,
// with boxes that answer at once and no help window.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/help_context.h"
#include "common/message_boxes.h"
#include "converter/sys_tables.h"
#include "converter/ui/conv_main_window.h"
#include "converter/work_databases.h"
#include "kernel/kernel_state.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/scripted_prompts.h"

namespace bench::converter {

class NoBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        ++Shown;
        return common::kAnswerOk;
    }
    int Shown = 0;
};

class NoHelp final : public common::HelpDisplay {
  public:
    void ShowTopic(std::string_view, std::int32_t) override {}
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    void CallWinHelp(std::string_view, std::int32_t, std::string_view) override {}
};

/// Both kernels and the window, shown, with the library folder and the program folder at `folder`.
/// The row of a file list that shows the file of this name; the run stops when there is none.
inline int RowOf(const controls::FileList& files, const std::filesystem::path& name) {
    for (int r = 0; r < files.count(); ++r)
        if (files.FileAt(r).filename() == name) return r;
    std::abort();
}

struct ConverterWindow {
    explicit ConverterWindow(const std::filesystem::path& folder) {
        const auto ini = folder / "zuzud32.ini";
        std::ofstream(ini) << "[Zuzud32]\nLibDir=" << folder.string() << "\nJobDir=" << folder.string()
                           << "\n";
        window = std::make_unique<::converter::ui::FrmQ32ConvMain>(engine, prompts, help);
        // Without the vector font in the folder the window says so in a box and starts all the same.
        if (!window->Load({folder, {ini.string()}})) std::abort();
        window->show();
        QApplication::processEvents();
        boxes.Shown = 0;
    }
    kernel::KernelState state;
    kvxkern16to32::LegacyKernel k16;
    Q32_kvxKernel::KernelRoot k32;
    NoBoxes boxes;
    NoHelp help;
    controls::ScriptedPrompts prompts;
    ::converter::ConversionEngine engine{k16, k32, boxes, {}, {}, {}, {}};
    std::unique_ptr<::converter::ui::FrmQ32ConvMain> window;
};

}  // namespace bench::converter
