#include "common/design_services.h"

#include <algorithm>
#include <cstring>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "base/text_1252.h"
#include "base/wildcard.h"
#include "common/command_lists.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "kernel/components.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace common {
namespace {

template <class T>
bool CopyFromKernel(T& out, kernel::Address address) {
    std::span<std::byte> bytes(reinterpret_cast<std::byte*>(&out), sizeof(T));
    return address && kernel::E_MemCopy(bytes, address) != 0;
}

/// Two 16-bit masks: layers 0-15 and 16-31.
constexpr std::int32_t kVisibleLayersTable = 11;

std::int32_t Int32At(kernel::Address address) {
    std::int32_t value = 0;
    return CopyFromKernel(value, address) ? value : 0;
}

// Restores the current hierarchy when a scan of the hierarchies ends.
class HierarchyGuard {
  public:
    HierarchyGuard() : saved_(kernel::DB_CurHier()) {}
    ~HierarchyGuard() { kernel::DB_SetCurHier(saved_); }
    HierarchyGuard(const HierarchyGuard&) = delete;
    HierarchyGuard& operator=(const HierarchyGuard&) = delete;

  private:
    kernel::HierarchyId saved_;
};

// Visits each hierarchy made current; the visit returns true to stop.
template <class Visit>
void ForEachHierarchy(Visit visit) {
    const kernel::Map hierarchies = kernel::DB_HierarchyMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(hierarchies);
    for (kernel::Key h = kernel::OM_SearchMask(hierarchies, cursor, 0, 0); h != 0;
         h = kernel::OM_SearchMask(hierarchies, cursor, 0, 0)) {
        if (h > 0 && kernel::DB_SetCurHier(h) &&
            visit(h, PtrToStr(kernel::O_GetName(kernel::OM_Object(hierarchies, h)))))
            return;
    }
}

SimModelRec ReadModel(std::int32_t code, kernel::Address record) {
    SimModelRec model;
    model.Code = code;
    std::array<std::uint8_t, 20> bytes{};
    if (!CopyFromKernel(bytes, record)) return model;
    auto int32At = [&bytes](std::size_t at) {
        std::int32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    model.Name = PtrToStr(kernel::Address{int32At(0)});
    model.ItemCount = bytes[11];
    const kernel::Address items{int32At(16)};
    for (std::int32_t i = 0; i < model.ItemCount; ++i) {
        if (i > 0) model.Items += ',';
        model.Items += PtrToStr(kernel::Address{Int32At(items + i * 8)});
    }
    return model;
}

void AddModelsOfImage(SimModelTable& table) {
    const kernel::Address status = kernel::E_CallDLL(kernel::E_FindExport("ExportStatus"));
    if (!status) return;
    const std::int32_t count = Int32At(status);
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < count && i < 65536; ++i)
        names.push_back(PtrToStr(kernel::Address{Int32At(status + 4 + i * 4)}));
    for (const std::string& name : names) {
        const std::int32_t code = ModelCodeOfExport(name);
        if (code == 0) continue;
        const kernel::Address record = kernel::E_CallDLL(kernel::E_FindExport(name));
        if (record) table.push_back(ReadModel(code, record));
    }
}

}  // namespace

bool DatabaseIsOpen() {
    return static_cast<bool>(kernel::DB_DataBase());
}

LayerTable BuildLayerTable() {
    LayerTable table{};
    std::array<std::uint8_t, 32> codes{};
    std::array<std::uint16_t, 2> masks{};
    CopyFromKernel(codes, kernel::E_SysTable(2));
    CopyFromKernel(masks, kernel::E_SysTable(kVisibleLayersTable));
    const kernel::Array layers = kernel::DB_LayerArray();
    for (int i = 1; i <= 32; ++i) {
        LayerEntry& entry = table[static_cast<std::size_t>(i) - 1];
        entry.Name = PtrToStr(kernel::O_GetName(kernel::OA_Object(layers, i)));
        const std::uint16_t mask = i <= 16 ? masks[0] : masks[1];
        entry.Flag = (mask >> ((i - 1) % 16)) & 1;
        entry.Code = codes[static_cast<std::size_t>(i) - 1];
    }
    return table;
}

