// The part import: records that may span lines, with their pins in a parenthesised list.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/paths.h"
#include "common/localisation.h"
#include "converter/conv_errors.h"
#include "converter/duvaro_file.h"
#include "converter/duvaro_import.h"
#include "converter/duvaro_part_records.h"
#include "converter/duvaro_progress.h"
#include "converter/lib_access32.h"

namespace converter {
namespace {

using Q32_kvxKernel::KernelRoot;

constexpr std::int32_t kWorkId = -1;

// Deleting a key the map lacks does nothing; asking for the part first would give it a handle.
void DropWorkDevice(KernelRoot& k32, std::int32_t devices) {
    k32.Maps.Delete(devices, kWorkId);
}

// What the library keeps as the part's text: the head's fields from the fourth on, the first two
// apart by a blank and the others by commas. Put together in the same room for every part.
void PartText(const HeadFields& head, std::string& text) {
    text.assign(head.Text(4));
    for (int i = 5; i <= head.Count(); ++i) {
        text += i == 5 ? ' ' : ',';
        text += head.Text(i);
    }
}

// The part of the records being read, put together here and saved whole: the design never holds
// it, so that there is no part to make, find at every record and drop again. Its texts are copied
// into one buffer of its own, since a record's views last only until the next record; the views of
// them are moved along whenever the buffer moves.
class WholePart {
  public:
    WholePart() : bytes_(kFirstRoom) {}
    void Begin(std::string_view prefix, std::string_view partText) {
        used_ = 0;
        pins_.clear();
        groups_.clear();
        supplyPins_ = 0;
        prefix_ = Keep(prefix);
        partText_ = Keep(partText);
    }
    /// The new group's number from 1, or 0 when the part can take no more.
    std::int32_t AddGroup(std::string_view name, std::string_view symbolName) {
        if (groups_.size() >= INT32_MAX) return 0;
        // Room for both first: the second keep must not move the first.
        Room(name.size() + symbolName.size());
        groups_.push_back({Keep(name), Keep(symbolName), pins_.size(), 0});
        return static_cast<std::int32_t>(groups_.size());
    }
    /// Appends the pins to the last group, or to the supply pins before there is one; how many it
    /// appended, fewer when the pins are full.
    std::int32_t AppendPins(std::span<const kernel::DevicePinText> pins) {
        std::size_t& count = groups_.empty() ? supplyPins_ : groups_.back().PinCount;
        const std::size_t added =
            std::min<std::size_t>(pins.size(), INT32_MAX - std::min<std::size_t>(count, INT32_MAX));
        for (std::size_t i = 0; i < added; ++i) {
            const std::string_view name = Keep(pins[i].EntryName);
            pins_.push_back({pins[i].Number, name});
        }
        count += added;
        return static_cast<std::int32_t>(added);
    }
    bool Save(LibraryWriter32& library, std::string_view name) {
        const std::span<const kernel::DevicePinText> pins = pins_;
        groupViews_.clear();
        for (const Group& group : groups_)
            groupViews_.push_back(
                {group.Name, group.SymbolName, pins.subspan(group.FirstPin, group.PinCount)});
        return library.SaveDevice(name, prefix_, partText_, pins.first(supplyPins_), groupViews_);
    }

  private:
    struct Group {
        std::string_view Name;
        std::string_view SymbolName;
        std::size_t FirstPin = 0;
        std::size_t PinCount = 0;
    };

