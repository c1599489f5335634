#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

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
    if (auto* world = GetEngine().System<PhysicsWorld>()) {
        world->RemoveCollider(*this);
    }
}

}  // namespace fw
