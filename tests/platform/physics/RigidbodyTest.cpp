/*
 * Follows single bodies through falling, landing, being frozen and being released, then probes a
 * mixed scene with rays. Each test builds its scene in a lambda, steps the game and reads
 * transforms, velocities or logged contacts afterwards. Expected numbers come from plain geometry
 * and free fall, with tolerances where the simulation works in discrete steps.
 */
#include <glm/geometric.hpp>

#include "PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"

namespace fw {
namespace {

// Returns the body so that a builder can switch gravity off or set a velocity before the first
// step. The crate is placed and tilted before the body is added.
Rigidbody& AddCrate(Scene& scene, glm::vec3 position, glm::vec3 tiltDegrees = glm::vec3(0.0f)) {
    BoxCollider& box = AddBox(scene, "Crate", position, glm::vec3(1.0f));
    box.Owner().SetTag("Crate");
    box.GetTransform().SetEulerAngles(tiltDegrees);
    return box.Owner().AddComponent<Rigidbody>();
}

TEST(RigidbodyTest, DroppedBoxComesToRestFlatOnTheGround) {
    PhysicsGame game([](Scene& scene) {
        AddGround(scene);
        AddCrate(scene, {0.0f, 3.0f, 0.0f}, {12.0f, 0.0f, 7.0f});
    });
    ASSERT_TRUE(game.Booted());
    game.StepSeconds(4.0f);
    // Sampled after four seconds and compared one second later, so a crate still creeping or
    // rocking would show up as a shift.
    const glm::vec3 settled = game.Position("Crate");
    game.StepSeconds(1.0f);
    const Transform& crate = game.Object("Crate").GetTransform();
    // The centre of a unit crate lying on ground at y = 0 is half its size up, 0.5.
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_LT(glm::length(crate.Position() - settled), 0.001f);
    EXPECT_LT(glm::length(game.Get<Rigidbody>("Crate").Velocity()), 0.01f);
    // Lying on a face: one of its axes points straight up.
    const float upright =
        std::max({std::abs(crate.Up().y), std::abs(crate.Right().y), std::abs(crate.Forward().y)});
    // The absolute values accept any of the six faces, as the crate may tumble. 0.999 is the
    // cosine of about 2.6 degrees, the largest lean allowed.
    EXPECT_GT(upright, 0.999f);
}

TEST(RigidbodyTest, ImpactTellsBothSidesAboutTheOtherAndItsTag) {
    PhysicsGame game([](Scene& scene) {
        // Both objects carry a log because each side should receive its own event, describing the
        // other.
        AddGround(scene).Owner().AddComponent<ContactLog>();
        AddCrate(scene, {0.0f, 3.0f, 0.0f}).Owner().AddComponent<ContactLog>();
    });
    ASSERT_TRUE(game.Booted());
    game.StepSeconds(3.0f);
    const ContactLog& crate = game.Get<ContactLog>("Crate");
    const ContactLog& ground = game.Get<ContactLog>("Ground");
    // Resting on the ground afterwards is one long contact, not a stream of new ones.
    ASSERT_EQ(crate.collisions.size(), 1u);
    ASSERT_EQ(ground.collisions.size(), 1u);
    const Collision& onCrate = crate.collisions.front();
    EXPECT_EQ(onCrate.tag, "Ground");
    EXPECT_EQ(onCrate.gameObject, &game.Object("Ground"));
    EXPECT_EQ(onCrate.collider, &game.Get<BoxCollider>("Ground"));
    // Within the 14 cm the crate falls in the step it lands.
    EXPECT_NEAR(onCrate.point.y, 0.0f, 0.1f);
    // Fallen 2.5 m: about 7 m/s; the ground comes up at the crate.
    EXPECT_NEAR(onCrate.relativeVelocity.y, 7.0f, 0.3f);
    const Collision& onGround = ground.collisions.front();
    EXPECT_EQ(onGround.tag, "Crate");
    EXPECT_EQ(onGround.gameObject, &game.Object("Crate"));
    // The same impact seen from the ground: the sign flips, since the crate comes down at it.
    EXPECT_NEAR(onGround.relativeVelocity.y, -7.0f, 0.3f);
    // Neither collider is a trigger, so the contact must arrive as a collision and not as a
    // trigger entry as well.
    EXPECT_TRUE(ground.entered.empty());
}

TEST(RigidbodyTest, KinematicSwitchFreezesAMovingBodyWhereItIs) {
    PhysicsGame game([](Scene& scene) {
        Rigidbody& crate = AddCrate(scene, {0.0f, 5.0f, 0.0f});
        // Without gravity the velocity alone moves the crate, and later the switch back to dynamic
        // can be tested with nothing pulling on it.
        crate.useGravity = false;
        crate.SetVelocity({4.0f, 0.0f, 0.0f});
    });
    ASSERT_TRUE(game.Booted());
    game.StepSeconds(0.5f);
    Rigidbody& crate = game.Get<Rigidbody>("Crate");
    // 4 m/s for half a second is about 2 m; this makes sure the body really was moving before it
    // is frozen.
    ASSERT_GT(game.Position("Crate").x, 1.5f);

    crate.SetKinematic(true);
    const glm::vec3 frozen = game.Position("Crate");
    // The switch clears the velocity at once, before another step has run.
    EXPECT_EQ(crate.Velocity(), glm::vec3(0.0f));
    game.StepSeconds(2.0f);
    EXPECT_EQ(game.Position("Crate"), frozen);

    // Kinematic: it goes where code puts it and stays there.
    const glm::vec3 moved = frozen + glm::vec3(0.0f, 0.0f, 3.0f);
    game.Object("Crate").GetTransform().SetPosition(moved);
    game.StepSeconds(1.0f);
    EXPECT_EQ(game.Position("Crate"), moved);

    // Dynamic again, it starts from rest; gravity pulls it once it is switched on.
    crate.SetKinematic(false);
    game.StepSeconds(1.0f);
    // Gravity is still off, so any drift here would mean the old 4 m/s had come back.
    EXPECT_EQ(game.Position("Crate"), moved);
    crate.useGravity = true;
    game.StepSeconds(0.5f);
    // Half a second of free fall covers about 1.2 m, well past the 0.5 m asked for.
    EXPECT_LT(game.Position("Crate").y, moved.y - 0.5f);
}

TEST(RigidbodyTest, RaycastFindsTheNearestColliderItMaySee) {
    PhysicsGame game([](Scene& scene) {
        AddGround(scene);
        AddBox(scene, "Zone", {0.0f, 2.0f, 0.0f}, glm::vec3(2.0f), true);
        // Its top would be at y = 3, so a ray from y = 10 that still saw it would report 7 instead
        // of the ground's 10.
        AddBox(scene, "Hidden", {5.0f, 2.0f, 0.0f}, glm::vec3(2.0f)).Owner().SetActive(false);
        // A body of two parts: the hit names the part.
        GameObject& cart = scene.CreateObject("Cart");
        cart.GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
        cart.AddComponent<Rigidbody>().SetKinematic(true);
        // The parts span x from -5.9 to -5.1 and from -4.9 to -4.1, so a ray at -5.5 or -4.5 meets
        // exactly one. Their tops are at 1.4, which gives the distance 10 - 1.4 = 8.6.
        AddBox(scene, "Left", {-5.5f, 1.0f, 0.0f}, glm::vec3(0.8f), false, &cart);
        AddBox(scene, "Right", {-4.5f, 1.0f, 0.0f}, glm::vec3(0.8f), false, &cart);
        scene.CreateObject("Sphere").AddComponent<SphereCollider>().SetRadius(1.0f);
        // Centred at x = 10 with radius 1, it is met at x = 9 by the ray along y = 3.
        scene.Find("Sphere")->GetTransform().SetPosition({10.0f, 3.0f, 0.0f});
    });
    ASSERT_TRUE(game.Booted());
    game.Step(2);
    struct Case {
        glm::vec3 origin;
        glm::vec3 direction;
        float maxDistance;
        bool triggers;
        const char* expected;  // null: no hit
        float distance;
    };
    // The second ray's direction has length 3 yet its distance is 7, from y = 10 to the zone's top
    // at 3: distances are world units, not multiples of the direction. The third stops at 9, one
    // short of the ground.
    const Case cases[] = {
        {{0, 10, 0}, {0, -1, 0}, 20, false, "Ground", 10},
        {{0, 10, 0}, {0, -3, 0}, 20, true, "Zone", 7},
        {{0, 10, 0}, {0, -1, 0}, 9, false, nullptr, 0},
        {{5, 10, 0}, {0, -1, 0}, 20, false, "Ground", 10},
        {{-4.5f, 10, 0}, {0, -1, 0}, 20, false, "Right", 8.6f},
        {{-5.5f, 10, 0}, {0, -1, 0}, 20, false, "Left", 8.6f},
        {{0, 3, 0}, {1, 0, 0}, 20, false, "Sphere", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "miss");
        RaycastHit hit;
        const bool found =
            game.World().Raycast(c.origin, c.direction, c.maxDistance, hit, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        // On a miss there is no collider to read, so the checks below apply to hits alone.
        if (!found) {
            continue;
        }
        EXPECT_EQ(hit.collider->Owner().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // Each ray meets its surface head on, so the normal points straight back along it. The
        // direction is normalized first because one case is not of unit length.
        EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(c.direction)), -1.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace fw
