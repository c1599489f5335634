#include "scenes/LevelSelectionScene.h"

#include <array>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <utility>

#include "campaign/MissionSelection.h"
#include "campaign/OnBoarding.h"
#include "campaign/PlayRecordLabels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/AdRig.h"
#include "scenes/HintKit.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "state/StringData.h"
#include "ui/FitToParent.h"
#include "ui/SafeAreaUI.h"
#include "ui/Spotlight.h"

namespace fw {

namespace {
using Box = UiKit::Box;

const std::array<const char*, 8> kMissionNames{
    "Wheat", "Rice", "Sunflower", "Onions", "Cotton", "Coming soon", "Coming soon", "Coming soon"};
const std::array<const char*, 7> kLevelNames{"Ploughing",       "Seeding",  "Fertilizing",
                                             "Watering",        "Spraying", "Harvesting",
                                             "Selling the crop"};
const std::array<const char*, 10> kChoreNames{
    "Haul the cows", "Haul the logs", "Haul the grain", "Haul the sheep", "Milk the cows",
    "Haul the milk", "Haul the eggs", "Refuel",         "Haul the tyre",  "Wash the tractor"};
const char* const kTitle = "Choose a mission";
const char* const kLoadingCaption = "Loading...";
const char* const kPlayCaption = "Get ready to farm!";
const char* const kChoresNotice = "Finish the spraying level of a mission to open its farm chores.";
const char* const kChoresOpened = "New farm chores are open!";
const char* const kMissionsHint = "Pick a crop mission to start farming.";
const char* const kLevelsHint = "Pick a level, then press PLAY.";
const char* const kFirstMissionCard = "Wheat/Active";
const char* const kPlayButton = "PlayButton";
const char* const kLevelsArea = "Levels";
// Narrow enough to stand beside PLAY, where it hides none of the levels.
constexpr glm::vec2 kLevelsHintCard{440.0f, 240.0f};
constexpr int kChoresOnPageOne = 6;
constexpr float kNoProgress = 0.0f;

// Both panels are laid out for a room at least this large and scaled down as a whole in a
// smaller one: a high-density phone at a large UI scale with a banner up.
constexpr glm::vec2 kPanelRoom{1100.0f, 600.0f};
// BACK in the top left corner and the title beside it, narrow enough to clear BACK on the
// narrowest (4:3) screen at the largest UI scale. The buttons are a thumb across on a phone.
constexpr UiKit::Box kBackBox{UiKit::kTopLeft, {30, -30}, {240, 120}};
constexpr UiKit::Box kTitleBox{UiKit::kTop, {0, -30}, {560, 100}};
constexpr float kTitleFont = 60.0f;
// The cards lie between the title and the tabs (or PLAY), each row scaled down as a whole on
// a screen with less room than it is laid out for.
constexpr glm::vec4 kCardsInsets{20.0f, 165.0f, 20.0f, 160.0f};
constexpr float kTabsY = 20.0f;
constexpr glm::vec2 kTabSize{460.0f, 120.0f};
constexpr float kTabX = 260.0f;
// A bar under the label of the tab whose cards show.
constexpr UiKit::Box kTabMark{UiKit::kBottom, {0, 18}, {300, 8}};

constexpr glm::vec2 kMissionCard{320.0f, 420.0f};
constexpr float kMissionSpacing = 360.0f;
constexpr glm::vec2 kMissionRow{5 * kMissionSpacing, kMissionCard.y};
// The level list: the progress bar and its text in one row under the title, the level cards
// with their names and best times under them, the chosen level's name and PLAY at the foot.
constexpr UiKit::Box kProgressBarBox{UiKit::kTop, {-190, -170}, {640, 36}};
constexpr UiKit::Box kProgressTextBox{UiKit::kTop, {330, -163}, {360, 50}};
constexpr float kProgressFont = 36.0f;
constexpr UiKit::Box kPlayBox{UiKit::kBottom, {0, 20}, {460, 130}};
constexpr UiKit::Box kLevelNameBox{UiKit::kBottom, {0, 160}, {1000, 64}};
constexpr float kCurrentLevelFont = 48.0f;
constexpr glm::vec4 kLevelsInsets{20.0f, 230.0f, 20.0f, 230.0f};
constexpr glm::vec2 kLevelSlot{200.0f, 200.0f};
constexpr float kLevelSpacing = 224.0f;
constexpr glm::vec2 kLevelRow{7 * kLevelSpacing, 280.0f};
constexpr float kLevelRowY = kLevelRow.y * 0.5f - kLevelSlot.y * 0.5f;
constexpr float kLevelNameY = -85.0f;
constexpr glm::vec2 kLevelNameSize{224.0f, 50.0f};
constexpr float kLevelNameFont = 26.0f;
// Two rows of chore cards under the "new chores" caption, a page arrow at each side.
constexpr glm::vec2 kChoreCard{420.0f, 200.0f};
constexpr glm::vec2 kChoresArea{1860.0f, 500.0f};
constexpr float kChoreColumnGap = 480.0f;
constexpr float kChoreRowY = 80.0f;
constexpr float kChoreRowGap = 230.0f;
constexpr UiKit::Box kChoresOpenedBox{UiKit::kTop, {0, 0}, {1200, 60}};
constexpr float kChoresOpenedFont = 44.0f;
// One size for every chore's name, under its icon and tick and over its record.
constexpr UiKit::Box kChoreName{UiKit::kCentre, {0, -11}, {400, 56}};
constexpr float kChoreNameFont = 36.0f;
constexpr UiKit::Box kNextPageBox{UiKit::kRight, {0, -35}, {200, 200}};
constexpr UiKit::Box kPreviousPageBox{UiKit::kLeft, {0, -35}, {200, 200}};
// Inside a level card: the number moves left of centre to make room for the tick beside it.
constexpr float kLevelNumberSize = 92.0f;
constexpr UiKit::Box kDoneNumber{UiKit::kCentre, {-46.0f, 0.0f}, {96.0f, 120.0f}};
constexpr glm::vec2 kDoneTickOffset{50.0f, 0.0f};
constexpr UiKit::Box kLockedNumber{UiKit::kCentre, {0.0f, 25.0f}, {200.0f, 110.0f}};
// The completed card's own tick and the list's tick lie in one place, so one tick shows.
constexpr glm::vec2 kTickSize{84.0f, 84.0f};
constexpr float kLockedCaptionSize = 30.0f;
// The best stars at the top of a level card, its best time under the level's name; a chore's
// stars and time along the foot of its card; a mission's star total along the foot of its card.
constexpr glm::vec2 kLevelStarsOffset{0.0f, 72.0f};
constexpr glm::vec2 kLevelStarsSize{190.0f, 44.0f};
constexpr float kLevelStarsFont = 34.0f;
constexpr float kLevelTimeY = kLevelNameY - 33.0f;
constexpr float kLevelTimeFont = 24.0f;
constexpr UiKit::Box kChoreRecord{UiKit::kBottom, {0.0f, 10.0f}, {400.0f, 44.0f}};
constexpr float kChoreRecordFont = 30.0f;
constexpr UiKit::Box kMissionStars{UiKit::kBottom, {0.0f, 20.0f}, {300.0f, 56.0f}};
constexpr float kMissionStarsFont = 40.0f;
const char* const kTickSprite = "check";

// Behind the cards, the farm: the world's sky, from its saturated top down to the haze at the
// horizon, the camera tilted up so that its horizon meets the hedge; then the grass. The cards and
// their captions lie on a translucent strip across it (inset from the top and the bottom, clear of
// the titles, BACK, the tabs and PLAY), the titles on light plates of their own, so no text sits on
// the sky.
constexpr float kHorizon = 0.34f;  // of the height, from the bottom
constexpr float kHedge = 0.025f;
constexpr int kGrassBands = 3;
constexpr glm::vec4 kStripColor{0.10f, 0.16f, 0.10f, 0.72f};
// The strip over the sky's middle, as opaque.
constexpr glm::vec4 kListStripColor{0.22f, 0.32f, 0.33f, 1.0f};
constexpr glm::vec2 kHomeStrip{165.0f, 160.0f};  // top, bottom: the cards' insets
constexpr float kHomeStripHeight = kMissionCard.y + 80.0f;
constexpr glm::vec2 kListStrip{145.0f, 155.0f};
constexpr glm::vec4 kCardColor{0.96f, 0.86f, 0.55f, 1.0f};
// A locked card is a quiet grey that still shows its crop or chore, dimmed, under the lock.
constexpr glm::vec4 kLockedColor = Palette::kButtonDisabled;
// Each mission card shows its crop; a locked one shows it dimmed under a lock.
constexpr const char* kCropIcons[] = {"IconWheat", "IconRice", "IconSunflower", "IconOnions",
                                      "IconCotton"};
constexpr UiKit::Box kCardCrop{UiKit::kTop, {0.0f, -45.0f}, {120.0f, 120.0f}};
constexpr UiKit::Box kLockedCrop{UiKit::kCentre, {0.0f, 20.0f}, {220.0f, 220.0f}};
constexpr UiKit::Box kCardLock{UiKit::kCentre, {0.0f, -110.0f}, {120.0f, 120.0f}};
constexpr glm::vec4 kDimmedCrop{0.78f, 0.78f, 0.76f, 1.0f};
// Each chore's picture, in the order of the chores: on its card's corner, dimmed under a lock
// while the chore is locked.
constexpr const char* kChoreIcons[] = {"IconCow",    "IconLogs",    "IconGrain", "IconSheep",
                                       "IconBucket", "IconMilkCan", "IconEggs",  "IconFuel",
                                       "IconTyre",   "IconWash"};
constexpr UiKit::Box kChoreIcon{UiKit::kTopLeft, {10.0f, -10.0f}, {64.0f, 64.0f}};
constexpr UiKit::Box kLockedChore{UiKit::kCentre, {-60.0f, 0.0f}, {150.0f, 150.0f}};
constexpr UiKit::Box kChoreLock{UiKit::kCentre, {80.0f, 0.0f}, {100.0f, 100.0f}};
constexpr glm::vec4 kLockedText = Palette::kInkQuiet;
constexpr glm::vec4 kOpenedTextColor{1.0f, 0.95f, 0.30f, 1.0f};
// The highlight of what to play next frames its card, so the card's text stays as it is.
constexpr glm::vec4 kFrameColor = UiKit::kButtonColor;
constexpr float kFrameWidth = 12.0f;
constexpr glm::vec4 kClear{0.0f};
constexpr glm::vec4 kCompletedColor{0.55f, 0.85f, 0.45f, 1.0f};
constexpr glm::vec4 kTickColor{0.10f, 0.60f, 0.15f, 1.0f};
constexpr glm::vec4 kLoadingBack{0.08f, 0.12f, 0.08f, 1.0f};
constexpr glm::vec4 kLoadingFill{0.55f, 0.85f, 0.35f, 1.0f};
constexpr glm::vec4 kBarBack{0.10f, 0.10f, 0.10f, 0.8f};

// A band of the backdrop across the whole width, from `from` to `to` of the height.
void Band(GameObject& parent, const std::string& name, float from, float to, glm::vec4 color) {
    GameObject& band = UiKit::Fill(parent, name);
    band.GetComponent<RectTransform>()->SetAnchors({0.0f, from}, {1.0f, to});
    Image& image = band.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
}

void FarmBackdrop(GameObject& parent) {
    GameObject& backdrop = UiKit::Fill(parent, "Backdrop");
    const float grassStep = (kHorizon - kHedge) / kGrassBands;
    Band(backdrop, "Hedge", kHorizon - kHedge, kHorizon, Palette::kPine);
    for (int i = 0; i < kGrassBands; ++i) {
        const float t = static_cast<float>(i) / (kGrassBands - 1);
        const float top = kHorizon - kHedge - grassStep * static_cast<float>(i);
        Band(backdrop, "Grass" + std::to_string(i), top - grassStep, top,
             glm::mix(Palette::kGrassDark, Palette::kGrassLight, t));
    }
}

// Looks up from the ground so that the sky's horizon lies at kHorizon of the screen's height,
// at any width: the field of view is vertical.
void SkyCamera(Scene& scene) {
    GameObject& object = scene.CreateObject("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.clearColor = Palette::kSkyHorizon;
    const float halfView = glm::radians(camera.fieldOfView * 0.5f);
    const float up = std::atan((1.0f - 2.0f * kHorizon) * std::tan(halfView));
    object.GetTransform().SetLocalEulerAngles({-glm::degrees(up), 0.0f, 0.0f});
    Environment& environment = scene.GetEnvironment();
    environment.skyGradient = true;
    environment.skyTopColor = Palette::kSkyTop;
}

// The translucent strip the cards lie on, across the whole width: inset from the top and bottom
// of the panel by `insets`, or (with `height`) that tall about the panel's middle.
void CardStrip(GameObject& parent, glm::vec2 insets, float height = 0.0f,
               glm::vec4 color = kStripColor) {
    GameObject& strip = UiKit::Fill(parent, "CardStrip");
    RectTransform& rect = *strip.GetComponent<RectTransform>();
    rect.sizeDelta = {0.0f, -(insets.x + insets.y)};
    rect.anchoredPosition = {0.0f, (insets.y - insets.x) * 0.5f};
    if (height > 0.0f) {
        rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
        rect.sizeDelta = {0.0f, height};
    }
    Image& image = strip.AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
}

// A screen's title on a light plate of its own, in the panel's ink.
Text& Title(GameObject& parent, const std::string& name, const std::string& text) {
    UiKit::Panel(parent, name + "Plate", kTitleBox, Palette::kPanel)
        .GetComponent<Image>()
        ->raycastTarget = false;
    return UiKit::AddText(parent, name, kTitleBox, text, kTitleFont, Palette::kInk);
}

// A picture that lets presses through to the control below it.
GameObject& Overlay(GameObject& parent, const std::string& name, const Box& box, glm::vec4 color) {
    Image& image = UiKit::AddImage(parent, name, box, color);
    image.raycastTarget = false;
    return image.Owner();
}

GameObject& Frame(GameObject& parent, const std::string& name, const Box& box) {
    GameObject& frame = Overlay(parent, name, box, kClear);
    const glm::vec2 across{box.size.x, kFrameWidth};
    const glm::vec2 down{kFrameWidth, box.size.y};
    const std::pair<glm::vec2, glm::vec2> edges[] = {{UiKit::kTop, across},
                                                     {UiKit::kBottom, across},
                                                     {UiKit::kLeft, down},
                                                     {UiKit::kRight, down}};
    for (const auto& [anchor, size] : edges) {
        Overlay(frame, "Edge", {anchor, {0, 0}, size}, kFrameColor);
    }
    return frame;
}

GameObject& Tick(GameObject& parent, const std::string& name, const Box& box) {
    GameObject& tick = Overlay(parent, name, box, kTickColor);
    tick.GetComponent<Image>()->sprite = kTickSprite;
    tick.SetActive(false);
    return tick;
}

// A tick in a card's top right corner.
Box CornerTick(glm::vec2 size) {
    return {UiKit::kTopRight, {-10, -10}, size};
}

Text& LevelNumber(GameObject& parent, int n, const Box& box, glm::vec4 color) {
    Text& number =
        UiKit::AddText(parent, "Number", box, std::to_string(n), kLevelNumberSize, color);
    number.bold = true;
    return number;
}

float Column(int index, int count, float spacing) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
}

class Builder {
  public:
    Builder(MissionSelection& selection, OnBoarding& hints, PlayRecordLabels& records,
            GameObject& canvas)
        : selection(selection), hints(hints), records(records), canvas(canvas) {}

