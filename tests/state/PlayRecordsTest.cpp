/*
 * Checks how a play earns its stars and how the best results are kept. The first test puts seconds
 * left into the star rule on both sides of each threshold. The others pass plays through
 * PlayRecords into an in-memory store and look at its answers as well as the raw keys. Stars and
 * time are separate bests, so one play can improve either without the other.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "state/CampaignTable.h"
#include "state/PlayRecords.h"

namespace fw {
namespace {

using Campaign = CampaignTable;

// The star times of a few plays, at each edge: exactly the time that earns a star, and one
// second less.
TEST(StarTimesTest, EachStarNeedsItsTimeLeftToTheSecond) {
    struct Case {
        const char* play;
        Campaign::StarTimes times;
        bool relaxed;
        int secondsLeft;
        int stars;
    };
    // The thresholds come from the campaign table, and the checks after the loop pin them, so a
    // change to the table fails there by name as well as in the cases.
    const Campaign::StarTimes wheat = Campaign::MissionRow(1)->stars;
    const Campaign::StarTimes cotton = Campaign::MissionRow(5)->stars;
    const Campaign::StarTimes tyre = Campaign::ChoreRow(9)->stars;
    const Case cases[] = {
        {"wheat", wheat, false, 250, 3},
        {"wheat", wheat, false, 125, 3},
        {"wheat", wheat, false, 124, 2},
        {"wheat", wheat, false, 60, 2},
        {"wheat", wheat, false, 59, 1},
        {"wheat", wheat, false, 0, 1},
        {"cotton", cotton, false, 70, 3},
        {"cotton", cotton, false, 69, 2},
        {"cotton", cotton, false, 40, 2},
        {"cotton", cotton, false, 39, 1},
        {"tyre", tyre, false, 70, 3},
        {"tyre", tyre, false, 69, 2},
        {"tyre", tyre, false, 35, 2},
        {"tyre", tyre, false, 34, 1},
        // Relaxed mode lengthens the star times with the clock: 125 and 60 become 187 and 90.
        {"wheat relaxed", wheat, true, 187, 3},
        {"wheat relaxed", wheat, true, 186, 2},
        {"wheat relaxed", wheat, true, 90, 2},
        {"wheat relaxed", wheat, true, 89, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.play << " with " << c.secondsLeft << " s left");
        // More time left is better, and one star is the floor even at 0 seconds. The relaxed
        // limits fit one and a half times the normal ones with the fraction dropped: 125 gives
        // 187.5, so 187 is enough.
        EXPECT_EQ(Campaign::Stars(c.times, c.secondsLeft, c.relaxed), c.stars);
    }
    EXPECT_EQ(wheat.threeStars, 125);
    EXPECT_EQ(wheat.twoStars, 60);
    EXPECT_EQ(cotton.threeStars, 70);
    EXPECT_EQ(cotton.twoStars, 40);
    EXPECT_EQ(tyre.threeStars, 70);
    EXPECT_EQ(tyre.twoStars, 35);
}

TEST(PlayRecordsTest, KeepsTheMostStarsAndTheFastestTimeUnderKeysOfTheirOwn) {
    MemoryPreferenceStore prefs;
    PlayRecords records(prefs);
    const PlayRecords::Play level{2, 3, 0};
    // A chore is kept under FC4, apart from the level's 23. Both plays carry mission 2, yet the
    // chore's stars must stay out of that mission's total.
    const PlayRecords::Play chore{2, 0, 4};
    EXPECT_EQ(records.BestStars(level), 0) << "a store without the keys has no stars";
    EXPECT_FALSE(records.BestTime(level));

    const PlayRecords::Finish first = records.Record(level, 2, false, 90.0f);
    EXPECT_TRUE(first.NewBest());
    EXPECT_FALSE(first.previousBest);
    // More stars in a slower time raise the stars from 2 to 3 but leave 90 as the best time:
    // NewBest speaks of the time alone.
    const PlayRecords::Finish slower = records.Record(level, 3, false, 95.0f);
    EXPECT_FALSE(slower.NewBest());
    EXPECT_EQ(records.BestStars(level), 3);
    EXPECT_FLOAT_EQ(*records.BestTime(level), 90.0f);
    const PlayRecords::Finish worse = records.Record(level, 1, false, 80.0f);
    EXPECT_TRUE(worse.NewBest());
    EXPECT_FLOAT_EQ(*worse.previousBest, 90.0f);
    EXPECT_EQ(records.BestStars(level), 3) << "fewer stars never lower the best";
    EXPECT_EQ(prefs.GetInt("Stars23"), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("BestTime23"), 80.0f);

    records.Record(chore, 3, true, 30.0f);
    EXPECT_EQ(prefs.GetInt("RelaxedStarsFC4"), 3);
    EXPECT_FALSE(prefs.HasKey("StarsFC4"));
    EXPECT_TRUE(records.StarsRelaxed(chore));
    // Equal stars without relaxed mode are enough to drop the relaxed mark, even in a slower play.
    records.Record(chore, 3, false, 31.0f);
    EXPECT_FALSE(records.StarsRelaxed(chore)) << "earned without relaxed mode too";
    EXPECT_EQ(records.MissionStars(2), 3) << "the mission total counts its levels";
    EXPECT_EQ(prefs.Values().size(), 5u) << "no other key is written";
}

TEST(PlayRecordsTest, ADamagedRecordReadsAsTheNearestThereIs) {
    MemoryPreferenceStore prefs;
    // Stars are held to 0 through 3, so 9 reads as 3 and -4 as 0. A time that is NaN or negative
    // counts as no time.
    prefs.SetInt("Stars11", 9);
    prefs.SetInt("Stars12", -4);
    prefs.SetFloat("BestTime11", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("BestTime12", -3.0f);
    PlayRecords records(prefs);
    EXPECT_EQ(records.BestStars({1, 1, 0}), 3);
    EXPECT_EQ(records.BestStars({1, 2, 0}), 0);
    EXPECT_FALSE(records.BestTime({1, 1, 0}));
    EXPECT_FALSE(records.BestTime({1, 2, 0}));
    // A comparison with NaN is false, so unless the damaged time is dropped first, no later play
    // could beat it.
    EXPECT_TRUE(records.Record({1, 1, 0}, 1, false, 100.0f).NewBest());
}

TEST(PlayRecordsTest, TimesAndStarsReadAsThePlayerSeesThem) {
    EXPECT_EQ(PlayRecords::TimeText(88.44f), "1:28.4");
    EXPECT_EQ(PlayRecords::TimeText(5.0f), "0:05.0");
    // A time too long for the format stops at its largest text.
    EXPECT_EQ(PlayRecords::TimeText(1.0e30f), "99:59.9");
    EXPECT_EQ(PlayRecords::StarsText(2), "\u2605\u2605\u2606");
}

}  // namespace
}  // namespace fw
