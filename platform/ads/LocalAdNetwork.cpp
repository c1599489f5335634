/*
 * Fills ad requests from a rotating list of house ads, with timers standing in for a connection. A
 * load schedules an answer, and Update runs it once its delay is used up; the answer checks
 * reachability, then raises loaded or failedToLoad. Showing a full-screen ad hands two callbacks
 * to the one overlay the network holds: the first raises the reward from Update, the second
 * schedules dismissed when the overlay closes. Ad objects can be deleted while work is pending, so
 * a callback asks an AdLifetime watch before it touches one.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/device/Device.h"

namespace fw {

namespace {
// Timers count down in exact frame deltas; anything this close to zero is due.
constexpr float kDueMargin = 1e-5f;
// The screen density that density-independent pixels are measured against.
constexpr float kBaselineDpi = 160.0f;
}  // namespace

// ---- ad objects ------------------------------------------------------------------------

class LocalAdNetwork::Banner final : public BannerView {
  public:
    Banner(LocalAdNetwork& network, std::string adUnitId, BannerSize size, BannerPosition position)
        : network(network), adUnitId(std::move(adUnitId)), size(size), position(position) {
        // The network keeps a raw pointer, which Release erases; the banner must therefore stay at
        // this address until then.
        network.banners.push_back(this);
    }
    ~Banner() override { Release(); }

    void Load(const AdRequest& /*request*/) override {
        if (!lifetime.Alive()) {
            return;
        }
        // Reachability is asked when the answer runs, not here. Each call schedules its own
        // answer, so two loads give two.
        network.Schedule(network.options.latency, [this, watch = lifetime.Watcher()] {
            if (watch.Alive()) {
                Answer();
            }
        });
    }
    void Show() override {
        if (!lifetime.Alive() || wantShown) {
            return;
        }
        // May be set before an ad has loaded; the impression then waits for Answer.
        wantShown = true;
        ReportImpressionOnceVisible();
    }
    void Hide() override { wantShown = false; }
    void Destroy() override { Release(); }

    // Release leaves ad and wantShown as they were, so the lifetime test is what hides a destroyed
    // banner.
    bool Visible() const { return lifetime.Alive() && ad && wantShown; }
    BannerPlacement Placement() const { return {ad->title, ad->color, size, position}; }

  private:
    void Answer() {
        // A failed reload returns before ad is touched, so a banner that already has an ad goes on
        // showing it.
        if (!network.Online()) {
            failedToLoad.Raise(kNoNetwork);
            return;
        }
        ad = network.NextHouseAd();
        // Each loaded ad gets its own impression. If a loaded handler calls Show, that call
        // reports it and sets the flag, and the call below then does nothing.
        impressionReported = false;
        loaded.Raise();
        ReportImpressionOnceVisible();
    }
    void ReportImpressionOnceVisible() {
        if (!Visible() || impressionReported) {
            return;
        }
        // Hide does not clear this, so hiding and showing the same ad again reports nothing new.
        impressionReported = true;
        network.Post(lifetime, impression, 0.0f,
                     std::optional<std::string>(ImpressionData(adUnitId, *ad)));
    }
    void Release() {
        if (!lifetime.Alive()) {
            return;
        }
        // Ended first: pending answers and events are dropped, and the destructor's Release after
        // an explicit Destroy returns early.
        lifetime.End();
        CloseEvents();
        std::erase(network.banners, this);
    }

    LocalAdNetwork& network;
    std::string adUnitId;
    BannerSize size;
    BannerPosition position;
    AdLifetime lifetime;
    std::optional<HouseAd> ad;
    bool wantShown = false;
    bool impressionReported = false;
};

// One shown ad of either kind. The reward path is chosen at compile time, because only RewardedAd
// has a rewarded event to name.
template <class Ad>
class LocalAdNetwork::FullScreen final : public Ad {
  public:
    static constexpr bool kRewarded = std::is_same_v<Ad, RewardedAd>;

    FullScreen(LocalAdNetwork& network, std::string adUnitId, HouseAd ad)
        : network(network), adUnitId(std::move(adUnitId)), ad(std::move(ad)) {}
    ~FullScreen() override { Release(); }

    void Show() override {
        if (!lifetime.Alive()) {
            return;
        }
        // An ad can take the screen once. Being refused because another ad is up leaves
        // shownBefore false, so this one can still be shown later.
        if (shownBefore || network.overlay.showing) {
            network.Post(lifetime, this->failedToShow, 0.0f,
                         std::string(shownBefore ? "The ad was already shown"
                                                 : "Another ad is on the screen"));
            return;
        }
        shownBefore = true;
        onScreen = true;
        network.OpenOverlay(ad, RewardGrant(), Closing());
        // Due actions run in the order they were scheduled, so shown reaches the game before
        // impression.
        network.Post(lifetime, this->shown, 0.0f);
        network.Post(lifetime, this->impression, 0.0f,
                     std::optional<std::string>(ImpressionData(adUnitId, ad)));
    }
    void Destroy() override { Release(); }

