#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace fw {

void QualitySettings::SetQualityLevel(int value) {
    level = std::clamp(value, 0, 2);
    Adapt();
}

void QualitySettings::SetAdaptive(bool value) {
    adaptive = value;
    Adapt();
}

void QualitySettings::NoteFrame(double busySeconds, double frameSeconds) {
    if (!adaptive || vSyncCount > 0 || targetFrameRate <= 0) {
        return;
    }
    rule.NoteFrame(busySeconds, frameSeconds, 1.0 / targetFrameRate);
}

float QualitySettings::RenderScale() const {
    if (Gives(Saving::RenderScale50)) {
        return 0.5f;
    }
    if (Gives(Saving::RenderScale70)) {
        return 0.7f;
    }
    return Gives(Saving::RenderScale85) ? 0.85f : 1.0f;
}

float QualitySettings::DrawDistance() const {
    const int reach =
        Gives(Saving::ShortestView) ? Low : (Gives(Saving::DrawDistance) ? level - 1 : level);
    return kDrawDistances[static_cast<std::size_t>(std::clamp(reach, 0, 2))];
}

int QualitySettings::MsaaSamples() const {
    if (Gives(Saving::Antialiasing)) {
        return 0;
    }
    return level == Low ? 0 : (level == Medium ? 2 : 4);
}

void QualitySettings::SetVSyncCount(int value) {
    vSyncCount = value < 0 ? 0 : value;
    rule.Forget();
}

// A new budget makes what was measured against the old one meaningless.
void QualitySettings::SetTargetFrameRate(int value) {
    targetFrameRate = value;
    rule.Forget();
}

bool QualitySettings::Gives(Saving saving) const {
    const int given = SavingsInForce();
    for (int i = 0; i < given; ++i) {
        if (savings[static_cast<std::size_t>(i)] == saving) {
            return true;
        }
    }
    return false;
}

// Lists what this level has to give up and starts again from its top.
void QualitySettings::Adapt() {
    savings = {Saving::RenderScale85, Saving::RenderScale70};
    if (level >= Medium) {
        savings.push_back(Saving::Shadows);
        savings.push_back(Saving::Antialiasing);
        // Last, as it shortens the view: the far world's many small things cost the most
        // when nothing else is left to give.
        savings.push_back(Saving::DrawDistance);
    }
    savings.push_back(Saving::RenderScale50);
    if (level >= High) {
        savings.push_back(Saving::ShortestView);
    }
    rule.Reset(static_cast<int>(savings.size()));
}

}  // namespace fw
