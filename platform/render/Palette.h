#pragma once

#include <glm/vec4.hpp>

namespace fw {

// Every colour of Furrowick, world and interface alike, by the job it does. A builder picks a
// colour from here by name, never writes one inline, so the whole game changes look in one place.
// Values come before hues: the land is mid-value, what a player must find is lighter or darker.
struct Palette {
    // Sky and air: saturated blue at the top, pale haze at the horizon; the fog is the haze.
    static constexpr glm::vec4 kSkyTop{0.29f, 0.56f, 0.89f, 1.0f};
    static constexpr glm::vec4 kSkyHorizon{0.78f, 0.88f, 0.95f, 1.0f};
    static constexpr glm::vec4 kCloud{0.98f, 0.98f, 1.0f, 1.0f};

    // Light: a warm sun, a cool fill from the sky, a warm bounce from the ground.
    static constexpr glm::vec4 kSunlight{1.0f, 0.95f, 0.84f, 1.0f};
    static constexpr glm::vec4 kSkyFill{0.40f, 0.45f, 0.55f, 1.0f};
    static constexpr glm::vec4 kGroundBounce{0.34f, 0.30f, 0.22f, 1.0f};

    // The land.
    static constexpr glm::vec4 kGrass{0.40f, 0.64f, 0.28f, 1.0f};
    static constexpr glm::vec4 kGrassLight{0.40f, 0.66f, 0.29f, 1.0f};
    static constexpr glm::vec4 kGrassDark{0.33f, 0.57f, 0.25f, 1.0f};
    static constexpr glm::vec4 kSoil{0.55f, 0.40f, 0.25f, 1.0f};
    static constexpr glm::vec4 kFurrow{0.36f, 0.24f, 0.13f, 1.0f};
    static constexpr glm::vec4 kTrack{0.72f, 0.63f, 0.46f, 1.0f};
    static constexpr glm::vec4 kTrunk{0.42f, 0.28f, 0.16f, 1.0f};
    static constexpr glm::vec4 kLeaves{0.22f, 0.50f, 0.22f, 1.0f};
    static constexpr glm::vec4 kLeavesLight{0.40f, 0.62f, 0.22f, 1.0f};
    static constexpr glm::vec4 kPine{0.14f, 0.38f, 0.24f, 1.0f};
    static constexpr glm::vec4 kBlossom{0.93f, 0.46f, 0.64f, 1.0f};

    // Buildings: warm reds and creams, darker roofs.
    static constexpr glm::vec4 kBarnRed{0.74f, 0.20f, 0.15f, 1.0f};
    static constexpr glm::vec4 kCream{0.95f, 0.91f, 0.80f, 1.0f};
    static constexpr glm::vec4 kStone{0.80f, 0.77f, 0.70f, 1.0f};
    static constexpr glm::vec4 kWood{0.72f, 0.48f, 0.26f, 1.0f};
    static constexpr glm::vec4 kRoof{0.36f, 0.30f, 0.30f, 1.0f};
    static constexpr glm::vec4 kRoofRed{0.58f, 0.16f, 0.13f, 1.0f};
    static constexpr glm::vec4 kRoofBlue{0.22f, 0.36f, 0.58f, 1.0f};
    static constexpr glm::vec4 kWindow{0.55f, 0.78f, 0.92f, 1.0f};
    static constexpr glm::vec4 kDoor{0.40f, 0.25f, 0.15f, 1.0f};
    static constexpr glm::vec4 kSign{0.98f, 0.95f, 0.86f, 1.0f};
    static constexpr glm::vec4 kSignInk{0.20f, 0.15f, 0.12f, 1.0f};

    // Machines: bright bodies, dark tyres, light cabs.
    static constexpr glm::vec4 kTractorGreen{0.22f, 0.60f, 0.22f, 1.0f};
    static constexpr glm::vec4 kMachineOrange{0.95f, 0.52f, 0.12f, 1.0f};
    static constexpr glm::vec4 kMachineRed{0.82f, 0.18f, 0.14f, 1.0f};
    static constexpr glm::vec4 kTyre{0.13f, 0.13f, 0.14f, 1.0f};
    static constexpr glm::vec4 kHub{0.95f, 0.78f, 0.18f, 1.0f};
    static constexpr glm::vec4 kSteel{0.62f, 0.64f, 0.66f, 1.0f};
    static constexpr glm::vec4 kDarkSteel{0.28f, 0.29f, 0.31f, 1.0f};
    static constexpr glm::vec4 kGlass{0.62f, 0.82f, 0.92f, 1.0f};
    static constexpr glm::vec4 kLamp{1.0f, 0.95f, 0.70f, 1.0f};

    // Living things.
    static constexpr glm::vec4 kSkin{0.96f, 0.76f, 0.60f, 1.0f};
    static constexpr glm::vec4 kOveralls{0.22f, 0.38f, 0.70f, 1.0f};
    static constexpr glm::vec4 kShirt{0.86f, 0.26f, 0.22f, 1.0f};
    static constexpr glm::vec4 kStraw{0.93f, 0.80f, 0.45f, 1.0f};
    static constexpr glm::vec4 kBoots{0.30f, 0.20f, 0.14f, 1.0f};
    static constexpr glm::vec4 kCowWhite{0.96f, 0.95f, 0.92f, 1.0f};
    static constexpr glm::vec4 kCowPatch{0.16f, 0.14f, 0.13f, 1.0f};
    static constexpr glm::vec4 kHenWhite{0.98f, 0.96f, 0.90f, 1.0f};
    static constexpr glm::vec4 kComb{0.90f, 0.15f, 0.12f, 1.0f};
    static constexpr glm::vec4 kBeak{0.98f, 0.70f, 0.15f, 1.0f};
    static constexpr glm::vec4 kEgg{0.96f, 0.90f, 0.78f, 1.0f};

    // The one accent: "what to do next" (goal markers, the guidance arrow, the active button).
    static constexpr glm::vec4 kAccent{1.0f, 0.80f, 0.08f, 1.0f};

    // The interface.
    static constexpr glm::vec4 kPanel{0.99f, 0.97f, 0.92f, 1.0f};
    static constexpr glm::vec4 kPanelShadow{0.10f, 0.12f, 0.18f, 0.35f};
    // The dark see-through strip the wallets stand on over the world.
    static constexpr glm::vec4 kWalletStrip{0.05f, 0.08f, 0.05f, 0.75f};
    static constexpr glm::vec4 kInk{0.16f, 0.14f, 0.12f, 1.0f};
    static constexpr glm::vec4 kInkQuiet{0.42f, 0.40f, 0.37f, 1.0f};
    static constexpr glm::vec4 kButton{0.24f, 0.56f, 0.30f, 1.0f};
    static constexpr glm::vec4 kButtonPressed{0.17f, 0.42f, 0.22f, 1.0f};
    static constexpr glm::vec4 kButtonDisabled{0.62f, 0.64f, 0.60f, 1.0f};
    static constexpr glm::vec4 kFocus{0.16f, 0.46f, 0.95f, 1.0f};
    static constexpr glm::vec4 kCoin{0.98f, 0.76f, 0.10f, 1.0f};
    static constexpr glm::vec4 kCoinEdge{0.78f, 0.52f, 0.05f, 1.0f};
    static constexpr glm::vec4 kXp{0.36f, 0.66f, 0.98f, 1.0f};
    static constexpr glm::vec4 kGood{0.30f, 0.72f, 0.30f, 1.0f};
    static constexpr glm::vec4 kBad{0.86f, 0.24f, 0.20f, 1.0f};
    static constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.45f};
};

}  // namespace fw
