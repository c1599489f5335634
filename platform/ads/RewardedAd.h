#pragma once

#include "platform/ads/FullScreenAd.h"
#include "platform/ads/Reward.h"

namespace fw {

// A full-screen ad that grants a reward once it has been watched long enough, while it is still
// on the screen; rewarded comes before dismissed.
class RewardedAd : public FullScreenAd {
  public:
    AdEvent<const Reward&> rewarded;

  protected:
    void CloseEventsButDismissed() override {
        FullScreenAd::CloseEventsButDismissed();
        rewarded.Close();
    }
};

}  // namespace fw
