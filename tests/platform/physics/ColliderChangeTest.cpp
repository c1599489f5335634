#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"

namespace fw {
namespace {

constexpr float kNothing = -100.0f;  // what TopAt reads where the ray meets nothing

// A post and a ball standing on their own, and a kinematic cart carrying a crate (part of its
// body) and a sensor (a trigger riding on it), each on its own line across the yard.
void BuildYard(Scene& scene) {
    AddBox(scene, "Post", glm::vec3(0.0f), glm::vec3(1.0f));
    GameObject& ball = scene.CreateObject("Ball");
    ball.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    ball.AddComponent<SphereCollider>();
    GameObject& cart = scene.CreateObject("Cart");
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    AddBox(scene, "Crate", {20.0f, 0.0f, 0.0f}, glm::vec3(1.0f), false, &cart);
    AddBox(scene, "Sensor", {30.0f, 0.0f, 0.0f}, glm::vec3(1.0f), true, &cart);
}

// The height where a ray straight down at x first meets a collider.
float TopAt(PhysicsGame& game, float x, bool triggers) {
    RaycastHit hit;
    const bool met =
        game.World().Raycast({x, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f, hit, triggers);
    return met ? hit.point.y : kNothing;
}

// Each setter, on a static collider and on the parts of a body, is seen by the next step.
TEST(ColliderChangeTest, AChangeThroughEachSetterIsSeenByTheNextStep) {
    struct Case {
        std::string name;
        std::function<void(PhysicsGame&)> change;
        float x;
        bool triggers;  // whether the ray sees triggers
        float before;
        float after;
    };
    const std::vector<Case> cases{
        {"the post grown",
         [](PhysicsGame& g) {
             g.Get<BoxCollider>("Post").SetSize({1, 6, 1});
         },
         0.0f, false, 0.5f, 3.0f},
        {"the post's box raised",
         [](PhysicsGame& g) {
             g.Get<BoxCollider>("Post").SetCenter({0, 2, 0});
         },
         0.0f, false, 0.5f, 2.5f},
        {"the post made a trigger",
         [](PhysicsGame& g) { g.Get<BoxCollider>("Post").SetTrigger(true); }, 0.0f, false, 0.5f,
         kNothing},
        {"the ball blown up", [](PhysicsGame& g) { g.Get<SphereCollider>("Ball").SetRadius(2.0f); },
         10.0f, false, 0.5f, 2.0f},
        {"the ball raised",
         [](PhysicsGame& g) {
             g.Get<SphereCollider>("Ball").SetCenter({0, 1, 0});
         },
         10.0f, false, 0.5f, 1.5f},
        {"the cart's crate grown",
         [](PhysicsGame& g) {
             g.Get<BoxCollider>("Cart/Crate").SetSize({1, 4, 1});
         },
         20.0f, false, 0.5f, 2.0f},
        {"the cart's crate raised",
         [](PhysicsGame& g) {
             g.Get<BoxCollider>("Cart/Crate").SetCenter({0, 1, 0});
         },
         20.0f, false, 0.5f, 1.5f},
        {"the cart's crate made a trigger",
         [](PhysicsGame& g) { g.Get<BoxCollider>("Cart/Crate").SetTrigger(true); }, 20.0f, false,
         0.5f, kNothing},
        {"the cart's sensor made solid",
         [](PhysicsGame& g) { g.Get<BoxCollider>("Cart/Sensor").SetTrigger(false); }, 30.0f, false,
         kNothing, 0.5f},
        {"the cart's sensor grown",
         [](PhysicsGame& g) {
             g.Get<BoxCollider>("Cart/Sensor").SetSize({1, 3, 1});
         },
         30.0f, true, 0.5f, 1.5f},
    };
    for (const Case& c : cases) {
        PhysicsGame game(BuildYard);
        ASSERT_TRUE(game.Booted());
        game.Step(2);
        EXPECT_NEAR(TopAt(game, c.x, c.triggers), c.before, 1e-3f) << c.name;
        c.change(game);
        game.Step();
        EXPECT_NEAR(TopAt(game, c.x, c.triggers), c.after, 1e-3f) << c.name;
    }
}

// A step looks only at the colliders that changed or moved: a field of crops at rest costs no
// look at all, and one crop changed or moved costs one look.
TEST(ColliderChangeTest, AStepLooksOnlyAtTheCollidersThatChangedOrMoved) {
    constexpr int kCrops = 200;
    PhysicsGame game([](Scene& scene) {
        for (int i = 0; i < kCrops; ++i) {
            AddBox(scene, "Crop" + std::to_string(i), {2.0f * static_cast<float>(i), 0.0f, 0.0f},
                   glm::vec3(1.0f), true);
        }
    });
    ASSERT_TRUE(game.Booted());
    game.Step(2);
    const PhysicsWorld::Work& work = game.World().WorkDone();
    EXPECT_EQ(work.partsPlaced, static_cast<std::uint64_t>(kCrops));
    const auto stepAndCount = [&](const std::function<void()>& change) {
        const PhysicsWorld::Work before = work;
        change();
        game.Step();
        return std::pair{work.partsPlaced - before.partsPlaced,
                         work.collidersChecked - before.collidersChecked};
    };
    using Counts = std::pair<std::uint64_t, std::uint64_t>;
    BoxCollider& crop = game.Get<BoxCollider>("Crop7");
    EXPECT_EQ(stepAndCount([] {}), (Counts{0, 0})) << "nothing changed";
    EXPECT_EQ(stepAndCount([&] { crop.SetSize({1, 2, 1}); }), (Counts{1, 1})) << "one resized";
    EXPECT_EQ(stepAndCount([&] { crop.SetSize({1, 2, 1}); }), (Counts{0, 0})) << "same size";
    EXPECT_EQ(stepAndCount([&] {
                  crop.GetTransform().SetPosition({0, 5, 0});
              }),
              (Counts{0, 1}))
        << "one moved keeps its part";
    EXPECT_EQ(stepAndCount([&] { crop.SetTrigger(false); }), (Counts{1, 1})) << "made solid";
    EXPECT_EQ(stepAndCount([] {}), (Counts{0, 0})) << "nothing changed again";
}

}  // namespace
}  // namespace fw
