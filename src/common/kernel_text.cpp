#include "common/kernel_text.h"

#include <string_view>

#include "kernel/env.h"

namespace common {
namespace {

std::string Bounded(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    return std::string(text.substr(0, kStrBufferLength));
}

}  // namespace

std::string PtrToStr(kernel::TextRef text) {
    return text == 0 ? std::string() : Bounded(kernel::E_Text(text));
}

std::string PtrToStr(kernel::Address address) {
    return address ? Bounded(kernel::E_Text(address)) : std::string();
}

}  // namespace common
