/*
 * Drives the main menu's garage through its buttons and checks what is shown against what is
 * stored. OpenGarage seeds the preferences, opens the menu, presses the Garage button and then
 * picks up the FarmingEquipements instance, so seeds must be passed in before the garage opens.
 * After that a test previews a skin by its swatch, buys or equips it with the one Equip button,
 * flips vehicles with the arrows or drags the model. Three stored facts are kept apart throughout:
 * the skin equipped (TSkin, HSkin), the skin last tried on (TPressed, HPressed) and the skins
 * owned (the _Bought keys).
 */
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "frontend/MenuFixture.h"
#include "garage/FarmingEquipements.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
const std::string kGarage = "Canvas/SafeArea/GaragePanel/";
}  // namespace

// The main menu's garage, opened and used through its buttons.
class GarageTest : public MenuFixture {
  protected:
    // With the hints marked as seen, no hint stands between the menu and the Garage button. A test
    // that wants them must clear the flag before it calls OpenMenu.
    GarageTest() { hintsSeen = true; }
    void OpenGarage(const Presets& stored = {}) {
        OpenMenu(stored);
        ASSERT_TRUE(Press(Ui("Menu/Garage")));
        garage = FarmingEquipements::instance;
        ASSERT_NE(garage, nullptr);
    }
    std::string Skin(const std::string& row, int n) {
        return kGarage + row + "/Skin" + std::to_string(n);
    }
    bool LockShown(const std::string& row, int n) { return Shown(Skin(row, n) + "/Lock"); }
    std::string TractorPaint() { return garage->displayTractorMesh->SharedMaterial()->name; }
    // The tick is one object that moves between swatches, so the name of its parent tells which
    // skin it marks.
    std::string TickParent(GameObject* tick) { return tick->Parent()->Name(); }
    std::string EquipLabel() { return Text(kGarage + "Equip"); }

    FarmingEquipements* garage = nullptr;
};

TEST_F(GarageTest, FreshInstallOwnsAndEquipsTheFirstSkinOfEach) {
    // A new player closes the start hint and follows the store hint into the garage.
    hintsSeen = false;
    OpenMenu();
    ASSERT_TRUE(Press("HintCanvas/StartHint/Card/OK"));
    ASSERT_TRUE(Shown("HintCanvas/StoreHint"));
    ASSERT_TRUE(Press(Ui("Menu/Garage")));
    EXPECT_FALSE(Shown("HintCanvas/StoreHint"));
    EXPECT_FALSE(Shown("HintCanvas/ScreenFade"));
    garage = FarmingEquipements::instance;
    ASSERT_NE(garage, nullptr);
    for (const char* key :
         {"TSkin", "TPressed", "TSkin1_Bought", "HSkin", "HPressed", "HSkin1_Bought"}) {
        EXPECT_EQ(Stored(key), 1) << key;
    }
    EXPECT_EQ(Text(kGarage + "VehicleName"), "Tractor");
    EXPECT_EQ(EquipLabel(), "Equipped");
    EXPECT_EQ(TractorPaint(), "tMaterial1_Standard");
    EXPECT_TRUE(Shown(Skin("TractorSkins", 1) + "/Bright"));
    // The mark of the skin tried on lies under its swatch, so the swatch keeps its colour.
    const Rect swatch = RectTransform::FrameOf(*game.Find(Skin("TractorSkins", 1))).rect;
    const Rect mark = RectTransform::FrameOf(*game.Find(Skin("TractorSkins", 1) + "/Bright")).rect;
    // Screen y grows upwards, so the mark is under the swatch when its top edge is no higher than
    // the swatch's bottom edge.
    EXPECT_LE(mark.Max().y, swatch.min.y);
    EXPECT_TRUE(mark.min.x >= swatch.min.x && mark.Max().x <= swatch.Max().x);
    EXPECT_EQ(TickParent(garage->tractorSkins_Tick), "Skin1");
    EXPECT_EQ(TickParent(garage->harvestorSkins_Tick), "Skin1");
    // Opening the garage also moves the selection to the equipped skin's button.
    EXPECT_EQ(game.GetEngine().System<EventSystem>()->Selected(), garage->tSkin1_Button);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(LockShown("TractorSkins", n), n != 1) << n;
        EXPECT_EQ(garage->hSkin1_Lock->ActiveSelf(), false);
    }
    // Read through ActiveSelf, the lock's own flag, because the harvester's page is hidden while
    // the tractor is on show.
    EXPECT_TRUE(garage->hSkin2_Lock->ActiveSelf());
    EXPECT_FALSE(game.GetEngine().ActiveScene().GetEnvironment().fog) << "the garage clears fog";
}

