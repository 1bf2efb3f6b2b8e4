// A tiny library server module for the host's tests. Its id is KVXLIBTS; besides the common verbs it
// knows ECHO,<text> (a request in its own name), SEND,<id>,<command> (a command for another
// application) and SHELL,<program>,<command line> (a start request).
#include <atomic>
#include <string>

#include "platform/server/library_server.h"

namespace {

constexpr char kId[] = "KVXLIBTS";
std::atomic<int> gLive{0};

class TestServer : public server::LibraryServerClass {
  public:
    TestServer() { ++gLive; }
    ~TestServer() override { --gLive; }

    bool NotifyMe(std::string_view /*aname*/, std::string_view command) override {
        if (command.empty()) return true;
        const auto comma = command.find(',');
        const auto target = command.substr(0, comma);
        if (target != "All" && target != kId) return true;
        if (comma == std::string_view::npos) return false;
        const auto rest = command.substr(comma + 1);
        const auto verbEnd = rest.find(',');
        const auto verb = rest.substr(0, verbEnd);
        const auto args = verbEnd == std::string_view::npos ? std::string_view() : rest.substr(verbEnd + 1);
        if (verb == "EX") {
            Raise(kId, "SHUTDOWN");
            closed_ = true;  // touches the object after the event, as a real window's unload does
        } else if (verb == "ECHO") {
            Raise(kId, std::string(args));
        } else if (verb == "SEND" || verb == "SHELL") {
            const auto split = args.find(',');
            const std::string to(args.substr(0, split));
            const std::string what(split == std::string_view::npos ? "" : args.substr(split + 1));
            Raise(to, verb == "SHELL" ? "SHELL,0," + what : what);
        }
        return true;
    }
    void SetSeverPath(std::string_view path) override { path_ = path; }
    std::string SeverPath() override {
        path_.clear();
        return {};
    }
    bool Load(std::int16_t /*mode*/) override { return !path_.empty(); }  // no program folder: no start
    void SetNotifyServer(NotifyServerHandler handler) override { notify_ = std::move(handler); }

  private:
    void Raise(const std::string& aname, const std::string& command) {
        if (notify_) notify_(aname, command);
    }
    NotifyServerHandler notify_;
    std::string path_;
    bool closed_ = false;
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(TestServer)

extern "C" __attribute__((visibility("default"))) int ZuzTestLiveServers() {
    return gLive;
}
