// Kvxconvt, the conversion manager: a program of its own, started by the suite with the path of
// its INI file and, optionally, the automatic-help switch.
#include <QApplication>
#include <QIcon>
#include <QPointer>

#include <malloc.h>

#include <cstdio>
#include <exception>
#include <system_error>

#include "common/ui/prompt_boxes.h"
#include "converter/conv_errors.h"
#include "converter/ui/conv_main_window.h"
#include "kernel/components.h"
#include "kernel/kernel_state.h"
#include "platform/controls/help_window.h"
#include "platform/controls/prompts.h"
#include "platform/controls/screen_fit.h"
#include "platform/controls/suite_style.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/locale/locale.h"
#include "platform/q32/kernel_root.h"

namespace {

namespace fs = std::filesystem;

// The program folder holds the data in a build; an installed tree keeps it in share/zuzud32.
fs::path DataFolder(const fs::path& programFolder) {
    std::error_code ec;
    if (fs::is_directory(programFolder / "messages", ec)) return programFolder;
    const fs::path installed = programFolder.parent_path().parent_path() / "share" / "zuzud32";
    return fs::is_directory(installed, ec) ? installed : programFolder;
}

fs::path ServerPath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : self.parent_path();
}

// Help topics go to the help window through the kernel, as in every program of the suite.
class KernelHelp final : public common::HelpDisplay {
  public:
    explicit KernelHelp(const QPointer<QWidget>& owner) : owner_(owner) {}
    void ShowTopic(std::string_view helpFile, std::int32_t topic) override {
        kernel::H_DispTopic(owner_.data(), helpFile, topic);
    }
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    void CallWinHelp(std::string_view helpFile, std::int32_t command, std::string_view) override {
        if (command == common::kHelpContents) kernel::H_DispTopic(owner_.data(), helpFile, 0);
    }

  private:
    const QPointer<QWidget>& owner_;
};

}  // namespace

int main(int argc, char** argv) {
    // A conversion makes and frees buffers of megabytes, run after run. Kept by the process when
    // freed, rather than given back to the system, they need no fresh pages the next time, each of
    // which costs a fault and a clearing.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    QApplication app(argc, argv);
    controls::UseSuiteStyle();
    controls::FitWindowsToScreen(app);
    const fs::path programFolder = ServerPath();
    const fs::path data = DataFolder(programFolder);
    QApplication::setWindowIcon(QIcon(QString::fromStdString((data / "zuzud32.svg").string())));

    kernel::KernelState kernelState;
    controls::HelpWindow helpWindow(data / "help");
    kernelState.SetHelpHandler(helpWindow.Handler());
    // Without the message file every text shows its built-in wording.
    locale::LocaleState localeState;
    std::string error;
    if (!localeState.Load(data / "messages" / "zuzud32.msg", error))
        std::fprintf(stderr, "Kvxconvt: %s; the built-in texts show.\n", error.c_str());

    kvxkern16to32::LegacyKernel legacyKernel;
    Q32_kvxKernel::KernelRoot KernelObject;
    controls::DesktopPrompts prompts;
    QPointer<QWidget> owner;
    common::ui::PromptBoxes boxes(prompts, owner);
    KernelHelp help(owner);
    converter::ConversionEngine engine{legacyKernel, KernelObject, boxes, {}, {}, {}, {}};

    converter::ui::FrmQ32ConvMain window(engine, prompts, help);
    owner = &window;
    converter::ui::ConvStart start;
    start.ServerDir = programFolder;
    for (int i = 1; i < argc; ++i) start.Arguments.emplace_back(argv[i]);
    try {
        if (!window.Load(start)) return 1;
    } catch (const std::exception& failure) {
        // A start-up that cannot go on says why and ends.
        QApplication::restoreOverrideCursor();
        boxes.Show(failure.what(), converter::kConvTitle, common::kBoxOk | common::kBoxStop);
        return 1;
    }
    return QApplication::exec();
}
