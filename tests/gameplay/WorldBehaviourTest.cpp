/*
 * Checks things in the gameplay scene that move or change with time: hints, the plough's tilt, the
 * conversion coin, the windmill and chute, and the harvester's reel, along with the progress bar's
 * place and a trigger's editing box. Delays are pinned down from both sides, by looking shortly
 * before and shortly after the moment. Tests that need the field's controls boot first and then
 * call ReachTheLever.
 */
#include <cmath>

#include "gameplay/GameplayFixture.h"
#include "gameplay/GizmosTrigger.h"
#include "platform/ui/RectTransform.h"

namespace fw {
namespace {

using WorldBehaviourTest = GameplayFixture;

const char* const kLever = "Canvas/GameplayPanel/TractorHandle";

// Degrees in -180..180.
float Wrapped(float degrees) {
    // The added 540 is 180 plus a full turn, which keeps fmod's input positive for anything above
    // -540. So 315 becomes 855, then 135, then -45; exactly 180 comes out as -180.
    return std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
}

// Straight to the field's controls, as after the guidelines.
void ReachTheLever(HeadlessGame& game) {
    // Closes the panel through the current controller instance, so the game passed in must be the
    // one that is booted.
    GameController::instance->FieldGuidelinesPanelClose();
    game.StepSeconds(0.4f);
}

TEST_F(WorldBehaviourTest, LeverHandHintComesOnceTheFieldHintWasSeenOrFollowed) {
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        SeeThePlayHints(local.Prefs());
        if (!seen) {
            // Only the field hint is made unseen again; the others stay marked, so they do not get
            // in the way.
            local.Prefs().DeleteKey("FieldBoarding");
        }
        ASSERT_TRUE(local.Boot("gameplay"));
        local.Step(2);
        ReachTheLever(local);
        ControlDriver driver(local.GetEngine());
        const std::string hand = std::string(kLever) + "/Hand";
        EXPECT_EQ(local.IsActive("HintCanvas/HandleHint"), !seen);
        ASSERT_TRUE(driver.PressAndStep(std::string(kLever) + "/LeverUp", local));
        // Pressing the lever the field hint lights follows the hint: it has been seen now.
        EXPECT_FALSE(local.IsActive("HintCanvas/HandleHint"));
        EXPECT_TRUE(local.Prefs().HasKey("FieldBoarding"));
        local.StepSeconds(2.9f);
        EXPECT_FALSE(local.IsActive(hand));
        // The hand comes about three seconds after the lever is pressed: not at 2.9, but there at
        // 3.1.
        local.StepSeconds(0.2f);
        EXPECT_TRUE(local.IsActive(hand));
        ASSERT_TRUE(driver.PressAndStep(std::string(kLever) + "/LeverDown", local));
        // Nothing left over from the lowered lever brings it back.
        for (int i = 0; i < 4 * 64; ++i) {
            local.Step();
            // Looked at after each of the 256 steps, as a hand that came and went would be missed
            // by one check at the end.
            ASSERT_FALSE(local.IsActive(hand));
        }
    }
}

TEST_F(WorldBehaviourTest, PloughTiltsDownAndBackUpWithTheLever) {
    Play();
    ReachTheLever(game);
    Transform& plough = controller->plough->GetTransform();
    // Wrapped, so that a tilt read as 315 compares as -45 with the resting angle.
    const auto tilt = [&] { return Wrapped(plough.LocalEulerAngles().x); };
    const float rest = tilt();
    ASSERT_TRUE(Press(std::string(kLever) + "/LeverUp"));
    game.StepSeconds(2.0f);
    // Pressing LeverUp is what lowers the plough, 45 degrees from rest; LeverDown raises it again.
    EXPECT_NEAR(tilt(), rest - 45.0f, 0.5f);
    // Worked again half-way up, the lever takes it down again, never beyond lowered.
    ASSERT_TRUE(Press(std::string(kLever) + "/LeverDown"));
    game.StepSeconds(0.75f);
    ASSERT_TRUE(Press(std::string(kLever) + "/LeverUp"));
    game.StepSeconds(2.0f);
    // The target is fixed and not counted from where the plough was: lowering from half-way must
    // not add another 45 degrees.
    EXPECT_NEAR(tilt(), rest - 45.0f, 0.5f);
    ASSERT_TRUE(Press(std::string(kLever) + "/LeverDown"));
    game.StepSeconds(2.0f);
    EXPECT_NEAR(tilt(), rest, 0.5f);
}

TEST_F(WorldBehaviourTest, ProgressBarSitsBelowTheBannerWhenThereIsOne) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        SeeThePlayHints(local.Prefs());
        if (!online) {
            // Set before the boot, so that the scene starts without a connection and no banner
            // takes up the top.
            local.Device().SetReachability(InternetReachability::NotReachable);
        }
        ASSERT_TRUE(local.Boot("gameplay"));
        local.Step(2);
        ReachTheLever(local);
        local.Step();
        const auto* bar = UIManager::instance->progressBar->GetComponent<RectTransform>();
        // Heights run downwards as they get more negative, so with a banner the bar sits 125 units
        // lower.
        EXPECT_EQ(bar->anchoredPosition.y, online ? -189.0f : -64.0f);
    }
}

