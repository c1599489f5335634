/*
 * Moves an object's own transform through one looping motion, picked by the latest Set call. Each
 * Update adds the frame's delta to time and writes the new pose. Bob and pulse work from the rest
 * pose that Awake stores, so they do not drift, while spin builds on the current rotation. Set
 * calls leave time running; only OnEnable resets it.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/core/Engine.h"

namespace fw {

void Animation::SetSpin(glm::vec3 spinAxis, float speed) {
    motion = Motion::Spin;
    // Normalizing a zero vector would give NaN, so a zero axis becomes the y axis.
    axis = glm::length(spinAxis) > 0.0f ? glm::normalize(spinAxis) : glm::vec3(0, 1, 0);
    degreesPerSecond = speed;
}

void Animation::SetBob(glm::vec3 bobOffset, float bobPeriod) {
    motion = Motion::Bob;
    offset = bobOffset;
    period = bobPeriod;
}

void Animation::SetPulse(float pulseAmount, float pulsePeriod) {
    motion = Motion::Pulse;
    amount = pulseAmount;
    period = pulsePeriod;
}

void Animation::SetKeyframes(std::vector<Keyframe> value) {
    motion = Motion::Keyframes;
    keys = std::move(value);
}

void Animation::Awake() {
    restPosition = GetTransform().LocalPosition();
    restScale = GetTransform().LocalScale();
}

void Animation::OnDisable() {
    if (motion == Motion::Bob) {
        GetTransform().SetLocalPosition(restPosition);
    } else if (motion == Motion::Pulse) {
        GetTransform().SetLocalScale(restScale);
    }
}

void Animation::Update() {
    const float delta = GetTime().DeltaTime();
    time += delta;
    Transform& transform = GetTransform();
    switch (motion) {
        case Motion::None:
            return;
        case Motion::Spin:
            // Multiplying on the right turns about the object's local axis. At 90 degrees per
            // second, a 0.5 second frame adds 45 degrees.
            transform.SetLocalRotation(
                transform.LocalRotation() *
                glm::angleAxis(glm::radians(degreesPerSecond * delta), axis));
            return;
        case Motion::Bob:
            transform.SetLocalPosition(restPosition + offset * Wave());
            return;
        case Motion::Pulse:
            transform.SetLocalScale(restScale * (1.0f + amount * Wave()));
            return;
        case Motion::Keyframes:
            ApplyKeyframes();
            return;
    }
}

float Animation::Wave() const {
    // Without a usable period the object holds its rest pose instead of dividing by zero.
    if (period <= 0.0f) {
        return 0.0f;
    }
    // With a period of 2 this gives 1 at 0.5 seconds and -1 at 1.5.
    return static_cast<float>(std::sin(2.0 * std::numbers::pi * time / period));
}

void Animation::ApplyKeyframes() {
    if (keys.empty()) {
        return;
    }
    const float length = keys.back().time;
    const float t = length > 0.0f ? std::fmod(time, length) : 0.0f;
    // The first key later than t; the pose lies between it and the one before.
    const auto next = std::upper_bound(
        keys.begin(), keys.end(), t, [](float value, const Keyframe& k) { return value < k.time; });
    // With keys at 0, 1 and 3 and t = 2, this blends the last two halfway. Before the first key
    // both ends are that key, so the span is 0 and its pose is held.
    const Keyframe& to = next == keys.end() ? keys.back() : *next;
    const Keyframe& from = next == keys.begin() ? to : *(next - 1);
    const float span = to.time - from.time;
    const float blend = span > 0.0f ? (t - from.time) / span : 0.0f;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(glm::mix(from.localPosition, to.localPosition, blend));
    transform.SetLocalRotation(glm::slerp(Transform::QuatFromEuler(from.localEulerAngles),
                                          Transform::QuatFromEuler(to.localEulerAngles), blend));
    transform.SetLocalScale(glm::mix(from.localScale, to.localScale, blend));
}

}  // namespace fw
