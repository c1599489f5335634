#include "frontend/Splash.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace fw {

void Splash::Update() {
    loadingValue = std::min(loadingValue + GetTime().DeltaTime(), totalTime);
    // A set-up without a positive time counts as a full bar rather than dividing by zero.
    const float fill = totalTime > 0.0f ? loadingValue / totalTime : 1.0f;
    if (laodingFill) {
        laodingFill->SetFillAmount(fill);
    }
    const float shown = laodingFill ? laodingFill->fillAmount : std::clamp(fill, 0.0f, 1.0f);
    if (shown >= 1.0f && !loadRequested) {
        isLoadScene = true;
    }
    if (isLoadScene) {
        GetEngine().LoadSceneAsync(kMainMenuScene);
        isLoadScene = false;
        loadRequested = true;
    }
}

}  // namespace fw
