/*
 * Turns part tables into part text and turns a read part text back into tables. WritePartText
 * appends the information lines, the "@PART" header with the supply pins in brackets, one
 * bracketed pin list per group, and "@END". TablesOf goes the other way and files the pins by
 * number, so the supply and the signal data of one pin meet in one record. Both number pins and
 * groups from 1.
 */
#include "editor/parts/part_text_writer.h"

#include "base/text_1252.h"
#include "common/file_service.h"

namespace editor::parts {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr int kEntriesPerLine = 16;
constexpr std::string_view kInfoTags[] = {"@N:", "@I:", "@S:"};

// Entries "name: number", a line break after every sixteenth.
class PinListWriter {
  public:
    explicit PinListWriter(std::string& out) : out_(out) {}
    void Add(std::string_view name, std::int32_t number) {
        if (count_ > 0) out_ += ',';
        out_ += common::FirstWord(name);
        out_ += ": ";
        out_ += std::to_string(number);
        // The count runs over the whole list, and the comma waits for the next entry. With 17
        // entries the second line therefore starts with a comma; with exactly 16 the closing
        // bracket starts a new line.
        if (++count_ % kEntriesPerLine == 0) out_ += kCrLf;
    }

  private:
    std::string& out_;
    int count_ = 0;
};

void WriteInfoLines(std::string& out, const common::PartInfoList& info) {
    // It is all three lines or none: with one string, "@N:" carries it, and "@I:" and "@S:" are
    // written with a single blank.
    if (info.Count() < 1) return;
    for (int k = 1; k <= 3; ++k) {
        out += kInfoTags[k - 1];
        out += k <= info.Count() ? std::string(base::TrimBlanks(info.Info(k))) : std::string(" ");
        out += kCrLf;
    }
}

}  // namespace

std::string WritePartText(const common::PartTables& tables, std::string_view editName,
                          const common::PartInfoList& info) {
    std::string out;
    WriteInfoLines(out, info);
    out += "@PART,";
    out += editName;
    out += ',';
    out += common::FirstWord(tables.PartPrefix);
    out += ',';
    out += common::FirstWord(tables.PartPackageName);
    out += '(';
    PinListWriter supply(out);
    // A pin's number is its index in PartPins, so the loop starts at 1 and passes over slot 0.
    for (std::int32_t i = 1; i <= tables.PinCount(); ++i) {
        const common::PartPinRec& pin = tables.PartPins[static_cast<std::size_t>(i)];
        // Kind is a set of bits: a pin with both is listed here under SupplyName and again in its
        // group under EntryName.
        if (pin.Kind & common::kSupplyPin) supply.Add(pin.SupplyName, i);
    }
    out += ')';
    out += kCrLf;
    for (std::int32_t g = 1; g <= tables.GroupCount(); ++g) {
        const common::PartGroupRec& group = tables.PartGroups[static_cast<std::size_t>(g)];
        out += common::FirstWord(group.Name);
        out += ',';
        out += common::FirstWord(group.Symbol);
        out += '(';
        PinListWriter pins(out);
        // All pins are scanned for each group, so a group's pins come out in rising number,
        // whatever order they were typed in.
        for (std::int32_t i = 1; i <= tables.PinCount(); ++i) {
            const common::PartPinRec& pin = tables.PartPins[static_cast<std::size_t>(i)];
            if ((pin.Kind & common::kSignalPin) && pin.Group == g) pins.Add(pin.EntryName, i);
        }
        out += ')';
        out += kCrLf;
    }
    out += "@END";
    out += kCrLf;
    return out;
}

common::PartTables TablesOf(const PartText& part) {
    common::PartTables tables;
    tables.PartName = common::FixedField(part.PartName, common::kPartNameWidth);
    tables.PartPrefix = common::FixedField(part.Prefix, common::kPrefixWidth);
    tables.PartPackageName = common::FixedField(part.Package, common::kPartNameWidth);
    for (const PinEntry& entry : part.SupplyPins) {
        // An entry for which GrowTo gives no record is skipped. The kind bit is added, not
        // assigned, so that a signal assignment below keeps the supply bit.
        if (common::PartPinRec* pin = tables.GrowTo(entry.Number)) {
            pin->Kind |= common::kSupplyPin;
            pin->SupplyName = common::FixedField(entry.Name, common::kPartNameWidth);
        }
    }
    for (const GroupText& group : part.Groups) {
        tables.PartGroups.push_back({common::FixedField(group.Name, common::kPartNameWidth),
                                     common::FixedField(group.Symbol, common::kPartNameWidth),
                                     static_cast<std::int32_t>(group.Pins.size())});
        // Read after the group is added, so g is the new group's own number, the one WritePartText
        // compares pin.Group with.
        const std::int32_t g = tables.GroupCount();
        for (const PinEntry& entry : group.Pins) {
            if (common::PartPinRec* pin = tables.GrowTo(entry.Number)) {
                pin->Kind |= common::kSignalPin;
                // A pin holds one group only: if a later group names it again, that group and
                // entry name replace these.
                pin->Group = g;
                pin->EntryName = common::FixedField(entry.Name, common::kPartNameWidth);
            }
        }
    }
    return tables;
}

}  // namespace editor::parts
