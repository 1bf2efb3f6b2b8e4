// The external information database: a file whose table "Device" holds one record per catalogued
// component. It is only ever read. Texts come out as Windows-1252, a Null value as the empty text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace massupdate {

struct EidField {
    std::string Name;
    /// The declared size of the field, or a default for a field declared without one.
    std::int32_t Size = 0;
};

/// One value of a record's key, kept with its type so that it compares as the table's own does.
struct EidKeyValue {
    /// SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB.
    int Type = 0;
    std::int64_t Integer = 0;
    double Real = 0;
    std::string Bytes;
    bool operator==(const EidKeyValue&) const = default;
};

/// Where a record stands in the table's stable order: its rowid, or in a table without one the
/// values of its primary key. The next page starts after it; empty before the first record.
struct EidPosition {
    std::vector<EidKeyValue> Key;
    bool operator==(const EidPosition&) const = default;
};

struct EidRecord {
    EidPosition Position;
    std::vector<std::string> Values;
};

/// The position before the first record.
inline const EidPosition kBeforeFirstRecord{};

class EidDatabase {
  public:
    /// Opens an existing file read-only: nothing is ever created or written beside it, also for a
    /// database in write-ahead mode. Nothing, with the reason in `error`, when it is no regular
    /// file, no database, has no table "Device" or the table has no index.
    [[nodiscard]] static std::unique_ptr<EidDatabase> Open(const std::filesystem::path& path,
                                                           std::string& error);
    ~EidDatabase();
    EidDatabase(const EidDatabase&) = delete;
    EidDatabase& operator=(const EidDatabase&) = delete;

    /// The fields of "Device" in table order.
    [[nodiscard]] const std::vector<EidField>& Fields() const { return fields_; }
    /// The field list of the table's first index (its primary key, else the first index declared),
    /// each field with its sort sign, joined by ";": "+Code".
    [[nodiscard]] const std::string& KeyFields() const { return keyFields_; }

    /// The number of records; -1 when it cannot be read.
    [[nodiscard]] std::int64_t CountRecords() const;
    /// Up to `count` records after the position, in the table's stable order; nothing on an error.
    /// Each page starts at its key, so reading the whole table takes time in step with its size.
    [[nodiscard]] std::optional<std::vector<EidRecord>> Records(const EidPosition& after,
                                                                std::int32_t count) const;
    /// The values of two fields (numbers from 0) of every record, in the table's stable order, read in
    /// one pass; `each` hears them record by record. False on an error or a field out of range.
    bool ScanFields(
        std::int32_t first, std::int32_t second,
        const std::function<void(std::string&& firstValue, std::string&& secondValue)>& each) const;
    /// The first record whose first key field equals the value; nothing when there is none.
    [[nodiscard]] std::optional<std::vector<std::string>> Seek(std::string_view key) const;
    /// The database's own description of the last failure, such as a lock another program holds.
    [[nodiscard]] std::string LastError() const;

  private:
    explicit EidDatabase(sqlite3* db) : db_(db) {}
    bool ReadFields(std::string& error);
    bool ReadKey(std::string& error);
    /// The statements that read a page: from the first record, and after a position.
    void PreparePaging();
    std::string selectList_;
    std::string firstPage_;
    std::string nextPage_;
    /// The table's stable order, as an ORDER BY list; empty when it has none.
    std::string order_;
    /// The columns that make up a position: "rowid", or the primary key's.
    std::size_t positionColumns_ = 1;
    sqlite3* db_ = nullptr;
    std::vector<EidField> fields_;
    std::string keyFields_;
    std::string keyColumn_;
    bool hasRowId_ = true;
};

}  // namespace massupdate
