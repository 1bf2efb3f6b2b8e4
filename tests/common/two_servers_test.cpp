// A host's view of two library servers loaded side by side as real modules through their factory.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <tuple>

#include "../base/support_temp_dir.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "platform/locale/locale.h"
#include "platform/server/library_server.h"

namespace {

// Equality is needed to compare whole request lists, which checks their order and that nothing
// extra was sent.
struct Request {
    std::string Aname;
    std::string Command;
    bool operator==(const Request&) const = default;
};

// One loaded module and the server it made, with every request it sent.
class LoadedServer {
  public:
    explicit LoadedServer(const std::string& id) {
        const std::string path = QCoreApplication::applicationDirPath().toStdString() + "/" + id + ".so";
        // RTLD_LOCAL keeps the symbols of one module from serving the other, as both define the
        // same names. RTLD_NOW resolves functions at once, so an unresolved one fails here and not
        // in the middle of a test.
        module_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module_) throw std::runtime_error(::dlerror());
        auto factory =
            reinterpret_cast<server::LibraryServerFactory>(::dlsym(module_, server::kLibraryServerFactory));
        if (!factory) throw std::runtime_error("no factory in " + path);
        server.reset(factory());
        // The handler holds this object's address, so a LoadedServer must stay where it was built;
        // the deleted copy operations also rule out moves.
        server->SetNotifyServer([this](const std::string& aname, const std::string& command) {
            Requests.push_back({aname, command});
        });
    }
    ~LoadedServer() {
        // The server's destructor is code inside the module, so it has to run before dlclose can
        // unmap it.
        server.reset();
        // The window goes with the next pass of the event loop, before the module's code does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ::dlclose(module_);
    }
    LoadedServer(const LoadedServer&) = delete;
    LoadedServer& operator=(const LoadedServer&) = delete;

    std::unique_ptr<server::LibraryServerClass> server;
    std::vector<Request> Requests;

  private:
    void* module_ = nullptr;
};

