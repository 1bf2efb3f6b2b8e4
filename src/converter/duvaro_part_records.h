// The records of a DUVARO part file: a head of fields split at commas and a list of pins in
// parentheses, which may run over several lines, or a line that holds "@END".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter/duvaro_file.h"
#include "converter/unpack.h"
#include "kernel/devices.h"

namespace converter {

/// A head's fields, counted from 1 as `LineFields` counts them, as views into the record.
class HeadFields {
  public:
    /// Splits a head; an empty one has no fields.
    void Read(std::string_view head);
    /// The same for the text before `open`, the first "(" of the text.
    void ReadBefore(std::string_view text, std::size_t open);
    [[nodiscard]] int Count() const { return static_cast<int>(fields_.size()); }
    /// Field i, or the empty text when there is no such field.
    [[nodiscard]] std::string_view Text(int i) const {
        return i >= 1 && i <= Count() ? fields_[static_cast<std::size_t>(i) - 1] : std::string_view();
    }

  private:
    // The room stays from record to record.
    std::vector<std::string_view> fields_;
    LineFields quoted_;
};

/// The pins of a list up to the first whose number does not read, which the part is refused for:
/// each an entry name, a colon and the number, read up to a comma, which ends it rather than being a
/// decimal point. A field without a colon is passed over.
class PinList {
  public:
    /// Splits a list; the pins are views into it.
    void Read(std::string_view list);
    /// The same for the list in a text between `open`, a "(", and `close`, the first ")" after it.
    void ReadBetween(std::string_view text, std::size_t open, std::size_t close);
    [[nodiscard]] std::span<const kernel::DevicePinText> Pins() const { return pins_; }
    [[nodiscard]] bool AllNumbered() const { return allNumbered_; }

  private:
    void ReadQuoted(std::string_view list);
    bool Add(std::string_view field);

    // The room stays from list to list.
    std::vector<kernel::DevicePinText> pins_;
    LineFields quoted_;
    bool allNumbered_ = true;
};

/// One record of the file, valid until the next is read. The head is the text before the first "("
/// with what follows its ")", the pin list the text between them.
struct PartRecord {
    /// No fields when the record has no "(" or nothing outside its parentheses.
    HeadFields Head;
    PinList Pins;
    /// False when the file ended inside it.
    bool Complete = true;
};

/// Gathers lines until they hold ")", or takes a line with "@END" by itself; empty lines are
/// skipped.
class PartRecords {
  public:
    explicit PartRecords(DuvaroFile& file) : file_(file) {}
    /// The next record; nothing once the file holds no more.
    const PartRecord* Next();

  private:
    const PartRecord* Record(std::string_view text, std::size_t firstClose);

    DuvaroFile& file_;
    PartRecord record_;
    // What a record of several lines, or a head cut by its pin list, is put together in.
    std::string gathered_;
    std::string head_;
};

}  // namespace converter
