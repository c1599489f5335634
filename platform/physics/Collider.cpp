/*
 * Registers a collider with the engine's physics world while it is enabled and reports changed
 * settings to it; outside a world the pointer is null and a change is only stored.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

// A copy starts outside every world, whatever the original is registered with.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger(other.isTrigger), center(other.center) {}

void Collider::SetTrigger(bool value) {
    if (value == isTrigger) {
        return;
    }
    isTrigger = value;
    MarkChanged();
}

void Collider::SetCenter(glm::vec3 value) {
    if (value == center) {
        return;
    }
    center = value;
    MarkChanged();
}

void Collider::MarkChanged() {
    if (world) {
        world->OnColliderChanged(*this);
    }
}

// Searches from the collider's own object upwards on each call, so a body on the object itself
// wins over one on a parent.
Rigidbody* Collider::AttachedRigidbody() const {
    for (const GameObject* object = &Owner(); object; object = object->Parent()) {
        if (auto* body = object->GetComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (auto* world = GetEngine().System<PhysicsWorld>()) {
        world->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    // RemoveCollider clears world, so a second call does nothing.
    if (world) {
        world->RemoveCollider(*this);
    }
}

}  // namespace fw
