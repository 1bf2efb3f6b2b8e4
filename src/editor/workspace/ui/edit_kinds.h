// The edit kinds as the menus and the host number them.
#pragma once

#include <cstdint>

#include "editor/workspace/edit_session.h"

namespace editor {

inline constexpr std::int32_t kKindPart = static_cast<std::int32_t>(EditKindValue::Part);
inline constexpr std::int32_t kKindSymbol = static_cast<std::int32_t>(EditKindValue::Symbol);
inline constexpr std::int32_t kKindPackage = static_cast<std::int32_t>(EditKindValue::Package);
inline constexpr std::int32_t kKindPadstack = static_cast<std::int32_t>(EditKindValue::Padstack);

}  // namespace editor
