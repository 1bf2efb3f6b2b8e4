// A string store in a map, for the host's tests.
#pragma once

#include <map>
#include <string>

#include "platform/host/registry.h"

namespace test {

class MapStringStore : public host::StringStore {
  public:
    std::string Get(std::string_view key) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    void Set(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace test
