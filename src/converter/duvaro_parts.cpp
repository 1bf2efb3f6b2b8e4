// The part import: records that may span lines, with their pins in a parenthesised list.
#include <string>
#include <string_view>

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
        // The design's part map stays the same through the run: it is asked for once.
        devices_ = k32_.Database.DeviceMap();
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
        DropWorkDevice(k32_, devices_);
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
        QWTDevice = k32_.Parts.CreateDevice(kWorkId, QWTDevName, head.Text(3), partText_);
        if (QWTDevice != kWorkId) {
            QWTDevice = 0;
            return Fail(34, QWTDevName);
        }
        progress_.Begin(QWTDevName, saved_ + 1);
        panel_.ShowProgress(progress_);
        return AppendPins(0, pins) ? true : Fail(33, QWTDevName);
    }

    bool Group(const HeadFields& head, const PinList& pins) {
        const std::string_view groupName = head.Count() == 2 ? head.Text(1) : head.Text(3);
        const std::int32_t group = k32_.Parts.AddGroup(QWTDevice, groupName, head.Text(2));
        if (group < 1) return Fail(37, QWTDevName + "/" + std::string(head.Text(1)));
        return AppendPins(group, pins) ? true : Fail(36, QWTDevName + " /" + NumberText(group));
    }

    // The pins up to the first without a number are kept, as the part is refused for that one.
    bool AppendPins(std::int32_t group, const PinList& pins) {
        const auto count = static_cast<std::int32_t>(pins.Pins().size());
        return (count == 0 || k32_.Parts.AppendPins(QWTDevice, group, pins.Pins()) == count) &&
               pins.AllNumbered();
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
    std::string partText_;
    std::int32_t devices_ = 0;
    bool saveFailed_ = false;
    std::string QWTDevName;
    std::int32_t QWTDevice = 0;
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
