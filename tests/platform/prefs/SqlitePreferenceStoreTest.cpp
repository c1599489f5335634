/*
 * Runs the SQLite preference store against real files in a temporary folder and checks what it
 * reads back, what it logs and which files it leaves beside its own. Most tests follow one path:
 * build a file, by the store itself, by raw SQLite calls or byte by byte, open it through the
 * fixture, then close and open again so that answers must come from disk. The helpers that build
 * odd files close their connections before the bytes are read. The kill test instead forks writers
 * that report over a pipe, and the path tests touch no files at all.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStorePath.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using Value = MemoryPreferenceStore::Value;

// A file that is missing or cannot be opened reads as an empty string, so a comparison with
// expected bytes fails rather than throws.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so the bytes are flushed and the
// file closed before the function returns. The parent folder must exist, since a failed open is
// not reported.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test its own folder and collects the store's log lines in logLines. The store's file
// sits one level down in a folder that SetUp does not create, so opening the store must make it,
// and a test that puts a file there first has to create it itself.
class SqlitePreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "furrowick-prefs-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern holds the real folder name only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder / "data" / "prefs.db";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Opens the store at path, failing the test with the store's own error when it gives none. The
    // logger captures the fixture, so a store must not outlive the test.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        std::string error;
        auto store = SqlitePreferenceStore::Open(
            path, [this](std::string_view line) { logLines.emplace_back(line); }, error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    fs::path folder;
    fs::path path;
    std::vector<std::string> logLines;
};

// Each value must read back with its own type, and as 0 through the other type.
void ExpectHolds(const PreferenceStore& store, const std::string& key, const Value& value) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(store.HasKey(key));
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        EXPECT_EQ(store.GetInt(key), *number);
        // An integer is not converted when asked for as a float: 1500 must give 0, not 1500.0.
        EXPECT_EQ(store.GetFloat(key), 0.0f);
        return;
    }
    const float real = std::get<float>(value);
    EXPECT_EQ(store.GetInt(key), 0);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct read.
    if (std::isnan(real)) {
        EXPECT_TRUE(std::isnan(store.GetFloat(key)));
    } else {
        EXPECT_EQ(store.GetFloat(key), real);
    }
}

TEST_F(SqlitePreferenceStoreTest, ValuesKeepTheirTypesAcrossReopen) {
    // Besides the extremes of both types, the keys cover the empty string, SQL text that would do
    // harm if pasted into a statement, and a zero byte. That last key is given its length of 10
    // because without it the string would end at "nul". "Whole" is 3.0f, which must not come back
    // as an integer.
    const std::vector<std::pair<std::string, Value>> entries = {
        {"TotalCoins", 1500},
        {"Lowest", std::numeric_limits<std::int32_t>::min()},
        {"Highest", std::numeric_limits<std::int32_t>::max()},
        {"MusicVolume", 0.35f},
        {"Whole", 3.0f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Infinite", -std::numeric_limits<float>::infinity()},
        {"NotANumber", std::numeric_limits<float>::quiet_NaN()},
        {"", 7},
        {"x'); DROP TABLE preferences; --", 8},
        {std::string("nul\0inside", 10), 9},
        {"Zero", 0},
    };
    {
        auto store = Open();
        store->SetFloat("Retyped", 1.5f);
        store->SetInt("Gone", 4);
        for (const auto& [key, value] : entries) {
            // The visitor takes v by value, so decltype(v) is plainly float or std::int32_t and
            // picks the matching setter. The key is captured by a named reference because C++17
            // lambdas cannot capture a structured binding directly.
            std::visit(
                [&, &key = key](auto v) {
                    if constexpr (std::is_same_v<decltype(v), float>) {
                        store->SetFloat(key, v);
                    } else {
                        store->SetInt(key, v);
                    }
                },
                value);
        }
        // The key already holds the float 1.5, so this must replace both value and type, leaving
        // one entry that reads 2 as an integer and 0 as a float.
        store->SetInt("Retyped", 2);
        store->DeleteKey("Gone");
        store->DeleteKey("NeverThere");
        for (const auto& [key, value] : entries) {
            ExpectHolds(*store, key, value);
        }
    }
    // The first store was closed at the end of its block, so these values come from the file and
    // not from its memory.
    auto reopened = Open();
    for (const auto& [key, value] : entries) {
        ExpectHolds(*reopened, key, value);
    }
    ExpectHolds(*reopened, "Retyped", 2);
    EXPECT_FALSE(reopened->HasKey("Gone"));
    EXPECT_FALSE(reopened->HasKey("Absent"));
    EXPECT_EQ(reopened->GetInt("Absent"), 0);
    EXPECT_EQ(reopened->GetFloat("Absent"), 0.0f);
    // Adding 1 to 2147483647 must stop at the maximum and not wrap round to a negative number.
    EXPECT_EQ(reopened->AddInt("Highest", 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileStartsAFreshStoreQuietly) {
    fs::create_directories(path.parent_path());
    WriteBytes(path, "");
    // The temporary store is destroyed at the end of this statement, so the next line opens the
    // file anew.
    Open()->SetInt("Mission", 2);
    EXPECT_EQ(Open()->GetInt("Mission"), 2);
    EXPECT_TRUE(logLines.empty());
}

// A valid SQLite database that is not ours: another program's tables, or our table from a
// layout this build does not know.
std::string ForeignDatabase(const fs::path& scratch, const char* sql) {
    // The scratch path must be new, because results are not checked and a CREATE TABLE over an
    // existing table would change nothing without a word. Closing comes before reading, so the
    // returned bytes are the finished file.
    sqlite3* database = nullptr;
    sqlite3_open(scratch.c_str(), &database);
    sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    sqlite3_close(database);
    return ReadBytes(scratch);
}

// A real store with the middle of the file overwritten. Its rows go in as one transaction, since
// two thousand synced writes would time the disk rather than test the store.
std::string DamagedStore(const fs::path& scratch) {
    std::string error;
    // Opening creates the tables, and dropping the returned store at once closes it before the raw
    // connection starts writing.
    SqlitePreferenceStore::Open(scratch, {}, error);
    sqlite3* database = nullptr;
    sqlite3_open(scratch.c_str(), &database);
    sqlite3_exec(database,
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
                 "INSERT INTO preferences SELECT 'Key' || i, i FROM n",
                 nullptr, nullptr, nullptr);
    // Closing the last connection moves the write-ahead log into the main file; read earlier, the
    // bytes could lack the new rows.
    sqlite3_close(database);
    std::string bytes = ReadBytes(scratch);
    // Overwrites 4096 bytes from the midpoint on: in a file of 40960 bytes, 20480 to 24575. The
    // header at the front stays whole, so the file still presents itself as SQLite and the damage
    // shows only further in.
    bytes.replace(bytes.size() / 2, 4096, std::string(4096, '\xAB'));
    return bytes;
}

// Rows that another program or a hand edit put in with text or bytes for values; the tool also
// left the file out of write-ahead logging.
void AddBadRows(const fs::path& path, const std::vector<std::string>& keys) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    // Leaving write-ahead logging folds the log into the main file, so a caller who reads that one
    // file afterwards gets the bad rows too.
    sqlite3_exec(database, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    // The table's check on value types would otherwise refuse the text and blob values below.
    sqlite3_exec(database, "PRAGMA ignore_check_constraints = 1", nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, "INSERT INTO preferences VALUES (?1, ?2)", -1, &insert,
                           nullptr);
        sqlite3_bind_text(insert, 1, keys[i].data(), static_cast<int>(keys[i].size()),
                          SQLITE_STATIC);
        // Even positions get text and odd ones a blob. The text looks like a number but must still
        // count as a bad row, because its stored type decides.
        if (i % 2 == 0) {
            sqlite3_bind_text(insert, 2, "1500", -1, SQLITE_STATIC);
        } else {
            sqlite3_bind_blob(insert, 2, "\x01\x02", 2, SQLITE_STATIC);
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(database);
        sqlite3_finalize(insert);
    }
    sqlite3_close(database);
}

// A store, left out of write-ahead logging by another tool, whose header asks for a newer
// SQLite to write it: it reads, but takes no write (not even the dropping of bad rows).
std::string FutureStore(const fs::path& scratch, const std::vector<std::string>& badKeys = {}) {
    {
        std::string error;
        const auto store = SqlitePreferenceStore::Open(scratch, {}, error);
        EXPECT_NE(store, nullptr) << error;
        store->SetInt("Key10", 10);
    }
    if (!badKeys.empty()) {
        AddBadRows(scratch, badKeys);
    }
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(scratch.c_str(), &database), SQLITE_OK);
    sqlite3_exec(database, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    std::string bytes = ReadBytes(scratch);
    // Byte 18 of an SQLite header is the write version. Byte 19, the read version, keeps its
    // value, which is why the file can still be read. Only the copy in memory is changed, not the
    // scratch file.
    bytes.at(18) = static_cast<char>(189);
    return bytes;
}

TEST_F(SqlitePreferenceStoreTest, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    const fs::path scratch = folder / "scratch.db";
    // A fixed sequence rather than random bytes, so a failure repeats: it starts 0, 138, 25 and
    // does not begin with SQLite's header text.
    std::string noise;
    for (int i = 0; i < 8192; ++i) {
        noise.push_back(static_cast<char>((i * 7919) % 251));
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage bytes", noise},
        {"a line of text", "TotalCoins=1500\n"},
        {"another program's database",
         ForeignDatabase(scratch,
                         "CREATE TABLE songs (title TEXT); INSERT INTO songs VALUES ('a')")},
        {"an unknown layout",
         ForeignDatabase(folder / "layout.db",
                         "CREATE TABLE preferences (key TEXT, value INTEGER)")},
        {"a damaged store", DamagedStore(folder / "damaged.db")},
        {"a store of a write version to come", FutureStore(folder / "future.db")},
        {"a store of a write version to come with rows that are not numbers",
         FutureStore(folder / "future-bad-rows.db", {"TotalCoins", "Mission"})},
    };
    fs::create_directories(path.parent_path());
    int number = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        logLines.clear();
        WriteBytes(path, bytes);
        // The files set aside by earlier cases stay in the folder, so the expected number rises
        // with each case: the first is kept as .unreadable-1, the second as .unreadable-2. A case
        // that set nothing aside would throw off the names after it.
        const fs::path keptAs = path.string() + ".unreadable-" + std::to_string(++number);
        {
            auto store = Open();
            ASSERT_NE(store, nullptr);
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_EQ(logLines[0].find('\n'), std::string::npos) << logLines[0];
            // rfind with position 0 can match only at the start, so a result of 0 means the line
            // begins with this text.
            EXPECT_EQ(
                logLines[0].rfind("Preference store " + path.string() + " could not be read (", 0),
                0u)
                << logLines[0];
            EXPECT_NE(logLines[0].find("; kept it as " + keptAs.string() + " and started fresh"),
                      std::string::npos)
                << logLines[0];
            // The damaged and future stores both contained Key10, so finding it would mean that
            // old rows had leaked into the fresh store.
            EXPECT_FALSE(store->HasKey("Key10"));
            store->SetInt("Fresh", number);
        }
        EXPECT_EQ(ReadBytes(keptAs), bytes);
        // The replacement must be an ordinary store: it opens again with its value, and the log
        // still holds only the one line from the first opening.
        EXPECT_EQ(Open()->GetInt("Fresh"), number);
        EXPECT_EQ(logLines.size(), 1u);
    }
}

TEST_F(SqlitePreferenceStoreTest, BadRowsAreDroppedAndTheRestKept) {
    {
        auto store = Open();
        store->SetInt("TotalCoins", 1500);
        store->SetInt("15Completed", 15);
        store->SetFloat("MusicVolume", 0.3f);
    }
    // Seven keys, more than the log line will name. One holds a line break and quotes, to check
    // that they are escaped and the message stays on one line.
    const std::vector<std::string> bad = {"Nickname", "Photo", "Line\nbreak \"quoted\"", "D", "E",
                                          "F",        "G"};
    AddBadRows(path, bad);
    // Taken after the bad rows go in and before the store opens the file, so it is the exact state
    // that the kept copy must match.
    const std::string original = ReadBytes(path);
    const fs::path keptAs = path.string() + ".bad-rows-1";
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        ExpectHolds(*store, "TotalCoins", 1500);
        ExpectHolds(*store, "15Completed", 15);
        ExpectHolds(*store, "MusicVolume", 0.3f);
        for (const std::string& key : bad) {
            EXPECT_FALSE(store->HasKey(key)) << key;
        }
        ASSERT_EQ(logLines.size(), 1u);
        // Five keys are named in sorted order, not in the order of insertion, and the rest are
        // counted: Nickname and Photo make the "2 more". The line break appears as \x0a and each
        // quote inside a key as \x22.
        EXPECT_EQ(logLines[0],
                  "Preference store " + path.string() +
                      " had rows that are not numbers (\"D\", \"E\", \"F\", \"G\", "
                      "\"Line\\x0abreak \\x22quoted\\x22\" and 2 more); dropped them and kept "
                      "the original as " +
                      keptAs.string());
        store->SetInt("TotalCoins", 1600);
    }
    // Compared only after the store has written again, so the copy must also be independent of the
    // live file. The comparison sits inside EXPECT_TRUE so that a failure does not print two
    // binary files.
    EXPECT_TRUE(ReadBytes(keptAs) == original) << "the copy differs from the file as it was";
    auto reopened = Open();
    ExpectHolds(*reopened, "TotalCoins", 1600);
    ExpectHolds(*reopened, "15Completed", 15);
    EXPECT_FALSE(reopened->HasKey("Nickname"));
    EXPECT_EQ(logLines.size(), 1u) << "the file holds no bad rows any more";
}

TEST_F(SqlitePreferenceStoreTest, SetAsideTakesTheFirstFreeNumber) {
    fs::create_directories(path.parent_path());
    // With number 1 taken, the store must move on to 2 and leave the older file's contents alone.
    WriteBytes(path.string() + ".unreadable-1", "older");
    WriteBytes(path, "not a database at all, just some words that fill a page or so");
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(path.string() + ".unreadable-2"), std::string::npos);
    EXPECT_EQ(ReadBytes(path.string() + ".unreadable-1"), "older");
}

TEST_F(SqlitePreferenceStoreTest, UnusablePathGivesAnError) {
    fs::create_directories(folder / "folder.db");
    WriteBytes(folder / "plain", "a file, not a folder");
    // Three ways to fail: the path is itself a folder, its parent is a plain file, and its parent
    // cannot be created because a plain file stands higher up. Each must give a null store and an
    // error naming the path.
    const std::vector<fs::path> paths = {folder / "folder.db", folder / "plain" / "prefs.db",
                                         folder / "plain" / "deeper" / "prefs.db"};
    for (const fs::path& unusable : paths) {
        SCOPED_TRACE(unusable);
        std::string error;
        EXPECT_EQ(SqlitePreferenceStore::Open(unusable, {}, error), nullptr);
        EXPECT_NE(error.find(unusable.string()), std::string::npos) << error;
    }
    EXPECT_EQ(ReadBytes(folder / "plain"), "a file, not a folder");
}

// The word between the numbers keeps keys distinct: round 1 index 23 and round 12 index 3 would
// otherwise both end in 123.
std::string KeyOf(int round, int index) {
    return "Round" + std::to_string(round) + "Key" + std::to_string(index);
}

// Depends on the index alone, so the parent can work out what a killed child wrote without being
// told. Index 0 gives 0.25f, 1 and 2 give integers, and 3 gives 3.25f.
Value ValueOf(int index) {
    return index % 3 == 0 ? Value(static_cast<float>(index) + 0.25f) : Value(index);
}

// The child writes until it is killed, reporting each write that has returned.
[[noreturn]] void WriteUntilKilled(const fs::path& path, int round, int reportFd) {
    std::string error;
    auto store = SqlitePreferenceStore::Open(path, {}, error);
    if (!store) {
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // process. The parent notices, because the child then did not die by SIGKILL.
        _exit(1);
    }
    for (int i = 0;; ++i) {
        const Value value = ValueOf(i);
        if (const auto* real = std::get_if<float>(&value)) {
            store->SetFloat(KeyOf(round, i), *real);
        } else {
            store->SetInt(KeyOf(round, i), std::get<std::int32_t>(value));
        }
        // The report goes out only after the setter has returned, so an index in the pipe stands
        // for a finished write. A kill between the two leaves a write unreported, which makes the
        // parent's count too low at worst, never too high.
        if (write(reportFd, &i, sizeof i) != sizeof i) {
            _exit(1);
        }
    }
}

// Kills a writer after it has reported killAfter writes; returns how many writes had returned.
int KillWriterMidway(const fs::path& path, int round, int killAfter) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(path, round, fds[1]);
    }
    // The parent must drop its own copy of the write end, or read would never see the end of the
    // pipe after the child dies and the loop below would hang.
    close(fds[1]);
    int reported = 0;
    int index = 0;
    // Reading goes on after the kill until the pipe is empty, so reports sent in the meantime
    // count too: with killAfter at 300 the result may be 300 or somewhat more. Indexes start at 0,
    // so each must equal the count before it is raised.
    while (read(fds[0], &index, sizeof index) == sizeof index) {
        EXPECT_EQ(index, reported);
        if (++reported == killAfter) {
            kill(child, SIGKILL);
        }
    }
    close(fds[0]);
    int status = 0;
    // Waiting makes sure that the child is gone, and its file locks with it, before the caller
    // opens the store or starts another writer.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return reported;
}

TEST_F(SqlitePreferenceStoreTest, EveryReturnedWriteSurvivesSigkill) {
    // The store is closed again within this statement, so no SQLite connection is carried across
    // the fork.
    Open();  // creates the file, so each writer opens an existing store
    const std::vector<int> killAfter = {1, 300, 1000};
    std::vector<int> written;
    // Each writer after the first opens a file whose last user was killed, so recovery is tested
    // between rounds as well as at the end. A kill ends only the process: what it had handed to
    // the system is still there, unlike after a power cut.
    for (int round = 0; round < static_cast<int>(killAfter.size()); ++round) {
        written.push_back(KillWriterMidway(path, round, killAfter[round]));
        ASSERT_GE(written.back(), killAfter[round]);
    }
    auto store = Open();
    for (int round = 0; round < static_cast<int>(written.size()); ++round) {
        for (int i = 0; i < written[round]; ++i) {
            ExpectHolds(*store, KeyOf(round, i), ValueOf(i));
        }
    }
    EXPECT_TRUE(logLines.empty());
}

TEST(PreferenceStorePathTest, DataHomeWinsWhenAbsolute) {
    // A null pointer stands for a setting that is absent. An empty or relative dataHome must count
    // as absent too, and with no usable home either the result is an empty path.
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"/data", "/home/ann", "/data/furrowick/prefs.db"},
        {nullptr, "/home/ann", "/home/ann/.local/share/furrowick/prefs.db"},
        {"", "/home/ann", "/home/ann/.local/share/furrowick/prefs.db"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/furrowick/prefs.db"},
        {"/data", nullptr, "/data/furrowick/prefs.db"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreferenceStorePath::For(c.dataHome, c.home), fs::path(c.expected));
    }
}

}  // namespace
}  // namespace fw

namespace fw {

// Recordings live in a table of their own: they read back after a reopen, a store from before
// they existed gains the table and keeps its values, and a recording that is not bytes is handed
// over as the bytes of its text for the reader to refuse, never taken for a damaged store.
TEST_F(SqlitePreferenceStoreTest, RecordingsSurviveAReopenBesideTheValuesAndNeverSpoilTheFile) {
    // The zero byte and 255 would be cut short or altered if the recording were handled as text.
    const std::vector<std::uint8_t> run{'F', 'W', 'G', '1', 0, 255, 7};
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->GetRecording("Ghost11").empty());
        store->SetRecording("Ghost11", run);
        // An empty recording reads back just as an absent one does, as an empty vector.
        store->SetRecording("Ghost12", {});
        store->SetInt("TotalCoins", 40);
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetRecording("Ghost11"), run);
        EXPECT_TRUE(store->GetRecording("Ghost12").empty());
        EXPECT_FALSE(store->HasKey("Ghost11")) << "recordings are not values";
        EXPECT_EQ(store->GetInt("TotalCoins"), 40);
    }
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // Puts text where bytes belong, with the store closed. The store must hand over its nine
    // characters as nine bytes and log nothing.
    sqlite3_exec(database, "UPDATE recordings SET data = 'not a run' WHERE key = 'Ghost11'",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    auto store = Open();
    const std::string text = "not a run";
    EXPECT_EQ(store->GetRecording("Ghost11"), std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(store->GetInt("TotalCoins"), 40);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SqlitePreferenceStoreTest, AStoreFromBeforeRecordingsGainsThemAndKeepsItsValues) {
    // SQLite creates a missing file but not a missing folder.
    fs::create_directories(path.parent_path());
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // The earlier layout is written out here in full and not built by the store, so it stays as it
    // is when the store's own layout changes. The result is not checked, but a failure would show
    // when TotalCoins is read.
    sqlite3_exec(database,
                 "PRAGMA application_id = 1181903696; PRAGMA user_version = 1; "
                 "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value ANY CHECK "
                 "(typeof(value) IN ('integer', 'real', 'null'))) STRICT, WITHOUT ROWID; "
                 "INSERT INTO preferences VALUES ('TotalCoins', 1500)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("TotalCoins"), 1500);
        store->SetRecording("Ghost11", std::vector<std::uint8_t>{1, 2, 3});
    }
    // A second opening shows that the added table was saved in the file and that the upgraded
    // store is accepted as it stands.
    auto store = Open();
    EXPECT_EQ(store->GetInt("TotalCoins"), 1500);
    EXPECT_EQ(store->GetRecording("Ghost11"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(logLines.empty()) << "nothing set aside";
    EXPECT_FALSE(fs::exists(path.string() + ".unreadable-1"));
}

}  // namespace fw
