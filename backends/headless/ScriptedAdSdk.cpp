/*
 * Stands in for an ad network by recording each call the game makes and delivering ad events from
 * a queue that Update drains. Events come either from the automatic fill and show settings or from
 * the Queue methods, which a test or bot calls. Ads and loaders register themselves as the latest
 * of their kind when built, and a queued event looks up its receiver when it runs, not when it is
 * queued. A full-screen ad that is showing is tracked apart from the latest one, so its screen can
 * still close after the game has destroyed it.
 */
#include "backends/headless/ScriptedAdSdk.h"

#include <string_view>
#include <type_traits>

#include "platform/ads/AdLifetime.h"

namespace fw {

namespace {
template <class Ad>
constexpr const char* KindName() {
    if constexpr (std::is_same_v<Ad, Interstitial>) {
        return "Interstitial";
    } else {
        return "Rewarded";
    }
}

std::string BoolText(bool value) {
    return value ? "true" : "false";
}
}  // namespace

// ---- ad objects ------------------------------------------------------------------------

class ScriptedAdSdk::Banner final : public BannerView {
  public:
    // A new banner takes over as the target of queued events, even while an older one still
    // exists.
    Banner(ScriptedAdSdk& sdk, std::string adUnitId) : sdk(sdk), adUnitId(std::move(adUnitId)) {
        sdk.latestBanner = this;
    }
    ~Banner() override {
        // A banner built before this one was deleted has already taken the slot, which must then
        // stay as it is.
        if (sdk.latestBanner == this) {
            sdk.latestBanner = nullptr;
        }
    }

    void Load(const AdRequest& /*request*/) override {
        Record("Banner.Load(" + adUnitId + ")");
        // autoFill is read at the call, so switching it on later does not fill this request.
        if (!lifetime.Alive() || !sdk.autoFill) {
            return;
        }
        // The banner may be gone when the queue runs, so the watcher is asked before this is
        // touched.
        sdk.Enqueue([this, watch = lifetime.Watcher()] {
            if (watch.Alive()) {
                Deliver("loaded", loaded);
            }
        });
    }
    void Show() override { Record("Banner.Show()"); }
    void Hide() override { Record("Banner.Hide()"); }
    void Destroy() override {
        // Recorded before the lifetime ends, so the first Destroy has no "after Destroy" mark and
        // a second one does.
        Record("Banner.Destroy()");
        lifetime.End();
        CloseEvents();
    }

    bool Live() const { return lifetime.Alive(); }
    template <class... Params, class... Values>
    void Deliver(const char* name, AdEvent<Params...>& event, const Values&... values) {
        // Noted before the handlers run, since a handler may delete the banner and no member can
        // be used after that.
        sdk.NoteDelivered(std::string("Banner.") + name);
        event.Raise(values...);
    }

  private:
    void Record(const std::string& call) {
        sdk.Record(lifetime.Alive() ? call : call + " after Destroy");
    }

    ScriptedAdSdk& sdk;
    std::string adUnitId;
    AdLifetime lifetime;
};

// An interstitial or rewarded ad. Show puts it on screen in the SDK's shared state, where it stays
// until a dismissal or a failure to show closes it. Destroy ends its events but leaves an open
// screen up.
template <class Ad>
class ScriptedAdSdk::FullScreen final : public Ad {
  public:
    explicit FullScreen(ScriptedAdSdk& sdk) : sdk(sdk) { sdk.LatestOf<Ad>().ad = this; }
    ~FullScreen() override {
        Latest<Ad>& latest = sdk.LatestOf<Ad>();
        if (latest.ad == this) {
            latest.ad = nullptr;
        }
        // Only the pointer is cleared: screenUp and the kept dismissal remain, so the screen can
        // still be dismissed after the ad is deleted.
        if (latest.onScreen == this) {
            latest.onScreen = nullptr;
        }
    }

