#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace fw {

class GameObject;
class MeshRenderer;
class Transform;

// The tractor's hitch: a machine touching it is mounted when it belongs to the level, and
// otherwise an alert says it does not suit.
class AttachMachines : public Behaviour {
  public:
    AttachMachines();
    void OnTriggerEnter(Collider& other) override;

    void MachineAttached();
    void KinematicesFalse();
    void NotSuitableAlertOn();
    void NotSuitableAlertOff();

    MeshRenderer* ploughMesh = nullptr;
    MeshRenderer* seederMesh = nullptr;
    MeshRenderer* canonMesh = nullptr;
    MeshRenderer* sprayerMesh = nullptr;
    MaterialRef ploughMat;
    MaterialRef seederMat;
    MaterialRef canonMat;
    MaterialRef sprayerMat;
    Transform* tractorTransform = nullptr;
    Transform* ploughTransform = nullptr;
    Transform* seederTransform = nullptr;
    Transform* canonTransform = nullptr;
    Transform* sprayerTransform = nullptr;
    GameObject* notSuitableAlert = nullptr;
    std::string plough;
    std::string seeder;
    std::string waterTank;
    std::string sprayer;

  private:
    void Mount(GameObject& machine, Transform* pose, MeshRenderer* mesh,
               const MaterialRef& material);
    void SetTractorKinematic(bool kinematic);
};

}  // namespace fw
