#include "platform/ads/AdSdkPump.h"

#include "platform/ads/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace fw {

void AdSdkPump::ProcessInput(Input& input) {
    AdSdk* ads = engine.GetServices().ads;
    if (!ads) {
        return;
    }
    ads->Update(engine.GetTime().UnscaledDeltaTime());
    const bool back = input.KeyPressed(Key::Escape) || input.KeyPressed(Key::Back);
    // The press that closed the ad is spent: the scene under it must not also go back.
    if (back && ads->CloseOnBack()) {
        input.TakeKeyPress(Key::Escape);
        input.TakeKeyPress(Key::Back);
    }
}

}  // namespace fw
