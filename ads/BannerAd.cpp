/*
 * Decides once, at start, whether the panel is active; without a device service it counts as
 * offline and the panel is hidden.
 */
#include "ads/BannerAd.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"

namespace fw {

void BannerAd::Start() {
    if (!bannerAdBackground) {
        return;
    }
    const Device* const device = GetServices().device;
    const bool online = device && device->Reachability() != InternetReachability::NotReachable;
    bannerAdBackground->SetActive(online);
}

}  // namespace fw
