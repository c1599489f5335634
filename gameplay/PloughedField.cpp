/*
 * Entering machines are worked at once and kept in `machinesOver`, and Update works them again
 * every frame until they leave. That repetition is what lets a lever lowered in mid-strip take
 * effect without a new trigger contact.
 */
#include "gameplay/PloughedField.h"

#include <algorithm>

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace fw {

namespace {
bool IsMachine(const GameObject& object) {
    return object.CompareTag("Plough") || object.CompareTag("Seeder") || object.CompareTag("Canon");
}
}  // namespace

void PloughedField::OnTriggerEnter(Collider& other) {
    if (!IsMachine(other.Owner())) {
        return;
    }
    machinesOver.push_back(&other.Owner());
    Work(other.Owner());
}

void PloughedField::OnTriggerExit(Collider& other) {
    // Objects that are not machines were never listed, so erasing them changes nothing.
    std::erase(machinesOver, &other.Owner());
}

void PloughedField::Update() {
    for (const GameObject* machine : machinesOver) {
        Work(*machine);
    }
}

// Runs every frame for a machine over the strip, so each branch only sets a state that can be set
// again without harm.
void PloughedField::Work(const GameObject& machine) {
    const GameController* game = GameController::instance;
    if (!game || !game->collection || game->missionNumber != mission) {
        return;
    }
    auto* look = Owner().GetComponent<MeshRenderer>();
    if (machine.CompareTag("Plough")) {
        if (look) {
            look->enabled = true;
        }
        return;
    }
    // Seed goes into ploughed ground only: a strip the seeder crosses unploughed stays bare.
    if (machine.CompareTag("Seeder")) {
        // The enabled renderer doubles as the record that the strip was ploughed.
        if (look && look->enabled && sownLook) {
            look->model = sownLook;
        }
        return;
    }
    // Only the Canon tag gets this far, since callers pass nothing but machines.
    const auto children = Owner().Children();
    if (!children.empty()) {
        children.front()->SetActive(true);
    }
}

}  // namespace fw
