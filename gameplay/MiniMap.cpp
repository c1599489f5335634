/*
 * Each LateUpdate reads the vehicle, the goal and the field targets from GoalGuide and sets their
 * dots through Place, which converts world positions with MapPoint. Dots with nothing to mark are
 * hidden, except the vehicle's, which stays where it was.
 */
#include "gameplay/MiniMap.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "gameplay/GoalGuide.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
// Calls SetActive only on a change, so a dot that keeps its state is left alone.
void Show(Image& dot, bool shown) {
    if (dot.Owner().ActiveSelf() != shown) {
        dot.Owner().SetActive(shown);
    }
}
}  // namespace

// World z becomes map y. With centre 0, half 100 and a map 200 wide, x = 50 gives 0.5 and lands 50
// units right of the middle; x = 150 is clamped to 1 and lands at 100. `half` must not be zero.
glm::vec2 MiniMap::MapPoint(glm::vec3 world, glm::vec2 centre, float half, glm::vec2 size) {
    const glm::vec2 across = (glm::vec2(world.x, world.z) - centre) / half;
    // What lies beyond the map's edge sits on the edge, on its side.
    return glm::clamp(across, glm::vec2(-1.0f), glm::vec2(1.0f)) * size * 0.5f;
}

void MiniMap::ToggleMap() {
    if (map) {
        map->SetActive(!map->ActiveSelf());
    }
}

void MiniMap::Place(Image& dot, glm::vec3 world, glm::vec2 size) const {
    dot.Owner().GetComponent<RectTransform>()->anchoredPosition =
        MapPoint(world, worldCentre, worldHalf, size);
}

void MiniMap::LateUpdate() {
    const GoalGuide* guide = GoalGuide::instance;
    // The guide check also covers PlaceFieldPoints, which uses the instance without testing it.
    if (!map || !map->ActiveInHierarchy() || !guide) {
        return;
    }
    const glm::vec2 size = map->GetComponent<RectTransform>()->RectSize();
    if (GameObject* vehicle = guide->Vehicle(); vehicle && vehicleDot) {
        const Transform& pose = vehicle->GetTransform();
        Place(*vehicleDot, pose.Position(), size);
        // Headings turn clockwise from north; the dot's roll turns the other way.
        vehicleDot->Owner().GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, -glm::degrees(std::atan2(pose.Forward().x, pose.Forward().z))});
    }
    if (goalDot) {
        const bool goal = guide->Current().kind != GoalKind::None;
        Show(*goalDot, goal);
        if (goal) {
            Place(*goalDot, guide->GoalPosition(), size);
        }
    }
    PlaceFieldPoints(size);
}

void MiniMap::PlaceFieldPoints(glm::vec2 size) {
    const std::vector<GameObject*>& targets = GoalGuide::instance->FieldTargets();
    // Dots and targets pair up by index: a dot past the end of the list, or whose target is
    // inactive, is hidden, and targets beyond the last dot get none.
    for (std::size_t i = 0; i < pointDots.size(); ++i) {
        Image& dot = *pointDots[i];
        const bool left = i < targets.size() && targets[i]->ActiveInHierarchy();
        Show(dot, left);
        if (left) {
            Place(dot, targets[i]->GetTransform().Position(), size);
        }
    }
}

}  // namespace fw