    void Build() {
        BuildHome();
        BuildLevelList();
        BuildHints();
        BuildLoading();
    }

  private:
    void BuildHome() {
        GameObject& home = *selection.missionSelectionPanel;
        CardStrip(home, kHomeStrip, kHomeStripHeight);
        Title(home, "Title", kTitle);
        UiKit::BindBack(
            UiKit::AddButton(home, "BackButton", kBackBox, "BACK", [&selection = selection] {
                SoundRig::PlayCancel();
                selection.LoadScene();
            }));
        GameObject& missions =
            UiKit::FittedArea(home, "MissionsSection", kMissionRow, kCardsInsets);
        GameObject& chores =
            UiKit::FittedArea(home, "FarmChoresSection", kChoresArea, kCardsInsets);
        chores.SetActive(false);
        selection.missionsSection = &missions;
        selection.farmChoresSection = &chores;
        Button& missionsTab =
            UiKit::AddButton(home, "MissionsTab", {UiKit::kBottom, {-kTabX, kTabsY}, kTabSize},
                             "MISSIONS", [&selection = selection] { selection.ShowSection(0); });
        Button& choresTab =
            UiKit::AddButton(home, "FarmChoresTab", {UiKit::kBottom, {kTabX, kTabsY}, kTabSize},
                             "FARM CHORES", [&selection = selection] { selection.ShowSection(1); });
        selection.missionsTabMark =
            &Overlay(missionsTab.Owner(), "Mark", kTabMark, UiKit::kDarkText);
        selection.farmChoresTabMark =
            &Overlay(choresTab.Owner(), "Mark", kTabMark, UiKit::kDarkText);
        selection.farmChoresTabMark->SetActive(false);
        BuildMissionCards(missions);
        BuildChores(chores);
    }

