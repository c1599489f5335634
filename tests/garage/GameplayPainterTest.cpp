/*
 * Checks which materials FarmingEquipements puts on the vehicles of a play, using a small scene
 * built here: string data, four vehicles, the painter and one bare lock object. The fixture
 * registers the scene, Play stores preferences and then boots it, and the tests read material
 * names back through the painter's mesh pointers. Preferences have to go in before the boot,
 * because the paint is expected to be settled two steps later with no further call.
 */
#include <gtest/gtest.h>

#include "garage/FarmingEquipements.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "play/HeadlessGame.h"
#include "scenes/GarageSetUp.h"
#include "scenes/VehicleKit.h"
#include "state/SceneMarker.h"
#include "state/StringData.h"

namespace fw {

// The painter of a play's vehicles, on a small scene with the real and display copies.
class GameplayPainterTest : public ::testing::Test {
  protected:
    GameplayPainterTest() {
        // The builder captures the fixture, so it can use the tyre member although that is
        // declared last: a constructor's body runs once its members are built.
        scenes.Register("painter", [this](Scene& scene) {
            scene.CreateObject("StringData").AddComponent<StringData>();
            const VehicleKit::Paint paint{Material::Make("Paint", glm::vec4(1.0f)),
                                          Material::Make("Trim", glm::vec4(0.5f)), tyre,
                                          Material::Make("Glass", glm::vec4(0.8f))};
            GameObject* realTractor =
                VehicleKit::Tractor(scene, "RealTractor", {0, 0, 0}, 0, paint, false).root;
            GameObject* fakeTractor =
                VehicleKit::Tractor(scene, "FakeTractor", {5, 0, 0}, 0, paint, false).root;
            GameObject* realHarvester =
                VehicleKit::Harvester(scene, "RealHarvester", {10, 0, 0}, 0, paint, false).root;
            GameObject* fakeHarvester =
                VehicleKit::Harvester(scene, "FakeHarvester", {15, 0, 0}, 0, paint, false).root;
            // The painter is handed the same tyre material the vehicles were built with, so a tyre
            // painted back after the wash reads "Tyre" again.
            FarmingEquipements& painter = GarageSetUp::AddGameplayPainter(
                scene, *realTractor, *fakeTractor, *realHarvester, *fakeHarvester, tyre);
            painter.tSkin2_Lock = &scene.CreateObject("Lock");
        });
    }

    FarmingEquipements& Play(std::initializer_list<std::pair<const char*, int>> stored) {
        // Stored ahead of the caller's pairs, so a pair with the same key would replace it; the
        // first test expects it to read back as SceneMarker::Gameplay.
        game.Prefs().SetInt("Scene", 2);
        for (const auto& [key, value] : stored) {
            game.Prefs().SetInt(key, value);
        }
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this method returns a reference.
        EXPECT_TRUE(game.Boot("painter"));
        game.Step(2);
        return *FarmingEquipements::instance;
    }
    static std::string Paint(const MeshRenderer* renderer) {
        return renderer->SharedMaterial()->name;
    }

    SceneRegistry scenes;
    HeadlessGame game{scenes};
    MaterialRef tyre = Material::Make("Tyre", glm::vec4(0.1f));
};

TEST_F(GameplayPainterTest, BothCopiesWearTheEquippedSkins) {
    // Two different numbers, so a tractor painted with the harvester's skin, or the reverse, would
    // show in the names.
    FarmingEquipements& painter = Play({{"TSkin", 5}, {"HSkin", 7}});
    EXPECT_EQ(painter.sceneNumber, SceneMarker::Gameplay);
    EXPECT_EQ(Paint(painter.realTractorMesh), "tMaterial5");
    EXPECT_EQ(Paint(painter.fakeTractorMesh), "tMaterial5");
    for (const MeshRenderer* part :
         {painter.realHarvesterMesh, painter.realCutter, painter.realPolySurface28,
          painter.fakeHarvesterMesh, painter.fakeCutter, painter.fakePolySurface29}) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(Paint(part), "hMaterial7");
    }
    EXPECT_EQ(Paint(painter.tractorTyre1), "Tyre") << "tyres only get dirty for the wash";
}

TEST_F(GameplayPainterTest, WashingChoreTractorIsDirtyUntilWashedBackToItsSkin) {
    FarmingEquipements& painter = Play({{"TSkin", 5}, {"FC", 10}});
    EXPECT_EQ(Paint(painter.realTractorMesh), "Dirt");
    for (const MeshRenderer* tyre :
         {painter.tractorTyre1, painter.tractorTyre2, painter.tractorTyre3, painter.tractorTyre4}) {
        EXPECT_EQ(Paint(tyre), "Dirt");
    }
    // Dirt goes on the real copy alone; the display copy keeps skin 5 while the chore runs.
    EXPECT_EQ(Paint(painter.fakeTractorMesh), "tMaterial5");
    painter.TractorSkinWashed();
    EXPECT_EQ(Paint(painter.realTractorMesh), "tMaterial5");
    EXPECT_EQ(Paint(painter.tractorTyre4), "Tyre");
}

TEST_F(GameplayPainterTest, FreshInstallWritesTheDefaultsAndLocksAreLeftAlone) {
    FarmingEquipements& painter = Play({});
    EXPECT_EQ(game.Prefs().GetInt("TSkin"), 1);
    EXPECT_EQ(game.Prefs().GetInt("HSkin1_Bought"), 1);
    EXPECT_EQ(Paint(painter.realTractorMesh), "tMaterial1");
    EXPECT_EQ(Paint(painter.fakeHarvesterMesh), "hMaterial1");
    // The lock is tried in both states, shown and then hidden, so a painter that forced it either
    // way would fail one of the two checks.
    painter.CheckSkinLocks();
    EXPECT_TRUE(painter.tSkin2_Lock->ActiveSelf());
    painter.tSkin2_Lock->SetActive(false);
    painter.CheckSkinLocks();
    EXPECT_FALSE(painter.tSkin2_Lock->ActiveSelf());
}

}  // namespace fw
