#include <glm/geometric.hpp>

#include "gameplay/GameplayFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/FollowCamera.h"
#include "state/CampaignTable.h"

namespace fw {
namespace {

using CameraViewsTest = GameplayFixture;
using Campaign = CampaignTable;

const char* const kCam = "Canvas/GameplayPanel/CameraButton";

// Every mission level and every chore.
std::vector<StoredKeys> EveryPlay() {
    std::vector<StoredKeys> plays;
    for (int m = 1; m <= Campaign::kMissions; ++m) {
        for (int l = 1; l <= Campaign::kLevels; ++l) {
            plays.push_back({{"Mission", m}, {"Level", l}});
        }
    }
    for (int c = 1; c <= Campaign::kChores; ++c) {
        plays.push_back({{"FC", c}});
    }
    return plays;
}

std::string Named(const StoredKeys& keys) {
    std::string name;
    for (const auto& [key, value] : keys) {
        name += key + "=" + std::to_string(value) + " ";
    }
    return name;
}

// Each press puts the camera somewhere else around the standing vehicle, and three presses
// bring back the play's own chase view.
TEST_F(CameraViewsTest, EachPressOfCamMovesTheCameraElsewhereInEveryPlay) {
    for (const StoredKeys& keys : EveryPlay()) {
        SCOPED_TRACE(Named(keys));
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot(keys));
        ControlDriver thumb(play.game.GetEngine());
        const GameObject& camera = *play.game.Find("ChaseCamera");
        const glm::vec3 chase = camera.GetTransform().Position();
        std::vector<glm::vec3> seen{chase};
        for (int press = 1; press <= 3; ++press) {
            ASSERT_TRUE(thumb.PressAndStep(kCam, play.game));
            seen.push_back(camera.GetTransform().Position());
        }
        for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GT(glm::distance(seen[i], seen[j]), 4.0f) << "view " << i << " vs " << j;
            }
        }
        EXPECT_LT(glm::distance(seen.back(), chase), 0.05f) << "back to the chase view";
    }
}

TEST_F(CameraViewsTest, TheCKeyStepsTheViewsToo) {
    Play({{"FC", 8}});
    const GameObject& camera = *game.Find("ChaseCamera");
    const glm::vec3 chase = camera.GetTransform().Position();
    Input& input = game.GetEngine().GetInput();
    input.SetKey(Key::C, true);
    game.Step();
    input.SetKey(Key::C, false);
    game.Step();
    EXPECT_EQ(CameraManager::instance->CurrentDriveView(), CameraManager::DriveView::Overview);
    EXPECT_GT(glm::distance(camera.GetTransform().Position(), chase), 4.0f);
}

// A play that sets its own chase while another view is up finds it there on coming back.
TEST_F(CameraViewsTest, ThePlaysOwnChaseSurvivesTheOtherViews) {
    Play({{"Mission", 4}, {"Level", 6}});
    const FollowCamera& follow = *CameraManager::instance->chaseCameraScript;
    ASSERT_TRUE(Press(kCam));
    const float overview = follow.height;
    controller->HarvestorSwitchOn();  // the plucker's close chase
    EXPECT_FLOAT_EQ(follow.height, overview) << "the overview stays up";
    ASSERT_TRUE(Press(kCam));
    ASSERT_TRUE(Press(kCam));
    EXPECT_FLOAT_EQ(follow.distance, 18.0f);
    EXPECT_FLOAT_EQ(follow.height, 6.0f);
    EXPECT_FLOAT_EQ(follow.orbit, 0.0f);
}

// At a harvest's start the chase camera looks over the harvester's top at the road and the goal,
// instead of at its back filling the view.
TEST_F(CameraViewsTest, TheHarvesterIsSeenFromAboveItsTop) {
    for (const int mission : {1, 2, 3, 5}) {
        SCOPED_TRACE(mission);
        Play({{"Mission", mission}, {"Level", Campaign::kHarvestLevel}});
        game.Step(30);
        const GameObject& harvester = *controller->realHarvester;
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        ASSERT_TRUE(game.GetEngine().System<PhysicsWorld>()->SolidBounds(
            *harvester.GetComponent<Rigidbody>(), min, max));
        const FollowCamera& follow = *CameraManager::instance->chaseCameraScript;
        ASSERT_EQ(follow.target, &harvester);
        const float above =
            follow.GetTransform().Position().y - harvester.GetTransform().Position().y;
        EXPECT_GT(above, max.y + 1.0f);
    }
}

}  // namespace
}  // namespace fw
