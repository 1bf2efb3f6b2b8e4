// What a finished box does to the objects inside it: copy, move, delete or change them.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/engine/block_transform.h"
#include "editor/engine/engine.h"

namespace editor::engine {

class BlockOps {
  public:
    BlockOps(Engine& engine, BlockTransform transform) : engine_(engine), transform_(transform) {}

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

    Engine& engine_;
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
