#include "listgen/list_text.h"

namespace listgen {

std::string FitText(std::string_view text, std::size_t width) {
    std::string fitted{text.substr(0, width)};
    fitted.resize(width, ' ');
    return fitted;
}

std::string SignedNumberText(std::int64_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace listgen
