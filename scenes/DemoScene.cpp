/*
 * Builds a fixed view in one pass: a camera, a sun, a flat field, a box and a caption, each a new
 * object in the scene passed in. The tuning values are grouped at the top, and Build applies them
 * in order. The objects do not refer to one another, so only the caption depends on an earlier
 * step, since it needs its canvas.
 */
#include "scenes/DemoScene.h"

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace fw {

namespace {
const glm::vec4 kSkyColor{0.53f, 0.75f, 0.92f, 1.0f};
const glm::vec4 kGroundColor{0.30f, 0.62f, 0.24f, 1.0f};
const glm::vec4 kBoxColor{0.85f, 0.20f, 0.15f, 1.0f};
const glm::vec3 kCameraPosition{0.0f, 4.0f, -10.0f};
// Pitch in degrees, tilting the view down. Over the 10 metres to the box the sight line drops
// about 3.2, from height 4 to roughly 0.8, which is within the box.
const glm::vec3 kCameraAngles{18.0f, 0.0f, 0.0f};
const glm::vec3 kSunAngles{50.0f, 30.0f, 0.0f};
const glm::vec3 kGroundScale{60.0f, 1.0f, 60.0f};
// Half the box's height of 2, so that it stands on the ground.
const glm::vec3 kBoxPosition{0.0f, 1.0f, 0.0f};
const glm::vec3 kBoxScale{2.0f, 2.0f, 2.0f};
const char* const kCaption = "Furrowick: fields ready for ploughing";
constexpr float kCaptionSize = 44.0f;
}  // namespace

void DemoScene::Build(Scene& scene) {
    GameObject& camera = scene.CreateObject("MainCamera");
    camera.GetTransform().SetLocalPosition(kCameraPosition);
    camera.GetTransform().SetLocalEulerAngles(kCameraAngles);
    camera.AddComponent<Camera>().clearColor = kSkyColor;

    GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles(kSunAngles);
    sun.AddComponent<Light>();

    GameObject& ground = scene.CreateObject("Ground");
    ground.SetTag("Terrain");
    ground.GetTransform().SetLocalScale(kGroundScale);
    ground.AddComponent<MeshRenderer>(PrimitiveMesh::Plane, Material::Make("Grass", kGroundColor));

    GameObject& box = scene.CreateObject("Box");
    box.GetTransform().SetLocalPosition(kBoxPosition);
    box.GetTransform().SetLocalScale(kBoxScale);
    box.AddComponent<MeshRenderer>(PrimitiveMesh::Box, Material::Make("Barn red", kBoxColor));

    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    UiKit::AddText(canvas, "Caption", {{0.5f, 1.0f}, {0.0f, -60.0f}, {1000.0f, 100.0f}}, kCaption,
                   kCaptionSize)
        .bold = true;
}

}  // namespace fw
