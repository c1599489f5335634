/*
 * Builds the in-play HUD as a tree of UI objects under one canvas and wires it up before play
 * begins. Build calls one helper per group of panels; each helper creates its objects, stores
 * pointers to them in the UIManager, the GameController or a small component, and hides what
 * should not show at the start, which leaves the driving panel and the wallet strip. After that,
 * control runs through the button callbacks, which capture the controller, the UIManager and
 * sibling objects by reference, so those must outlive the canvas. Layout comes from the constants
 * at the top, several of which depend on each other's edges.
 */
#include "scenes/GameplayHud.h"

#include "gameplay/CoinSpawning.h"
#include "gameplay/CompletionStars.h"
#include "gameplay/DriveControls.h"
#include "gameplay/FadeThroughBlack.h"
#include "gameplay/FieldProgressBar.h"
#include "gameplay/GameController.h"
#include "gameplay/HandleAnimation.h"
#include "gameplay/ObjectiveCompletedPanel.h"
#include "gameplay/RevivePanel.h"
#include "gameplay/SteeringWheel.h"
#include "gameplay/UIManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "ui/ButtonDelay.h"

namespace fw {

namespace {
using Box = UiKit::Box;

// These names are handed to the GameController as they are: the selection scene for NEXT, FARM
// CHORES and MISSIONS, the main menu for each MENU button, and the hub for both TRY AGAIN buttons.
// They have to match the scenes' own names letter for letter, case included.
const char* const kSelectionScene = "LevelSelection";
const char* const kMainMenuScene = "mainmenu";
const char* const kHubScene = "VehicleSelection";
// The completion is a card over the dimmed play: the title across its top; NEXT, MENU and, when
// the play left a farm chore open, FARM CHORES in a column at its left; the figures in a table in
// the middle (labels, amounts, the wallet's icons); the stars, the finish time and the best at the
// right above the triple-XP offer. Short enough for a phone with the banner up to keep the
// buttons a thumb tall; short screens scale the card down whole.
constexpr UiKit::Box kCardBox{UiKit::kCentre, {0, 0}, {1660, 720}};
// The room is the card plus a margin, 40 units wider and 20 taller than 1660 by 720. If the card
// grows, this must grow with it, or the card will touch the screen's edge before it starts to
// shrink.
constexpr glm::vec2 kCompletionRoom{1700.0f, 740.0f};
constexpr UiKit::Box kCompletionTitle{UiKit::kCentre, {0, 290}, {1200, 90}};
constexpr float kCompletionTitleFont = 68.0f;
// The column is centred at -620 and its buttons are 380 wide, so it covers -810 to -430. That
// keeps it inside the card's left edge at -830 and clear of the row labels, which begin at -380.
constexpr float kWaysOnX = -620.0f;
constexpr float kWaysOnTop = 130.0f;
// Buttons are 120 tall, so a step of 140 leaves 20 between neighbours. A step below 120 would make
// them overlap and take each other's taps.
constexpr float kWaysOnStep = 140.0f;
constexpr glm::vec2 kWayOnSize{380.0f, 120.0f};
// Centre height of the first row of figures; each later row is kRowStep lower. Five rows stand at
// 185, 113, 41, -31 and -103, and with boxes 64 tall there are 8 units between them.
constexpr float kRowTop = 185.0f;
constexpr float kRowStep = 72.0f;
// The three offsets are added to a row's height, so they are columns: the label covers -380 to
// -20, the amount 20 to 220 and the icon 234 to 286. Widening one means checking its neighbours.
constexpr glm::vec2 kRowLabel{-200.0f, 0.0f};
constexpr glm::vec2 kRowValue{120.0f, 0.0f};
constexpr glm::vec2 kRowIcon{260.0f, 0.0f};
constexpr glm::vec2 kRowLabelSize{360.0f, 64.0f};
constexpr glm::vec2 kRowValueSize{200.0f, 64.0f};
constexpr glm::vec2 kRowIconSize{52.0f, 52.0f};
constexpr float kRowFont = 44.0f;
// Shared centre of the right-hand column: the stars and the four lines under them all take their x
// from here, so the column moves as one. Its widest boxes cover 380 to 740.
constexpr float kStarsX = 560.0f;
constexpr float kStarsY = 200.0f;
constexpr float kStarSpacing = 100.0f;
constexpr glm::vec2 kStarSize{88.0f, 88.0f};
constexpr float kStarFont = 80.0f;
constexpr UiKit::Box kFinishTime{UiKit::kCentre, {kStarsX, 125}, {360, 50}};
constexpr UiKit::Box kBestTime{UiKit::kCentre, {kStarsX, 80}, {360, 50}};
constexpr UiKit::Box kNewBest{UiKit::kCentre, {kStarsX, 38}, {360, 44}};
constexpr UiKit::Box kRelaxedMark{UiKit::kCentre, {kStarsX, -2}, {360, 44}};
constexpr float kRecordFont = 40.0f;
const char* const kStarGlyph = "\u2605";

// Fully transparent, for panels that only group their children and should not be seen themselves.
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kPedalGreen{0.35f, 0.80f, 0.30f, 0.9f};
constexpr glm::vec4 kPedalRed{0.90f, 0.30f, 0.25f, 0.9f};
constexpr glm::vec4 kSteerGrey{0.20f, 0.20f, 0.22f, 0.85f};
// Black with no alpha, so the fade panel is invisible when it is first shown and darkens only as
// its image's alpha is raised.
constexpr glm::vec4 kFadeBlack{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kLoadingBack{0.08f, 0.12f, 0.08f, 1.0f};
constexpr glm::vec4 kGaugeBack{0.10f, 0.10f, 0.10f, 0.8f};
constexpr glm::vec4 kFuelGreen{0.35f, 0.85f, 0.30f, 1.0f};
constexpr glm::vec4 kWashBlue{0.35f, 0.65f, 0.95f, 1.0f};
constexpr glm::vec4 kTimerBack{0.10f, 0.10f, 0.10f, 0.75f};
constexpr glm::vec4 kProgressGreen{0.45f, 0.85f, 0.30f, 1.0f};
constexpr glm::vec4 kCruiseGrey{0.80f, 0.82f, 0.85f, 0.95f};
constexpr glm::vec4 kCruiseLit{0.45f, 0.95f, 0.40f, 1.0f};
constexpr glm::vec4 kLeverBlue{0.30f, 0.55f, 0.90f, 0.95f};
constexpr glm::vec4 kAlertRed{0.75f, 0.15f, 0.12f, 0.92f};
constexpr glm::vec4 kCoinGold{1.0f, 0.82f, 0.15f, 1.0f};
constexpr glm::vec4 kFailedRed{0.95f, 0.35f, 0.30f, 1.0f};

// The driving controls keep to the corners: the wheel bottom left, the pedals bottom right with
// cruise control above GO (its light in the corner under the key chip, clear of the caption that
// moves aside for the chip), the machine's lever beside the brake, CAM and pause top right; the
// clock and the field's progress at the top in the middle, the wallet top left. All of it fits
// the canvas's least room.
constexpr UiKit::Box kWheelBox{UiKit::kBottomLeft, {30, 30}, {250, 250}};
// The two steering buttons lie over the wheel's place in the same corner, so they are an
// alternative to the wheel and must not be shown together with it. They end at 200 and begin at
// 215, which leaves 15 between them.
constexpr UiKit::Box kLeftBox{UiKit::kBottomLeft, {30, 30}, {170, 170}};
constexpr UiKit::Box kRightBox{UiKit::kBottomLeft, {215, 30}, {170, 170}};
// The right-hand controls are packed from the corner: GO covers 30 to 230 from the edge, the brake
// 250 to 450 and the lever 470 to 670. CRUISE starts at height 255, 15 above the top of GO at 240.
// Resizing one of them means moving those beyond it.
constexpr UiKit::Box kAcceleratorBox{UiKit::kBottomRight, {-30, 30}, {200, 210}};
constexpr UiKit::Box kBrakeBox{UiKit::kBottomRight, {-250, 30}, {200, 200}};
constexpr UiKit::Box kCruiseBox{UiKit::kBottomRight, {-30, 255}, {200, 80}};
constexpr UiKit::Box kLeverBox{UiKit::kBottomRight, {-470, 30}, {200, 200}};
constexpr UiKit::Box kPauseBox{UiKit::kTopRight, {-40, -40}, {120, 120}};
// Pause reaches 160 units in from the right edge, so CAM at 175 stands 15 clear of it.
constexpr UiKit::Box kCameraBox{UiKit::kTopRight, {-175, -40}, {120, 120}};
// The clock and the progress under it lean right of the middle, towards CAM and pause, which
// take less of the top than the wallet: at the HUD's least room they stay clear of the wallet.
constexpr float kClockLean = 60.0f;
constexpr UiKit::Box kClockBox{UiKit::kTop, {kClockLean, -30}, {300, 110}};
// The clock ends 140 below the top (30 + 110), so the progress starts 15 under it. The fuel gauge
// uses this same box, so the two must not be shown at once.
constexpr UiKit::Box kProgressBox{UiKit::kTop, {kClockLean, -155}, {320, 90}};
constexpr glm::vec2 kProgressInner{280, 36};
// The coin icon before the coins and a small caption before the loan, each amount read from the
// left after its sign; the wallet is wider by the signs' room.
constexpr float kWalletSigns = 56.0f;
// The wallet covers 30 to 556 across and 30 to 210 down from the canvas's top left corner. The
// boxes that follow for its icon, amounts and caption are measured inside the wallet, while
// kPayOffBox and kNotEnoughBox are measured from the canvas.
constexpr UiKit::Box kWalletBox{UiKit::kTopLeft, {30, -30}, {470 + kWalletSigns, 180}};
constexpr UiKit::Box kWalletCoinIcon{UiKit::kTopLeft, {14, -18}, {44, 44}};
constexpr UiKit::Box kWalletCoins{UiKit::kTopLeft, {64, -10}, {140, 60}};
constexpr UiKit::Box kWalletLoanCaption{UiKit::kTopLeft, {12, -80}, {72, 60}};
constexpr UiKit::Box kWalletLoan{UiKit::kTopLeft, {86, -80}, {134, 60}};
constexpr float kWalletLoanCaptionFont = 26.0f;
const char* const kLoanCaption = "Loan";
// Used from the wallet's right edge: XP 15 in and COINS 165 in, so there are 10 between them. On
// the canvas the pair covers 251 to 541, which is exactly the width of PAY LOAN at 195 + 56 and
// 290 wide.
constexpr glm::vec2 kWalletButton{140, 80};
// PAY LOAN lies in the wallet under its two buttons while there is a loan to pay.
constexpr UiKit::Box kPayOffBox{UiKit::kTopLeft, {195 + kWalletSigns, -130}, {290, 80}};
// Starts 10 below the wallet's bottom edge at 210, and has the wallet's width.
constexpr UiKit::Box kNotEnoughBox{UiKit::kTopLeft, {30, -220}, {470 + kWalletSigns, 60}};
constexpr UiKit::Box kCruiseLightBox{UiKit::kBottomLeft, {8, 4}, {24, 24}};
const char* const kSteerKeys = "A  D";

// The clock's last ten seconds pulse.
constexpr float kPulseAmount = 0.12f;
constexpr float kPulsePeriod = 0.5f;

const char* const kTimerStartText = "00:00";
const char* const kAttachRentLabel = "Machine rent paid";
const char* const kNextGuidelinesText =
    "Pull the lever (or switch the harvester on) and drive over every marker in the field.";
const char* const kNotSuitableText = "This machine is not suitable for this level";
const char* const kReviveTitle = "TIME IS UP";
// The revive offer's rows, close enough that a phone's short screen keeps NO THANKS a thumb
// tall, and the room they need from the title down to NO THANKS; less shrinks it whole.
constexpr float kReviveTitleRow = 245.0f;
// Rows are centres. The title's top is at 245 + 60 = 305 and the bottom of NO THANKS at -270 - 55
// = -325, so both fit the room's height of 660, which reaches from 330 to -330.
constexpr float kReviveOfferRow = 150.0f;
constexpr float kReviveButtonRow = -60.0f;
constexpr glm::vec2 kReviveRoom{1200.0f, 660.0f};
// The card the offer stands on, from its title down to NO THANKS and across the watch-ad card.
constexpr UiKit::Box kReviveCard{UiKit::kCentre, {0, -10}, {1160, 650}};
const char* const kReviveOffer = "Revive and keep playing for";
const char* const kNotEnoughCoinsText = "Not enough coins to revive";
const char* const kFailedTitle = "MISSION FAILED";
// The other cards over the dimmed play, each a margin round its title and buttons, and the room
// each needs before it shrinks whole.
constexpr UiKit::Box kShortOfCoinsCard{UiKit::kCentre, {0, 0}, {1100, 440}};
constexpr glm::vec2 kShortOfCoinsRoom{1140.0f, 480.0f};
constexpr UiKit::Box kFailedCard{UiKit::kCentre, {0, 20}, {1100, 480}};
constexpr glm::vec2 kFailedRoom{1140.0f, 560.0f};
// The card's top is at 330 and its bottom at -270, so the title, up to 310, and the last button,
// down to -240, keep a margin inside it.
constexpr UiKit::Box kPauseCard{UiKit::kCentre, {0, 30}, {700, 600}};
constexpr glm::vec2 kPauseRoom{740.0f, 700.0f};
constexpr UiKit::Box kMissionCard{UiKit::kCentre, {0, 0}, {1200, 480}};
constexpr glm::vec2 kMissionRoom{1240.0f, 520.0f};
constexpr UiKit::Box kAllDoneCard{UiKit::kCentre, {0, 10}, {1500, 500}};
constexpr glm::vec2 kAllDoneRoom{1540.0f, 560.0f};
// The field's helpers stand on cards too: what to do in ink across the top, then (for a machine
// to back onto) its picture at the left, the rent it cost at the right and OK below them.
constexpr float kCardWordsFont = 50.0f;
constexpr UiKit::Box kAttachCard{UiKit::kCentre, {0, 0}, {1300, 560}};
constexpr glm::vec2 kAttachRoom{1340.0f, 600.0f};
constexpr UiKit::Box kAttachWords{UiKit::kCentre, {0, 190}, {1200, 150}};
// The picture ends at -130 and the rent caption starts at 20, so the two halves of the card stay
// apart. The words above end at 115 and the picture begins at 60.
constexpr UiKit::Box kAttachPicture{UiKit::kCentre, {-330, -70}, {400, 260}};
constexpr UiKit::Box kPictureArrow{UiKit::kCentre, {0, 0}, {160, 160}};
constexpr glm::vec3 kPictureBob{0.0f, -30.0f, 0.0f};
constexpr float kPictureBobPeriod = 1.2f;
constexpr glm::vec4 kPictureBack = Palette::kCream;
constexpr UiKit::Box kAttachRentCaption{UiKit::kCentre, {250, 30}, {460, 60}};
constexpr UiKit::Box kAttachRentIcon{UiKit::kCentre, {110, -40}, {64, 64}};
constexpr UiKit::Box kAttachRentAmount{UiKit::kCentre, {310, -40}, {300, 70}};
constexpr float kAttachRentFont = 38.0f;
constexpr float kAttachRentAmountFont = 52.0f;
constexpr UiKit::Box kAttachOk{UiKit::kCentre, {250, -160}, {420, 120}};
constexpr UiKit::Box kFieldCard{UiKit::kCentre, {0, 0}, {1300, 340}};
constexpr glm::vec2 kFieldRoom{1340.0f, 380.0f};
constexpr UiKit::Box kFieldWords{UiKit::kCentre, {0, 0}, {1200, 260}};
constexpr UiKit::Box kNextCard{UiKit::kCentre, {0, 0}, {1300, 460}};
constexpr glm::vec2 kNextRoom{1340.0f, 500.0f};
constexpr UiKit::Box kNextWords{UiKit::kCentre, {0, 85}, {1200, 200}};
constexpr UiKit::Box kNextOk{UiKit::kCentre, {0, -130}, {420, 120}};
const char* const kProgressStartText = "00% Completed";
// Object names for the pictures of machines to back onto. The order must match the array of
// controller members in BuildFieldPanels, since both are read with the same index; a swap would
// show the wrong picture with no error.
const char* const kGifNames[] = {"PloughGif", "SeederGif", "FertilizerGif", "CanonGif",
                                 "SprayerGif"};
}  // namespace

// Returns the canvas so the caller can hang more on it. The UIManager and the controller get plain
// pointers to objects that belong to the scene, so they are good for as long as those objects
// live.
GameObject& GameplayHud::Build(Scene& scene, GameController& game, UIManager& hud) {
    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    // Sets the smallest room the layout has to fit into. The corner boxes above are spaced for it,
    // so lowering it can push the wallet, the clock and the top right buttons into one another.
    canvas.GetComponent<Canvas>()->leastRoom = kLeastRoom;
    BuildDriving(canvas, game, hud);
    BuildWallet(canvas, hud);
    BuildPause(canvas, game, hud);
    BuildCompletion(canvas, game, hud);
    BuildChorePanels(canvas, hud);
    BuildFieldPanels(canvas, game, hud);
    BuildRevive(canvas, game, hud);
    GameObject& fade = UiKit::FullPanel(canvas, "ScreenFade", kFadeBlack);
    // The fade covers the whole screen; without this it would swallow the taps meant for the
    // controls under it while it runs.
    fade.GetComponent<Image>()->raycastTarget = false;
    fade.AddComponent<FadeThroughBlack>().image = fade.GetComponent<Image>();
    fade.SetActive(false);
    hud.ScreenFade = &fade;
    // Unlike the fade, the loading panel keeps taking taps, so nothing beneath it can be pressed
    // while a scene loads. Both the UIManager and the controller get the same object, and either
    // one can show it.
    GameObject& loading = UiKit::FullPanel(canvas, "LoadingPanel", kLoadingBack);
    UiKit::AddText(loading, "Caption", {UiKit::kCentre, {0, 0}, {900, 120}}, "Loading...", 64.0f);
    loading.SetActive(false);
    hud.loadingPanel = &loading;
    game.loadingPanel = &loading;
    return canvas;
}

// Sets up two layers: the gameplay panel, and inside it a child holding the steering and pedals.
// Hiding vehicleControls takes away the driving controls but leaves pause, the camera button, the
// clock and the machine controls, while hiding gameplayPanel removes everything.
void GameplayHud::BuildDriving(GameObject& canvas, GameController& game, UIManager& hud) {
    GameObject& panel = UiKit::FullPanel(canvas, "GameplayPanel", kClear);
    // This full-screen image is there just as a parent; as a tap target it would catch touches
    // that hit no button.
    panel.GetComponent<Image>()->raycastTarget = false;
    hud.gameplayPanel = &panel;
    GameObject& controls = UiKit::Fill(panel, "VehicleControls");
    hud.vehicleControls = &controls;
    // Collects the steering wheel, the buttons and the cruise light as they are built below. The
    // cruise callback captures this component by reference, so it has to stay on the controls as
    // long as the button does.
    DriveControls& drive = controls.AddComponent<DriveControls>();

    GameObject& wheel = UiKit::Panel(controls, "SteerWheel", kWheelBox, kSteerGrey);
    wheel.GetComponent<Image>()->sprite = "wheel";
    drive.steerWheel = &wheel.AddComponent<SteeringWheel>();
    hud.steerWheel = &wheel;
    UiKit::KeyChip(wheel, kSteerKeys);
    // The steering buttons and pedals get no click callback. DriveControls receives the Button
    // objects themselves instead, unlike CRUISE, where a click is all that matters.
    drive.leftButton =
        &UiKit::AddButton(controls, "LeftButton", kLeftBox, "<", nullptr, kSteerGrey);
    drive.rightButton =
        &UiKit::AddButton(controls, "RightButton", kRightBox, ">", nullptr, kSteerGrey);
    hud.leftButton = &drive.leftButton->Owner();
    hud.rightButton = &drive.rightButton->Owner();
    // The flag picks the side of the steer action: false labels the left key, true the right one.
    // The wheel has one chip naming both keys.
    UiKit::KeyChip(*hud.leftButton, InputMap::KeyLabel(Action::Steer, false));
    UiKit::KeyChip(*hud.rightButton, InputMap::KeyLabel(Action::Steer, true));
    // The wheel is the steering shown at the start. Switching to buttons means showing these two
    // and hiding the wheel, as they share its corner.
    hud.leftButton->SetActive(false);
    hud.rightButton->SetActive(false);
    drive.accelerator =
        &UiKit::AddButton(controls, "Accelerator", kAcceleratorBox, "GO", nullptr, kPedalGreen);
    drive.brake = &UiKit::AddButton(controls, "Brake", kBrakeBox, "BRAKE", nullptr, kPedalRed);
    UiKit::KeyChip(drive.accelerator->Owner(), InputMap::KeyLabel(Action::Throttle));
    UiKit::KeyChip(drive.brake->Owner(), InputMap::KeyLabel(Action::Brake));
    Button& cruise = UiKit::AddButton(
        controls, "Cruise", kCruiseBox, "CRUISE", [&drive] { drive.ToggleCruise(); }, kCruiseGrey);
    UiKit::BindAction(cruise, Action::Cruise);
    // A child of the CRUISE button, so it moves and hides with it. It ignores taps so that the
    // corner it covers still presses the button, and it starts dark because cruise starts off.
    GameObject& light = UiKit::Panel(cruise.Owner(), "CruiseOn", kCruiseLightBox, kCruiseLit);
    light.GetComponent<Image>()->sprite = "dot";
    light.GetComponent<Image>()->raycastTarget = false;
    light.SetActive(false);
    drive.cruiseLight = &light;

    // Bound to both the back action and the pause action. CONTINUE on the pause card has the same
    // two bindings, so the key that opens the card also closes it.
    Button& pause = UiKit::BindBack(UiKit::AddButton(panel, "PauseButton", kPauseBox, "II",
                                                     [&game] { game.OnClickPauseButton(); }));
    UiKit::BindAction(pause, Action::Pause);
    hud.pauseButton = &pause.Owner();
    UiKit::BindAction(UiKit::AddButton(panel, "CameraButton", kCameraBox, "CAM",
                                       [&game] { game.CameraPosition(); }),
                      Action::Camera);
    // Both of these hang their parts on the gameplay panel rather than on the driving controls, so
    // they can be seen without the pedals.
    BuildClock(panel, hud);
    BuildWorkControls(panel, game, hud);
}

// Makes two nested objects: an outer one that shows or hides the clock, and the face inside it
// that pulses. Keeping them apart lets the pulse be switched on and off without touching the
// clock's visibility.
void GameplayHud::BuildClock(GameObject& panel, UIManager& hud) {
    GameObject& clock = UiKit::Fill(panel, "TimerStartPanel");
    hud.TimerStartPanel = &clock;
    GameObject& face = UiKit::Panel(clock, "TimerPanel", kClockBox, kTimerBack);
    Animation& pulse = face.AddComponent<Animation>();
    pulse.SetPulse(kPulseAmount, kPulsePeriod);
    // The pulse is prepared now but held still; it has to be enabled for the last seconds and
    // disabled again afterwards.
    pulse.SetEnabled(false);
    hud.timerPanel = &face;
    hud.timerText = &UiKit::AddText(face, "TimerText", {UiKit::kCentre, {0, 0}, {280, 100}},
                                    kTimerStartText, 64.0f);
    clock.SetActive(false);
}

// Builds two pairs of buttons, each pair on one spot with exactly one of its buttons active, so a
// pair acts as a switch. The lever and the ignition also share one box and one input action, so a
// play should show one or the other, not both. Each starts hidden, as does the progress bar.
void GameplayHud::BuildWorkControls(GameObject& panel, GameController& game, UIManager& hud) {
    // The machine lever: up until pulled, then down until pushed back.
    GameObject& lever = UiKit::Panel(panel, "TractorHandle", kLeverBox, kClear);
    game.tractorHandle = &lever;
    // The caption names what a press will do, not the state: the button for a lowered machine says
    // LIFT, and the one for a raised machine says LOWER.
    Button& down = UiKit::AddButton(lever, "LeverDown", {UiKit::kCentre, {0, 0}, {200, 200}},
                                    "LIFT", nullptr, kLeverBlue);
    Button& up = UiKit::AddButton(lever, "LeverUp", {UiKit::kCentre, {0, 0}, {200, 200}}, "LOWER",
                                  nullptr, kLeverBlue);
    // The buttons are swapped before the controller is called, so anything it does already finds
    // the lever in its new position. Pulling makes two calls, OnClickGrains and then
    // MachineFuncStart; pushing back makes one.
    up.onClick.AddListener([&game, &up, &down] {
        up.Owner().SetActive(false);
        down.Owner().SetActive(true);
        game.OnClickGrains();
        game.MachineFuncStart();
    });
    down.onClick.AddListener([&game, &up, &down] {
        down.Owner().SetActive(false);
        up.Owner().SetActive(true);
        game.MAchineFuncStop();
    });
    // Both buttons answer to the same action. As one of them is always inactive, a single key
    // lowers and lifts in turn.
    UiKit::BindAction(up, Action::Lever);
    UiKit::BindAction(down, Action::Lever);
    // The machine starts raised, so the button that lowers it is the one left showing. If both
    // were active they would lie on top of each other.
    down.Owner().SetActive(false);
    GameObject& hand =
        UiKit::Panel(lever, "Hand", {UiKit::kTop, {0, 90}, {90, 90}}, glm::vec4(1.0f));
    hand.GetComponent<Image>()->sprite = "IconHandDown";
    hand.GetComponent<Image>()->raycastTarget = false;
    hand.SetActive(false);
    // The hint gets the button of the pulled state, so it can tell from that object whether the
    // lever has been pulled, and the hand it shows above the lever.
    HandleAnimation& hint = lever.AddComponent<HandleAnimation>();
    hint.leverDown = &down.Owner();
    hint.hand = &hand;
    lever.SetActive(false);

    GameObject& ignition = UiKit::Panel(panel, "HarvestorIgnition", kLeverBox, kClear);
    game.harvestorIgnition = &ignition;
    // Same scheme as the lever: the button named for the running state says STOP and is red, the
    // one for the stopped state says START and is green.
    Button& on = UiKit::AddButton(ignition, "IgnitionOn", {UiKit::kCentre, {0, 0}, {200, 200}},
                                  "STOP", nullptr, kPedalRed);
    Button& off = UiKit::AddButton(ignition, "IgnitionOff", {UiKit::kCentre, {0, 0}, {200, 200}},
                                   "START", nullptr, kPedalGreen);
    off.onClick.AddListener([&game, &on, &off] {
        off.Owner().SetActive(false);
        on.Owner().SetActive(true);
        game.HarvestorSwitchOn();
    });
    on.onClick.AddListener([&game, &on, &off] {
        on.Owner().SetActive(false);
        off.Owner().SetActive(true);
        game.HarvestorSwitchOff();
    });
    UiKit::BindAction(on, Action::Lever);
    UiKit::BindAction(off, Action::Lever);
    on.Owner().SetActive(false);
    // The callbacks above make this object active on START and inactive on STOP, so its active
    // state tells whether the harvester was switched on.
    hud.harvesterIgnitionOn = &on.Owner();
    ignition.SetActive(false);

    GameObject& progress = UiKit::Panel(panel, "ProgressBar", kProgressBox, kGaugeBack);
    hud.progressBar = &progress;
    // AddBar returns the filling part, which is what has to be changed as the field gets done. The
    // text sits above it in the same box and is updated separately.
    hud.progressFill =
        &UiKit::AddBar(progress, "ProgressFill", {UiKit::kCentre, {0, -18}, kProgressInner},
                       kGaugeBack, kProgressGreen);
    hud.progressText =
        &UiKit::AddText(progress, "ProgressText", {UiKit::kTop, {0, -4}, {kProgressInner.x, 44}},
                        kProgressStartText, 34.0f);
    progress.AddComponent<FieldProgressBar>().progressbar = &progress;
    progress.SetActive(false);
}

// Builds the cards that explain the field work and the banner for an unsuitable machine. Texts
// that depend on the mission are created empty, so they must be filled in before their card is
// shown.
void GameplayHud::BuildFieldPanels(GameObject& canvas, GameController& game, UIManager& hud) {
    GameObject& attach = UiKit::CardPanel(canvas, "AttachMachinePanel", kAttachCard, kAttachRoom);
    hud.attachMachinePanel = &attach;
    game.attachMachineText = &UiKit::AddText(attach, "AttachMachineText", kAttachWords, "",
                                             kCardWordsFont, Palette::kInk);
    UiKit::AddText(attach, "RentLabel", kAttachRentCaption, kAttachRentLabel, kAttachRentFont,
                   Palette::kInkQuiet);
    UiKit::AddIcon(attach, "RentIcon", kAttachRentIcon, "IconCoin");
    hud.attachMachineRent = &UiKit::AddText(attach, "AttachMachineRent", kAttachRentAmount, "0",
                                            kAttachRentAmountFont, Palette::kInk);
    hud.attachMachineRent->alignment = TextAlignment::MiddleLeft;
    hud.attachMachineRent->bold = true;
    // Addresses of the controller's own pointers, so that the loop can fill each one in. The count
    // of five is written out in the loop; a sixth machine needs an entry here, a name in kGifNames
    // and a new count.
    GameObject** gifs[] = {&game.plough_Gif, &game.seeder_Gif, &game.fertilizer_Gif,
                           &game.canon_Gif, &game.sprayer_Gif};
    for (int i = 0; i < 5; ++i) {
        // All five pictures stand in the same place and start hidden, so showing another machine's
        // picture means hiding the last one first.
        GameObject& gif = UiKit::Panel(attach, kGifNames[i], kAttachPicture, kPictureBack);
        gif.GetComponent<Image>()->sprite = UiKit::kSurfaceSprite;
        gif.GetComponent<Image>()->raycastTarget = false;
        // Back onto the machine: an arrow that keeps backing down.
        GameObject& arrow = UiKit::Panel(gif, "Back", kPictureArrow, Palette::kButton);
        arrow.GetComponent<Image>()->sprite = "ArrowDown";
        arrow.GetComponent<Image>()->raycastTarget = false;
        // The arrow moves by itself whenever its picture is shown; no other code needs to drive
        // it.
        arrow.AddComponent<Animation>().SetBob(kPictureBob, kPictureBobPeriod);
        gif.SetActive(false);
        *gifs[i] = &gif;
    }
    // The OK button takes both the confirm and the back action, so either key closes the card.
    // Closing goes through the controller instead of just hiding the panel, so it can carry on
    // with the play.
    UiKit::BindBack(UiKit::BindAction(UiKit::AddButton(attach, "Close", kAttachOk, "OK",
                                                       [&game] { game.AttachMachineHelpClose(); }),
                                      Action::Confirm));
    attach.SetActive(false);

    GameObject& guidelines =
        UiKit::CardPanel(canvas, "FieldGuidelinesPanel", kFieldCard, kFieldRoom);
    // This card has no button, so whoever shows it must also hide it.
    hud.fieldGuidelinesPanel = &guidelines;
    hud.fieldEnterText = &UiKit::AddText(guidelines, "FieldEnterText", kFieldWords, "",
                                         kCardWordsFont, Palette::kInk);
    guidelines.SetActive(false);

    GameObject& next = UiKit::CardPanel(canvas, "NextGuidelinesPanel", kNextCard, kNextRoom);
    hud.NextGuidelinesPanel = &next;
    UiKit::AddText(next, "Text", kNextWords, kNextGuidelinesText, kCardWordsFont, Palette::kInk);
    UiKit::BindBack(
        UiKit::BindAction(UiKit::AddButton(next, "Close", kNextOk, "OK",
                                           [&game] { game.FieldGuidelinesPanelClose(); }),
                          Action::Confirm));
    next.SetActive(false);

    GameObject& alert = UiKit::Panel(canvas, "NotSuitableAlert",
                                     {UiKit::kCentre, {0, 200}, {1200, 120}}, kAlertRed);
    UiKit::AddText(alert, "Text", {UiKit::kCentre, {0, 0}, {1160, 110}}, kNotSuitableText, 46.0f);
    // A notice laid over the play: it takes no taps, so the driver can go on using what lies
    // beneath it.
    alert.GetComponent<Image>()->raycastTarget = false;
    alert.SetActive(false);
}

// Builds the three cards for when time runs out: the offer to revive, the notice that the coins
// fall short and the failure card. They lead from one to another through the controller, and each
// starts hidden.
void GameplayHud::BuildRevive(GameObject& canvas, GameController& game, UIManager& hud) {
    GameObject& revive = UiKit::CardPanel(canvas, "RevivePanel", kReviveCard, kReviveRoom);
    hud.revivePanel = &revive;
    UiKit::AddText(revive, "Title", {UiKit::kCentre, {0, kReviveTitleRow}, {1100, 120}},
                   kReviveTitle, 80.0f, kFailedRed);
    UiKit::AddText(revive, "Offer", {UiKit::kCentre, {-120, kReviveOfferRow}, {900, 80}},
                   kReviveOffer, 48.0f, Palette::kInk);
    // The amount is a text of its own so it can be set without rebuilding the sentence beside it.
    // "0" is a placeholder until then.
    hud.reviveCoinsText = &UiKit::AddText(revive, "ReviveCoinsText",
                                          {UiKit::kCentre, {420, kReviveOfferRow}, {240, 80}}, "0",
                                          56.0f, Palette::kCoinEdge);
    Button& coins = UiKit::AddButton(revive, "CoinsButton",
                                     {UiKit::kCentre, {-260, kReviveButtonRow}, {460, 130}},
                                     "REVIVE WITH COINS", [&game] { game.OnClickReviveCoins(); });
    // Below the two ways to revive, clear of the watch-ad card beside the coins button.
    Button& noThanks = UiKit::AddButton(revive, "NoThanks", {UiKit::kCentre, {0, -270}, {420, 110}},
                                        "NO THANKS", [&game, &revive] {
                                            // The offer is hidden before the controller fails the
                                            // mission, so that the failure card does not come up
                                            // together with it. The sound comes first because the
                                            // panel it belongs to is about to go.
                                            SoundRig::PlayCancel();
                                            revive.SetActive(false);
                                            game.MissionFailedFun();
                                        });
    // Holds the objects of both buttons so that it can show them after the hold-back. A button
    // added to this card that should also wait needs a field there and must be hidden here.
    RevivePanel& delay = revive.AddComponent<RevivePanel>();
    delay.coinsButton = &coins.Owner();
    delay.noThankButton = &noThanks.Owner();
    // Hidden from the panel's first frame on, before its hold-back starts counting.
    coins.Owner().SetActive(false);
    noThanks.Owner().SetActive(false);
    revive.SetActive(false);

    GameObject& shortOfCoins =
        UiKit::CardPanel(canvas, "NotEnoughCoins", kShortOfCoinsCard, kShortOfCoinsRoom);
    // This is the card for a revive that costs too much. The short line under the wallet,
    // notEnoughText, is another object with its own pointer.
    hud.notEnoughCoins = &shortOfCoins;
    UiKit::AddText(shortOfCoins, "Text", {UiKit::kCentre, {0, 100}, {1000, 120}},
                   kNotEnoughCoinsText, 60.0f, Palette::kInk);
    UiKit::BindBack(UiKit::AddButton(shortOfCoins, "Back", {UiKit::kCentre, {0, -100}, {420, 120}},
                                     "BACK", [&game] {
                                         SoundRig::PlayCancel();
                                         game.CloseNotEnoughCoins();
                                     }));
    shortOfCoins.SetActive(false);

    GameObject& failed = UiKit::CardPanel(canvas, "FailedPanel", kFailedCard, kFailedRoom);
    hud.failedPanel = &failed;
    UiKit::AddText(failed, "Title", {UiKit::kCentre, {0, 140}, {1000, 140}}, kFailedTitle, 84.0f,
                   kFailedRed)
        .bold = true;
    // TRY AGAIN takes the confirm action, so a player at the keys can go straight back in; MAIN
    // MENU has no key and must be pressed.
    UiKit::BindAction(
        UiKit::AddButton(failed, "TryAgain", {UiKit::kCentre, {-260, -100}, {460, 120}},
                         "TRY AGAIN", [&game] { game.OnClickTryAgain(kHubScene); }),
        Action::Confirm);
    UiKit::AddButton(failed, "MainMenu", {UiKit::kCentre, {260, -100}, {460, 120}}, "MAIN MENU",
                     [&game] { game.OnClickMainMenu(kMainMenuScene); });
    failed.SetActive(false);
}

// Builds the strip with coins and loan, the PAY LOAN button, the short warning and the dialog that
// turns XP into coins. PAY LOAN and the warning are children of the canvas, not of the strip, so
// hiding the wallet does not hide them.
void GameplayHud::BuildWallet(GameObject& canvas, UIManager& hud) {
    GameObject& wallet = UiKit::Panel(canvas, "WalletPanel", kWalletBox, Palette::kWalletStrip);
    hud.walletPanel = &wallet;
    UiKit::AddIcon(wallet, "CoinIcon", kWalletCoinIcon, "IconCoin");
    hud.totalCoinsText = &UiKit::AddText(wallet, "TotalCoinsText", kWalletCoins, "0", 40.0f);
    hud.totalCoinsText->alignment = TextAlignment::MiddleLeft;
    // With this component the coins run to a new total instead of jumping to it. The loan has none
    // and changes at once.
    hud.totalCoinsText->Owner().AddComponent<CountUp>();
    UiKit::AddText(wallet, "LoanCaption", kWalletLoanCaption, kLoanCaption, kWalletLoanCaptionFont)
        .alignment = TextAlignment::MiddleLeft;
    hud.walletBankLoan = &UiKit::AddText(wallet, "WalletBankLoan", kWalletLoan, "0", 36.0f);
    hud.walletBankLoan->alignment = TextAlignment::MiddleLeft;
    UiKit::AddButton(wallet, "CoinsButton", {UiKit::kTopRight, {-165, -12}, kWalletButton}, "COINS",
                     [&hud] { hud.OnClickCoinsPanel(); });
    // Created without a callback because its action needs the convert dialog, which is built
    // further down; the listener is added at the end of this method.
    Button& xp = UiKit::AddButton(wallet, "XpButton", {UiKit::kTopRight, {-15, -12}, kWalletButton},
                                  "XP", nullptr);
    Button& payOff = UiKit::AddButton(canvas, "PayOffButton", kPayOffBox, "PAY LOAN",
                                      [&hud] { hud.BankLoanPayOff(); });
    hud.payOffButton = &payOff.Owner();
    // Hidden until there is a loan, so a player without one never sees it.
    hud.payOffButton->SetActive(false);
    Text& notEnough =
        UiKit::AddText(canvas, "NotEnoughText", kNotEnoughBox, "Not enough coins", 36.0f);
    hud.notEnoughText = &notEnough.Owner();
    hud.notEnoughText->SetActive(false);

    GameObject& convert =
        UiKit::Dialog(canvas, "XpConvertPanel", {UiKit::kCentre, {0, 0}, {1100, 520}});
    hud.xpConvertPanel = &convert;
    hud.convertXpPanelText = &UiKit::AddText(convert, "ConvertXpPanelText",
                                             {UiKit::kTop, {0, -60}, {1000, 200}}, "", 44.0f);
    // Added before the button because the button's callback captures it. Its fields are filled in
    // further down, which is in time, as nothing can be clicked while the HUD is being built.
    CoinSpawning& coins = convert.AddComponent<CoinSpawning>();
    Button& convertButton =
        UiKit::AddButton(convert, "ConvertXpButton", {UiKit::kCentre, {0, -80}, {420, 110}},
                         "CONVERT", [&hud, &coins] {
                             // The conversion is done first and the coins are shown after it, so
                             // the animation follows the change in the figures.
                             hud.ConvertXP();
                             coins.InstantiateCoins();
                         });
    hud.convertXpButton = &convertButton.Owner();
    // Set up complete with its sprite and bobbing, then hidden and handed to CoinSpawning. It
    // ignores taps, so a coin in front of CONVERT does not block the button.
    GameObject& coin = UiKit::Panel(convert, "Coin", {UiKit::kCentre, {0, 0}, {90, 90}}, kCoinGold);
    coin.GetComponent<Image>()->sprite = "coin";
    coin.GetComponent<Image>()->raycastTarget = false;
    coin.AddComponent<Animation>().SetBob({0.0f, 40.0f, 0.0f}, 1.1f);
    coin.SetActive(false);
    coins.coin = &coin;
    coins.convertXpPanel = &convert;
    coins.convertButton = &convertButton.Owner();
    UiKit::BindBack(UiKit::AddButton(convert, "Close", {UiKit::kTopRight, {-20, -20}, {90, 90}},
                                     "X", [&convert] {
                                         SoundRig::PlayCancel();
                                         convert.SetActive(false);
                                     }));
    convert.SetActive(false);
    xp.onClick.AddListener([&hud, &convert] {
        // The dialog is made active before the UIManager is told, so its text is filled in on a
        // panel that is already showing.
        convert.SetActive(true);
        hud.OnClickXpPanel();
    });
}

// The three buttons stand at 120, -30 and -180: 150 apart and 120 tall, which leaves 30 between
// them. A fourth would need a taller card and more room in kPauseRoom.
void GameplayHud::BuildPause(GameObject& canvas, GameController& game, UIManager& hud) {
    GameObject& pause = UiKit::CardPanel(canvas, "PausePanel", kPauseCard, kPauseRoom);
    hud.pausePanel = &pause;
    UiKit::AddText(pause, "Title", {UiKit::kCentre, {0, 255}, {620, 110}}, "PAUSED", 80.0f,
                   Palette::kInk)
        .bold = true;
    UiKit::BindBack(UiKit::BindAction(
        UiKit::AddButton(pause, "Continue", {UiKit::kCentre, {0, 120}, {520, 120}}, "CONTINUE",
                         [&game] { game.OnClickContinue(); }),
        Action::Pause));
    UiKit::AddButton(pause, "TryAgain", {UiKit::kCentre, {0, -30}, {520, 120}}, "TRY AGAIN",
                     [&game] { game.OnClickTryAgain(kHubScene); });
    UiKit::AddButton(pause, "MainMenu", {UiKit::kCentre, {0, -180}, {520, 120}}, "MAIN MENU",
                     [&game] { game.OnClickMainMenu(kMainMenuScene); });
    pause.SetActive(false);
}

// Fills the right-hand column of the completion card and gives CompletionStars a pointer to each
// part, so that it can light the stars and write the times. Nothing is awarded here: the stars
// start in the component's unlit colour and the times empty.
void GameplayHud::BuildCompletionStars(GameObject& done, GameController& game) {
    CompletionStars& award = done.AddComponent<CompletionStars>();
    game.completionStars = &award;
    for (int i = 0; i < 3; ++i) {
        // Places the stars evenly about the column's centre: i - 1 gives -1, 0 and 1, so they
        // stand at 460, 560 and 660. The index is signed on purpose of the maths; an unsigned one
        // would wrap round at the first star.
        const float x = kStarsX + kStarSpacing * static_cast<float>(i - 1);
        award.stars[static_cast<std::size_t>(i)] = &UiKit::AddText(
            done, "Star" + std::to_string(i + 1), {UiKit::kCentre, {x, kStarsY}, kStarSize},
            kStarGlyph, kStarFont, award.unlitColor);
    }
    award.timeText =
        &UiKit::AddText(done, "FinishTime", kFinishTime, "", kRecordFont, Palette::kInk);
    award.bestText = &UiKit::AddText(done, "BestTime", kBestTime, "", kRecordFont, Palette::kInk);
    Text& newBest =
        UiKit::AddText(done, "NewBest", kNewBest, "New best!", kRecordFont, Palette::kButton);
    award.newBest = &newBest.Owner();
    Text& relaxed = UiKit::AddText(done, "RelaxedMark", kRelaxedMark, "Relaxed mode", kRecordFont,
                                   Palette::kInkQuiet);
    award.relaxedMark = &relaxed.Owner();
    // Both marks depend on how the play went, so they stay hidden until the award shows them.
    newBest.Owner().SetActive(false);
    relaxed.Owner().SetActive(false);
}

// Builds the table from a list of rows, so a new figure is one more line in it. Each row names the
// UIManager member that will receive its amount; the table has room for five rows at the present
// step.
void GameplayHud::BuildCompletionFigures(GameObject& done, UIManager& hud) {
    const struct {
        const char* label;
        const char* name;
        Text* UIManager::*text;
        const char* icon;
    } rows[] = {
        {"XP gained", "XpGainedText", &UIManager::xpGainedText, "IconXp"},
        {"Rent paid", "RentPaidText", &UIManager::rentPaidText, "IconCoin"},
        {"Loan taken", "LoanTakenText", &UIManager::loanTakenText, "IconCoin"},
        {"Total XP", "TotalXpText", &UIManager::totalXpText, "IconXp"},
        {"Coins", "CoinsTotalInWallet", &UIManager::coinsTotalInWallet, "IconCoin"},
    };
    float y = kRowTop;
    for (const auto& row : rows) {
        const glm::vec2 at{0.0f, y};
        // The object is named after its caption with "Label" or "Icon" added, such as "Total
        // XPLabel", while the amount has a name of its own. Changing a caption therefore renames
        // two objects as well.
        Text& label = UiKit::AddText(done, std::string(row.label) + "Label",
                                     {UiKit::kCentre, kRowLabel + at, kRowLabelSize}, row.label,
                                     kRowFont, Palette::kInk);
        label.alignment = TextAlignment::MiddleLeft;
        Text& value =
            UiKit::AddText(done, row.name, {UiKit::kCentre, kRowValue + at, kRowValueSize}, "0",
                           kRowFont, Palette::kInk);
        value.alignment = TextAlignment::MiddleRight;
        value.bold = true;
        UiKit::AddIcon(done, std::string(row.label) + "Icon",
                       {UiKit::kCentre, kRowIcon + at, kRowIconSize}, row.icon);
        // Writes through the pointer to member, so this sets hud.xpGainedText for the first row,
        // hud.rentPaidText for the second and so on. The count-up lines after the loop read those
        // members and must stay below it.
        hud.*row.text = &value;
        y -= kRowStep;
    }
    // The award counts up from nothing, then the wallet's total counts it in.
    CountUp& award = hud.xpGainedText->Owner().AddComponent<CountUp>();
    award.StartAt(0);
    // The delay is taken from the award's own duration, so the total starts moving as the award
    // stops. It is copied once, here; a duration changed later has to be passed on by hand.
    hud.totalXpText->Owner().AddComponent<CountUp>().delay = award.duration;
    hud.coinsTotalInWallet->Owner().AddComponent<CountUp>();
}

// Builds the card for a finished objective and the two for bigger moments, a whole mission and the
// whole farm. On each, the buttons start hidden and a component on the card brings them in later.
void GameplayHud::BuildCompletion(GameObject& canvas, GameController& game, UIManager& hud) {
    GameObject& done =
        UiKit::CardPanel(canvas, "ObjectiveCompletePanel", kCardBox, kCompletionRoom);
    hud.objectiveCompletePanel = &done;
    Text& title = UiKit::AddText(done, "Title", kCompletionTitle, "OBJECTIVE COMPLETED",
                                 kCompletionTitleFont, Palette::kButton);
    title.bold = true;
    BuildCompletionFigures(done, hud);
    BuildCompletionStars(done, game);
    // Turns a row number into a place in the left column: row 0 is at 130, row 1 at -10 and row 2
    // at -150.
    const auto wayOn = [](int row) {
        return UiKit::Box{UiKit::kCentre,
                          {kWaysOnX, kWaysOnTop - kWaysOnStep * static_cast<float>(row)},
                          kWayOnSize};
    };
    Button& next = UiKit::AddButton(done, "Next", wayOn(0), "NEXT",
                                    [&game] { game.OnClickNextLevel(kSelectionScene); });
    // Confirm is bound on several cards, here to NEXT, so no two of those cards should be up at
    // once, or one key would be meant for both.
    UiKit::BindAction(next, Action::Confirm);
    Button& menu = UiKit::AddButton(done, "MainMenu", wayOn(1), "MENU",
                                    [&game] { game.OnClickMainMenu(kMainMenuScene); });
    Button& chores = UiKit::AddButton(done, "FarmChores", wayOn(2), "FARM CHORES",
                                      [&game] { game.OpenFarmChores(kSelectionScene); });
    // Gets all three ways on, and decides when each appears. The objects are hidden below before
    // the card itself is, so the card's first frame shows none of them.
    ObjectiveCompletedPanel& delay = done.AddComponent<ObjectiveCompletedPanel>();
    delay.continueButton = &next.Owner();
    delay.mainMenuButton = &menu.Owner();
    delay.farmChoresButton = &chores.Owner();
    next.Owner().SetActive(false);
    menu.Owner().SetActive(false);
    chores.Owner().SetActive(false);
    done.SetActive(false);

    GameObject& mission =
        UiKit::CardPanel(canvas, "MissionCompletedPanel", kMissionCard, kMissionRoom);
    UiKit::AddText(mission, "Title", {UiKit::kCentre, {0, 120}, {1100, 140}}, "MISSION COMPLETED",
                   84.0f, Palette::kButton)
        .bold = true;
    // Leaves by loading the selection scene directly, where NEXT on the objective card goes
    // through OnClickNextLevel.
    Button& missions =
        UiKit::AddButton(mission, "Missions", {UiKit::kCentre, {0, -120}, {520, 120}}, "MISSIONS",
                         [&game] { game.LoadScene(kSelectionScene); });
    UiKit::BindAction(missions, Action::Confirm);
    // The celebration is seen before a tap can leave it.
    mission.AddComponent<ButtonDelay>().button = &missions.Owner();
    missions.Owner().SetActive(false);
    mission.SetActive(false);
    hud.missionCompletedPanel = &mission;

    GameObject& all = UiKit::CardPanel(canvas, "AllMissionCompleted", kAllDoneCard, kAllDoneRoom);
    UiKit::AddText(all, "Title", {UiKit::kCentre, {0, 140}, {1400, 140}}, "ALL MISSIONS COMPLETED",
                   84.0f, Palette::kButton)
        .bold = true;
    UiKit::AddText(all, "Subtitle", {UiKit::kCentre, {0, 20}, {1300, 90}},
                   "The whole farm is in order. Well done, farmer!", 48.0f, Palette::kInk);
    Button& allMenu =
        UiKit::AddButton(all, "MainMenu", {UiKit::kCentre, {0, -140}, {520, 120}}, "MAIN MENU",
                         [&game] { game.OnClickMainMenu(kMainMenuScene); });
    // Holds back this button in the same way, but no key is bound to it, so the last card of the
    // farm is left by pressing MAIN MENU.
    all.AddComponent<ButtonDelay>().button = &allMenu.Owner();
    allMenu.Owner().SetActive(false);
    all.SetActive(false);
    hud.allMissionCompleted = &all;
}

// Builds the gauges used by the refuelling and washing chores. They hang on the canvas itself, so
// they stay visible when the gameplay panel is hidden, and need hiding on their own.
void GameplayHud::BuildChorePanels(GameObject& canvas, UIManager& hud) {
    GameObject& fuel = UiKit::Panel(canvas, "FuelTank", kProgressBox, kGaugeBack);
    // Takes the place and inner size of the field's progress bar, with its own colour for the
    // fill.
    hud.fuelBarFill = &UiKit::AddBar(fuel, "FuelBar", {UiKit::kCentre, {0, -15}, kProgressInner},
                                     kGaugeBack, kFuelGreen);
    hud.fuelText = &UiKit::AddText(fuel, "FuelText", {UiKit::kTop, {0, -5}, {kProgressInner.x, 40}},
                                   "Fuel", 32.0f);
    fuel.SetActive(false);
    hud.fuelTank = &fuel;

    // This strip is centred at the top and covers -300 to 300, which overlaps the clock's box from
    // -90 to 210, so the two are not meant to be seen together.
    GameObject& wash =
        UiKit::Panel(canvas, "WashTractor", {UiKit::kTop, {0, -40}, {600, 110}}, kGaugeBack);
    hud.washBarFill = &UiKit::AddBar(wash, "WashProgressBar", {UiKit::kCentre, {0, -15}, {560, 40}},
                                     kGaugeBack, kWashBlue);
    // AddBar hands back the fill, so the bar as a whole is reached through its parent. This relies
    // on the fill being a direct child of the bar; another layer between them would make it point
    // at the wrong object.
    hud.washProgressBar = hud.washBarFill->Owner().Parent();
    UiKit::AddText(wash, "Caption", {UiKit::kTop, {0, -5}, {560, 40}}, "Wash the tractor", 32.0f);
    wash.SetActive(false);
    hud.washTractor = &wash;
}

}  // namespace fw
