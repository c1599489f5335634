/*
 * Damages a preference file in two ways: SQL run on a copy in memory, and direct changes to the
 * raw bytes. Mutate applies one to three edits to one string in turn, so an edit works on whatever
 * the one before it left, even a file SQLite can no longer read. The value and schema edits hand
 * their SQL to Execute, which puts the resulting database back in the string or leaves the string
 * alone. The choices draw from one seeded random, so a result depends on earlier calls as well as
 * on the seed.
 */
#include "platform/prefs/StoreMutator.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "state/StringData.h"

namespace fw {

namespace {

// CutPage counts in pages of this size and does not look at the page size in the file's header.
constexpr std::size_t kPageSize = 4096;
// The header's file format bytes: 2 for a write-ahead log, 1 for a rollback journal.
constexpr std::size_t kWriteVersionAt = 18;
constexpr char kWal = 2;
constexpr char kRollback = 1;

// What a hostile row may hold instead of a number of the right kind. SQLite reads 9e999 as an
// infinity and stores a NaN as NULL.
constexpr std::array<const char*, 16> kValues{"NULL",
                                              "'text'",
                                              "X'00FF'",
                                              "''",
                                              "9e999",
                                              "-9e999",
                                              "0.0/0.0",
                                              "9223372036854775807",
                                              "-9223372036854775808",
                                              "2147483648",
                                              "-2147483649",
                                              "1e308",
                                              "-1e-308",
                                              "-1",
                                              "-0.0",
                                              "2147483647.5"};

constexpr int kSmall = 12;
constexpr int kAmount = 1000000;
constexpr std::uint32_t kAmountEvery = 64;

// Keys the game reads, and a few it does not.
constexpr std::array<std::string_view, 22> kKeys{StringData::kTotalCoins,
                                                 StringData::kTotalXP,
                                                 StringData::kBankLoan,
                                                 StringData::kRent,
                                                 StringData::kMachineRent,
                                                 StringData::kMission,
                                                 StringData::kLevel,
                                                 StringData::kChorePrefix,
                                                 StringData::kMusicVolume,
                                                 StringData::kSfxVolume,
                                                 StringData::kControlSet,
                                                 StringData::kCameraSensitivity,
                                                 StringData::kUiScale,
                                                 StringData::kScene,
                                                 StringData::kTractorSkin,
                                                 StringData::kHarvesterSkin,
                                                 StringData::kTSkinPressed,
                                                 StringData::kLevelSelection,
                                                 StringData::kOnBoardingField,
                                                 "frameRateSettings",
                                                 "25Completed",
                                                 "FC3Completed"};

// The entries work on a table named preferences, so after an earlier DROP TABLE a RENAME fails.
// The last one leaves a table without a unique key, where later inserts can add a second row for a
// key. The count has to match the list: a missing entry would be a null pointer, from which no
// string can be made.
constexpr std::array<const char*, 8> kSchemas{
    "DROP TABLE preferences",
    "ALTER TABLE preferences RENAME TO kept",
    "ALTER TABLE preferences RENAME COLUMN value TO amount",
    "ALTER TABLE preferences ADD COLUMN extra TEXT",
    "CREATE TABLE other (a, b); INSERT INTO other VALUES (1, 2)",
    "PRAGMA user_version = 7",
    "PRAGMA application_id = 0",
    "DROP TABLE preferences; CREATE TABLE preferences (key, value)"};

}  // namespace

std::string StoreMutator::Mutate(const std::string& bytes) {
    // Edits returns this same vector, so a reference kept from an earlier call now shows this
    // call's edits.
    edits.clear();
    std::string mutated = bytes;
    const int count = random.Between(1, 3);
    for (int i = 0; i < count; ++i) {
        switch (random.Below(4)) {
            case 0:
                EditValues(mutated);
                break;
            case 1:
                EditSchema(mutated);
                break;
            case 2:
                EditBytes(mutated);
                break;
            default:
                CutPage(mutated);
                break;
        }
    }
    return mutated;
}

void StoreMutator::EditValues(std::string& bytes) {
    std::string sql;
    const int rows = random.Between(1, 4);
    for (int i = 0; i < rows; ++i) {
        // The key gets its quotes here, while Value brings its own, as in 'text'.
        sql += "INSERT OR REPLACE INTO preferences (key, value) VALUES ('" + Key() + "', " +
               Value() + ");";
    }
    // Past the table's own check, as another program could write it.
    Execute(bytes, "PRAGMA ignore_check_constraints = ON;" + sql);
}

void StoreMutator::EditSchema(std::string& bytes) {
    Execute(bytes, kSchemas[random.Below(kSchemas.size())]);
}

void StoreMutator::EditBytes(std::string& bytes) {
    // A cut earlier in the same Mutate can leave no bytes, and then there is no position to draw.
    if (bytes.empty()) {
        return;
    }
    const int flips = random.Between(1, 8);
    for (int i = 0; i < flips; ++i) {
        const std::size_t at = random.Below(static_cast<std::uint32_t>(bytes.size()));
        // The new value can equal the old one and a position can come up twice, so eight flips may
        // change fewer than eight bytes.
        bytes[at] = static_cast<char>(random.Below(256));
        edits.push_back("byte " + std::to_string(at) + " set to " +
                        std::to_string(static_cast<unsigned char>(bytes[at])));
    }
}

// Zeroes a whole page, which keeps the length, or cuts off the end. The page drawn can be one past
// the last whole one: 10000 bytes hold 2 whole pages, and page 2 starts at 8192 with 1808 bytes
// left, too few to zero, so it is cut.
void StoreMutator::CutPage(std::string& bytes) {
    const std::size_t pages = bytes.size() / kPageSize;
    const std::size_t page = random.Below(static_cast<std::uint32_t>(pages + 1));
    if (random.OneIn(2) || page >= pages) {
        // The + 1 keeps the divisor above zero for an empty file. With 10000 bytes and page 2, an
        // offset of 1000 keeps 9192, while 3000 gives 11192, which the min below brings back to
        // 10000, so nothing is lost.
        const std::size_t keep = page * kPageSize + random.Below(kPageSize) % (bytes.size() + 1);
        bytes.resize(std::min(keep, bytes.size()));
        edits.push_back("cut to " + std::to_string(bytes.size()) + " bytes");
        return;
    }
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * kPageSize), kPageSize, '\0');
    edits.push_back("page " + std::to_string(page) + " zeroed");
}

