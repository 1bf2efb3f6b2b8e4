// The external information database: a file whose table "Device" holds one record per catalogued
// component. It is only ever read. Texts come out as Windows-1252, a Null value as the empty text.
#pragma once

#include <cstdint>
#include <filesystem>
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

struct EidRecord {
    /// Where the record stands: the next page starts after it.
    std::int64_t Position = 0;
    std::vector<std::string> Values;
};

/// The position before the first record.
inline constexpr std::int64_t kBeforeFirstRecord = INT64_MIN;

class EidDatabase {
  public:
    /// Opens an existing file read-only. Nothing, with the reason in `error`, when it is no
    /// database, has no table "Device" or the table has no index.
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
    [[nodiscard]] std::optional<std::vector<EidRecord>> Records(std::int64_t after, std::int32_t count) const;
    /// The first record whose first key field equals the value; nothing when there is none.
    [[nodiscard]] std::optional<std::vector<std::string>> Seek(std::string_view key) const;

  private:
    explicit EidDatabase(sqlite3* db) : db_(db) {}
    bool ReadFields(std::string& error);
    bool ReadKey(std::string& error);
    std::string selectList_;
    sqlite3* db_ = nullptr;
    std::vector<EidField> fields_;
    std::string keyFields_;
    std::string keyColumn_;
    bool hasRowId_ = true;
};

}  // namespace massupdate
