#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/PowerCutVfs.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using Value = MemoryPreferenceStore::Value;
using Contents = std::map<std::string, Value>;

// One call on the store: a set, or a removal when value is empty.
struct Call {
    std::string key;
    std::optional<Value> value;
};

// Sets, overwrites (of either type) and removals over a few keys, as a long game makes them.
std::vector<Call> Calls(int count) {
    std::vector<Call> calls;
    for (int i = 0; i < count; ++i) {
        std::string key = "Key" + std::to_string(i * 7 % 23);
        if (i % 5 == 4) {
            calls.push_back({std::move(key), std::nullopt});
        } else if (i % 3 == 0) {
            calls.push_back({std::move(key), Value(static_cast<float>(i) + 0.25f)});
        } else {
            calls.push_back({std::move(key), Value(i * 11)});
        }
    }
    return calls;
}

void Make(PreferenceStore& store, const Call& call) {
    if (!call.value) {
        store.DeleteKey(call.key);
    } else if (const auto* real = std::get_if<float>(&*call.value)) {
        store.SetFloat(call.key, *real);
    } else {
        store.SetInt(call.key, std::get<std::int32_t>(*call.value));
    }
}

// What the store holds after the first count calls.
Contents After(const std::vector<Call>& calls, std::size_t count) {
    Contents contents;
    for (std::size_t i = 0; i < count && i < calls.size(); ++i) {
        if (calls[i].value) {
            contents.insert_or_assign(calls[i].key, *calls[i].value);
        } else {
            contents.erase(calls[i].key);
        }
    }
    return contents;
}

bool Holds(const PreferenceStore& store, const std::set<std::string>& keys,
           const Contents& expected) {
    for (const std::string& key : keys) {
        const auto found = expected.find(key);
        if (found == expected.end()) {
            if (store.HasKey(key)) {
                return false;
            }
            continue;
        }
        const auto* number = std::get_if<std::int32_t>(&found->second);
        const bool same = number ? store.GetInt(key) == *number
                                 : store.GetFloat(key) == std::get<float>(found->second);
        if (!store.HasKey(key) || !same) {
            return false;
        }
    }
    return true;
}

std::string IntegrityCheck(const fs::path& path) {
    sqlite3* database = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
        result = sqlite3_step(statement) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                     : sqlite3_errmsg(database);
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return result;
}

class StoreFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = furrowick::testing::MakeTempFolder("furrowick-store-fault");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }

    std::unique_ptr<SqlitePreferenceStore> Open(const fs::path& path) {
        std::string error;
        auto store = SqlitePreferenceStore::Open(
            path, [this](std::string_view line) { logLines.emplace_back(line); }, error);
        lastError = error;
        return store;
    }

    // Makes calls on a fresh store at path until the disk fails, from creating the store on;
    // returns how many calls had returned before the fault.
    std::size_t CallUntilFault(const fs::path& path, const std::vector<Call>& calls,
                               const PowerCutVfs& disk) {
        auto store = Open(path);
        if (!store || disk.Failed()) {
            return 0;
        }
        std::size_t returned = 0;
        for (const Call& call : calls) {
            Make(*store, call);
            if (disk.Failed()) {
                break;
            }
            ++returned;
        }
        return returned;
    }

    // Cuts the power at operation cut while the calls run, starts the machine again, and checks
    // the reopened store: sound, never set aside, and holding every call that had returned (the
    // call the power cut through may or may not have landed). With partly, part of what was not
    // yet synced reached the disk, chosen by a draw seeded with cut.
    void CutAndCheck(const std::vector<Call>& calls, std::int64_t cut, bool partly) {
        SCOPED_TRACE("power cut at disk operation " + std::to_string(cut) +
                     (partly ? ", unsynced writes partly written" : ""));
        const fs::path path = folder / ("cut-" + std::to_string(cut)) / "prefs.db";
        fs::create_directories(path.parent_path());
        std::size_t returned = 0;
        {
            PowerCutVfs disk;
            disk.FailAt(cut, PowerCutVfs::Fault::PowerCut);
            returned = CallUntilFault(path, calls, disk);
            std::mt19937 draws(static_cast<std::uint32_t>(cut));
            disk.Restart(partly ? &draws : nullptr);
        }
        EXPECT_EQ(IntegrityCheck(path), "ok");
        logLines.clear();
        const auto store = Open(path);
        ASSERT_NE(store, nullptr) << lastError;
        EXPECT_TRUE(logLines.empty()) << logLines.front();
        std::set<std::string> keys;
        for (const Call& call : calls) {
            keys.insert(call.key);
        }
        EXPECT_TRUE(Holds(*store, keys, After(calls, returned)) ||
                    Holds(*store, keys, After(calls, returned + 1)))
            << returned << " calls had returned";
        fs::remove_all(path.parent_path());
    }

    // The disk operations of all the calls made without a fault.
    std::vector<PowerCutVfs::Operation> OperationsOf(const std::vector<Call>& calls) {
        PowerCutVfs disk;
        CallUntilFault(folder / "whole.db", calls, disk);
        return disk.Operations();
    }

    fs::path folder;
    std::vector<std::string> logLines;
    std::string lastError;
};