// When the database cannot be opened, copied or loaded, the bytes stay as they were, though the
// edit is still listed.
void StoreMutator::Execute(std::string& bytes, const std::string& sql) {
    edits.push_back(sql);
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(":memory:", &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle that has to be closed.
        sqlite3_close(database);
        return;
    }
    // A database in memory has no write-ahead log: the file is marked as one with a rollback
    // journal, as switching its journal mode would, so the result is the one file.
    std::string image = bytes;
    if (image.size() > kWriteVersionAt + 1 && image[kWriteVersionAt] == kWal &&
        image[kWriteVersionAt + 1] == kWal) {
        image[kWriteVersionAt] = image[kWriteVersionAt + 1] = kRollback;
    }
    // The buffer has to come from SQLite's allocator, since the flags below let SQLite grow and
    // free it. For an empty image this returns null, and the bytes are left empty.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (copy) {
        std::copy(image.begin(), image.end(), copy);
    }
    // SQLite owns the copy from here, and frees it even when it refuses it.
    if (copy && sqlite3_deserialize(
                    database, "main", copy, static_cast<sqlite3_int64>(image.size()),
                    static_cast<sqlite3_int64>(image.size()),
                    SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) == SQLITE_OK) {
        // SQLite's complaints are ignored: whatever it managed to change is the mutation.
        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_int64 size = 0;
        // This returns a separate copy for the caller to free, or null when memory runs out. It
        // has to come before the close, which frees the database's own buffer.
        unsigned char* result = sqlite3_serialize(database, "main", &size, 0);
        if (result) {
            bytes.assign(reinterpret_cast<const char*>(result), static_cast<std::size_t>(size));
            sqlite3_free(result);
        }
    }
    sqlite3_close(database);
}

// EditValues puts the key between single quotes without escaping it, so an entry of kKeys must not
// hold a quote.
std::string StoreMutator::Key() {
    return std::string(kKeys[random.Below(kKeys.size())]);
}

std::string StoreMutator::Value() {
    // Whole numbers where the game's own lie (missions, levels, choices, flags, counts), and
    // now and then an amount anywhere.
    if (random.OneIn(4)) {
        // One value in four gets here, and one in 64 of those, 1 in 256 overall, takes the wide
        // range.
        return std::to_string(random.OneIn(kAmountEvery) ? random.Between(-kAmount, kAmount)
                                                         : random.Between(-kSmall, kSmall));
    }
    return kValues[random.Below(kValues.size())];
}

}  // namespace fw
