#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace fw {

// An ad SDK for tests. It records every call as a readable line ("SetAgeRestrictedUser(true)",
// "Interstitial.Load(unit)"; a call on a destroyed object gets " after Destroy") and delivers
// the events a test queues, in the order queued, at the next Update (the next frame). Each
// queued event goes to the most recently made object of its kind: the banner, the loader, or
// for a full-screen ad the one on the screen (Show puts it there until it is dismissed or fails
// to show), else the one its loader delivered last. An event for a destroyed object is dropped,
// except the dismissal of an ad that was destroyed while on the screen (see FullScreenAd).
// In auto-fill mode every load succeeds on the next frame; in auto-show mode every Show plays
// through on the next frame (shown, impression, rewarded for a rewarded ad, dismissed).
// The SDK must outlive the ad objects it made.
class ScriptedAdSdk : public AdSdk {
  public:
    ScriptedAdSdk();
    ~ScriptedAdSdk() override;

    void SetAgeRestrictedUser(bool value) override;
    bool AgeRestrictedUser() const { return ageRestricted; }
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                 BannerPosition position) override;
    // Heights of the usual banners: 50 below 468 dp, 60 below 728 dp, else 90.
    BannerSize StickySize(int widthDp) override;
    // Pixels divided by SetPixelsPerDp's density, truncated.
    int PixelsToDp(int pixels) override;
    std::unique_ptr<InterstitialLoader> CreateInterstitialLoader() override;
    std::unique_ptr<RewardedAdLoader> CreateRewardedAdLoader() override;
    void Update(float unscaledDelta) override;

    void SetAutoFill(bool value) { autoFill = value; }
    void SetAutoShow(bool value) { autoShow = value; }
    void SetPixelsPerDp(float value) { pixelsPerDp = value; }
    // What auto-show grants for a rewarded ad.
    void SetAutoReward(Reward value) { autoReward = std::move(value); }

    // Every call, oldest first.
    const std::vector<std::string>& Calls() const { return calls; }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    // Every event that reached a live object, as "Kind.event" ("Interstitial.loaded").
    const std::vector<std::string>& Delivered() const { return delivered; }

    void QueueBannerLoaded();
    void QueueBannerFailed(std::string message);
    void QueueBannerClicked();
    void QueueBannerLeftApplication();
    void QueueBannerReturnedToApplication();
    void QueueBannerImpression(std::optional<std::string> rawData);

    void QueueInterstitialLoaded();
    void QueueInterstitialFailed(std::string message);
    void QueueInterstitialClicked();
    void QueueInterstitialShown();
    void QueueInterstitialFailedToShow(std::string message);
    void QueueInterstitialImpression(std::optional<std::string> rawData);
    void QueueInterstitialDismissed();

    void QueueRewardedLoaded();
    void QueueRewardedFailed(std::string message);
    void QueueRewardedClicked();
    void QueueRewardedShown();
    void QueueRewardedFailedToShow(std::string message);
    void QueueRewardedImpression(std::optional<std::string> rawData);
    void QueueRewarded(Reward reward);
    void QueueRewardedDismissed();

  private:
    class Banner;
    template <class Ad>
    class Loader;
    template <class Ad>
    class FullScreen;
    template <class Ad>
    struct Latest {
        Loader<Ad>* loader = nullptr;
        FullScreen<Ad>* ad = nullptr;
        // The ad on the screen: null once deleted, while its dismissal can still be raised.
        FullScreen<Ad>* onScreen = nullptr;
        std::function<void()> dismissOnScreen;
        bool screenUp = false;
    };

    template <class Ad>
    Latest<Ad>& LatestOf();
    void Enqueue(std::function<void()> delivery) { pending.push_back(std::move(delivery)); }
    void Record(std::string call) { calls.push_back(std::move(call)); }
    void NoteDelivered(std::string event) { delivered.push_back(std::move(event)); }
    template <class Ad>
    void QueueLoaded();
    template <class Ad>
    void QueueFailed(std::string message);
    template <class Ad, class Owner, class... Params, class... Values>
    void QueueAdEvent(const char* name, AdEvent<Params...> Owner::*event, Values... values);
    template <class Ad>
    void QueueDismissed();
    // The ad that full-screen events go to, or null when it was destroyed.
    template <class Ad>
    FullScreen<Ad>* Target();
    // Takes the ad off the screen; answers the dismissal it still owes.
    template <class Ad>
    std::function<void()> CloseScreen();
    template <class... Params, class... Values>
    void QueueBannerEvent(const char* name, AdEvent<Params...> BannerView::*event,
                          Values... values);

    std::vector<std::function<void()>> pending;
    std::vector<std::string> calls;
    std::vector<std::string> delivered;
    Banner* latestBanner = nullptr;
    Latest<Interstitial> interstitials;
    Latest<RewardedAd> rewardeds;
    Reward autoReward{1, "reward"};
    float pixelsPerDp = 1.0f;
    bool autoFill = false;
    bool autoShow = false;
    bool ageRestricted = false;
};

}  // namespace fw
