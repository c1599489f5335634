#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace fw {
namespace {

// A crate on a frame on a cart, a shed elsewhere, a kinematic trolley with a crate of its
// own under a handle, a loose box floating, and a gate of two posts on one object: each
// collider sits some levels below what the game moves.
void BuildYard(Scene& scene) {
    GameObject& cart = scene.CreateObject("Cart");
    GameObject& frame = scene.CreateObject("Frame", &cart);
    AddBox(scene, "Crate", glm::vec3(0.0f), glm::vec3(1.0f), false, &frame);
    GameObject& shed = scene.CreateObject("Shed");
    shed.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    GameObject& trolley = scene.CreateObject("Trolley");
    trolley.GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
    trolley.AddComponent<Rigidbody>().SetKinematic(true);
    GameObject& handle = scene.CreateObject("Handle", &trolley);
    AddBox(scene, "Load", {-20.0f, 0.0f, 0.0f}, glm::vec3(1.0f), false, &handle);
    AddBox(scene, "Box", {40.0f, 0.0f, 0.0f}, glm::vec3(1.0f))
        .Owner()
        .AddComponent<Rigidbody>()
        .useGravity = false;
    GameObject& gate = AddBox(scene, "Gate", {60.0f, 0.0f, 0.0f}, glm::vec3(1.0f)).Owner();
    BoxCollider& post = gate.AddComponent<BoxCollider>();
    post.SetSize(glm::vec3(1.0f));
    post.SetCenter({5.0f, 0.0f, 0.0f});
}

// What a ray straight down at x meets, or null.
GameObject* Below(PhysicsGame& game, float x) {
    RaycastHit hit;
    if (!game.World().Raycast({x, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f, hit)) {
        return nullptr;
    }
    return &hit.collider->Owner();
}

// Each move is made on a different level above a collider, between two physics steps; the ray
// then finds the collider where the move put it, and nothing where it was.
TEST(MovedColliderTest, TheWorldFollowsAMoveOnAnyLevelAboveACollider) {
    struct Case {
        std::string name;
        std::function<void(PhysicsGame&)> move;
        std::string collider;
        float from;
        float to;
    };
    const std::vector<Case> cases{
        {"the cart moved",
         [](PhysicsGame& g) {
             g.Object("Cart").GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
         },
         "Crate", 0.0f, 5.0f},
        {"the frame turned about the cart",
         [](PhysicsGame& g) {
             g.Object("Cart/Frame").GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
             g.Object("Cart").GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
         },
         "Crate", 0.0f, 3.0f},
        {"the crate moved to the shed",
         [](PhysicsGame& g) { g.Object("Cart/Frame/Crate").SetParent(&g.Object("Shed"), false); },
         "Crate", 0.0f, 20.0f},
        {"the shed moved with the crate put in it",
         [](PhysicsGame& g) {
             g.Object("Cart/Frame/Crate").SetParent(&g.Object("Shed"));
             g.Step();
             g.Object("Shed").GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
             g.Object("Cart").GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
         },
         "Crate", 0.0f, 30.0f},
        {"the cart was hidden, moved and shown",
         [](PhysicsGame& g) {
             g.Object("Cart").SetActive(false);
             g.Step();
             g.Object("Cart").GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
             g.Object("Cart").SetActive(true);
         },
         "Crate", 0.0f, -5.0f},
        {"the trolley's handle moved on the body",
         [](PhysicsGame& g) {
             g.Object("Trolley/Handle").GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
             g.Object("Trolley/Handle/Load").GetTransform().SetLocalPosition({8.0f, 0.0f, 0.0f});
         },
         "Load", -20.0f, -12.0f},
        {"the trolley moved",
         [](PhysicsGame& g) {
             g.Object("Trolley").GetTransform().SetPosition({-10.0f, 0.0f, 0.0f});
         },
         "Load", -20.0f, -10.0f},
        {"the loose box was put elsewhere",
         [](PhysicsGame& g) {
             g.Object("Box").GetTransform().SetPosition({45.0f, 0.0f, 0.0f});
         },
         "Box", 40.0f, 45.0f},
        {"the gate of two posts moved",
         [](PhysicsGame& g) {
             g.Object("Gate").GetTransform().SetPosition({70.0f, 0.0f, 0.0f});
         },
         "Gate", 65.0f, 75.0f},
    };
    for (const Case& c : cases) {
        PhysicsGame game(BuildYard);
        ASSERT_TRUE(game.Booted());
        game.Step(2);
        ASSERT_NE(Below(game, c.from), nullptr) << c.name;
        EXPECT_EQ(Below(game, c.from)->Name(), c.collider) << c.name;
        c.move(game);
        game.Step();
        EXPECT_EQ(Below(game, c.from), nullptr) << c.name << ": still at " << c.from;
        const GameObject* found = Below(game, c.to);
        EXPECT_EQ(found ? found->Name() : "nothing", c.collider) << c.name << " at " << c.to;
    }
}

// A gate kept across loads, and a box kept falling beside it, stay in the world when the scene
// around them goes: the gate where it stood, the box at the speed it had; the crops that went
// with the scene are gone from the world.
TEST(MovedColliderTest, KeptCollidersStayInTheWorldAcrossALoad) {
    SceneRegistry scenes;
    scenes.Register("farm", [](Scene& scene) {
        AddBox(scene, "Gate", glm::vec3(0.0f), glm::vec3(1.0f));
        AddBox(scene, "Box", {10.0f, 0.0f, 0.0f}, glm::vec3(1.0f))
            .Owner()
            .AddComponent<Rigidbody>();
        for (int i = 1; i <= 3; ++i) {
            AddBox(scene, "Crop", {-5.0f * static_cast<float>(i), 0.0f, 0.0f}, glm::vec3(1.0f));
        }
    });
    scenes.Register("market", [](Scene& scene) { scene.CreateObject("Stall"); });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("farm"));
    Engine& engine = game.GetEngine();
    engine.KeepAcrossLoads(*game.Find("Gate"));
    engine.KeepAcrossLoads(*game.Find("Box"));
    game.Step(32, PhysicsGame::kDelta);
    const Rigidbody& box = *game.Find("Box")->GetComponent<Rigidbody>();
    const float falling = box.Velocity().y;
    ASSERT_LT(falling, -4.0f);
    engine.LoadScene("market");
    game.Step(2, PhysicsGame::kDelta);
    EXPECT_LT(box.Velocity().y, falling) << "the kept box falls on at the speed it had";
    PhysicsWorld& world = *engine.System<PhysicsWorld>();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "Gate");
    EXPECT_FALSE(world.Raycast({-5.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f, hit));
}

}  // namespace
}  // namespace fw
