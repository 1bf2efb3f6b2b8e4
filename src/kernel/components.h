// C_ schematic and L_ layout components of the current hierarchy, and the rest.
#pragma once

#include <string_view>

#include "kernel/records.h"

class QWidget;

namespace kernel {

/// The next component that uses the part or symbol; the cursor comes from OM_GetFirst of its map.
KVX_API ComponentId C_SearchDevice(MapCursor& cursor, DeviceId part);
KVX_API ComponentId L_SearchDevice(MapCursor& cursor, DeviceId part);
KVX_API ComponentId C_SearchSymbol(MapCursor& cursor, SymbolId symbol);
KVX_API ComponentId L_SearchSymbol(MapCursor& cursor, SymbolId symbol);
KVX_API Object C_Component(ComponentId id);
KVX_API Object L_Component(ComponentId id);
KVX_API std::int32_t L_ReadComponent(ComponentId id, LayCompRec& rec);
KVX_API Array C_CompTextArray(ComponentId id);
KVX_API Array L_CompTextArray(ComponentId id);
KVX_API Array B_BranchTextArray(std::int32_t id);
KVX_API Object T_LayoutText(std::int32_t n);
KVX_API void T_DrawLayoutText(std::int32_t n);
KVX_API void N_SetNodeView(std::int32_t view);
/// Shows a help topic through the handler the kernel's owner was given.
KVX_API std::int32_t H_DispTopic(QWidget* window, std::string_view helpFile, std::int32_t topic);

}  // namespace kernel
