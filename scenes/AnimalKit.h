#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fw {

class GameObject;
class Scene;

// The farm's animals, each standing on the ground facing +z. Whole, an animal is one model (a
// load on a trolley); placed alive, it is a few parts (a body, a head on its neck, legs on their
// hips) that an idle behaviour moves by the game clock: cows and sheep graze and amble, hens
// peck and wander.
class AnimalKit {
  public:
    enum class Animal { Cow, Sheep, Hen };
    enum class Part { Body, Head, Leg };

    // Where an animal lives: its spot and heading in its parent, how far it may wander and how
    // large it is drawn.
    struct Home {
        glm::vec3 at{0.0f};
        float heading = 0.0f;
        float range = 1.0f;
        float scale = 1.0f;
    };

    static const MeshRef& Whole(Animal animal);
    static const MeshRef& PartOf(Animal animal, Part part);
    // A cow's coat is painted by its material; sheep and hens carry their own colours.
    static GameObject& Alive(Scene& scene, GameObject& parent, const std::string& name,
                             Animal animal, const Home& home, const MaterialRef& coat);

    // A flock of hens pecking about their spots: each is the one before turned by `turn`
    // degrees, so they do not all face one way.
    struct Flock {
        std::span<const glm::vec3> spots;
        float heading = 0.0f;
        float turn = 0.0f;
        float range = 1.0f;
        float scale = 1.0f;
    };
    // The hens stand in a group "Hens" under `parent`, named Hen0, Hen1 and on.
    static GameObject& Hens(Scene& scene, GameObject& parent, const Flock& flock);
};

}  // namespace fw
