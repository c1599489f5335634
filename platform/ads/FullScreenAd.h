#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"

namespace fw {

// An ad that covers the screen until the player dismisses it: the part that interstitials and
// rewarded ads share. Its events arrive on the main thread during a later frame, never inside
// the call that caused them. After Destroy it is inert, with one exception: an ad destroyed (or
// deleted) while it is on the screen stays up until the player closes it, and then still raises
// dismissed to the handlers it had.
class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    virtual void Show() = 0;
    // Releases the ad; it raises nothing afterwards but the dismissal of a screen still up.
    virtual void Destroy() = 0;

    AdEvent<> clicked;
    AdEvent<> shown;
    AdEvent<const std::string&> failedToShow;
    // The impression's raw data text, when the network sent any.
    AdEvent<const std::optional<std::string>&> impression;
    AdEvent<> dismissed;

  protected:
    FullScreenAd() = default;
    void CloseEvents() {
        CloseEventsButDismissed();
        dismissed.Close();
    }
    virtual void CloseEventsButDismissed() {
        clicked.Close();
        shown.Close();
        failedToShow.Close();
        impression.Close();
    }
};

}  // namespace fw
