#include "gameplay/AnimalIdle.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

namespace {
constexpr float kArrived = 0.05f;      // metres from its spot that count as there
constexpr float kFacing = 25.0f;       // degrees off its way at which it sets off walking
constexpr float kShortestFeed = 0.6f;  // a feed lasts 0.6 to 1.4 times feedSeconds

// Degrees in -180..180.
float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// A turn about one axis alone, without the work of combining three.
glm::quat About(glm::vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

void Turn(GameObject* part, float degrees) {
    if (part) {
        part->GetTransform().SetLocalRotation(About({1.0f, 0.0f, 0.0f}, degrees));
    }
}
}  // namespace

float AnimalIdle::Random() {
    // A small deterministic generator: the same farm moves the same way every time.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

void AnimalIdle::Start() {
    const Transform& transform = GetTransform();
    home = transform.LocalPosition();
    at = home;
    heading = transform.LocalEulerAngles().y;
    feedLeft = feedSeconds * Random();
    nod = 1.0f;
}

void AnimalIdle::Update() {
    // Idling is only for the eye; a headless play spends nothing on it.
    if (!GetEngine().Draws()) {
        return;
    }
    const float dt = GetTime().DeltaTime();
    time += dt;
    if (walking) {
        Walk(dt);
    } else {
        Feed(dt);
    }
    Pose(dt);
}

void AnimalIdle::Feed(float dt) {
    feedLeft -= dt;
    if (feedLeft > 0.0f) {
        return;
    }
    const float angle = Random() * glm::two_pi<float>();
    const float reach = range * std::sqrt(Random());
    spot = home + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * reach;
    walking = true;
}

void AnimalIdle::Walk(float dt) {
    const glm::vec3 way = spot - at;
    const float left = glm::length(way);
    if (left < kArrived) {
        walking = false;
        feedLeft = feedSeconds * (kShortestFeed + 2.0f * (1.0f - kShortestFeed) * Random());
        return;
    }
    const float off = Wrapped(glm::degrees(std::atan2(way.x, way.z)) - heading);
    heading = Wrapped(heading + std::clamp(off, -turnSpeed * dt, turnSpeed * dt));
    if (std::abs(off) > kFacing) {
        return;
    }
    // Straight for the spot: home's circle holds both ends of the way, so all of it.
    at += way / left * std::min(walkSpeed * dt, left);
}

void AnimalIdle::Pose(float dt) {
    const float blend = std::min(ease * dt, 1.0f);
    gait += ((walking ? 1.0f : 0.0f) - gait) * blend;
    nod += ((walking ? 0.0f : 1.0f) - nod) * blend;
    stride = std::fmod(stride + dt * stridesPerSecond * glm::two_pi<float>() * gait,
                       glm::two_pi<float>());
    Transform& transform = GetTransform();
    transform.SetLocalPosition(at);
    transform.SetLocalRotation(About({0.0f, 1.0f, 0.0f}, heading));
    const float peck = 0.5f - 0.5f * std::cos(time * bitesPerSecond * glm::two_pi<float>());
    Turn(head, nod * (headDown + bite * peck));
    const float swing = std::sin(stride) * legSwing * gait;
    // Diagonal pairs step together; a hen's two legs take turns.
    Turn(legs[0], swing);
    Turn(legs[1], -swing);
    Turn(legs[2], -swing);
    Turn(legs[3], swing);
}

}  // namespace fw
