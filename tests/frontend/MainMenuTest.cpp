/*
 * Drives the main menu through its own buttons and checks the texts, the stored values and the
 * calls that reach the ad kit and the platform. A test usually seeds the store through OpenMenu,
 * presses controls by path and steps the game so that animations and scene changes can run. The
 * game, the ads and the controls come from the fixture; the loan test builds a separate game for
 * each of its cases. Whether the player counts as new is decided by hintsSeen, which has to be set
 * before the menu opens.
 */
#include <algorithm>

#include "frontend/MainManager.h"
#include "frontend/MenuFixture.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"

namespace fw {

namespace {
// Both paths are relative to the menu's root and go through Ui() before use.
const std::string kFeedbackBox = "RateUsPanel/FeedbackDialogue/FeedbackText";
const std::string kGreeting = "Menu/Masthead/Welcome/Text";

// Callers include the opening bracket in the prefix, so a longer call name that begins alike is
// not counted.
int CountCalls(const ScriptedAdSdk& ads, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(ads.Calls().begin(), ads.Calls().end(),
                      [&](const std::string& c) { return c.starts_with(prefix); }));
}
}  // namespace

// The menu as a returning player finds it.
class MainMenuTest : public MenuFixture {
  protected:
    MainMenuTest() { hintsSeen = true; }
};