    void Show() override {
        Record(".Show()");
        if (!lifetime.Alive()) {
            return;
        }
        Latest<Ad>& latest = sdk.LatestOf<Ad>();
        latest.onScreen = this;
        // Kept in the SDK rather than reached through the ad, which may be deleted before the
        // dismissal is delivered.
        latest.dismissOnScreen = this->dismissed.Raiser();
        latest.screenUp = true;
        if (!sdk.autoShow) {
            return;
        }
        // Queued together, these run in one Update in this order: shown, impression, the reward
        // for a rewarded ad, then dismissed.
        sdk.QueueAdEvent<Ad>("shown", &FullScreenAd::shown);
        sdk.QueueAdEvent<Ad>("impression", &FullScreenAd::impression,
                             std::optional<std::string>(R"({"network":"scripted"})"));
        // The branch must be compile-time: the rewarded event is a member of RewardedAd, so this
        // call would not compile for an interstitial.
        if constexpr (std::is_same_v<Ad, RewardedAd>) {
            sdk.QueueAdEvent<Ad>("rewarded", &RewardedAd::rewarded, sdk.autoReward);
        }
        sdk.QueueDismissed<Ad>();
    }
    void Destroy() override {
        Record(".Destroy()");
        if (!lifetime.Alive()) {
            return;
        }
        lifetime.End();
        const Latest<Ad>& latest = sdk.LatestOf<Ad>();
        // Destroying the ad that is showing keeps its dismissed event open, so the game still
        // hears the screen close. In any other case every event is closed.
        if (latest.screenUp && latest.onScreen == this) {
            this->CloseEventsButDismissed();
        } else {
            this->CloseEvents();
        }
    }

    bool Live() const { return lifetime.Alive(); }
    template <class... Params, class... Values>
    void Deliver(const char* name, AdEvent<Params...>& event, const Values&... values) {
        sdk.NoteDelivered(std::string(KindName<Ad>()) + "." + name);
        event.Raise(values...);
    }

  private:
    void Record(const char* call) {
        const std::string line = KindName<Ad>() + std::string(call);
        sdk.Record(lifetime.Alive() ? line : line + " after Destroy");
    }

    ScriptedAdSdk& sdk;
    AdLifetime lifetime;
};

// Builds a new ad for each successful load. A loader serves repeated Load calls, and each one
// queues its own delivery when autoFill is on.
template <class Ad>
class ScriptedAdSdk::Loader final : public AdLoader<Ad> {
  public:
    explicit Loader(ScriptedAdSdk& sdk) : sdk(sdk) { sdk.LatestOf<Ad>().loader = this; }
    ~Loader() override {
        if (sdk.LatestOf<Ad>().loader == this) {
            sdk.LatestOf<Ad>().loader = nullptr;
        }
    }

    void Load(const AdRequestConfiguration& configuration) override {
        sdk.Record(std::string(KindName<Ad>()) + ".Load(" + configuration.adUnitId + ")");
        if (!sdk.autoFill) {
            return;
        }
        // The loader may be deleted before the queue runs, so the watcher guards this.
        sdk.Enqueue([this, watch = lifetime.Watcher()] {
            if (watch.Alive()) {
                DeliverLoaded();
            }
        });
    }

    // The new ad becomes the latest as it is built, before any handler sees it. Handlers take
    // ownership by moving it out of fresh; if none does, it is destroyed on return and the latest
    // slot goes back to null.
    void DeliverLoaded() {
        std::unique_ptr<Ad> fresh = std::make_unique<FullScreen<Ad>>(sdk);
        sdk.NoteDelivered(std::string(KindName<Ad>()) + ".loaded");
        this->loaded.Raise(fresh);
    }
    void DeliverFailed(const std::string& message) {
        sdk.NoteDelivered(std::string(KindName<Ad>()) + ".failedToLoad");
        this->failedToLoad.Raise(message);
    }

