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

// Full-screen ads at breaks in play. The first copy survives every scene load; later copies
// remove themselves. After a dismissal it asks for the next ad by itself, and after a failed
// load too, backing off (AdRetry).
class YandexInterstitial : public Behaviour {
  public:
    static inline YandexInterstitial* instance = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void RequestInterstitial();
    // Shows the loaded interstitial, or logs that none is ready; callers go on either way.
    void ShowInterstitial();

    // The loaded interstitial not yet dismissed, or null.
    const Interstitial* HeldInterstitial() const { return interstitial.get(); }

    // Set by the scene.
    std::string interstitialAdUnitId;

    // What happened, newest entry first; every entry also goes to the console log.
    AdEventLog message;

  private:
    static AdRequestConfiguration CreateAdRequest(const std::string& adUnitId) {
        return {adUnitId};
    }
    void SubscribeInterstitial();
    void DestroyInterstitial();
    void DisplayMessage(std::string_view text);

    void HandleAdLoaded(std::unique_ptr<Interstitial>& loaded);
    void HandleAdFailedToLoad(const std::string& error);
    void HandleAdClicked();
    void HandleAdShown();
    void HandleAdDismissed();
    void HandleImpression(const std::optional<std::string>& data);
    void HandleAdFailedToShow(const std::string& error);

    std::unique_ptr<InterstitialLoader> interstitialAdLoader;
    std::unique_ptr<Interstitial> interstitial;
    // Whether the held interstitial's events already reach the handlers.
    bool interstitialSubscribed = false;
    // A failed load asks again from a later Update, never from inside the SDK's own call.
    AdRetry retry;
    // Silences the handlers once the wrapper is gone.
    AdHandlerGuard guard;
};

}  // namespace fw
