/*
 * Sets up the application host inside the test process: user files, kernel, messages, design and
 * the servers of the known applications. Server notes and failed starts or saves gather in notes_.
 * Trouble during construction goes to error_ and does not stop it, so the error text has to be
 * read before the host is relied on.
 */
#include "walk/walk_host.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/host/app_ids.h"
#include "platform/host/registry.h"
#include "platform/host/ui/text_viewer.h"

namespace walk {
namespace {

namespace fs = std::filesystem;

std::vector<std::string_view> AllIds() {
    std::vector<std::string_view> ids;
    for (const auto& app : host::kKnownApps) ids.push_back(app.Id);
    return ids;
}

}  // namespace

const std::vector<std::string>& WalkHost::ServerIds() {
    static const std::vector<std::string> ids{"KVXLIBED", "KVXLIBSV", "KVXLIBSC", "KVXLIBDC"};
    return ids;
}

WalkHost::WalkHost(const fs::path& programFolder, const fs::path& home)
    : layout_(host::FindProgramLayout(programFolder)) {
    const std::string homeText = home.string();
    // Answers for HOME alone and reports other variables as unset, so the user folders follow the
    // home passed in and not the real environment.
    const auto environment = [&homeText](const char* name) -> const char* {
        return std::string_view(name) == "HOME" ? homeText.c_str() : nullptr;
    };
    folders_ = host::FindUserFolders(environment, error_);
    const auto setup = host::PrepareUserFiles(folders_, layout_.Samples());
    if (!setup.Ok) error_ = setup.Error;
    help_ = std::make_unique<controls::HelpWindow>(layout_.HelpFolder());
    kernel_.SetHelpHandler(help_->Handler());
    std::string localeError;
    if (!locale_.Load(layout_.MessageFile(), localeError)) error_ += localeError;

    // The store is filled before the ServerHost that receives it is built, so the ini file path
    // and the application list are in place by then.
    store_.Set(host::kIniFileKey, folders_.IniFile().string());
    const auto ids = AllIds();
    host::PublishAppList(store_, ids);
    keeper_ = std::make_unique<host::DesignKeeper>(designStore_, folders_.DesignFile(),
                                                   folders_.LibDir() / "SAMPLE.QPB");
    std::string notice;
    if (!keeper_->Open(notice)) error_ += "no design could be opened";

    servers_ = std::make_unique<host::ServerHost>(store_, layout_.Modules.string());
    for (const auto& app : host::kKnownApps) {
        const fs::path file = layout_.Modules / app.File;
        if (app.Kind == host::AppKind::Module) {
            // The path is captured by copy because the factory can run after this loop's variable
            // is gone.
            servers_->AddServer(std::string(app.Id),
                                [this, file](std::string& error) { return modules_.Create(file, error); });
        } else if (app.Kind == host::AppKind::Program) {
            // The walk starts no other process: a start is noted as the host would note a failure.
            servers_->AddProgram(std::string(app.Id), [this](std::string_view line, std::string&) {
                notes_.push_back("started a program with " + std::string(line));
                return true;
            });
        } else {
            servers_->AddServer(std::string(app.Id), [this](std::string&) {
                return std::make_unique<host::TextViewerServer>(store_);
            });
        }
    }
    // wiring_ is the receiver of both connections, so they end with it as well as with the
    // ServerHost.
    QObject::connect(servers_.get(), &host::ServerHost::Note, &wiring_,
                     [this](const QString& text) { notes_.push_back(text.toStdString()); });
    // As the host does, the design is saved whenever a server has shut down.
    QObject::connect(servers_.get(), &host::ServerHost::ServerReleased, &wiring_, [this] {
        std::string saveError;
        if (!keeper_->Save(saveError)) notes_.push_back("design not saved: " + saveError);
    });
}

WalkHost::~WalkHost() {
    CloseAll();
    // The servers go first; then the events their end has queued are delivered while modules_ and
    // the other members still exist.
    servers_.reset();
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WalkHost::Start(const std::string& id, std::int16_t mode) {
    std::string error;
    if (servers_->Start(id, mode, {}, error)) return true;
    notes_.push_back(error);
    return false;
}

void WalkHost::CloseAll() {
    if (!servers_) return;
    servers_->Broadcast("All,EX");
    QCoreApplication::sendPostedEvents(nullptr, 0);
    // Objects given to deleteLater can stay queued after the general call above, so their event
    // type is asked for by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace walk
