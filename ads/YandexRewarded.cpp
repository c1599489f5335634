/*
 * Loads, shows and replaces one rewarded ad at a time. The next ad can be requested from the
 * reward, from the dismissal or from the retry wait counted down in Update, so the flags for
 * loading and shown, together with the retry state, keep these paths from asking twice or dropping
 * a fresh ad. Rewards are only logged here; no coins are credited. Awake has to create the loader
 * before a request can load anything.
 */
#include "ads/YandexRewarded.h"

#include "platform/ads/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"

namespace fw {

void YandexRewarded::Awake() {
    if (!ClaimPersistentInstance(instance)) {
        return;
    }
    AdSdk* const ads = GetServices().ads;
    if (!ads) {
        GetEngine().Log("YandexRewarded: no ad SDK, so rewarded ads are off");
        return;
    }
    rewardedAdLoader = ads->CreateRewardedAdLoader();
    rewardedAdLoader->loaded.Subscribe(guard.Bind(this, &YandexRewarded::HandleAdLoaded));
    rewardedAdLoader->failedToLoad.Subscribe(
        guard.Bind(this, &YandexRewarded::HandleAdFailedToLoad));
}

void YandexRewarded::Update() {
    if (retry.Due(GetTime().UnscaledDeltaTime())) {
        RequestRewardedAd();
    }
}

void YandexRewarded::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
    // Both releases do nothing on a copy that never got a loader or an ad.
    DestroyRewardedAd();
    rewardedAdLoader.reset();
}

void YandexRewarded::RequestRewardedAd() {
    retry.Cancel();
    AdSdk* const ads = GetServices().ads;
    if (!ads || !rewardedAdLoader) {
        GetEngine().Log("YandexRewarded: no ad SDK, so no rewarded ad is requested");
        return;
    }
    DisplayMessage("RewardedAd is not ready yet");
    ads->SetAgeRestrictedUser(true);
    DestroyRewardedAd();
    // Set first: a loader may answer from inside Load.
    loading = true;
    rewardedAdLoader->Load(CreateAdRequest(kRewardedAdUnitId));
    DisplayMessage("Rewarded Ad is requested");
}

void YandexRewarded::ShowRewardedAd() {
    if (!rewardedAd) {
        DisplayMessage("RewardedAd is not ready yet");
        return;
    }
    SubscribeRewardedAd();
    // Set before Show, so that a dismissal reported from inside that call already finds the ad
    // marked as shown.
    rewardedAdShown = true;
    rewardedAd->Show();
}

void YandexRewarded::SubscribeRewardedAd() {
    if (rewardedAdSubscribed) {
        return;
    }
    rewardedAdSubscribed = true;
    rewardedAd->clicked.Subscribe(guard.Bind(this, &YandexRewarded::HandleAdClicked));
    rewardedAd->shown.Subscribe(guard.Bind(this, &YandexRewarded::HandleAdShown));
    rewardedAd->failedToShow.Subscribe(guard.Bind(this, &YandexRewarded::HandleAdFailedToShow));
    rewardedAd->impression.Subscribe(guard.Bind(this, &YandexRewarded::HandleImpression));
    rewardedAd->dismissed.Subscribe(guard.Bind(this, &YandexRewarded::HandleAdDismissed));
    rewardedAd->rewarded.Subscribe(guard.Bind(this, &YandexRewarded::HandleRewarded));
}

// Clears both flags along with the ad, so the next one starts as neither subscribed nor shown.
void YandexRewarded::DestroyRewardedAd() {
    if (!rewardedAd) {
        return;
    }
    rewardedAd->Destroy();
    rewardedAd.reset();
    rewardedAdSubscribed = false;
    rewardedAdShown = false;
}

void YandexRewarded::DisplayMessage(std::string_view text) {
    message.Add(std::string(text));
    GetEngine().Log(text);
}

void YandexRewarded::HandleAdLoaded(std::unique_ptr<RewardedAd>& loaded) {
    DisplayMessage("HandleAdLoaded event received");
    retry.Filled();
    // Cleared on success and on failure alike; if it stayed set, a later dismissal would take a
    // load to be still running and request nothing.
    loading = false;
    DestroyRewardedAd();
    rewardedAd = std::move(loaded);
}

void YandexRewarded::HandleAdFailedToLoad(const std::string& error) {
    retry.Failed();
    loading = false;
    DisplayMessage("HandleAdFailedToLoad event received with message: " + error);
}

void YandexRewarded::HandleAdClicked() {
    DisplayMessage("HandleAdClicked event received");
}

void YandexRewarded::HandleAdShown() {
    DisplayMessage("HandleAdShown event received");
}

void YandexRewarded::HandleAdDismissed() {
    DisplayMessage("HandleAdDismissed event received");
    // After a reward, the ad being dismissed has already been released, and the one held may be
    // its replacement, not yet shown, which must be kept. Without a reward, the held ad is the
    // shown one and goes now.
    if (rewardedAdShown) {
        DestroyRewardedAd();
    }
    // After a reward, the replacement may be held, still loading or waiting for a retry, and then
    // nothing more is requested. An ad closed without a reward leaves none of these, so the next
    // request starts here.
    if (!rewardedAd && !loading && !retry.Waiting()) {
        RequestRewardedAd();
    }
}

void YandexRewarded::HandleImpression(const std::optional<std::string>& data) {
    DisplayMessage("HandleImpression event received with data: " + data.value_or("null"));
}

void YandexRewarded::HandleAdFailedToShow(const std::string& error) {
    DisplayMessage("HandleAdFailedToShow event received with message: " + error);
}

void YandexRewarded::HandleRewarded(Reward reward) {
    // Taken by value: the request below releases the ad whose event handed it over. That ad
    // stays on the screen until the player closes it, and its dismissal still reaches us.
    RequestRewardedAd();
    // Reads only the copied reward, since the ad that raised the event may be gone by now.
    DisplayMessage("HandleRewarded event received: amout = " + std::to_string(reward.amount) +
                   ", type = " + reward.type);
}

}  // namespace fw
