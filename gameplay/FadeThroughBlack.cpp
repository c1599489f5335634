/*
 * Update takes the lower of a rising and a falling line as the image's alpha, and OnEnable rewinds
 * it.
 */
#include "gameplay/FadeThroughBlack.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace fw {

void FadeThroughBlack::OnEnable() {
    time = 0.0f;
    SetDarkness(0.0f);
}

void FadeThroughBlack::Update() {
    time += GetTime().DeltaTime();
    if (time >= kClearAt) {
        SetDarkness(0.0f);
        Owner().SetActive(false);
        return;
    }
    // At 0.25 s, in is 0.5 and out 1.9, giving alpha 0.5.
    const float in = time / kDarkFrom;
    const float out = (kClearAt - time) / (kClearAt - kDarkUntil);
    SetDarkness(std::clamp(std::min(in, out), 0.0f, 1.0f));
}

void FadeThroughBlack::SetDarkness(float alpha) {
    if (image) {
        image->color.a = alpha;
    }
}

}  // namespace fw