    void BuildMissionCards(GameObject& section) {
        GameObject** active[] = {&selection.wheatActive, &selection.riceActive,
                                 &selection.sunflowerActive, &selection.onionsActive,
                                 &selection.cottonsActive};
        GameObject** selected[] = {&selection.wheatSelected, &selection.riceSelected,
                                   &selection.sunflowerSelected, &selection.onionsSelected,
                                   &selection.cottonsSelected};
        GameObject** ticks[] = {
            &selection.mission1_CompletedTick, &selection.mission2_CompletedTick,
            &selection.mission3_CompletedTick, &selection.mission4_CompletedTick,
            &selection.mission5_CompletedTick};
        for (int m = 1; m <= 5; ++m) {
            const auto i = static_cast<std::size_t>(m - 1);
            const std::string name = kMissionNames[i];
            GameObject& slot = UiKit::Fill(section, name);
            const Box card{UiKit::kCentre, {Column(m - 1, 5, kMissionSpacing), 0}, kMissionCard};
            Button& locked = UiKit::AddButton(slot, "Locked", card, "", nullptr, kLockedColor);
            UiKit::AddIcon(locked.Owner(), "Crop", kLockedCrop, kCropIcons[i], kDimmedCrop);
            UiKit::AddIcon(locked.Owner(), "Lock", kCardLock, "IconLock");
            Button& open = UiKit::AddButton(
                slot, "Active", card, name,
                [&selection = selection, &hints = hints, m] { OpenMission(selection, hints, m); },
                kCardColor);
            GameObject& highlight =
                Frame(open.Owner(), "Selected", {UiKit::kCentre, {0, 0}, kMissionCard});
            highlight.SetActive(m == 1);
            *active[i] = &open.Owner();
            *selected[i] = &highlight;
            UiKit::AddIcon(open.Owner(), "Crop", kCardCrop, kCropIcons[i]);
            *ticks[i] = &Tick(open.Owner(), "CompletedTick", CornerTick({90, 90}));
            records.missionTotals[i] = &UiKit::AddText(open.Owner(), "Stars", kMissionStars, "",
                                                       kMissionStarsFont, UiKit::kDarkText);
            open.Owner().SetActive(m == 1);
        }
    }

