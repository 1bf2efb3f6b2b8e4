// The part import: records that may span lines, with their pins in a parenthesised list.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_reading.h"
#include "base/paths.h"
#include "base/rounding.h"
#include "common/localisation.h"
#include "converter/conv_errors.h"
#include "converter/duvaro_file.h"
#include "converter/duvaro_import.h"
#include "converter/duvaro_progress.h"
#include "converter/lib_access32.h"
#include "converter/unpack.h"

namespace converter {
namespace {

using Q32_kvxKernel::KernelRoot;

constexpr std::int32_t kWorkId = -1;

// One record of the file: views into texts the import keeps from record to record, so that like
// records allocate nothing after the first.
struct PartRecord {
    std::string_view Head;
    std::string_view PinList;
    bool Complete = true;  // false when the file ended inside it
};

// Gathers lines until the text holds ")", or takes a line with "@END" by itself; empty lines are
// skipped. The head is the text before the first "(" with what follows its ")"; the pin list the
// text between them.
class RecordReader {
  public:
    std::optional<PartRecord> Next(DuvaroFile& file) {
        gathered_.clear();
        std::string_view line;
        std::string_view gathered;
        bool any = false;
        while (file.Next(line)) {
            if (line.empty()) continue;
            if (line.find("@END") != std::string_view::npos) return PartRecord{line, {}, true};
            // Only the new line can hold the first ")".
            const bool closed = line.find(')') != std::string_view::npos;
            if (!any && closed) {
                // A record of one line is read where it stands.
                gathered = line;
                any = true;
                break;
            }
            any = true;
            gathered_ += line;
            if (closed) break;
        }
        if (!any) return std::nullopt;
        if (gathered.empty()) gathered = gathered_;
        PartRecord record;
        record.Complete = gathered.find(')') != std::string_view::npos;
        const auto open = gathered.find('(');
        if (open == std::string_view::npos) return record;
        const auto close = gathered.find(')', open);
        if (close == std::string_view::npos) {
            record.Head = gathered.substr(0, open);
            record.PinList = gathered.substr(open + 1);
        } else {
            record.PinList = gathered.substr(open + 1, close - open - 1);
            if (close + 1 == gathered.size()) {
                record.Head = gathered.substr(0, open);
            } else {
                head_.assign(gathered.substr(0, open));
                head_ += gathered.substr(close + 1);
                record.Head = head_;
            }
        }
        return record;
    }

  private:
    std::string gathered_;
    std::string head_;
};

// The pins of a list up to the first whose number does not read, which the part is refused for.
struct PinList {
    std::vector<kernel::DevicePinText> Pins;
    bool AllNumbered = true;
};

// Most pin numbers are a few plain digits, read here without the full number reading.
std::optional<std::int32_t> PinNumber(std::string_view digits) {
    constexpr std::size_t kMostPlain = 9;  // below the limit of an int32 whatever they are
    if (!digits.empty() && digits.size() <= kMostPlain &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int32_t number = 0;
        for (const char c : digits) number = number * 10 + (c - '0');
        return number;
    }
    const auto value = base::ReadLeadingNumber(digits);
    return value ? base::RoundToInt32(*value) : std::nullopt;
}

// One field of a pin list: an entry name, a colon and the number, read up to a comma, which ends
// it rather than being a decimal point. False when the number does not read; a field without a
// colon is passed over.
bool AddPin(std::string_view field, PinList& pins) {
    // Searched by loops: a field is a few bytes, which a call to search costs more than.
    const auto colon = std::find(field.begin(), field.end(), ':');
    if (colon == field.end()) return true;
    const auto number = PinNumber(std::string_view(colon + 1, std::find(colon + 1, field.end(), ',')));
    if (!number) return false;
    pins.Pins.push_back({*number, std::string_view(field.begin(), colon)});
    return true;
}

// The pins are views into the list, in a vector whose room stays from record to record.
void PinsOf(std::string_view list, LineFields& fields, PinList& pins) {
    pins.Pins.clear();
    pins.AllNumbered = true;
    if (list.empty()) return;
    if (std::find(list.begin(), list.end(), '"') == list.end()) {
        // Without quotes the fields are the texts between commas, split here in the one pass.
        for (auto start = list.begin();;) {
            const auto comma = std::find(start, list.end(), ',');
            if (!AddPin(std::string_view(start, comma), pins)) {
                pins.AllNumbered = false;
                return;
            }
            if (comma == list.end()) return;
            start = comma + 1;
        }
    }
    UnpackTexts(list, fields);
    for (int i = 1; i <= fields.Count(); ++i) {
        if (!AddPin(fields.Text(i), pins)) {
            pins.AllNumbered = false;
            return;
        }
    }
}

std::string PartText(const LineFields& head) {
    std::string text(head.Text(4));
    for (int i = 5; i <= head.Count(); ++i) {
        text += i == 5 ? ' ' : ',';
        text += head.Text(i);
    }
    return text;
}

class PartImport {
  public:
    PartImport(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths)
        : engine_(engine),
          k32_(engine.K32),
          panel_(panel),
          paths_(paths),
          library_(engine.K32, paths.Library, kernel::kPartLibTag) {}

