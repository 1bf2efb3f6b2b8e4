#include "common/kernel_text.h"
#include "common/string_store.h"
#include "kernel/env.h"

namespace common {

std::optional<std::string> KernelStringStore::Get(std::string_view key) const {
    const kernel::TextRef text = kernel::E_GetString(key);
    if (text < 1) return std::nullopt;
    return PtrToStr(text);
}

void KernelStringStore::Set(std::string_view key, std::string_view value) {
    kernel::E_SetString(key, value);
}

}  // namespace common
