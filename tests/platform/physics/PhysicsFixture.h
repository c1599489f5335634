/*
 * Shared ground for the physics tests: a scene builder places boxes and ground, and the game
 * wrapper registers that builder, makes sure a physics world exists and boots the scene. Tests
 * then check that booting worked, step in fixed time slices and look objects up by path. Contact
 * events are recorded by a behaviour attached to the objects of interest, to be read once the
 * steps are done.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "play/HeadlessGame.h"

namespace fw {

// Writes down every trigger and collision event its object hears.
class ContactLog : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.Owner().Name());
        // Pushed together with the name, so index i in both lists is the same event.
        enteredColliders.push_back(&other);
    }
    void OnTriggerExit(Collider& other) override { exited.push_back(other.Owner().Name()); }
    void OnCollisionEnter(Collision& collision) override { collisions.push_back(collision); }

    std::size_t Entries(std::string_view name) const {
        return static_cast<std::size_t>(std::count(entered.begin(), entered.end(), name));
    }
    std::size_t Exits(std::string_view name) const {
        return static_cast<std::size_t>(std::count(exited.begin(), exited.end(), name));
    }

    std::vector<std::string> entered;
    std::vector<std::string> exited;
    // Borrowed pointers: they can be followed only while the colliders they name still exist.
    std::vector<Collider*> enteredColliders;
    std::vector<Collision> collisions;
};

// A box collider on a new object at a world position.
inline BoxCollider& AddBox(Scene& scene, std::string name, glm::vec3 position, glm::vec3 size,
                           bool trigger = false, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(std::move(name), parent);
    // Set after parenting and in world space, so a parent's own position does not shift the box: a
    // child asked for at x = -5.5 under a cart at -5 stands at -5.5.
    object.GetTransform().SetPosition(position);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
}

// Flat ground with its top at y = 0.
inline BoxCollider& AddGround(Scene& scene) {
    BoxCollider& ground =
        AddBox(scene, "Ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(200.0f, 1.0f, 200.0f));
    ground.Owner().SetTag("Ground");
    return ground;
}

// A headless game with the physics world, booted on one scene builder.
class PhysicsGame {
  public:
    explicit PhysicsGame(SceneRegistry::Builder builder) {
        scenes.Register("physics", std::move(builder));
        Engine& engine = game.GetEngine();
        // An engine that already has a physics world keeps it; a second one is not added.
        if (!engine.System<PhysicsWorld>()) {
            engine.AddSystem(std::make_unique<PhysicsWorld>(engine));
        }
        // A constructor has no return value, so the outcome is stored for the test to assert
        // before it touches any object.
        booted = game.Boot("physics");
    }

    bool Booted() const { return booted; }
    void Step(int frames = 1) { game.Step(frames, kDelta); }
    void StepSeconds(float seconds) { game.StepSeconds(seconds, kDelta); }
    // The result of the lookup is dereferenced directly, so the path must name an existing object.
    GameObject& Object(std::string_view path) const { return *game.Find(path); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Object(path).GetComponent<T>();
    }
    glm::vec3 Position(std::string_view path) const {
        return Object(path).GetTransform().Position();
    }
    PhysicsWorld& World() { return *game.GetEngine().System<PhysicsWorld>(); }
    Engine& GetEngine() { return game.GetEngine(); }

    // A power of two, which a float holds exactly; one second is 64 steps.
    static constexpr float kDelta = 1.0f / 64.0f;

  private:
    SceneRegistry scenes;
    // Declared after the registry because members are built in declaration order and this one is
    // built from it.
    HeadlessGame game{scenes};
    bool booted = false;
};

}  // namespace fw
