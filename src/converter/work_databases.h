// The untitled work databases of both kernels: "Untitled" with "MAINHIER" and "MAINPAGE" current.
#pragma once

#include "converter/engine.h"

namespace converter {

/// Replaces the legacy work database; false (after message 45) when it cannot be made current.
bool NewWorkDbase16(ConversionEngine& engine);
/// Replaces the 32-bit work database; false (after the unexpected-error message) when it fails.
bool NewWorkDbase32(ConversionEngine& engine);

/// Gives the 32-bit database an empty "HIERSTCK" file entry in place of any old one.
void ResetHierStack32(ConversionEngine& engine);

}  // namespace converter
