/*
 * Moves the shown number towards a target a little each update and writes it to the text. CountTo
 * either starts a count or goes straight to Finish, which also ends a count that runs out, is
 * paused or is disabled.
 */
#include "platform/ui/CountUp.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fw {

void CountUp::CountTo(std::int64_t value) {
    target = value;
    const bool instant = !shown || value < *shown || !Owner().ActiveInHierarchy() ||
                         GetTime().TimeScale() <= 0.0f || duration <= 0.0f;
    if (instant) {
        Finish();
        return;
    }
    // Starts from what is on show, so a new target in mid-count causes no jump.
    from = *shown;
    // Negative time is the delay: Update writes nothing until it reaches 0.
    elapsed = -delay;
    counting = true;
}

void CountUp::Update() {
    if (!counting) {
        return;
    }
    elapsed += GetTime().DeltaTime();
    if (GetTime().TimeScale() <= 0.0f || elapsed >= duration) {
        Finish();
        return;
    }
    if (elapsed < 0.0f) {
        return;
    }
    // Ease-out cubic: quick at first, settling on the value.
    const float t = 1.0f - elapsed / duration;
    // Halfway, t is 0.5 and eased 0.875, so 0 to 100 shows 87.
    const float eased = 1.0f - t * t * t;
    Write(from + static_cast<std::int64_t>(static_cast<double>(target - from) * eased));
}

void CountUp::OnDisable() {
    if (counting) {
        Finish();
    }
}

void CountUp::Finish() {
    counting = false;
    Write(target);
}

void CountUp::Write(std::int64_t value) {
    shown = value;
    if (Text* text = Owner().GetComponent<Text>()) {
        text->text = std::to_string(value);
    }
}

}  // namespace fw
