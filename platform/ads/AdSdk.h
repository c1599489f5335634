#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdLoader.h"
#include "platform/ads/BannerPosition.h"
#include "platform/ads/BannerSize.h"
#include "platform/ads/BannerView.h"

namespace fw {

// The ad network as the game reaches it (Services::ads). Every event of the objects it makes is
// delivered on the main thread from Update, which AdSdkPump calls at the start of each frame;
// an event is never raised inside the call that caused it, so a handler that asks again after a
// failure cannot recurse. The SDK must outlive the ad objects it made.
class AdSdk {
  public:
    virtual ~AdSdk() = default;

    virtual void SetAgeRestrictedUser(bool value) = 0;

    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                         BannerSize size,
                                                         BannerPosition position) = 0;
    // The network's banner size for a screen widthDp density-independent pixels wide.
    virtual BannerSize StickySize(int widthDp) = 0;
    virtual int PixelsToDp(int pixels) = 0;

    virtual std::unique_ptr<InterstitialLoader> CreateInterstitialLoader() = 0;
    virtual std::unique_ptr<RewardedAdLoader> CreateRewardedAdLoader() = 0;

    // Moves the SDK's clock on by a frame of real time and delivers the events that are due.
    virtual void Update(float unscaledDelta) = 0;
    // The back button (Escape on a desktop) goes to a full-screen ad first; true when it closed
    // one.
    virtual bool CloseOnBack() { return false; }
};

}  // namespace fw
