/*
 * Assembles the farm scenery from scene objects. Part makes a child object with a mesh renderer;
 * Model, GroundCover and Wall each start from it and change one thing, and Building joins a Wall
 * with a Model. Ground, Group and Trigger create their objects directly. FarmSky fills in the
 * scene's environment settings and hangs the clouds with Group and Model. No state is kept between
 * calls, and the returned references let callers adjust what was just made.
 */
#include "scenes/WorldKit.h"

#include <array>
#include <string>

#include "gameplay/GizmosTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Environment.h"
#include "platform/render/Palette.h"
#include "scenes/BuildingModels.h"

namespace fw {

namespace {
// Where the clouds hang: high, and spread round the farm so some show whichever way one looks.
constexpr std::array<glm::vec3, 7> kClouds{{{-120.0f, 70.0f, 150.0f},
                                            {40.0f, 80.0f, 180.0f},
                                            {160.0f, 65.0f, 90.0f},
                                            {150.0f, 75.0f, -120.0f},
                                            {-30.0f, 85.0f, -170.0f},
                                            {-170.0f, 70.0f, -40.0f},
                                            {90.0f, 90.0f, 40.0f}}};
}  // namespace

// The box is sunk by half its height so its top lands at 0: a size.y of 2 puts the centre at -1
// and the box from -2 to 0.
GameObject& WorldKit::Ground(Scene& scene, glm::vec3 size, glm::vec4 color) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetTag("Terrain");
    ground.GetTransform().SetLocalPosition({0.0f, -0.5f * size.y, 0.0f});
    ground.GetTransform().SetLocalScale(size);
    // Nothing lies below the ground for it to shade.
    ground.AddComponent<MeshRenderer>(PrimitiveMesh::Box, Material::Make("Grass", color))
        .castShadows = false;
    ground.AddComponent<BoxCollider>();
    // Lighter and darker patches just above it, so the grass is never one flat colour.
    GameObject& patches = scene.CreateObject("GrassPatches");
    patches.GetTransform().SetLocalPosition({0.0f, 0.005f, 0.0f});
    // Stretched over the ground's width and depth only; the height scale stays 1, so a thicker
    // ground does not lift or thicken the patches.
    patches.GetTransform().SetLocalScale({size.x, 1.0f, size.z});
    patches.AddComponent<MeshRenderer>(PrimitiveMesh::Box, Material::Make("Patches", color)).model =
        BuildingModels::GrassPatches();
    patches.GetComponent<MeshRenderer>()->castShadows = false;
    return ground;
}

GameObject& WorldKit::Group(Scene& scene, const std::string& name, GameObject* parent,
                            glm::vec3 position, float heading) {
    // The object gets no renderer or collider; it only carries a position and a turn about the
    // vertical axis for whatever is placed under it.
    GameObject& group = scene.CreateObject(name, parent);
    group.GetTransform().SetLocalPosition(position);
    group.GetTransform().SetLocalEulerAngles({0.0f, heading, 0.0f});
    return group;
}

MeshRenderer& WorldKit::Part(Scene& scene, GameObject& parent, const std::string& name,
                             PrimitiveMesh mesh, const MaterialRef& material, const Pose& pose) {
    GameObject& part = scene.CreateObject(name, &parent);
    // The pose is relative to the parent, so moving or turning the parent carries the part along.
    part.GetTransform().SetLocalPosition(pose.position);
    part.GetTransform().SetLocalScale(pose.scale);
    part.GetTransform().SetLocalEulerAngles(pose.euler);
    return part.AddComponent<MeshRenderer>(mesh, material);
}

MeshRenderer& WorldKit::Model(Scene& scene, GameObject& parent, const std::string& name,
                              const MeshRef& mesh, const MaterialRef& material, const Pose& pose) {
    // Part needs a primitive, so Box is passed only to fill the argument; the model set next is
    // what gets drawn.
    MeshRenderer& renderer = Part(scene, parent, name, PrimitiveMesh::Box, material, pose);
    renderer.model = mesh;
    return renderer;
}

MeshRenderer& WorldKit::GroundCover(Scene& scene, GameObject& parent, const std::string& name,
                                    const MaterialRef& material, const Pose& pose) {
    MeshRenderer& cover = Part(scene, parent, name, PrimitiveMesh::Plane, material, pose);
    cover.castShadows = false;
    return cover;
}

GameObject& WorldKit::Wall(Scene& scene, GameObject& parent, const std::string& name,
                           const MaterialRef& material, const Pose& pose) {
    MeshRenderer& wall = Part(scene, parent, name, PrimitiveMesh::Box, material, pose);
    // No size is given to the collider: it sits on the scaled part itself, so the pose's scale
    // shapes the solid box and the drawn one alike.
    wall.Owner().AddComponent<BoxCollider>();
    return wall.Owner();
}

// Only the walls' x and z reach the model: walls centred at (10, 3, 5) put it at (10, 0, 5), at
// its own size. The heading turns the model alone, so walls that should turn with it need that in
// their own pose.
GameObject& WorldKit::Building(Scene& scene, GameObject& parent, const std::string& name,
                               const MeshRef& model, const Pose& walls, float heading) {
    const MaterialRef paint = Material::Make(name, Palette::kCream);
    GameObject& solid = Wall(scene, parent, name, paint, walls);
    // Just the renderer is switched off; the object and its collider stay, so the walls still
    // block.
    solid.GetComponent<MeshRenderer>()->enabled = false;
    Model(scene, parent, name + "Look", model, paint,
          {{walls.position.x, 0.0f, walls.position.z}, glm::vec3(1.0f), {0.0f, heading, 0.0f}});
    return solid;
}

void WorldKit::FarmSky(Scene& scene, float fogStart, float fogEnd) {
    Environment& environment = scene.GetEnvironment();
    environment.skyGradient = true;
    environment.skyTopColor = Palette::kSkyTop;
    environment.fog = true;
    // Fog shares the horizon's colour, so distant things fade into the sky instead of standing out
    // against it.
    environment.fogColor = Palette::kSkyHorizon;
    environment.fogStart = fogStart;
    environment.fogEnd = fogEnd;
    environment.ambientColor = glm::vec3(Palette::kSkyFill);
    environment.groundAmbientColor = glm::vec3(Palette::kGroundBounce);
    GameObject& sky = Group(scene, "Clouds");
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        // One model serves for all seven clouds: the scale cycles through 0.8, 0.95 and 1.1, and
        // each is turned 50 further than the last, so they do not look alike.
        Model(scene, sky, "Cloud" + std::to_string(i), BuildingModels::Cloud(),
              Material::Make("Cloud", Palette::kCloud),
              {kClouds[i],
               glm::vec3(0.8f + 0.15f * static_cast<float>(i % 3)),
               {0.0f, 50.0f * static_cast<float>(i), 0.0f}})
            .castShadows = false;
    }
}

GameObject& WorldKit::Trigger(Scene& scene, GameObject& parent, const std::string& name,
                              const std::string& tag, glm::vec3 position, glm::vec3 size) {
    GameObject& trigger = scene.CreateObject(name, &parent);
    trigger.SetTag(tag);
    trigger.GetTransform().SetLocalPosition(position);
    BoxCollider& box = trigger.AddComponent<BoxCollider>();
    // The size goes to the collider and not to the transform, so the object's scale is left alone.
    box.SetSize(size);
    box.SetTrigger(true);
    trigger.AddComponent<GizmosTrigger>();
    return trigger;
}

}  // namespace fw