TEST_F(GarageTest, EntryShowsTheStoredTractorSkin) {
    for (int skin = 1; skin <= 8; ++skin) {
        SCOPED_TRACE(skin);
        // Every skin number gets a game of its own, so no preference or open panel carries over
        // from the previous one. It needs its own driver as well, since the fixture's controls are
        // bound to the fixture's game.
        HeadlessGame menu{scenes};
        ControlDriver driver{menu.GetEngine()};
        // OpenMenu is not used here, so the keys that keep the hints away are stored by hand.
        for (const auto& [key, value] : HintsSeen()) {
            menu.Prefs().SetInt(key, value);
        }
        menu.Prefs().SetInt("TSkin", skin);
        ASSERT_TRUE(menu.Boot("mainmenu"));
        menu.StepSeconds(kSlideIn);
        ASSERT_TRUE(driver.PressAndStep(Ui("Menu/Garage"), menu));
        FarmingEquipements* g = FarmingEquipements::instance;
        EXPECT_EQ(g->displayTractorMesh->SharedMaterial()->name,
                  "tMaterial" + std::to_string(skin) + "_Standard");
        EXPECT_EQ(g->tractorSkins_Tick->Parent()->Name(), "Skin" + std::to_string(skin));
        // Exactly one swatch may carry the mark; a second one left bright would fail for its own
        // number.
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(driver.IsActive(Skin("TractorSkins", n) + "/Bright"), n == skin);
        }
    }
}

TEST_F(GarageTest, OwnershipKeyCountsWhateverItHolds) {
    // Ownership is the presence of the key, not its value: a stored 0 still unlocks skin 3. Code
    // that tested the value would lock it again.
    OpenGarage({{"TSkin3_Bought", 0}});
    EXPECT_TRUE(garage->isTSkin3_Bought);
    EXPECT_FALSE(LockShown("TractorSkins", 3));
}

TEST_F(GarageTest, BuyingWithExactlyThePriceThenEquippingOnTheSecondPress) {
    // The wallet holds the price to the coin, so the purchase must accept equality: 5000 - 5000
    // leaves 0.
    OpenGarage({{"TotalCoins", 5000}});
    ASSERT_TRUE(Press(Skin("TractorSkins", 4)));
    EXPECT_EQ(EquipLabel(), "5000 Coins");
    EXPECT_EQ(TractorPaint(), "tMaterial4_Standard") << "previewed";
    EXPECT_FALSE(Shown(kGarage + "VehicleLocked"));
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_EQ(Stored("TotalCoins"), 0);
    EXPECT_EQ(Text(Ui("Header/Coins/Amount")), "0");
    // The key is written with the skin's own number, here 4, though its presence is what counts as
    // ownership.
    EXPECT_EQ(Stored("TSkin4_Bought"), 4);
    EXPECT_EQ(Stored("TSkin"), 1) << "a purchase does not equip";
    EXPECT_EQ(EquipLabel(), "Equip");
    EXPECT_FALSE(LockShown("TractorSkins", 4)) << "locks refresh after a purchase";

    // The same button now equips. The skin is already owned, so the wallet stays at 0 and just
    // TSkin and the tick move.
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_EQ(Stored("TSkin"), 4);
    EXPECT_EQ(Stored("TotalCoins"), 0);
    EXPECT_EQ(EquipLabel(), "Equipped");
    EXPECT_EQ(TickParent(garage->tractorSkins_Tick), "Skin4");
}

TEST_F(GarageTest, OneCoinShortBuysNothing) {
    // One coin under the price of 5000. A refused purchase must leave the wallet, the ownership
    // key, the label and the lock as they were.
    OpenGarage({{"TotalCoins", 4999}});
    ASSERT_TRUE(Press(Skin("TractorSkins", 4)));
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_EQ(Stored("TotalCoins"), 4999);
    EXPECT_FALSE(Has("TSkin4_Bought"));
    EXPECT_EQ(EquipLabel(), "5000 Coins");
    EXPECT_TRUE(LockShown("TractorSkins", 4));
}

