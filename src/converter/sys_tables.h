// The legacy work database's system tables and layers into the 32-bit kernel, the layer defaults
// of the INI file into the legacy kernel, and the kept images written again.
#pragma once

#include "base/ini_file.h"
#include "converter/engine.h"

namespace converter {

/// Tables 3 to 8, the size tables, the colour tables and the layers, in that order.
bool ConvertTables32(ConversionEngine& engine);
void ReadSysTables16(ConversionEngine& engine);
void WriteSysTables32(ConversionEngine& engine);
void ConvertSizeTables(ConversionEngine& engine);
void ConvertColourTables(ConversionEngine& engine);
void ConvertLayers(ConversionEngine& engine);

/// Section [LAYERS], keys "0" to "31", into the layer table; a value with fewer fields keeps the
/// others as they were.
void ReadLayerDefaults(ConversionEngine& engine, const base::IniFile& ini);
/// The layer table into the legacy kernel's layers and tables 2 and 11.
void SetLayers16(ConversionEngine& engine);
/// The layers and the kept images into the 32-bit kernel again.
void PutDefIniValues(ConversionEngine& engine);

}  // namespace converter
