#include "viewer/massupdate/template_run.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "base/safe_write.h"
#include "base/text_lines.h"
#include "common/localisation.h"
#include "viewer/massupdate/open_part_library.h"
#include "viewer/massupdate/template_format.h"

namespace massupdate {
namespace {

constexpr common::Msg kLogHeading{"Updating the Part library... Status", 12211};
constexpr common::Msg kPartNotFound{" - Part: ", 1225};
constexpr common::Msg kNotFound{" not found", 99963};
constexpr common::Msg kCantLoad{" - Can't load Part: ", 1222};
constexpr common::Msg kCantSave{" - Can't save Part: ", 1223};
constexpr common::Msg kNotChanged{" not changed, a value holds ", 0};
constexpr common::Msg kPartsUpdated{" Parts updated", 1268};
constexpr common::Msg kClosed{" closed", 1257};
constexpr common::Msg kNotDurable{base::kNotDurableText, 0};

const std::string kEnd(base::kLineEnd);

std::filesystem::path LibraryFilePath(std::string_view text) {
    const std::filesystem::path path = base::PathFromText(text);
    return base::FindIgnoringCase(path).value_or(path);
}

// The library of the lines being read: its path as the template gives it, and its parts.
class LibraryLines {
  public:
    LibraryLines(const TemplateRun& run) : run_(run) {}

    void Open(const std::string& pathText) {
        EndLibrary();
        // The closing lines of a library between two library lines have always been in English.
        if (count_ >= 0) Close(" Parts updated", " closed");
        const std::filesystem::path path = LibraryFilePath(pathText);
        // The log is code-page text like the rest of the window.
        shownPath_ = base::PathForMessage(std::filesystem::path(pathText));
        if (!pathText.empty() && common::FileService::CheckFile(path)) library_.emplace(path);
        if (library_ && *library_) {
            run_.Log(shownPath_ + " opened, processing...." + kEnd);
            count_ = 0;
        } else {
            library_.reset();
            run_.Log(kEnd + "Cannot open " + shownPath_ + kEnd);
            count_ = -1;
        }
    }

    void Apply(const PartLine& line, int lineNumber) {
        if (!library_) return;
        // A value the part's text cannot hold is refused before the part is touched, and said so.
        if (const ValueFault fault = FindValueFault(line.Values); fault != ValueFault::None) {
            run_.Log(Where(lineNumber) + common::GetLocalMessage(kPartNotFound) + std::string(line.PartName) +
                     common::GetLocalMessage(kNotChanged) + ValueFaultText(fault) + kEnd);
            return;
        }
        const PartChange change = library_->ChangePart(run_.WorkId, line.PartName,
                                                       [&line](std::string_view text, std::string& changed) {
                                                           return MergePartText(text, line.Values, changed);
                                                       });
        switch (change) {
            case PartChange::Saved:
                ++count_;
                saved_.push_back({lineNumber, line.PartName.size()});
                savedNames_ += line.PartName;
                break;
            case PartChange::NotFound:
                run_.Log(Where(lineNumber) + common::GetLocalMessage(kPartNotFound) +
                         std::string(line.PartName) + common::GetLocalMessage(kNotFound) + kEnd);
                break;
            case PartChange::NotLoaded:
                run_.Log(Where(lineNumber) + common::GetLocalMessage(kCantLoad) + std::string(line.PartName) +
                         kEnd);
                break;
            case PartChange::NotSaved:
                LogNotSaved(lineNumber, line.PartName);
                break;
        }
    }

    void Finish() {
        EndLibrary();
        if (count_ >= 0) Close(common::GetLocalMessage(kPartsUpdated), common::GetLocalMessage(kClosed));
        count_ = -1;
    }

