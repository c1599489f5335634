/*
 * Fills the store with stars and times, opens the selection screen through the fixture, and
 * compares the exact text on the cards. The mission and chore cards are read first, because the
 * level cards belong to a mission and need the press on Rice.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/SelectionFixture.h"

namespace fw {
namespace {

class RecordLabelsTest : public SelectionFixture {};

// Stars and best times as the store keeps them, on every card that shows them; a store
// without them shows empty stars and no time.
TEST_F(RecordLabelsTest, CardsShowTheBestStarsAndTimesAndEachMissionItsTotal) {
    auto stored = LevelsDone(2, 3);
    stored.insert(stored.end(), {{"17Completed", 17},
                                 {"Stars21", 3},
                                 {"Stars22", 1},
                                 {"RelaxedStars22", 2},
                                 {"RelaxedStars23", 1},
                                 {"Stars11", 2},
                                 {"StarsFC3", 3}});
    game.Prefs().SetFloat("BestTime21", 88.44f);
    game.Prefs().SetFloat("BestTimeFC3", 23.0f);
    Open(stored);
    // Rice is mission 2: level 1 gives 3, level 2 the better of 1 and a relaxed 2, and level 3 a
    // relaxed 1, which makes 6 out of 7 levels of 3 stars.
    EXPECT_EQ(Text(std::string(kMissions) + "Rice/Active/Stars"), "\u2605 6/21");
    EXPECT_EQ(Text(std::string(kMissions) + "Wheat/Active/Stars"), "\u2605 2/21");
    EXPECT_EQ(Text(std::string(kChores) + "Page1/FC3/Card/Record"), "\u2605\u2605\u2605  0:23.0");
    EXPECT_EQ(Text(std::string(kChores) + "Page1/FC1/Card/Record"), "\u2606\u2606\u2606  ");

    ASSERT_TRUE(Press(std::string(kMissions) + "Rice/Active"));
    EXPECT_EQ(Text(Level(1, "Stars")), "\u2605\u2605\u2605");
    // 88.44 seconds are 1 minute and 28.44 seconds, shown to a tenth.
    EXPECT_EQ(Text(Level(1, "BestTime")), "1:28.4");
    EXPECT_EQ(Text(Level(2, "Stars")), "\u2605\u2605\u2606");
    EXPECT_EQ(Text(Level(2, "BestTime")), " relaxed") << "two stars only in relaxed mode";
    EXPECT_EQ(Text(Level(3, "Stars")), "\u2605\u2606\u2606");
    EXPECT_EQ(Text(Level(4, "Stars")), "\u2606\u2606\u2606");
    EXPECT_EQ(Text(Level(4, "BestTime")), "");
}

}  // namespace
}  // namespace fw
