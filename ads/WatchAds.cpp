/*
 * Grants the reward of a pressed offer and runs that offer's cool-down. A press stores its type
 * and starts AdReward, which waits and passes the type to Grant; the method chosen there does its
 * work and starts CoolDown. CoolDown finds the offer's widgets and counter through ViewOf, so one
 * routine serves every offer. The offers paid over several ads are credited from SeriesStart as a
 * cool-down begins, and SeriesEnd moves their progress labels on. Start has to run before the
 * first cool-down, since it sets the divisor for the ring's fill.
 */
#include "ads/WatchAds.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "ads/YandexRewarded.h"
#include "platform/core/Engine.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"
#include "state/Wallet.h"

namespace fw {

namespace {

// Pads to two digits, so 5 reads 05s; the buffer has room for the longest 32-bit value with its
// sign and suffix.
std::string Seconds(std::int32_t left) {
    char label[16];
    std::snprintf(label, sizeof label, "%02ds", static_cast<int>(left));
    return label;
}

// Returns a reference, so the fallback for a null label has to be a static that outlives the call.
const std::string& TextOf(const Text* label) {
    static const std::string none;
    return label ? label->text : none;
}
}  // namespace

void WatchAds::Start() {
    totalAdsTime = kCoolDownSeconds;
    // Have an ad ready for the first press.
    if (YandexRewarded::instance && !YandexRewarded::instance->HeldRewardedAd()) {
        YandexRewarded::instance->RequestRewardedAd();
    }
}

void WatchAds::RewardedAd1() {
    Press(1);
}
void WatchAds::RewardedAd2() {
    Press(2);
}
void WatchAds::RewardedAd3() {
    Press(3);
}
void WatchAds::RewardedAd4() {
    Press(4);
}
void WatchAds::RewardedAd5() {
    Press(5);
}
void WatchAds::RewardedAd6() {
    Press(6);
}
void WatchAds::RewardedAd7() {
    Press(7);
}
void WatchAds::RewardedAd8() {
    Press(8);
}

void WatchAds::Press(std::int32_t type) {
    rewardtype = type;
    StartRoutine(AdReward());
}

// An exception from the grant is caught and logged here rather than leaving the routine; whatever
// the grant did before throwing stays done.
Routine WatchAds::AdReward() {
    co_await WaitForSeconds(kGrantDelay);
    try {
        Grant(rewardtype);
    } catch (const std::exception& error) {
        GetEngine().Log(std::string("WatchAds: ") + error.what());
    }
}

void WatchAds::Grant(std::int32_t type) {
    switch (type) {
        case 1:
            WatchAd500();
            break;
        case 2:
            WatchAd1000();
            break;
        case 3:
            WatchAd2000();
            break;
        case 4:
            WatchAdCoins();
            break;
        case 5:
            WatchAdCoins2();
            break;
        case 6:
            ReviveGame();
            break;
        case 7:
            WatchAdToGainCoins();
            break;
        case 8:
            XpMultiplier();
            break;
        default:
            break;
    }
}

void WatchAds::UpdateCoins(std::int32_t newCoins) {
    // The wallet's change notice redraws whichever wallet this scene shows.
    if (Wallet::instance) {
        Wallet::instance->Earn(newCoins);
    }
    PlayCoinsCue();
}

void WatchAds::WatchAd500() {
    UpdateCoins(CampaignTable::kOfferCoins);
    StartCoolDown(Offer::Coins500);
}

// Credits nothing itself: SeriesStart pays on the second ad of the pair, as its cool-down begins.
void WatchAds::WatchAd1000() {
    StartCoolDown(Offer::Coins1000);
}

void WatchAds::WatchAd2000() {
    StartCoolDown(Offer::Coins2000);
}

void WatchAds::WatchAdCoins() {
    UpdateCoins(CampaignTable::kOfferCoins);
    StartCoolDown(Offer::Coins);
}

void WatchAds::WatchAdCoins2() {
    UpdateCoins(CampaignTable::kOfferCoins);
    StartCoolDown(Offer::Coins2);
}

// With no link set it throws before the cue and the cool-down, so the offer's button is left as it
// was.
void WatchAds::ReviveGame() {
    if (!reviveGame) {
        throw std::runtime_error("no mission controller to revive");
    }
    reviveGame();
    PlayCoinsCue();
    StartCoolDown(Offer::Revive);
}

// The top-up is credited before the rent is tested, so that it can count towards the rent. The
// coins and the cool-down stand even when a hub link turns out to be missing or the rent is still
// not covered.
void WatchAds::WatchAdToGainCoins() {
    UpdateCoins(CampaignTable::kRentTopUpCoins);
    StartCoolDown(Offer::ToGainCoins);
    if (!requiredRent || !levelAfterWatchAdsOrXp) {
        throw std::runtime_error("no hub to pay the rent to");
    }
    if (!Wallet::instance || !Wallet::instance->Covers(requiredRent())) {
        return;
    }
    Hud::Show(shortagePanel, false);
    levelAfterWatchAdsOrXp();
}

void WatchAds::XpMultiplier() {
    if (!levelXp) {
        throw std::runtime_error("no mission controller for the level's XP");
    }
    // Widened before multiplying: three times 800,000,000 XP is 2,400,000,000, more than a signed
    // 32-bit integer can hold.
    const std::int64_t gained =
        static_cast<std::int64_t>(CampaignTable::kXpOfferFactor) * levelXp();
    if (!Wallet::instance) {
        throw std::runtime_error("no wallet to add the XP to");
    }
    Wallet::instance->EarnXp(gained);
    Hud::Write(xpGainedText, std::to_string(gained));
    PlayCoinsCue();
    StartCoolDown(Offer::Xp);
}

// Every Offer value needs a case here: CoolDown writes through secondsLeft without a null check,
// and the empty view at the end leaves that pointer null.
WatchAds::View WatchAds::ViewOf(Offer offer) {
    switch (offer) {
        case Offer::Coins500:
            return {button500, button500_Deactive, timerFill500, timerText500, &timeCounter500};
        case Offer::Coins1000:
            return {button1000, button1000_Deactive, timerFill1000, timerText1000,
                    &timeCounter1000};
        case Offer::Coins2000:
            return {button2000, button2000_Deactive, timerFill2000, timerText2000,
                    &timeCounter2000};
        case Offer::Coins:
            return {buttonCoins, buttonCoins_Deactive, timerFillCoins, timerTextCoins,
                    &timeCounterCoins};
        case Offer::Coins2:
            return {buttonCoins2, buttonCoins2_Deactive, timerFillCoins2, timerTextCoins2,
                    &timeCounterCoins2};
        case Offer::ToGainCoins:
            return {buttonToGainCoins, buttonToGainCoins_Deactive, timerFillToGainCoins,
                    timerTextToGainCoins, &timeCounterToGainCoins};
        case Offer::Xp:
            return {xpButton, xpButton_Deactive, timerFillXp, timerTextXp,
                    &timeCounterXpMultiplier};
        case Offer::Revive:
            return {reviveButton, reviveButton_Deactive, timerFillRevive, timerTextRevive,
                    &timeCounterReviveGame};
    }
    return {};
}

void WatchAds::StartCoolDown(Offer offer) {
    StartRoutine(CoolDown(offer));
}

Routine WatchAds::CoolDown(Offer offer) {
    const View view = ViewOf(offer);
    *view.secondsLeft = kCoolDownSteps;
    Hud::Show(view.active, false);
    Hud::Show(view.inactive, true);
    SeriesStart(offer);
    // The counter falls as the ring fills: step 1 leaves 29s and a fill of 1/30, step 15 leaves
    // 15s and 0.5, and step 30 ends at 00s and 1.0.
    for (int step = 1; step <= kCoolDownSteps; ++step) {
        co_await WaitForSeconds(1.0f);
        --*view.secondsLeft;
        Hud::Write(view.text, Seconds(*view.secondsLeft));
        if (view.fill) {
            view.fill->SetFillAmount(static_cast<float>(step) / totalAdsTime);
        }
    }
    Hud::Show(view.active, true);
    Hud::Show(view.inactive, false);
    SeriesEnd(offer);
}

void WatchAds::SeriesStart(Offer offer) {
    if (offer == Offer::Coins1000) {
        // The series of two counts by what its button says.
        if (TextOf(twoAds) == "1/2") {
            // SeriesEnd adds one after the countdown, so this 1 becomes 2 and closes the pair with
            // 0/2, while the 0 in the other branch becomes 1 and shows 1/2.
            numberOfAds1000 = 1;
            UpdateCoins(CampaignTable::kTwoAdsCoins);
            Hud::Write(twoAds_Deactive, "2/2");
        } else {
            numberOfAds1000 = 0;
            Hud::Write(twoAds_Deactive, "1/2");
        }
    } else if (offer == Offer::Coins2000) {
        // This label still shows the ads finished so far, so 2/3 means that the third is now under
        // way.
        if (TextOf(threeAds) == "2/3") {
            UpdateCoins(CampaignTable::kThreeAdsCoins);
        }
        if (numberOfAds2000 >= 0 && numberOfAds2000 <= 2) {
            // Counts the ad under way as well: with two finished, the inactive button reads 3/3.
            Hud::Write(threeAds_Deactive, std::to_string(numberOfAds2000 + 1) + "/3");
        }
    } else if (offer == Offer::Revive) {
        numberOfAdsReviveGame = 0;
    }
}

// Runs once the button is active again. The counter for three ads wraps to 0 here after the third,
// whereas the counter for two stays at 2 until SeriesStart sets it from the label.
void WatchAds::SeriesEnd(Offer offer) {
    if (offer == Offer::Coins1000) {
        ++numberOfAds1000;
        Hud::Write(twoAds, numberOfAds1000 == 2 ? "0/2" : std::to_string(numberOfAds1000) + "/2");
    } else if (offer == Offer::Coins2000) {
        ++numberOfAds2000;
        if (numberOfAds2000 == 3) {
            numberOfAds2000 = 0;
            Hud::Write(threeAds, "0/3");
        } else {
            Hud::Write(threeAds, std::to_string(numberOfAds2000) + "/3");
        }
    } else if (offer == Offer::Revive) {
        numberOfAdsReviveGame = 1;
    }
}

void WatchAds::PlayCoinsCue() const {
    if (SoundManager::instance) {
        SoundManager::instance->CoinsReceived();
    }
}

}  // namespace fw
