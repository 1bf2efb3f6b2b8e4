/*
 * Creates, loads and releases the two converters and carries commands between them and the
 * conversion manager. InitializeApp builds a converter from its registered factory, so factories
 * have to be set before the first start. Requests raised by a converter go to the request handler,
 * while ProcessCmd carries out a request that is handed to it. Releasing takes two stages:
 * ShutDownApp retires the object, and ReleaseRetired destroys it later.
 */
#include "converter/converter_host.h"

#include "base/rounding.h"
#include "base/text_1252.h"
#include "converter/unpack.h"

namespace converter {
namespace {

std::string Upper(std::string_view text) {
    return base::UpperCase1252(text);
}

bool IsConverter(std::string_view id) {
    return id == kImportId || id == kExportId;
}

}  // namespace

ConverterHost::ConverterHost(kvxkern16to32::LegacyKernel& k16, std::string programFolder)
    : k16_(k16), programFolder_(std::move(programFolder)) {}

ConverterHost::~ConverterHost() = default;

void ConverterHost::SetFactory(std::string_view id, Factory factory) {
    factories_.insert_or_assign(std::string(id), std::move(factory));
}

bool ConverterHost::Holds(std::string_view name) const {
    return ConverterObjects.contains("mw_" + Upper(name));
}

bool ConverterHost::InitializeApp(std::string_view name, std::int16_t mode, std::string& error) {
    const std::string id = Upper(name);
    if (!IsConverter(id)) return false;
    const std::string key = "mw_" + id;
    auto held = ConverterObjects.find(key);
    if (held == ConverterObjects.end()) {
        const auto factory = factories_.find(id);
        std::unique_ptr<server::LibraryServerClass> object =
            factory == factories_.end() ? nullptr : factory->second();
        // Both a missing factory and a factory that returns null end here, before anything is
        // marked as running.
        if (!object) {
            error = id;
            return false;
        }
        // The callback holds this host's address, so the host must stay in place for as long as
        // its converters can call it.
        object->SetNotifyServer([this](const std::string& aname, const std::string& command) {
            if (onRequest_) onRequest_(aname, command);
        });
        held = ConverterObjects.emplace(key, std::move(object)).first;
        // AppMessaging::IsRunning looks for this "1". It is written only on creation, and before
        // Load, so it stays set even when Load answers false.
        k16_.E_SetString("MW_" + id, "1");
    }
    // A converter already held is given the folder and loaded again with the new mode; it is not
    // made twice.
    held->second->SetSeverPath(programFolder_);
    return held->second->Load(mode);
}

void ConverterHost::ShutDownApp(std::string_view name) {
    const std::string id = Upper(name);
    if (!IsConverter(id)) return;
    if (auto held = ConverterObjects.find("mw_" + id); held != ConverterObjects.end()) {
        // The request may come from inside this very object, so destroying it now would free it
        // beneath its own running call.
        retired_.push_back(std::move(held->second));
        ConverterObjects.erase(held);
    }
    k16_.E_SetString("MW_" + id, "0");
}

void ConverterHost::ProcessCmd(const std::string& aname, const std::string& command) {
    const common::TokenList fields = Unpack(command);
    if (fields.Count() < 1) return;
    const std::string verb = Upper(base::TrimBlanks(fields.Text(1)));
    if (verb == "SHUTDOWN") {
        ShutDownApp(aname);
    } else if (verb == "SHELL") {
        // "SHELL,2" asks for mode 2; a missing mode, or one that does not fit 16 bits, becomes 0.
        const auto mode =
            fields.Count() >= 2 ? base::RoundHalfEven<std::int16_t>(fields.Value(2)) : std::nullopt;
        std::string error;
        // Only the two converters start here; a request for any other program is dropped.
        InitializeApp(aname, mode.value_or(0), error);
    } else if (verb == "ALL") {
        SendCmdAllITO(command);
    } else {
        SendCmdITO(aname, command);
    }
}

void ConverterHost::SendCmdAllITO(const std::string& command) {
    // A converter may release itself or another while it hears the command: walk a copy.
    std::vector<server::LibraryServerClass*> objects;
    // The copied pointers survive a shut-down during the walk, because ShutDownApp moves the
    // object to retired_ and does not destroy it. ReleaseRetired must not run until the walk is
    // over.
    for (auto& [key, object] : ConverterObjects) objects.push_back(object.get());
    for (server::LibraryServerClass* object : objects) object->NotifyMe("", command);
}

void ConverterHost::SendCmdITO(const std::string& name, const std::string& command) {
    if (Upper(base::TrimBlanks(name)) == "ZUZUD32") {
        if (ownCommand_) ownCommand_(command);
        return;
    }
    std::vector<server::LibraryServerClass*> objects;
    for (auto& [key, object] : ConverterObjects) objects.push_back(object.get());
    // Each held converter receives the command together with the addressee's name; a broadcast
    // passes an empty name instead.
    for (server::LibraryServerClass* object : objects) object->NotifyMe(name, command);
}

}  // namespace converter
