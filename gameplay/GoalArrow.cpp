#include "gameplay/GoalArrow.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/CameraManager.h"
#include "gameplay/GoalGuide.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fw {

GoalArrow::Projection GoalArrow::Project(const Camera& camera, glm::vec3 point, float aspect) {
    const Transform& eye = camera.Owner().GetTransform();
    const glm::vec3 local = glm::inverse(eye.Rotation()) * (point - eye.Position());
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    Projection projection;
    // Across the screen the point lies the way it lies beside the view axis, in front or behind.
    projection.direction = {local.x / (tanHalf * aspect), local.y / tanHalf};
    if (local.z <= camera.nearClip) {
        return projection;
    }
    projection.direction /= local.z;
    projection.onScreen =
        std::abs(projection.direction.x) <= 1.0f && std::abs(projection.direction.y) <= 1.0f;
    return projection;
}

void GoalArrow::Hide() {
    if (arrow && arrow->Owner().ActiveSelf()) {
        arrow->Owner().SetActive(false);
    }
}

void GoalArrow::LateUpdate() {
    const GoalGuide* guide = GoalGuide::instance;
    const CameraManager* cameras = CameraManager::instance;
    const Device* device = GetServices().device;
    if (!arrow || !guide || guide->Current().kind == GoalKind::None || !cameras ||
        !cameras->chaseCamera || !cameras->chaseCamera->ActiveInHierarchy() || !device) {
        Hide();
        return;
    }
    const Camera* camera = cameras->chaseCamera->GetComponent<Camera>();
    const glm::vec2 screen{device->ScreenSize()};
    if (!camera || screen.y <= 0.0f) {
        Hide();
        return;
    }
    const Projection seen = Project(*camera, guide->GoalPosition(), screen.x / screen.y);
    const float length = glm::length(seen.direction);
    if (seen.onScreen || length <= 0.0f) {
        Hide();
        return;
    }
    // Out along the direction, to the panel's edge less the inset.
    const UiFrame frame = RectTransform::FrameOf(Owner());
    const glm::vec2 half = frame.rect.size / frame.unitScale * 0.5f - glm::vec2(edgeInset);
    const glm::vec2 way = seen.direction / length;
    const float reach = std::min(std::abs(way.x) > 1e-6f ? half.x / std::abs(way.x) : 1e9f,
                                 std::abs(way.y) > 1e-6f ? half.y / std::abs(way.y) : 1e9f);
    auto* place = arrow->Owner().GetComponent<RectTransform>();
    place->anchoredPosition = way * std::max(reach, 0.0f);
    arrow->rotation = glm::degrees(std::atan2(way.y, way.x));
    if (!arrow->Owner().ActiveSelf()) {
        arrow->Owner().SetActive(true);
    }
}

}  // namespace fw
