#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/AdEventLog.h"
#include "ads/AdHandlerGuard.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerSize.h"
#include "platform/ads/BannerView.h"
#include "platform/core/Behaviour.h"

namespace fw {

class AdSdk;

// The sticky banner at the top centre of the screen. The first copy survives every scene load;
// later copies remove themselves. Once shown, the banner stays up in every scene.
class YandexBanner : public Behaviour {
  public:
    static inline YandexBanner* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Replaces any held banner with a new one and starts loading it; it shows itself when
    // loaded.
    void RequestBanner();

    // The banner currently held, or null.
    const BannerView* HeldBanner() const { return banner.get(); }

    // Set by the scene.
    std::string bannerAdUnitId;

    // What happened, newest entry first; every entry also goes to the console log.
    AdEventLog message;

  private:
    static AdRequest CreateAdRequest() { return {}; }
    int GetScreenWidthDp(AdSdk& ads) const;
    void SubscribeBanner();
    void DestroyBanner();
    void DisplayMessage(std::string_view text);
    void ReserveStrip(bool shown);

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& error);
    void HandleAdClicked();
    void HandleLeftApplication();
    void HandleReturnedToApplication();
    void HandleImpression(const std::optional<std::string>& data);

    std::unique_ptr<BannerView> banner;
    BannerSize bannerSize;
    // A density-independent pixel is one pixel at this density.
    static constexpr float kBaselineDpi = 160.0f;
    // Silences the handlers once the wrapper is gone.
    AdHandlerGuard guard;
};

}  // namespace fw
