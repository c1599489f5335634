/*
 * Runs the autoplay bot through the campaign without a window and compares what the store holds
 * afterwards with what the bot read off the screens. Launch builds a new game and a new bot over
 * the fixture's one store, so a second Launch within a test acts as a restart with the progress
 * kept. The printed lines pile up across launches, while the ledger sums are replaced by each. The
 * ledger's parsing, digit grouping and clock arithmetic are checked from plain tables, and the
 * last test passes a command line to the program's own entry point and reads the result back from
 * a store file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "frontend/Splash.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "play/AutoplayBot.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "state/StringData.h"
#include "support/TempFolder.h"

namespace fw {
namespace {

class AutoplayTest : public ::testing::Test {
  protected:
    // The registry is filled once per test, before any game exists, so a test can replace a scene
    // ahead of Launch, as the stall test does.
    AutoplayTest() { RegisterAllScenes(scenes); }

    // A fresh process on the same store: the bot boots the start scene and plays on.
    AutoplayBot::Result Launch(int plays = std::numeric_limits<int>::max()) {
        // The flag is static and outlives a HeadlessGame; opening the main menu leaves it true, so
        // it is cleared here to stand for a new process.
        Splash::FirstLaunch = false;
        HeadlessGame game(scenes, {.prefs = &store});
        AutoplayBot bot(game, [this](const std::string& line) { lines.push_back(line); });
        const AutoplayBot::Result result = bot.Run(plays);
        // The bot ends with this call, so its sums are copied out. They cover this launch alone: a
        // test that launches twice must save the first sums before the second call.
        seen = bot.Seen();
        return result;
    }
    // Every completion key of the campaign that the store lacks.
    static std::vector<std::string> Missing(const PreferenceStore& prefs) {
        // Values are compared, not mere presence, so a key that holds a wrong number is listed
        // too. Mission 2 level 3, for example, must hold 23 and chore 4 must hold 4. The two loops
        // cover 5 * 7 levels and 10 chores, the campaign's 45 plays.
        std::vector<std::string> missing;
        for (int m = 1; m <= 5; ++m) {
            for (int n = 1; n <= 7; ++n) {
                const std::string key = StringData::LevelCompletionKey(m, n);
                if (prefs.GetInt(key) != StringData::LevelCompletionValue(m, n)) {
                    missing.push_back(key);
                }
            }
        }
        for (int n = 1; n <= 10; ++n) {
            if (prefs.GetInt(StringData::ChoreCompletionKey(n)) !=
                StringData::ChoreCompletionValue(n)) {
                missing.push_back(StringData::ChoreCompletionKey(n));
            }
        }
        return missing;
    }

    SceneRegistry scenes;
    // Handed to each game by address and declared in the fixture, so the progress survives the
    // game that wrote it.
    MemoryPreferenceStore store;
    std::vector<std::string> lines;
    PlayLedger::Sums seen;
};

TEST_F(AutoplayTest, FreshStorePlaysTheFirstLevelThroughEveryScene) {
    const AutoplayBot::Result result = Launch(1);
    ASSERT_FALSE(result.stalled) << result.stall;
    EXPECT_EQ(result.playsCompleted, 1);
    EXPECT_EQ(store.GetInt(StringData::LevelCompletionKey(1, 1)),
              StringData::LevelCompletionValue(1, 1));
    // A new wallet is empty: the rent offer's ad paid the first rent, so no loan yet.
    EXPECT_EQ(store.GetInt("BankLoan"), 0);
    EXPECT_EQ(seen.rewards, 100);
    // The store began empty, so the ledger's net sum has to equal the whole wallet.
    EXPECT_EQ(store.GetInt("TotalCoins"), seen.coins);
    EXPECT_TRUE(store.HasKey("ControlSet"));
    // One play gives three lines here: the detour before it, its completion and the pointer to the
    // next play.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "detour: watched the rent offer's ad for 100 Coins");
    EXPECT_TRUE(lines[1].starts_with("mission 1 level 1 plough: completed, ")) << lines[1];
    EXPECT_NE(lines[1].find(" of game time, +120 XP, wallet "), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("next: mission 1 level 2 seed"), std::string::npos) << lines[2];
}

TEST_F(AutoplayTest, ARestartedBotCarriesOnToTheEndOfTheCampaign) {
    // Mission 1's five field levels, its two chores and the harvest.
    const AutoplayBot::Result first = Launch(8);
    ASSERT_FALSE(first.stalled) << first.stall;
    EXPECT_TRUE(store.HasKey(StringData::LevelCompletionKey(1, 6)));
    EXPECT_TRUE(store.HasKey(StringData::ChoreCompletionKey(2)));
    // The sale is the ninth play, so a limit of eight must stop just short of it.
    EXPECT_FALSE(store.HasKey(StringData::LevelCompletionKey(1, 7)));
    // Both steps have to come before the second Launch: it overwrites the sums, and clearing the
    // lines makes lines[0] the restarted bot's first.
    const PlayLedger::Sums before = seen;
    lines.clear();

    const AutoplayBot::Result rest = Launch();
    ASSERT_FALSE(rest.stalled) << rest.stall;
    EXPECT_TRUE(rest.campaignComplete);
    // The 45 plays less the 8 already stored: a restart must count only what it played itself, 37.
    EXPECT_EQ(rest.playsCompleted, 45 - 8);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Missing(store).empty()) << Missing(store).front();
    // The first run bought the skin; the restart finds it owned and plays on.
    ASSERT_GE(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("mission 1 level 7 sell: completed")) << lines[0];
    EXPECT_EQ(store.GetInt("TSkin"), 2);
    EXPECT_NE(lines.back().find("campaign complete"), std::string::npos) << lines.back();
    // Both runs' ledgers together account for the whole wallet; XP is the last total shown.
    EXPECT_EQ(store.GetInt("TotalCoins"), before.coins + seen.coins);
    EXPECT_EQ(store.GetInt("BankLoan"), before.loans + seen.loans);
    EXPECT_EQ(store.GetInt("TotalXP"), seen.xp);
}

TEST_F(AutoplayTest, WithTheLeftAndRightButtonsTheThumbsFinishTheCampaignToo) {
    // Stored before the launch, so the bot meets it as a choice the player has already made; the
    // check at the end shows that no screen replaced it on the way.
    store.SetInt("ControlSet", 2);
    const AutoplayBot::Result result = Launch();
    ASSERT_FALSE(result.stalled) << result.stall;
    EXPECT_TRUE(result.campaignComplete);
    EXPECT_TRUE(Missing(store).empty()) << Missing(store).front();
    EXPECT_EQ(store.GetInt("ControlSet"), 2) << "steered with the buttons all the way";
}

TEST_F(AutoplayTest, AFreshCampaignEndsWithTheWalletAndXpTheScreensShowed) {
    const AutoplayBot::Result result = Launch();
    ASSERT_FALSE(result.stalled) << result.stall;
    ASSERT_TRUE(result.campaignComplete);
    EXPECT_EQ(result.playsCompleted, 45);
    EXPECT_TRUE(Missing(store).empty()) << Missing(store).front();
    EXPECT_FALSE(store.HasKey("FC"));
    EXPECT_EQ(store.GetInt("TotalCoins"), seen.coins);
    EXPECT_EQ(store.GetInt("TotalXP"), seen.xp);
    EXPECT_EQ(store.GetInt("BankLoan"), seen.loans);
    // Without at least one loan the comparison above could pass with zero on both sides.
    EXPECT_GT(seen.loans, 0);
    EXPECT_EQ(seen.rewards, 100);
    EXPECT_GT(seen.xp, 0);
    EXPECT_EQ(seen.conversions, 1);
    EXPECT_EQ(store.GetInt("TSkin"), 2);
    // Counts lines by how they begin, so the text given may stop where a line's varying figures
    // start, as "converted XP: " does.
    const auto said = [this](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(),
                             [&text](const std::string& line) { return line.starts_with(text); });
    };
    // Each detour has to be taken exactly once in a campaign; a second purchase or revival fails
    // the test just as a missing one does.
    const std::pair<const char*, int> detours[] = {
        {"detour: watched the rent offer's ad for 100 Coins", 1},
        {"detour: bought tractor skin 2 for 5000 Coins", 1},
        {"detour: equipped tractor skin 2", 1},
        {"detour: the clock ran out; revived for 300 coins", 1},
        {"detour: the clock ran out; revived after a rewarded ad", 1},
        {"detour: the eggs' clock ran out", 1},
        {"farm chore 7: completed", 1},
        {"converted XP: ", 1},
    };
    for (const auto& [text, times] : detours) {
        EXPECT_EQ(said(text), times) << text;
    }
    // Every play says what share of its clock it left, and every play but those the bot runs
    // out on purpose is a real job: neither over in a few seconds nor out of time.
    const std::string runOut[] = {PlayLedger::Describe(AutoplayBot::kCoinsRevivePlay),
                                  PlayLedger::Describe(AutoplayBot::kAdRevivePlay)};
    int shares = 0;
    for (const std::string& line : lines) {
        if (line.find(PlayLedger::kCompleted) == std::string::npos) {
            continue;
        }
        // The share is the last bracket on the line, so the search runs from the end.
        const std::size_t open = line.rfind(" (");
        ASSERT_NE(open, std::string::npos) << line;
        ASSERT_TRUE(line.ends_with(" %)")) << line;
        // Counted before the plays that run out are skipped below, so those two are still among
        // the 45.
        ++shares;
        // The name is matched together with the completion text that follows it, so a play whose
        // name merely begins the same way is not taken for it.
        if (std::any_of(std::begin(runOut), std::end(runOut), [&line](const std::string& play) {
                return line.starts_with(play + std::string(PlayLedger::kCompleted));
            })) {
            continue;
        }
        // Steps over the space and the bracket; stoi then stops at the first character that is no
        // digit, so " (47 %)" gives 47.
        const int share = std::stoi(line.substr(open + 2));
        EXPECT_GE(share, 30) << line;
        EXPECT_LE(share, 70) << line;
    }
    EXPECT_EQ(shares, 45);
    // The 0 can only come from the plays run out on purpose, as the loop above held the others to
    // 30 or more.
    EXPECT_NE(lines.back().find("clock left 0 % to "), std::string::npos) << lines.back();
    // The revived plays outlasted their clocks.
    for (const std::string& name : runOut) {
        const std::string play = name + std::string(PlayLedger::kCompleted);
        ASSERT_EQ(said(play), 1) << play;
        // The count just checked guarantees a match, so the iterator can be dereferenced below.
        const auto line = std::find_if(lines.begin(), lines.end(), [&play](const std::string& l) {
            return l.starts_with(play);
        });
        // Only the first character of the printed time is compared, and as text: a time beginning
        // with 3 to 9 passes, one beginning with 0, 1 or 2 fails.
        EXPECT_GT(line->substr(play.size(), 1), "2") << *line;
    }
}

TEST_F(AutoplayTest, AHubWithNothingToPressStallsWithTheSceneThePlayAndTheLastStep) {
    // An empty scene takes the hub's name, so the bot gets there by its usual presses and then
    // finds no control at all.
    scenes.Register("VehicleSelection", [](Scene&) {});
    const AutoplayBot::Result result = Launch();
    EXPECT_TRUE(result.stalled);
    EXPECT_FALSE(result.campaignComplete);
    // Twice the limit leaves room for the screens passed before the bot got stuck, yet still shows
    // that it gave up instead of waiting on.
    EXPECT_LT(result.gameSeconds, 2 * AutoplayBot::kStallSeconds);
    for (const char* part : {"scene 'VehicleSelection'", "mission 1 level 1 plough",
                             "last pressed Canvas/LevelSelectionPanel/PlayButton"}) {
        EXPECT_NE(result.stall.find(part), std::string::npos) << result.stall;
    }
}

TEST(PlayLedgerTest, AnAmountIsTheLastNumberThePanelShows) {
    // "Seeds 2 of 400" must give the price and not the count before it. Text without digits gives
    // 0, and a number too long for the type is capped at 2 to the power of 40.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"The bank has lent you 10000 coins.", 10000},
        {"You have purchased Seeds 2 of 400 coins", 400},
        {"-250", -250},
        {"no amount", 0},
        {"", 0},
        {"99999999999999999999999999", std::int64_t{1} << 40},
    };
    for (const auto& [text, amount] : cases) {
        EXPECT_EQ(PlayLedger::AmountIn(text), amount) << text;
    }
}

TEST(PlayLedgerTest, LinesGroupTheDigitsOfAnAmount) {
    // The minus sign is not counted as a digit, so -250 gets no comma while -1234567 gets two.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {8340, "8,340"},
        {-250, "-250"},
        {-1234567, "-1,234,567"},
        {2147483647, "2,147,483,647"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(PlayLedger::Grouped(amount), text);
    }
}

TEST(PlayLedgerTest, AClockReadingIsAShareOfThePlaysOwnAllowance) {
    struct Case {
        PlayLedger::Play play;
        const char* clock;
        bool relaxed;
        std::optional<int> share;
    };
    // A play is written as mission, level and chore, with a zero for whichever of the last two it
    // is not. 02:05 is 125 s of mission 1's 250 s, hence 50; a share never passes 100, and an
    // empty clock text gives no share, which differs from a share of 0.
    const Case cases[] = {
        {{1, 0, 1}, "01:40", false, 50},  // a chore's 200 s, not mission 1's 250 s
        {{1, 3, 0}, "02:05", false, 50},  {{5, 7, 0}, "00:00", false, 0},
        {{1, 0, 9}, "01:30", true, 50},  // 120 s made half as long again
        {{2, 1, 0}, "09:59", false, 100}, {{1, 1, 0}, "", false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayLedger::ShareLeft(c.play, c.clock, c.relaxed), c.share) << c.clock;
    }
}

TEST(AutoplayProgramTest, HeadlessAutoplayFinishesTheCampaignFromTheStoredProgress) {
    const std::filesystem::path folder = furrowick::testing::MakeTempFolder("furrowick-autoplay");
    ASSERT_FALSE(folder.empty());
    const std::filesystem::path path = folder / "prefs.db";
    std::string error;
    {
        // The inner block ends this store's life before the program opens the same file.
        const auto prefs = SqlitePreferenceStore::Open(path, {}, error);
        ASSERT_NE(prefs, nullptr) << error;
        // Everything but the last sale.
        for (int m = 1; m <= 5; ++m) {
            // Mission 5 stops at level 6, which leaves its level 7, the sale, as the only play to
            // do.
            for (int n = 1; n <= (m == 5 ? 6 : 7); ++n) {
                prefs->SetInt(StringData::LevelCompletionKey(m, n),
                              StringData::LevelCompletionValue(m, n));
            }
        }
        for (int n = 1; n <= 10; ++n) {
            prefs->SetInt(StringData::ChoreCompletionKey(n), StringData::ChoreCompletionValue(n));
        }
    }
    std::string prefsArg = path.string();
    std::vector<std::string> args{"furrowick", "--headless", "--autoplay", "--prefs", prefsArg};
    // These pointers lead into the strings of args, so args must neither grow nor go away before
    // Run returns.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    // Run executes inside the test process, where an earlier test may have left the flag set.
    Splash::FirstLaunch = false;
    EXPECT_EQ(Program::Run(static_cast<int>(argv.size()), argv.data()), 0);
    // Opened anew, so the value checked comes from the file the program wrote.
    const auto prefs = SqlitePreferenceStore::Open(path, {}, error);
    ASSERT_NE(prefs, nullptr) << error;
    EXPECT_EQ(prefs->GetInt(StringData::LevelCompletionKey(5, 7)),
              StringData::LevelCompletionValue(5, 7));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace fw