// Finds a top-level window by object name and skips hidden ones, so a closed window that still
// awaits deletion counts as gone. Qt treats a minimised window as visible, so it is still found.
// Gives nullptr when there is no match.
QWidget* WindowNamed(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

// The string store as the host and the servers share it, through the kernel.
class KernelStore {
  public:
    // Stands for a key, not for a stored text: assigning writes to the kernel, and each conversion
    // or comparison reads it afresh. A test therefore sees what a server has written since.
    struct Value {
        std::string Key;
        Value& operator=(std::string_view text) {
            kernel::E_SetString(Key, text);
            return *this;
        }
        operator std::string() const { return std::string(kernel::E_Text(kernel::E_GetString(Key))); }
        bool operator==(const char* text) const { return std::string(*this) == text; }
    };
    Value operator[](std::string key) const { return {std::move(key)}; }
};

class TwoServersTest : public ::testing::Test {
  protected:
    // Both modules are already loaded when this body runs, but neither server has been started, so
    // the store can still be filled before Load reads it. No host runs here, so the MW_ flags are
    // set by hand.
    TwoServersTest() {
        values["AllAps"] = "KVXTSTA,KVXTSTB";
        values["MW_KVXTSTA"] = "1";
        values["MW_KVXTSTB"] = "1";
        values["TestDesign"] = "open";
        kernelState.SetHelpHandler([this](QWidget* window, std::string_view file, std::int32_t topic) {
            help.emplace_back(window ? window->objectName() : QString(), std::string(file), topic);
        });
        a.server->SetSeverPath(" /opt/zuzud32 ");
        b.server->SetSeverPath("/opt/zuzud32");
    }
    // Declared before the servers, so the kernel state exists when they are made and is still
    // there while they are torn down.
    kernel::KernelState kernelState;
    KernelStore values;
    // Topics the host's help window was asked for, with the window that asked.
    std::vector<std::tuple<QString, std::string, std::int32_t>> help;
    LoadedServer a{"KVXTSTA"};
    LoadedServer b{"KVXTSTB"};
};

TEST_F(TwoServersTest, LoadSideBySideEachWithItsOwnState) {
    // Reading the path also clears it, which is why A's help file below is "/KVXTSTA.HLP" while
    // B's keeps its folder.
    EXPECT_EQ(a.server->SeverPath(), "");
    ASSERT_TRUE(b.server->Load(0));
    // A's folder was emptied by the getter, so its window sees none; B keeps its own.
    ASSERT_TRUE(a.server->Load(0));
    ASSERT_TRUE(WindowNamed("KVXTSTA"));
    ASSERT_TRUE(WindowNamed("KVXTSTB"));
    EXPECT_EQ(values["KVXTSTA"], "Zuzud32 - KVXTSTA, 0, 0, 0, 0");
    EXPECT_EQ(values["KVXTSTB"], "Zuzud32 - KVXTSTB, 0, 0, 0, 0");
    // Fields count from 1, so field 3 is 1 and field 4 is 7; the server passes them on as its help
    // context. B gets 2 and 0, and the different topics show that neither context leaks into the
    // other server.
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,CMD,1,7"));
    QTest::keyClick(WindowNamed("KVXTSTA"), Qt::Key_F1, Qt::ControlModifier);
    ASSERT_TRUE(b.server->NotifyMe("", "KVXTSTB,CMD,2,0"));
    QTest::keyClick(WindowNamed("KVXTSTB"), Qt::Key_F1, Qt::ControlModifier);
    using Shown = std::tuple<QString, std::string, std::int32_t>;
    EXPECT_EQ(help, (std::vector<Shown>{{"KVXTSTA", "/KVXTSTA.HLP", 800},
                                        {"KVXTSTB", "/opt/zuzud32/KVXTSTB.HLP", 13302}}));
    EXPECT_TRUE(a.Requests.empty());
}

TEST_F(TwoServersTest, AnswerTheCommonVerbs) {
    ASSERT_TRUE(a.server->Load(0));
    ASSERT_TRUE(b.server->Load(0));
    QWidget* windowA = WindowNamed("KVXTSTA");
    ASSERT_TRUE(windowA);
    // An empty command, and one addressed to another id, are accepted without effect. "All"
    // reaches every server that is told, but without a verb it is answered with false.
    EXPECT_TRUE(a.server->NotifyMe("", ""));
    EXPECT_TRUE(a.server->NotifyMe("", "KVXTSTB,MN"));
    EXPECT_FALSE(windowA->isMinimized());
    EXPECT_TRUE(a.server->NotifyMe("x", "All,MN"));
    EXPECT_TRUE(windowA->isMinimized());
    // The test plays the host and gave the command to A alone, so B does not move although it was
    // addressed to All.
    EXPECT_FALSE(WindowNamed("KVXTSTB")->isMinimized());
    EXPECT_TRUE(a.server->NotifyMe("", "KVXTSTA,DF"));
    EXPECT_FALSE(windowA->isMinimized());
    EXPECT_FALSE(a.server->NotifyMe("", "All"));
    EXPECT_TRUE(a.Requests.empty());

    // Closing hides the window, withdraws the published record and sends one SHUTDOWN under the
    // server's own id.
    EXPECT_TRUE(a.server->NotifyMe("", "All,EX"));
    EXPECT_FALSE(WindowNamed("KVXTSTA"));
    EXPECT_EQ(a.Requests, (std::vector<Request>{{"KVXTSTA", "SHUTDOWN"}}));
    EXPECT_EQ(values["KVXTSTA"], "");
    EXPECT_TRUE(WindowNamed("KVXTSTB"));
    // Closed, it starts again.
    ASSERT_TRUE(a.server->Load(1));
    // Load with mode 1 starts the window minimised; the earlier loads used 0.
    EXPECT_TRUE(WindowNamed("KVXTSTA")->isMinimized());
}

TEST_F(TwoServersTest, CloseWaitsForAModalLoopToUnwind) {
    ASSERT_TRUE(a.server->Load(0));
    // Must be queued before MODAL is sent, because that call blocks in the dialog's own event
    // loop. The timer fires inside that loop, and the EX it sends is what lets the dialog end.
    QTimer::singleShot(0, [this] {
        ASSERT_TRUE(WindowNamed("F_Modal"));
        EXPECT_TRUE(a.server->NotifyMe("", "All,EX"));
        EXPECT_TRUE(a.Requests.empty());  // not while the handler is still inside its dialog
    });
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,MODAL"));
    QCoreApplication::processEvents();
    // The handler finishes first and still finds its window loaded; SHUTDOWN follows once it has
    // returned.
    EXPECT_EQ(a.Requests, (std::vector<Request>{{"HOST", "AFTER MODAL, LOADED"}, {"KVXTSTA", "SHUTDOWN"}}));
    EXPECT_FALSE(WindowNamed("KVXTSTA"));
}

// Busy state travels through the shared store: B publishes -1 in its record, and A's check reads
// it there and names B by the caption. B's own check passes over its own record, so B reports IDLE
// while busy.
TEST_F(TwoServersTest, SeeEachOtherBusy) {
    ASSERT_TRUE(a.server->Load(0));
    ASSERT_TRUE(b.server->Load(0));
    ASSERT_TRUE(b.server->NotifyMe("", "KVXTSTB,BUSY"));
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,CHECK"));
    ASSERT_TRUE(b.server->NotifyMe("", "KVXTSTB,CHECK"));
    EXPECT_EQ(a.Requests.back(), (Request{"HOST", "BUSY,Zuzud32 - KVXTSTB"}));
    EXPECT_EQ(b.Requests.back(), (Request{"HOST", "IDLE"}));  // never itself
    ASSERT_TRUE(b.server->NotifyMe("", "KVXTSTB,IDLE"));
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,CHECK"));
    EXPECT_EQ(a.Requests.back(), (Request{"HOST", "IDLE"}));
}

TEST_F(TwoServersTest, ReleasingOneLeavesTheOther) {
    ASSERT_TRUE(a.server->Load(0));
    {
        // The same module as b, so dlopen returns the module already loaded and counts one more
        // use. The server object is new, and b keeps the code loaded when c goes.
        LoadedServer c{"KVXTSTB"};
        values["TestDesign"] = "closed";
        // OnLoad refuses when TestDesign is not "open". Load then gives false and still sends
        // SHUTDOWN, and the same server can be loaded again afterwards.
        EXPECT_FALSE(c.server->Load(0));
        EXPECT_EQ(c.Requests, (std::vector<Request>{{"KVXTSTB", "SHUTDOWN"}}));
        values["TestDesign"] = "open";
        ASSERT_TRUE(c.server->Load(0));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(WindowNamed("KVXTSTA"));
    // b was never started, so a window of this name could only be a leftover of c.
    EXPECT_FALSE(WindowNamed("KVXTSTB"));
    EXPECT_TRUE(a.server->NotifyMe("", "All,MN"));
}

// Three states of the viewer: not running, so the host is asked to start it with SHELL; running
// without a record, so nothing is sent to it; running with a record, so it gets the file by an NF
// command. The HOST reply comes last because it reports the result.
TEST_F(TwoServersTest, HandsAListingToTheTextViewer) {
    ASSERT_TRUE(a.server->Load(0));
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,VIEW,/tmp/LIST.TXT"));
    EXPECT_EQ(a.Requests, (std::vector<Request>{{"KVXSPCVR", "SHELL,0,/tmp/LIST.TXT"}, {"HOST", "HANDED"}}));
    a.Requests.clear();
    values["MW_KVXSPCVR"] = "1";
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,VIEW,/tmp/LIST.TXT"));
    EXPECT_EQ(a.Requests, (std::vector<Request>{{"HOST", "NOT HANDED"}}));
    a.Requests.clear();
    values["KVXSPCVR"] = "Text Viewer, 0, 0, 0, 0";
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,VIEW,/tmp/LIST.TXT"));
    EXPECT_EQ(a.Requests,
              (std::vector<Request>{{"KVXSPCVR", "KVXSPCVR,NF,/tmp/LIST.TXT"}, {"HOST", "HANDED"}}));
}

TEST_F(TwoServersTest, AMessageFileChangesTheTextsOfAnOpenDialog) {
    ASSERT_TRUE(a.server->Load(0));
    ASSERT_TRUE(a.server->NotifyMe("", "KVXTSTA,INFO,\"pad 1, 2\""));
    QWidget* info = WindowNamed("LAYINFOB");
    ASSERT_TRUE(info);
    auto* close = info->findChild<QPushButton*>("F_Return");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->text(), "Close");
    EXPECT_EQ(info->windowTitle(), "Zuzud32 Info");

    const support::TempDir dir;
    // The file holds Latin-1, where DF is the sharp s. The literal is split after it because a hex
    // escape takes every hex digit that follows, and the "e" of "en" would be read as part of it.
    std::ofstream(dir.Path() / "messages.txt", std::ios::binary) << "99422\tSchlie\xDF"
                                                                    "en\n99635\tZuzud32 Auskunft\n";
    locale::LocaleState messages;
    std::string error;
    ASSERT_TRUE(messages.Load(dir.Path() / "messages.txt", error)) << error;
    // Loading the messages does not touch open windows; they fetch their texts again when this
    // event arrives, so it is sent to both the dialog and the main window.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(info, &change);
    QCoreApplication::sendEvent(WindowNamed("KVXTSTA"), &change);
    EXPECT_EQ(close->text(), QString::fromUtf8("Schlie\u00DFen"));
    EXPECT_EQ(info->windowTitle(), "Zuzud32 Auskunft");
    EXPECT_EQ(WindowNamed("KVXTSTA")->findChild<QLabel*>("F_Label")->text(),
              QString::fromUtf8("Schlie\u00DFen"));
    // The dialog deletes itself on closing, so close and info must not be used after this.
    close->click();
}

}  // namespace

// The application object has to exist before the first fixture, which asks it for the folder of
// the modules and creates widgets.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Tests close their windows and carry on, so closing the last one must not make Qt quit.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
