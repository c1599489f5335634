#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "platform/render/Material.h"

namespace fw {

class GameObject;
class MeshRenderer;
class Rigidbody;
class Scene;

// The farm's vehicles and machines, composed of primitives. A drivable vehicle gets a kinematic
// body, a solid box and a vehicle controller; a display copy is the same look without them.
class VehicleKit {
  public:
    struct Paint {
        MaterialRef body;
        MaterialRef trim;
        MaterialRef tyre;
        MaterialRef glass;
    };
    struct Vehicle {
        GameObject* root = nullptr;
        MeshRenderer* body = nullptr;
        std::array<MeshRenderer*, 4> tyres{};
        Rigidbody* rigidbody = nullptr;
        GameObject* hitch = nullptr;
        GameObject* cutter = nullptr;    // the harvester's reel, turning about its x axis
        GameObject* unloader = nullptr;  // the harvester's pipe, turning about y at the tank
        GameObject* spout = nullptr;     // the pipe's open end, facing down
    };
    // The harvester's pipe lies folded forward along its right side while it works and swings out
    // square to the body to unload.
    static constexpr float kUnloaderFolded = -75.0f;
    static constexpr float kUnloaderOut = 0.0f;
    static constexpr float kTrailerBehind = 4.3f;  // a trolley's trailer bed behind its tractor
    struct Machine {
        GameObject* root = nullptr;
        MeshRenderer* mesh = nullptr;
    };

    static Vehicle Tractor(Scene& scene, const std::string& name, glm::vec3 position, float heading,
                           const Paint& paint, bool drivable);
    static Vehicle Harvester(Scene& scene, const std::string& name, glm::vec3 position,
                             float heading, const Paint& paint, bool drivable);
    static Vehicle Trolley(Scene& scene, const std::string& name, glm::vec3 position, float heading,
                           const Paint& paint, bool drivable);

    enum class MachineKind { Plough, Seeder, WaterTank, Sprayer };
    static Machine MachineAt(Scene& scene, MachineKind kind, const std::string& name,
                             glm::vec3 position, float heading, const MaterialRef& paint,
                             const MaterialRef& metal);

  private:
    static void MakeDrivable(Vehicle& vehicle, glm::vec3 size, float maxSpeed);
    static MeshRenderer& Wheel(Scene& scene, GameObject& parent, const std::string& name,
                               glm::vec3 position, float diameter, float width,
                               const MaterialRef& tyre);
};

}  // namespace fw
