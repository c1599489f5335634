#include "ui/PopIn.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace fw {

void PopIn::OnEnable() {
    base = GetTransform().LocalScale();
    elapsed = 0.0f;
    popping = duration > 0.0f;
    if (popping) {
        Scale(from);
    }
}

void PopIn::LateUpdate() {
    if (!popping) {
        return;
    }
    // A scale someone else set since the last frame (the panel fitted to its screen) is the
    // size to pop to.
    if (GetTransform().LocalScale() != lastSet) {
        base = GetTransform().LocalScale();
    }
    elapsed += GetTime().DeltaTime();
    if (GetTime().TimeScale() <= 0.0f || elapsed >= duration) {
        Settle();
        return;
    }
    // Ease-out quadratic: most of the growth in the first frames.
    const float t = 1.0f - elapsed / duration;
    Scale(1.0f - (1.0f - from) * t * t);
}

void PopIn::Scale(float share) {
    lastSet = {base.x * share, base.y * share, base.z};
    GetTransform().SetLocalScale(lastSet);
}

void PopIn::OnDisable() {
    if (popping) {
        Settle();
    }
}

void PopIn::Settle() {
    popping = false;
    GetTransform().SetLocalScale(base);
}

}  // namespace fw
