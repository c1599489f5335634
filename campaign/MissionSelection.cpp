/*
 * Drives the mission, level and farm chore menus: it reads completion keys from the preferences,
 * shows or hides the matching scene objects, and stores the player's choice for the scene loaded
 * next. Start gets time and sound running, reopens a level list if a mission is waiting in the
 * preferences, then marks finished missions and chores. Picking a mission refreshes its level
 * list, and Play later reads the level back from the name and buttons on screen, so the display is
 * itself the selection. The scene changes share one delayed routine. Missions, levels and chores
 * are numbered from 1.
 */
#include "campaign/MissionSelection.h"

#include <cmath>

#include "ads/YandexInterstitial.h"
#include "campaign/OnBoarding.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {
using Campaign = CampaignTable;
constexpr int kLevels = Campaign::kLevels;
constexpr int kMissionNames = 8;
constexpr int kLastPageOneChore = 6;
constexpr float kDeleteKeysDelay = 1.0f;
// A load waits its first wait plus kSecondWait: 2 + 2 = 4 seconds for play, 1.5 + 2 = 3.5 for the
// menu and the hub.
constexpr float kPlayFirstWait = 2.0f;
constexpr float kMenuFirstWait = 1.5f;
constexpr float kHubFirstWait = 1.5f;
constexpr float kSecondWait = 2.0f;

// Looks up a 1-based number, so level 1 is items[0]. The number must lie in 1..N: nothing is
// checked here, and 0 would wrap to a huge index. The element comes back by value, so passing a
// temporary array such as ActiveButtons() leaves nothing dangling.
template <class T, std::size_t N>
T At(const std::array<T, N>& items, int number) {
    return items[static_cast<std::size_t>(number - 1)];
}

// StringData::instance must be set before this component first uses a key.
const StringData& Keys() {
    return *StringData::instance;
}
}  // namespace

MissionSelection::MissionSelection() {
    // Ties the text name to the method, so that Invoke("DeleteKeys") in OpenLevelSelectionPanel
    // can find it; both spellings must match.
    Invokable("DeleteKeys", &MissionSelection::DeleteKeys);
}

void MissionSelection::Start() {
    GetTime().SetTimeScale(1.0f);
    if (AudioSystem* audio = GetEngine().System<AudioSystem>()) {
        audio->SetPaused(false);
    }
    if (OnBoarding::instance) {
        OnBoarding::instance->CheckMissionsOnBorading();
    }
    OpenLevelSelectionPanel();
    CheckCompletedMissions();
    CheckFarmChoresMission();
}

bool MissionSelection::HasKey(const std::string& key) const {
    return GetServices().prefs->HasKey(key);
}

// ---- the indexed families ----------------------------------------------------------------

MissionSelection::Objects7 MissionSelection::ActiveButtons() const {
    // Position is meaning in these families: slot n - 1 belongs to level n, so reordering one list
    // would pair a button with another level's tick. Each call copies the current field values.
    return {levelButton1_Active, levelButton2_Active, levelButton3_Active, levelButton4_Active,
            levelButton5_Active, levelButton6_Active, levelButton7_Active};
}

MissionSelection::Objects7 MissionSelection::DeactiveButtons() const {
    return {levelButton1_Deactive, levelButton2_Deactive, levelButton3_Deactive,
            levelButton4_Deactive, levelButton5_Deactive, levelButton6_Deactive,
            levelButton7_Deactive};
}

MissionSelection::Objects7 MissionSelection::CompletedButtons() const {
    return {levelButton1_Completed, levelButton2_Completed, levelButton3_Completed,
            levelButton4_Completed, levelButton5_Completed, levelButton6_Completed,
            levelButton7_Completed};
}

MissionSelection::Objects7 MissionSelection::LargeTicks() const {
    return {level1_CompletedTick, level2_CompletedTick, level3_CompletedTick, level4_CompletedTick,
            level5_CompletedTick, level6_CompletedTick, level7_CompletedTick};
}

MissionSelection::Objects7 MissionSelection::SmallTicks() const {
    return {level1_CompletedTick_Small, level2_CompletedTick_Small, level3_CompletedTick_Small,
            level4_CompletedTick_Small, level5_CompletedTick_Small, level6_CompletedTick_Small,
            level7_CompletedTick_Small};
}

// Points at the component's own strings instead of copying them, so the result must not outlive
// the component.
std::array<const std::string*, 7> MissionSelection::LevelNames() const {
    return {&level1_Name, &level2_Name, &level3_Name, &level4_Name,
            &level5_Name, &level6_Name, &level7_Name};
}

MissionSelection::Objects10 MissionSelection::ChoreCards() const {
    return {FC1, FC2, FC3, FC4, FC5, FC6, FC7, FC8, FC9, FC10};
}

