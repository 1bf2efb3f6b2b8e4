// The user's design between runs: opened at start, saved whenever a server shuts down and on exit.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/host/design_lock.h"

namespace host {

/// The design store as the keeper uses it: the kernel in the program, a fake in tests.
class DesignStore {
  public:
    virtual ~DesignStore() = default;
    virtual bool Load(const std::filesystem::path& path) = 0;
    /// False, with the system's reason, when the file could not be replaced whole. After a save,
    /// `durable` is false when the new file is in place but its folder could not be synced.
    virtual bool Save(const std::filesystem::path& path, std::string& reason, bool& durable) = 0;
    virtual bool CreateUntitled() = 0;
};

class DesignKeeper {
  public:
    /// `design` is the user's design file; `sample` the design a first run starts from.
    DesignKeeper(DesignStore& store, std::filesystem::path design, std::filesystem::path sample);

    /// Opens the design. Returns false only when no design at all could be opened. `notice` tells the
    /// user what the host did instead of the usual (read-only, or a damaged file kept aside).
    bool Open(std::string& notice);
    /// Saves the design where it is kept. Nothing is written while read-only; that is no failure.
    /// A save whose folder could not be synced is written all the same; `warning` then says that a
    /// crash of the system may still bring back the old file.
    bool Save(std::string& error, std::string* warning = nullptr);

    [[nodiscard]] bool ReadOnly() const { return !lock_.Held(); }
    [[nodiscard]] const std::filesystem::path& SavePath() const { return savePath_; }

  private:
    bool StartFresh();

    DesignStore& store_;
    std::filesystem::path design_;
    std::filesystem::path sample_;
    std::filesystem::path savePath_;
    DesignLock lock_;
};

/// The first name "<stem>-<tag>N<ext>" beside `path` that names no file.
[[nodiscard]] std::filesystem::path FreeNameBeside(const std::filesystem::path& path, std::string_view tag);

}  // namespace host
