/*
 * Holds at most one banner and takes it from request to display. RequestBanner sizes, creates,
 * subscribes and loads it; the loaded event then shows it and reserves a strip of the layout,
 * which DestroyBanner gives back. Each event handler reports through DisplayMessage, which writes
 * to both the kept record and the engine's log.
 */
#include "ads/YandexBanner.h"

#include <algorithm>

#include "platform/ads/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/ui/LayoutGuide.h"

namespace fw {

void YandexBanner::Awake() {
    ClaimPersistentInstance(instance);
}

// Only the registered copy clears the shared pointer, so a later copy being removed does not
// unregister the first.
void YandexBanner::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
    DestroyBanner();
}

void YandexBanner::RequestBanner() {
    AdSdk* const ads = GetServices().ads;
    if (!ads) {
        GetEngine().Log("YandexBanner: no ad SDK, so no banner is requested");
        return;
    }
    ads->SetAgeRestrictedUser(true);
    DestroyBanner();
    const BannerSize size = ads->StickySize(GetScreenWidthDp(*ads));
    bannerSize = size;
    banner = ads->CreateBannerView(bannerAdUnitId, size, BannerPosition::TopCenter);
    // Subscribed before Load, so that an event raised from inside that call already finds its
    // handler.
    SubscribeBanner();
    banner->Load(CreateAdRequest());
    DisplayMessage("Banner is requested");
}

// The safe area is the system's word and may be anything (cut-outs wider than the screen, not a
// number); the banner is asked for a width between nothing and the whole screen.
int YandexBanner::GetScreenWidthDp(AdSdk& ads) const {
    const Device* const device = GetServices().device;
    if (!device) {
        return ads.PixelsToDp(0);
    }
    const float width = device->SafeArea().z;
    const int screenWidth = std::max(device->ScreenSize().x, 0);
    // The comparison is false for a width that is not a number, which gives 0. Limiting the width
    // before the cast keeps it within the range of an int: a safe area of 1200 on a screen of 1080
    // gives 1080.
    const int widthPixels =
        width > 0.0f ? static_cast<int>(std::min(width, static_cast<float>(screenWidth))) : 0;
    return ads.PixelsToDp(widthPixels);
}

void YandexBanner::SubscribeBanner() {
    banner->loaded.Subscribe(guard.Bind(this, &YandexBanner::HandleAdLoaded));
    banner->failedToLoad.Subscribe(guard.Bind(this, &YandexBanner::HandleAdFailedToLoad));
    banner->returnedToApplication.Subscribe(
        guard.Bind(this, &YandexBanner::HandleReturnedToApplication));
    banner->leftApplication.Subscribe(guard.Bind(this, &YandexBanner::HandleLeftApplication));
    banner->clicked.Subscribe(guard.Bind(this, &YandexBanner::HandleAdClicked));
    banner->impression.Subscribe(guard.Bind(this, &YandexBanner::HandleImpression));
}

void YandexBanner::DestroyBanner() {
    if (!banner) {
        return;
    }
    banner->Destroy();
    banner.reset();
    ReserveStrip(false);
}

// While the banner shows, the interface lays itself out below it.
void YandexBanner::ReserveStrip(bool shown) {
    LayoutGuide* guide = GetEngine().System<LayoutGuide>();
    const Device* device = GetServices().device;
    if (!guide) {
        return;
    }
    // Converts the banner's height to pixels: 50 at 320 dpi is 50 * 320 / 160 = 100. With no
    // device or no usable density the factor is 1.
    const float dpi = device && device->Dpi() > 0.0f ? device->Dpi() : kBaselineDpi;
    guide->SetBannerStrip(shown ? static_cast<float>(bannerSize.height) * dpi / kBaselineDpi
                                : 0.0f);
}

void YandexBanner::DisplayMessage(std::string_view text) {
    message.Add(std::string(text));
    GetEngine().Log(text);
}

void YandexBanner::HandleAdLoaded() {
    DisplayMessage("HandleAdLoaded event received");
    banner->Show();
    ReserveStrip(true);
}

// Records the failure and leaves the held banner and the reserved strip as they are.
void YandexBanner::HandleAdFailedToLoad(const std::string& error) {
    DisplayMessage("HandleAdFailedToLoad event received with message: " + error);
}

void YandexBanner::HandleAdClicked() {
    DisplayMessage("HandleAdClicked event received");
}

void YandexBanner::HandleLeftApplication() {
    DisplayMessage("HandleLeftApplication event received");
}

void YandexBanner::HandleReturnedToApplication() {
    DisplayMessage("HandleReturnedToApplication event received");
}

// Absent data is written as the word null, which keeps it apart from data that is present but
// empty.
void YandexBanner::HandleImpression(const std::optional<std::string>& data) {
    DisplayMessage("HandleImpression event received with data: " + data.value_or("null"));
}

}  // namespace fw