MissionSelection::Objects10 MissionSelection::ChoreHighlights() const {
    return {FC1_Selected, FC2_Selected, FC3_Selected, FC4_Selected, FC5_Selected,
            FC6_Selected, FC7_Selected, FC8_Selected, FC9_Selected, FC10_Selected};
}

MissionSelection::Objects10 MissionSelection::ChoreTicks() const {
    return {FC1_CompletedTick, FC2_CompletedTick, FC3_CompletedTick, FC4_CompletedTick,
            FC5_CompletedTick, FC6_CompletedTick, FC7_CompletedTick, FC8_CompletedTick,
            FC9_CompletedTick, FC10_CompletedTick};
}

// The text written here is more than a label: ChooseLevelToPlay compares it with the level names
// to decide what to start.
void MissionSelection::NameLevel(int level) {
    Hud::Write(currentLevelName, *At(LevelNames(), level));
}

// ---- start-up ----------------------------------------------------------------------------

void MissionSelection::OpenLevelSelectionPanel() {
    const PreferenceStore& prefs = *GetServices().prefs;
    // The key's presence is the request and its value the mission to reopen; without it the panels
    // stay as the scene has them.
    if (prefs.HasKey(Keys().levelSelection)) {
        const int m = prefs.GetInt(Keys().levelSelection);
        Hud::Show(missionSelectionPanel, true);
        // The list is filled through the component found on the panel object, which need not be
        // this one. If there is none, the level panel still opens, but unfilled.
        if (MissionSelection* panel = missionSelectionPanel
                                          ? missionSelectionPanel->GetComponent<MissionSelection>()
                                          : nullptr) {
            panel->OnClickMissions(m);
            panel->MissionName(m);
        }
        Hud::Show(levelSelectionPanel, true);
    }
    // The request is good for one visit: it is read above and removed a little later, so the next
    // visit does not reopen the same list.
    Invoke("DeleteKeys", kDeleteKeysDelay);
}

void MissionSelection::DeleteKeys() {
    PreferenceStore& prefs = *GetServices().prefs;
    for (const std::string* key : {&Keys().farmChoreSelection, &Keys().levelSelection}) {
        if (prefs.HasKey(*key)) {
            prefs.DeleteKey(*key);
        }
    }
}

void MissionSelection::CheckCompletedMissions() {
    // The null entries stand for what would follow the last mission, so index i, and i + 1 in the
    // selected list, stay in range when that mission is complete.
    const std::array nextActive{riceActive, sunflowerActive, onionsActive, cottonsActive,
                                static_cast<GameObject*>(nullptr)};
    const std::array ticks{mission1_CompletedTick, mission2_CompletedTick, mission3_CompletedTick,
                           mission4_CompletedTick, mission5_CompletedTick};
    const std::array selected{wheatSelected,  riceSelected,    sunflowerSelected,
                              onionsSelected, cottonsSelected, static_cast<GameObject*>(nullptr)};
    for (int m = 1; m <= Campaign::kMissions; ++m) {
        if (!HasKey(StringData::MissionCompletionKey(m))) {
            continue;
        }
        const auto i = static_cast<std::size_t>(m - 1);
        Hud::Show(nextActive[i], true);
        Hud::Show(ticks[i], true);
        // The mark moves on one mission at a time. With missions 1 and 2 complete, it goes from
        // wheat to rice, then from rice to sunflower, which relies on the ascending loop.
        Hud::Show(selected[i], false);
        Hud::Show(selected[i + 1], true);
    }
}

void MissionSelection::ShowSection(int farmChores) {
    const bool chores = farmChores != 0;
    Hud::Show(missionsSection, !chores);
    Hud::Show(farmChoresSection, chores);
    Hud::Show(missionsTabMark, !chores);
    Hud::Show(farmChoresTabMark, chores);
}

void MissionSelection::CheckFarmChoresMission() {
    // Shown first as the default; OpenChorePair(1) takes it away again once the first chore is
    // open.
    Hud::Show(farmChoresNotice, true);
    const PreferenceStore& prefs = *GetServices().prefs;
    if (prefs.HasKey(Keys().FC)) {
        // fcIndex has to be set before the pairs below are opened, because a pair also opens when
        // its first chore is the one chosen.
        fcIndex = prefs.GetInt(Keys().FC);
        ShowSection(1);
        FarmChoresPanels();
    }
    for (int k = 1; k <= Campaign::kMissions; ++k) {
        OpenChorePair(k);
    }
}

