/*
 * Pairs the owner's local-to-world matrix with the fixed colour for drawing.
 */
#include "gameplay/GizmosTrigger.h"

#include "platform/core/GameObject.h"

namespace fw {

GizmosTrigger::Gizmo GizmosTrigger::DrawGizmo() const {
    return {Owner().GetTransform().LocalToWorld(), kColour};
}

}  // namespace fw
