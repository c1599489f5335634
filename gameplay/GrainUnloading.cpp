/*
 * Runs on one clock, `since`: the first Update in which `harvestIn` holds calls DrawUp, which
 * places the trolley and zeroes the clock. Later frames advance it and derive the pipe's heading
 * and the heap's height from it, and Pouring reads it too, so all three stay in step.
 */
#include "gameplay/GrainUnloading.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

namespace {
constexpr float kEmptyHeap = 0.05f;  // the trolley's floor just dusted before the pour
}  // namespace

bool GrainUnloading::Pouring() const {
    return since >= swingSeconds && since < swingSeconds + pourSeconds;
}

void GrainUnloading::DrawUp() {
    const Transform& harvester = Owner().GetTransform();
    if (trolley) {
        trolley->GetTransform().SetPosition(harvester.TransformPoint(alongside));
        trolley->GetTransform().SetLocalEulerAngles({0.0f, harvester.EulerAngles().y, 0.0f});
        trolley->SetActive(true);
    }
    if (drawnUp) {
        drawnUp();
    }
    since = 0.0f;
}

void GrainUnloading::Update() {
    if (!harvestIn || !harvestIn()) {
        return;
    }
    // A negative clock means the trolley has not drawn up yet; DrawUp sets it to zero, so this
    // branch runs once.
    if (since < 0.0f) {
        DrawUp();
    } else {
        since += GetTime().DeltaTime();
    }
    const float swing = glm::smoothstep(0.0f, swingSeconds, since);
    if (pipe) {
        pipe->GetTransform().SetLocalEulerAngles(
            {0.0f, glm::mix(foldedHeading, outHeading, swing), 0.0f});
    }
    // With the defaults, 1.85 seconds in gives (1.85 - 0.7) / 2.3 = 0.5, a half-raised heap;
    // during the swing the clamp holds it at 0.
    const float poured = std::clamp((since - swingSeconds) / pourSeconds, 0.0f, 1.0f);
    if (heap) {
        heap->GetTransform().SetLocalScale({1.0f, std::max(poured, kEmptyHeap), 1.0f});
    }
}

}  // namespace fw