// Works in three stages, each overriding the one before: the first chore opens, its completion
// ticks it and opens the second, and the second's completion ticks that. The highlight therefore
// ends on the chore still to be done, or on neither when both are finished.
void MissionSelection::OpenChorePair(int k) {
    const int a = Campaign::FirstChore(k);
    const int b = Campaign::SecondChore(k);
    const Objects10 cards = ChoreCards();
    const Objects10 highlights = ChoreHighlights();
    const Objects10 ticks = ChoreTicks();
    if (fcIndex == a || HasKey(StringData::LevelCompletionKey(k, Campaign::kChoresAfterLevel))) {
        if (k == 1) {
            Hud::Show(farmChoresNotice, false);
        }
        Hud::Show(At(cards, a), true);
        Hud::Show(At(highlights, a), true);
    }
    if (HasKey(StringData::ChoreCompletionKey(a))) {
        Hud::Show(At(cards, a), true);
        Hud::Show(At(highlights, a), false);
        Hud::Show(At(ticks, a), true);
        Hud::Show(At(cards, b), true);
        Hud::Show(At(highlights, b), true);
    }
    if (HasKey(StringData::ChoreCompletionKey(b))) {
        Hud::Show(At(cards, b), true);
        Hud::Show(At(ticks, b), true);
        Hud::Show(At(highlights, b), false);
    }
}

void MissionSelection::FarmChoresPanels() {
    // Chore 6 is the last on page one. Chore 7 gives page two with farmChoresOpened shown, as 7 is
    // odd; chore 6 gives page one with it hidden.
    const bool secondPage = fcIndex > kLastPageOneChore;
    Hud::Show(farmChoresPage1, !secondPage);
    Hud::Show(farmChoresPage2, secondPage);
    Hud::Show(farmChoresOpened, fcIndex % 2 != 0);
}

// ---- the level list ----------------------------------------------------------------------

void MissionSelection::OnClickMissions(int m) {
    // The reset has to come first, since the loop only adds what completed levels change.
    DeactiveLevels();
    const Objects7 active = ActiveButtons();
    const Objects7 deactive = DeactiveButtons();
    const Objects7 completed = CompletedButtons();
    const Objects7 large = LargeTicks();
    const Objects7 small = SmallTicks();
    for (int n = 1; n <= kLevels; ++n) {
        if (!HasKey(StringData::LevelCompletionKey(m, n))) {
            continue;
        }
        Hud::Show(At(large, n), true);
        Hud::Show(At(small, n), true);
        // Later passes overwrite earlier ones, so the bar and the name follow the highest
        // completed level, not a count of completed levels.
        ShowProgress(n);
        Hud::Show(At(active, n), false);
        Hud::Show(At(completed, n), true);
        // The last level has no successor, and n + 1 would run past the arrays. A level opened
        // here is closed again on the next pass if it is complete too, so with levels 1 to 3 done
        // only button 4 stays active.
        if (n < kLevels) {
            Hud::Show(At(active, n + 1), true);
            Hud::Show(At(deactive, n + 1), false);
            NameLevel(n + 1);
        }
    }
    // Must follow the loop, which may just have opened the level that the gate closes.
    ChoreGate(m);
    // Called last, so a listener finds the list in its final state, gate included.
    if (onMissionShown) {
        onMissionShown(m);
    }
}

void MissionSelection::ShowProgress(int completedLevels) {
    const float share = static_cast<float>(completedLevels) / static_cast<float>(kLevels);
    if (progressBar) {
        progressBar->SetValue(share);
    }
    // The text uses the value the slider reports after being set, so both agree even if the slider
    // adjusts it. Three of seven levels give 0.4286, rounded to "43% Completed".
    const float shown = progressBar ? progressBar->Value() : share;
    Hud::Write(progressText, std::to_string(std::lround(shown * 100.0f)) + "% " + "Completed");
}

// Level 6 waits for both chores of its mission, whatever "FC" holds now, so starting another
// level cannot lift the gate. A level 6 the player has already completed stays open.
void MissionSelection::ChoreGate(int m) {
    // Nothing to hold back for a number that is no mission, before the chores are due, or once the
    // harvest level is done.
    if (!Campaign::IsMission(m) ||
        !HasKey(StringData::LevelCompletionKey(m, Campaign::kChoresAfterLevel)) ||
        HasKey(StringData::LevelCompletionKey(m, Campaign::kHarvestLevel))) {
        return;
    }
    if (HasKey(StringData::ChoreCompletionKey(Campaign::FirstChore(m))) &&
        HasKey(StringData::ChoreCompletionKey(Campaign::SecondChore(m)))) {
        return;
    }
    Hud::Show(levelButton6_Active, false);
    Hud::Show(levelButton6_Deactive, true);
    // The name has to step back as well: hiding the button alone would leave level 6 named, and
    // Play would still start it by that name.
    NameLevel(Campaign::kChoresAfterLevel);
}

