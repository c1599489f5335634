/*
 * Once a frame while enabled, this code moves the camera so that the first active exhibit sits
 * centred in the free band of screen between two groups of UI objects. Shown picks the exhibit,
 * and LateUpdate measures the band and solves for the position. The enable and disable hooks save
 * and restore where the camera stood.
 */
#include "garage/ShowcaseFraming.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void ShowcaseFraming::OnEnable() {
    if (camera) {
        home = camera->GetTransform().Position();
        away = true;
    }
}

void ShowcaseFraming::OnDisable() {
    // Restoring needs a matching save, so a camera assigned after OnEnable is not sent to the
    // default home.
    if (camera && away) {
        camera->GetTransform().SetPosition(home);
        away = false;
    }
}

const ShowcaseFraming::Exhibit* ShowcaseFraming::Shown() const {
    for (const Exhibit& exhibit : exhibits) {
        if (exhibit.model && exhibit.model->ActiveInHierarchy()) {
            return &exhibit;
        }
    }
    return nullptr;
}

void ShowcaseFraming::LateUpdate() {
    const Device* device = GetEngine().GetServices().device;
    const Camera* lens = camera ? camera->GetComponent<Camera>() : nullptr;
    const Exhibit* shown = Shown();
    if (!device || !lens || !shown || above.empty()) {
        return;
    }
    const glm::vec2 screen(device->ScreenSize());
    float top = std::numeric_limits<float>::max();
    for (const GameObject* object : above) {
        top = std::min(top, RectTransform::FrameOf(*object).rect.min.y);
    }
    // With nothing in below, the room reaches down to 0.
    float bottom = 0.0f;
    for (const GameObject* object : below) {
        bottom = std::max(bottom, RectTransform::FrameOf(*object).rect.Max().y);
    }
    if (top <= bottom || screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    // The ray through the room's middle, one unit deep (the world looks down +z).
    const float across = RectTransform::FrameOf(*above.front()).rect.Center().x;
    const glm::vec2 ndc = glm::vec2(across, (top + bottom) * 0.5f) / screen * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(lens->fieldOfView * 0.5f));
    const glm::vec3 ray(ndc.x * tanHalf * screen.x / screen.y, ndc.y * tanHalf, 1.0f);
    // With a 60 degree view and a height of 3, a room a quarter of the screen high needs a depth
    // of about 10.4; half the screen needs 5.2, so nearest (9) wins.
    const float depth =
        std::max(nearest, shown->height * screen.y / (2.0f * tanHalf * (top - bottom)));
    Transform& place = camera->GetTransform();
    place.SetPosition(shown->middle - place.Rotation() * ray * depth);
}

}  // namespace fw
