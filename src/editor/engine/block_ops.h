// What a finished box does to the objects inside it: copy, move, delete or change them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "editor/engine/block_transform.h"
#include "editor/engine/creation.h"
#include "editor/engine/engine_ports.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_messages.h"

namespace editor::engine {

/// What the block routines ask of the editing engine beyond the symbol itself.
class BlockServices {
  public:
    virtual ~BlockServices() = default;
    /// Whether the boxes see items of this layer.
    [[nodiscard]] virtual bool LayerActive(std::int32_t layerByte) const = 0;
    /// The layer popup; true when a layer was chosen, now the current one.
    [[nodiscard]] virtual bool AskItemLayer(std::string_view caption) = 0;
    [[nodiscard]] virtual kernel::TextSizeRec CurrentTextSize() const = 0;
    virtual void EditorMessage(int number, std::string_view defaultText, std::string_view id) = 0;
    /// Deletes the entries `marked` names where allowed, entry 1's position going with them.
    virtual bool DeleteBoxedEntries(const std::function<bool(std::int32_t)>& marked) = 0;
};

/// The symbol under edit, the finished box, and the ports the block routines use.
struct BlockSite {
    kernel::SymbolId Symbol = 0;
    bool Schematic = false;
    const EditSession& Session;
    const ItemAttributes& Attributes;
    const ToolRibbon& Ribbon;
    EnginePrompts& Prompts;
    const LocalMessage& Local;
    BlockServices& Services;
    /// The box's moving corner, and the anchor minus that corner.
    Point Block;
    Point BoxD;
};

class BlockOps {
  public:
    BlockOps(BlockSite site, BlockTransform transform) : site_(site), transform_(transform) {}

    /// Adds a transformed copy of every boxed item (unless option 4) and entry or pad (option 5).
    void CopyBlock();
    /// Moves the boxed items (unless option 4) and entries or pads (option 5).
    void MoveBlock();
    /// Applies the attribute options to every boxed item.
    void ChangeAttributes();
    /// Deletes the boxed items (unless option 4) and entries or pads (option 5), when confirmed.
    void DeleteBox();
    /// Gives every boxed pad the current padstack.
    void ChangePadstacks();

  private:
    [[nodiscard]] std::vector<std::int32_t> BoxedItems() const;
    [[nodiscard]] std::vector<std::int32_t> BoxedEntries(std::int32_t tolerance) const;
    [[nodiscard]] bool Covered(std::int32_t x, std::int32_t y, std::int32_t tolerance) const;
    [[nodiscard]] BlockObject ReadItem(std::int32_t n) const;
    [[nodiscard]] BlockObject ReadEntry(std::int32_t n) const;
    void WriteItem(std::int32_t n, const BlockObject& object);
    [[nodiscard]] std::int32_t EntryKind() const;

    BlockSite site_;
    BlockTransform transform_;
};

/// Copies the settings that the pressed attribute options choose into an item. `options` holds
/// the pressed state of options 0 to 5; `skipMask` keeps protected items' colours and layers.
struct AttributeRequest {
    std::array<bool, 6> Options{};
    bool Layout = false;
    std::int32_t SkipMask = 0;
    bool LayerChosen = false;
    kernel::TextSizeRec TextSize{};
};
void ApplyItemSettings(kernel::ItemRec& item, const AttributeRequest& request,
                       const ItemAttributes& attributes);

}  // namespace editor::engine