    static void OpenMission(MissionSelection& selection, OnBoarding& hints, int m) {
        SoundRig::PlayOk();
        // The list of another mission must not keep this one's completed levels on show.
        for (GameObject* stale :
             {selection.levelButton1_Completed, selection.levelButton2_Completed,
              selection.levelButton3_Completed, selection.levelButton4_Completed,
              selection.levelButton5_Completed, selection.levelButton6_Completed,
              selection.levelButton7_Completed, selection.level1_CompletedTick_Small,
              selection.level2_CompletedTick_Small, selection.level3_CompletedTick_Small,
              selection.level4_CompletedTick_Small, selection.level5_CompletedTick_Small,
              selection.level6_CompletedTick_Small, selection.level7_CompletedTick_Small}) {
            stale->SetActive(false);
        }
        selection.progressBar->SetValue(kNoProgress);
        selection.progressText->text = "0% Completed";
        selection.OnClickMissions(m);
        selection.MissionName(m);
        selection.levelSelectionPanel->SetActive(true);
        hints.CheckLevelsOnBorading();
    }

    void BuildChores(GameObject& section) {
        Text& notice = UiKit::AddText(section, "Notice", {UiKit::kCentre, {0, 0}, {1400, 120}},
                                      kChoresNotice, 48.0f);
        notice.Owner().SetActive(false);
        selection.farmChoresNotice = &notice.Owner();
        Text& opened = UiKit::AddText(section, "Opened", kChoresOpenedBox, kChoresOpened,
                                      kChoresOpenedFont, kOpenedTextColor);
        opened.Owner().SetActive(false);
        selection.farmChoresOpened = &opened.Owner();
        GameObject& page1 = UiKit::Fill(section, "Page1");
        GameObject& page2 = UiKit::Fill(section, "Page2");
        page2.SetActive(false);
        selection.farmChoresPage1 = &page1;
        selection.farmChoresPage2 = &page2;
        UiKit::AddButton(page1, "NextPage", kNextPageBox, ">", [&page1, &page2] {
            page1.SetActive(false);
            page2.SetActive(true);
        });
        UiKit::AddButton(page2, "PreviousPage", kPreviousPageBox, "<", [&page1, &page2] {
            page1.SetActive(true);
            page2.SetActive(false);
        });
        GameObject** cards[] = {&selection.FC1, &selection.FC2, &selection.FC3, &selection.FC4,
                                &selection.FC5, &selection.FC6, &selection.FC7, &selection.FC8,
                                &selection.FC9, &selection.FC10};
        GameObject** selected[] = {&selection.FC1_Selected, &selection.FC2_Selected,
                                   &selection.FC3_Selected, &selection.FC4_Selected,
                                   &selection.FC5_Selected, &selection.FC6_Selected,
                                   &selection.FC7_Selected, &selection.FC8_Selected,
                                   &selection.FC9_Selected, &selection.FC10_Selected};
        GameObject** ticks[] = {&selection.FC1_CompletedTick, &selection.FC2_CompletedTick,
                                &selection.FC3_CompletedTick, &selection.FC4_CompletedTick,
                                &selection.FC5_CompletedTick, &selection.FC6_CompletedTick,
                                &selection.FC7_CompletedTick, &selection.FC8_CompletedTick,
                                &selection.FC9_CompletedTick, &selection.FC10_CompletedTick};
        for (int n = 1; n <= 10; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            const bool first = n <= kChoresOnPageOne;
            const int place = first ? n - 1 : n - 1 - kChoresOnPageOne;
            const int perRow = first ? 3 : 2;
            const Box box{UiKit::kCentre,
                          {Column(place % perRow, perRow, kChoreColumnGap),
                           kChoreRowY - kChoreRowGap * static_cast<float>(place / perRow)},
                          kChoreCard};
            GameObject& slot = UiKit::Fill(first ? page1 : page2, "FC" + std::to_string(n));
            Button& locked = UiKit::AddButton(slot, "Locked", box, "", nullptr, kLockedColor);
            UiKit::AddIcon(locked.Owner(), "Chore", kLockedChore, kChoreIcons[i], kDimmedCrop);
            UiKit::AddIcon(locked.Owner(), "Lock", kChoreLock, "IconLock");
            Button& card = UiKit::AddButton(
                slot, "Card", box, "",
                [&selection = selection, n] {
                    SoundRig::PlayOk();
                    selection.OnClickFarmChores(n);
                    selection.LoadVehicleScene();
                },
                kCardColor);
            UiKit::AddText(card.Owner(), "Text", kChoreName, kChoreNames[i], kChoreNameFont,
                           UiKit::kDarkText)
                .bold = true;
            GameObject& highlight =
                Frame(card.Owner(), "Selected", {UiKit::kCentre, {0, 0}, kChoreCard});
            highlight.SetActive(false);
            card.Owner().SetActive(false);
            *cards[i] = &card.Owner();
            *selected[i] = &highlight;
            *ticks[i] = &Tick(card.Owner(), "CompletedTick", CornerTick({70, 70}));
            UiKit::AddIcon(card.Owner(), "Icon", kChoreIcon, kChoreIcons[i]);
            records.choreRecords[i] = &UiKit::AddText(card.Owner(), "Record", kChoreRecord, "",
                                                      kChoreRecordFont, UiKit::kDarkText);
        }
    }

