#include "platform/ads/AdSdkPump.h"

#include "platform/ads/AdSdk.h"
#include "platform/core/Engine.h"

namespace fw {

void AdSdkPump::ProcessInput(Input& /*input*/) {
    if (AdSdk* ads = engine.GetServices().ads) {
        ads->Update(engine.GetTime().UnscaledDeltaTime());
    }
}

}  // namespace fw
