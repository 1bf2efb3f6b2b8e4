/*
 * Finds the message text and id for a run's error code by searching a small constant table.
 */
#include "listgen/run_errors.h"

#include <algorithm>
#include <iterator>

namespace listgen {
namespace {

constexpr RunErrorText kRunErrors[] = {
    {kOutOfMemory, "Out of Memory ", 3147},         {kCantContinue, "Can't Continue ", 3112},
    {kOutOfStack, "Out of Stack Space ", 3148},     {kInternalError, "Internal Err ", 3135},
    {kFileAlreadyOpen, "File Already open ", 3128}, {kDiskFull, "Disk full ", 3124},
};

}  // namespace

std::optional<RunErrorText> RunErrorFor(std::int32_t code) {
    const auto found = std::find_if(std::begin(kRunErrors), std::end(kRunErrors),
                                    [code](const RunErrorText& row) { return row.Code == code; });
    if (found == std::end(kRunErrors)) return std::nullopt;
    // The row is returned as a copy, and its text view stays valid because it points to a string
    // literal.
    return *found;
}

}  // namespace listgen
