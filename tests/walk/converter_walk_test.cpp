// A seeded random walk over the conversion manager, in a kernel of its own as the program has one:
// its three tabs, the overwrite question, the message boxes and the DUVARO database converter
// windows, with file dialogs answered inside the walk's home. Afterwards every library below the
// walk's folders still loads, and so does every database the walk converted and saved. ZUZ_WALK_SEED and
// ZUZ_WALK_EVENTS choose the walk here too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "common/help_context.h"
#include "common/ui/prompt_boxes.h"
#include "converter/database_steps.h"
#include "converter/engine.h"
#include "converter/ui/conv_main_window.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/controls/prompts.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/q32/kernel_root.h"
#include "walk/dialog_answers.h"
#include "walk/library_check.h"
#include "walk/walk_log.h"
#include "walk/widget_actions.h"

namespace walk {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kDefaultSeed = 20261229;
constexpr long kDefaultEvents = 3000;
// Closing every window at the end takes a few steps; far more is a window that will not close.
constexpr int kMaxUnwindSteps = 2000;
constexpr int kFavourWeight = 4;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text == nullptr || *text == '\0' ? fallback : std::strtoull(text, nullptr, 10);
}

class NoHelp final : public common::HelpDisplay {
  public:
    void ShowTopic(std::string_view, std::int32_t) override {}
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    void CallWinHelp(std::string_view, std::int32_t, std::string_view) override {}
};

// Walks the program's windows until its window closes, or until the events are spent and every
// window is closed (then `finished`).
void WalkOneRun(QWidget& window, WalkLog& log, long events, std::mt19937_64& random, WidgetActions& actions,
                DialogAnswers& answers, bool& finished) {
    int unwindSteps = 0;
    // The next step is due before this one acts, so that the walk goes on inside the modal windows
    // it opens; steps still due when the run ends go with `due`.
    QObject due;
    std::function<void()> step;
    step = [&] {
        QTimer::singleShot(0, &due, step);
        QWidget* top = QApplication::activePopupWidget();
        if (top == nullptr) top = QApplication::activeModalWidget();
        if (log.Count() >= events) {
            // The end: the topmost window closes, then the others, the main window last.
            if (++unwindSteps > kMaxUnwindSteps) {
                log.Dump("a window of the conversion manager would not close");
                ADD_FAILURE() << "a window would not close";
                finished = true;
                QApplication::exit(0);
                return;
            }
            if (top == nullptr) {
                for (QWidget* open : WalkableWindows())
                    if (open != &window) top = open;
            }
            if (top == nullptr) top = &window;
            if (!top->isVisible()) {
                finished = true;
                QApplication::exit(0);
                return;
            }
            log.Add("end: close " + top->objectName().toStdString());
            // Closing the main window ends the program, and with it the walk.
            if (top == &window) finished = true;
            if (auto* dialog = qobject_cast<QDialog*>(top))
                dialog->reject();
            else
                top->close();
            return;
        }
        if (top == nullptr) {
            const auto open = WalkableWindows();
            if (open.empty()) return;
            top = open[random() % open.size()];
        }
        if (const std::string answer = answers.Answer(top, random); !answer.empty()) {
            log.Add(answer);
            return;
        }
        if (!top->isActiveWindow() && top->windowType() != Qt::Popup) QApplication::setActiveWindow(top);
        actions.ActIn(top, log);
    };
    QTimer::singleShot(0, &due, step);
    QApplication::exec();
}

TEST(RandomWalk, EveryWindowOfTheConversionManagerLeavesTheLibrariesWhole) {
    const std::uint64_t seed = EnvNumber("ZUZ_WALK_SEED", kDefaultSeed);
    const auto events = static_cast<long>(EnvNumber("ZUZ_WALK_EVENTS", kDefaultEvents));
    const fs::path programFolder = std::getenv("ZUZ_BIN_DIR");
    const fs::path home = std::getenv("HOME");
    const fs::path lib = home / "CONVLIB";
    const fs::path scratch = home / "CONVWALK";
    fs::create_directories(lib);
    for (const char* file : {"LEGACY.QDL", "LEGACY.QSL", "LEGACY.QLL", "LEGACY.QPL", "LEGACY.SML",
                             "LEGACY.MPL", "SAMPLE.QDB", "DUVARO.TSL", "DUVARO.TSS", "DUVARO.TDV"})
        fs::copy_file(programFolder / "LIB" / file, lib / file, fs::copy_options::overwrite_existing);
    // A database cut off halfway: a load that fails, after which the tab works on the untitled
    // database it made for the load.
    fs::copy_file(lib / "SAMPLE.QDB", lib / "HALF.QDB", fs::copy_options::overwrite_existing);
    fs::resize_file(lib / "HALF.QDB", fs::file_size(lib / "HALF.QDB") / 2);
    const fs::path ini = home / "convwalk.ini";
    std::ofstream(ini, std::ios::binary) << "[Zuzud32]\r\nLibDir=" << lib.string() << "\r\n";

    WalkLog log(seed, events);
    {
        kernel::KernelState kernelState;
        kvxkern16to32::LegacyKernel k16;
        Q32_kvxKernel::KernelRoot k32;
        controls::DesktopPrompts prompts;
        QPointer<QWidget> owner;
        common::ui::PromptBoxes boxes(prompts, owner);
        NoHelp help;
        converter::ConversionEngine engine{k16, k32, boxes, {}, {}, {}, {}};
        std::mt19937_64 random(seed);
        WidgetActions actions(random);
        // Loading a legacy database, converting and saving it take a step in the database tab each;
        // the tabs and those controls come up often enough to reach the end in a short walk.
        actions.Favour({"qt_tabwidget_tabbar", "FileDest", "cmdStart", "cmdSaveDbase"}, kFavourWeight);
        DialogAnswers answers(scratch, lib);
        bool finished = false;
        // Each run of the program ends when its window closes; the user then starts it again.
        for (int run = 0; !finished && log.Count() < events + kMaxUnwindSteps; ++run) {
            if (run > 0) log.Add("start the conversion manager again");
            converter::ui::FrmQ32ConvMain window(engine, prompts, help);
            owner = &window;
            ASSERT_TRUE(window.Load({programFolder, {ini.string()}}));
            WalkOneRun(window, log, events, random, actions, answers, finished);
        }
        EXPECT_TRUE(finished) << "the walk did not end";

        // The program let its work database go as it ended; the entries load into a database of the check's.
        ASSERT_NE(kernel::DB_CreateDataBase("CHECK", "MAIN", "1"), 0);
        int checked = 0;
        for (const std::string& line : BrokenLibraries(home, checked)) ADD_FAILURE() << "broken: " << line;
        EXPECT_GT(checked, 0) << "the walk converted nothing";
        // What the database tab saved opens on the main page, as the conversion left it.
        int databases = 0;
        for (const fs::path& folder : {scratch, lib}) {
            for (const std::string& line :
                 BrokenDatabases(folder, converter::kMainHier, converter::kMainPage, databases))
                ADD_FAILURE() << "broken: " << line;
        }
        std::fprintf(stderr, "walk: %d converted databases saved\n", databases);
        // A walk as long as CI's goes down to the end of the database tab on every seed tried.
        if (events >= kDefaultEvents) {
            EXPECT_GT(databases, 0) << "the walk saved no converted database";
        }
        if (HasFailure()) log.Dump("a check after the walk failed");
    }
    log.Finished();
}

}  // namespace
}  // namespace walk
