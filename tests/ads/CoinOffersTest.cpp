/*
 * Presses the coin offers in the main menu and follows each one through a 2-second wait, the grant
 * of coins and a 30-second cool-down, in which the offer's Deactive part replaces its Button.
 * SetUp leaves the offers panel open on a wallet of 100 coins, the base for the totals below. The
 * helpers build control paths from the offer's name. Offers sold as a series also carry a progress
 * count that decides which ad pays.
 */
#include <algorithm>

#include "ads/WatchAds.h"
#include "frontend/MenuFixture.h"
#include "platform/core/Engine.h"

namespace fw {

namespace {
const std::string kOffers = "Canvas/SafeArea/BuyCoinsPanel/Offers/Viewport/Content/";
}  // namespace

// The main menu's buy-coins offers, pressed as a player would.
class CoinOffersTest : public MenuFixture {
  protected:
    void SetUp() override {
        // Auto fill goes on before the menu opens, because the menu loads its rewarded ad while
        // opening and the first press shows that ad.
        ads.SetAutoFill(true);
        hintsSeen = true;
        OpenMenu({{"TotalCoins", 100}});
        ASSERT_TRUE(Press(Ui("Header/Plus")));
    }
    bool PressOffer(const std::string& offer) { return Press(kOffers + offer + "/Button"); }
    // Both halves are checked, so an offer that shows Button and Deactive together, or neither, is
    // not ready.
    bool Ready(const std::string& offer) {
        return Shown(kOffers + offer + "/Button") && !Shown(kOffers + offer + "/Deactive");
    }
    std::string Progress(const std::string& offer, bool cooling) {
        return Text(kOffers + offer + (cooling ? "/Deactive/Progress" : "/Button/Progress"));
    }
};

TEST_F(CoinOffersTest, RewardFollowsThePressThenTheOfferCoolsDownForThirtySeconds) {
    ASSERT_TRUE(PressOffer("Offer500"));
    EXPECT_EQ(std::count(ads.Calls().begin(), ads.Calls().end(), "Rewarded.Show()"), 1)
        << "the press shows the rewarded ad loaded when the menu opened";
    // The press lands on the release, the last frame of PressOffer; 2 s are 128 frames.
    game.Step(127);
    EXPECT_EQ(Stored("TotalCoins"), 100);
    EXPECT_TRUE(Ready("Offer500"));
    game.Step();
    EXPECT_EQ(Stored("TotalCoins"), 600);
    EXPECT_FALSE(Ready("Offer500"));
    EXPECT_EQ(Text(kOffers + "Offer500/Deactive/Timer"), "30s") << "unchanged in the first second";

    // The stored total jumps at the grant, while the header takes time to count up to it.
    game.StepSeconds(1.0f);
    EXPECT_EQ(Text(Ui("Header/Coins/Amount")), "600") << "counted up to the reward";
    EXPECT_EQ(Text(kOffers + "Offer500/Deactive/Timer"), "29s");
    EXPECT_NEAR(controls.Fill(kOffers + "Offer500/Deactive/RingBack/Ring"), 1.0f / 30.0f, 1e-6f);
    // 1 + 28 = 29 s have passed, so one second is left and the offer must still be locked.
    game.StepSeconds(28.0f);
    EXPECT_FALSE(Ready("Offer500"));
    EXPECT_EQ(Text(kOffers + "Offer500/Deactive/Timer"), "01s");
    game.StepSeconds(1.0f);
    EXPECT_TRUE(Ready("Offer500"));
    EXPECT_EQ(Text(kOffers + "Offer500/Deactive/Timer"), "00s");
    EXPECT_FLOAT_EQ(controls.Fill(kOffers + "Offer500/Deactive/RingBack/Ring"), 1.0f);
}

TEST_F(CoinOffersTest, TwoPressesWithinTheWaitBothGrantTheLaterType) {
    ASSERT_TRUE(PressOffer("Offer500"));
    ASSERT_TRUE(PressOffer("OfferCoins"));
    // The total is 100 + 2 * 500 = 1100, which one grant of each type would also give, so it is
    // the readiness checks that show both were of the later type.
    game.StepSeconds(2.0f);
    EXPECT_EQ(Stored("TotalCoins"), 1100);
    EXPECT_TRUE(Ready("Offer500")) << "the earlier offer never cooled down";
    EXPECT_FALSE(Ready("OfferCoins"));
}

TEST_F(CoinOffersTest, SeriesOfTwoPaysOnEverySecondAd) {
    EXPECT_EQ(Progress("Offer1000", false), "0/2");
    // The second and fourth ads pay 1000 each. The count stays at 2/2 through the cool-down and
    // falls to 0/2 when the button returns.
    const int expectedCoins[] = {100, 1100, 1100, 2100};
    const char* cooling[] = {"1/2", "2/2", "1/2", "2/2"};
    const char* after[] = {"1/2", "0/2", "1/2", "0/2"};
    for (int ad = 0; ad < 4; ++ad) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(PressOffer("Offer1000"));
        game.StepSeconds(2.0f);
        EXPECT_EQ(Stored("TotalCoins"), expectedCoins[ad]);
        EXPECT_EQ(Progress("Offer1000", true), cooling[ad]);
        game.StepSeconds(30.0f);
        ASSERT_TRUE(Ready("Offer1000"));
        EXPECT_EQ(Progress("Offer1000", false), after[ad]);
    }
}

TEST_F(CoinOffersTest, SeriesOfThreePaysOnEveryThirdAd) {
    EXPECT_EQ(Progress("Offer2000", false), "0/3");
    // The third ad pays, 100 + 2000 = 2100; the fourth opens a new series at 1/3 and adds nothing.
    const int expectedCoins[] = {100, 100, 2100, 2100};
    const char* cooling[] = {"1/3", "2/3", "3/3", "1/3"};
    const char* after[] = {"1/3", "2/3", "0/3", "1/3"};
    for (int ad = 0; ad < 4; ++ad) {
        SCOPED_TRACE(ad);
        ASSERT_TRUE(PressOffer("Offer2000"));
        game.StepSeconds(2.0f);
        EXPECT_EQ(Stored("TotalCoins"), expectedCoins[ad]);
        EXPECT_EQ(Progress("Offer2000", true), cooling[ad]);
        game.StepSeconds(30.0f);
        ASSERT_TRUE(Ready("Offer2000"));
        EXPECT_EQ(Progress("Offer2000", false), after[ad]);
    }
}

TEST_F(CoinOffersTest, HidingTheOffersStopsAPendingGrant) {
    ASSERT_TRUE(PressOffer("OfferCoins2"));
    game.Find("WatchAds")->SetActive(false);
    // One second longer than the wait, so a grant still pending would have landed by now.
    game.StepSeconds(3.0f);
    EXPECT_EQ(Stored("TotalCoins"), 100);
}

}  // namespace fw