TEST_F(WorldBehaviourTest, EachConversionPressMakesOneShortLivedCoin) {
    Play({{"TotalXP", 100}});
    ASSERT_TRUE(Press("Canvas/WalletPanel/XpButton"));
    GameObject* panel = hud->xpConvertPanel;
    const auto coins = [&] {
        int shown = 0;
        for (GameObject* child : panel->Children()) {
            // A destroyed coin may still be listed among the children, so it is left out of the
            // count explicitly.
            shown += child->Name() == "Coin" && child->ActiveSelf() && !child->IsDestroyed();
        }
        return shown;
    };
    ASSERT_TRUE(Press("Canvas/XpConvertPanel/ConvertXpButton"));
    EXPECT_EQ(coins(), 1);
    game.StepSeconds(1.0f);
    EXPECT_EQ(coins(), 1);
    game.StepSeconds(0.2f);
    EXPECT_EQ(coins(), 0);
}

TEST_F(WorldBehaviourTest, WindmillTurnsAndTheChuteSettles) {
    Play();
    const GameObject* rotor = game.Find("Yard/Windmill/Rotor");
    // A copy, since the rotor's own rotation changes as the game steps.
    const glm::quat start = rotor->GetTransform().LocalRotation();
    game.StepSeconds(0.5f);
    EXPECT_NE(rotor->GetTransform().LocalRotation(), start);
    game.StepSeconds(20.0f);
    // The windmill keeps turning, but the chute comes to rest, so after this long its angle can be
    // checked as a fixed value.
    EXPECT_NEAR(game.Find("SiloChute")->GetTransform().EulerAngles().x, 62.0f, 0.5f);
}

// The reel turns as far in a stretch of play at 30 frames a second as at 120, and only once the
// harvester is switched on.
TEST_F(WorldBehaviourTest, ReelTurnsByTheClockWhateverTheFrameRate) {
    constexpr float kSeconds = 0.2f;
    // Uses EXPECT throughout, because ASSERT returns without a value and this lambda has to give
    // back an angle.
    const auto turned = [&](float delta) {
        OwnPlay play(ads);
        EXPECT_TRUE(play.Boot({{"Mission", 1}, {"Level", 6}}));
        ReachTheLever(play.game);
        const Transform& reel = play.game.Find("RealHarvester/Cutter/ReelPivot")->GetTransform();
        const glm::quat idle = reel.LocalRotation();
        play.game.Step(4, delta);
        EXPECT_EQ(reel.LocalRotation(), idle) << "switched off";
        ControlDriver driver(play.game.GetEngine());
        EXPECT_TRUE(
            driver.PressAndStep("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff", play.game));
        // Read after the press, which steps the game itself, so that step is not counted in the
        // turn.
        const glm::quat from = reel.LocalRotation();
        // Six steps at 30 frames a second and 24 at 120. Rounding matters, as a quotient just
        // under 6 would otherwise be cut to 5.
        play.game.Step(static_cast<int>(std::lround(kSeconds / delta)), delta);
        // The rotation from one pose to the other. For a turn about x its x and w are the sine and
        // cosine of half the angle, hence the doubled atan2. Turns beyond 180 degrees would fold
        // over, so the stretch is kept short.
        const glm::quat step = glm::inverse(from) * reel.LocalRotation();
        return Wrapped(glm::degrees(2.0f * std::atan2(step.x, step.w)));
    };
    const float slow = turned(1.0f / 30.0f);
    const float fast = turned(1.0f / 120.0f);
    // Without this, a reel that never moved would pass the comparison below.
    EXPECT_GT(std::abs(slow), 45.0f);
    EXPECT_NEAR(slow, fast, 0.5f);
}

TEST_F(WorldBehaviourTest, TriggerBoxesAreMarkedForTheEditingView) {
    Play();
    const GameObject* help = game.Find("Routes/PloughWaypoints/MachineHelp");
    const auto* gizmo = help->GetComponent<GizmosTrigger>();
    ASSERT_NE(gizmo, nullptr);
    const GizmosTrigger::Gizmo box = gizmo->DrawGizmo();
    // The fourth column of the matrix is its translation, so the box must be centred on the
    // trigger itself.
    EXPECT_EQ(glm::vec3(box.box[3]), help->GetTransform().Position());
    EXPECT_EQ(box.colour, glm::vec4(0.0f, 0.9f, 1.0f, 0.5f));
}

}  // namespace
}  // namespace fw