    void BuildLevelList() {
        GameObject& list = UiKit::FullPanel(canvas, "LevelSelectionPanel", kClear);
        list.AddComponent<SafeAreaUI>();
        list.AddComponent<FitToParent>().minSize = kPanelRoom;
        list.SetActive(false);
        selection.levelSelectionPanel = &list;
        // Opaque: the mission cards stay up under the level list, and the sky behind both is the
        // world's, so the list's strip hides them where its own title and BACK do not.
        FarmBackdrop(list);
        CardStrip(list, kListStrip, 0.0f, kListStripColor);
        selection.currentMissionName = &Title(list, "MissionName", "");
        selection.currentLevelName =
            &UiKit::AddText(list, "LevelName", kLevelNameBox, "", kCurrentLevelFont);
        Slider& progress = UiKit::AddSlider(list, "ProgressBar", kProgressBarBox, nullptr);
        progress.SetInteractable(false);
        selection.progressBar = &progress;
        selection.progressText =
            &UiKit::AddText(list, "ProgressText", kProgressTextBox, "0% Completed", kProgressFont);
        UiKit::BindBack(UiKit::AddButton(list, "BackButton", kBackBox, "BACK", [&list] {
            SoundRig::PlayCancel();
            list.SetActive(false);
        }));
        UiKit::AddButton(list, kPlayButton, kPlayBox, "PLAY", [&selection = selection] {
            SoundRig::PlayOk();
            selection.ChooseLevelToPlay();
            selection.LoadVehicleScene();
        });
        GameObject& levels = UiKit::FittedArea(list, kLevelsArea, kLevelRow, kLevelsInsets);
        for (int n = 1; n <= 7; ++n) {
            BuildLevelSlot(levels, n);
        }
    }

