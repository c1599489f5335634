#include "ui/FillWhileShown.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace fw {

void FillWhileShown::OnEnable() {
    elapsed = 0.0f;
    Apply();
}

void FillWhileShown::Update() {
    elapsed += GetTime().DeltaTime();
    Apply();
}

void FillWhileShown::Apply() {
    if (fill) {
        // No time to fill over is a full bar, not a division by zero.
        fill->SetFillAmount(seconds > 0.0f ? elapsed / seconds : 1.0f);
    }
}

}  // namespace fw
