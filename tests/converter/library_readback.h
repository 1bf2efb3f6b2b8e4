// Reads what an import wrote back through the kernel, as the editor and list generator do.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kernel/kernel.h"

namespace converter::testing {

/// Loads the named symbol of a symbol-type library under id 50; false when it is not there.
inline bool LoadSymbol(const std::filesystem::path& path, const std::string& name) {
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kSymbolLibTag, kernel::kLibRead);
    if (!library) return false;
    const kernel::LibReader reader = kernel::E_OpenLibToRead(library, name);
    const bool loaded = reader && kernel::S_LoadSymbol(50, reader) == 50;
    kernel::E_CloseLibrary(library);
    return loaded;
}

inline std::vector<kernel::ItemRec> Items(kernel::Array array) {
    std::vector<kernel::ItemRec> items;
    for (std::int32_t i = 1; i <= kernel::OA_GetCount(array); ++i) {
        kernel::ItemRec rec;
        kernel::I_ReadItem(kernel::OA_Object(array, i), rec);
        items.push_back(rec);
    }
    return items;
}

inline std::vector<std::string> EntryNames(const std::filesystem::path& path, std::string_view tag) {
    std::vector<std::string> names;
    const kernel::Library library = kernel::E_OpenLibrary(path, tag, kernel::kLibRead);
    for (std::int32_t i = 0; library; ++i) {
        const kernel::TextRef name = kernel::E_GetLibDirName(library, i);
        if (name == 0) break;
        names.emplace_back(kernel::E_Text(name));
    }
    kernel::E_CloseLibrary(library);
    return names;
}

/// A part of a part library as the list generator reads it.
struct ReadPart {
    std::string Prefix;
    std::string Text;
    std::vector<std::pair<std::int32_t, std::string>> Supply;
    std::vector<std::string> Groups;  // name/symbol: pins
};

inline std::string PinsText(kernel::Array pins) {
    std::string text;
    for (std::int32_t i = 1; i <= kernel::OA_GetCount(pins); ++i) {
        kernel::DevicePinRec pin;
        kernel::D_ReadPin(pins, i, pin);
        text += " " + std::string(kernel::E_Text(pin.Entry)) + ":" + std::to_string(pin.Number);
    }
    return text;
}

inline ReadPart LoadPart(const std::filesystem::path& path, const std::string& name) {
    ReadPart part;
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kPartLibTag, kernel::kLibRead);
    const kernel::LibReader reader = kernel::E_OpenLibToRead(library, name);
    if (!reader || kernel::D_LoadDevice(60, reader) != 60) {
        kernel::E_CloseLibrary(library);
        return part;
    }
    kernel::E_CloseLibrary(library);
    kernel::DeviceRec rec;
    kernel::D_ReadDevice(60, rec);
    part.Prefix = kernel::E_Text(rec.Prefix);
    part.Text = kernel::E_Text(rec.Text);
    part.Groups.push_back("supply:" + PinsText(kernel::D_SupplyPinArray(60)));
    for (std::int32_t g = 1; g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group;
        kernel::D_ReadGroup(60, g, group);
        part.Groups.push_back(std::string(kernel::E_Text(group.Name)) + "/" +
                              std::string(kernel::E_Text(group.Symbol)) + ":" +
                              PinsText(kernel::D_GroupPinArray(60, g)));
    }
    return part;
}

}  // namespace converter::testing