    // A level's card: its number, with a tick beside the number once completed, and a small
    // "LOCKED" under the number while it is locked.
    void BuildLevelSlot(GameObject& levels, int n) {
        const auto i = static_cast<std::size_t>(n - 1);
        GameObject& slot = UiKit::Fill(levels, "Level" + std::to_string(n));
        const glm::vec2 centre{Column(n - 1, 7, kLevelSpacing), kLevelRowY};
        const Box box{UiKit::kCentre, centre, kLevelSlot};
        UiKit::AddButton(
            slot, "Button", box, std::to_string(n),
            [&selection = selection, n] {
                SoundRig::PlayOk();
                selection.OnClickLevelButtons(n);
            },
            kCardColor);
        GameObject& completed = Overlay(slot, "Completed", box, kCompletedColor);
        LevelNumber(completed, n, kDoneNumber, UiKit::kDarkText);
        GameObject& small =
            Tick(completed, "SmallTick", {UiKit::kCentre, kDoneTickOffset, kTickSize});
        GameObject& highlight = Frame(slot, "Active", box);
        GameObject& large =
            Tick(slot, "CompletedTick", {UiKit::kCentre, centre + kDoneTickOffset, kTickSize});
        // Under the lock: a locked level has no record to show.
        records.levelStars[i] = &UiKit::AddText(
            slot, "Stars", {UiKit::kCentre, centre + kLevelStarsOffset, kLevelStarsSize}, "",
            kLevelStarsFont, UiKit::kDarkText);
        Button& locked = UiKit::AddButton(slot, "Deactive", box, "", nullptr, kLockedColor);
        LevelNumber(locked.Owner(), n, kLockedNumber, kLockedText);
        UiKit::AddText(locked.Owner(), "Text", {UiKit::kBottom, {0, 12}, {kLevelSlot.x, 40}},
                       "LOCKED", kLockedCaptionSize, kLockedText);
        completed.SetActive(false);
        highlight.SetActive(n == 1);
        locked.Owner().SetActive(n != 1);
        UiKit::AddText(slot, "Name", {UiKit::kCentre, {box.offset.x, kLevelNameY}, kLevelNameSize},
                       kLevelNames[i], kLevelNameFont);
        records.levelTimes[i] = &UiKit::AddText(
            slot, "BestTime", {UiKit::kCentre, {box.offset.x, kLevelTimeY}, kLevelNameSize}, "",
            kLevelTimeFont);
        GameObject** actives[] = {&selection.levelButton1_Active, &selection.levelButton2_Active,
                                  &selection.levelButton3_Active, &selection.levelButton4_Active,
                                  &selection.levelButton5_Active, &selection.levelButton6_Active,
                                  &selection.levelButton7_Active};
        GameObject** deactives[] = {
            &selection.levelButton1_Deactive, &selection.levelButton2_Deactive,
            &selection.levelButton3_Deactive, &selection.levelButton4_Deactive,
            &selection.levelButton5_Deactive, &selection.levelButton6_Deactive,
            &selection.levelButton7_Deactive};
        GameObject** completes[] = {
            &selection.levelButton1_Completed, &selection.levelButton2_Completed,
            &selection.levelButton3_Completed, &selection.levelButton4_Completed,
            &selection.levelButton5_Completed, &selection.levelButton6_Completed,
            &selection.levelButton7_Completed};
        GameObject** larges[] = {&selection.level1_CompletedTick, &selection.level2_CompletedTick,
                                 &selection.level3_CompletedTick, &selection.level4_CompletedTick,
                                 &selection.level5_CompletedTick, &selection.level6_CompletedTick,
                                 &selection.level7_CompletedTick};
        GameObject** smalls[] = {
            &selection.level1_CompletedTick_Small, &selection.level2_CompletedTick_Small,
            &selection.level3_CompletedTick_Small, &selection.level4_CompletedTick_Small,
            &selection.level5_CompletedTick_Small, &selection.level6_CompletedTick_Small,
            &selection.level7_CompletedTick_Small};
        *actives[i] = &highlight;
        *deactives[i] = &locked.Owner();
        *completes[i] = &completed;
        *larges[i] = &large;
        *smalls[i] = &small;
    }

