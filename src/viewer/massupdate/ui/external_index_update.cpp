// The external index window: writing the changed codes into the part library.
#include "viewer/massupdate/ui/external_index_window.h"

#include <utility>
#include <vector>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/safe_write.h"
#include "base/text_1252.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/hourglass.h"
#include "viewer/massupdate/open_part_library.h"
#include "viewer/massupdate/template_format.h"

namespace massupdate::ui {
namespace {

using common::GetLocalMessage;
using common::Msg;

// The blanks at the ends of these texts are part of the joined sentence: kPart, the name AB1 and
// kNotFound together read " Part : AB1 not found".
constexpr Msg kUpdateTitle{"Update of External Index Codes", 12206};
constexpr Msg kCodesInLibrary{"External Index Codes for parts in Library:", 1295};
constexpr Msg kWillChange{"will be changed.", 12225};
constexpr Msg kContinueUpdate{"Do you want to Continue ? ", 99580};
constexpr Msg kProcessing{"Processing Part : ", 12164};
constexpr Msg kPart{" Part : ", 1266};
constexpr Msg kNotFound{" not found", 99962};
constexpr Msg kCantLoad{" Can't load Part : ", 1250};
constexpr Msg kCantUpdate{" Can't Update Part : ", 1251};
constexpr Msg kCodeRefused{" not updated, its code holds ", 0};
constexpr Msg kUpdated{" Updated (", 12207};
constexpr Msg kPartsIn{") Parts in ", 1221};
constexpr Msg kNotDurable{base::kNotDurableText, 0};
constexpr Msg kNothingUpdated{" Nothing updated in ", 12142};
constexpr Msg kNothingToUpdate{" Nothing to update in ", 12141};
constexpr Msg kUpdatingFailed{" Updating Failed ", 12209};
constexpr Msg kNotUpdatedParts{"These Parts were not updated and keep the codes they had:", 0};

}  // namespace

// Returns true only when ChangePart reports Saved. The other outcomes go through Refuse with their
// own reason. The Changed mark and the saved copy of the row are left alone here, because
// RunUpdate settles both from the result.
bool DEVUPDATEM::UpdatePartExtCode(OpenPartLibrary& library, std::size_t row) {
    PartRowRec& part = state_.PartRows[row];
    // A code made only of blanks is emptied in the row itself, so the row that RunUpdate later
    // keeps as saved holds the same empty code that was written. Blanks around other characters
    // stay.
    if (base::TrimBlanks(part.ExtCode).empty()) part.ExtCode.clear();
    SetStatus(GetLocalMessage(kProcessing) + part.Name);
    const std::string code = part.ExtCode;
    // The value is tested before the library is asked for the part, so a refused code never
    // reaches SetExtCode.
    if (const ValueFault fault = FindValueFault(code); fault != ValueFault::None) {
        Refuse(GetLocalMessage(kPart) + part.Name + GetLocalMessage(kCodeRefused) + ValueFaultText(fault));
        return false;
    }
    // The lambda returns false when SetExtCode yields no text, and changed is then left as it
    // came. It holds code by reference, which is a local of this method and so lives through the
    // call.
    const PartChange change =
        library.ChangePart(setup_.WorkId, part.Name, [&code](std::string_view text, std::string& changed) {
            std::optional<std::string> withCode = SetExtCode(text, code);
            if (withCode) changed = std::move(*withCode);
            return withCode.has_value();
        });
    switch (change) {
        case PartChange::Saved:
            return true;
        case PartChange::NotFound:
            Refuse(GetLocalMessage(kPart) + part.Name + GetLocalMessage(kNotFound));
            break;
        case PartChange::NotLoaded:
            Refuse(GetLocalMessage(kCantLoad) + part.Name);
            break;
        case PartChange::NotSaved:
            Refuse(GetLocalMessage(kCantUpdate) + part.Name);
            break;
    }
    return false;
}

void DEVUPDATEM::ClickUpdate() {
    // DialogTitle belongs to the shared context, so it is set for this one question and cleared
    // straight after the answer, whichever it is.
    auto& files = setup_.Context.Files;
    files.DialogTitle = GetLocalMessage(kUpdateTitle);
    const std::string question = GetLocalMessage(kCodesInLibrary) + "\r\n" +
                                 base::PathForMessage(PartLibPath) + "\r\n" + GetLocalMessage(kWillChange) +
                                 "\r\n" + GetLocalMessage(kContinueUpdate);
    const bool yes = common::ui::DialogRunner(setup_.Context, setup_.MainWindow).ConfirmYesNo(question);
    files.DialogTitle.clear();
    // Row 0 is a placeholder and parts start at row 1, so a list of fewer than two rows has
    // nothing to write.
    if (!yes || state_.PartRows.size() < 2) return;
    const common::ui::Hourglass hourglass;
    if (!CheckPartsPresent()) return;
    try {
        RunUpdate();
    } catch (const std::exception&) {
        // An exception leaves RunUpdate before its own ClearWorkPart and redraw, so both are done
        // here as well.
        ClearWorkPart(setup_.WorkId);
        SetStatus(GetLocalMessage(kUpdatingFailed));
        ShowSavedPartRows();
    }
}

void DEVUPDATEM::Refuse(const std::string& text) {
    SetStatus(text);
    refused_.push_back(text);
}

// Works in two stages: each marked row is written and provisionally taken as saved, then Close
// decides whether those saves stand. The marked flag separates a run where every row failed from
// one that had no changed rows.
void DEVUPDATEM::RunUpdate() {
    refused_.clear();
    int updated = 0;
    bool marked = false;
    // The rows saved so far, with what they held before.
    std::vector<std::pair<std::size_t, PartRowRec>> saved;
    OpenPartLibrary library(base::PathFromText(PartLibPath));
    for (std::size_t i = 1; i < state_.PartRows.size(); ++i) {
        if (state_.PartRows[i].Changed != -1) continue;
        marked = true;
        // When the library did not open, the short circuit skips the write, and the row gets the
        // general refusal on the next line.
        const bool done = library && UpdatePartExtCode(library, i);
        if (!library) Refuse(GetLocalMessage(kCantUpdate) + state_.PartRows[i].Name);
        // The mark is cleared before the row is copied, so the copy in SavedPartRows is unmarked
        // too.
        state_.PartRows[i].Changed = 0;
        // A row that could not be saved shows its saved code again, and Update writes only what is shown.
        if (done) {
            // The earlier saved row has to be kept before the next line overwrites it, since it is
            // the only source for undoing the row if Close fails.
            saved.emplace_back(i, state_.SavedPartRows[i]);
            state_.SavedPartRows[i] = state_.PartRows[i];
            ++updated;
        } else {
            state_.PartRows[i] = state_.SavedPartRows[i];
        }
    }
    // The saves go into the library together; when that fails, none of them is there.
    const bool closed = library.Close();
    if (!closed) {
        for (auto& [i, before] : saved) {
            Refuse(GetLocalMessage(kCantUpdate) + state_.PartRows[i].Name);
            // Copy first, then move: the move may empty before. With three rows saved and a failed
            // Close, three refusals are added and all three rows show their former codes.
            state_.SavedPartRows[i] = before;
            state_.PartRows[i] = std::move(before);
        }
        updated = 0;
    }
    ClearWorkPart(setup_.WorkId);
    // With five marked rows of which two were refused, this reads " Updated (3) Parts in " and the
    // path.
    if (updated > 0)
        SetStatus(GetLocalMessage(kUpdated) + base::WholeNumberText(updated) + GetLocalMessage(kPartsIn) +
                  base::PathForMessage(PartLibPath));
    else if (marked)
        SetStatus(GetLocalMessage(kNothingUpdated) + base::PathForMessage(PartLibPath));
    else
        SetStatus(GetLocalMessage(kNothingToUpdate) + base::PathForMessage(PartLibPath));
    // Written, but a crash of the system may still undo it: the line says that in place of the count.
    if (closed && !library.Durable())
        SetStatus(GetLocalMessage(kNotDurable) + base::PathForMessage(PartLibPath));
    if (marked) ShowSavedPartRows();
    // The status line keeps only the outcome: each refusal stays readable in one box after the run.
    if (!refused_.empty()) {
        std::string text = GetLocalMessage(kNotUpdatedParts);
        // The refusal texts start with a blank meant for the status line, which is trimmed off for
        // the box.
        for (const std::string& line : refused_) text += "\r\n" + std::string(base::TrimBlanks(line));
        setup_.Context.Boxes.Show(text, GetLocalMessage(kUpdateTitle),
                                  common::kBoxOk | common::kBoxExclamation);
    }
}

}  // namespace massupdate::ui
