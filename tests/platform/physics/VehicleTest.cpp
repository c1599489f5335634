/*
 * Drives a tractor through small scenes and checks its position, speed and contact reports.
 * AddTractor builds the vehicle while the scene is made; a test then sets inputs, either straight
 * on the VehicleController or through the engine's action map, and steps the game. Inputs stay in
 * force until they are set again, so one call can cover many steps. Straight runs go along z, so
 * the distance covered can be read directly from the position.
 */
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "PhysicsFixture.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {
namespace {

constexpr float kHalfLength = 1.6f;  // the tractor's body reaches this far ahead of its origin

// A tractor on flat ground facing +z: a body box, a cab on a child, a sensor trigger in front.
VehicleController& AddTractor(Scene& scene, glm::vec3 position) {
    GameObject& tractor = scene.CreateObject("Tractor");
    tractor.SetTag("Player");
    tractor.GetTransform().SetPosition(position);
    BoxCollider& body = tractor.AddComponent<BoxCollider>();
    // With a height of 1.4 round y = 1.0 the body spans 0.3 to 1.7, which leaves a clearance of
    // 0.3 under it. The kerb test relies on that gap.
    body.SetCenter({0.0f, 1.0f, 0.0f});
    body.SetSize({1.8f, 1.4f, 2.0f * kHalfLength});
    AddBox(scene, "Cab", position + glm::vec3(0.0f, 2.2f, -0.5f), glm::vec3(1.2f, 1.0f, 1.2f),
           false, &tractor);
    // The sensor spans z from 1.3 to 2.3, so it sticks out 0.7 ahead of the body and meets things
    // first when driving forward.
    AddBox(scene, "Sensor", position + glm::vec3(0.0f, 1.2f, 1.8f), glm::vec3(1.0f), true, &tractor)
        .Owner()
        .AddComponent<ContactLog>();
    tractor.AddComponent<ContactLog>();
    tractor.AddComponent<Rigidbody>().mass = 4000.0f;
    return tractor.AddComponent<VehicleController>();
}

VehicleController& Tractor(PhysicsGame& game) {
    return game.Get<VehicleController>("Tractor");
}

// Steps until the condition holds; false when it never did within the time limit.
template <class Condition>
bool StepUntil(PhysicsGame& game, Condition done, float limitSeconds = 60.0f) {
    const int frames = static_cast<int>(limitSeconds / PhysicsGame::kDelta);
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        game.Step();
    }
    // One more look, since the last step may be the one that met the condition.
    return done();
}

TEST(VehicleTest, ParkedTractorDoesNotMoveAtAll) {
    PhysicsGame game([](Scene& scene) {
        AddGround(scene);
        AddTractor(scene, {3.0f, 0.0f, -2.0f});
    });
    ASSERT_TRUE(game.Booted());
    game.Step();
    const Transform& tractor = game.Object("Tractor").GetTransform();
    // These are copies, while tractor stays a live reference: later reads see the current pose and
    // are compared with these without tolerance, so the slightest creep fails.
    const glm::vec3 parked = tractor.Position();
    const glm::quat facing = tractor.Rotation();
    game.StepSeconds(60.0f);
    EXPECT_EQ(tractor.Position(), parked);
    EXPECT_EQ(tractor.Rotation(), facing);

    // After a drive and a stop it stands just as still.
    Tractor(game).SetInputs(1.0f, 0.0f, 0.4f);
    game.StepSeconds(3.0f);
    Tractor(game).SetInputs(0.0f, 1.0f, 0.0f);
    ASSERT_TRUE(StepUntil(game, [&] { return Tractor(game).Speed() == 0.0f; }));
    // The brake is let go, so the following minute shows that the tractor stands still by itself.
    Tractor(game).SetInputs(0.0f, 0.0f, 0.0f);
    const glm::vec3 stopped = tractor.Position();
    EXPECT_NE(stopped, parked);
    game.StepSeconds(60.0f);
    EXPECT_EQ(tractor.Position(), stopped);
    EXPECT_EQ(tractor.Position().y, 0.0f);
}

