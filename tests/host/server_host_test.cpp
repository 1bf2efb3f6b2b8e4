/*
 * Runs a ServerHost with two servers: a test module loaded from a shared library and the real text
 * viewer. Tests make the module raise requests by broadcasting to it, and the fixture records what
 * the host makes of them as notes, host requests and releases. A release has two steps: the server
 * stops counting as running at once, but its object goes only when posted events are delivered.
 * Checks on live objects, and the fixture's end, therefore depend on sendPostedEvents().
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <dlfcn.h>
#include <sys/stat.h>

#include "host/map_string_store.h"
#include "host/temp_folder.h"
#include "platform/host/ui/module_library.h"
#include "platform/host/ui/server_host.h"
#include "platform/host/ui/text_viewer.h"

namespace {

constexpr char kTestId[] = "KVXLIBTS";

// Asks the module itself how many of its servers exist. RTLD_NOLOAD gives a handle only if the
// module is already in the process, so the question never loads it: no module means 0, and a
// module without the function gives -1, which no test expects.
int LiveTestServers() {
    void* handle = dlopen(ZUZ_TEST_MODULE, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return 0;
    const auto live = reinterpret_cast<int (*)()>(dlsym(handle, "ZuzTestLiveServers"));
    const int count = live != nullptr ? live() : -1;
    // Even with RTLD_NOLOAD a successful dlopen() adds a reference; without this call the count
    // would keep the module loaded.
    dlclose(handle);
    return count;
}

class ServerHostTest : public testing::Test {
  protected:
    ServerHostTest() : servers_(store_, "/opt/zuzud32") {
        servers_.AddServer(kTestId,
                           [this](std::string& error) { return modules_.Create(ZUZ_TEST_MODULE, error); });
        servers_.AddServer("KVXSPCVR", [this](std::string&) {
            auto viewer = std::make_unique<host::TextViewerServer>(store_);
            // The host owns the viewer; this pointer only lets the tests look at its window and is
            // good only while that server lives.
            viewer_ = viewer.get();
            return viewer;
        });
        QObject::connect(&servers_, &host::ServerHost::Note, [this](const QString& text) { notes_ << text; });
        QObject::connect(&servers_, &host::ServerHost::HostRequested,
                         [this](const QString& text) { hostRequests_ << text; });
        QObject::connect(&servers_, &host::ServerHost::ServerReleased,
                         [this](const QString& id) { released_ << id; });
    }
    // Delivers pending deletions while the members still exist, since a destructor's body runs
    // before its members are destroyed.
    ~ServerHostTest() override { QCoreApplication::sendPostedEvents(nullptr, 0); }

    void StartTest() {
        std::string error;
        ASSERT_TRUE(servers_.Start(kTestId, 0, {}, error)) << error;
    }
    // Asks the test server, as the launcher would, to raise a request of its own.
    void FromTestServer(const std::string& verbAndArgs) {
        // "ECHO,R1206,/lib/SAMPLE.PACKAGE" goes out as "All,ECHO,R1206,/lib/SAMPLE.PACKAGE"; the
        // module drops the first two words and raises the rest in its own name.
        servers_.Broadcast(std::string("All,") + verbAndArgs);
    }

    test::TempFolder temp_;
    test::MapStringStore store_;
    // Declared before servers_, so the host and its servers are destroyed before the library that
    // created the module's server.
    host::ModuleLibrary modules_;
    host::ServerHost servers_;
    host::TextViewerServer* viewer_ = nullptr;
    QStringList notes_;
    QStringList hostRequests_;
    QStringList released_;
};

TEST_F(ServerHostTest, LoadsAModuleAndMarksItLoaded) {
    StartTest();
    EXPECT_TRUE(servers_.IsRunning(kTestId));
    EXPECT_EQ(store_.Get("MW_KVXLIBTS"), "1");
    EXPECT_EQ(LiveTestServers(), 1);
}

TEST(ModuleLibrary, SaysWhyAModuleCantBeUsed) {
    test::TempFolder temp;
    // The file exists, so this case gets past "is missing" and fails at loading. The third one
    // loads, but offers no server.
    test::WriteFile(temp.Path() / "Kvxlibed.so", "not a module");
    const struct {
        std::filesystem::path Path;
        const char* Says;
    } cases[] = {
        {temp.Path() / "Kvxlibsv.so", "is missing"},
        {temp.Path() / "Kvxlibed.so", "Can't load the module"},
        {ZUZ_NOT_A_SERVER, "is no library server"},
    };
    host::ModuleLibrary modules;
    for (const auto& c : cases) {
        std::string error;
        // A failure gives a null server and a filled error, never one without the other.
        EXPECT_EQ(modules.Create(c.Path, error), nullptr);
        EXPECT_NE(error.find(c.Says), std::string::npos) << error;
    }
}

TEST_F(ServerHostTest, AServerThatDoesNotLoadIsReleased) {
    host::ServerHost bare(store_, "");  // no program folder: the test server refuses to load
    bare.AddServer(kTestId, [this](std::string& error) { return modules_.Create(ZUZ_TEST_MODULE, error); });
    std::string error;
    EXPECT_FALSE(bare.Start(kTestId, 0, {}, error));
    EXPECT_NE(error.find("did not start"), std::string::npos);
    EXPECT_FALSE(bare.IsRunning(kTestId));
    // A failed start must not leave the loaded mark at "1", or others would take the server for
    // running.
    EXPECT_EQ(store_.Get("MW_KVXLIBTS"), "0");
}

TEST_F(ServerHostTest, ShutdownReleasesTheServerAfterItsEventAndItCanStartAgain) {
    StartTest();
    servers_.Broadcast("All,EX");
    EXPECT_FALSE(servers_.IsRunning(kTestId));
    EXPECT_EQ(store_.Get("MW_KVXLIBTS"), "0");
    EXPECT_EQ(released_, QStringList{kTestId});
    EXPECT_EQ(LiveTestServers(), 1);  // still there: it raised SHUTDOWN from inside its own call
    // Delivers the posted deletion, after which the module counts no live server.
    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(LiveTestServers(), 0);

    // Starting again needs a new object from the same factory, as the old one is gone.
    StartTest();
    EXPECT_TRUE(servers_.IsRunning(kTestId));
    EXPECT_EQ(store_.Get("MW_KVXLIBTS"), "1");
}

TEST_F(ServerHostTest, RoutesRequestsOfAServer) {
    StartTest();
    FromTestServer("ECHO,R1206,/lib/SAMPLE.PACKAGE");
    ASSERT_EQ(notes_.size(), 1);
    EXPECT_EQ(notes_.back(), "KVXLIBTS: R1206,/lib/SAMPLE.PACKAGE");
    // The code is code-page text, the library's path the file system's UTF-8 bytes.
    FromTestServer("ECHO,R\xB5,/lib/M\u00fcll\u20ac.PART");
    // The byte B5 alone is not valid UTF-8, so the line can't be decoded in one piece: the code
    // before the comma and the path after it are converted separately.
    const QString mixed = QString::fromUtf8("KVXLIBTS: R\u00b5,/lib/M\u00fcll\u20ac.PART");
    EXPECT_EQ(notes_.back(), mixed);

    // Only registered ids can be started; a path to some other program ends as a note and nothing
    // runs.
    FromTestServer("SHELL,/bin/sh,-c true");
    EXPECT_TRUE(notes_.back().contains("is not a program of the library tools"))
        << notes_.back().toStdString();

    // The first name is the application addressed, the rest the command for it: here "KVXLIBED,MN"
    // for KVXLIBED.
    FromTestServer("SEND,KVXLIBED,KVXLIBED,MN");
    EXPECT_TRUE(notes_.back().contains("KVXLIBED is not running")) << notes_.back().toStdString();

    servers_.Request(kTestId, kTestId, kTestId);  // a target without a verb is refused by the server
    EXPECT_TRUE(notes_.back().contains("refused")) << notes_.back().toStdString();
    // Of all these, only the hit is a request for the host itself.
    EXPECT_EQ(hostRequests_, (QStringList{"KVXLIBTS: R1206,/lib/SAMPLE.PACKAGE", mixed}));

    // Only an application itself says that it has closed.
    std::string error;
    ASSERT_TRUE(servers_.Start("KVXSPCVR", 0, {}, error)) << error;
    FromTestServer("SEND,KVXSPCVR,SHUTDOWN");
    EXPECT_TRUE(servers_.IsRunning("KVXSPCVR"));
    EXPECT_TRUE(released_.isEmpty());
    // Looks through all the notes, so it does not matter whether others follow, and requires
    // exactly one refusal.
    EXPECT_EQ(notes_.filter("KVXLIBTS may not shut KVXSPCVR down").size(), 1)
        << notes_.join('|').toStdString();
}

TEST_F(ServerHostTest, StartsTheTextViewerAndHandsItFiles) {
    const auto first = temp_.Path() / "LIST.TXT";
    const auto second = temp_.Path() / "a,b list.txt";
    test::WriteFile(first, "R1\t10k\r\nC1\t100n\r\n");
    // The literal is split because F is a hex digit: written together, the escape would read as
    // \xb5F instead of the byte B5 and a letter F.
    test::WriteFile(second,
                    "Ohm \xb5"
                    "F \x80\n");
    StartTest();

    FromTestServer("SHELL,KVXSPCVR," + first.string());
    ASSERT_TRUE(servers_.IsRunning("KVXSPCVR"));
    ASSERT_NE(viewer_, nullptr);
    EXPECT_EQ(viewer_->Window()->objectName(), "KVXSPCVR");
    // The file's CR LF line ends arrive in the window as plain line feeds.
    EXPECT_EQ(viewer_->Window()->Text(), "R1\t10k\nC1\t100n\n");
    EXPECT_EQ(store_.Get("MW_KVXSPCVR"), "1");
    // While it runs, the viewer keeps its window title and state under its own id, apart from the
    // MW_ mark.
    EXPECT_EQ(store_.Get("KVXSPCVR"), "Zuzud32 - Text Viewer, 0, 0, 0, 0");

    FromTestServer("SEND,KVXSPCVR,KVXSPCVR,NF," + second.string());  // the whole rest is the path
    // The bytes B5 and 80 of the file are code-page text and show as the micro sign and the euro
    // sign, given here in UTF-8.
    EXPECT_EQ(viewer_->Window()->Text(), QString::fromUtf8("Ohm \xc2\xb5"
                                                           "F \xe2\x82\xac\n"));
    EXPECT_EQ(viewer_->Window()->FileLine().toStdString(), second.string());

    // A file that can't be read is told in the file line; the viewer stays open for the next one.
    FromTestServer("SEND,KVXSPCVR,KVXSPCVR,NF," + (temp_.Path() / "gone.txt").string());
    EXPECT_TRUE(viewer_->Window()->FileLine().startsWith("Can't read the file"));

    const auto pipe = temp_.Path() / "pipe.txt";  // nobody writes to it: reading would never return
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Reading /dev/zero would never reach an end, so both paths must be turned down by their file
    // type before any read.
    for (const std::string& path : {pipe.string(), std::string("/dev/zero")}) {
        FromTestServer("SEND,KVXSPCVR,KVXSPCVR,NF," + path);
        EXPECT_TRUE(viewer_->Window()->FileLine().contains("is not a regular file"))
            << viewer_->Window()->FileLine().toStdString();
    }

    servers_.Broadcast("All,MN");
    // The MN command shows up in the record: its first number goes from 0 to 1.
    EXPECT_EQ(store_.Get("KVXSPCVR"), "Zuzud32 - Text Viewer, 1, 0, 0, 0");

    // Closing the window by hand has to end in the same state as a shutdown: not running, an empty
    // state record and the mark back at "0".
    viewer_->Window()->close();
    EXPECT_FALSE(servers_.IsRunning("KVXSPCVR"));
    EXPECT_EQ(store_.Get("KVXSPCVR"), "");
    EXPECT_EQ(store_.Get("MW_KVXSPCVR"), "0");
}

}  // namespace