AllLayersShown::AllLayersShown(bool all)
    : read_(all && CopyFromKernel(saved_, kernel::E_SysTable(kVisibleLayersTable))) {
    if (!read_) return;
    const std::array<std::uint16_t, 2> every{0xFFFF, 0xFFFF};
    (void)kernel::E_MemCopy(kernel::E_SysTable(kVisibleLayersTable), std::as_bytes(std::span(every)));
}

AllLayersShown::~AllLayersShown() {
    if (read_)
        (void)kernel::E_MemCopy(kernel::E_SysTable(kVisibleLayersTable), std::as_bytes(std::span(saved_)));
}

void LoadSysTables(ViewTables& tables) {
    std::array<std::uint8_t, 64> codes{};
    CopyFromKernel(codes, kernel::E_SysTable(1));
    const kernel::Address colours = kernel::E_SysTable(0);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        tables.ViewColourMap[i].Code = codes[i];
        tables.ViewColourMap[i].Colour = Int32At(colours + codes[i] * 4);
    }
    std::array<kernel::TextSizeRec, 32> sizes{};
    CopyFromKernel(sizes, kernel::DB_TextSizeTable());
    std::copy(sizes.begin(), sizes.end(), tables.ViewTextSizes.begin());
    tables.ViewTextSizes[32] = {};
    for (const std::size_t label : {std::size_t{0}, std::size_t{16}}) {
        kernel::TextSizeRec& rec = tables.ViewTextSizes[label];
        rec.CharWidth = base::RoundToInt32(rec.CharWidth / 2.0).value_or(0);
        rec.CharHeight = base::RoundToInt32(rec.CharHeight / 2.0).value_or(0);
        rec.LineWidth = 1;
    }
}

std::int32_t ModelCodeOfExport(std::string_view exportName) {
    if (exportName.size() < 8) return 0;
    std::string_view rest = exportName.substr(7);
    const bool negative = rest.front() == 'M';
    if (negative) rest.remove_prefix(1);
    const auto code = base::RoundToInt32(ValText(rest));
    if (!code) return 0;
    return negative ? -*code : *code;
}

SimModelTable BuildSimModelTable(FileService& files, const std::filesystem::path& folder) {
    SimModelTable table(1);
    if (!files.CheckDir(folder)) return table;
    const std::filesystem::path real = base::FindIgnoringCase(folder).value_or(folder);
    std::vector<std::filesystem::path> models;
    std::error_code error;
    for (std::filesystem::directory_iterator it(real, error), end; !error && it != end; it.increment(error)) {
        if (base::WildcardMatch(it->path().filename().string(), "*.DLL")) models.push_back(it->path());
    }
    std::sort(models.begin(), models.end(), [](const auto& a, const auto& b) {
        return base::UpperCase1252(a.filename().string()) < base::UpperCase1252(b.filename().string());
    });
    for (const auto& path : models) {
        if (!kernel::E_LoadModels(path)) continue;
        AddModelsOfImage(table);
        kernel::E_FreeModels();
    }
    SortSimModels(table);
    return table;
}

void SortSimModels(SimModelTable& table) {
    if (table.size() < 3) return;
    std::stable_sort(table.begin() + 1, table.end(),
                     [](const SimModelRec& a, const SimModelRec& b) { return a.Code < b.Code; });
}

std::string GetSimCodeText(const SimModelTable& table, kernel::SymbolId symbol) {
    kernel::SymbolHeaderRec header{};
    if (!kernel::S_ReadSymbol(symbol, header)) return {};
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].Code == header.SimCode)
            return base::WholeNumberText(header.SimCode) + " " + table[i].Name;
    }
    return {};
}

std::optional<kernel::DeviceId> FindDeviceId(std::string_view name) {
    const kernel::Map map = kernel::DB_DeviceMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    for (kernel::Key id = kernel::OM_SearchName(map, cursor, name); id != 0;
         id = kernel::OM_SearchName(map, cursor, name)) {
        if (id > 0) return id;
    }
    return std::nullopt;
}

