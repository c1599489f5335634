/*
 * Steps the alpha of the image on its own object to 0.5, 0.25 and 0 at 3, 3.5 and 4 scaled seconds
 * after Start, leaving the other channels alone.
 */
#include "ui/ColorFading.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace fw {

namespace {
constexpr float kFirstWait = 3.0f;
constexpr float kStepWait = 0.5f;
}  // namespace

void ColorFading::Start() {
    image = Owner().GetComponent<Image>();
    if (image) {
        StartRoutine(Fade());
    }
}

Routine ColorFading::Fade() {
    co_await WaitForSeconds(kFirstWait);
    image->color.a = 0.5f;
    co_await WaitForSeconds(kStepWait);
    image->color.a = 0.25f;
    co_await WaitForSeconds(kStepWait);
    image->color.a = 0.0f;
}

}  // namespace fw
