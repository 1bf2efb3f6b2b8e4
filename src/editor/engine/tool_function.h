// The functions of the edit view's tool ribbon, by their place on it.
#pragma once

namespace editor::engine {

enum ToolFunction : int {
    kRefPointsFunction = 0,
    kAddFunction = 1,
    kCopyFunction = 2,
    kMoveFunction = 3,
    kChangeFunction = 4,
    kDeleteFunction = 5,
    kAttributesFunction = 6,
    kRenumberFunction = 7,
    kEditTextFunction = 8,
    kHoleFunction = 9,
    /// Entry tools for a symbol, the pad's padstack for a package, saving for a padstack.
    kEntryFunction = 10,
};

/// Option 10 of every function.
inline constexpr int kCancelButton = 10;

}  // namespace editor::engine
