/*
 * Declares the campaign's selection screen as one behaviour: public handlers for its buttons, a
 * separate named field for each scene object, and private helpers that work on those fields. Seven
 * level buttons and ten chore cards are wired one by one, and the private array getters gather
 * them so that code can go through them by number. What the player picks goes to the store, and
 * the routines at the end carry the screen out to the next scene over several frames.
 */
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

// Forward declarations are enough here because the fields are pointers; code that uses the objects
// must include their own headers.
class GameObject;
class Image;
class Slider;
class Text;

// The selection screen: five crop missions, their seven levels and the ten farm chores, each
// locked, open, highlighted or ticked as the completion keys say. It stores the player's
// choice ("Mission", "Level", "FC") and leaves through the loading panel and an interstitial.
// Every visit rebuilds the screen from the store.
class MissionSelection : public Behaviour {
  public:
    MissionSelection();
    void Start() override;

    // Bound to the screen's controls.
    void OnClickMissions(int m);
    // Bound by the scene: a mission's level list has been drawn.
    std::function<void(int)> onMissionShown;
    void MissionName(int missionNumber);
    void OnClickLevelButtons(int buttonNumber);
    void OnClickPlay();
    void OnClickFarmChores(int farmChoreNumber);
    void LoadVehicleScene();
    void LoadScene();
    // The two halves of OnClickPlay: store the level to play (and close any chore), then
    // launch straight into the play.
    void ChooseLevelToPlay();
    // Comes second, so that the choice is already stored when the screen is left.
    void LaunchLevel();

    void OpenLevelSelectionPanel();
    void CheckCompletedMissions();
    void CheckFarmChoresMission();
    // Shows the chore cards (1) or the mission cards (0), and marks the tab that shows them.
    void ShowSection(int farmChores);
    void FarmChoresPanels();
    void DeactiveLevels();
    void DeleteKeys();