    int Run() {
        auto file = DuvaroFile::Open(engine_.Boxes, paths_.InputFile);
        if (!file) return 0;
        Drop();
        panel_.LockQWTControls(true);
        while (!file->AtEnd()) {
            panel_.Yield();
            const auto record = records_.Next(*file);
            if (!record) break;
            if (!record->Complete) ShowConvError(engine_.Boxes, 55, base::PathForMessage(paths_.InputFile));
            if (!record->Head.empty() && !Handle(*record)) break;
            if (!record->Complete) break;
        }
        KeepSaved();
        panel_.LockQWTControls(false);
        panel_.ShowMessage(common::GetLocalMessage("Converted", 4587) + NumberText(saved_) +
                           common::GetLocalMessage(" device(s)", 4590));
        return saved_;
    }

  private:
    void Drop() {
        DropWorkDevice32(k32_);
        QWTDevice = 0;
        QWTDevName.clear();
    }

    // The saves are put in place together once the file is read; when that fails, none is kept.
    void KeepSaved() {
        if (!library_.CloseTelling(engine_.Boxes, 35, !saveFailed_)) saved_ = 0;
    }

    bool Fail(std::int32_t code, std::string_view detail) {
        ShowConvError(engine_.Boxes, code, detail);
        return false;
    }

    bool Handle(const PartRecord& record) {
        // The head's fields are taken before the pin list is split.
        UnpackTexts(record.Head, head_);
        const std::string_view keyword = head_.Text(1);
        if (keyword == "@DEVICE") {
            PinsOf(record.PinList, pinFields_, pins_);
            return Begin(head_, pins_);
        }
        if (keyword == "@END") return End();
        if (head_.Count() < 2 || QWTDevice == 0) return true;
        PinsOf(record.PinList, pinFields_, pins_);
        return Group(head_, pins_);
    }

    bool Begin(const LineFields& head, const PinList& pins) {
        Drop();
        if (head.Count() < 4) return true;
        QWTDevName = head.Text(2);
        QWTDevice = k32_.Parts.CreateDevice(kWorkId, QWTDevName, head.Text(3), PartText(head));
        if (QWTDevice != kWorkId) {
            QWTDevice = 0;
            return Fail(34, QWTDevName);
        }
        panel_.ShowMessage(progress_.Text(QWTDevName, saved_ + 1));
        return AppendPins(0, pins) ? true : Fail(33, QWTDevName);
    }

    bool Group(const LineFields& head, const PinList& pins) {
        const std::string_view groupName = head.Count() == 2 ? head.Text(1) : head.Text(3);
        const std::int32_t group = k32_.Parts.AddGroup(QWTDevice, groupName, head.Text(2));
        if (group < 1) return Fail(37, QWTDevName + "/" + std::string(head.Text(1)));
        return AppendPins(group, pins) ? true : Fail(36, QWTDevName + " /" + NumberText(group));
    }

    // The pins up to the first without a number are kept, as the part is refused for that one.
    bool AppendPins(std::int32_t group, const PinList& pins) {
        const auto count = static_cast<std::int32_t>(pins.Pins.size());
        return (count == 0 || k32_.Parts.AppendPins(QWTDevice, group, pins.Pins) == count) &&
               pins.AllNumbered;
    }

    bool End() {
        if (QWTDevice != 0) {
            // The library keeps a name only up to a NUL: such a name is refused for what it is.
            if (QWTDevName.find('\0') != std::string::npos) {
                saveFailed_ = true;
                ShowNameWithNul(engine_.Boxes, 35, QWTDevName, base::PathForMessage(paths_.Library));
                return false;
            }
            saveFailed_ = !library_.SaveDevice(QWTDevName, QWTDevice);
            if (saveFailed_) return Fail(35, QWTDevName + " in lib: " + base::PathForMessage(paths_.Library));
            ++saved_;
        }
        Drop();
        return true;
    }

    ConversionEngine& engine_;
    KernelRoot& k32_;
    ImportPanel& panel_;
    const ImportPaths& paths_;
    LibraryWriter32 library_;
    RecordReader records_;
    LineFields head_;
    LineFields pinFields_;
    PinList pins_;
    bool saveFailed_ = false;
    std::string QWTDevName;
    std::int32_t QWTDevice = 0;
    int saved_ = 0;
    ElementProgress progress_{"Device: ", 4589};
};

}  // namespace

void DropWorkDevice32(KernelRoot& k32) {
    if (k32.Parts.Device(kWorkId) != 0) k32.Maps.Delete(k32.Database.DeviceMap(), kWorkId);
}

int ImportQWTParts(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths) {
    return PartImport(engine, panel, paths).Run();
}

}  // namespace converter
