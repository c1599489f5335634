/*
 * Forwards to the owner, so a component must be attached before either call.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace fw {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

Engine& Component::GetEngine() const {
    return owner->GetEngine();
}

}  // namespace fw
