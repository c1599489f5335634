#include "platform/prefs/StoreMutator.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <iterator>

#include "state/StringData.h"

namespace fw {

namespace {

constexpr std::size_t kPageSize = 4096;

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

constexpr std::array<const char*, 8> kSchemas{
    "DROP TABLE preferences",
    "ALTER TABLE preferences RENAME TO kept",
    "ALTER TABLE preferences RENAME COLUMN value TO amount",
    "ALTER TABLE preferences ADD COLUMN extra TEXT",
    "CREATE TABLE other (a, b); INSERT INTO other VALUES (1, 2)",
    "PRAGMA user_version = 7",
    "PRAGMA application_id = 0",
    "DROP TABLE preferences; CREATE TABLE preferences (key, value)"};

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

std::string StoreMutator::Mutate(const std::string& bytes, const std::filesystem::path& scratch) {
    edits.clear();
    std::string mutated = bytes;
    const int count = random.Between(1, 3);
    for (int i = 0; i < count; ++i) {
        switch (random.Below(4)) {
            case 0:
                EditValues(mutated, scratch);
                break;
            case 1:
                EditSchema(mutated, scratch);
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

void StoreMutator::EditValues(std::string& bytes, const std::filesystem::path& scratch) {
    std::string sql;
    const int rows = random.Between(1, 4);
    for (int i = 0; i < rows; ++i) {
        sql += "INSERT OR REPLACE INTO preferences (key, value) VALUES ('" + Key() + "', " +
               Value() + ");";
    }
    // Past the table's own check, as another program could write it.
    Execute(bytes, scratch, "PRAGMA ignore_check_constraints = ON;" + sql);
}

void StoreMutator::EditSchema(std::string& bytes, const std::filesystem::path& scratch) {
    Execute(bytes, scratch, kSchemas[random.Below(kSchemas.size())]);
}

void StoreMutator::EditBytes(std::string& bytes) {
    if (bytes.empty()) {
        return;
    }
    const int flips = random.Between(1, 8);
    for (int i = 0; i < flips; ++i) {
        const std::size_t at = random.Below(static_cast<std::uint32_t>(bytes.size()));
        bytes[at] = static_cast<char>(random.Below(256));
        edits.push_back("byte " + std::to_string(at) + " set to " +
                        std::to_string(static_cast<unsigned char>(bytes[at])));
    }
}

void StoreMutator::CutPage(std::string& bytes) {
    const std::size_t pages = bytes.size() / kPageSize;
    const std::size_t page = random.Below(static_cast<std::uint32_t>(pages + 1));
    if (random.OneIn(2) || page >= pages) {
        const std::size_t keep = page * kPageSize + random.Below(kPageSize) % (bytes.size() + 1);
        bytes.resize(std::min(keep, bytes.size()));
        edits.push_back("cut to " + std::to_string(bytes.size()) + " bytes");
        return;
    }
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page * kPageSize), kPageSize, '\0');
    edits.push_back("page " + std::to_string(page) + " zeroed");
}

void StoreMutator::Execute(std::string& bytes, const std::filesystem::path& scratch,
                           const std::string& sql) {
    std::error_code ignored;
    std::filesystem::remove(scratch.string() + "-journal", ignored);
    Write(scratch, bytes);
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(scratch.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // A rollback journal, so the result is the one file.
        sqlite3_exec(database, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(database);
    bytes = Read(scratch);
    edits.push_back(sql);
}

std::string StoreMutator::Key() {
    return std::string(kKeys[random.Below(kKeys.size())]);
}

std::string StoreMutator::Value() {
    if (random.OneIn(4)) {
        return std::to_string(random.Between(-1000000, 1000000));
    }
    return kValues[random.Below(kValues.size())];
}

}  // namespace fw