TEST(VehicleTest, SpeedAndHeadingFollowTheInputs) {
    PhysicsGame game([](Scene& scene) {
        AddGround(scene);
        AddTractor(scene, {0.0f, 0.0f, 0.0f});
    });
    ASSERT_TRUE(game.Booted());
    VehicleController& tractor = Tractor(game);
    const Transform& transform = game.Object("Tractor").GetTransform();
    struct Phase {
        const char* name;
        float throttle, brake, steering, seconds;
        float speed;  // expected at the end, within tolerance
        float tolerance;
    };
    const Phase phases[] = {
        {"full throttle", 1.0f, 0.0f, 0.0f, 6.0f, 8.0f, 0.0f},
        {"half throttle eases off", 0.5f, 0.0f, 0.0f, 6.0f, 4.0f, 0.0f},
        {"coast to a halt", 0.0f, 0.0f, 0.0f, 6.0f, 0.0f, 0.0f},
        {"reverse", -1.0f, 0.0f, 0.0f, 6.0f, -3.0f, 0.0f},
        // 12 or 13 steps of 0.14 m/s each, depending on where the fixed clock stands.
        {"forward brakes to a halt first", 1.0f, 0.0f, 0.0f, 0.25f, -1.25f, 0.08f},
        {"brake", 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
        {"brake wins over throttle", 1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    };
    // The phases share one tractor, so each starts at the speed where the last one ended and their
    // order matters: half throttle has to slow from 8 to 4, and the forward phase has to brake
    // from -3.
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        tractor.SetInputs(phase.throttle, phase.brake, phase.steering);
        game.StepSeconds(phase.seconds);
        // Zero tolerance demands the exact speed. Only the forward phase has slack: 12 steps of
        // 0.14 from -3 give -1.32 and 13 give -1.18, both within 0.08 of -1.25.
        EXPECT_NEAR(tractor.Speed(), phase.speed, phase.tolerance);
        EXPECT_LE(tractor.Speed(), tractor.maxForwardSpeed);
        EXPECT_GE(tractor.Speed(), -tractor.maxReverseSpeed);
    }
    // Straight runs keep it on its line, upright on the ground.
    EXPECT_EQ(transform.Position().x, 0.0f);
    EXPECT_EQ(transform.Position().y, 0.0f);

    // Steering right turns it right, tighter at full lock; it never tips.
    tractor.SetInputs(0.5f, 0.0f, 1.0f);
    game.StepSeconds(2.0f);
    // A forward x above 0.3 means a heading more than 17 degrees off +z, towards +x, which is
    // right here.
    EXPECT_GT(transform.Forward().x, 0.3f);
    EXPECT_NEAR(tractor.SteerAngle(), tractor.maxSteerAngle, 1e-4f);
    EXPECT_NEAR(transform.Up().y, 1.0f, 1e-6f);
}

TEST(VehicleTest, FreezingStopsItDeadUntilReleased) {
    struct Case {
        const char* name;
        void (*freeze)(VehicleController&, bool);
    };
    const Case cases[] = {
        {"kinematic switch",
         [](VehicleController& v, bool on) {
             v.Owner().GetComponent<Rigidbody>()->SetKinematic(on);
         }},
        {"drive switch", [](VehicleController& v, bool on) { v.SetDriveEnabled(!on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built frozen, the way a level waits for its start.
        PhysicsGame game([&](Scene& scene) {
            AddGround(scene);
            c.freeze(AddTractor(scene, {0.0f, 0.0f, 0.0f}), true);
        });
        ASSERT_TRUE(game.Booted());
        VehicleController& tractor = Tractor(game);
        // These inputs are given while frozen and never sent again, so moving after each release
        // shows that a freeze keeps them.
        tractor.SetInputs(1.0f, 0.0f, 0.2f);
        game.StepSeconds(1.0f);
        EXPECT_EQ(game.Position("Tractor"), glm::vec3(0.0f));

        c.freeze(tractor, false);
        game.StepSeconds(3.0f);
        EXPECT_GT(tractor.Speed(), 5.0f);
        c.freeze(tractor, true);
        game.Step();
        // One step is enough: a freeze drops the speed from above 5 to 0 at once instead of
        // braking it down.
        EXPECT_EQ(tractor.Speed(), 0.0f);
        const glm::vec3 held = game.Position("Tractor");
        game.StepSeconds(2.0f);
        EXPECT_EQ(game.Position("Tractor"), held);
        EXPECT_EQ(game.Get<Rigidbody>("Tractor").Velocity(), glm::vec3(0.0f));

        c.freeze(tractor, false);
        game.StepSeconds(1.0f);
        // The distance is taken from the held spot, so the tractor must have set off again by
        // itself after the second release.
        EXPECT_GT(glm::length(game.Position("Tractor") - held), 1.0f);
        EXPECT_EQ(game.Position("Tractor").y, 0.0f);
    }
}

TEST(VehicleTest, EveryDeviceDrivesThroughTheActionMap) {
    enum class Expect { Ahead, Back, Right };
    const struct Case {
        const char* name;
        std::function<void(Input&)> hold;
        Expect moves;
    } cases[] = {
        {"the W key", [](Input& in) { in.SetKey(Key::W, true); }, Expect::Ahead},
        {"the pad's trigger",
         [](Input& in) { in.Actions().Set(InputDevice::Gamepad, Action::Throttle, 1.0f); },
         Expect::Ahead},
        {"the brake pedal, from a stop",
         [](Input& in) { in.Actions().Set(InputDevice::Touch, Action::Brake, 1.0f); },
         Expect::Back},
        {"GO and the wheel",
         [](Input& in) {
             in.Actions().Set(InputDevice::Touch, Action::Throttle, 1.0f);
             in.Actions().Set(InputDevice::Touch, Action::Steer, 1.0f);
         },
         Expect::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsGame game([](Scene& scene) {
            AddGround(scene);
            AddTractor(scene, {0.0f, 0.0f, 0.0f});
        });
        ASSERT_TRUE(game.Booted());
        // This goes through the engine's input instead of SetInputs, and a fresh game for each
        // case keeps one device's held control out of the next.
        c.hold(game.GetEngine().GetInput());
        game.StepSeconds(2.0f);
        const glm::vec3 at = game.Position("Tractor");
        switch (c.moves) {
            case Expect::Ahead:
                EXPECT_GT(at.z, 2.0f);
                EXPECT_NEAR(at.x, 0.0f, 1e-3f);
                break;
            case Expect::Back:
                // From a stop the brake action backs the tractor up, unlike the brake value of
                // SetInputs, which holds it at zero in SpeedAndHeadingFollowTheInputs.
                EXPECT_LT(at.z, -1.0f);
                break;
            case Expect::Right:
                EXPECT_GT(at.x, 0.5f);
                break;
        }
    }
}

TEST(VehicleTest, CruiseHoldsTheSpeedUntilTheBrakeOrAKnock) {
    constexpr float kWallFace = 80.0f;
    PhysicsGame game([](Scene& scene) {
        AddGround(scene);
        // The box is 1 deep and centred half of that behind kWallFace, so its near face lies at z
        // = 80.
        AddBox(scene, "Wall", {0.0f, 1.5f, kWallFace + 0.5f}, {10.0f, 3.0f, 1.0f});
        AddTractor(scene, {0.0f, 0.0f, 0.0f});
    });
    ASSERT_TRUE(game.Booted());
    VehicleController& tractor = Tractor(game);
    InputMap& actions = game.GetEngine().GetInput().Actions();
    tractor.ToggleCruise();
    EXPECT_FALSE(tractor.Cruising()) << "standing still there is no speed to hold";

    actions.Set(InputDevice::Touch, Action::Throttle, 1.0f);
    game.StepSeconds(1.0f);
    const float held = tractor.Speed();
    tractor.ToggleCruise();
    actions.Set(InputDevice::Touch, Action::Throttle, 0.0f);
    game.StepSeconds(2.0f);
    EXPECT_TRUE(tractor.Cruising());
    EXPECT_FLOAT_EQ(tractor.Speed(), held);

    actions.Set(InputDevice::Touch, Action::Brake, 1.0f);
    // A tap is enough to end the cruise, and after the release the tractor must roll to a halt
    // rather than pick the old speed up again.
    game.StepSeconds(0.1f);
    actions.Set(InputDevice::Touch, Action::Brake, 0.0f);
    game.StepSeconds(2.0f);
    EXPECT_FALSE(tractor.Cruising());
    EXPECT_EQ(tractor.Speed(), 0.0f) << "coasted to a stop";

    actions.Set(InputDevice::Touch, Action::Throttle, 1.0f);
    game.StepSeconds(1.0f);
    tractor.ToggleCruise();
    tractor.ToggleCruise();
    EXPECT_FALSE(tractor.Cruising()) << "the toggle switches it off again";
    tractor.ToggleCruise();
    actions.Set(InputDevice::Touch, Action::Throttle, 0.0f);
    ASSERT_TRUE(StepUntil(game, [&] { return !tractor.Cruising(); }));
    EXPECT_GT(game.Position("Tractor").z + kHalfLength, kWallFace - 0.1f) << "dropped at the wall";
    game.StepSeconds(1.0f);
    EXPECT_EQ(tractor.Speed(), 0.0f);
}

TEST(VehicleTest, TopSpeedPassesThroughATriggerEnterOnceEach) {
    constexpr float kZoneZ = 20.0f;
    PhysicsGame game([](Scene& scene) {
        AddGround(scene);
        BoxCollider& zone = AddBox(scene, "Zone", {0.0f, 1.0f, kZoneZ}, {6.0f, 3.0f, 1.0f}, true);
        zone.Owner().AddComponent<ContactLog>();
        VehicleController& tractor = AddTractor(scene, {0.0f, 0.0f, 0.0f});
        // Reverse normally has a lower limit; raising it to the forward one lets both directions
        // cross the zone equally fast.
        tractor.maxReverseSpeed = tractor.maxForwardSpeed;
    });
    ASSERT_TRUE(game.Booted());
    VehicleController& tractor = Tractor(game);
    constexpr int kRoundTrips = 20;
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        tractor.SetInputs(1.0f, 0.0f, 0.0f);
        // The turning points at z = 40 and z = 0 lie 20 either side of the zone, which leaves room
        // to brake, change direction and get back to full speed.
        ASSERT_TRUE(StepUntil(game, [&] { return game.Position("Tractor").z > 2.0f * kZoneZ; }));
        tractor.SetInputs(-1.0f, 0.0f, 0.0f);
        ASSERT_TRUE(StepUntil(game, [&] { return game.Position("Tractor").z < 0.0f; }));
        // It crossed the zone at full speed both ways.
        ASSERT_EQ(tractor.Speed(), -tractor.maxForwardSpeed);
    }
    constexpr std::size_t kPasses = 2 * kRoundTrips;
    const ContactLog& zone = game.Get<ContactLog>("Zone");
    EXPECT_EQ(zone.Entries("Tractor"), kPasses);
    EXPECT_EQ(zone.Exits("Tractor"), kPasses);
    EXPECT_EQ(zone.Entries("Sensor"), kPasses);
    // The cab spans y from 1.7 to 2.7 and the zone reaches up to 2.5, so the cab crosses it too,
    // yet the tractor must log a single entry for each pass.
    EXPECT_EQ(game.Get<ContactLog>("Tractor").entered, std::vector<std::string>(kPasses, "Zone"));
    EXPECT_EQ(game.Get<ContactLog>("Tractor/Sensor").entered,
              std::vector<std::string>(kPasses, "Zone"));
    EXPECT_EQ(game.Get<ContactLog>("Tractor").exited.size(), kPasses);
}

TEST(VehicleTest, WallStopsItShortAndHearsAboutIt) {
    constexpr float kWallFace = 14.5f;
    PhysicsGame game([](Scene& scene) {
        AddGround(scene);
        BoxCollider& wall =
            AddBox(scene, "Wall", {0.0f, 1.5f, kWallFace + 0.5f}, {10.0f, 3.0f, 1.0f});
        wall.Owner().SetTag("Wall");
        wall.Owner().AddComponent<ContactLog>();
        AddTractor(scene, {0.0f, 0.0f, 0.0f});
    });
    ASSERT_TRUE(game.Booted());
    VehicleController& tractor = Tractor(game);
    tractor.SetInputs(1.0f, 0.0f, 0.0f);
    game.StepSeconds(10.0f);
    const float front = game.Position("Tractor").z + kHalfLength;
    EXPECT_LE(front, kWallFace);
    EXPECT_GT(front, kWallFace - 0.05f);
    EXPECT_LT(tractor.Speed(), 0.1f);

    // Pushing on against the wall is one collision, reported to both sides.
    const ContactLog& wall = game.Get<ContactLog>("Wall");
    // The throttle stays on long after the impact, so a repeated report would raise this count.
    // Asserting it also guards the front() calls below.
    ASSERT_EQ(wall.collisions.size(), 1u);
    EXPECT_EQ(wall.collisions.front().tag, "Player");
    EXPECT_EQ(wall.collisions.front().gameObject, &game.Object("Tractor"));
    // This is close to the top speed of 8, so the report must carry the velocity from before the
    // stop.
    EXPECT_GT(wall.collisions.front().relativeVelocity.z, 7.0f);
    const ContactLog& log = game.Get<ContactLog>("Tractor");
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_EQ(log.collisions.front().tag, "Wall");

    // It backs away freely, and a second run at the wall is a second collision.
    tractor.SetInputs(-1.0f, 0.0f, 0.0f);
    // Backing off ends the first contact, so the next run can count as a new one.
    game.StepSeconds(2.0f);
    EXPECT_LT(game.Position("Tractor").z + kHalfLength, kWallFace - 2.0f);
    tractor.SetInputs(1.0f, 0.0f, 0.0f);
    game.StepSeconds(5.0f);
    EXPECT_LE(game.Position("Tractor").z + kHalfLength, kWallFace);
    EXPECT_EQ(wall.collisions.size(), 2u);
}

TEST(VehicleTest, LowKerbIsDrivenOverAndATallOneStopsIt) {
    struct Case {
        float height;
        bool crosses;
    };
    // The body's underside is at 0.3: a kerb of 0.2 fits beneath it, one of 0.5 meets the body.
    // Both kerbs span z from 9 to 11.
    for (const Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.height);
        PhysicsGame game([&](Scene& scene) {
            AddGround(scene);
            AddBox(scene, "Kerb", {0.0f, 0.5f * c.height, 10.0f}, {10.0f, c.height, 2.0f});
            AddTractor(scene, {0.0f, 0.0f, 0.0f}).SetInputs(0.6f, 0.0f, 0.0f);
        });
        ASSERT_TRUE(game.Booted());
        float highest = 0.0f;
        for (int i = 0; i < 8 * 64; ++i) {
            game.Step();
            // The peak is kept at each step because the tractor is back on the ground by the end,
            // and its final height would not show the climb.
            highest = std::max(highest, game.Position("Tractor").y);
        }
        const glm::vec3 end = game.Position("Tractor");
        if (c.crosses) {
            EXPECT_GT(end.z, 12.0f);
            EXPECT_NEAR(highest, c.height, 1e-4f);
            EXPECT_EQ(end.y, 0.0f);
        } else {
            // Stopped before the near face at z = 9, without having been lifted at all.
            EXPECT_LT(end.z + kHalfLength, 9.0f);
            EXPECT_EQ(highest, 0.0f);
        }
    }
}

}  // namespace
}  // namespace fw
