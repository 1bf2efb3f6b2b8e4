// The DUVARO database converters, hosted as the suite's host hosts its library servers: made on
// demand, given the program folder, loaded, marked running in the legacy string store, and
// released when they announce their shut-down.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/legacy16/legacy_kernel.h"
#include "platform/server/library_server.h"

namespace converter {

inline constexpr char kImportId[] = "KVXFMQWT";
inline constexpr char kExportId[] = "KVXTOQWT";

class ConverterHost {
  public:
    using Factory = std::function<std::unique_ptr<server::LibraryServerClass>()>;
    /// A request of a hosted converter, with its sender; the window routes it.
    using RequestHandler = std::function<void(const std::string& aname, const std::string& command)>;
    /// A command for the conversion manager's own interpreter.
    using OwnCommand = std::function<void(const std::string& command)>;

    ConverterHost(kvxkern16to32::LegacyKernel& k16, std::string programFolder);
    ~ConverterHost();

    /// The maker of a converter by its id; an id without one cannot start.
    void SetFactory(std::string_view id, Factory factory);
    void SetRequestHandler(RequestHandler handler) { onRequest_ = std::move(handler); }
    void SetOwnCommand(OwnCommand command) { ownCommand_ = std::move(command); }

    /// Makes the converter when it is not held, then gives it the program folder and loads it.
    /// Nothing for other ids. False with `error` set when it cannot be made; otherwise the
    /// converter's own answer.
    bool InitializeApp(std::string_view name, std::int16_t mode, std::string& error);
    /// Releases the converter once the call that asked for it has returned.
    void ShutDownApp(std::string_view name);
    /// One request of a hosted converter: SHUTDOWN, SHELL, ALL or a command to pass on.
    void ProcessCmd(const std::string& aname, const std::string& command);
    void SendCmdAllITO(const std::string& command);
    void SendCmdITO(const std::string& name, const std::string& command);
    /// Frees what was released; call when no converter's call is on the stack.
    void ReleaseRetired() { retired_.clear(); }
    [[nodiscard]] bool Holds(std::string_view name) const;

  private:
    kvxkern16to32::LegacyKernel& k16_;
    std::string programFolder_;
    std::map<std::string, Factory, std::less<>> factories_;
    // Keyed "mw_KVXFMQWT" and "mw_KVXTOQWT".
    std::map<std::string, std::unique_ptr<server::LibraryServerClass>, std::less<>> ConverterObjects;
    std::vector<std::unique_ptr<server::LibraryServerClass>> retired_;
    RequestHandler onRequest_;
    OwnCommand ownCommand_;
};

}  // namespace converter
