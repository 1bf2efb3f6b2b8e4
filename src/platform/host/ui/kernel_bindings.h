// The kernel as the host's string store and design store.
#pragma once

#include "platform/host/design_keeper.h"
#include "platform/host/registry.h"

namespace host {

class KernelStringStore : public StringStore {
  public:
    [[nodiscard]] std::string Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
};

class KernelDesignStore : public DesignStore {
  public:
    bool Load(const std::filesystem::path& path) override;
    bool Save(const std::filesystem::path& path, std::string& reason, bool& durable) override;
    bool CreateUntitled() override;
};

}  // namespace host
