#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fw {

// The desktop store: one SQLite file in WAL mode. Each write is its own transaction, synced to
// the log file when the call returns, so neither a killed process nor a power cut at any later
// moment loses it. Reads of values come from a copy loaded at open and never touch the file.
class SqlitePreferenceStore : public PreferenceStore {
  public:
    using LogFunction = std::function<void(std::string_view)>;

    // Opens the store at path, creating it and its folders when missing. A file that cannot be
    // read as a store is never trusted or overwritten: it is renamed to <path>.unreadable-<N>,
    // one line about it goes to log, and a fresh store starts at path. A file whose only fault
    // is rows holding text or bytes keeps its other rows: the bad ones are dropped after a copy
    // of the file is kept as <path>.bad-rows-<N>, and one line naming them goes to log. Returns
    // null and sets error when the path cannot be used at all.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& path,
                                                       LogFunction log, std::string& error);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key) const override { return cache.GetInt(key); }
    float GetFloat(std::string_view key) const override { return cache.GetFloat(key); }
    bool HasKey(std::string_view key) const override { return cache.HasKey(key); }
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    // Recordings are read from the file when asked for: they are large and rarely wanted.
    std::vector<std::uint8_t> GetRecording(std::string_view key) const override;
    void SetRecording(std::string_view key, std::span<const std::uint8_t> bytes) override;

    const std::filesystem::path& Path() const { return path; }

  private:
    SqlitePreferenceStore(std::filesystem::path path, LogFunction log, sqlite3* database);

    // The store at path, or null with reason set (the file is not a readable store) or with
    // error set (the path cannot be used).
    static std::unique_ptr<SqlitePreferenceStore> Load(const std::filesystem::path& path,
                                                       const LogFunction& log, std::string& reason,
                                                       std::string& error);
    static bool PrepareFolder(const std::filesystem::path& path, std::string& error);
    static sqlite3* OpenDatabase(const std::filesystem::path& path, std::string& error);
    static int ReadStore(sqlite3* database, MemoryPreferenceStore& into, bool& fresh,
                         std::vector<std::string>& badKeys, std::string& reason);
    // Whether every fault the check finds is a row whose value is not a number.
    static bool OnlyBadRows(sqlite3* database);
    // Loads the rows into into; keys whose value is neither a number nor NULL go to badKeys.
    static int ReadRows(sqlite3* database, MemoryPreferenceStore& into,
                        std::vector<std::string>& badKeys);
    static bool SetUp(sqlite3* database, bool fresh, std::string& problem);
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string& error);

    bool Prepare(std::string& error);
    // Drops the rows of keys from the file, after keeping a copy of it as it was. False with
    // reason set when the file takes no write (it is to be set aside), or with error set.
    bool DropBadRows(const std::vector<std::string>& keys, std::string& reason, std::string& error);
    void Run(sqlite3_stmt* statement, std::string_view key);

    std::filesystem::path path;
    LogFunction log;
    sqlite3* database;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* upsertRecording = nullptr;
    MemoryPreferenceStore cache;
    bool failing = false;  // the last write did not reach the file
};

}  // namespace fw
