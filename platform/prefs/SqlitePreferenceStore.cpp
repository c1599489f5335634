#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace fw {

namespace {

// Marks the file as ours, so another program's database is never taken for a store.
constexpr std::int64_t kApplicationId = 0x46726b50;  // "FrkP"
// Version 1 held the values alone; version 2 adds the recordings, and a version-1 file is
// brought up to it when it opens.
constexpr std::int64_t kValuesOnlyVersion = 1;
constexpr std::int64_t kSchemaVersion = 2;
// STRICT with an ANY column keeps each value's type as written: an int stays an int.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, "
    "value ANY CHECK (typeof(value) IN ('integer', 'real', 'null'))) STRICT, WITHOUT ROWID";
// Recordings take any value, so a damaged one can never fail the file's check: its reader
// finds the bytes meaningless and does without.
constexpr const char* kCreateRecordings =
    "CREATE TABLE recordings (key TEXT PRIMARY KEY NOT NULL, data ANY) STRICT, WITHOUT ROWID";
constexpr const char* kUpsertRecording =
    "INSERT OR REPLACE INTO recordings (key, data) VALUES (?1, ?2)";
constexpr const char* kSelectRecording = "SELECT data FROM recordings WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, value FROM preferences";
// A row whose value is text or bytes (put there by hand or by another program) breaks the CHECK
// of its table and nothing else: such rows are dropped and the rest are kept.
constexpr const char* kFaultsBesideBadRows =
    "SELECT count(*) FROM pragma_quick_check(1000000) "
    "WHERE quick_check <> 'CHECK constraint failed in preferences'";
constexpr const char* kDropBadRows =
    "DELETE FROM preferences WHERE typeof(value) NOT IN ('integer', 'real', 'null')";
// How many dropped keys the log line names.
constexpr std::size_t kNamedKeys = 5;
// Who made the file, which layout it has, how many objects it holds and what they are.
constexpr const char* kLayout =
    "SELECT (SELECT application_id FROM pragma_application_id), "
    "(SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema), "
    "(SELECT group_concat(sql, ';') FROM sqlite_schema)";
// Another copy of the game may hold the write lock for a moment.
constexpr int kBusyMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement PrepareStatement(sqlite3* database, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    return Statement(raw, sqlite3_finalize);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// The first column of the first row of sql; out keeps its value when there is no row.
int QueryText(sqlite3* database, const char* sql, std::string& out) {
    int code = SQLITE_OK;
    const Statement statement = PrepareStatement(database, sql, code);
    if (code != SQLITE_OK) {
        return code;
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        out = ColumnText(statement.get(), 0);
    }
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

bool Unreadable(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* database) {
    std::string text = sqlite3_errmsg(database);
    const int system = sqlite3_system_errno(database);
    if (system != 0) {
        text += std::string(": ") + std::strerror(system);
    }
    return text;
}

std::string Problem(sqlite3* database, int code) {
    return code == SQLITE_CORRUPT ? "it is damaged: " + ErrorText(database) : ErrorText(database);
}

bool Execute(sqlite3* database, const std::string& sql, std::string& problem) {
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    problem = ErrorText(database);
    return false;
}

std::string Unusable(const std::filesystem::path& path, std::string_view problem) {
    return "cannot use preference store " + path.string() + ": " + std::string(problem);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

// The key in quotes, with anything that could break the log line written as \xNN.
std::string Quoted(std::string_view key) {
    std::string text = "\"";
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

std::string Named(const std::vector<std::string>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size() && i < kNamedKeys; ++i) {
        text += (i == 0 ? "" : ", ") + Quoted(keys[i]);
    }
    if (keys.size() > kNamedKeys) {
        text += " and " + std::to_string(keys.size() - kNamedKeys) + " more";
    }
    return text;
}

// The first <path><suffix><N> that is free.
std::filesystem::path FreeName(const std::filesystem::path& path, std::string_view suffix) {
    std::error_code code;
    int number = 1;
    std::filesystem::path name = WithSuffix(path, std::string(suffix) + "1");
    while (std::filesystem::exists(std::filesystem::symlink_status(name, code))) {
        name = WithSuffix(path, std::string(suffix) + std::to_string(++number));
    }
    return name;
}

std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& path, LogFunction log, std::string& error) {
    if (!PrepareFolder(path, error)) {
        return nullptr;
    }
    std::string reason;
    auto store = Load(path, log, reason, error);
    if (store || reason.empty()) {
        return store;
    }
    const std::filesystem::path keptAs = SetAside(path, error);
    if (keptAs.empty()) {
        return nullptr;
    }
    if (log) {
        log("Preference store " + path.string() + " could not be read (" + reason +
            "); kept it as " + keptAs.string() + " and started fresh");
    }
    store = Load(path, log, reason, error);
    if (!store && error.empty()) {
        error = Unusable(path, "a fresh store could not be read back (" + reason + ")");
    }
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, LogFunction log,
                                             sqlite3* database)
    : path(std::move(path)), log(std::move(log)), database(database) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_finalize(upsertRecording);
    sqlite3_close(database);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    cache.SetInt(key, value);
    sqlite3_bind_int(upsert, 2, value);
    Run(upsert, key);
}

// A NaN is bound as NULL by SQLite; loading turns NULL back into NaN.
void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    cache.SetFloat(key, value);
    sqlite3_bind_double(upsert, 2, static_cast<double>(value));
    Run(upsert, key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    cache.DeleteKey(key);
    Run(remove, key);
}

std::vector<std::uint8_t> SqlitePreferenceStore::GetRecording(std::string_view key) const {
    int code = SQLITE_OK;
    const Statement select = PrepareStatement(database, kSelectRecording, code);
    if (code != SQLITE_OK) {
        return {};
    }
    sqlite3_bind_text(select.get(), 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    if (sqlite3_step(select.get()) != SQLITE_ROW) {
        return {};
    }
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.get(), 0));
    const int size = sqlite3_column_bytes(select.get(), 0);
    return bytes ? std::vector<std::uint8_t>(bytes, bytes + size) : std::vector<std::uint8_t>{};
}

void SqlitePreferenceStore::SetRecording(std::string_view key,
                                         std::span<const std::uint8_t> bytes) {
    // An empty span may carry no pointer, which SQLite would bind as NULL.
    static constexpr std::uint8_t kNothing = 0;
    sqlite3_bind_blob(upsertRecording, 2, bytes.empty() ? &kNothing : bytes.data(),
                      static_cast<int>(bytes.size()), SQLITE_STATIC);
    Run(upsertRecording, key);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Load(
    const std::filesystem::path& path, const LogFunction& log, std::string& reason,
    std::string& error) {
    sqlite3* database = OpenDatabase(path, error);
    if (!database) {
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, log, database));
    bool fresh = false;
    std::string problem;
    std::vector<std::string> badKeys;
    const int code = ReadStore(database, store->cache, fresh, badKeys, problem);
    if (Unreadable(code)) {
        // Closing must not fold another program's log into the file we are keeping.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        reason = problem;
        return nullptr;
    }
    // The copy of a file with bad rows is taken before set-up changes a byte of it.
    if (code == SQLITE_OK && !badKeys.empty() && !store->DropBadRows(badKeys, reason, error)) {
        if (!reason.empty()) {
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        return nullptr;
    }
    if (code != SQLITE_OK) {
        error = Unusable(path, problem);
        return nullptr;
    }
    if (!SetUp(database, fresh, problem)) {
        // The file opened for writing, so a refusal to write comes from its own header (a write
        // version this SQLite does not know): a file to set aside, not a folder to give up on.
        if (sqlite3_extended_errcode(database) == SQLITE_READONLY) {
            sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            reason = problem;
            return nullptr;
        }
        error = Unusable(path, problem);
        return nullptr;
    }
    if (!store->Prepare(problem)) {
        error = Unusable(path, problem);
        return nullptr;
    }
    return store;
}

bool SqlitePreferenceStore::PrepareFolder(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code)) {
        error = Unusable(path, "it is a folder");
        return false;
    }
    const std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        return true;
    }
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = Unusable(path, "cannot create folder " + folder.string() + ": " + code.message());
        return false;
    }
    return true;
}

