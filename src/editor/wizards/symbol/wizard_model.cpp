/*
 * Holds what the pages have entered and at most one generated symbol, whose id is 0 while there is
 * none. PrepareEntries deals the entries once name and count are there, Generate replaces the
 * symbol, and Refit anchors and fits the existing one again. Finish or Cancel ends the run.
 */
#include "editor/wizards/symbol/wizard_model.h"

#include "editor/wizards/symbol/design_symbol_sink.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/side_dealing.h"
#include "kernel/kernel.h"

namespace editor::wizard {

WizardModel::WizardModel(const WizardSetup& setup) : setup_(setup) {
    SetSymbolName(setup.SymbolName);
    SetPitch(setup.GridStep);
    General.LineWidth = Transformer.LineWidth = Transformer.CoilLineWidth = setup.LineWidth;
    General.TextSize = Transformer.TextSize = setup.TextSize;
    Transformer.Coils = DefaultCoils(1);
}

void WizardModel::SetEntryCount(std::int32_t count) {
    // The flag stays set until PrepareEntries has dealt, so going from 8 to 10 and back to 8 still
    // counts as a change.
    if (count != EntryCount) EntryCountChanged = true;
    EntryCount = count;
}

void WizardModel::SetPlacementStyle(std::int32_t style) {
    if (style != PlacementStyle) RedealEntries = true;
    PlacementStyle = style;
}

void WizardModel::ChangeType(std::int32_t type) {
    if (type == Type) return;
    if (Type == kTypeGeneral) {
        // This has to be a copy, not a reference: the name lives in General, which the next line
        // wipes.
        const std::string name = SymbolName();
        General = GeneralParams{};
        General.SymbolName = name;
        General.LineWidth = setup_.LineWidth;
        General.TextSize = setup_.TextSize;
        EntryCount = 0;
        SimCode = 0;
        SimModelName.clear();
        SetPitch(setup_.GridStep);
        Discard();
    } else {
        Transformer.Coils = DefaultCoils(1);
        Transformer.Taps.clear();
        Transformer.CoilLineWidth = setup_.LineWidth;
    }
    Type = type;
}

void WizardModel::SetSimCode(std::int32_t code, std::string modelName) {
    if (code != SimCode)
        for (WizardEntryRec& entry : General.Entries) entry.SimName.clear();
    SimCode = code;
    SimModelName = std::move(modelName);
}

EntryPageCheck WizardModel::PrepareEntries() {
    // A name made of blanks alone counts as missing, like an empty one.
    if (SymbolName().find_first_not_of(' ') == std::string::npos) return EntryPageCheck::NameMissing;
    if (EntryCount == 0) return EntryPageCheck::CountMissing;
    if (DealEntries(General.Entries, {PlacementStyle, EntryCount, EntryCountChanged, RedealEntries}))
        General.Spacing.clear();
    // Cleared only after a deal, so a change noted before one of the early returns still counts on
    // the next try.
    RedealEntries = EntryCountChanged = false;
    return EntryPageCheck::Ready;
}

GenerateResult WizardModel::Generate(SymbolSink& sink, std::int32_t pixelsWide, std::int32_t pixelsHigh) {
    Discard();
    kernel::SymbolId id = 0;
    GenerateResult result = GenerateResult::Done;
    if (Type == kTypeTransformer) {
        result = GenerateTransformer(Transformer, sink, id);
    } else {
        GeneralLayout layout;
        result = GenerateGeneral(General, sink, layout, id);
    }
    // A failed build may already have set id. That symbol is deleted here, and symbol_ stays 0
    // from the Discard at the top.
    if (result != GenerateResult::Done) {
        DeleteSymbol(id);
        return result;
    }
    symbol_ = id;
    // A transformer's items lose the mark again in the shift to entry 1; a general symbol keeps it.
    if (Type == kTypeTransformer) MarkSymbol(symbol_, true);
    AnchorAtEntryOne(symbol_);
    if (Type == kTypeGeneral) MarkSymbol(symbol_, true);
    // Fitted last, because anchoring moves the symbol and with it the frame measured here.
    View = FitPreview(SymbolFrame(symbol_), pixelsWide, pixelsHigh);
    return result;
}

void WizardModel::Refit(std::int32_t pixelsWide, std::int32_t pixelsHigh) {
    if (symbol_ == 0) return;
    AnchorAtEntryOne(symbol_);
    View = FitPreview(SymbolFrame(symbol_), pixelsWide, pixelsHigh);
}

void WizardModel::Discard() {
    DeleteSymbol(symbol_);
    symbol_ = 0;
}

WizardResult WizardModel::Finish() {
    MarkSymbol(symbol_, false);
    // Without its code, the end of the edit would clear every simulation name entered here.
    if (symbol_ != 0 && SimCode != 0) kernel::S_ChangeSimCode(symbol_, SimCode);
    // symbol_ keeps its id here, unlike in Cancel, so no Discard may follow. Without a symbol the
    // name is empty too.
    return {symbol_, symbol_ != 0 ? SymbolName() : std::string(), 0};
}

WizardResult WizardModel::Cancel() {
    Discard();
    return {};
}

}  // namespace editor::wizard