std::optional<kernel::SymbolId> FindSymbol(std::int32_t kind, std::string_view name) {
    const std::int32_t value = kind == 0 ? 2 : kind == 1 ? 1 : 0;
    const std::int32_t mask = kind == 0 ? 2 : kind == 1 ? 3 : 0;
    const kernel::Map map = kernel::DB_SymbMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    for (kernel::Key id = kernel::OM_SearchNameMask(map, cursor, name, value, mask); id != 0;
         id = kernel::OM_SearchNameMask(map, cursor, name, value, mask)) {
        if (id > 0) return id;
    }
    return std::nullopt;
}

DesignUse FindDeviceInDesign(kernel::DeviceId part) {
    const HierarchyGuard guard;
    DesignUse use;
    ForEachHierarchy([&](kernel::HierarchyId h, std::string name) {
        use.HierarchyName = std::move(name);
        kernel::MapCursor layout = kernel::OM_GetFirst(kernel::DB_LayCompMap());
        use.Component = kernel::L_SearchDevice(layout, part);
        if (use.Component == 0) {
            kernel::MapCursor schematic = kernel::OM_GetFirst(kernel::DB_SchCompMap());
            use.Component = kernel::C_SearchDevice(schematic, part);
        }
        if (use.Component != 0) use.Hierarchy = h;
        return use.Component != 0;
    });
    return use;
}

DesignUse FindSymbolInDesign(std::int32_t kind, kernel::SymbolId symbol) {
    const HierarchyGuard guard;
    const std::string symbolName =
        PtrToStr(kernel::O_GetName(kernel::OM_Object(kernel::DB_SymbMap(), symbol)));
    DesignUse use;
    kernel::HierarchyId handleHierarchy = 0;
    std::string handleName;
    ForEachHierarchy([&](kernel::HierarchyId h, std::string name) {
        use.HierarchyName = name;
        if (kind != 0) {
            kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_SchCompMap());
            use.Component = kernel::C_SearchSymbol(cursor, symbol);
        } else {
            kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_LayCompMap());
            use.Component = kernel::L_SearchSymbol(cursor, symbol);
        }
        if (use.Component != 0) {
            use.Hierarchy = h;
            return true;
        }
        if (kind == 1 && name == symbolName) {
            handleHierarchy = h;
            handleName = name;
        }
        return false;
    });
    if (use.Component != 0) {
        if (kind == 1)
            use.ComponentName = PtrToStr(kernel::O_GetName(kernel::C_Component(use.Component)));
        else if (kind == 0)
            use.ComponentName = PtrToStr(kernel::O_GetName(kernel::L_Component(use.Component)));
    } else if (handleHierarchy != 0) {
        use.Component = -1;
        use.Hierarchy = handleHierarchy;
        use.HierarchyName = handleName;
    }
    return use;
}

bool RebuildDevice(kernel::DeviceId source, kernel::DeviceId& newId, std::string_view name) {
    kernel::DeviceRec rec{};
    if (!kernel::D_ReadDevice(source, rec)) return false;
    newId = kernel::D_CreateDevice(newId, name, PtrToStr(rec.Prefix), PtrToStr(rec.Text));
    if (newId == 0) return false;
    auto copyPins = [](kernel::Array from, kernel::Array to, std::int32_t count) {
        for (std::int32_t i = 1; i <= count; ++i) {
            kernel::DevicePinRec pin{};
            kernel::D_ReadPin(from, i, pin);
            if (!kernel::D_AddPin(to, pin.Number, PtrToStr(pin.Entry))) return false;
        }
        return true;
    };
    bool ok = copyPins(kernel::D_SupplyPinArray(source), kernel::D_SupplyPinArray(newId), rec.SupplyPinCount);
    for (std::int32_t g = 1; ok && g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group{};
        kernel::D_ReadGroup(source, g, group);
        const std::int32_t ng = kernel::D_AddGroup(newId, PtrToStr(group.Name), PtrToStr(group.Symbol));
        ok = ng != 0 &&
             copyPins(kernel::D_GroupPinArray(source, g), kernel::D_GroupPinArray(newId, ng), group.PinCount);
    }
    if (!ok) kernel::OM_Delete(kernel::DB_DeviceMap(), newId);
    return ok;
}

}  // namespace common
