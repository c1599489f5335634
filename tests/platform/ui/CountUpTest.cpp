/*
 * Checks how an amount written through Hud::WriteAmount reaches a label that has both Text and
 * CountUp. The fixture boots one scene, keeps pointers to the two components and writes a first
 * amount, so each test starts from a settled number. The tests then write a new value, step the
 * headless game where time has to pass, and read the number back from the text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Text.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// An amount on a text that has shown 100 already, stepped at 64 frames per second.
class CountUpTest : public ::testing::Test {
  protected:
    CountUpTest() {
        scenes.Register("amount", [this](Scene& scene) {
            GameObject& label = scene.CreateObject("Amount");
            text = &label.AddComponent<Text>();
            count = &label.AddComponent<CountUp>();
        });
        EXPECT_TRUE(game.Boot("amount"));
        Hud::WriteAmount(text, 100);
    }
    std::int64_t Shown() const { return std::stoll(text->text); }

    // Declared before game, which is constructed from it, since members are initialised in the
    // order they are declared.
    SceneRegistry scenes;
    HeadlessGame game{scenes};
    Text* text = nullptr;
    CountUp* count = nullptr;
};

TEST_F(CountUpTest, ARiseCountsUpInGameTimeAndEndsOnExactlyTheValue) {
    EXPECT_EQ(text->text, "100") << "the first value is written at once";
    Hud::WriteAmount(text, 1234);
    std::int64_t last = Shown();
    EXPECT_EQ(last, 100);
    game.Step();
    EXPECT_GT(Shown(), 100);
    EXPECT_LT(Shown(), 1234);
    // One step has already run, so the loop ends at least a frame past the duration, where the
    // text must hold exactly the value.
    for (float t = 0.0f; t < count->duration; t += HeadlessGame::kDefaultDelta) {
        EXPECT_GE(Shown(), last) << "never counts back";
        last = Shown();
        game.Step();
    }
    EXPECT_EQ(text->text, "1234");
    game.StepSeconds(1.0f);
    EXPECT_EQ(text->text, "1234");
}

TEST_F(CountUpTest, ADelayedRiseHoldsTheAmountShownAndThenCountsInFull) {
    count->delay = 0.5f;
    Hud::WriteAmount(text, 1234);
    game.StepSeconds(0.45f);
    EXPECT_EQ(text->text, "100") << "waits the delay out on what it showed";
    // This makes 0.55 s in all, about 0.05 s past the delay, so the count has begun but is far
    // from done.
    game.StepSeconds(0.1f);
    EXPECT_GT(Shown(), 100);
    EXPECT_LT(Shown(), 1234) << "the count itself still takes its whole duration";
    game.StepSeconds(count->duration);
    EXPECT_EQ(text->text, "1234");
}

// What shows the new amount at once: nothing should wait on the count, and a frozen game never
// shows a stale amount.
TEST_F(CountUpTest, FallsPausesAndHiddenTextsShowTheValueAtOnce) {
    const struct {
        const char* name;
        std::int64_t value;
        float timeScale;
        bool shown;
    } cases[] = {
        {"a payment", 40, 1.0f, true},
        {"a paused game", 900, 0.0f, true},
        {"a text off screen", 900, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After the payment the text shows 40, so this write begins a rise of its own, and the
        // paused case writes 900 over a count already under way.
        Hud::WriteAmount(text, 100);
        game.GetEngine().GetTime().SetTimeScale(c.timeScale);
        text->Owner().SetActive(c.shown);
        Hud::WriteAmount(text, c.value);
        EXPECT_EQ(Shown(), c.value);
        text->Owner().SetActive(true);
        game.GetEngine().GetTime().SetTimeScale(1.0f);
    }
}

TEST_F(CountUpTest, PausingOrHidingMidCountShowsTheValue) {
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "hidden");
        Hud::WriteAmount(text, 100);
        Hud::WriteAmount(text, 5000);
        game.Step(3);
        ASSERT_LT(Shown(), 5000);
        if (pause) {
            game.GetEngine().GetTime().SetTimeScale(0.0f);
            // The pause is given one frame to bring up the value, while hiding below gets none.
            game.Step();
            game.GetEngine().GetTime().SetTimeScale(1.0f);
        } else {
            text->Owner().SetActive(false);
            text->Owner().SetActive(true);
        }
        EXPECT_EQ(Shown(), 5000);
    }
}

}  // namespace
}  // namespace fw
