#include "gameplay/GoalArrow.h"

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

namespace {
constexpr float kOnScreen = 0.85f;
}  // namespace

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
    // Close to the screen's edge the goal hides behind the controls, so the arrow shows it then.
    projection.onScreen = std::abs(projection.direction.x) <= kOnScreen &&
                          std::abs(projection.direction.y) <= kOnScreen;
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
    const UiFrame frame = RectTransform::FrameOf(Owner());
    const glm::vec2 radii = frame.rect.size / frame.unitScale * 0.5f * reach;
    const glm::vec2 way = seen.direction / length;
    // Where the ray from the centre along the way meets the ellipse.
    const float across = glm::length(way / glm::max(radii, glm::vec2(1e-3f)));
    auto* place = arrow->Owner().GetComponent<RectTransform>();
    place->anchoredPosition = way / across;
    // Rolled to point out: the arrow's picture points right unrolled.
    arrow->Owner().GetTransform().SetLocalEulerAngles(
        {0.0f, 0.0f, glm::degrees(std::atan2(way.y, way.x))});
    if (!arrow->Owner().ActiveSelf()) {
        arrow->Owner().SetActive(true);
    }
}

}  // namespace fw
