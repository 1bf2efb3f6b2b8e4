#include "viewer/massupdate/eid_database.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/paths.h"
#include "base/regular_file.h"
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

EidKeyValue KeyValue(const Statement& statement, int column) {
    sqlite3_stmt* stmt = statement.get();
    EidKeyValue value;
    value.Type = sqlite3_column_type(stmt, column);
    if (value.Type == SQLITE_INTEGER) {
        value.Integer = sqlite3_column_int64(stmt, column);
    } else if (value.Type == SQLITE_FLOAT) {
        value.Real = sqlite3_column_double(stmt, column);
    } else if (value.Type != SQLITE_NULL) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        value.Bytes.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    }
    return value;
}

void BindKeyValue(sqlite3_stmt* stmt, int index, const EidKeyValue& value) {
    const auto size = static_cast<int>(value.Bytes.size());
    switch (value.Type) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(stmt, index, value.Integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(stmt, index, value.Real);
            break;
        case SQLITE_TEXT:
            sqlite3_bind_text(stmt, index, value.Bytes.data(), size, SQLITE_TRANSIENT);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(stmt, index, value.Bytes.data(), size, SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_null(stmt, index);
            break;
    }
}

// The file as a URI, every byte that a URI would read as more than itself escaped.
std::string FileUri(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::error_code ignored;
    const std::filesystem::path whole = std::filesystem::absolute(path, ignored);
    std::string uri = "file:";
    for (const char c : (whole.empty() ? path : whole).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::strchr("/-_.~", c) != nullptr) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri;
}

// SQLite opens the database, its journals and its folder by name on its own. Each of those opens is
// made here instead: once, without blocking, and keeping only what was opened if it is a regular file
// or a folder, so that a pipe or a device put under the name after the header was read hangs nothing.
int CheckedOpen(const char* path, int flags, int /*mode: new files follow the umask*/) {
    std::error_code error;
    const int fd = base::OpenRegularFile(path, flags, error);
    if (fd >= 0) return fd;
    // The folder is opened to sync it; that open asks for nothing more than reading.
    if (error == base::NotRegularError(true) && (flags & O_ACCMODE) == O_RDONLY)
        return ::open(path, flags | O_DIRECTORY | O_CLOEXEC);
    errno = error.value();
    return -1;
}

/// Makes the default file layer of SQLite open through CheckedOpen; the same for every connection of
/// the process, so that setting it again changes nothing.
void OpenThroughCheckedOpens() {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const auto checked = reinterpret_cast<sqlite3_syscall_ptr>(&CheckedOpen);
    if (vfs != nullptr && vfs->iVersion >= 3 && vfs->xGetSystemCall(vfs, "open") != checked)
        vfs->xSetSystemCall(vfs, "open", checked);
}

// Bytes 18 and 19 of a database's header are 2 when it keeps a write-ahead log.
constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kWriteVersionAt = 18;
constexpr std::size_t kReadVersionAt = 19;

}  // namespace

