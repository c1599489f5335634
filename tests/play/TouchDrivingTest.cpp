/*
 * Lets the bot finish a tractor, a harvester and a trolley play under both control schemes, using
 * on-screen controls alone. Each combination boots its own game from stored keys, then alternates
 * the bot's tick with a game step until the completion key appears in the prefs or the frames run
 * out. The vehicle's own throttle and steering are checked after each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "../gameplay/GameplayFixture.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "play/AutoplayPlay.h"
#include "state/StringData.h"

namespace fw {
namespace {

// The bot's thumbs finish plays of every kind with either steering scheme, and nothing but the
// on-screen controls moves the vehicle: its own inputs stay untouched.
TEST(TouchDrivingTest, ThumbsOnTheHudFinishPlaysWithTheWheelAndWithTheButtons) {
    const struct {
        PlayLedger::Play play;
        const char* vehicle;
    } plays[] = {
        {{1, 1, 0}, "RealTractor"},
        {{1, 6, 0}, "RealHarvester"},
        {{4, 0, 7}, "RealTrolley"},  // eggs, backed home
    };
    for (const int scheme : {1, 2}) {
        for (const auto& c : plays) {
            SCOPED_TRACE(std::string(c.vehicle) + " scheme " + std::to_string(scheme));
            ScriptedAdSdk ads;
            OwnPlay own(ads);
            StoredKeys keys{{"Mission", c.play.mission},
                            {"Level", c.play.chore ? 6 : c.play.level},
                            {"ControlSet", scheme}};
            if (c.play.chore) {
                keys.push_back({"FC", c.play.chore});
            }
            ASSERT_TRUE(own.Boot(keys));
            HeadlessGame& game = own.game;
            ControlDriver controls(game.GetEngine());
            AutoplayPlay play(game, controls, c.play);
            const std::string done =
                c.play.chore ? StringData::ChoreCompletionKey(c.play.chore)
                             : StringData::LevelCompletionKey(c.play.mission, c.play.level);
            const auto& vehicle = *game.Find(c.vehicle)->GetComponent<VehicleController>();
            bool steeredByButtons = false;
            // The cap of 64 * 240 = 15360 frames turns a stuck bot into a failed check below
            // instead of an endless loop.
            for (int frame = 0; frame < 64 * 240 && !game.Prefs().HasKey(done); ++frame) {
                // The bot acts before the step, so its touches are there for that frame to handle.
                play.Tick();
                game.Step();
                ASSERT_EQ(vehicle.Throttle(), 0.0f);
                ASSERT_EQ(vehicle.Steering(), 0.0f);
                // Once seen, the button stays noted, since the panel may be hidden again by the
                // time the play ends.
                steeredByButtons = steeredByButtons ||
                                   game.IsActive("Canvas/GameplayPanel/VehicleControls/LeftButton");
            }
            EXPECT_TRUE(game.Prefs().HasKey(done)) << play.Describe();
            // Proves the scheme took effect: the left button must show up under scheme 2 and at no
            // frame under scheme 1.
            EXPECT_EQ(steeredByButtons, scheme == 2);
        }
    }
}

}  // namespace
}  // namespace fw
