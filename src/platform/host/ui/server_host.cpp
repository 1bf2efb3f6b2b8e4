/*
 * Keeps the applications that run inside the host and passes commands between them. `AddServer`
 * and `AddProgram` fill the tables first; `Start` then makes a server, wires its notices to
 * `Request` and loads it. `Request` has `RouteRequest` decide what a notice means and carries it
 * out through `Deliver`, `Broadcast`, `Start` or `Release`, so this object can be re-entered while
 * an earlier call is still under way. The store's loaded mark follows `running_`: set on entry,
 * cleared on removal and at destruction.
 */
#include "platform/host/ui/server_host.h"

#include <QMetaObject>
#include <QStringDecoder>

#include "base/qt_text.h"
#include "platform/host/app_ids.h"

namespace host {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A command is code-page text whose paths, such as the library of a picked search hit, keep the
// file system's UTF-8 bytes. A field of it that reads as UTF-8 is shown so; any other as the code
// page. No UTF-8 character holds a comma's byte, so the fields can be told apart safely.
QString CommandText(std::string_view command) {
    QString shown;
    for (;;) {
        const auto comma = command.find(',');
        const std::string_view field = command.substr(0, comma);
        // Stateless makes a sequence cut off at the end of the field an error instead of a wait
        // for more bytes. The conversion to QString runs the decoder, so hasError is read only
        // after it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(QByteArrayView(field.data(), static_cast<qsizetype>(field.size())));
        shown += utf8.hasError() ? base::ToQString(field) : decoded;
        if (comma == std::string_view::npos) return shown;
        shown += u',';
        command.remove_prefix(comma + 1);
    }
}

}  // namespace

ServerHost::ServerHost(StringStore& store, std::string programFolder)
    : store_(store), programFolder_(std::move(programFolder)) {}

ServerHost::~ServerHost() {
    for (const auto& [id, server] : running_) SetLoaded(store_, id, false);
}

// `Start` looks up the normalised id, so the id must be given here in that form. A second
// registration of an id replaces the first.
void ServerHost::AddServer(std::string id, ServerFactory make) {
    factories_[std::move(id)] = std::move(make);
}

void ServerHost::AddProgram(std::string id, ProgramStarter start) {
    programs_[std::move(id)] = std::move(start);
}

bool ServerHost::IsRunning(std::string_view id) const {
    return running_.contains(id);
}

std::vector<std::string> ServerHost::Running() const {
    std::vector<std::string> ids;
    for (const auto& [id, server] : running_) ids.push_back(id);
    return ids;
}

bool ServerHost::Start(std::string_view id, std::int16_t mode, std::string_view commandLine,
                       std::string& error) {
    const std::string key = NormaliseId(id);
    // Programs come first, so an id in both tables starts the program. It gets no window mode and
    // never enters `running_`, so IsRunning stays false for it.
    if (const auto program = programs_.find(key); program != programs_.end()) {
        return program->second(commandLine, error);
    }
    const auto factory = factories_.find(key);
    if (factory == factories_.end()) {
        error = "\"" + std::string(id) + "\" is not an application of the library tools here.";
        return false;
    }
    if (!running_.contains(key)) {
        auto made = factory->second(error);
        if (!made) return false;
        made->SetNotifyServer([this, key](const std::string& aname, const std::string& command) {
            Request(key, aname, command);
        });
        made->SetSeverPath(programFolder_);
        auto* server = made.get();
        // Entered before Load, as a server may raise requests while it loads and those must find
        // it running. If it shuts down in there, its entry is already gone and the Release below
        // does nothing.
        running_.emplace(key, std::move(made));
        SetLoaded(store_, key, true);
        if (!server->Load(mode)) {
            error = std::string(key) + " did not start (is a design open?).";
            Release(key);
            return false;
        }
        emit ServerStarted(Text(key));
    } else {
        static constexpr std::string_view kModeVerbs[] = {",DF", ",MN", ",MX"};
        // The index is the window mode: 1 gives the id with ",MN", and a mode outside 0 to 2, such
        // as 7, falls back to ",DF".
        Deliver(key, key + std::string(kModeVerbs[mode >= 0 && mode <= 2 ? mode : 0]));
    }
    if (!commandLine.empty() && key == kTextViewerId) Deliver(key, key + ",NF," + std::string(commandLine));
    return true;
}

void ServerHost::Deliver(const std::string& id, std::string_view command) {
    const auto it = running_.find(id);
    if (it == running_.end()) return;
    // The command may make the server shut down, which erases its entry, so `it` must not be used
    // after NotifyMe.
    if (!it->second->NotifyMe(id, command))
        emit Note(Text(id + " refused the command \"") + CommandText(command) + Text("\"."));
}

void ServerHost::Broadcast(std::string_view command, std::string_view except) {
    // A server may close while it handles the command, so the list is taken first.
    for (const auto& id : Running()) {
        // Deliver ignores an id that is no longer running, so one that closed since the list was
        // taken is passed over.
        if (id != except) Deliver(id, command);
    }
}

void ServerHost::Release(const std::string& id) {
    const auto it = running_.find(id);
    if (it == running_.end()) return;
    // The server is inside its own handler now; it is deleted once that has returned.
    std::shared_ptr<server::LibraryServerClass> released(std::move(it->second));
    running_.erase(it);
    SetLoaded(store_, id, false);
    // The queued call holds the last reference, so the server is deleted when the event loop runs
    // it. If this object goes first, Qt drops the call and the server with it.
    QMetaObject::invokeMethod(
        this, [released]() mutable { released.reset(); }, Qt::QueuedConnection);
    emit ServerReleased(Text(id));
}

void ServerHost::Request(std::string_view sender, const std::string& aname, const std::string& command) {
    const RouteContext context{
        [this](std::string_view id) { return IsRunning(id); },
        [this](std::string_view id) { return factories_.contains(id) || programs_.contains(id); }, sender};
    const Route route = RouteRequest(aname, command, context);
    std::string error;
    switch (route.Kind) {
        case RouteKind::Ignore:
            break;
        case RouteKind::Deliver:
            Deliver(route.Target, command);
            break;
        case RouteKind::Broadcast:
            Broadcast(command, route.Target);
            break;
        case RouteKind::Start:
            if (!Start(route.Target, route.Mode, route.CommandLine, error)) emit Note(Text(error));
            break;
        case RouteKind::Release:
            Release(route.Target);
            break;
        case RouteKind::HostRequest: {
            const QString text = Text(aname + ": ") + CommandText(command);
            emit Note(text);
            emit HostRequested(text);
            break;
        }
        case RouteKind::Refuse:
            emit Note(Text("Not done: " + route.Reason + "."));
            break;
    }
}

}  // namespace host
