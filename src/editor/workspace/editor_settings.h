// Units, limits, folders and the editor's copies of the kernel's tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <vector>

#include "editor/workspace/sim_data.h"
#include "kernel/records.h"

namespace editor {

// Holds the editor's settings with their starting values, parts of which the loaders overwrite.
// The INI readers fill folder paths, LoadEditTables the table arrays and the default zoom, and
// TakeDomainSteps and TakeDomainDefaults pick line, gap and item sizes out of those arrays. The
// two unit values match the order of the unit arrays, inch first, so neither can be reordered
// alone.
enum UnitIndexValue : std::int32_t { kUnitInch = 0, kUnitMm = 1 };

struct EditorSettings {
    // Coordinate units per millimetre: the label gap, for instance, becomes 100000 * 0.635 =
    // 63500.
    std::int32_t CoordScale = 100000;
    std::int32_t PrintScaleBase = 100000;
    std::int32_t UnitIndex = kUnitInch;
    // Single precision, as the values have always been stored; the last digits depend on it.
    std::array<float, 2> UnitScale{static_cast<float>(1.0 / 25.4), 1.0F};
    std::array<std::string, 2> UnitMarks{"\"", "mm"};
    std::array<std::string, 2> UnitNames{"inches", "millimeters"};
    std::array<std::string, 2> NumFormats{"#0.0000#", "###0.000"};
    std::string NumFormatShort = "##0.0#";
    double DegToRad = 0.0;
    double PiValue = 0.0;
    std::string CrLf = "\r\n";
    std::int32_t TextLineGap = 30480;
    std::int32_t TextSizeIndex = 0;
    std::int32_t TextSizeChoice = 1;
    std::array<std::int32_t, 2> SelectedLayer{2, 29};
    std::int32_t ActiveSide = 0;

    std::int32_t MaxStepSize = 2540000;
    std::int32_t MaxItemSize = 25400000;
    std::int32_t MaxGapSize = 508000;
    std::int32_t MaxTextPitch = 2540000;
    std::int32_t MaxAngleStep = 90000;
    double DefaultBoxMm = 12.7;
    double LabelGapMm = 0.635;

    std::string JobDirPath;
    std::string LibDirPath;
    std::string SysDirPath;
    std::string QWTJobDirPath;
    std::string PadstackLibIni;
    std::string PadstackLibPath;

    // Four blocks of seven: layout inch at 0, layout mm at 7, schematic inch at 14 and schematic
    // mm at 21.
    std::array<std::int32_t, 28> GridSteps{};
    std::array<std::int32_t, 28> SnapSteps{};
    // Element 0 is the index of the current step among the six that follow.
    std::array<std::int32_t, 7> AngleSteps{};
    std::array<std::int32_t, 5> PickSteps{};
    std::array<std::int32_t, 3> ItemDefaults{};
    std::array<std::int32_t, 48> LayoutLineSizes{};
    std::array<std::int32_t, 16> SchLineSizes{};
    std::array<std::int32_t, 32> ZoomSteps20{};
    std::array<std::int32_t, 32> ZoomSteps21{};
    // LoadEditTables halves elements 0 and 16.
    std::array<kernel::TextSizeRec, 32> EditTextSizes{};
    std::int32_t DefaultZoom = 12700;

    std::vector<common::SimModelRec> SimModelTable;

    std::int32_t LineSize = 0;
    std::int32_t Airgap = 0;
    std::int32_t ItemSizeD = 0;
    std::int32_t ItemSizeS = 0;
};

}  // namespace editor
