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

// A padstack that the library does not give cannot be stored either: the user hears it as the
// store tells it, and nothing of a half-read entry goes into the package.
std::optional<kernel::Key> LibraryPadstack(EditorPrompts& prompts, const WizardPadRec& pad,
                                           kernel::SymbolId package, kernel::Key key) {
    kernel::SymbolId temp = kPadstackWorkSymbol;
    const std::string& library = pad.PadstackLibrary;
    const auto first = library.find_first_not_of(' ');
    const bool loaded =
        first != std::string::npos &&
        common::LoadSymFromLib(
            temp, std::filesystem::path(library.substr(first, library.find_last_not_of(' ') - first + 1)),
            Before(pad.PadstackRef, '/'));
    if (!loaded) {
        DeleteWorkSymbol();
        prompts.ShowEditorMessage(kMsgCantStorePadstack, "");
        return std::nullopt;
    }
    return TempSymbolToPadstack(prompts, kPadstackWorkSymbol, package, key);
}

// A package padstack is named "#" and its key with a blank for the sign.
bool CopyPackagePadstack(EditorPrompts& prompts, const WizardPadRec& pad) {
    const std::string name = Before(pad.PadstackRef, '/');
    if (const auto source = FindSymbolInDatabase(SymbolKindFilter::Package, After(pad.PadstackRef, ':'))) {
        const kernel::Map map = kernel::S_SymbolPadStackMap(*source);
        kernel::MapCursor cursor = kernel::OM_GetFirst(map);
        for (kernel::Key k = kernel::OM_SearchMask(map, cursor, 0, 0); k != 0;
             k = kernel::OM_SearchMask(map, cursor, 0, 0)) {
            if ("# " + std::to_string(k) == name)
                return PadstackToTempSymbol(prompts, kPadstackWorkSymbol, name, *source, k);
        }
    }
    prompts.ShowEditorMessage(kMsgCantCreateTempPadstack, "");
    return false;
}

// A copy that fails is told as the copy, the store it leaves undone and the padstack, in that
// order; a store that fails, as the store and the padstack.
std::optional<kernel::Key> PackagePadstack(EditorPrompts& prompts, const WizardPadRec& pad,
                                           kernel::SymbolId package, kernel::Key key) {
    std::optional<kernel::Key> stored;
    if (CopyPackagePadstack(prompts, pad))
        stored = TempSymbolToPadstack(prompts, kPadstackWorkSymbol, package, key);
    else
        prompts.ShowEditorMessage(kMsgCantStorePadstack, "");
    if (!stored) prompts.ShowEditorMessage(kMsgCantCreatePadstack, "");
    return stored;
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
            if (!key) prompts.ShowEditorMessage(kMsgCantCreatePadstack, "");
            break;
    }
    DeleteWorkSymbol();
    return key;
}

enum class PadPass { Whole, PadstackMissing, PadNotAdded };

// Every pad goes in at the origin with its padstack and rotation; the generator's places follow.
// A pad whose padstack cannot be had, of whatever source, ends the pass, and the caller deletes the
// package: it is never handed on with pads missing or on the padstack of the pad before. The user
// has heard why by then.
PadPass AddPackagePads(EditorPrompts& prompts, const PackageLayout& layout, PadTable& pads,
                       kernel::SymbolId package, kernel::Key& lastKey) {
    const std::vector<PadstackUse> uses = PlanPadstacks(pads, static_cast<std::int32_t>(layout.Pads.size()));
    kernel::Key key = 0;
    for (std::size_t n = 0; n < layout.Pads.size(); ++n) {
        if (!uses[n].SharesPrevious) {
            const auto made = MakePadstack(prompts, pads[n + 1], uses[n], package);
            if (!made) return PadPass::PadstackMissing;
            key = *made;
        }
        kernel::EntryRec pad;
        pad.Reserved0 = kPadEntry;
        pad.Mask = 1;
        pad.NamePtr = kernel::G_AngleAdj(layout.Pads[n].Rotation);
        pad.PaShiftX = key;
        if (!AddPad(package, pad, kAppend)) return PadPass::PadNotAdded;
    }
    lastKey = key;
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(package), kernel::kMarkShown, kernel::kMarkShown);
    return PadPass::Whole;
}

