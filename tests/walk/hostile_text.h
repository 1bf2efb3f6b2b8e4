// Texts a user, a paste or a damaged file may put into a field: the walk types them everywhere.
#pragma once

#include <QString>
#include <random>

namespace walk {

/// One hostile text chosen at random: very long, empty, non-Latin-1, control characters, path
/// pieces, numbers past 32 bits, negative numbers, format directives, or a plain short word.
[[nodiscard]] QString HostileText(std::mt19937_64& random);

}  // namespace walk