// The starting state for any mission: level 1 open and named, the others locked. A mission with no
// completed level keeps it as it is.
void MissionSelection::DeactiveLevels() {
    for (GameObject* button : ActiveButtons()) {
        Hud::Show(button, false);
    }
    for (GameObject* button : DeactiveButtons()) {
        Hud::Show(button, true);
    }
    for (GameObject* tick : LargeTicks()) {
        Hud::Show(tick, false);
    }
    Hud::Show(levelButton1_Active, true);
    Hud::Show(levelButton1_Deactive, false);
    NameLevel(1);
}

// One active button at a time, matching the name, so both tests in ChooseLevelToPlay point to the
// same level. A number out of range leaves no button active and the name unchanged.
void MissionSelection::OnClickLevelButtons(int buttonNumber) {
    for (GameObject* button : ActiveButtons()) {
        Hud::Show(button, false);
    }
    if (buttonNumber < 1 || buttonNumber > kLevels) {
        return;
    }
    Hud::Show(At(ActiveButtons(), buttonNumber), true);
    NameLevel(buttonNumber);
}

// Both shows the mission and stores it for the next scene; OnClickMissions stores nothing. A
// number without a name changes neither.
void MissionSelection::MissionName(int missionNumber) {
    if (missionNumber < 1 || missionNumber > kMissionNames) {
        return;
    }
    const std::array names{&mission1_Name, &mission2_Name, &mission3_Name, &mission4_Name,
                           &mission5_Name, &mission6_Name, &mission7_Name, &mission8_Name};
    Hud::Write(currentMissionName, *At(names, missionNumber));
    GetServices().prefs->SetInt(Keys().mission, missionNumber);
}

// The stored chore makes the chores tab open on the next Start, until ChooseLevelToPlay removes
// it.
void MissionSelection::OnClickFarmChores(int farmChoreNumber) {
    PreferenceStore& prefs = *GetServices().prefs;
    prefs.SetInt(Keys().FC, farmChoreNumber);
    // The hub and the play read the chore's mission, not the last mission card tapped.
    if (Campaign::IsChore(farmChoreNumber)) {
        prefs.SetInt(Keys().mission, Campaign::ChoreMission(farmChoreNumber));
    }
}

// ---- launching ---------------------------------------------------------------------------

void MissionSelection::OnClickPlay() {
    ChooseLevelToPlay();
    LaunchLevel();
}

void MissionSelection::ChooseLevelToPlay() {
    PreferenceStore& prefs = *GetServices().prefs;
    const auto names = LevelNames();
    const Objects7 active = ActiveButtons();
    // The lowest level that is named or visibly active wins. The name matters when no button is
    // active, as after ChoreGate; if nothing matches, the stored level stays.
    for (int n = 1; n <= kLevels; ++n) {
        const bool named = currentLevelName && currentLevelName->text == *At(names, n);
        const bool highlighted = At(active, n) && At(active, n)->ActiveInHierarchy();
        if (named || highlighted) {
            prefs.SetInt(Keys().level, n);
            break;
        }
    }
    // Starting a level drops any chosen chore, so the two choices do not stand together.
    if (prefs.HasKey(Keys().FC)) {
        prefs.DeleteKey(Keys().FC);
    }
}

void MissionSelection::LaunchLevel() {
    Hud::Show(loadingPanel, true);
    StartRoutine(loadscene());
}

void MissionSelection::LoadScene() {
    Hud::Show(loadingPanel, true);
    StartRoutine(loadscene2());
}

void MissionSelection::LoadVehicleScene() {
    Hud::Show(loadingPanel, true);
    StartRoutine(loadscene3());
}

// The scene name is taken by value because the routine is suspended across both waits; a reference
// could outlive the caller's string.
Routine MissionSelection::Launch(float firstWait, std::string sceneName, bool swapCaptions) {
    co_await WaitForSeconds(firstWait);
    if (YandexInterstitial::instance) {
        YandexInterstitial::instance->ShowInterstitial();
    }
    if (swapCaptions) {
        Hud::Show(text1, false);
        Hud::Show(text2, true);
    }
    co_await WaitForSeconds(kSecondWait);
    NextSceneName = std::move(sceneName);
    // Set again just before loading, in case the time scale changed during the waits.
    GetTime().SetTimeScale(1.0f);
    GetEngine().LoadScene(NextSceneName);
}

// Not a coroutine itself: it hands back Launch's routine, which StartRoutine then runs. Only this
// path swaps the two captions.
Routine MissionSelection::loadscene() {
    return Launch(kPlayFirstWait, Keys().gamePlayScene, true);
}

Routine MissionSelection::loadscene2() {
    return Launch(kMenuFirstWait, Keys().mainMenuScene, false);
}

Routine MissionSelection::loadscene3() {
    return Launch(kHubFirstWait, Keys().vehicleSlectionScene, false);
}

}  // namespace fw
