// The suite's shared string store: application list, loaded marks and state records.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

class StringStore {
  public:
    virtual ~StringStore() = default;
    /// The value of a key; nothing when it was never set.
    [[nodiscard]] virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

/// The store the kernel keeps for every application of the process.
class KernelStringStore final : public StringStore {
  public:
    [[nodiscard]] std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
};

}  // namespace common