TEST_F(StoreFaultTest, EveryReturnedWriteSurvivesAPowerCutAtEveryDiskOperation) {
    const std::vector<Call> calls = Calls(60);
    const auto operations = OperationsOf(calls);
    ASSERT_GT(operations.size(), calls.size());
    for (std::int64_t cut = 0; cut < static_cast<std::int64_t>(operations.size()); ++cut) {
        CutAndCheck(calls, cut, false);
        CutAndCheck(calls, cut, true);
    }
}

// Enough writes for the log to be moved into the database once; the power goes around that
// move, where the database file itself is written.
TEST_F(StoreFaultTest, EveryReturnedWriteSurvivesAPowerCutAroundACheckpoint) {
    const std::vector<Call> calls = Calls(1200);
    const auto operations = OperationsOf(calls);
    std::set<std::int64_t> cuts;
    for (std::int64_t at = 0; at < static_cast<std::int64_t>(operations.size()); ++at) {
        // The first few operations create the store; later database writes are a checkpoint.
        if (!operations[at].log && at > 20) {
            for (std::int64_t near = at - 2; near <= at + 4; ++near) {
                cuts.insert(near);
            }
        }
    }
    ASSERT_FALSE(cuts.empty()) << "no checkpoint in " << operations.size() << " operations";
    for (const std::int64_t cut : cuts) {
        CutAndCheck(calls, cut, false);
        CutAndCheck(calls, cut, true);
    }
}

TEST_F(StoreFaultTest, AWriteTheDiskRefusesAfterOpeningIsLoggedOnceAndKeptForTheSession) {
    const fs::path path = folder / "prefs.db";
    {
        PowerCutVfs disk;
        const auto store = Open(path);
        ASSERT_NE(store, nullptr) << lastError;
        store->SetInt("TotalCoins", 5);
        store->SetInt("Mission", 2);
        disk.FailAt(static_cast<std::int64_t>(disk.Operations().size()),
                    PowerCutVfs::Fault::WritesRefused);
        store->SetInt("TotalCoins", 6);
        store->SetFloat("MusicVolume", 0.5f);
        store->DeleteKey("Mission");
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_EQ(logLines[0].rfind(
                      "Preference store " + path.string() + " could not write \"TotalCoins\" (", 0),
                  0u)
            << logLines[0];
        EXPECT_EQ(logLines[0].find('\n'), std::string::npos);
        EXPECT_EQ(store->GetInt("TotalCoins"), 6);
        EXPECT_EQ(store->GetFloat("MusicVolume"), 0.5f);
        EXPECT_FALSE(store->HasKey("Mission"));
    }
    const auto reopened = Open(path);
    ASSERT_NE(reopened, nullptr) << lastError;
    EXPECT_EQ(reopened->GetInt("TotalCoins"), 5);
    EXPECT_FALSE(reopened->HasKey("MusicVolume"));
    EXPECT_EQ(reopened->GetInt("Mission"), 2);
    EXPECT_EQ(logLines.size(), 1u);
}

// Write protection as the disk reports it, so that it binds the superuser too.
TEST_F(StoreFaultTest, WriteProtectedFileOrFolderGivesAnError) {
    const fs::path path = folder / "prefs.db";
    Open(path)->SetInt("TotalCoins", 5);
    PowerCutVfs disk;
    disk.ProtectFiles();
    EXPECT_EQ(Open(path), nullptr);
    EXPECT_NE(lastError.find(path.string()), std::string::npos) << lastError;
    EXPECT_NE(lastError.find("read-only"), std::string::npos) << lastError;
    EXPECT_EQ(Open(folder / "new.db"), nullptr);
    EXPECT_NE(lastError.find((folder / "new.db").string()), std::string::npos) << lastError;
    EXPECT_FALSE(fs::exists(folder / "new.db"));
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace fw