  private:
    ScriptedAdSdk& sdk;
    AdLifetime lifetime;
};

// ---- the SDK ---------------------------------------------------------------------------

ScriptedAdSdk::ScriptedAdSdk() = default;
ScriptedAdSdk::~ScriptedAdSdk() = default;

void ScriptedAdSdk::SetAgeRestrictedUser(bool value) {
    ageRestricted = value;
    Record("SetAgeRestrictedUser(" + BoolText(value) + ")");
}

// Size and position go into the record only; the banner itself keeps just its unit id.
std::unique_ptr<BannerView> ScriptedAdSdk::CreateBannerView(const std::string& adUnitId,
                                                            BannerSize size,
                                                            BannerPosition position) {
    Record("CreateBannerView(" + adUnitId + ", " + std::to_string(size.width) + "x" +
           std::to_string(size.height) + ", " + std::string(BannerPositionName(position)) + ")");
    return std::make_unique<Banner>(*this, adUnitId);
}

// Height steps up with width: 467 gives 50, 468 gives 60 and 728 gives 90.
BannerSize ScriptedAdSdk::StickySize(int widthDp) {
    Record("StickySize(" + std::to_string(widthDp) + ")");
    return {widthDp, widthDp < 468 ? 50 : (widthDp < 728 ? 60 : 90)};
}

// The fraction is cut off, not rounded: at 3 pixels per dp, 100 pixels give 33. pixelsPerDp must
// not be zero.
int ScriptedAdSdk::PixelsToDp(int pixels) {
    Record("PixelsToDp(" + std::to_string(pixels) + ")");
    return static_cast<int>(static_cast<float>(pixels) / pixelsPerDp);
}

std::unique_ptr<InterstitialLoader> ScriptedAdSdk::CreateInterstitialLoader() {
    Record("CreateInterstitialLoader()");
    return std::make_unique<Loader<Interstitial>>(*this);
}

std::unique_ptr<RewardedAdLoader> ScriptedAdSdk::CreateRewardedAdLoader() {
    Record("CreateRewardedAdLoader()");
    return std::make_unique<Loader<RewardedAd>>(*this);
}

void ScriptedAdSdk::Update(float /*unscaledDelta*/) {
    // What the deliveries queue in turn waits for the next frame.
    const std::vector<std::function<void()>> batch = std::exchange(pending, {});
    // Iterating the swapped-out batch also keeps the loop valid when a delivery adds to pending.
    for (const auto& delivery : batch) {
        delivery();
    }
}

template <class Ad>
ScriptedAdSdk::Latest<Ad>& ScriptedAdSdk::LatestOf() {
    if constexpr (std::is_same_v<Ad, Interstitial>) {
        return interstitials;
    } else {
        return rewardeds;
    }
}

// The loader is looked up at delivery, so one created after this call can receive the event, and
// with no loader left nothing happens. autoFill is not consulted.
template <class Ad>
void ScriptedAdSdk::QueueLoaded() {
    Enqueue([this] {
        if (Loader<Ad>* loader = LatestOf<Ad>().loader) {
            loader->DeliverLoaded();
        }
    });
}

template <class Ad>
void ScriptedAdSdk::QueueFailed(std::string message) {
    Enqueue([this, message] {
        if (Loader<Ad>* loader = LatestOf<Ad>().loader) {
            loader->DeliverFailed(message);
        }
    });
}

// Picks the ad that full-screen events go to: the one on screen while a screen is up, otherwise
// the latest. If the ad on screen was destroyed or deleted the result is null, with no fallback to
// the latest, so its events are dropped.
template <class Ad>
ScriptedAdSdk::FullScreen<Ad>* ScriptedAdSdk::Target() {
    Latest<Ad>& latest = LatestOf<Ad>();
    FullScreen<Ad>* ad = latest.screenUp ? latest.onScreen : latest.ad;
    return ad && ad->Live() ? ad : nullptr;
}

// Owner is separate from Ad because shared events such as shown belong to FullScreenAd and
// rewarded belongs to RewardedAd. The values are copied into the closure, as they are used only in
// a later Update.
template <class Ad, class Owner, class... Params, class... Values>
void ScriptedAdSdk::QueueAdEvent(const char* name, AdEvent<Params...> Owner::*event,
                                 Values... values) {
    Enqueue([this, name, event, values...] {
        FullScreen<Ad>* ad = Target<Ad>();
        if (!ad) {
            return;
        }
        // Compared as text, since comparing the raw pointers would not compare the names. The
        // screen closes before the handlers run, so one that shows another ad does not have its
        // new screen cleared afterwards.
        if (std::string_view(name) == "failedToShow") {
            CloseScreen<Ad>();
        }
        ad->Deliver(name, ad->*event, values...);
    });
}

// Clears the on-screen state and hands back the kept dismissal. The caller decides whether to
// raise it: QueueDismissed does, while a failure to show drops it.
template <class Ad>
std::function<void()> ScriptedAdSdk::CloseScreen() {
    Latest<Ad>& latest = LatestOf<Ad>();
    latest.screenUp = false;
    latest.onScreen = nullptr;
    return std::exchange(latest.dismissOnScreen, {});
}

template <class Ad>
void ScriptedAdSdk::QueueDismissed() {
    Enqueue([this] {
        Latest<Ad>& latest = LatestOf<Ad>();
        if (!latest.screenUp) {
            // With no screen up, the event goes to the latest ad if that is still live.
            if (FullScreen<Ad>* ad = Target<Ad>()) {
                ad->Deliver("dismissed", ad->dismissed);
            }
            return;
        }
        // The screen closes whether or not the game still holds the ad.
        const std::function<void()> dismiss = CloseScreen<Ad>();
        NoteDelivered(std::string(KindName<Ad>()) + ".dismissed");
        // Called through the kept function, as Target would find nothing for a destroyed ad. The
        // state is already cleared, so a handler may show the next ad from here.
        dismiss();
    });
}

template <class... Params, class... Values>
void ScriptedAdSdk::QueueBannerEvent(const char* name, AdEvent<Params...> BannerView::*event,
                                     Values... values) {
    Enqueue([this, name, event, values...] {
        // A banner that was destroyed but not yet deleted is still the latest, hence the Live
        // check.
        if (latestBanner && latestBanner->Live()) {
            latestBanner->Deliver(name, latestBanner->*event, values...);
        }
    });
}

void ScriptedAdSdk::QueueBannerLoaded() {
    QueueBannerEvent("loaded", &BannerView::loaded);
}
void ScriptedAdSdk::QueueBannerFailed(std::string message) {
    QueueBannerEvent("failedToLoad", &BannerView::failedToLoad, std::move(message));
}
void ScriptedAdSdk::QueueBannerClicked() {
    QueueBannerEvent("clicked", &BannerView::clicked);
}
void ScriptedAdSdk::QueueBannerLeftApplication() {
    QueueBannerEvent("leftApplication", &BannerView::leftApplication);
}
void ScriptedAdSdk::QueueBannerReturnedToApplication() {
    QueueBannerEvent("returnedToApplication", &BannerView::returnedToApplication);
}
void ScriptedAdSdk::QueueBannerImpression(std::optional<std::string> rawData) {
    QueueBannerEvent("impression", &BannerView::impression, std::move(rawData));
}

void ScriptedAdSdk::QueueInterstitialLoaded() {
    QueueLoaded<Interstitial>();
}
// Reports a failed load through the loader; a failure to show goes to an ad instead.
void ScriptedAdSdk::QueueInterstitialFailed(std::string message) {
    QueueFailed<Interstitial>(std::move(message));
}
void ScriptedAdSdk::QueueInterstitialClicked() {
    QueueAdEvent<Interstitial>("clicked", &FullScreenAd::clicked);
}
void ScriptedAdSdk::QueueInterstitialShown() {
    QueueAdEvent<Interstitial>("shown", &FullScreenAd::shown);
}
// The name must match the text QueueAdEvent tests for, or the screen would stay up after the
// failure.
void ScriptedAdSdk::QueueInterstitialFailedToShow(std::string message) {
    QueueAdEvent<Interstitial>("failedToShow", &FullScreenAd::failedToShow, std::move(message));
}
void ScriptedAdSdk::QueueInterstitialImpression(std::optional<std::string> rawData) {
    QueueAdEvent<Interstitial>("impression", &FullScreenAd::impression, std::move(rawData));
}
void ScriptedAdSdk::QueueInterstitialDismissed() {
    QueueDismissed<Interstitial>();
}

void ScriptedAdSdk::QueueRewardedLoaded() {
    QueueLoaded<RewardedAd>();
}
void ScriptedAdSdk::QueueRewardedFailed(std::string message) {
    QueueFailed<RewardedAd>(std::move(message));
}
void ScriptedAdSdk::QueueRewardedClicked() {
    QueueAdEvent<RewardedAd>("clicked", &FullScreenAd::clicked);
}
void ScriptedAdSdk::QueueRewardedShown() {
    QueueAdEvent<RewardedAd>("shown", &FullScreenAd::shown);
}
void ScriptedAdSdk::QueueRewardedFailedToShow(std::string message) {
    QueueAdEvent<RewardedAd>("failedToShow", &FullScreenAd::failedToShow, std::move(message));
}
void ScriptedAdSdk::QueueRewardedImpression(std::optional<std::string> rawData) {
    QueueAdEvent<RewardedAd>("impression", &FullScreenAd::impression, std::move(rawData));
}
void ScriptedAdSdk::QueueRewarded(Reward reward) {
    QueueAdEvent<RewardedAd>("rewarded", &RewardedAd::rewarded, std::move(reward));
}
// Dismissal has its own path because it must get through even when the ad on screen has been
// destroyed, which QueueAdEvent would skip.
void ScriptedAdSdk::QueueRewardedDismissed() {
    QueueDismissed<RewardedAd>();
}

}  // namespace fw
