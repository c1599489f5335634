#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/AdEventLog.h"
#include "ads/AdHandlerGuard.h"
#include "ads/AdRetry.h"
#include "platform/ads/AdLoader.h"
#include "platform/ads/AdRequestConfiguration.h"
#include "platform/core/Behaviour.h"

namespace fw {

// Rewarded video ads. The first copy survives every scene load; later copies remove
// themselves. It asks for nothing until RequestRewardedAd is called; after that it keeps the
// next ad coming by itself: after a reward, after a closed ad and, backing off, after a failed
// load. Closing an ad releases that ad only, so an ad that loaded behind it waits for the next
// offer.
class YandexRewarded : public Behaviour {
  public:
    static inline YandexRewarded* instance = nullptr;
    // The ad network's public demo unit.
    static constexpr const char* kRewardedAdUnitId = "demo-rewarded-yandex";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void RequestRewardedAd();
    // Shows the loaded rewarded ad, or logs that none is ready; callers go on either way.
    void ShowRewardedAd();

    // The loaded rewarded ad, or null.
    const RewardedAd* HeldRewardedAd() const { return rewardedAd.get(); }

    // What happened, newest entry first; every entry also goes to the console log.
    AdEventLog message;

  private:
    static AdRequestConfiguration CreateAdRequest(const std::string& adUnitId) {
        return {adUnitId};
    }
    void SubscribeRewardedAd();
    void DestroyRewardedAd();
    void DisplayMessage(std::string_view text);

    void HandleAdLoaded(std::unique_ptr<RewardedAd>& loaded);
    void HandleAdFailedToLoad(const std::string& error);
    void HandleAdClicked();
    void HandleAdShown();
    void HandleAdDismissed();
    void HandleImpression(const std::optional<std::string>& data);
    void HandleAdFailedToShow(const std::string& error);
    void HandleRewarded(Reward reward);

    std::unique_ptr<RewardedAdLoader> rewardedAdLoader;
    std::unique_ptr<RewardedAd> rewardedAd;
    // Whether the held ad's events already reach the handlers.
    bool rewardedAdSubscribed = false;
    // Whether the held ad has been put on the screen.
    bool rewardedAdShown = false;
    // A load is under way.
    bool loading = false;
    // A failed load asks again from a later Update, never from inside the SDK's own call.
    AdRetry retry;
    // Silences the handlers once the wrapper is gone.
    AdHandlerGuard guard;
};

}  // namespace fw