    // The scene object pointers start null and the class declares no destructor that would free
    // them, so it borrows these objects and does not own them.
    GameObject* missionSelectionPanel = nullptr;
    GameObject* levelSelectionPanel = nullptr;
    GameObject* missionsSection = nullptr;
    GameObject* farmChoresSection = nullptr;
    GameObject* missionsTabMark = nullptr;
    GameObject* farmChoresTabMark = nullptr;
    // These ten fields go by crop, while the mission ticks and names further down go by mission
    // number. Nothing in the declarations ties the two together, so code that uses both must keep
    // the same matching.
    GameObject* wheatActive = nullptr;
    GameObject* riceActive = nullptr;
    GameObject* sunflowerActive = nullptr;
    GameObject* onionsActive = nullptr;
    GameObject* cottonsActive = nullptr;
    GameObject* wheatSelected = nullptr;
    GameObject* riceSelected = nullptr;
    GameObject* sunflowerSelected = nullptr;
    GameObject* onionsSelected = nullptr;
    GameObject* cottonsSelected = nullptr;
    // Each level has three button objects, Active, Deactive and Completed, and the same number in
    // the three groups means the same level. A new level needs a field in each group and a longer
    // Objects7.
    GameObject* levelButton1_Active = nullptr;
    GameObject* levelButton2_Active = nullptr;
    GameObject* levelButton3_Active = nullptr;
    GameObject* levelButton4_Active = nullptr;
    GameObject* levelButton5_Active = nullptr;
    GameObject* levelButton6_Active = nullptr;
    GameObject* levelButton7_Active = nullptr;
    GameObject* levelButton1_Deactive = nullptr;
    GameObject* levelButton2_Deactive = nullptr;
    GameObject* levelButton3_Deactive = nullptr;
    GameObject* levelButton4_Deactive = nullptr;
    GameObject* levelButton5_Deactive = nullptr;
    GameObject* levelButton6_Deactive = nullptr;
    GameObject* levelButton7_Deactive = nullptr;
    GameObject* levelButton1_Completed = nullptr;
    GameObject* levelButton2_Completed = nullptr;
    GameObject* levelButton3_Completed = nullptr;
    GameObject* levelButton4_Completed = nullptr;
    GameObject* levelButton5_Completed = nullptr;
    GameObject* levelButton6_Completed = nullptr;
    GameObject* levelButton7_Completed = nullptr;
    Text* currentMissionName = nullptr;
    Text* currentLevelName = nullptr;
    GameObject* mission1_CompletedTick = nullptr;
    GameObject* mission2_CompletedTick = nullptr;
    GameObject* mission3_CompletedTick = nullptr;
    GameObject* mission4_CompletedTick = nullptr;
    GameObject* mission5_CompletedTick = nullptr;
    // Each level has two ticks, a large one here and a small one in the next group, so a change to
    // a level's completion must reach both.
    GameObject* level1_CompletedTick = nullptr;
    GameObject* level2_CompletedTick = nullptr;
    GameObject* level3_CompletedTick = nullptr;
    GameObject* level4_CompletedTick = nullptr;
    GameObject* level5_CompletedTick = nullptr;
    GameObject* level6_CompletedTick = nullptr;
    GameObject* level7_CompletedTick = nullptr;
    GameObject* level1_CompletedTick_Small = nullptr;
    GameObject* level2_CompletedTick_Small = nullptr;
    GameObject* level3_CompletedTick_Small = nullptr;
    GameObject* level4_CompletedTick_Small = nullptr;
    GameObject* level5_CompletedTick_Small = nullptr;
    GameObject* level6_CompletedTick_Small = nullptr;
    GameObject* level7_CompletedTick_Small = nullptr;
    Slider* progressBar = nullptr;
    Text* progressText = nullptr;
    std::string mission1_Name;
    std::string mission2_Name;
    std::string mission3_Name;
    std::string mission4_Name;
    std::string mission5_Name;
    std::string mission6_Name;
    std::string mission7_Name;
    std::string mission8_Name;
    // LevelNames gives access to these seven by position, which saves a caller from choosing among
    // the fields by name.
    std::string level1_Name;
    std::string level2_Name;
    std::string level3_Name;
    std::string level4_Name;
    std::string level5_Name;
    std::string level6_Name;
    std::string level7_Name;
    // A chore is spread over three fields with the same number: the card, its highlight and its
    // completed tick.
    GameObject* FC1 = nullptr;
    GameObject* FC2 = nullptr;
    GameObject* FC3 = nullptr;
    GameObject* FC4 = nullptr;
    GameObject* FC5 = nullptr;
    GameObject* FC6 = nullptr;
    GameObject* FC7 = nullptr;
    GameObject* FC8 = nullptr;
    GameObject* FC9 = nullptr;
    GameObject* FC10 = nullptr;
    GameObject* FC1_Selected = nullptr;
    GameObject* FC2_Selected = nullptr;
    GameObject* FC3_Selected = nullptr;
    GameObject* FC4_Selected = nullptr;
    GameObject* FC5_Selected = nullptr;
    GameObject* FC6_Selected = nullptr;
    GameObject* FC7_Selected = nullptr;
    GameObject* FC8_Selected = nullptr;
    GameObject* FC9_Selected = nullptr;
    GameObject* FC10_Selected = nullptr;
    GameObject* FC1_CompletedTick = nullptr;
    GameObject* FC2_CompletedTick = nullptr;
    GameObject* FC3_CompletedTick = nullptr;
    GameObject* FC4_CompletedTick = nullptr;
    GameObject* FC5_CompletedTick = nullptr;
    GameObject* FC6_CompletedTick = nullptr;
    GameObject* FC7_CompletedTick = nullptr;
    GameObject* FC8_CompletedTick = nullptr;
    GameObject* FC9_CompletedTick = nullptr;
    GameObject* FC10_CompletedTick = nullptr;
    GameObject* farmChoresNotice = nullptr;
    GameObject* farmChoresOpened = nullptr;
    GameObject* farmChoresPage1 = nullptr;
    GameObject* farmChoresPage2 = nullptr;
    GameObject* loadingPanel = nullptr;
    Image* loadingFill = nullptr;
    GameObject* text1 = nullptr;
    GameObject* text2 = nullptr;
    // Starts at 0, which matches none of the chore fields, as they are numbered 1 to 10.
    int fcIndex = 0;
    std::string NextSceneName;

  private:
    using Objects7 = std::array<GameObject*, 7>;
    using Objects10 = std::array<GameObject*, 10>;
    // These getters return arrays by value, so each result is a snapshot of the pointers:
    // replacing an element does not change the field, but showing or hiding the object it points
    // at does. Arrays count from 0 and the fields from 1, so listing the fields in order puts
    // level 1 at index 0 and level 7 at index 6. A field left unwired comes through as null.
    Objects7 ActiveButtons() const;
    Objects7 DeactiveButtons() const;
    Objects7 CompletedButtons() const;
    Objects7 LargeTicks() const;
    Objects7 SmallTicks() const;
    // Pointers spare copying seven strings, but they are good only as long as the strings they
    // point at, so the array should not be kept beyond this object's life.
    std::array<const std::string*, 7> LevelNames() const;
    Objects10 ChoreCards() const;
    Objects10 ChoreHighlights() const;
    Objects10 ChoreTicks() const;
    void NameLevel(int level);
    void ShowProgress(int completedLevels);
    void ChoreGate(int m);
    void OpenChorePair(int k);
    bool HasKey(const std::string& key) const;
    // Shows the loading panel, waits, shows an interstitial, waits and loads the scene.
    Routine Launch(float firstWait, std::string sceneName, bool swapCaptions);
    // A routine goes on across frames, suspended at its waits. That is why it matters that Launch
    // takes sceneName by value: the text then lives with the routine, where a reference could
    // outlast the caller's string.
    Routine loadscene();
    Routine loadscene2();
    Routine loadscene3();
};

}  // namespace fw