    // The missions hint lights the first mission's card, the levels hint PLAY, with its card
    // clear of the levels it asks the player to pick from.
    void BuildHints() {
        GameObject& hintCanvas = HintKit::Canvas(canvas.GetScene(), hints);
        hints.missioSelectionPanel = selection.missionSelectionPanel;
        GameObject* firstMission = selection.missionsSection->Find(kFirstMissionCard);
        hints.missions = HintKit::Add(hintCanvas, {"MissionsHint", kMissionsHint}, {firstMission},
                                      [&hints = hints] { hints.CloseMissionsButton(); });
        GameObject* play = selection.levelSelectionPanel->Find(kPlayButton);
        hints.levels = HintKit::Add(hintCanvas, {"LevelsHint", kLevelsHint, kLevelsHintCard},
                                    {play}, [&hints = hints] { hints.CloseLevelsOnBorading(); });
        hints.levels->GetComponent<Spotlight>()->keepClear = {
            selection.levelSelectionPanel->Find(kLevelsArea)};
    }

    void BuildLoading() {
        GameObject& loading = UiKit::FullPanel(canvas, "LoadingPanel", kLoadingBack);
        selection.loadingFill = &UiKit::AddBar(
            loading, "LoadingBar", {UiKit::kCentre, {0, -120}, {900, 50}}, kBarBack, kLoadingFill);
        selection.text1 = &UiKit::AddText(loading, "Text1", {UiKit::kCentre, {0, 40}, {1000, 100}},
                                          kLoadingCaption, 64.0f)
                               .Owner();
        selection.text2 = &UiKit::AddText(loading, "Text2", {UiKit::kCentre, {0, 40}, {1000, 100}},
                                          kPlayCaption, 64.0f)
                               .Owner();
        selection.text2->SetActive(false);
        loading.SetActive(false);
        selection.loadingPanel = &loading;
    }