// The button acts on the skin on screen: a skin previewed on an earlier visit, or on the other
// vehicle's page before a flip, is never bought while the button reads "Equipped".
TEST_F(GarageTest, EquipActsOnTheSkinOnScreenAndOnlyTheBuyLookBuys) {
    // TPressed 6 is a preview left from an earlier visit while skin 1 is equipped, and 6000 coins
    // would pay for skin 6. A button that acted on TPressed would therefore buy it on the first
    // press.
    OpenGarage({{"TotalCoins", 6000},
                {"TSkin", 1},
                {"TPressed", 6},
                {"TSkin1_Bought", 1},
                {"HSkin", 1},
                {"HPressed", 1},
                {"HSkin1_Bought", 1}});
    EXPECT_EQ(EquipLabel(), "Equipped");
    EXPECT_EQ(TractorPaint(), "tMaterial1_Standard");
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_FALSE(Has("TSkin6_Bought"));
    EXPECT_EQ(Stored("TotalCoins"), 6000);
    EXPECT_EQ(Stored("TSkin"), 1);

    ASSERT_TRUE(Press(kGarage + "RightArrow"));
    ASSERT_TRUE(Press(Skin("HarvesterSkins", 3)));
    EXPECT_EQ(EquipLabel(), "5000 Coins");
    // Flipping away and back drops the unbought preview of harvester skin 3, and the page returns
    // to the equipped skin 1. The press that follows must not spend the 5000 coins.
    ASSERT_TRUE(Press(kGarage + "LeftArrow"));
    ASSERT_TRUE(Press(kGarage + "RightArrow"));
    EXPECT_EQ(EquipLabel(), "Equipped");
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_FALSE(Has("HSkin3_Bought"));
    EXPECT_EQ(Stored("TotalCoins"), 6000);

    ASSERT_TRUE(Press(kGarage + "LeftArrow"));
    // Skin 6 is now chosen on screen, so the same press that bought nothing before is a real
    // purchase: 6000 - 5000 leaves 1000.
    ASSERT_TRUE(Press(Skin("TractorSkins", 6)));
    EXPECT_EQ(EquipLabel(), "5000 Coins");
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_EQ(Stored("TSkin6_Bought"), 6);
    EXPECT_EQ(Stored("TotalCoins"), 1000);
    EXPECT_EQ(EquipLabel(), "Equip");
    EXPECT_EQ(Stored("TSkin"), 1) << "a purchase does not equip";
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_EQ(Stored("TSkin"), 6);
    EXPECT_EQ(EquipLabel(), "Equipped");
}

TEST_F(GarageTest, PreviewLooksFollowEquippedOwnedAndUnowned) {
    // Skin 2 is owned but no equipped skin is stored, so the entry falls back to skin 1. That
    // gives the test one skin of each kind: 1 equipped, 2 owned, 7 not owned.
    OpenGarage({{"TSkin2_Bought", 2}});
    ASSERT_TRUE(Press(Skin("TractorSkins", 2)));
    EXPECT_EQ(EquipLabel(), "Equip");
    ASSERT_TRUE(Press(Skin("TractorSkins", 7)));
    EXPECT_EQ(EquipLabel(), "5000 Coins");
    EXPECT_FALSE(Shown(Skin("TractorSkins", 2) + "/Bright"));
    ASSERT_TRUE(Press(Skin("TractorSkins", 1)));
    EXPECT_EQ(EquipLabel(), "Equipped");
    // A preview writes TPressed, which follows the last swatch pressed, and leaves TSkin alone.
    EXPECT_EQ(Stored("TPressed"), 1);
    EXPECT_EQ(Stored("TSkin"), 1) << "previews never equip";
}

TEST_F(GarageTest, ArrowsFlipBetweenTheTwoVehicles) {
    OpenGarage();
    // The tractor comes first and the harvester last, so the arrow that would lead past either end
    // is hidden.
    EXPECT_FALSE(Shown(kGarage + "LeftArrow"));
    ASSERT_TRUE(Press(kGarage + "RightArrow"));
    EXPECT_EQ(Text(kGarage + "VehicleName"), "Harvester");
    EXPECT_TRUE(Shown("GarageTurntable/GarageHarvester"));
    EXPECT_FALSE(Shown("GarageTurntable/GarageTractor"));
    EXPECT_TRUE(Shown(kGarage + "HarvesterSkins"));
    EXPECT_FALSE(Shown(kGarage + "TractorSkins"));
    EXPECT_FALSE(Shown(kGarage + "RightArrow"));
    ASSERT_TRUE(Press(kGarage + "LeftArrow"));
    EXPECT_EQ(Text(kGarage + "VehicleName"), "Tractor");
    EXPECT_TRUE(Shown(kGarage + "RightArrow"));
}

TEST_F(GarageTest, HarvesterSkinPaintsItsSlotsAndKeepsTheRest) {
    OpenGarage({{"TotalCoins", 5000}});
    ASSERT_TRUE(Press(kGarage + "RightArrow"));
    ASSERT_TRUE(Press(Skin("HarvesterSkins", 3)));
    ASSERT_NE(garage->displayHarvesterMesh, nullptr);
    ASSERT_NE(garage->displayCutter, nullptr);
    ASSERT_NE(garage->displayPolySurface29, nullptr);
    // A reference to the renderer's own list, with three material slots on the body. All three
    // must change, since SharedMaterial alone would not tell whether the other slots were painted.
    const auto& body = garage->displayHarvesterMesh->materials;
    ASSERT_EQ(body.size(), 3u);
    for (const auto& material : body) {
        EXPECT_EQ(material->name, "hMaterial3_Standard");
    }
    EXPECT_EQ(garage->displayCutter->SharedMaterial()->name, "hMaterial3_Standard");
    EXPECT_EQ(garage->displayPolySurface29->SharedMaterial()->name, "hMaterial3_Standard");
    // The first press buys the skin for the 5000 coins and the second equips it, which is why both
    // the wallet and HSkin have changed afterwards.
    ASSERT_TRUE(Press(kGarage + "Equip"));
    ASSERT_TRUE(Press(kGarage + "Equip"));
    EXPECT_EQ(Stored("HSkin"), 3);
    EXPECT_EQ(Stored("TotalCoins"), 0);
}

