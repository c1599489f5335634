#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace fw {

class GameObject;
class Scene;

// Building blocks for the low-poly world: primitive parts placed under a parent.
class WorldKit {
  public:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::vec3 scale{1.0f};
        glm::vec3 euler{0.0f};
    };

    // The solid, tagged ground the vehicles ride on: a flat box whose top is at height 0.
    static GameObject& Ground(Scene& scene, glm::vec3 size, glm::vec4 color);
    static GameObject& Group(Scene& scene, const std::string& name, GameObject* parent = nullptr,
                             glm::vec3 position = glm::vec3(0.0f), float heading = 0.0f);
    static MeshRenderer& Part(Scene& scene, GameObject& parent, const std::string& name,
                              PrimitiveMesh mesh, const MaterialRef& material, const Pose& pose);
    // A built model placed like a part; its painted faces take the material.
    static MeshRenderer& Model(Scene& scene, GameObject& parent, const std::string& name,
                               const MeshRef& mesh, const MaterialRef& material, const Pose& pose);
    // A flat piece lying on the ground (a track, soil, a strip): it shades nothing, so it stays
    // out of the shadow map, which then holds only what stands up.
    static MeshRenderer& GroundCover(Scene& scene, GameObject& parent, const std::string& name,
                                     const MaterialRef& material, const Pose& pose);
    // A static solid box the vehicles cannot drive through.
    static GameObject& Wall(Scene& scene, GameObject& parent, const std::string& name,
                            const MaterialRef& material, const Pose& pose);
    // A building's solid walls (named `name`), drawn by its model (a sibling, `name` + "Look",
    // standing on the ground under the walls' centre, turned by `heading`) instead of a box.
    static GameObject& Building(Scene& scene, GameObject& parent, const std::string& name,
                                const MeshRef& model, const Pose& walls, float heading = 0.0f);
    // The farm's sky and air: a blue gradient to a pale horizon, fog of the horizon's colour
    // from `fogStart` to `fogEnd`, cool fill from above and warm bounce from the ground.
    static void FarmSky(Scene& scene, float fogStart, float fogEnd);
    // A trigger volume with the given tag; invisible.
    static GameObject& Trigger(Scene& scene, GameObject& parent, const std::string& name,
                               const std::string& tag, glm::vec3 position, glm::vec3 size);
};

}  // namespace fw
