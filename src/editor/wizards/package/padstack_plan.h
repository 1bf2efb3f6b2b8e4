// Which pads get a padstack of their own and which share the one of the pad before them.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/wizards/package/package_params.h"

namespace editor::wizards {

enum class PadstackSource { Library, OtherPackage, Explicit };

struct PadstackUse {
    bool SharesPrevious = false;
    PadstackSource Source = PadstackSource::Explicit;
    /// The key a library or package padstack asks for: the number of the first pad using it.
    std::int32_t Key = 0;
};

/// The source of a pad's padstack. A reference left from an earlier library choice does not
/// count for a pad marked explicit.
[[nodiscard]] PadstackSource SourceOf(const WizardPadRec& pad);

/// True when two pads describe the very same padstack: the same kind and, for a library or
/// package padstack, the same reference and library; for an explicit one the same hole, air gap,
/// Hrf choice and every layer's shape and sizes.
[[nodiscard]] bool SamePadstack(const WizardPadRec& a, const WizardPadRec& b);

/// One use per pad 1..n, at index i - 1. Trims the references in the table as it reads them.
[[nodiscard]] std::vector<PadstackUse> PlanPadstacks(PadTable& pads, std::int32_t pinCount);

}  // namespace editor::wizards
