#include "gameplay/TreeSway.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

namespace {
// A faster, smaller flutter over the slow gusts, so the sway does not read as a metronome.
constexpr float kFlutterRate = 2.7f;
constexpr float kFlutterShare = 0.15f;
}  // namespace

void TreeSway::Start() {
    const glm::vec3 downwind = glm::normalize(glm::vec3(wind.x, 0.0f, wind.z));
    // Turning about this axis tips a tree's top downwind.
    leanAxis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), downwind);
    trees.clear();
    for (Transform* child : GetTransform().Children()) {
        trees.push_back(
            {child, child->LocalRotation(), glm::dot(child->LocalPosition(), downwind)});
    }
}

void TreeSway::Update() {
    // The sway is only for the eye; a headless play spends nothing on it.
    if (!GetEngine().Draws()) {
        return;
    }
    const float now = static_cast<float>(GetTime().Now());
    const float rate = glm::two_pi<float>() / gustSeconds;
    const float spacing = glm::two_pi<float>() / gustLength;
    for (const Tree& tree : trees) {
        const float phase = rate * now - spacing * tree.along;
        const float gust = 0.5f + 0.5f * std::sin(phase);
        const float flutter = kFlutterShare * std::sin(kFlutterRate * phase);
        const float degrees =
            calmLean + (lean - calmLean) * (gust + flutter) / (1.0f + kFlutterShare);
        tree.transform->SetLocalRotation(glm::angleAxis(glm::radians(degrees), leanAxis) *
                                         tree.rest);
    }
}

}  // namespace fw
