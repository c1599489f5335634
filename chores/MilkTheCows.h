#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// The last step of the milk chore: once the player has got off the vehicle, five cows are milked
// in turn by holding the milking button until its bar fills.
class MilkTheCows : public Behaviour {
  public:
    MilkTheCows();
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Bound to the milking button's press.
    void MilkingButtonDown();
    // Bound to the control of the get-off-the-vehicle prompt.
    void GoForMilking();
    void StartMilking();
    void MilkingUI();
    void ContainerFilled();

    GameObject* containersToFill = nullptr;
    GameObject* filledContainers = nullptr;
    GameObject* dropContainers = nullptr;
    std::vector<GameObject*> filled;
    bool isMouseDown = false;
    int cowDone = 0;

    static constexpr int kCows = 5;

  private:
    void Progress();
    void CowMilked();
    Routine MilkingProcess();
    Routine MilkingDone();
};

}  // namespace fw
