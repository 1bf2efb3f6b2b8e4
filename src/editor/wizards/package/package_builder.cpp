#include "editor/wizards/package/package_builder.h"

#include <filesystem>
#include <optional>

#include "common/library_access.h"
#include "editor/wizards/package/explicit_padstack.h"
#include "editor/wizards/package/package_checks.h"
#include "editor/wizards/package/padstack_plan.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/kernel.h"

namespace editor::wizards {
namespace {

constexpr std::int32_t kPackageMark = 2;
constexpr std::int32_t kNameText = 2;
constexpr std::int32_t kDescriptionText = 4;
constexpr std::int32_t kReferenceText = 8;
constexpr std::int32_t kPadEntry = 2;

void DeleteWorkSymbol() {
    kernel::OM_Delete(kernel::DB_SymbMap(), kPadstackWorkSymbol);
}

std::string Before(std::string_view text, char mark) {
    return std::string(text.substr(0, text.find(mark)));
}

std::string After(std::string_view text, char mark) {
    const auto at = text.find(mark);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + 1));
}

std::optional<kernel::Key> LibraryPadstack(EditorPrompts& prompts, const WizardPadRec& pad,
                                           kernel::SymbolId package, kernel::Key key) {
    kernel::SymbolId temp = kPadstackWorkSymbol;
    const std::string& library = pad.PadstackLibrary;
    const auto first = library.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::string path = library.substr(first, library.find_last_not_of(' ') - first + 1);
    if (!common::LoadSymFromLib(temp, std::filesystem::path(path), Before(pad.PadstackRef, '/')))
        return std::nullopt;
    return TempSymbolToPadstack(prompts, kPadstackWorkSymbol, package, key);
}

// A package padstack is named "#" and its key with a blank for the sign.
std::optional<kernel::Key> PackagePadstack(EditorPrompts& prompts, const WizardPadRec& pad,
                                           kernel::SymbolId package, kernel::Key key) {
    const std::string name = Before(pad.PadstackRef, '/');
    const auto source = FindSymbolInDatabase(SymbolKindFilter::Package, After(pad.PadstackRef, ':'));
    if (!source) return std::nullopt;
    const kernel::Map map = kernel::S_SymbolPadStackMap(*source);
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    for (kernel::Key k = kernel::OM_SearchMask(map, cursor, 0, 0); k != 0;
         k = kernel::OM_SearchMask(map, cursor, 0, 0)) {
        if ("# " + std::to_string(k) != name) continue;
        if (!PadstackToTempSymbol(prompts, kPadstackWorkSymbol, name, *source, k)) return std::nullopt;
        return TempSymbolToPadstack(prompts, kPadstackWorkSymbol, package, key);
    }
    return std::nullopt;
}

std::optional<kernel::Key> BuildExplicitPadstack(const WizardPadRec& pad, kernel::SymbolId package) {
    const ExplicitPadstack description = DescribeExplicitPadstack(pad);
    const auto made = MakeSymbolPadstack(package, 0, description.HoleCategory, description.HoleDiameter);
    if (!made) return std::nullopt;
    for (kernel::ItemRec item : description.Items) {
        if (item.Type == kernel::kItemArc) {
            item.P2 = kernel::G_AngleAdj(item.P2);
            item.P3 = kernel::G_AngleAdj(item.P3);
        }
        if (!AddPadstackItem(made->Padstack, item)) return std::nullopt;
    }
    return made->Key;
}

std::optional<kernel::Key> MakePadstack(EditorPrompts& prompts, const WizardPadRec& pad,
                                        const PadstackUse& use, kernel::SymbolId package) {
    DeleteWorkSymbol();
    std::optional<kernel::Key> key;
    switch (use.Source) {
        case PadstackSource::Library:
            key = LibraryPadstack(prompts, pad, package, use.Key);
            break;
        case PadstackSource::OtherPackage:
            key = PackagePadstack(prompts, pad, package, use.Key);
            break;
        case PadstackSource::Explicit:
            key = BuildExplicitPadstack(pad, package);
            break;
    }
    DeleteWorkSymbol();
    return key;
}

