/*
 * Reacts to a collider entering the trigger: its tag tells the kind of machine, and the level's
 * campaign row decides whether that kind may be hitched. A machine that suits is parented to the
 * tractor, posed and announced to the sound and game managers, while the tractor is held kinematic
 * for a moment. One that does not suit only raises an alert. The end of the hold and of the alert
 * both come later, through Invoke.
 */
#include "gameplay/AttachMachines.h"

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Hud.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"

namespace fw {

namespace {
// A level without a row in the table uses no machine, so every kind is refused there.
bool UsesMachine(int level, CampaignTable::Machine machine) {
    const CampaignTable::Level* row = CampaignTable::LevelRow(level);
    return row && row->machine == machine;
}

constexpr float kSettleDelay = 0.2f;
constexpr float kAlertTime = 3.0f;
}  // namespace

AttachMachines::AttachMachines()
    : plough("Plough"), seeder("Seeder"), waterTank("WaterTank"), sprayer("Sprayer") {
    // Invoke finds these methods by name, so the strings here and in the Invoke calls must stay
    // the same.
    Invokable("KinematicesFalse", &AttachMachines::KinematicesFalse);
    Invokable("NotSuitableAlertOff", &AttachMachines::NotSuitableAlertOff);
}

void AttachMachines::OnTriggerEnter(Collider& other) {
    const GameController* game = GameController::instance;
    GameObject& machine = other.Owner();
    // A machine already hitched is a child of the tractor; passing over it keeps it from being
    // mounted again or raising the alert when it touches the trigger.
    if (!game || (tractorTransform && machine.GetTransform().Parent() == tractorTransform)) {
        return;
    }
    const int level = game->levelNumber;
    bool accepted = false;
    if (machine.CompareTag(plough)) {
        accepted = UsesMachine(level, CampaignTable::Machine::Plough);
        if (accepted) {
            Mount(machine, ploughTransform, ploughMesh, ploughMat);
        }
    } else if (machine.CompareTag(seeder)) {
        accepted = UsesMachine(level, CampaignTable::Machine::Seeder);
        if (accepted) {
            Mount(machine, seederTransform, seederMesh, seederMat);
        }
    } else if (machine.CompareTag(waterTank)) {
        accepted = UsesMachine(level, CampaignTable::Machine::WaterTanker);
        if (accepted) {
            Mount(machine, canonTransform, canonMesh, canonMat);
        }
    } else if (machine.CompareTag(sprayer)) {
        accepted = UsesMachine(level, CampaignTable::Machine::Sprayer);
        if (accepted) {
            Mount(machine, sprayerTransform, sprayerMesh, sprayerMat);
        }
    } else {
        // Anything without a machine's tag leaves here, before the alert, so only a machine of the
        // wrong kind raises it.
        return;
    }
    if (!accepted) {
        NotSuitableAlertOn();
    }
}

void AttachMachines::Mount(GameObject& machine, Transform* pose, MeshRenderer* mesh,
                           const MaterialRef& material) {
    Transform& body = machine.GetTransform();
    // Parented first and posed afterwards, so that the pose has the last word on where the machine
    // sits.
    body.SetParent(tractorTransform);
    if (pose) {
        body.SetPosition(pose->Position());
        body.SetRotation(pose->Rotation());
    }
    // The physics world binds a collider to its body when the collider joins it: rejoining
    // makes the machine's volumes ride with the tractor.
    for (Collider* volume : machine.GetComponentsInChildren<Collider>()) {
        // Volumes that were switched off are passed over, or the rejoining would switch them on.
        if (volume->Enabled()) {
            volume->SetEnabled(false);
            volume->SetEnabled(true);
        }
    }
    if (mesh && material) {
        mesh->SetMaterial(material);
    }
    if (SoundManager::instance) {
        SoundManager::instance->SkinSelected();
    }
    if (GameController::instance) {
        GameController::instance->LevelsWaypoints();
    }
    MachineAttached();
}

void AttachMachines::SetTractorKinematic(bool kinematic) {
    Rigidbody* body =
        tractorTransform ? tractorTransform->Owner().GetComponent<Rigidbody>() : nullptr;
    if (body) {
        body->SetKinematic(kinematic);
    }
}

void AttachMachines::MachineAttached() {
    // A kinematic body is not moved by forces or contacts, so the machine's rejoined volumes
    // cannot shove the tractor before KinematicesFalse lets it go.
    SetTractorKinematic(true);
    Invoke("KinematicesFalse", kSettleDelay);
}

void AttachMachines::KinematicesFalse() {
    SetTractorKinematic(false);
}

void AttachMachines::NotSuitableAlertOn() {
    Hud::Show(notSuitableAlert, true);
    Invoke("NotSuitableAlertOff", kAlertTime);
}

void AttachMachines::NotSuitableAlertOff() {
    Hud::Show(notSuitableAlert, false);
}

}  // namespace fw
