// A small library server for tests: a main window with one localised label, which keeps its own
// state, publishes it in the kernel's string store, reports whether others are busy, and shows its
// help through the kernel.
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/dialog_runner.h"
#include "common/ui/info_window.h"
#include "common/ui/localise_form.h"
#include "common/ui/server_frame.h"

namespace {

using common::ui::ServerContext;

class TestMainWindow final : public common::ui::ServerMainWindow {
  public:
    explicit TestMainWindow(ServerContext& context)
        : ServerMainWindow(context), label_(new QLabel("Close", this)) {
        setObjectName(TEST_APP_ID);
        label_->setObjectName("F_Label");
        common::ui::SetTag(label_, "99422");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label_);
    }

  protected:
    bool OnLoad() override {
        ServerContext& c = Context();
        c.Font = common::ui::SelectUIFont();
        common::ui::LocaliseForm(this, c.Font);
        c.Registry.AP_ReadAppList();
        if (c.Store->Get("TestDesign").value_or("") != "open") return false;
        common::GetServerPath(c.Files, c.SeverPathText);
        c.Help.HelpFile = common::HelpFilePath(c.Files.ServerDir, TEST_APP_ID);
        setWindowTitle("Zuzud32 - " TEST_APP_ID);
        c.Registry.AP_PublishState(true, -1);
        common::ui::InstallHelpKeys(this, c.Help);
        show();
        c.Registry.AP_PublishState(true, 0);
        c.Help.SetHelpContext(0, 0, 0, 0, false);
        return true;
    }

    bool OnVerb(const std::string& verb, const common::TokenList& fields) override {
        ServerContext& c = Context();
        if (verb == "BUSY") {
            c.Registry.AP_PublishState(true, -1);
        } else if (verb == "IDLE") {
            c.Registry.AP_PublishState(true, 0);
        } else if (verb == "CHECK") {
            const auto others = c.Registry.AP_CheckOthersBusy(true);
            AP_SendCmd("HOST", others.Busy ? "BUSY," + others.Caption : "IDLE");
        } else if (verb == "CMD") {
            c.Help.SetHelpContext(static_cast<std::int32_t>(fields.Value(3)),
                                  static_cast<std::int32_t>(fields.Value(4)), 0, 0, false);
        } else if (verb == "INFO") {
            // The information window, left open for the test to look at.
            auto* info = new common::ui::LAYINFOB(c, this);
            info->setAttribute(Qt::WA_DeleteOnClose);
            info->SetText(fields.Text(3));
            info->show();
        } else if (verb == "MODAL") {
            // A handler that waits in a modal dialog, and carries on when it ends.
            QDialog dialog(this);
            dialog.setObjectName("F_Modal");
            dialog.exec();
            AP_SendCmd("HOST", IsLoaded() ? "AFTER MODAL, LOADED" : "AFTER MODAL, UNLOADED");
        } else if (verb == "VIEW") {
            common::ui::DialogRunner runner(c, this);
            AP_SendCmd("HOST", runner.OpenInViewer(fields.Text(3)) ? "HANDED" : "NOT HANDED");
        }
        return true;
    }

  private:
    QLabel* label_;
};

class TestServer final : public common::ui::ServerFrame {
  public:
    TestServer() : ServerFrame(Setup(), [](ServerContext& c) { return new TestMainWindow(c); }) {}

  private:
    static common::ui::ServerSetup Setup() { return common::ui::KernelServerSetup(TEST_APP_ID); }
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(TestServer)