void PlacePad(kernel::SymbolId package, const PackageLayout& layout, std::int32_t number) {
    const PlacedPad& placed = layout.Pads[static_cast<std::size_t>(number - 1)];
    kernel::EntryRec at;
    at.X = placed.X;
    at.Y = placed.Y;
    kernel::EntryRec pad;
    pad.NamePtr = kernel::G_AngleAdj(placed.Rotation);
    PlaceEntry(package, number, at, pad, true);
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

// The name above and the description below the package as it stands, centred on it, and the
// reference; a DIP's reference goes in first, so that the frame holds it.
bool AddPackageTexts(kernel::SymbolId package, const kernel::TextSizeRec& size, const PackageLayout& layout) {
    const bool referenceFirst = layout.TextsBeforePad != 0;
    const auto reference = [&] {
        return AddText(package, size, kReferenceText, layout.ReferenceText, "\x0Buser ref.");
    };
    if (referenceFirst && !reference()) return false;
    kernel::TextExtentRec measured;
    kernel::G_GetTextSize(size.CharWidth, size.CharHeight, 8, measured);
    const PackageTextPlaces places =
        PlacePackageTexts(FramePackage(package), measured.Width, measured.Height);
    return AddText(package, size, kNameText, places.Name, "COMPNAME") &&
           AddText(package, size, kDescriptionText, places.Description, layout.Description) &&
           (referenceFirst || reference());
}

// Moves the pads to their places in the generator's order, with a DIP's texts on the way.
bool PlacePadsAndTexts(kernel::SymbolId package, const kernel::TextSizeRec& size,
                       const PackageLayout& layout) {
    bool textsAdded = layout.TextsBeforePad == 0;
    for (const std::int32_t number : layout.PlaceOrder) {
        if (!textsAdded && number == layout.TextsBeforePad) {
            if (!AddPackageTexts(package, size, layout)) return false;
            textsAdded = true;
        }
        PlacePad(package, layout, number);
    }
    return textsAdded || AddPackageTexts(package, size, layout);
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
    const EditorLinks& editor = request.Editor;
    editor.PadstackSelectMode = 1;
    const kernel::SymbolId package = kernel::S_CreateSymbol(0, name);
    if (package == 0) {
        prompts.ShowEditorMessage(kMsgCantCreatePackage, name);
        return {};
    }
    kernel::O_Mask(kernel::S_Symbol(package), kPackageMark, kPackageMark);
    PackageBuildResult result{package, {}};
    const PackageLayout& layout = *generated.Layout;
    kernel::Key lastKey = 0;
    const PadPass pads = AddPackagePads(prompts, layout, request.Pads, package, lastKey);
    if (pads == PadPass::Whole) editor.CurPadstackKey = lastKey;
    bool whole = pads == PadPass::Whole && PlacePadsAndTexts(package, request.TextSize, layout);
    // The outline goes on layer 0, and the editor's new items follow it there.
    if (whole) editor.CurrentLayer = 0;
    for (std::size_t i = 0; whole && i < layout.Items.size(); ++i)
        whole = AddItemToOwner(OwnerKind::Symbol, package, layout.Items[i], "").has_value();
    if (whole && layout.TextsBeforePad == 0) whole = AddPackageTexts(package, request.TextSize, layout);
    DeleteWorkSymbol();
    if (!whole) {
        kernel::OM_Delete(kernel::DB_SymbMap(), package);
        if (pads != PadPass::PadstackMissing) prompts.ShowEditorMessage(kMsgCantCreatePackage, name);
        return {};
    }
    result.Frame = FramePackage(package);
    return result;
}

}  // namespace editor::wizards
