#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

class GameObject;
class Image;
class Text;

// The offers of a reward for watching an ad. A press records the reward type (1..8); 2 seconds
// of game time later the reward is granted and the offer cools down for 30 seconds, with a
// countdown and a filling ring on the inactive copy of its button. The grant follows the press
// alone: it never waits for an ad event.
//
// Types: 1 500 coins, 2 1000 coins on every second ad, 3 2000 coins on every third ad, 4 and 5
// 500 coins, 6 revive, 7 100 coins towards the rent, 8 triple XP.
class WatchAds : public Behaviour {
  public:
    GameObject* button500 = nullptr;
    GameObject* button1000 = nullptr;
    GameObject* button2000 = nullptr;
    GameObject* button500_Deactive = nullptr;
    GameObject* button1000_Deactive = nullptr;
    GameObject* button2000_Deactive = nullptr;
    Image* timerFill500 = nullptr;
    Image* timerFill1000 = nullptr;
    Image* timerFill2000 = nullptr;
    Text* timerText500 = nullptr;
    Text* timerText1000 = nullptr;
    Text* timerText2000 = nullptr;
    Text* twoAds = nullptr;
    Text* threeAds = nullptr;
    Text* twoAds_Deactive = nullptr;
    Text* threeAds_Deactive = nullptr;
    GameObject* buttonCoins = nullptr;
    GameObject* buttonCoins_Deactive = nullptr;
    Image* timerFillCoins = nullptr;
    Text* timerTextCoins = nullptr;
    GameObject* buttonCoins2 = nullptr;
    GameObject* buttonCoins2_Deactive = nullptr;
    Image* timerFillCoins2 = nullptr;
    Text* timerTextCoins2 = nullptr;
    GameObject* buttonToGainCoins = nullptr;
    GameObject* buttonToGainCoins_Deactive = nullptr;
    Image* timerFillToGainCoins = nullptr;
    Text* timerTextToGainCoins = nullptr;
    GameObject* xpButton = nullptr;
    GameObject* xpButton_Deactive = nullptr;
    Image* timerFillXp = nullptr;
    Text* timerTextXp = nullptr;
    GameObject* reviveButton = nullptr;
    GameObject* reviveButton_Deactive = nullptr;
    Image* timerFillRevive = nullptr;
    Text* timerTextRevive = nullptr;
    std::int32_t numberOfAds1000 = 0;
    std::int32_t numberOfAds2000 = 0;
    std::int32_t numberOfAdsReviveGame = 0;
    std::int32_t timeCounter500 = 0;
    std::int32_t timeCounter1000 = 0;
    std::int32_t timeCounter2000 = 0;
    std::int32_t timeCounterCoins = 0;
    std::int32_t timeCounterCoins2 = 0;
    std::int32_t timeCounterToGainCoins = 0;
    std::int32_t timeCounterXpMultiplier = 0;
    std::int32_t timeCounterReviveGame = 0;
    float totalAdsTime = 0.0f;
    std::int32_t rewardtype = 0;

    // What the offers reach in the scene that carries them, set by that scene: the mission
    // controller's revive after an ad and the level's XP with the label that shows its gain,
    // the hub's rent, its next step and the shortage panel that the rent closes. An offer whose
    // link is missing logs the error when it is granted.
    std::function<void()> reviveGame;
    std::function<std::int32_t()> levelXp;
    Text* xpGainedText = nullptr;
    std::function<std::int32_t()> requiredRent;
    std::function<void()> levelAfterWatchAdsOrXp;
    GameObject* shortagePanel = nullptr;

    void Start() override;

    // Bound to the offer buttons.
    void RewardedAd1();
    void RewardedAd2();
    void RewardedAd3();
    void RewardedAd4();
    void RewardedAd5();
    void RewardedAd6();
    void RewardedAd7();
    void RewardedAd8();

    // The grants.
    void WatchAd500();
    void WatchAd1000();
    void WatchAd2000();
    void WatchAdCoins();
    void WatchAdCoins2();
    void ReviveGame();
    void WatchAdToGainCoins();
    void XpMultiplier();

    void UpdateCoins(std::int32_t newCoins);
    Routine AdReward();

    static constexpr float kGrantDelay = 2.0f;
    static constexpr float kCoolDownSeconds = 30.0f;
    static constexpr int kCoolDownSteps = 30;

  private:
    enum class Offer { Coins500, Coins1000, Coins2000, Coins, Coins2, ToGainCoins, Xp, Revive };
    struct View {
        GameObject* active;
        GameObject* inactive;
        Image* fill;
        Text* text;
        std::int32_t* secondsLeft;
    };

    void Press(std::int32_t type);
    void Grant(std::int32_t type);
    View ViewOf(Offer offer);
    void StartCoolDown(Offer offer);
    Routine CoolDown(Offer offer);
    void SeriesStart(Offer offer);
    void SeriesEnd(Offer offer);
    void PlayCoinsCue() const;
};

}  // namespace fw
