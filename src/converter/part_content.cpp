/*
 * Carries one legacy part into the 32-bit database: the part itself first, then its supply pins,
 * then each group with its pins. A part that does not read or is not created ends the run with
 * nothing; a pin or group that fails later is only skipped.
 */
#include "converter/part_content.h"

#include "base/text_1252.h"
#include "converter/symbol_content.h"

namespace converter {
namespace {

using kvxkern16to32::Handle;
using kvxkern16to32::Id16;

}  // namespace

std::optional<std::pair<std::int32_t, Q32_kvxKernel::KernelDeviceData>> ConvertDevice32(
    ConversionEngine& engine, Id16 legacyId, std::int32_t wantedId, bool trimmed) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    kvxkern16to32::LegacyDeviceRec rec;
    if (k16.D_ReadDevice(legacyId, rec) == 0) return std::nullopt;
    Q32_kvxKernel::KernelDeviceData dev;
    CopyDevice(dev, rec);
    const auto text = [&](const std::string& t) { return trimmed ? std::string(base::TrimBlanks(t)) : t; };
    const std::int32_t handle =
        k32.Parts.CreateDevice(wantedId, text(dev.Name), text(dev.Prefix), text(dev.PartText));
    if (handle == 0) return std::nullopt;
    k32.Objects.Mask(k32.Parts.Device(handle), dev.Status, dev.Status);
    // Legacy pins and groups count from 1. The loops go by the legacy counts, so the new part can
    // hold fewer than the returned record says.
    for (Id16 t = 1; t <= rec.SupplyPinCount; ++t) {
        kvxkern16to32::LegacyPinRec pin;
        if (k16.D_ReadPin(k16.D_SupplyPinArray(legacyId), t, pin) == 0) continue;
        k32.Parts.ChangePin(k32.Parts.AddSupplyPin(handle), pin.PinNumber, pin.PinName);
    }
    for (Id16 g = 1; g <= rec.GroupCount; ++g) {
        kvxkern16to32::LegacyGroupRec group;
        if (k16.D_ReadGroup(legacyId, g, group) == 0) continue;
        // The number the part gives the group, so that a group left out sends no pin astray.
        const std::int32_t number = k32.Parts.AddGroup(handle, group.Name, group.SymbolName);
        if (number < 1) continue;
        const Handle pins = k16.D_GroupPinArray(legacyId, g);
        for (Id16 i = 1; i <= k16.OA_GetCount(pins); ++i) {
            kvxkern16to32::LegacyPinRec pin;
            if (k16.D_ReadPin(pins, i, pin) == 0) continue;
            k32.Parts.ChangePin(k32.Parts.AddPin(handle, number), pin.PinNumber, pin.PinName);
        }
    }
    // The name goes in again as it was read, so blanks that trimmed took off for the creation come
    // back here.
    k32.Objects.Rename(k32.Parts.Device(handle), dev.Name);
    return std::pair{handle, dev};
}

}  // namespace converter