bool AddPackagePads(EditorPrompts& prompts, const PackageLayout& layout, PadTable& pads,
                    kernel::SymbolId package, std::int32_t& lastKey) {
    const std::vector<PadstackUse> uses = PlanPadstacks(pads, static_cast<std::int32_t>(layout.Pads.size()));
    kernel::Key key = 0;
    for (std::size_t n = 0; n < layout.Pads.size(); ++n) {
        const std::int32_t number = static_cast<std::int32_t>(n) + 1;
        if (!uses[n].SharesPrevious) {
            const auto made = MakePadstack(prompts, pads[n + 1], uses[n], package);
            if (!made) {
                prompts.ShowEditorMessage(kMsgCantCreatePadstack, pads[n + 1].PadstackRef);
                return false;
            }
            key = *made;
        }
        kernel::EntryRec pad;
        pad.Reserved0 = kPadEntry;
        pad.Mask = 1;
        pad.NamePtr = kernel::G_AngleAdj(layout.Pads[n].Rotation);
        pad.PaShiftX = key;
        if (!AddPad(package, pad, kAppend)) return false;
        kernel::EntryRec at = pad;
        at.X = layout.Pads[n].X;
        at.Y = layout.Pads[n].Y;
        PlaceEntry(package, number, at, pad, true);
    }
    lastKey = key;
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(package), kernel::kMarkShown, kernel::kMarkShown);
    return true;
}

bool AddText(kernel::SymbolId package, const kernel::TextSizeRec& size, std::int32_t role,
             kernel::PointRec at, std::string_view text) {
    kernel::ItemRec item;
    item.Type = kernel::kItemText;
    item.Stat = role;
    item.X = at.X;
    item.Y = at.Y;
    item.Layer = kOutlineLayerByte;
    item.Width = size.LineWidth;
    item.P1 = size.CharWidth;
    item.P2 = size.CharHeight;
    return AddItemToOwner(OwnerKind::Symbol, package, item, text).has_value();
}

bool AddPackageTexts(kernel::SymbolId package, const kernel::TextSizeRec& size, const PackageLayout& layout) {
    kernel::TextExtentRec measured;
    kernel::G_GetTextSize(size.CharWidth, size.CharHeight, 8, measured);
    const PackageTextPlaces places =
        PlacePackageTexts(FramePackage(package), measured.Width, measured.Height);
    return AddText(package, size, kNameText, places.Name, "COMPNAME") &&
           AddText(package, size, kDescriptionText, places.Description, layout.Description) &&
           AddText(package, size, kReferenceText, layout.ReferenceText, "\x0Buser ref.");
}

}  // namespace

Extent FramePackage(kernel::SymbolId package) {
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items;
    if (kernel::S_FrameSymbolItems(package, -1, items) == 0) items = {};
    kernel::ExtentRec pads;
    if (kernel::S_FrameSymbolEntries(package, -1, pads) == 0) pads = {};
    return Union({items.Xmin, items.Ymin, items.Xmax, items.Ymax},
                 {pads.Xmin, pads.Ymin, pads.Xmax, pads.Ymax});
}

PackageBuildResult GeneratePackage(EditorPrompts& prompts, const PackageBuildRequest& request) {
    const std::string name = KeptPackageName(request.Name);
    GenerationResult generated = LayOutPackage(request.Params, request.Pads, request.Style, request.Offsets);
    if (!generated.Layout) {
        prompts.ShowEditorMessage(generated.Message, name);
        return {};
    }
    const kernel::SymbolId package = kernel::S_CreateSymbol(0, name);
    if (package == 0) {
        prompts.ShowEditorMessage(kMsgCantCreatePackage, name);
        return {};
    }
    kernel::O_Mask(kernel::S_Symbol(package), kPackageMark, kPackageMark);
    PackageBuildResult result{package, {}, 0};
    bool whole = AddPackagePads(prompts, *generated.Layout, request.Pads, package, result.LastPadstackKey);
    for (std::size_t i = 0; whole && i < generated.Layout->Items.size(); ++i)
        whole = AddItemToOwner(OwnerKind::Symbol, package, generated.Layout->Items[i], "").has_value();
    whole = whole && AddPackageTexts(package, request.TextSize, *generated.Layout);
    DeleteWorkSymbol();
    if (!whole) {
        kernel::OM_Delete(kernel::DB_SymbMap(), package);
        prompts.ShowEditorMessage(kMsgCantCreatePackage, name);
        return {};
    }
    result.Frame = FramePackage(package);
    return result;
}

}  // namespace editor::wizards
