// The wizard's parameters and the symbol it generated, and the steps between its pages. The window
// shows this state and passes the user's choices in; nothing here knows a widget.
#pragma once

#include <cstdint>
#include <string>

#include "editor/wizards/symbol/general_generator.h"
#include "editor/wizards/symbol/preview_view.h"
#include "editor/wizards/symbol/symbol_sink.h"
#include "editor/wizards/symbol/transformer_generator.h"

namespace editor::wizard {

enum SymbolType : std::int32_t { kTypeGeneral = 0, kTypeTransformer = 1 };

/// What the editor hands the wizard when it opens.
struct WizardSetup {
    std::string SymbolName;
    std::int32_t GridStep = 254000;
    std::int32_t LineWidth = 0;
    kernel::TextSizeRec TextSize;
};

/// What the wizard leaves to the editor: the symbol to edit, or 0 after Cancel.
struct WizardResult {
    kernel::SymbolId CurSymbolId = 0;
    std::string CurSymbolName;
    std::int32_t DialogChoice = 0;
};

enum class EntryPageCheck { Ready, NameMissing, CountMissing };

class WizardModel {
  public:
    explicit WizardModel(const WizardSetup& setup);

    GeneralParams General;
    TransformerParams Transformer;
    std::int32_t EntryCount = 0;
    std::int32_t PlacementStyle = 0;
    bool RedealEntries = false;
    bool EntryCountChanged = false;
    std::int32_t SimCode = 0;
    std::string SimModelName;
    std::int32_t Type = kTypeGeneral;
    PreviewView View;

    [[nodiscard]] kernel::SymbolId Symbol() const { return symbol_; }
    [[nodiscard]] const std::string& SymbolName() const { return General.SymbolName; }
    void SetSymbolName(const std::string& name) { General.SymbolName = Transformer.SymbolName = name; }
    [[nodiscard]] std::int32_t Pitch() const { return General.Pitch; }
    void SetPitch(std::int32_t pitch) { General.Pitch = Transformer.Pitch = pitch; }
    /// Takes a typed count; marks the entries for a reset when it differs.
    void SetEntryCount(std::int32_t count);
    void SetPlacementStyle(std::int32_t style);
    /// Back to the defaults of the type being left, when the type changes.
    void ChangeType(std::int32_t type);
    /// A new simulation code clears every simulation name; the same one keeps them.
    void SetSimCode(std::int32_t code, std::string modelName);

    /// Next on the symbol page: deals the entries to their sides.
    EntryPageCheck PrepareEntries();
    /// Builds the symbol afresh (the one before is deleted), anchors it at entry 1, marks it and fits
    /// the preview. A failed build leaves no symbol behind.
    [[nodiscard]] GenerateResult Generate(SymbolSink& sink, std::int32_t pixelsWide, std::int32_t pixelsHigh);
    /// Fits the preview to the symbol as it is, after moving entry 1 to the origin.
    void Refit(std::int32_t pixelsWide, std::int32_t pixelsHigh);
    /// Deletes the generated symbol.
    void Discard();
    /// Hands the symbol to the editor with its simulation code and without the preview mark.
    [[nodiscard]] WizardResult Finish();
    [[nodiscard]] WizardResult Cancel();

  private:
    WizardSetup setup_;
    kernel::SymbolId symbol_ = 0;
};

}  // namespace editor::wizard