sqlite3* SqlitePreferenceStore::OpenDatabase(const std::filesystem::path& path,
                                             std::string& error) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = Unusable(path, ErrorText(database));
        sqlite3_close(database);
        return nullptr;
    }
    // SQLite quietly falls back to reading only when the file is write-protected.
    if (sqlite3_db_readonly(database, "main") == 1) {
        error = Unusable(path, "permission denied: the file is read-only");
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    return database;
}

// SQLITE_OK with the rows in into (fresh when the file holds nothing yet); SQLITE_NOTADB or
// SQLITE_CORRUPT when the file is not a store we can trust; any other code when it cannot be
// read now. Sets reason on failure.
int SqlitePreferenceStore::ReadStore(sqlite3* database, MemoryPreferenceStore& into, bool& fresh,
                                     std::vector<std::string>& badKeys, std::string& reason) {
    int code = SQLITE_OK;
    const Statement layout = PrepareStatement(database, kLayout, code);
    code = code == SQLITE_OK ? sqlite3_step(layout.get()) : code;
    if (code != SQLITE_ROW) {
        reason = Problem(database, code);
        // Our own query fails this way only on a file whose schema this library cannot read.
        return code == SQLITE_ERROR || code == SQLITE_FORMAT ? SQLITE_NOTADB : code;
    }
    const std::int64_t applicationId = sqlite3_column_int64(layout.get(), 0);
    const std::int64_t version = sqlite3_column_int64(layout.get(), 1);
    const std::string tables = ColumnText(layout.get(), 3);
    const bool ours = applicationId == kApplicationId &&
                      ((version == kValuesOnlyVersion && tables == kCreateTable) ||
                       (version == kSchemaVersion &&
                        tables == std::string(kCreateTable) + ";" + kCreateRecordings));
    fresh = sqlite3_column_int64(layout.get(), 2) == 0;
    if (!ours && !(fresh && applicationId == 0)) {
        reason = "it is not a Furrowick preference store";
        return SQLITE_NOTADB;
    }
    std::string check;
    code = QueryText(database, "PRAGMA quick_check(1)", check);
    if (code == SQLITE_OK && check != "ok" && !OnlyBadRows(database)) {
        // The report starts with a header line naming the schema; the fault is on the last.
        reason = "it is damaged: " + check.substr(check.find_last_of('\n') + 1);
        return SQLITE_CORRUPT;
    }
    if (code == SQLITE_OK && !fresh) {
        code = ReadRows(database, into, badKeys);
    }
    if (code != SQLITE_OK) {
        reason = Problem(database, code);
    }
    return code;
}