TEST_F(MainMenuTest, EntryMarksTheMenuAndShowsTheWallet) {
    // Time is stopped beforehand, as a paused play would leave it; otherwise the check for 1 below
    // would pass even if the menu never set the scale.
    game.GetEngine().GetTime().SetTimeScale(0.0f);
    OpenMenu({{"TotalCoins", 1200}, {"TotalXP", 35}, {"BankLoan", 10000}});
    EXPECT_EQ(Stored("Scene"), 1);
    EXPECT_FLOAT_EQ(game.GetEngine().GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(Text(Ui("Header/Coins/Amount")), "1200");
    EXPECT_EQ(Text(Ui("Header/Xp/Amount")), "35");
    ASSERT_TRUE(Press(Ui("Header/Coins")));
    EXPECT_TRUE(Shown(Ui("BalancePanel")));
    EXPECT_EQ(Text(Ui("BalancePanel/TotalCoins")), "1200");
    EXPECT_EQ(Text(Ui("BalancePanel/BankLoan")), "10000");
    EXPECT_TRUE(Shown(Ui("BalancePanel/PayOff")));
}

TEST_F(MainMenuTest, XpPanelRefusesBelowSixAndOffersTheCoinsFromSix) {
    struct Case {
        int xp;
        bool stored;
        std::string text;
        bool convertShown;
    };
    const std::string refusal = "You have no enough xp in your wallet to convert into coins";
    // A coin costs 5 XP, yet the offer starts at 6: 5 XP is refused, 6 gives 6 / 5 = 1 coin and 23
    // gives 4. The first case leaves the key out of the store altogether, which must read as 0.
    const Case cases[] = {{0, false, refusal, false},
                          {5, true, refusal, false},
                          {6, true, "You can convert your 6 XP into 1 coins", true},
                          {23, true, "You can convert your 23 XP into 4 coins", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        if (c.stored) {
            game.Prefs().SetInt("TotalXP", c.xp);
        }
        // The menu is opened for the first case only. Later cases change the stored XP under the
        // open menu, so each press of the header button has to work the message out afresh.
        if (SceneName() != "mainmenu") {
            OpenMenu();
        }
        ASSERT_TRUE(Press(Ui("Header/Xp")));
        EXPECT_TRUE(Shown(Ui("ConvertXpPanel")));
        EXPECT_EQ(Text(Ui("ConvertXpPanel/Message")), c.text);
        EXPECT_EQ(Shown(Ui("ConvertXpPanel/Convert")), c.convertShown);
    }
}

TEST_F(MainMenuTest, ConvertingXpMovesWholeCoinsAndKeepsTheRemainder) {
    OpenMenu({{"TotalXP", 23}, {"TotalCoins", 100}});
    ASSERT_TRUE(Press(Ui("Header/Xp")));
    ASSERT_TRUE(Press(Ui("ConvertXpPanel/Convert")));
    // 23 XP buys 4 whole coins for 20, so the wallet goes from 100 to 104 and 3 XP stay behind.
    // The store is already right straight after the press, while the coins on show need the second
    // stepped below to catch up.
    EXPECT_EQ(Stored("TotalCoins"), 104);
    EXPECT_EQ(Stored("TotalXP"), 3);
    EXPECT_EQ(Text(Ui("Header/Xp/Amount")), "3") << "a fall is shown at once";
    game.StepSeconds(1.0f);
    EXPECT_EQ(Text(Ui("Header/Coins/Amount")), "104") << "counted up to the coins gained";
    EXPECT_EQ(Text(Ui("Header/Xp/Amount")), "3");
    EXPECT_EQ(Text(Ui("ConvertXpPanel/Message")), "Converted successfully");
    EXPECT_FALSE(Shown(Ui("ConvertXpPanel/Convert")));
    EXPECT_FALSE(Shown(Ui("ConvertXpPanel/XpCoinsAnimation")));
}

TEST_F(MainMenuTest, ConvertingSaturatesTheWallet) {
    // 1000 XP is worth 200 coins, but the wallet is only 47 below the largest 32-bit value; the
    // sum has to stop there and not wrap to a negative number.
    OpenMenu({{"TotalXP", 1000}, {"TotalCoins", 2147483600}});
    ASSERT_TRUE(Press(Ui("Header/Xp")));
    ASSERT_TRUE(Press(Ui("ConvertXpPanel/Convert")));
    EXPECT_EQ(Stored("TotalCoins"), 2147483647);
}

TEST_F(MainMenuTest, LoanIsPaidOffWholeOnlyWhenCoinsCoverIt) {
    struct Case {
        int coins;
        int loan;
        bool paid;
    };
    // The cases are a wallet that matches the loan exactly, one that is a single coin short, and
    // no loan at all.
    for (const Case c : {Case{5000, 5000, true}, Case{4999, 5000, false}, Case{800, 0, false}}) {
        SCOPED_TRACE(c.coins);
        // A game of its own gives each case an empty store, so a loan paid in one cannot carry
        // over to the next; the registry and the ads are shared with the fixture.
        HeadlessGame fresh{scenes, {.ads = &ads}};
        ControlDriver driver{fresh.GetEngine()};
        for (const auto& [key, value] : HintsSeen()) {
            fresh.Prefs().SetInt(key, value);
        }
        fresh.Prefs().SetInt("TotalCoins", c.coins);
        fresh.Prefs().SetInt("BankLoan", c.loan);
        ASSERT_TRUE(fresh.Boot("mainmenu"));
        fresh.Step(2);
        ASSERT_TRUE(driver.PressAndStep(Ui("Header/Coins"), fresh));
        const bool payOffShown = driver.IsActive(Ui("BalancePanel/PayOff"));
        EXPECT_EQ(payOffShown, c.loan > 0);
        if (payOffShown) {
            ASSERT_TRUE(driver.PressAndStep(Ui("BalancePanel/PayOff"), fresh));
        } else {
            // Without a loan the button is hidden, so the method is called directly. It must leave
            // the 800 coins alone and show the same NotEnough notice as a wallet that falls short.
            MainManager::shareInstance->BankLoanPayOff();
        }
        EXPECT_EQ(fresh.Prefs().GetInt("TotalCoins"), c.paid ? c.coins - c.loan : c.coins);
        EXPECT_EQ(fresh.Prefs().GetInt("BankLoan"), c.paid ? 0 : c.loan);
        EXPECT_EQ(driver.IsActive(Ui("BalancePanel/NotEnough")), !c.paid);
        if (c.paid) {
            // The paid case spends 5000 of 5000, so both figures drop to zero.
            EXPECT_EQ(driver.Text(Ui("BalancePanel/TotalCoins")), "0");
            EXPECT_EQ(driver.Text(Ui("BalancePanel/BankLoan")), "0");
            EXPECT_FALSE(driver.IsActive(Ui("BalancePanel/PayOff")));
        }
    }
}

TEST_F(MainMenuTest, FeedbackMailCarriesTheStarsAndTheEscapedText) {
    OpenMenu();
    ASSERT_TRUE(Press(Ui("Header/RateUs")));
    EXPECT_TRUE(Shown(Ui("RateUsPanel")));
    EXPECT_FALSE(Shown(Ui("RateUsPanel/Star1/Lit")));
    EXPECT_FALSE(Shown(Ui("RateUsPanel/RateUsButton")));
    // Pressed before any star is chosen, which is why the first mail reports 0 stars.
    ASSERT_TRUE(Press(Ui("RateUsPanel/FeedbackButton")));
    // The three backspaces take off "prs", and "ors + cows" then completes "more tractors + cows".
    ASSERT_TRUE(controls.TypeAndStep(Ui(kFeedbackBox), "more tractprs\b\b\bors + cows", game));
    EXPECT_TRUE(game.Device().TextInputArea()) << "the keyboard came up for the box";
    ASSERT_TRUE(Press(Ui("RateUsPanel/FeedbackDialogue/Send")));
    EXPECT_FALSE(game.Device().TextInputArea()) << "and went when the player pressed Send";
    ASSERT_TRUE(Press(Ui("RateUsPanel/FeedbackDialogue/Close")));

    ASSERT_TRUE(Press(Ui("RateUsPanel/Star2")));
    EXPECT_TRUE(Shown(Ui("RateUsPanel/Star2/Lit")));
    EXPECT_FALSE(Shown(Ui("RateUsPanel/Star3/Lit")));
    ASSERT_TRUE(Press(Ui("RateUsPanel/FeedbackButton")));
    // Nothing is typed this time: the box kept its text when the dialogue closed, so both mails
    // carry the same body.
    ASSERT_TRUE(Press(Ui("RateUsPanel/FeedbackDialogue/Send")));

    const auto& urls = game.App().OpenedURLs();
    ASSERT_EQ(urls.size(), 2u);
    const std::string head =
        "mailto:support@furrowick.example?subject=Game%20Feedback%3A%20%3CFurrowick%3E%20Star"
        "%20Received%3A%20";
    // The plus sign has to become %2B, since a bare + in a query may be read as a space; real
    // spaces become %20.
    EXPECT_EQ(urls[0], head + "0&body=more%20tractors%20%2B%20cows");
    EXPECT_EQ(urls[1], head + "2&body=more%20tractors%20%2B%20cows");
}

TEST_F(MainMenuTest, FeedbackBoxTakesTypingUpToItsLimitAndGivesTheKeyboardBackWhenClosed) {
    OpenMenu();
    ASSERT_TRUE(Press(Ui("Header/RateUs")));
    ASSERT_TRUE(Press(Ui("RateUsPanel/FeedbackButton")));
    EXPECT_TRUE(Shown(Ui(kFeedbackBox + "/Placeholder")));
    // Each backspace removes a whole character. The last two are "e" and "é", and the second takes
    // two bytes in UTF-8, so deleting by bytes would leave a broken letter behind.
    ASSERT_TRUE(controls.TypeAndStep(Ui(kFeedbackBox), "Crème brûlée\b\b", game));
    const TextEntry& box = *game.Find(Ui(kFeedbackBox))->GetComponent<TextEntry>();
    EXPECT_EQ(box.Value(), "Crème brûl");
    // The bar is the caret: it belongs to the text on show while the box has focus and never to
    // the box's value.
    EXPECT_EQ(controls.Text(Ui(kFeedbackBox + "/Text")), "Crème brûl|");
    EXPECT_FALSE(Shown(Ui(kFeedbackBox + "/Placeholder")));

    // The limit is 300 characters, not bytes. "Crème brûl" is 10 characters in 12 bytes, so 290 of
    // the 400 typed letters fit and the rest are dropped.
    ASSERT_TRUE(controls.TypeAndStep(Ui(kFeedbackBox), std::string(400, 'a'), game));
    EXPECT_EQ(box.Value(), "Crème brûl" + std::string(290, 'a'));
    // The box is full, so the backspace has to free a place first; the two-byte "é" then fills
    // that one place.
    ASSERT_TRUE(controls.TypeAndStep(Ui(kFeedbackBox), "\bé", game));
    EXPECT_EQ(box.Value(), "Crème brûl" + std::string(289, 'a') + "é");

    // Closing the dialogue without sending must also take the focus away, or later key presses
    // would still land in the hidden box.
    ASSERT_TRUE(Press(Ui("RateUsPanel/FeedbackDialogue/Close")));
    EXPECT_FALSE(game.Device().TextInputArea());
    EXPECT_FALSE(box.IsFocused());
}

TEST_F(MainMenuTest, HappyStarsOfferTheStoreRatingLink) {
    OpenMenu();
    ASSERT_TRUE(Press(Ui("Header/RateUs")));
    ASSERT_TRUE(Press(Ui("RateUsPanel/Star5")));
    EXPECT_EQ(MainManager::shareInstance->totalStars, 5);
    // Five stars swap the feedback button for the rating link; with two stars the feedback button
    // stays usable.
    EXPECT_FALSE(Shown(Ui("RateUsPanel/FeedbackButton")));
    ASSERT_TRUE(Press(Ui("RateUsPanel/RateUsButton")));
    ASSERT_EQ(game.App().OpenedURLs().size(), 1u);
    EXPECT_EQ(game.App().OpenedURLs()[0], "https://furrowick.example/rate");
}

TEST_F(MainMenuTest, AboutTabOpensTheConfiguredLinks) {
    OpenMenu();
    ASSERT_TRUE(Press(Ui("Header/Settings")));
    ASSERT_TRUE(Press(Ui("SettingsPanel/Tabs/About")));
    for (const char* link : {"Terms", "Privacy", "Credits"}) {
        ASSERT_TRUE(Press(Ui(std::string("SettingsPanel/AboutUsDialogue/") + link)));
    }
    // The whole list is compared, so the order counts and an extra link opened on the way would
    // fail too.
    EXPECT_EQ(game.App().OpenedURLs(),
              (std::vector<std::string>{"https://furrowick.example/terms",
                                        "https://furrowick.example/privacy",
                                        "https://furrowick.example/credits"}));
}

TEST_F(MainMenuTest, BannerAndInterstitialAreRequestedOncePerProcess) {
    OpenMenu();
    EXPECT_EQ(CountCalls(ads, "CreateBannerView("), 1);
    EXPECT_EQ(CountCalls(ads, "Interstitial.Load("), 1);
    EXPECT_TRUE(Splash::FirstLaunch);
    // Loading the scene again inside the same game stands for coming back to the menu. The static
    // flag is still set, so the counts must stay at one.
    game.GetEngine().LoadScene("mainmenu");
    game.Step(3);
    ASSERT_NE(MainManager::shareInstance, nullptr);
    EXPECT_EQ(CountCalls(ads, "CreateBannerView("), 1);
    EXPECT_EQ(CountCalls(ads, "Interstitial.Load("), 1);
}

// A player new to the farm is welcomed to it; coming back to the menu later, from a play, the
// same player is welcomed back.
TEST_F(MainMenuTest, AFreshStoreIsWelcomedToTheFarmAndBackOnTheNextVisit) {
    // Undoes the constructor's setting before OpenMenu reads it, which makes this the only test in
    // the fixture to start as a new player.
    hintsSeen = false;
    OpenMenu();
    EXPECT_EQ(Text(Ui(kGreeting)), "Welcome to the farm!");
    game.GetEngine().LoadScene("mainmenu");
    game.Step(3);
    EXPECT_EQ(Text(Ui(kGreeting)), "Welcome back, farmer!");
}

TEST_F(MainMenuTest, AStoreThatHasShownTheMenuIsWelcomedBack) {
    OpenMenu();
    EXPECT_EQ(Text(Ui(kGreeting)), "Welcome back, farmer!");
}

// The greeting's words go with the pill they stand on, not left on their own over the farm.
TEST_F(MainMenuTest, TheGreetingsWordsFadeWithItsPill) {
    OpenMenu();
    const auto alphas = [&] {
        // The type needs its namespace here, because inside the fixture a plain Text means the
        // inherited method that reads a label.
        return std::pair{game.Find(Ui("Menu/Masthead/Welcome"))->GetComponent<Image>()->color.a,
                         game.Find(Ui(kGreeting))->GetComponent<fw::Text>()->color.a};
    };
    EXPECT_GT(alphas().second, 0.9f);
    // This moment falls within the fade: both are still visible, but the words are already below
    // 0.9. By 4.7 s in all, both must have reached exactly zero.
    game.StepSeconds(3.2f);
    EXPECT_GT(alphas().first, 0.0f);
    EXPECT_GT(alphas().second, 0.0f);
    EXPECT_LT(alphas().second, 0.9f);
    game.StepSeconds(1.5f);
    EXPECT_EQ(alphas().first, 0.0f);
    EXPECT_EQ(alphas().second, 0.0f);
}

TEST_F(MainMenuTest, PlayShowsTheLoadingPanelAndLeavesForTheSelectionScreen) {
    OpenMenu();
    ASSERT_TRUE(Press(Ui("Menu/Play")));
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
    // Two steps bracket the delay: the menu is still there 1.4 s after the press and gone by 1.6
    // s.
    game.StepSeconds(1.4f);
    EXPECT_EQ(SceneName(), "mainmenu");
    game.StepSeconds(0.2f);
    EXPECT_EQ(SceneName(), "LevelSelection");
}

TEST_F(MainMenuTest, QuitAsksThePlatformToClose) {
    OpenMenu();
    ASSERT_TRUE(Press(Ui("Menu/Quit")));
    EXPECT_TRUE(game.App().QuitRequested());
}

// The menu's panels share one place: whichever opens after another closes it, and the menu's
// column makes way while any shows and comes back when the last one closes.
TEST_F(MainMenuTest, PanelsOpenOneAtATimeAndTheColumnMakesWayForThem) {
    // Switches the panels off directly instead of pressing their close buttons, then steps once so
    // that the menu's column can return before the next pair.
    const auto closeAll = [&] {
        for (const auto& p : kMenuPanels) {
            game.Find(Ui(p.panel))->SetActive(false);
        }
        game.Step();
    };
    OpenMenu();
    // Runs through every ordered pair, a panel followed by itself included: pressing the opener of
    // a panel already on show must leave it open.
    for (const auto& first : kMenuPanels) {
        for (const auto& second : kMenuPanels) {
            SCOPED_TRACE(std::string(first.panel) + " then " + second.panel);
            closeAll();
            ASSERT_TRUE(Shown(Ui("Menu")));
            ASSERT_TRUE(Press(Ui(first.opener)));
            EXPECT_FALSE(Shown(Ui("Menu")));
            if (!Shown(Ui(second.opener))) {
                continue;  // the garage's button made way with the rest of the menu's column
            }
            // The header stays live over the garage too: the later panel takes the place.
            ASSERT_TRUE(Press(Ui(second.opener)));
            for (const auto& other : kMenuPanels) {
                // Exactly the second panel may show. The names are C strings, so one side is made
                // a std::string to compare the text and not the addresses.
                EXPECT_EQ(Shown(Ui(other.panel)), other.panel == std::string(second.panel))
                    << other.panel;
            }
            // Whatever closed the garage put its models away.
            EXPECT_EQ(Shown("GarageTurntable"), second.panel == std::string("GaragePanel"));
        }
    }
}

}  // namespace fw
