// A string store shared by every module of a test process, standing in for the kernel's store:
// the test host owns it, and the test servers read and write it as they would the kernel's.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/string_store.h"

#define ZUZ_TEST_STORE_API __attribute__((visibility("default")))

namespace support {

/// The one owner of the shared values while a test runs.
class ZUZ_TEST_STORE_API SharedStoreOwner {
  public:
    SharedStoreOwner();
    ~SharedStoreOwner();
    SharedStoreOwner(const SharedStoreOwner&) = delete;
    SharedStoreOwner& operator=(const SharedStoreOwner&) = delete;
    std::map<std::string, std::string> Values;

  private:
    SharedStoreOwner* previous_;
};

/// A view of the owner's values; empty when no owner lives.
class ZUZ_TEST_STORE_API SharedStore final : public common::StringStore {
  public:
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
};

}  // namespace support
