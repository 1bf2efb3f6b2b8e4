// The heading rows of each listing, with the rule under them.
#pragma once

#include "listgen/run_context.h"

namespace listgen {

enum class HeadingKind { Parts = 0, Symbols = 1, Packages = 2, MissingSections = 3 };

[[nodiscard]] RunStatus WriteColumnHeadings(RunContext& run, HeadingKind kind);

}  // namespace listgen