bool SqlitePreferenceStore::OnlyBadRows(sqlite3* database) {
    std::string faults;
    return QueryText(database, kFaultsBesideBadRows, faults) == SQLITE_OK && faults == "0";
}

int SqlitePreferenceStore::ReadRows(sqlite3* database, MemoryPreferenceStore& into,
                                    std::vector<std::string>& badKeys) {
    int code = SQLITE_OK;
    const Statement statement = PrepareStatement(database, kSelectAll, code);
    if (code != SQLITE_OK) {
        return code;
    }
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(statement.get(), 0);
        switch (sqlite3_column_type(statement.get(), 1)) {
            case SQLITE_INTEGER:
                into.SetInt(key, Saturate(sqlite3_column_int64(statement.get(), 1)));
                break;
            case SQLITE_FLOAT:
                into.SetFloat(key, static_cast<float>(sqlite3_column_double(statement.get(), 1)));
                break;
            case SQLITE_NULL:
                into.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
                break;
            default:
                badKeys.push_back(key);
                break;
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// FULL syncs the log at every commit, so a write survives a power cut as well as a killed
// process (NORMAL would sync only at checkpoints and lose the last completions when a phone's
// battery dies). Writes are rare, and a synced append to the log stays well under a millisecond.
bool SqlitePreferenceStore::SetUp(sqlite3* database, bool fresh, std::string& problem) {
    std::string mode;
    if (QueryText(database, "PRAGMA journal_mode = WAL", mode) != SQLITE_OK) {
        problem = ErrorText(database);
        return false;
    }
    if (mode != "wal") {
        problem = "it cannot be switched to write-ahead logging (journal mode " + mode + ")";
        return false;
    }
    if (!Execute(database, "PRAGMA synchronous = FULL", problem)) {
        return false;
    }
    std::string version;
    if (!fresh && QueryText(database, "PRAGMA user_version", version) != SQLITE_OK) {
        problem = ErrorText(database);
        return false;
    }
    if (!fresh && version == std::to_string(kSchemaVersion)) {
        return true;
    }
    const std::string values = fresh ? "PRAGMA application_id = " + std::to_string(kApplicationId) +
                                           "; " + kCreateTable + "; "
                                     : std::string();
    const std::string create = "BEGIN; " + values + kCreateRecordings +
                               "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                               "; COMMIT";
    if (Execute(database, create, problem)) {
        return true;
    }
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Renames the file to the first free <path>.unreadable-<N>, with the log that belongs to it.
std::filesystem::path SqlitePreferenceStore::SetAside(const std::filesystem::path& path,
                                                      std::string& error) {
    std::error_code code;
    const std::filesystem::path keptAs = FreeName(path, ".unreadable-");
    std::filesystem::rename(path, keptAs, code);
    if (code) {
        error =
            Unusable(path, "it could not be read and could not be set aside: " + code.message());
        return {};
    }
    for (const std::string_view companion : {"-wal", "-journal"}) {
        std::filesystem::rename(WithSuffix(path, companion), WithSuffix(keptAs, companion), code);
    }
    std::filesystem::remove(WithSuffix(path, "-shm"), code);
    return keptAs;
}

// Keeps a copy of the file as it was, with its log, before the rows go.
bool SqlitePreferenceStore::DropBadRows(const std::vector<std::string>& keys, std::string& reason,
                                        std::string& error) {
    std::error_code code;
    const std::filesystem::path keptAs = FreeName(path, ".bad-rows-");
    std::filesystem::copy_file(path, keptAs, code);
    const std::filesystem::path wal = WithSuffix(path, "-wal");
    if (!code && std::filesystem::exists(wal, code)) {
        std::filesystem::copy_file(wal, WithSuffix(keptAs, "-wal"), code);
    }
    std::string problem = code.message();
    const bool copied = !code;
    const bool dropped = copied && Execute(database, kDropBadRows, problem);
    if (!dropped && copied && sqlite3_extended_errcode(database) == SQLITE_READONLY) {
        // The file opened for writing, so the refusal comes from its own header (a write version
        // this SQLite does not know): the whole file is set aside, and the copy is not needed.
        std::filesystem::remove(keptAs, code);
        std::filesystem::remove(WithSuffix(keptAs, "-wal"), code);
        reason = problem;
        return false;
    }
    if (!dropped) {
        error = Unusable(path,
                         "it has rows that are not numbers, and they could not be dropped "
                         "with a copy kept: " +
                             problem);
        return false;
    }
    if (log) {
        log("Preference store " + path.string() + " had rows that are not numbers (" + Named(keys) +
            "); dropped them and kept the original as " + keptAs.string());
    }
    return true;
}

bool SqlitePreferenceStore::Prepare(std::string& problem) {
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    if (sqlite3_prepare_v3(database, kUpsert, -1, flags, &upsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(database, kDelete, -1, flags, &remove, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(database, kUpsertRecording, -1, flags, &upsertRecording, nullptr) ==
            SQLITE_OK) {
        return true;
    }
    problem = ErrorText(database);
    return false;
}

// One statement is one implicit transaction: committed, and so durable, when step returns.
void SqlitePreferenceStore::Run(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may carry no pointer, which SQLite would bind as NULL rather than "".
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    const int code = sqlite3_step(statement);
    const std::string problem = code == SQLITE_DONE ? std::string() : ErrorText(database);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const bool wasFailing = std::exchange(failing, code != SQLITE_DONE);
    if (failing && !wasFailing && log) {
        log("Preference store " + path.string() + " could not write \"" + std::string(key) +
            "\" (" + problem + "); changes last only until the game closes");
    }
}

}  // namespace fw
