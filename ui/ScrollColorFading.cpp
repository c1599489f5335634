/*
 * Start looks up the image on its own object and, only if it finds one, launches an endless
 * routine that steps the alpha.
 */
#include "ui/ScrollColorFading.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace fw {

namespace {
constexpr float kPause = 5.0f;
constexpr float kStepWait = 0.5f;
}  // namespace

void ScrollColorFading::Start() {
    image = Owner().GetComponent<Image>();
    if (image) {
        StartRoutine(Fade());
    }
}

Routine ScrollColorFading::Fade() {
    co_await WaitForSeconds(kPause);
    for (;;) {
        image->color.a = 0.5f;
        co_await WaitForSeconds(kStepWait);
        image->color.a = 0.25f;
        co_await WaitForSeconds(kStepWait);
        // Stays hidden for kPause, so a full cycle lasts 0.5 + 0.5 + 5 = 6 seconds.
        image->color.a = 0.0f;
        co_await WaitForSeconds(kPause);
    }
}

}  // namespace fw
