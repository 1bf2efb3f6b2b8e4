// The Search and Prefix menus: finding an element by name, prefix or wildcard, and restricting a
// pane's list to a pattern.
#include <QAction>
#include <QListWidget>

#include "base/paths.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/hourglass.h"
#include "common/ui/info_window.h"
#include "common/ui/input_box.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/text_bridge.h"
#include "viewer/find_scan.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsrvlibs.h"

namespace viewer::ui {
namespace {

constexpr std::string_view kCrLf = "\r\n";
/// The longest Find report; beyond it the libraries not yet scanned are left out.
constexpr std::size_t kReportLimit = 440000000;

// Kind pairs a default text with its message id and is localised; Prefix and Wildcard are sample
// patterns that go into the prompt as they stand.
struct FindTexts {
    std::pair<std::string_view, int> Kind;
    std::string_view Prefix;
    std::string_view Wildcard;
};

// Indexed by pane number, so the order has to stay parts, symbols, packages.
constexpr FindTexts kFindTexts[] = {{{"Part(s)", 99559}, "74*", "74L???"},
                                    {{"Symbol(s)", 12172}, "R*", "RE???"},
                                    {{"Package(s)", 12117}, "DIP*", "DI?????"}};

// Each pair is a default text and its message id. Caption ends in an open bracket, which
// ClickPrefix closes after the pattern.
struct PrefixTexts {
    std::pair<std::string_view, int> Title;
    std::pair<std::string_view, int> Prompt1;
    std::pair<std::string_view, int> Prompt2;
    std::pair<std::string_view, int> Caption;
};

// Indexed by pane number like kFindTexts.
constexpr PrefixTexts kPrefixTexts[] = {{{"View Parts ", 12218},
                                         {"Prefix ex. 74*", 12161},
                                         {"or wildcard ex. 74L???", 12144},
                                         {"View Parts [", 12219}},
                                        {{"View Symbols ", 12223},
                                         {"Prefix ex. R*", 12163},
                                         {"or wildcard ex. RE???", 12146},
                                         {"View Symbols [", 12224}},
                                        {{"View Packages ", 12220},
                                         {"Prefix ex. DIP*", 12162},
                                         {"or wildcard ex. DI?????", 12145},
                                         {"View Packages [", 12221}}};

std::string Local(std::pair<std::string_view, int> text) {
    return common::GetLocalMessage(text.first, text.second);
}

}  // namespace

// The box opens with the pane's current list pattern. What is typed here goes only to the search;
// the list pattern itself is changed by ClickPrefix alone.
void LSRVLIBS::ClickFind(int pane) {
    SetHelp(2, pane + 3);
    const FindTexts& texts = kFindTexts[pane];
    const std::string title = Text("Find ", 99687) + Local(texts.Kind);
    const std::string prompt = Text("Type in name", 12205) + std::string(kCrLf) +
                               Text("or prefix ex. ", 99982) + std::string(texts.Prefix) +
                               std::string(kCrLf) + Text("or wildcard ex. ", 99983) +
                               std::string(texts.Wildcard) + std::string(kCrLf);
    const std::string typed = common::ui::ShowInputBox(Context(), this, prompt, title,
                                                       panePattern_[static_cast<std::size_t>(pane)]);
    ClickFind(pane, typed);
}

// Searches either all files of the pane or just the chosen one. An exact name is looked up as a
// library entry, while a prefix or wildcard has the library scanned. One hit is shown in the pane,
// several are listed in a text window, and none ends in an error message.
void LSRVLIBS::ClickFind(int pane, std::string_view typed) {
    auto& c = Context();
    const auto query = ParseFindText(typed);
    // Text that yields no query ends the command silently, before the busy state or the window
    // title is touched.
    if (!query) return;
    const FindTexts& texts = kFindTexts[pane];
    const std::string title = Text("Find ", 99687) + Local(texts.Kind);
    const bool exact = query->Mode == FindMode::Exact;
    auto holds = [pane](const std::filesystem::path& library, std::string_view name) {
        return pane == kPartPane ? common::DevEntryExists(library, name)
                                 : common::SymEntryExists(library, name);
    };
    bool found = false;
    {
        PublishBusy(true);
        const common::ui::Hourglass busy;
        if (F_DUP[1]->isChecked()) {
            std::string report = Local(texts.Kind) + query->Suffix + " " + query->Text +
                                 Text(" found in following libraries:", 12105) + std::string(kCrLf);
            // The files are in list order, so index i can later be handed to ShowInPane as the row
            // to select.
            const auto files = PaneFiles(pane);
            std::int32_t matches = 0;
            std::optional<std::size_t> first;
            std::string firstName;
            for (std::size_t i = 0; i < files.size(); ++i) {
                if (exact) {
                    // An exact name counts once per library that holds it. The first such library
                    // is remembered, in case it stays the only one.
                    if (!holds(files[i], query->Text)) continue;
                    report += base::PathForMessage(files[i]) + std::string(kCrLf);
                    if (++matches == 1) first = i;
                    continue;
                }
                setWindowTitle(controls::ToQt(Text("Scanning: ", 991148) + base::PathForMessage(files[i]) +
                                              Text("for: ", 99698) + query->Text));
                const ScanResult scan = ScanLibFile(query->Text, files[i]);
                if (!scan.Matched) continue;
                // Tested before the list is appended, so the report never takes in the list that
                // would exceed the limit. With 439,999,000 characters in the report, a list of
                // 1,001 makes 440,000,001 and ends the scan; a list of 1,000 is still added.
                if (scan.List.size() + report.size() > kReportLimit) {
                    report = Text("Not all Libs Scanned! - Too many elements", 12229) + std::string(kCrLf) +
                             std::string(kCrLf) + report;
                    break;
                }
                report +=
                    base::PathForMessage(files[i]) + std::string(kCrLf) + scan.List + std::string(kCrLf);
                // Counts elements, not libraries. If the first library has one match and the
                // second two, the total goes from 1 to 3 and the report is shown. If the first
                // already has three, no first is recorded, and none is needed.
                matches += scan.Count;
                if (matches == 1) {
                    first = i;
                    firstName = scan.First;
                }
            }
            if (matches == 1 && first) {
                found = true;
                // An exact search leaves firstName empty, so the name searched for is put on top
                // instead.
                ShowInPane(pane, *first, exact ? query->Text : firstName);
            } else if (matches > 1) {
                found = true;
                common::ui::ShowInfoText(*runner_, c, report);
            }
        } else if (const int row = F_Files[pane]->currentRow(); row >= 0) {
            const std::filesystem::path library = F_Files[pane]->FileAt(row);
            if (exact) {
                if (holds(library, query->Text)) {
                    found = true;
                    ShowInPane(pane, static_cast<std::size_t>(row), query->Text);
                }
            } else {
                setWindowTitle(controls::ToQt(Text("Scanning: ", 991148) + base::PathForMessage(library) +
                                              Text("for: ", 99698) + query->Text));
                const ScanResult scan = ScanLibFile(query->Text, library);
                if (scan.Count == 1) {
                    found = true;
                    ShowInPane(pane, static_cast<std::size_t>(row), scan.First);
                } else if (scan.Count > 1) {
                    found = true;
                    common::ui::ShowInfoText(*runner_, c,
                                             title + base::PathForMessage(library) + std::string(kCrLf) +
                                                 scan.List + std::string(kCrLf));
                }
            }
        }
        // The busy state is withdrawn by hand, unlike the hourglass, which ends with the block.
        // The branches above therefore leave only by break or continue; a return among them would
        // skip this line and leave the scanning text in the title.
        PublishBusy(false);
        setWindowTitle(controls::ToQt(Text("Zuzud32 - Library Viewer", 1282)));
    }
    // Stands after the block, so the hourglass is gone before the message appears.
    if (!found) c.FileIo.ShowLibError(pane == kPartPane ? 13 : 16, query->Text + query->Suffix);
}

// Offers the pattern in force as the default text, so it can be edited rather than typed again.
void LSRVLIBS::ClickPrefix(int pane) {
    SetHelp(3, pane + 1);
    const PrefixTexts& texts = kPrefixTexts[pane];
    const std::string prompt =
        Local(texts.Prompt1) + std::string(kCrLf) + Local(texts.Prompt2) + std::string(kCrLf);
    const std::string typed = common::ui::ShowInputBox(Context(), this, prompt, Local(texts.Title),
                                                       panePattern_[static_cast<std::size_t>(pane)]);
    ClickPrefix(pane, typed);
}

// The pattern is stored before ClickFiles lists the library again, so that the new list is
// restricted by it. It also becomes the default text of the next Find and Prefix prompts.
void LSRVLIBS::ClickPrefix(int pane, std::string_view typed) {
    const PrefixText prefix = ParsePrefixText(typed);
    panePattern_[static_cast<std::size_t>(pane)] = prefix.Pattern();
    // Only the symbol pane looks its word for an unrestricted list up in the messages; the other
    // two show "all" in every language.
    const std::string all = pane == kSymbolPane ? Text("all", 991449) : std::string("all");
    // In pane order, since it is indexed by pane.
    QAction* items[] = {F_PrfxD, F_PrfxS, F_PrfxL};
    // The menu item shows the pattern in force: Text "74" with Prefix set reads "View Parts
    // [74*]", and an empty pattern without Prefix reads "View Parts [all]".
    items[pane]->setText(controls::ToQt(Local(kPrefixTexts[pane].Caption) +
                                        (prefix.Text.empty() ? all : prefix.Text) +
                                        (prefix.Prefix ? "*" : "") + "]"));
    ClickFiles(pane);
}

}  // namespace viewer::ui
