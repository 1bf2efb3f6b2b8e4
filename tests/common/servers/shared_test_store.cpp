#include "shared_test_store.h"

namespace support {
namespace {

// The live owner, as the kernel keeps its one state behind its RAII owner.
SharedStoreOwner*& Current() {
    static SharedStoreOwner* current = nullptr;
    return current;
}

}  // namespace

SharedStoreOwner::SharedStoreOwner() : previous_(Current()) {
    Current() = this;
}
SharedStoreOwner::~SharedStoreOwner() {
    Current() = previous_;
}

std::optional<std::string> SharedStore::Get(std::string_view key) const {
    if (!Current()) return std::nullopt;
    const auto it = Current()->Values.find(std::string(key));
    if (it == Current()->Values.end()) return std::nullopt;
    return it->second;
}

void SharedStore::Set(std::string_view key, std::string_view value) {
    if (Current()) Current()->Values[std::string(key)] = std::string(value);
}

}  // namespace support
