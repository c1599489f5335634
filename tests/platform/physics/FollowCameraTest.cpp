#include <glm/geometric.hpp>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/vehicle/FollowCamera.h"

namespace fw {
namespace {

// A target facing +x at (10, 0, 5), and a camera following it.
void BuildChase(Scene& scene, float smoothing) {
    GameObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition({10.0f, 0.0f, 5.0f});
    target.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    FollowCamera& camera = scene.CreateObject("Camera").AddComponent<FollowCamera>();
    camera.target = &target;
    camera.distance = 8.0f;
    camera.height = 4.0f;
    camera.smoothing = smoothing;
}

void ExpectLooksAtTarget(const PhysicsGame& game) {
    const Transform& camera = game.Object("Camera").GetTransform();
    const glm::vec3 focus = game.Position("Target") + glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_GT(glm::dot(camera.Forward(), glm::normalize(focus - camera.Position())), 0.9999f);
}

TEST(FollowCameraTest, SitsBehindAndAboveItsTargetLookingAtIt) {
    PhysicsGame game([](Scene& scene) { BuildChase(scene, 4.0f); });
    ASSERT_TRUE(game.Booted());
    game.Step();
    // The first frame snaps into place, whatever the smoothing.
    const glm::vec3 at = game.Position("Camera");
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.y, 4.0f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
    ExpectLooksAtTarget(game);

    // A target that moves straight on is followed exactly.
    game.Object("Target").GetTransform().SetPosition({30.0f, 0.0f, 5.0f});
    game.Step();
    EXPECT_NEAR(game.Position("Camera").x, 22.0f, 1e-4f);
    ExpectLooksAtTarget(game);
}

TEST(FollowCameraTest, SwingsBehindATurningTargetTheSameWayEveryRun) {
    const auto run = [](const std::vector<float>& deltas) {
        SceneRegistry scenes;
        scenes.Register("chase", [](Scene& scene) { BuildChase(scene, 4.0f); });
        HeadlessGame game(scenes);
        EXPECT_TRUE(game.Boot("chase"));
        game.Step();
        // The target turns to face +z in one go; the camera follows over a few frames.
        game.Find("Target")->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
        std::vector<glm::vec3> path;
        for (const float delta : deltas) {
            game.Step(1, delta);
            path.push_back(game.Find("Camera")->GetTransform().Position());
        }
        return path;
    };
    const std::vector<float> deltas(120, 1.0f / 64.0f);
    const std::vector<glm::vec3> path = run(deltas);
    EXPECT_EQ(run(deltas), path);
    // Part of the way round after one frame, and settled behind it after two seconds.
    const glm::vec3 behind{10.0f, 4.0f, -3.0f};
    EXPECT_GT(glm::length(path.front() - behind), 1.0f);
    EXPECT_LT(glm::length(path.front() - glm::vec3(2.0f, 4.0f, 5.0f)),
              glm::length(path.front() - behind));
    EXPECT_LT(glm::length(path.back() - behind), 0.01f);
    // It stays at its distance all the way round instead of cutting the corner.
    for (const glm::vec3 at : path) {
        const glm::vec3 flat{at.x - 10.0f, 0.0f, at.z - 5.0f};
        EXPECT_NEAR(glm::length(flat), 8.0f, 1e-3f);
    }
}

// A wall across the way between the target and the camera's place, its near face at x = 6.25.
TEST(FollowCameraTest, AWallInTheWayPullsItInAtOnceAndItEasesBackOutOnceClear) {
    constexpr float kWallFace = 6.25f;
    PhysicsGame game([](Scene& scene) {
        BuildChase(scene, 4.0f);
        GameObject& wall = scene.CreateObject("Wall");
        wall.GetTransform().SetPosition({6.0f, 2.0f, 5.0f});
        wall.AddComponent<BoxCollider>().SetSize({0.5f, 6.0f, 10.0f});
    });
    ASSERT_TRUE(game.Booted());
    game.Step();
    const float pulledIn = game.Position("Camera").x;
    EXPECT_GT(pulledIn, kWallFace) << "looks out from inside the wall";
    EXPECT_LT(pulledIn, 7.0f) << "pulled in further than the wall asks";
    ExpectLooksAtTarget(game);

    game.Object("Wall").GetTransform().SetPosition({6.0f, 2.0f, 60.0f});
    game.Step(1);
    const float firstStep = game.Position("Camera").x;
    EXPECT_LT(firstStep, pulledIn) << "stays in once the way is clear";
    EXPECT_GT(firstStep, pulledIn - 0.5f) << "jumps back out instead of easing";
    game.Step(180);
    EXPECT_NEAR(game.Position("Camera").x, 2.0f, 0.01f);
    ExpectLooksAtTarget(game);
}

TEST(FollowCameraTest, ShowingItAgainSnapsBehindTheTarget) {
    PhysicsGame game([](Scene& scene) { BuildChase(scene, 0.5f); });
    ASSERT_TRUE(game.Booted());
    game.Step();
    game.Object("Camera").SetActive(false);
    game.Object("Target").GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    game.Step();
    game.Object("Camera").SetActive(true);
    game.Step();
    const glm::vec3 at = game.Position("Camera");
    EXPECT_NEAR(at.x, 10.0f, 1e-4f);
    EXPECT_NEAR(at.z, -3.0f, 1e-4f);
    ExpectLooksAtTarget(game);
}

}  // namespace
}  // namespace fw
