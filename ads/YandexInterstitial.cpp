/*
 * Keeps one loader for the wrapper's working life and at most one loaded ad. A load ends either in
 * HandleAdLoaded, which takes the ad over, or in HandleAdFailedToLoad, which starts the wait that
 * Update counts down. ShowInterstitial attaches the ad's own events just before showing it. Awake
 * has to create the loader first; without it a request only logs.
 */
#include "ads/YandexInterstitial.h"

#include "platform/ads/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"

namespace fw {

void YandexInterstitial::Awake() {
    // A later copy stops here, so it creates no loader and subscribes to nothing.
    if (!ClaimPersistentInstance(instance)) {
        return;
    }
    AdSdk* const ads = GetServices().ads;
    if (!ads) {
        GetEngine().Log("YandexInterstitial: no ad SDK, so interstitials are off");
        return;
    }
    interstitialAdLoader = ads->CreateInterstitialLoader();
    interstitialAdLoader->loaded.Subscribe(guard.Bind(this, &YandexInterstitial::HandleAdLoaded));
    interstitialAdLoader->failedToLoad.Subscribe(
        guard.Bind(this, &YandexInterstitial::HandleAdFailedToLoad));
}

void YandexInterstitial::Update() {
    if (retry.Due(GetTime().UnscaledDeltaTime())) {
        RequestInterstitial();
    }
}

void YandexInterstitial::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
    DestroyInterstitial();
    interstitialAdLoader.reset();
}

void YandexInterstitial::RequestInterstitial() {
    // This request replaces an attempt still waiting, which would otherwise load a second time and
    // release the ad this one brought.
    retry.Cancel();
    AdSdk* const ads = GetServices().ads;
    if (!ads || !interstitialAdLoader) {
        GetEngine().Log("YandexInterstitial: no ad SDK, so no interstitial is requested");
        return;
    }
    ads->SetAgeRestrictedUser(true);
    DestroyInterstitial();
    interstitialAdLoader->Load(CreateAdRequest(interstitialAdUnitId));
    DisplayMessage("Interstitial is requested");
}

void YandexInterstitial::ShowInterstitial() {
    if (!interstitial) {
        DisplayMessage("Interstitial is not ready yet");
        return;
    }
    SubscribeInterstitial();
    interstitial->Show();
}

// Showing the same ad again must not attach the handlers twice, or each event would be logged and
// acted on twice.
void YandexInterstitial::SubscribeInterstitial() {
    if (interstitialSubscribed) {
        return;
    }
    interstitialSubscribed = true;
    interstitial->clicked.Subscribe(guard.Bind(this, &YandexInterstitial::HandleAdClicked));
    interstitial->shown.Subscribe(guard.Bind(this, &YandexInterstitial::HandleAdShown));
    interstitial->failedToShow.Subscribe(
        guard.Bind(this, &YandexInterstitial::HandleAdFailedToShow));
    interstitial->impression.Subscribe(guard.Bind(this, &YandexInterstitial::HandleImpression));
    interstitial->dismissed.Subscribe(guard.Bind(this, &YandexInterstitial::HandleAdDismissed));
}

void YandexInterstitial::DestroyInterstitial() {
    if (!interstitial) {
        return;
    }
    interstitial->Destroy();
    interstitial.reset();
    // The flag belongs to the ad just released; left set, it would keep the next ad from being
    // subscribed.
    interstitialSubscribed = false;
}

void YandexInterstitial::DisplayMessage(std::string_view text) {
    message.Add(std::string(text));
    GetEngine().Log(text);
}

// The loader passes its pointer by reference, and the move takes ownership from it. The ad held
// before is released first, which also clears the subscription flag for the new one.
void YandexInterstitial::HandleAdLoaded(std::unique_ptr<Interstitial>& loaded) {
    DisplayMessage("HandleAdLoaded event received");
    retry.Filled();
    DestroyInterstitial();
    interstitial = std::move(loaded);
}

void YandexInterstitial::HandleAdFailedToLoad(const std::string& error) {
    // Failures in a row wait 1, 2, 4, 8, 16, 32 and then 60 seconds each.
    retry.Failed();
    DisplayMessage("HandleAdFailedToLoad event received with message: " + error);
}

void YandexInterstitial::HandleAdClicked() {
    DisplayMessage("HandleAdClicked event received");
}

void YandexInterstitial::HandleAdShown() {
    DisplayMessage("HandleAdShown event received");
}

void YandexInterstitial::HandleAdDismissed() {
    DisplayMessage("HandleAdDismissed event received");
    // Released before the request, so the dismissed ad is let go even if RequestInterstitial
    // returns early.
    DestroyInterstitial();
    RequestInterstitial();
}

void YandexInterstitial::HandleImpression(const std::optional<std::string>& data) {
    DisplayMessage("HandleImpression event received with data: " + data.value_or("null"));
}

void YandexInterstitial::HandleAdFailedToShow(const std::string& error) {
    DisplayMessage("HandleAdFailedToShow event received with message: " + error);
}

}  // namespace fw