  private:
    std::function<void()> RewardGrant() {
        if constexpr (kRewarded) {
            // The reward is copied at Show. An ad destroyed while on the screen fails the watch
            // and raises no reward.
            return [this, watch = lifetime.Watcher(), reward = network.options.reward] {
                if (watch.Alive()) {
                    this->rewarded.Raise(reward);
                }
            };
        } else {
            // The empty function is how OpenOverlay learns that the ad is not rewarded.
            return {};
        }
    }
    // Runs when the player closes the screen, whether or not the game still holds the ad.
    std::function<void()> Closing() {
        // The network and the dismissal raiser are captured apart from this, since the ad may be
        // gone by the time the player closes the screen; only onScreen needs the watch.
        return
            [this, &net = network, watch = lifetime.Watcher(), dismiss = this->dismissed.Raiser()] {
                if (watch.Alive()) {
                    onScreen = false;
                }
                net.Schedule(0.0f, dismiss);
            };
    }
    void Release() {
        if (!lifetime.Alive()) {
            return;
        }
        lifetime.End();
        // While the ad is on the screen its dismissal is still owed, so that event stays open. The
        // destructor of this final class also comes here, early enough for the virtual call to
        // reach RewardedAd's override and close rewarded too.
        if (onScreen) {
            this->CloseEventsButDismissed();
        } else {
            this->CloseEvents();
        }
    }

    LocalAdNetwork& network;
    std::string adUnitId;
    HouseAd ad;
    AdLifetime lifetime;
    bool shownBefore = false;
    bool onScreen = false;
};

template <class Ad>
class LocalAdNetwork::Loader final : public AdLoader<Ad> {
  public:
    explicit Loader(LocalAdNetwork& network) : network(network) {}

    void Load(const AdRequestConfiguration& configuration) override {
        // The unit id is copied because the configuration is only borrowed for this call.
        network.Schedule(network.options.latency,
                         [this, watch = lifetime.Watcher(), unit = configuration.adUnitId] {
                             if (watch.Alive()) {
                                 Answer(unit);
                             }
                         });
    }

  private:
    void Answer(const std::string& adUnitId) {
        if (!network.Online()) {
            this->failedToLoad.Raise(kNoNetwork);
            return;
        }
        // Declared as a pointer to Ad because loaded takes a non-const reference to exactly that
        // type, which a pointer to FullScreen could not bind to.
        std::unique_ptr<Ad> fresh =
            std::make_unique<FullScreen<Ad>>(network, adUnitId, network.NextHouseAd());
        this->loaded.Raise(fresh);
    }

    LocalAdNetwork& network;
    AdLifetime lifetime;
};

// ---- the network -----------------------------------------------------------------------

LocalAdNetwork::LocalAdNetwork(const Device& device) : LocalAdNetwork(device, Options{}) {}

LocalAdNetwork::LocalAdNetwork(const Device& device, Options o)
    : device(device), options(std::move(o)) {
    // NextHouseAd indexes this list and divides by its size, so it must never be empty.
    if (options.houseAds.empty()) {
        options.houseAds = ShippedHouseAds();
    }
}

LocalAdNetwork::~LocalAdNetwork() = default;

std::unique_ptr<BannerView> LocalAdNetwork::CreateBannerView(const std::string& adUnitId,
                                                             BannerSize size,
                                                             BannerPosition position) {
    return std::make_unique<Banner>(*this, adUnitId, size, position);
}

// The usual banner heights by width (phone, large phone, tablet), but never more than 15 % of
// the screen's height, so a phone held sideways keeps its picture; and never under the smallest
// banner an ad fills.
BannerSize LocalAdNetwork::StickySize(int widthDp) {
    constexpr int kSmallest = 50;
    constexpr double kMostOfHeight = 0.15;
    const int byWidth = widthDp < 468 ? kSmallest : (widthDp < 728 ? 60 : 90);
    const double heightDp = PixelsToDp(device.ScreenSize().y);
    const int byHeight = static_cast<int>(heightDp * kMostOfHeight);
    // The floor is applied last and wins over the height limit. A screen 844 by 390 dp gives 90 by
    // width and 58 by height, so 58; at 310 dp high the limit is 46, raised to 50.
    return {widthDp, std::max(std::min(byWidth, byHeight), kSmallest)};
}

// A display that reports no density, or not a number, counts pixels as dp; one that reports a
// vanishing density gives the most dp an int holds rather than an overflow.
int LocalAdNetwork::PixelsToDp(int pixels) {
    const float dpi = device.Dpi();
    // Written as a negation because every comparison with NaN is false, which sends NaN here too.
    if (!(dpi > 0.0f)) {
        return pixels;
    }
    // For example, 1080 pixels at 480 dpi are 1080 * 160 / 480 = 360 dp. The clamp must come
    // before the cast, as converting an out-of-range double to int is undefined.
    const double dp = static_cast<double>(pixels) * kBaselineDpi / dpi;
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(dp, -kLimit, kLimit));
}

