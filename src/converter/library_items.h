// The library converters: the chosen items of one legacy library, item by item, into a 32-bit
// library of the same kind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/localisation.h"
#include "converter/engine.h"

namespace converter {

/// The library kinds, in the order of the kind tree.
enum class LibKind : std::int16_t { Device = 0, Schematic = 1, Layout = 2, Padstack = 3, Sml = 4, Mpl = 5 };

/// The library tab as a converter sees it.
class LibraryPanel {
  public:
    virtual ~LibraryPanel() = default;
    [[nodiscard]] virtual int ItemCount() const = 0;
    [[nodiscard]] virtual bool Selected(int position) const = 0;
    [[nodiscard]] virtual std::string ItemName(int position) const = 0;
    /// The file list's current entry: the legacy library's file name.
    [[nodiscard]] virtual std::string ChosenFile() const = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    /// Lets the window repaint.
    virtual void Yield() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    /// Sets the progress value, held at the bar's maximum.
    virtual void SetProgress(int value) = 0;
    /// Clears the run's overwrite answers; the layout converter clears its last No too.
    virtual void ResetAnswers(bool alsoNo) = 0;
    [[nodiscard]] virtual bool YesToAll() const = 0;
    /// Asks whether the target's element of that kind and name is overwritten; true to convert.
    virtual bool AskOverwrite(const common::Msg& kind, const std::string& name) = 0;
    /// Lists the target library a run saved into (its UTF-8 path).
    virtual void AddResult(LibKind kind, const std::string& text) = 0;
    /// Gives the tab's pickers back after a run that ended early.
    virtual void EnablePickers() = 0;
};

struct LibraryRun {
    std::filesystem::path LibFolder16;
    std::filesystem::path TargetLib;
};

/// Schematic symbols, layout symbols, SML and MPL items.
void ConvertSymbolItems(ConversionEngine& engine, LibraryPanel& panel, LibKind kind, const LibraryRun& run);
/// Schematic symbols of a file whose name begins with "I_" (in any case), and of any other.
void ConvertI_Symbols(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run);
void ConvertA_Symbols(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run);
void ConvertlSymbols(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run);
void ConvertSML(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run);
void ConvertMPL(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run);
void ConvertDevices(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run);
void ConvertPadstacks(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run);
/// Runs the kind's converter; an overflow while scaling ends it with a message.
void ConvertLibraryItems(ConversionEngine& engine, LibraryPanel& panel, LibKind kind, const LibraryRun& run);

/// Empties the legacy work slots: symbols -30 and -20 and part -10.
void ClearOld(kvxkern16to32::LegacyKernel& k16);

/// The proposed target file name for a legacy file name: its stem and dot with the kind's
/// extension; nothing when the name has no three-letter extension.
[[nodiscard]] std::optional<std::string> ProposedTarget(LibKind kind, const std::string& fileName);

}  // namespace converter
