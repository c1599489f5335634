#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequestConfiguration.h"
#include "platform/ads/Interstitial.h"
#include "platform/ads/RewardedAd.h"

namespace fw {

// Loads full-screen ads of one kind. Each Load answers once, on a later frame: loaded hands over
// a new ad (a handler takes it by moving it out of the pointer; an ad nobody takes is deleted
// after the event), or failedToLoad gives the network's message. Deleting the loader silences
// the answers still to come.
template <class Ad>
class AdLoader {
  public:
    virtual ~AdLoader() = default;
    AdLoader(const AdLoader&) = delete;
    AdLoader& operator=(const AdLoader&) = delete;

    virtual void Load(const AdRequestConfiguration& configuration) = 0;

    AdEvent<std::unique_ptr<Ad>&> loaded;
    AdEvent<const std::string&> failedToLoad;

  protected:
    AdLoader() = default;
};

using InterstitialLoader = AdLoader<Interstitial>;
using RewardedAdLoader = AdLoader<RewardedAd>;

}  // namespace fw