TEST_F(GarageTest, StoredHarvesterSkinZeroCountsAsChosenButPaintsNothing) {
    // A stored 0 still counts as a choice because the key exists, so the harvester's first-visit
    // defaults are not written. No swatch has number 0, so nothing is painted or marked.
    OpenGarage({{"HSkin", 0}});
    EXPECT_EQ(Stored("HSkin"), 0);
    EXPECT_FALSE(Has("HPressed"));
    EXPECT_FALSE(Has("HSkin1_Bought"));
    ASSERT_TRUE(Press(kGarage + "RightArrow"));
    EXPECT_EQ(garage->displayHarvesterMesh->SharedMaterial()->name, "hMaterial1_Standard")
        << "the model keeps the paint it was built with";
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FALSE(Shown(Skin("HarvesterSkins", n) + "/Bright"));
    }
}

TEST_F(GarageTest, DraggingTurnsTheShownModelByTheSensitivity) {
    OpenGarage();
    Transform& turntable = game.Find("GarageTurntable")->GetTransform();
    const glm::quat before = turntable.LocalRotation();
    // The drag also goes 40 pixels up or down, but the expected turn is worked out from the 200
    // across alone: 200 x 12 / 64 = 37.5 degrees.
    ASSERT_TRUE(controls.DragAndStep(kGarage + "DragSurface", {200.0f, 40.0f}, 4, game));
    // The inverse of the old rotation times the new one is the turn made by this drag. Its angle
    // carries no direction, so the sign of the y component is checked separately below.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * turntable.LocalRotation()));
    const float factor = garage->displayTractorMesh ? 12.0f : 0.0f;
    EXPECT_NEAR(turned, 200.0f * factor / 64.0f, 2.0f) << "default factor without a stored value";
    EXPECT_GT((glm::inverse(before) * turntable.LocalRotation()).y, 0.0f) << "right is positive";

    game.Prefs().SetFloat("CameraSensitivity", 1.0f);
    const glm::quat middle = turntable.LocalRotation();
    // With a stored factor of 1 the turn is 128 / 64 = 2 degrees, far from the 24 the default of
    // 12 would give, so the stored value is seen to be used.
    ASSERT_TRUE(controls.DragAndStep(kGarage + "DragSurface", {-128.0f, 0.0f}, 4, game));
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(middle) * turntable.LocalRotation())),
                128.0f / 64.0f, 0.5f);

    // A value that is not a number turns the model by the default factor, as if none were stored.
    game.Prefs().SetFloat("CameraSensitivity", std::numeric_limits<float>::infinity());
    const glm::quat last = turntable.LocalRotation();
    // Infinity must not reach the rotation; the expected turn is again the default 37.5 degrees.
    ASSERT_TRUE(controls.DragAndStep(kGarage + "DragSurface", {200.0f, 0.0f}, 4, game));
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(last) * turntable.LocalRotation())),
                200.0f * factor / 64.0f, 2.0f);
}

// The menu's own buttons and title make way for the garage; the wallet stays in view.
TEST_F(GarageTest, BackLeavesTheGarageAndTheFogReturns) {
    OpenGarage();
    EXPECT_FALSE(Shown(Ui("Menu/Play")));
    EXPECT_FALSE(Shown(Ui("Menu/Masthead/Title")));
    EXPECT_TRUE(Shown(Ui("Header/Coins")));
    ASSERT_TRUE(Press(kGarage + "Back"));
    EXPECT_TRUE(Shown(Ui("Menu/Play")));
    EXPECT_FALSE(Shown("Canvas/SafeArea/GaragePanel"));
    EXPECT_FALSE(Shown("GarageTurntable"));
    EXPECT_TRUE(game.GetEngine().ActiveScene().GetEnvironment().fog);
    // The pointer is still used after the panel has closed, so the component has to outlive the
    // visit. The call must find no model on show and leave the stored skin as it is.
    garage->OnClickEquiButton();
    EXPECT_EQ(Stored("TSkin"), 1) << "with no model shown the equip button does nothing";
}

}  // namespace fw