std::unique_ptr<InterstitialLoader> LocalAdNetwork::CreateInterstitialLoader() {
    return std::make_unique<Loader<Interstitial>>(*this);
}

std::unique_ptr<RewardedAdLoader> LocalAdNetwork::CreateRewardedAdLoader() {
    return std::make_unique<Loader<RewardedAd>>(*this);
}

void LocalAdNetwork::Update(float unscaledDelta) {
    if (overlay.showing) {
        overlay.watchedSeconds += unscaledDelta;
        GrantRewardWhenDue();
    }
    // Work scheduled while the due actions run waits for the next Update.
    std::vector<Scheduled> waiting = std::exchange(scheduled, {});
    // Due actions are gathered before any runs, since an action may call Schedule and grow the
    // list this loop is refilling.
    std::vector<std::function<void()>> due;
    for (Scheduled& item : waiting) {
        item.remaining -= unscaledDelta;
        // With a latency of 0.5 and frames of 0.1, the fifth Update leaves about zero; the margin
        // keeps rounding from delaying the answer to a sixth. A delay of 0 is due even when the
        // delta is 0.
        if (item.remaining <= kDueMargin) {
            due.push_back(std::move(item.action));
        } else {
            scheduled.push_back(std::move(item));
        }
    }
    for (const auto& action : due) {
        action();
    }
}

bool LocalAdNetwork::CloseOnBack() {
    if (!overlay.showing) {
        return false;
    }
    CloseOverlay();
    return true;
}

void LocalAdNetwork::CloseOverlay() {
    if (!overlay.showing) {
        return;
    }
    // A showing overlay has a non-empty overlayClose, as OpenOverlay sets both and this clears
    // both. Dropping overlayReward forfeits a reward not yet due, such as after 1.5 of 2 seconds.
    const std::function<void()> close = std::exchange(overlayClose, {});
    overlayReward = {};
    overlay = Overlay{};
    close();
}

std::vector<LocalAdNetwork::BannerPlacement> LocalAdNetwork::VisibleBanners() const {
    std::vector<BannerPlacement> visible;
    // Release erases without reordering, so creation order holds.
    for (const Banner* banner : banners) {
        if (banner->Visible()) {
            visible.push_back(banner->Placement());
        }
    }
    return visible;
}

const std::vector<LocalAdNetwork::HouseAd>& LocalAdNetwork::ShippedHouseAds() {
    static const std::vector<HouseAd> ads{
        {"Golden Wheat Seeds: sow today, harvest tomorrow", {0.93f, 0.76f, 0.20f, 1.0f}},
        {"New paint for your tractor in the Garage", {0.80f, 0.22f, 0.18f, 1.0f}},
        {"Fresh milk from Furrowick Dairy", {0.55f, 0.78f, 0.95f, 1.0f}},
        {"Bigger fields wait in the next mission", {0.36f, 0.66f, 0.28f, 1.0f}},
    };
    return ads;
}

void LocalAdNetwork::Schedule(float delay, std::function<void()> action) {
    scheduled.push_back({delay, std::move(action)});
}

bool LocalAdNetwork::Online() const {
    return device.Reachability() != InternetReachability::NotReachable;
}

const LocalAdNetwork::HouseAd& LocalAdNetwork::NextHouseAd() {
    // Banners and both loaders share this rotation: with four ads the indexes run 0, 1, 2, 3, 0.
    // The reference points into options, and callers copy the ad.
    const HouseAd& ad = options.houseAds[nextHouseAd];
    nextHouseAd = (nextHouseAd + 1) % options.houseAds.size();
    return ad;
}

std::string LocalAdNetwork::ImpressionData(const std::string& adUnitId, const HouseAd& ad) {
    return R"({"network":"furrowick-house","adUnitId":")" + adUnitId + R"(","title":")" + ad.title +
           "\"}";
}

void LocalAdNetwork::OpenOverlay(const HouseAd& ad, std::function<void()> onReward,
                                 std::function<void()> onClose) {
    // Read before onReward is moved from below, after which its state is unspecified.
    const bool rewarded = static_cast<bool>(onReward);
    // The values follow the declaration order of Overlay's fields. Any earlier overlay is
    // overwritten, so callers check showing first.
    overlay = Overlay{true, rewarded, ad.title, ad.color, 0.0f, options.minimumWatchSeconds, false};
    overlayReward = std::move(onReward);
    overlayClose = std::move(onClose);
}

void LocalAdNetwork::GrantRewardWhenDue() {
    if (!overlay.rewarded || overlay.rewardGranted ||
        overlay.watchedSeconds + kDueMargin < overlay.minimumWatchSeconds) {
        return;
    }
    overlay.rewardGranted = true;
    // Moved to a local so that a reward handler which closes the overlay does not destroy the
    // function while it is running.
    const std::function<void()> grant = std::exchange(overlayReward, {});
    grant();
}

}  // namespace fw
