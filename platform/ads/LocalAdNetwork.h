#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdLifetime.h"
#include "platform/ads/AdSdk.h"

namespace fw {

class Device;

// The ad network that ships with the game: it fills every request with one of a few house ads
// after a short latency, and fails with "No network connection" when the device is offline at
// the moment the answer is due, as a real network would. Its clock runs in real time from
// Update (AdSdkPump). While a full-screen ad is up, CurrentOverlay says what to draw and
// CloseOverlay is the close control. A rewarded ad raises rewarded on the frame it has been up
// for minimumWatchSeconds; closing it raises dismissed on the next frame.
class LocalAdNetwork : public AdSdk {
  public:
    struct HouseAd {
        std::string title;
        glm::vec4 color{1.0f};
    };

    struct Options {
        float latency = 0.5f;  // seconds of real time from a load to its answer
        // How long a rewarded ad must stay up before closing it earns the reward.
        float minimumWatchSeconds = 2.0f;
        Reward reward{1, "reward"};
        std::vector<HouseAd> houseAds;  // empty: the ads shipped with the game
    };

    // The full-screen ad on the screen, if any.
    struct Overlay {
        bool showing = false;
        bool rewarded = false;
        std::string title;
        glm::vec4 color{0.0f};
        float watchedSeconds = 0.0f;
        float minimumWatchSeconds = 0.0f;
        // Set when a rewarded ad has been up for minimumWatchSeconds and raised rewarded.
        bool rewardGranted = false;
        bool RewardEarned() const { return rewardGranted; }
    };

    // A banner on the screen.
    struct BannerPlacement {
        std::string title;
        glm::vec4 color{0.0f};
        BannerSize size;
        BannerPosition position = BannerPosition::TopCenter;
    };

    explicit LocalAdNetwork(const Device& device);
    LocalAdNetwork(const Device& device, Options options);
    ~LocalAdNetwork() override;

    void SetAgeRestrictedUser(bool value) override { ageRestricted = value; }
    bool AgeRestrictedUser() const { return ageRestricted; }
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                 BannerPosition position) override;
    BannerSize StickySize(int widthDp) override;
    int PixelsToDp(int pixels) override;
    std::unique_ptr<InterstitialLoader> CreateInterstitialLoader() override;
    std::unique_ptr<RewardedAdLoader> CreateRewardedAdLoader() override;
    void Update(float unscaledDelta) override;
    bool CloseOnBack() override;

    const Overlay& CurrentOverlay() const { return overlay; }
    // Takes the full-screen ad down; it raises dismissed on the next frame.
    void CloseOverlay();
    // The loaded banners that are shown, in the order they were made.
    std::vector<BannerPlacement> VisibleBanners() const;

    static const std::vector<HouseAd>& ShippedHouseAds();
    static constexpr const char* kNoNetwork = "No network connection";

  private:
    class Banner;
    template <class Ad>
    class Loader;
    template <class Ad>
    class FullScreen;

    struct Scheduled {
        float remaining;
        std::function<void()> action;
    };

    // Runs action during the first Update at least delay seconds from now (the next one for 0).
    void Schedule(float delay, std::function<void()> action);
    // Raises event after delay unless the object behind life has gone by then.
    template <class... Params, class... Values>
    void Post(const AdLifetime& life, AdEvent<Params...>& event, float delay, Values... values) {
        Schedule(delay, [watch = life.Watcher(), &event, values...] {
            if (watch.Alive()) {
                event.Raise(values...);
            }
        });
    }
    bool Online() const;
    const HouseAd& NextHouseAd();
    static std::string ImpressionData(const std::string& adUnitId, const HouseAd& ad);
    void OpenOverlay(const HouseAd& ad, std::function<void()> onReward,
                     std::function<void()> onClose);
    void GrantRewardWhenDue();

    const Device& device;
    Options options;
    std::vector<Scheduled> scheduled;
    std::vector<Banner*> banners;
    Overlay overlay;
    std::function<void()> overlayReward;
    std::function<void()> overlayClose;
    std::size_t nextHouseAd = 0;
    bool ageRestricted = false;
};

}  // namespace fw