std::unique_ptr<EidDatabase> EidDatabase::Open(const std::filesystem::path& path, std::string& error) {
    const std::string shown = base::PathForMessage(path);
    // Looked at first, so that a pipe or a device under the name is refused and hangs nothing.
    char header[kHeaderBytes] = {};
    std::streamsize headerBytes = 0;
    {
        base::InputFile file(path);
        if (!file) {
            error = "Can't open the database " + shown + ": " + file.Error().message();
            return nullptr;
        }
        file.read(header, sizeof header);
        headerBytes = file.gcount();
    }
    const bool logged = headerBytes == static_cast<std::streamsize>(kHeaderBytes) &&
                        header[kWriteVersionAt] == 2 && header[kReadVersionAt] == 2;
    // A write-ahead database without its log holds every record in the file: read as immutable, it
    // needs no shared-memory file or log beside it, which a read-only open would otherwise leave
    // there or, in a folder it may not write, be refused for. A log that is there may belong to a
    // writer at work, and is read with it.
    std::filesystem::path log = path;
    log += "-wal";
    std::error_code ignored;
    const bool immutable = logged && !std::filesystem::exists(log, ignored);
    const std::string uri = FileUri(path) + "?mode=ro" + (immutable ? "&immutable=1" : "");
    sqlite3* handle = nullptr;
    OpenThroughCheckedOpens();
    const int opened = sqlite3_open_v2(uri.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<EidDatabase> db(new EidDatabase(handle));
    if (opened != SQLITE_OK) {
        error = "Can't open the database " + shown + ": " + sqlite3_errmsg(handle);
        return nullptr;
    }
    if (!db->ReadFields(error) || !db->ReadKey(error)) {
        error += " (" + shown + ")";
        return nullptr;
    }
    db->PreparePaging();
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

void EidDatabase::PreparePaging() {
    // Tables with a rowid page by it; the others by their primary key, in its own order, so that
    // each page starts at its key and not by counting past every record before it.
    std::vector<std::pair<std::string, bool>> key;  // column, descending
    if (hasRowId_) {
        key = {{"rowid", false}};
    } else {
        Statement index(db_, "SELECT name FROM pragma_index_list('Device') WHERE origin = 'pk'");
        if (index && index.Step()) {
            Statement columns(db_, "SELECT name, desc FROM pragma_index_xinfo(" + Quoted(index.Text(0)) +
                                       ") WHERE key = 1 ORDER BY seqno");
            while (columns && columns.Step())
                key.emplace_back(columns.Text(0), sqlite3_column_int(columns.get(), 1) != 0);
        }
    }
    if (key.empty()) return;  // no page can be read, and Records says so
    std::string columns;
    std::string order;
    bool mixed = false;
    for (const auto& [name, descending] : key) {
        const std::string column = hasRowId_ ? name : Quoted(name);
        columns += (columns.empty() ? "" : ", ") + column;
        order += (order.empty() ? "" : ", ") + column + (descending ? " DESC" : "");
        mixed = mixed || descending != key.front().second;
    }
    // One comparison of the whole key where its columns run one way, which the key's index
    // serves; column by column where they do not.
    std::string after;
    if (!mixed) {
        std::string values;
        for (std::size_t i = 0; i < key.size(); ++i) values += (i == 0 ? "?" : ", ?") + std::to_string(i + 2);
        const char* op = key.front().second ? " < " : " > ";
        after = key.size() == 1 ? columns + op + values : "(" + columns + ")" + op + "(" + values + ")";
    } else {
        for (std::size_t i = 0; i < key.size(); ++i) {
            std::string term;
            for (std::size_t j = 0; j <= i; ++j) {
                const char* op = j < i ? " = " : key[j].second ? " < " : " > ";
                term += (j == 0 ? "" : " AND ") + Quoted(key[j].first) + op + "?" + std::to_string(j + 2);
            }
            after += (i == 0 ? "(" : " OR (") + term + ")";
        }
    }
    positionColumns_ = key.size();
    order_ = order;
    const std::string select = "SELECT " + columns + ", " + selectList_ + " FROM \"Device\" ";
    firstPage_ = select + "ORDER BY " + order + " LIMIT ?1";
    nextPage_ = select + "WHERE " + after + " ORDER BY " + order + " LIMIT ?1";
}

std::optional<std::vector<EidRecord>> EidDatabase::Records(const EidPosition& after,
                                                           std::int32_t count) const {
    const bool first = after.Key.empty();
    if (!first && after.Key.size() != positionColumns_) return std::nullopt;
    Statement select(db_, first ? firstPage_ : nextPage_);
    if (!select) return std::nullopt;
    sqlite3_bind_int(select.get(), 1, count);
    for (std::size_t i = 0; i < after.Key.size(); ++i)
        BindKeyValue(select.get(), static_cast<int>(i + 2), after.Key[i]);
    std::vector<EidRecord> records;
    const int keyCount = static_cast<int>(positionColumns_);
    const int fieldCount = static_cast<int>(fields_.size());
    while (select.Step()) {
        EidRecord record;
        record.Position.Key.reserve(positionColumns_);
        for (int i = 0; i < keyCount; ++i) record.Position.Key.push_back(KeyValue(select, i));
        record.Values = RowValues(select, keyCount, fieldCount);
        records.push_back(std::move(record));
    }
    if (select.Failed()) return std::nullopt;
    return records;
}

bool EidDatabase::ScanFields(std::int32_t first, std::int32_t second,
                             const std::function<void(std::string&&, std::string&&)>& each) const {
    const auto fields = static_cast<std::int32_t>(fields_.size());
    if (order_.empty() || first < 0 || first >= fields || second < 0 || second >= fields) return false;
    const auto column = [this](std::int32_t field) {
        return Quoted(fields_[static_cast<std::size_t>(field)].Name);
    };
    Statement select(db_, "SELECT " + column(first) + (first == second ? "" : ", " + column(second)) +
                              " FROM \"Device\" ORDER BY " + order_);
    if (!select) return false;
    while (select.Step()) {
        std::string value = FieldToText(select, 0);
        // One field may be both.
        std::string other = first == second ? value : FieldToText(select, 1);
        each(std::move(value), std::move(other));
    }
    return !select.Failed();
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

std::string EidDatabase::LastError() const {
    return sqlite3_errmsg(db_);
}

}  // namespace massupdate