  private:
    // The library's saves go in together: when that fails none of them is there, and each is
    // logged as not saved.
    void EndLibrary() {
        if (library_ && !library_->Close()) {
            std::string_view names = savedNames_;
            for (const Saved& saved : saved_) {
                LogNotSaved(saved.LineNumber, names.substr(0, saved.NameLength));
                names.remove_prefix(saved.NameLength);
            }
            count_ = 0;
        } else if (library_ && !library_->Durable()) {
            run_.Log(common::GetLocalMessage(kNotDurable) + shownPath_ + kEnd);
        }
        library_.reset();
        saved_.clear();
        savedNames_.clear();
    }
    static std::string Where(int lineNumber) { return "Line #" + base::WholeNumberText(lineNumber); }
    void LogNotSaved(int lineNumber, std::string_view name) {
        run_.Log(Where(lineNumber) + common::GetLocalMessage(kCantSave) + std::string(name) + kEnd);
    }
    void Close(const std::string& updated, const std::string& closed) {
        run_.Log(base::WholeNumberText(count_) + updated + kEnd + shownPath_ + closed + kEnd);
    }

    const TemplateRun& run_;
    std::string shownPath_;
    std::optional<OpenPartLibrary> library_;
    // Where each part saved into the open library was named: its line number and the length of its
    // name, the names one after another in savedNames_: a run saves thousands, and a string for each
    // would take several times the room of the names.
    struct Saved {
        int LineNumber;
        std::size_t NameLength;
    };
    std::vector<Saved> saved_;
    std::string savedNames_;
    int count_ = -1;
};

}  // namespace

TemplateWrite CreateUpdateTemplate(common::FileService& files, common::FileState& state,
                                   const std::filesystem::path& templatePath,
                                   const std::filesystem::path& libraryPath, std::string_view libraryText) {
    const std::optional<std::vector<std::string>> names = ListLibraryParts(libraryPath);
    if (!names) {
        files.ShowReadError(base::PathForMessage(std::filesystem::path(libraryText)));
        return TemplateWrite::LibraryUnreadable;
    }
    state.CurrentFile = base::PathText(templatePath);
    const std::optional<int> number = files.OpenForOutput(templatePath);
    if (!number) return TemplateWrite::WriteFailed;
    bool written = true;
    for (const std::string& line : TemplateHeader()) written = written && files.WriteTextLine(*number, line);
    written = written && files.WriteTextLine(*number, LibraryLine(libraryText));
    for (const std::string& name : *names) written = written && files.WriteTextLine(*number, name);
    if (!written || !files.CloseFile(false, *number, templatePath)) {
        if (files.IsOpen(*number)) files.CloseFile(true, *number, templatePath);
        return TemplateWrite::WriteFailed;
    }
    return TemplateWrite::Created;
}

std::string UpdateLogHeading() {
    return common::GetLocalMessage(kLogHeading) + kEnd + std::string(42, '-') + kEnd + kEnd;
}

void UpdateFromTemplate(common::FileService& files, common::FileState& state, const TemplateRun& run) {
    state.CurrentFile = base::PathText(run.TemplatePath);
    base::InputFile in(base::FindIgnoringCase(run.TemplatePath).value_or(run.TemplatePath));
    if (!in) {
        files.ShowReadError(base::PathForMessage(state.CurrentFile), in.Error());
        return;
    }
    LibraryLines library(run);
    int lineNumber = 0;
    // Their room kept from line to line.
    std::string line;
    PartLine part;
    for (;;) {
        if (!in.ReadLine(line)) {
            // The end of a file that held lines is no failure; an empty file or a broken read is.
            if (lineNumber == 0 || in.bad()) files.ShowReadError(base::PathForMessage(state.CurrentFile));
            break;
        }
        ++lineNumber;
        switch (ClassifyTemplateLine(line)) {
            case TemplateLine::Empty:
            case TemplateLine::Comment:
                break;
            case TemplateLine::Library:
                library.Open(LibraryLinePath(line));
                break;
            case TemplateLine::Part:
                if (ParsePartLine(line, part)) library.Apply(part, lineNumber);
                break;
        }
    }
    library.Finish();
    ClearWorkPart(run.WorkId);
}

}  // namespace massupdate
