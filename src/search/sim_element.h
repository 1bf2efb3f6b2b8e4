// The signature of a simulator circuit element or of a library subcircuit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace search {

struct SimElementRec {
    std::string Code;
    std::string Model;
    std::string Variant;
    std::string Description;
    /// Subcircuits only: the subfolder of the subcircuit folder that holds the file.
    std::string SubcircuitFamily;
    std::int32_t PinCount = 0;
    std::int32_t ParamCount = 0;
    std::int32_t FirstPin = 0;
};

struct SimPinRec {
    std::int32_t Number = 0;
    std::string Name;
};

/// Pins from 1; element 0 is empty.
using SimPinList = std::vector<SimPinRec>;

}  // namespace search
