/*
 * Tests AppMessaging and ConverterHost together, with fake converters and a fake main window. Text
 * commands enter through AP_ExeCmd, which acts on the window or passes them to the hosted
 * converters. Requests travel the other way: a converter raises one, the host processes it, and a
 * command for the manager itself comes back to AP_ExeCmd. Running flags and state records are kept
 * in the 16-bit kernel's string store, and the fakes write what they receive to one shared log.
 */
#include "converter/app_messaging.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace converter {
namespace {

// Kept outside the converters, so the log can still be read after the host has let one go.
struct Calls {
    std::vector<std::string> Log;
    int Made = 0;
};

class FakeConverter final : public server::LibraryServerClass {
  public:
    FakeConverter(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    bool NotifyMe(std::string_view aname, std::string_view command) override {
        calls_.Log.push_back(name_ + " hears " + std::string(aname) + "|" + std::string(command));
        return true;
    }
    void SetSeverPath(std::string_view path) override {
        calls_.Log.push_back(name_ + " path " + std::string(path));
    }
    std::string SeverPath() override { return {}; }
    bool Load(std::int16_t mode) override {
        calls_.Log.push_back(name_ + " load " + std::to_string(mode));
        return true;
    }
    void SetNotifyServer(NotifyServerHandler handler) override { Raise = std::move(handler); }
    // Holds the handler the host installed, so a test can speak as the converter by calling it.
    NotifyServerHandler Raise;

  private:
    Calls& calls_;
    std::string name_;
};

class FakeWindow final : public MainWindowPort {
  public:
    std::string Caption() const override { return "Zuzud32- Conversion Manager"; }
    std::int32_t WindowState() const override { return State; }
    void SetWindowState(std::int32_t state) override { State = state; }
    void Unload() override { ++Unloads; }
    // Succeeds for one caption only, so a test can choose between a window that is found and one
    // that is not.
    bool Activate(const std::string& caption) override {
        Activated.push_back(caption);
        return caption == "Import window";
    }
    void SetBusyCursor(bool) override {}
    std::int32_t State = 0;
    int Unloads = 0;
    std::vector<std::string> Activated;
};

class Messaging : public ::testing::Test, public testing::EngineFixture {
  protected:
    Messaging() {
        for (const char* id : {kImportId, kExportId})
            host.SetFactory(id, [this, id]() -> std::unique_ptr<server::LibraryServerClass> {
                ++calls.Made;
                auto made = std::make_unique<FakeConverter>(calls, id);
                // Borrowed from the host, which owns the converter; the pointer must not be used
                // once the host has released it.
                last = made.get();
                return made;
            });
        host.SetRequestHandler([this](const std::string& aname, const std::string& command) {
            host.ProcessCmd(aname, command);
        });
        // Closes the loop between host and messaging. The lambda captures the fixture, not
        // messaging itself, which is built before this body runs anyway.
        host.SetOwnCommand([this](const std::string& command) { messaging.AP_ExeCmd(command); });
    }
    // Declared before host because the converters held there keep a reference to it.
    Calls calls;
    FakeConverter* last = nullptr;
    ConverterHost host{K16, "/opt/zuz"};
    FakeWindow window;
    AppMessaging messaging{Engine, host, window};
};

TEST_F(Messaging, TheStateRecordCarriesCaptionAndNumbers) {
    // A nonzero first argument publishes the record, zero empties it.
    messaging.AP_AppState(-1, 0);
    EXPECT_EQ(K16.E_GetString("KVXCONVT"), "Zuzud32- Conversion Manager, 0, 0, 0, 0");
    messaging.AP_AppState(0, 0);
    EXPECT_EQ(K16.E_GetString("KVXCONVT"), "");
}

TEST_F(Messaging, OwnAndAllVerbsActAndAllIsPassedOn) {
    std::string error;
    ASSERT_TRUE(host.InitializeApp(kImportId, 0, error));
    messaging.AP_ExeCmd("KVXCONVT,MN");
    EXPECT_EQ(window.State, 1);
    // The last entry is still the load, so a command under the manager's own id is not passed on;
    // "All" below does both.
    EXPECT_EQ(calls.Log.back(), "KVXFMQWT load 0");
    messaging.AP_ExeCmd("All,MX");
    EXPECT_EQ(window.State, 2);
    EXPECT_EQ(calls.Log.back(), "KVXFMQWT hears |All,MX");
    // The id is matched with its case and the verb with its blank, so neither command does
    // anything and the state stays 2.
    messaging.AP_ExeCmd("kvxconvt,MN");
    messaging.AP_ExeCmd("KVXCONVT, MN");
    EXPECT_EQ(window.State, 2);
    messaging.AP_ExeCmd("KVXCONVT,EX");
    EXPECT_EQ(window.Unloads, 1);
    // The value follows AH directly, without a comma: -1 turns automatic help on and 0 turns it
    // off.
    messaging.AP_ExeCmd("All,AH-1");
    EXPECT_TRUE(AutoHelpOn(Engine));
    messaging.AP_ExeCmd("All,AH0");
    EXPECT_FALSE(AutoHelpOn(Engine));
}

TEST_F(Messaging, CommandsForAConverterReachEveryHostedObjectWhenItHasARecord) {
    std::string error;
    ASSERT_TRUE(host.InitializeApp(kImportId, 0, error));
    const std::size_t before = calls.Log.size();
    messaging.AP_ExeCmd("KVXFMQWT,UP");
    EXPECT_EQ(calls.Log.size(), before);  // no record: nothing
    // The record is what makes the converter reachable; being hosted was not enough for the same
    // command above.
    K16.E_SetString("KVXFMQWT", "Import window, 0, 0, 0, 0");
    messaging.AP_ExeCmd("KVXFMQWT,UP");
    EXPECT_EQ(calls.Log.back(), "KVXFMQWT hears KVXFMQWT|UP");
}

TEST_F(Messaging, HostingMakesOnceRunsKeysAndReleasesOnShutdown) {
    std::string error;
    ASSERT_TRUE(host.InitializeApp(kImportId, 0, error));
    // The id is matched without regard to case here, so the converter already held is used again
    // and Made stays 1.
    ASSERT_TRUE(host.InitializeApp("kvxfmqwt", 0, error));
    EXPECT_EQ(calls.Made, 1);
    EXPECT_EQ(K16.E_GetString("MW_KVXFMQWT"), "1");
    EXPECT_TRUE(messaging.IsRunning("KVXFMQWT"));
    // An id that is no converter fails with an empty error text, unlike a converter without a
    // factory, whose error names it.
    EXPECT_FALSE(host.InitializeApp("KVXLIBED", 0, error));
    EXPECT_TRUE(error.empty());

    last->Raise("KVXFMQWT", "SHELL,1,x");  // another start of a converter: loads it again
    EXPECT_EQ(calls.Log.back(), "KVXFMQWT load 1");
    last->Raise("Zuzud32", "KVXCONVT,MN");
    EXPECT_EQ(window.State, 1);
    // Raise belongs to the converter that is shutting down, so the object must outlast this call.
    // The host stops holding it at once and sets the flag to 0, and ReleaseRetired is a separate
    // step after the return.
    last->Raise("KVXFMQWT", "SHUTDOWN");
    EXPECT_FALSE(host.Holds(kImportId));
    EXPECT_EQ(K16.E_GetString("MW_KVXFMQWT"), "0");
    host.ReleaseRetired();
    // This converter was never hosted, yet its SHUTDOWN still sets the flag to 0.
    host.ProcessCmd("KVXTOQWT", "SHUTDOWN");
    EXPECT_EQ(K16.E_GetString("MW_KVXTOQWT"), "0");
}

TEST_F(Messaging, ActivateBringsARecordedWindowForwardOrStartsTheConverter) {
    // With the flag set, the caption from the record is used to bring the window forward and
    // nothing is made. With flag 0 the same record is stale, so it is emptied and the converter is
    // started.
    K16.E_SetString("MW_KVXTOQWT", "1");
    K16.E_SetString("KVXTOQWT", "Import window, 1, 0, 0, 0");
    messaging.AP_ExeCmd("KVXCONVT,ST,KVXTOQWT");
    EXPECT_EQ(window.Activated, (std::vector<std::string>{"Import window"}));
    EXPECT_EQ(calls.Made, 0);
    K16.E_SetString("MW_KVXTOQWT", "0");
    messaging.AP_ExeCmd("KVXCONVT,ST,KVXTOQWT");
    EXPECT_EQ(calls.Made, 1);
    EXPECT_EQ(K16.E_GetString("KVXTOQWT"), "");  // the stale record is withdrawn
}

TEST_F(Messaging, ABusyApplicationIsNamed) {
    messaging.AppList = {"KVXCONVT", "KVXLIBED"};
    std::string caption;
    EXPECT_FALSE(messaging.AP_CheckBusy(false, caption));
    K16.E_SetString("MW_KVXLIBED", "1");
    // The third number after the caption is nonzero, which makes the application busy. The first
    // check found no record and showed no box, so exactly one is expected.
    K16.E_SetString("KVXLIBED", "Library Editor, 0, 0, 1, 0");
    EXPECT_TRUE(messaging.AP_CheckBusy(false, caption));
    EXPECT_EQ(caption, "Library Editor");
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], "Finish current operation for: Library Editor");
}

TEST_F(Messaging, AConverterWithoutAMakerCannotStart) {
    ConverterHost bare(K16, "/opt");
    std::string error;
    EXPECT_FALSE(bare.InitializeApp(kImportId, 0, error));
    EXPECT_EQ(error, "KVXFMQWT");
    // The flag was never written, which is different from the "0" left by a shutdown.
    EXPECT_EQ(K16.E_GetString("MW_KVXFMQWT"), std::nullopt);
}

}  // namespace
}  // namespace converter
