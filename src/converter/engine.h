// What the conversion engine works on: the two kernels, the boxes it reports through, the database
// information and unit factors, and the kept images of the converted system tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/message_boxes.h"
#include "kernel/records.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/q32/kernel_root.h"

namespace converter {

/// Names and current positions of the legacy database.
struct DbaseInfo16 {
    std::string DbaseName16;
    kvxkern16to32::Id16 CurHier16 = 0;
    std::string HierName16;
    kvxkern16to32::Id16 CurPage16 = 0;
    std::string PageName16;
    kvxkern16to32::Id16 PageFrameId16 = 0;
};

/// The same of the 32-bit database.
struct DbaseInfo32 {
    std::string DbaseName32;
    std::int32_t CurHier32 = 0;
    std::string HierName32;
    std::int32_t CurPage32 = 0;
    std::string PageName32;
    std::int32_t PageFrameId32 = 0;
};

/// Legacy units into database units: schematic 0.0508 mm; layout 0.001 inch, or 0.01 mm metric.
struct UnitFactors {
    std::int32_t SchFactor = 5080;
    std::int32_t LayFactor = 2540;
    std::int16_t UnitFlag = 0;
};

struct ColourRec {
    std::int32_t Code = 0;
    std::int32_t Colour = 0;
};

/// Layer n + 1: its name, whether it shows, and its colour code.
struct LayerRec {
    std::string Name;
    std::int16_t Visible = 0;
    std::int16_t Colour = 0;
};

/// The converted tables as last written into the 32-bit kernel, kept to be written again.
struct TableImages {
    std::array<std::byte, 128> SysTab0{};
    std::array<std::int32_t, 7> SysTab3{}, SysTab4{}, SysTab5{}, SysTab6{}, SysTab7{};
    std::array<std::int32_t, 5> SysTab8{};
    std::array<std::int32_t, 48> SysTab9{};
    std::array<std::int32_t, 3> SysTab10{};
    std::int32_t SysTab13 = 0, SysTab14 = 0, SysTab19 = 0;
    std::array<std::int32_t, 16> SysTab15{};
    std::array<ColourRec, 64> ColourMap{};
    std::array<kernel::TextSizeRec, 32> TextSizes{};
    std::array<LayerRec, 32> LayerTable{};
    /// The visibility masks last given to the legacy kernel, layers 1-16 and 17-32 in the low halves.
    std::array<std::int32_t, 2> LayerMaskWords{};
};

struct ConversionEngine {
    kvxkern16to32::LegacyKernel& K16;
    Q32_kvxKernel::KernelRoot& K32;
    common::MessageBoxes& Boxes;
    DbaseInfo16 Info16;
    DbaseInfo32 Info32;
    UnitFactors Units;
    TableImages Tables;
};

}  // namespace converter