    MissionSelection& selection;
    OnBoarding& hints;
    PlayRecordLabels& records;
    GameObject& canvas;
};
}  // namespace

void LevelSelectionScene::Build(Scene& scene) {
    scene.CreateObject("StringData").AddComponent<StringData>();
    SoundRig::Build(scene, {});
    AdRig::AddAdWrappers(scene);
    SkyCamera(scene);
    OnBoarding& hints = scene.CreateObject("OnBoarding").AddComponent<OnBoarding>();

    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    // Under the safe area too, so a notch's strip shows the farm.
    FarmBackdrop(canvas);
    GameObject& home = UiKit::FullPanel(canvas, "MissionSelectionPanel", kClear);
    home.AddComponent<SafeAreaUI>();
    home.AddComponent<FitToParent>().minSize = kPanelRoom;
    MissionSelection& selection = home.AddComponent<MissionSelection>();
    selection.missionSelectionPanel = &home;
    const std::array names{&selection.mission1_Name, &selection.mission2_Name,
                           &selection.mission3_Name, &selection.mission4_Name,
                           &selection.mission5_Name, &selection.mission6_Name,
                           &selection.mission7_Name, &selection.mission8_Name};
    for (std::size_t i = 0; i < names.size(); ++i) {
        *names[i] = kMissionNames[i];
    }
    const std::array levels{&selection.level1_Name, &selection.level2_Name, &selection.level3_Name,
                            &selection.level4_Name, &selection.level5_Name, &selection.level6_Name,
                            &selection.level7_Name};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        *levels[i] = kLevelNames[i];
    }
    PlayRecordLabels& records = home.AddComponent<PlayRecordLabels>();
    selection.onMissionShown = [&records](int m) { records.ShowMission(m); };
    Builder(selection, hints, records, canvas).Build();
    AdRig::AddBannerBackground(scene, canvas);
}

}  // namespace fw
