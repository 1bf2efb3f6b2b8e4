// The list generator's modes and format options, and what they make of each other.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "listgen/listing_request.h"

namespace listgen {

/// One of the four format boxes as a mode shows it.
struct OptionBox {
    bool Visible = false;
    std::string_view Caption;
    int Id = 0;
};

class ListOptions {
  public:
    static constexpr int kSetDirectory = 0;

    /// The Part mode with "All Files", package, groups and symbols on and the library check off.
    ListOptions();

    /// A listing mode, 1 parts, 2 symbols, 3 packages; each ticks its boxes afresh.
    void ChooseMode(int modeIndex);
    /// A format box ticked or unticked.
    void SetOption(int index, bool on);
    /// "All Files" (0) or "Selected File(s)" (1).
    void ChooseSelection(int index);

    [[nodiscard]] ListKind Kind() const { return kind_; }
    [[nodiscard]] bool Option(int index) const { return optionChecked_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const std::array<bool, 4>& OptionChecked() const { return optionChecked_; }
    [[nodiscard]] bool SimCodeColumn() const { return simCodeColumn_; }
    [[nodiscard]] bool UsedInColumn() const { return usedInColumn_; }
    /// A used-in listing over all files reads every part library: the user is asked first.
    [[nodiscard]] bool ConfirmLongRun() const { return confirmLongRun_; }
    [[nodiscard]] bool ListAllFiles() const { return listAllFiles_; }
    [[nodiscard]] std::string_view DefaultListFile() const { return defaultListFile_; }
    /// The boxes of the current mode.
    [[nodiscard]] std::array<OptionBox, 4> Boxes() const;

  private:
    void DeriveColumns();

    ListKind kind_ = ListKind::Parts;
    std::array<bool, 4> optionChecked_{true, true, true, true};
    bool simCodeColumn_ = false;
    bool usedInColumn_ = false;
    bool confirmLongRun_ = false;
    bool listAllFiles_ = true;
    std::string_view defaultListFile_ = "PartList.Txt";
};

}  // namespace listgen
