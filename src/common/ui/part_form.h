// The form of one part, as the part editor and the viewer's part update window show it: the part's
// name; its package with prefix, preview and supply pins; its groups, and the current group with its
// symbol, preview and signal pins. The form only builds and fills the controls; each window
// connects them to its own model of the part.
#pragma once

#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QGroupBox;
class QLabel;
class QPushButton;

namespace controls {
class Grid;
class ValueField;
}  // namespace controls

namespace common {
struct PartTables;
}

namespace common::ui {

class PreviewPicture;

/// Where the windows lay the form out differently.
struct PartFormLayout {
    /// The part name runs over both halves; else over the package half only, beside the groups.
    bool NameOverBoth = false;
    /// The package preview stands above the supply pins; else below them.
    bool PackagePreviewFirst = false;
    /// The size of the package (0) and group symbol (1) previews.
    std::array<QSize, 2> PreviewSize{};
    /// The previews grow with the window from that size; else they keep it.
    bool PreviewsGrow = false;
    /// The data rows the pin lists show without scrolling.
    int VisiblePinRows = 4;
    /// The group buttons stand in a column beside the group symbol; else in a row beneath it.
    bool GroupButtonsBeside = false;
    /// The mismatch warning stands above the signal pins; else beneath them.
    bool MatchAbovePins = false;
};

/// A text in the user's language, from its built-in text and message id.
using LocalText = std::function<std::string(std::string_view text, std::string_view id)>;

/// The data rows of the group list shown without scrolling.
inline constexpr int kVisibleGroupRows = 4;

struct PartForm {
    QGroupBox* F_DevFrame = nullptr;
    QGroupBox* F_LayFrame = nullptr;
    QGroupBox* F_SchFrame = nullptr;
    QGroupBox* F_GroupFrame = nullptr;
    std::array<QGroupBox*, 2> F_PinFrame{};
    std::array<controls::ValueField*, 7> F_Name{};
    std::array<controls::Grid*, 2> F_Pins{};
    controls::Grid* F_Groups = nullptr;
    std::array<PreviewPicture*, 2> ViewPicture{};
    std::array<QPushButton*, 2> F_Add{};
    std::array<QPushButton*, 2> F_Change{};
    std::array<QPushButton*, 2> F_Dlt{};
    QPushButton* F_Insert = nullptr;
    QPushButton* F_Pinout = nullptr;
    QLabel* F_Match = nullptr;

    /// Lists the first `groups` groups of the tables and counts them in the frame's caption.
    void FillGroupList(const PartTables& tables, std::int32_t groups, const LocalText& text);
    /// Makes a group row current and selects it.
    void SelectGroupRow(std::int32_t row);
    /// Empties a pin list (0 supply, 1 signal) down to its headings and one empty row.
    void ClearPinList(int list, const LocalText& text);
};

/// Builds the form into the part's frame. Each caption is the built-in text passed through
/// `caption`, and its control is tagged with the text's message id.
[[nodiscard]] PartForm BuildPartForm(QGroupBox& devFrame, const PartFormLayout& layout,
                                     const LocalText& caption);

}  // namespace common::ui
