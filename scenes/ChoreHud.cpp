#include "scenes/ChoreHud.h"

#include "chores/FuelRefilling.h"
#include "chores/MilkTheCows.h"
#include "chores/WashTractor.h"
#include "gameplay/GetOffAnimation.h"
#include "gameplay/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace fw {

namespace {
using Box = UiKit::Box;

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kGaugeBack{0.10f, 0.10f, 0.10f, 0.8f};
constexpr glm::vec4 kMilkWhite{0.95f, 0.95f, 0.92f, 1.0f};
constexpr glm::vec4 kWashBlue{0.35f, 0.65f, 0.95f, 1.0f};
constexpr glm::vec4 kOrange{0.95f, 0.55f, 0.15f, 1.0f};
constexpr glm::vec4 kYellow{0.98f, 0.88f, 0.20f, 1.0f};
constexpr glm::vec4 kGreen{0.35f, 0.85f, 0.30f, 1.0f};

const char* const kGetOffText = "Get off the vehicle and milk the cows";
const char* const kGetOffLabel = "GET OFF";
const char* const kMilkingText = "Hold to milk the cow";
const char* const kMilkLabel = "MILK";
const char* const kRefuelText = "Hold to fill the tank";
const char* const kRefuelLabel = "REFUEL";
const char* const kWashText = "Hold to wash the tractor";
const char* const kWashLabel = "WASH";

constexpr Box kPromptBox{UiKit::kBottom, {0, 260}, {1000, 300}};
constexpr Box kHoldPanelBox{UiKit::kBottom, {0, 200}, {900, 330}};
constexpr Box kBarBox{UiKit::kTop, {0, -90}, {800, 50}};
constexpr Box kCaptionBox{UiKit::kTop, {0, -20}, {860, 60}};
constexpr Box kHoldButtonBox{UiKit::kBottom, {0, 30}, {320, 130}};
constexpr Box kHandBox{UiKit::kBottom, {150, 0}, {90, 90}};
// Under the clock, as narrow as the room between the wallet and CAM leaves.
constexpr Box kGaugeBox{UiKit::kTop, {0, -155}, {320, 130}};
constexpr float kBandStep = 100.0f;
constexpr glm::vec2 kBandSize{90, 24};
constexpr Box kWashPanelBox{UiKit::kBottom, {0, 160}, {900, 380}};

Button& HoldButton(GameObject& panel, const std::string& name, const std::string& label) {
    return UiKit::AddButton(panel, name, kHoldButtonBox, label, nullptr);
}

GameObject& Hand(GameObject& panel) {
    Image& hand = UiKit::AddImage(panel, "HandAnimation", kHandBox, glm::vec4(1.0f));
    hand.sprite = "IconHand";
    hand.raycastTarget = false;
    return hand.Owner();
}
}  // namespace

void ChoreHud::Build(GameObject& canvas, UIManager& hud, MilkTheCows& milking, WashTractor& wash,
                     FuelRefilling& fuel) {
    BuildMilking(canvas, hud, milking);
    BuildFuel(canvas, hud, fuel);
    BuildWash(hud, wash);
}

void ChoreHud::BuildMilking(GameObject& canvas, UIManager& hud, MilkTheCows& milking) {
    GameObject& cows = UiKit::Fill(canvas, "MilkingCows");
    hud.milkingCows = &cows;

    GameObject& prompt = UiKit::Panel(cows, "GetOffTheVehicle", kPromptBox);
    UiKit::AddText(prompt, "Caption", kCaptionBox, kGetOffText, 44.0f);
    UiKit::BindAction(UiKit::AddButton(prompt, "GetOff", kHoldButtonBox, kGetOffLabel,
                                       [&milking] { milking.GoForMilking(); }),
                      Action::Confirm);
    // A hand points at the control if the player waits a while after the prompt first shows.
    GameObject& hand = Hand(prompt);
    hand.SetActive(false);
    prompt.AddComponent<GetOffAnimation>().hand = &hand;
    prompt.SetActive(false);
    hud.getOffTheVehicle = &prompt;

    GameObject& panel = UiKit::Panel(cows, "MilkingUI", kHoldPanelBox);
    UiKit::AddText(panel, "Caption", kCaptionBox, kMilkingText, 40.0f);
    hud.milkingBarFill = &UiKit::AddBar(panel, "MilkingBar", kBarBox, kGaugeBack, kMilkWhite);
    HoldButton(panel, "MilkButton", kMilkLabel).onPointerDown.AddListener([&milking] {
        milking.MilkingButtonDown();
    });
    panel.SetActive(false);
    hud.milkingUI = &panel;
}

void ChoreHud::BuildFuel(GameObject& canvas, UIManager& hud, FuelRefilling& fuel) {
    // The gauge stands at the top through the whole chore; its bands light as the tank fills.
    GameObject& gauge = *hud.fuelTank;
    UiKit::Place(gauge, kGaugeBox);
    const glm::vec4 colours[] = {kOrange, kYellow, kGreen};
    const char* const names[] = {"OrangeFuelBar", "YellowFuelBar", "GreenFuelBar"};
    GameObject** bands[] = {&hud.orangeFuelBar, &hud.yellowFuelBar, &hud.greenFuelBar};
    for (int i = 0; i < 3; ++i) {
        const float x = kBandStep * static_cast<float>(i - 1);
        GameObject& band =
            UiKit::AddImage(gauge, names[i], {UiKit::kBottom, {x, 8}, kBandSize}, colours[i])
                .Owner();
        band.SetActive(false);
        *bands[i] = &band;
    }

    GameObject& panel = UiKit::Panel(canvas, "RefillFuel", kHoldPanelBox);
    UiKit::AddText(panel, "Caption", kCaptionBox, kRefuelText, 40.0f);
    HoldButton(panel, "RefuelButton", kRefuelLabel).onPointerDown.AddListener([&fuel] {
        fuel.RefuelButtonDown();
    });
    fuel.handAnimation = &Hand(panel);
    panel.SetActive(false);
    hud.refillFuel = &panel;
}

void ChoreHud::BuildWash(UIManager& hud, WashTractor& wash) {
    // A richer wash panel than the plain bar: caption, bar and hold button, with a hint hand.
    GameObject& panel = *hud.washTractor;
    UiKit::Place(panel, kWashPanelBox);
    // The panel is up from the start of the chore but draws nothing until the bay shows its
    // controls, and it stays up over the completion panel's buttons once the wash is done: only
    // its hold button may take presses.
    Image& frame = *panel.GetComponent<Image>();
    frame.color = kClear;
    frame.raycastTarget = false;
    for (GameObject* old : panel.Children()) {
        old->SetActive(false);
    }
    GameObject& progress = UiKit::Fill(panel, "WashProgress");
    progress.AddComponent<Image>().color = kGaugeBack;
    UiKit::AddText(progress, "Caption", kCaptionBox, kWashText, 40.0f);
    hud.washBarFill = &UiKit::AddBar(progress, "WashBar", kBarBox, kGaugeBack, kWashBlue);
    HoldButton(progress, "WashButton", kWashLabel).onPointerDown.AddListener([&wash] {
        wash.WashButtonDown();
    });
    wash.handAnimation = &Hand(progress);
    hud.washProgressBar = &progress;
}

}  // namespace fw
