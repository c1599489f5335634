#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/FieldDriver.h"
#include "gameplay/GhostRunner.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "state/PlayRecords.h"
#include "state/StringData.h"
#include "support/TempFolder.h"

namespace fw {
namespace {

// Cotton's selling level: its 170 s clock gives three stars from 70 s left, two from 40. The
// bot drives it in under half a minute, so waiting 80 s first costs the third star.
const PlayRecords::Play kSelling{5, 7, 0};
constexpr float kFrame = HeadlessGame::kDefaultDelta;
constexpr float kIdleFrom = 8.0f;        // seconds into the play a slow run stops for a while
constexpr float kGhostTolerance = 0.3f;  // metres between the ghost and the run it replays

// The bot's play of the level on a store of its own, as one run of the program: it sets off,
// stops for idle seconds on the way out, then drives wherever the guidance points until the level
// is completed, noting the trolley's place at every moment of play and how far the ghost strays
// from ghostOf.
struct BotRun {
    float seconds = 0.0f;
    std::vector<glm::vec3> path;  // one place a frame of play time
    bool ghostSeen = false;
    bool ghostMoved = false;
    float worstGap = 0.0f;
    bool completed = false;
    bool failed = false;
};

class GhostRunTest : public FieldDriver {
  protected:
    std::unique_ptr<SqlitePreferenceStore> OpenStore() {
        std::string error;
        auto store = SqlitePreferenceStore::Open(folder / "prefs.db", nullptr, error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    BotRun PlayTheLevel(PreferenceStore& store, float idle, const std::vector<glm::vec3>* ghostOf) {
        HeadlessGame own(scenes, {.prefs = &store, .ads = &ads});
        SeeThePlayHints(store);
        store.SetInt("Mission", kSelling.mission);
        store.SetInt("Level", kSelling.level);
        // A replay completes the level again; the key tells this run's completion.
        store.DeleteKey(StringData::LevelCompletionKey(kSelling.mission, kSelling.level));
        BotRun run;
        if (!own.Boot("gameplay")) {
            return run;
        }
        own.Step(2);
        GameController& play = *GameController::instance;
        GhostRunner& ghosts = *play.ghostRunner;
        GameObject* trolley = play.realTrolley;
        auto* vehicle = trolley->GetComponent<VehicleController>();
        Autopilot pilot(*vehicle);
        GameObject* aimedAt = nullptr;
        glm::vec3 firstGhostPlace{0.0f};
        const auto done = [&] { return store.HasKey(StringData::LevelCompletionKey(5, 7)); };
        for (float t = 0.0f; t < 6.0f * kLeg && !done(); t += kFrame) {
            if (t >= kIdleFrom && t < kIdleFrom + idle) {
                vehicle->SetInputs(0.0f, 1.0f, 0.0f);
            } else {
                if (GoalGuide::instance->Current().target != aimedAt) {
                    aimedAt = GoalGuide::instance->Current().target;
                    pilot.DriveTo(GoalGuide::instance->GoalPosition());
                }
                pilot.Steer();
            }
            own.Step();
            // The place at each frame of play time, which the ghost's clock also counts.
            const auto frame = static_cast<std::size_t>(std::lround(play.PlaySeconds() / kFrame));
            run.path.resize(frame + 1, At(trolley));
            run.path[frame] = At(trolley);
            run.failed = run.failed || own.IsActive("Canvas/RevivePanel");
            if (!ghosts.GhostDriving() || !ghosts.Ghost()->ActiveInHierarchy()) {
                continue;
            }
            const glm::vec3 ghostAt = At(ghosts.Ghost());
            if (!run.ghostSeen) {
                firstGhostPlace = ghostAt;
            }
            run.ghostSeen = true;
            run.ghostMoved = run.ghostMoved || glm::length(ghostAt - firstGhostPlace) > 5.0f;
            if (ghostOf && frame < ghostOf->size()) {
                run.worstGap = std::max(run.worstGap, glm::length(ghostAt - (*ghostOf)[frame]));
            }
        }
        run.completed = done();
        run.seconds = play.PlaySeconds();
        own.StepSeconds(12.0f);  // the unloading view, then the panel
        return run;
    }

    const std::filesystem::path folder = furrowick::testing::MakeTempFolder("ghost-run");
};

// A store that notes the key of every write, in order, and keeps the values in memory.
class WriteLog : public PreferenceStore {
  public:
    std::int32_t GetInt(std::string_view key) const override { return values.GetInt(key); }
    float GetFloat(std::string_view key) const override { return values.GetFloat(key); }
    void SetInt(std::string_view key, std::int32_t value) override {
        written.emplace_back(key);
        values.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        written.emplace_back(key);
        values.SetFloat(key, value);
    }
    bool HasKey(std::string_view key) const override { return values.HasKey(key); }
    void DeleteKey(std::string_view key) override { values.DeleteKey(key); }
    std::vector<std::uint8_t> GetRecording(std::string_view key) const override {
        return values.GetRecording(key);
    }
    void SetRecording(std::string_view key, std::span<const std::uint8_t> bytes) override {
        written.emplace_back(key);
        values.SetRecording(key, bytes);
    }

    std::vector<std::string> written;

  private:
    MemoryPreferenceStore values;
};

TEST_F(GhostRunTest, ASecondFasterRunSetsTheBestAndRacesTheGhostOfTheFirstAcrossARestart) {
    BotRun first;
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        first = PlayTheLevel(*store, 80.0f, nullptr);
        ASSERT_TRUE(first.completed);
        EXPECT_FALSE(first.ghostSeen) << "no best run yet, so no ghost";
        const PlayRecords records(*store);
        EXPECT_EQ(records.BestStars(kSelling), 2) << first.seconds << " s of play";
        EXPECT_FLOAT_EQ(*records.BestTime(kSelling), first.seconds);
        EXPECT_FALSE(store->GetRecording(PlayRecords::GhostKey(kSelling)).empty());
    }
    // The program starts again on the same file: the first run's recording is its ghost.
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    const BotRun second = PlayTheLevel(*store, 0.0f, &first.path);
    ASSERT_TRUE(second.completed);
    EXPECT_LT(second.seconds, first.seconds - 30.0f);
    EXPECT_TRUE(second.ghostSeen);
    EXPECT_TRUE(second.ghostMoved) << "the ghost set off once the first run did";
    EXPECT_LT(second.worstGap, kGhostTolerance);
    const PlayRecords records(*store);
    EXPECT_EQ(records.BestStars(kSelling), 3);
    EXPECT_FLOAT_EQ(*records.BestTime(kSelling), second.seconds);
    EXPECT_EQ(store->GetInt("Stars57"), 3);
}

// The game may be killed between any two writes: a best time must never be stored before the
// ghost that races it, or a kill between them leaves the best without a ghost for good.
TEST_F(GhostRunTest, ANewBestStoresItsGhostBeforeItsTimeAndItsCompletion) {
    WriteLog store;
    ASSERT_TRUE(PlayTheLevel(store, 0.0f, nullptr).completed);
    const auto at = [&](const std::string& key) {
        return std::find(store.written.begin(), store.written.end(), key) - store.written.begin();
    };
    const auto ghost = at(PlayRecords::GhostKey(kSelling));
    ASSERT_LT(static_cast<std::size_t>(ghost), store.written.size());
    EXPECT_LT(ghost, at(PlayRecords::BestTimeKey(kSelling)));
    EXPECT_LT(ghost, at(PlayRecords::StarsKey(kSelling)));
    EXPECT_LT(ghost, at(StringData::LevelCompletionKey(kSelling.mission, kSelling.level)));
}

TEST_F(GhostRunTest, AGarbageOrMissingRecordingGivesNoGhostAndAPlayThatGoesOnAsEver) {
    const std::vector<std::vector<std::uint8_t>> recordings{
        {}, {'F', 'W', 'G', '1', 200, 0, 0, 0, 1, 2, 3}, std::vector<std::uint8_t>(4000, 0xff)};
    for (const auto& bytes : recordings) {
        SCOPED_TRACE(bytes.size());
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        store->SetRecording(PlayRecords::GhostKey(kSelling), bytes);
        const BotRun run = PlayTheLevel(*store, 0.0f, nullptr);
        EXPECT_TRUE(run.completed);
        EXPECT_FALSE(run.failed);
        EXPECT_FALSE(run.ghostSeen);
        EXPECT_TRUE(PlayRecords(*store).BestTime(kSelling));
        store->DeleteKey(PlayRecords::BestTimeKey(kSelling));
    }
}

}  // namespace
}  // namespace fw