    void Room(std::size_t size) {
        if (size > bytes_.size() - used_) Grow(used_ + size);
    }
    std::string_view Keep(std::string_view text) {
        Room(text.size());
        char* const at = bytes_.data() + used_;
        Copy(at, text.data(), text.size());
        used_ += text.size();
        return {at, text.size()};
    }
    // Names are mostly a few bytes: those of up to sixteen are copied in two words that may overlap,
    // where a call would cost more than the copy.
    static void Copy(char* to, const char* from, std::size_t size) {
        const auto twice = [&]<class Word>(Word) {
            Word first, last;
            std::memcpy(&first, from, sizeof first);
            std::memcpy(&last, from + size - sizeof last, sizeof last);
            std::memcpy(to, &first, sizeof first);
            std::memcpy(to + size - sizeof last, &last, sizeof last);
        };
        if (size > 16) {
            std::memcpy(to, from, size);
        } else if (size >= 8) {
            twice(std::uint64_t{});
        } else if (size >= 4) {
            twice(std::uint32_t{});
        } else if (size > 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }
    void Grow(std::size_t wanted) {
        std::vector<char> larger(std::max(wanted, 2 * bytes_.size()));
        std::memcpy(larger.data(), bytes_.data(), used_);
        const auto moved = [&](std::string_view& view) {
            view = {larger.data() + (view.data() - bytes_.data()), view.size()};
        };
        moved(prefix_), moved(partText_);
        for (kernel::DevicePinText& pin : pins_) moved(pin.EntryName);
        for (Group& group : groups_) moved(group.Name), moved(group.SymbolName);
        bytes_.swap(larger);
    }

    // All room stays from part to part; the buffer is never without room, so that every view points
    // into it.
    static constexpr std::size_t kFirstRoom = 256;
    std::vector<char> bytes_;
    std::size_t used_ = 0;
    std::string_view prefix_, partText_;
    std::vector<kernel::DevicePinText> pins_;  // the supply pins, then each group's
    std::size_t supplyPins_ = 0;
    std::vector<Group> groups_;
    std::vector<kernel::DeviceGroupText> groupViews_;
};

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
        // The design's part map stays the same through the run: it is asked for once. A part that an
        // earlier run left in it goes.
        devices_ = k32_.Database.DeviceMap();
        DropWorkDevice(k32_, devices_);
        Drop();
        panel_.LockQWTControls(true);
        PartRecords records(*file);
        while (!file->AtEnd()) {
            panel_.Yield();
            const PartRecord* record = records.Next();
            if (record == nullptr) break;
            if (!record->Complete) ShowConvError(engine_.Boxes, 55, base::PathForMessage(paths_.InputFile));
            if (record->Head.Count() != 0 && !Handle(*record)) break;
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
        const HeadFields& head = record.Head;
        const std::string_view keyword = head.Text(1);
        if (keyword == "@DEVICE") return Begin(head, record.Pins);
        if (keyword == "@END") return End();
        if (head.Count() < 2 || QWTDevice == 0) return true;
        return Group(head, record.Pins);
    }

    bool Begin(const HeadFields& head, const PinList& pins) {
        Drop();
        if (head.Count() < 4) return true;
        QWTDevName = head.Text(2);
        PartText(head, partText_);
        // A part is made only in an open design, which a run neither opens nor closes.
        if (devices_ == 0) return Fail(34, QWTDevName);
        part_.Begin(head.Text(3), partText_);
        QWTDevice = kWorkId;
        progress_.Begin(QWTDevName, saved_ + 1);
        panel_.ShowProgress(progress_);
        return AppendPins(pins) ? true : Fail(33, QWTDevName);
    }

    bool Group(const HeadFields& head, const PinList& pins) {
        const std::string_view groupName = head.Count() == 2 ? head.Text(1) : head.Text(3);
        const std::int32_t group = part_.AddGroup(groupName, head.Text(2));
        if (group < 1) return Fail(37, QWTDevName + "/" + std::string(head.Text(1)));
        return AppendPins(pins) ? true : Fail(36, QWTDevName + " /" + NumberText(group));
    }

    // The pins up to the first without a number are kept, as the part is refused for that one.
    bool AppendPins(const PinList& pins) {
        const auto count = static_cast<std::int32_t>(pins.Pins().size());
        return (count == 0 || part_.AppendPins(pins.Pins()) == count) && pins.AllNumbered();
    }

    bool End() {
        if (QWTDevice != 0) {
            // The library keeps a name only up to a NUL: such a name is refused for what it is.
            if (QWTDevName.find('\0') != std::string::npos) {
                saveFailed_ = true;
                ShowNameWithNul(engine_.Boxes, 35, QWTDevName, base::PathForMessage(paths_.Library));
                return false;
            }
            saveFailed_ = !part_.Save(library_, QWTDevName);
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
    std::string partText_;
    std::int32_t devices_ = 0;
    bool saveFailed_ = false;
    std::string QWTDevName;
    std::int32_t QWTDevice = 0;  // kWorkId while a part is being read
    WholePart part_;
    int saved_ = 0;
    ElementProgress progress_{"Device: ", 4589};
};

}  // namespace

void DropWorkDevice32(KernelRoot& k32) {
    DropWorkDevice(k32, k32.Database.DeviceMap());
}

int ImportQWTParts(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths) {
    return PartImport(engine, panel, paths).Run();
}

}  // namespace converter
