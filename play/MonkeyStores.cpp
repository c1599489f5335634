/*
 * Writes preference stores that look like a campaign stopped at a chosen point, so that play can
 * start from there. Fill picks the numbers for a shape, CompleteUpTo writes the completion keys
 * and the current mission and level, and Settle marks the hints and choices such a player would
 * have behind them. Name and Named turn shapes into text and back.
 */
#include "play/MonkeyStores.h"

#include <limits>

#include "platform/prefs/PreferenceStore.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {
constexpr std::int32_t kMidCoins = 1800;
constexpr std::int32_t kMidXp = 740;
constexpr std::int32_t kNearEndCoins = 260;
constexpr std::int32_t kNearEndXp = 14;
// A few coins and XP short of the limit, so earning saturates within a few rewards.
constexpr std::int32_t kRichHeadroom = 1200;
constexpr std::int32_t kDebtLoans = 7;
constexpr std::int32_t kDebtCoins = 35;
}  // namespace

std::string_view MonkeyStores::Name(Shape shape) {
    switch (shape) {
        case Shape::Fresh:
            return "fresh";
        case Shape::MidCampaign:
            return "mid-campaign";
        case Shape::NearEnd:
            return "near-end";
        case Shape::Rich:
            return "rich";
        case Shape::InDebt:
            return "in-debt";
    }
    // Reached only by a value outside the enum.
    return "";
}

// The match is exact and goes through kShapes, so a new shape must be added there as well as to
// Name.
std::optional<MonkeyStores::Shape> MonkeyStores::Named(std::string_view name) {
    for (const Shape shape : kShapes) {
        if (Name(shape) == name) {
            return shape;
        }
    }
    return std::nullopt;
}

void MonkeyStores::Fill(Shape shape, PreferenceStore& prefs) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    switch (shape) {
        case Shape::Fresh:
            // Leaves before Settle, so nothing is written and the hints are still to come.
            return;
        case Shape::MidCampaign:
            // Missions 1 and 2 whole, mission 3 up to level 4; level 5 becomes the current one.
            CompleteUpTo(prefs, 3, 4);
            prefs.SetInt(StringData::kTotalCoins, kMidCoins);
            prefs.SetInt(StringData::kTotalXP, kMidXp);
            break;
        case Shape::NearEnd:
            CompleteUpTo(prefs, CampaignTable::kMissions, CampaignTable::kHarvestLevel);
            prefs.SetInt(StringData::kTotalCoins, kNearEndCoins);
            prefs.SetInt(StringData::kTotalXP, kNearEndXp);
            break;
        case Shape::Rich:
            // Stops exactly at the level before the chores, which leaves mission 2's chores open;
            // the next line names the first of them.
            CompleteUpTo(prefs, 2, CampaignTable::kChoresAfterLevel);
            prefs.SetInt(StringData::kChorePrefix, CampaignTable::FirstChore(2));
            prefs.SetInt(StringData::kTotalCoins, kMost - kRichHeadroom);
            prefs.SetInt(StringData::kTotalXP, kMost - kRichHeadroom);
            break;
        case Shape::InDebt:
            CompleteUpTo(prefs, 1, 3);
            prefs.SetInt(StringData::kTotalCoins, kDebtCoins);
            prefs.SetInt(StringData::kBankLoan, kDebtLoans * CampaignTable::kLoanAmount);
            break;
    }
    Settle(prefs);
}

void MonkeyStores::CompleteUpTo(PreferenceStore& prefs, int mission, int level) {
    for (int m = 1; m <= mission; ++m) {
        const int last = m < mission ? CampaignTable::kLevels : level;
        for (int l = 1; l <= last; ++l) {
            prefs.SetInt(StringData::LevelCompletionKey(m, l), 10 * m + l);
        }
        // Chores lie between two levels, so they count as done only when a level after them is.
        // Ending at kChoresAfterLevel itself writes none for that mission.
        if (last > CampaignTable::kChoresAfterLevel) {
            for (const int chore : {CampaignTable::FirstChore(m), CampaignTable::SecondChore(m)}) {
                prefs.SetInt(StringData::ChoreCompletionKey(chore), chore);
            }
        }
    }
    prefs.SetInt(StringData::kMission, mission);
    // The last level has no successor in its mission, so there the current level stays.
    prefs.SetInt(StringData::kLevel, level < CampaignTable::kLevels ? level + 1 : level);
}

// What a player who got this far has already answered: the controls, the hints, the skins.
void MonkeyStores::Settle(PreferenceStore& prefs) {
    prefs.SetInt(StringData::kControlSet, 1);
    for (const std::string_view hint :
         {StringData::kOnBoardingStartButton, StringData::kOnBoardingStore,
          StringData::kOnBoardingMissions, StringData::kOnBoardingLevels,
          StringData::kOnBoardingJoystick, StringData::kOnBoardingControls}) {
        prefs.SetInt(hint, 1);
    }
    for (const std::string_view key : {StringData::kTractorSkin, StringData::kHarvesterSkin,
                                       StringData::kTskin1Bought, StringData::kHskin1Bought}) {
        prefs.SetInt(key, 1);
    }
}

}  // namespace fw
