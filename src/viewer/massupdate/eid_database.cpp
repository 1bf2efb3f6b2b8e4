#include "viewer/massupdate/eid_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

#include "base/paths.h"
#include "base/text_1252.h"

namespace massupdate {
namespace {

constexpr std::int32_t kDefaultFieldSize = 20;

// A prepared statement, finalised with the object.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    /// True while there is a row; false at the end and on an error, which `Failed` then tells.
    bool Step() {
        result_ = sqlite3_step(stmt_);
        return result_ == SQLITE_ROW;
    }
    [[nodiscard]] bool Failed() const { return result_ != SQLITE_DONE && result_ != SQLITE_ROW; }
    [[nodiscard]] std::string Text(int column) const {
        const auto* text = sqlite3_column_text(stmt_, column);
        if (!text) return {};
        return std::string(reinterpret_cast<const char*>(text),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int result_ = SQLITE_DONE;
};

// Names come from the file, so they go into statements quoted, never as they stand.
std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::int32_t DeclaredSize(std::string_view type) {
    const std::size_t open = type.find('(');
    if (open == std::string_view::npos) return kDefaultFieldSize;
    const long size = std::strtol(std::string(type.substr(open + 1)).c_str(), nullptr, 10);
    return size > 0 && size < 100000 ? static_cast<std::int32_t>(size) : kDefaultFieldSize;
}

// A value as text: Null reads as the empty text, and the file's UTF-8 becomes Windows-1252.
std::string FieldToText(const Statement& statement, int column) {
    return base::Cp1252FromUtf8(statement.Text(column));
}

std::vector<std::string> RowValues(const Statement& statement, int first, int count) {
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(FieldToText(statement, first + i));
    return values;
}

}  // namespace

std::unique_ptr<EidDatabase> EidDatabase::Open(const std::filesystem::path& path, std::string& error) {
    const std::string shown = base::PathText(path);
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<EidDatabase> db(new EidDatabase(handle));
    if (opened != SQLITE_OK) {
        error = "Can't open the database " + shown + ": " + sqlite3_errmsg(handle);
        return nullptr;
    }
    if (!db->ReadFields(error) || !db->ReadKey(error)) {
        error += " (" + shown + ")";
        return nullptr;
    }
    return db;
}

EidDatabase::~EidDatabase() {
    sqlite3_close(db_);
}

bool EidDatabase::ReadFields(std::string& error) {
    Statement columns(db_, "SELECT name, type, pk FROM pragma_table_info('Device') ORDER BY cid");
    if (!columns) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    std::vector<std::pair<int, std::string>> primary;
    while (columns.Step()) {
        const std::string name = columns.Text(0);
        fields_.push_back({base::Cp1252FromUtf8(name), DeclaredSize(columns.Text(1))});
        if (const int pk = sqlite3_column_int(columns.get(), 2); pk > 0) primary.emplace_back(pk, name);
        selectList_ += (selectList_.empty() ? "" : ", ") + Quoted(name);
    }
    if (columns.Failed()) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    if (fields_.empty()) {
        error = "There is no table \"Device\" in the database";
        return false;
    }
    std::sort(primary.begin(), primary.end());
    for (const auto& [order, name] : primary) {
        keyFields_ += (keyFields_.empty() ? "+" : ";+") + base::Cp1252FromUtf8(name);
        if (keyColumn_.empty()) keyColumn_ = name;
    }
    Statement table(db_, "SELECT wr FROM pragma_table_list('Device')");
    hasRowId_ = !(table && table.Step() && sqlite3_column_int(table.get(), 0) != 0);
    return true;
}

bool EidDatabase::ReadKey(std::string& error) {
    if (!keyFields_.empty()) return true;
    // Without a primary key the first index declared holds; sqlite_master keeps them in that order.
    Statement indexes(
        db_,
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Device' COLLATE NOCASE "
        "ORDER BY rowid LIMIT 1");
    if (indexes && indexes.Step()) {
        Statement columns(db_, "SELECT name, desc FROM pragma_index_xinfo(" + Quoted(indexes.Text(0)) +
                                   ") WHERE key = 1 ORDER BY seqno");
        while (columns && columns.Step()) {
            const std::string name = columns.Text(0);
            const bool descending = sqlite3_column_int(columns.get(), 1) != 0;
            keyFields_ += std::string(keyFields_.empty() ? "" : ";") + (descending ? "-" : "+") +
                          base::Cp1252FromUtf8(name);
            if (keyColumn_.empty()) keyColumn_ = name;
        }
    }
    if (keyFields_.empty()) {
        error = "The table \"Device\" has no index";
        return false;
    }
    return true;
}

std::int64_t EidDatabase::CountRecords() const {
    Statement count(db_, "SELECT count(*) FROM \"Device\"");
    if (!count || !count.Step()) return -1;
    return sqlite3_column_int64(count.get(), 0);
}

std::optional<std::vector<EidRecord>> EidDatabase::Records(std::int64_t after, std::int32_t count) const {
    // Tables with a rowid page by it; the others in their key order, by place.
    const std::string sql = hasRowId_ ? "SELECT rowid, " + selectList_ +
                                            " FROM \"Device\" WHERE rowid > ?1 ORDER BY rowid LIMIT ?2"
                                      : "SELECT 0, " + selectList_ + " FROM \"Device\" LIMIT ?2 OFFSET ?1";
    Statement select(db_, sql);
    if (!select) return std::nullopt;
    const std::int64_t from = hasRowId_ ? after : (after == kBeforeFirstRecord ? 0 : after + 1);
    sqlite3_bind_int64(select.get(), 1, from);
    sqlite3_bind_int(select.get(), 2, count);
    std::vector<EidRecord> records;
    const int fieldCount = static_cast<int>(fields_.size());
    while (select.Step()) {
        const std::int64_t position = hasRowId_ ? sqlite3_column_int64(select.get(), 0)
                                                : from + static_cast<std::int64_t>(records.size());
        records.push_back({position, RowValues(select, 1, fieldCount)});
    }
    if (select.Failed()) return std::nullopt;
    return records;
}

std::optional<std::vector<std::string>> EidDatabase::Seek(std::string_view key) const {
    Statement seek(db_, "SELECT " + selectList_ + " FROM \"Device\" WHERE " + Quoted(keyColumn_) +
                            " = ?1 COLLATE NOCASE" + (hasRowId_ ? " ORDER BY rowid" : "") + " LIMIT 1");
    if (!seek) return std::nullopt;
    const std::string value = base::Utf8From1252(key);
    sqlite3_bind_text(seek.get(), 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (!seek.Step()) return std::nullopt;
    return RowValues(seek, 0, static_cast<int>(fields_.size()));
}

}  // namespace massupdate
