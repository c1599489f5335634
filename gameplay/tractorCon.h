#pragma once

#include <array>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Rides on the trolley: reacts to the loading and drop places of the hauling plays (selling the
// crop and the farm chores), puts the load on the trolley behind a screen fade and unloads it at
// the drop place, where the play completes or hands over to a chore task.
class tractorCon : public Behaviour {
  public:
    tractorCon();
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // Freezes the trolley for a moment so a contact does not carry it through the place.
    void Kinematices();
    void KinematicesFalse();
    void MissionComplete();
    void ObjectCompletedPanel();

    // Delayed-call targets.
    void LoadCrop();
    void LoadFarmChores();
    void DropCrop();
    void GrainLoading();
    void FinishGrainLoading();
    void FarmchoreCompleted();
    void RefillFuel();
    void GetOff();

    // The crop waiting at the loading place and shown on the trolley, by mission.
    GameObject* wheatToLoad = nullptr;
    GameObject* riceToLoad = nullptr;
    GameObject* sunflowerToLoad = nullptr;
    GameObject* onionsToLoad = nullptr;
    GameObject* cottonToLoad = nullptr;
    GameObject* wheatLoaded = nullptr;
    GameObject* riceLoaded = nullptr;
    GameObject* sunflowerLoaded = nullptr;
    GameObject* onionsLoaded = nullptr;
    GameObject* cottonLoaded = nullptr;

    // The chores' loads: waiting, on the trolley, and set down at the drop place.
    GameObject* cowsToLoad = nullptr;
    GameObject* logsToLoad = nullptr;
    GameObject* grainsToLoad = nullptr;
    GameObject* sheepsToLoad = nullptr;
    GameObject* milkContainerEmptyToLoad = nullptr;
    GameObject* milkContainerFullToLoad = nullptr;
    GameObject* eggsToLoad = nullptr;
    GameObject* tyreToLoad = nullptr;
    GameObject* cowsLoaded = nullptr;
    GameObject* woodsLoaded = nullptr;
    GameObject* grainsLoaded = nullptr;
    GameObject* sheepsLoaded = nullptr;
    GameObject* milkContainerEmptyLoaded = nullptr;
    GameObject* milkContainerFullLoaded = nullptr;
    GameObject* eggsLoaded = nullptr;
    GameObject* tyreLoaded = nullptr;
    GameObject* cowsDropped = nullptr;
    GameObject* logsDropped = nullptr;
    GameObject* sheepsDropped = nullptr;
    GameObject* milkContainerDropped = nullptr;
    GameObject* tyreDropped = nullptr;

    GameObject* particlesGrains = nullptr;
    GameObject* dropCropPoint = nullptr;
    // Each hauled chore's own drop place, by chore number; shown once its load is on.
    std::array<GameObject*, 10> choreDropPoints{};
    GameObject* fakeTT_SellWheat = nullptr;
    GameObject* fakeTT_SellRice = nullptr;
    GameObject* fakeTT_SellSunflower = nullptr;
    GameObject* fakeTT_SellOnions = nullptr;
    GameObject* fakeTT_SellCotton = nullptr;
    GameObject* fakeTT_SellGrains = nullptr;
    GameObject* gameplayPanel = nullptr;

    int fcIndex = 0;
    // The trolley has been to the loading place (run time).
    bool loaded = false;

  private:
    bool IsChore() const;
    void ReachLoader();
    void ReachDropPoint(GameObject& place);
    void ShowDriveCameras(bool shown);
    void SetHeading(float degrees);
    void HandOver(GameObject* dropped, GameObject* carried);
    void CompleteAtOnce();
    void ShowChoreDropPoint();
};

}  // namespace fw
