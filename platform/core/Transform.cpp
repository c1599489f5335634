/*
 * Derives world placement from each transform's local placement by walking up the parent links,
 * and converts world values back to local ones when they are set. Any change must go with a call
 * to Moved(), which bumps a count shared by every transform on the thread; LocalToWorld trusts its
 * stored matrix only while that count stands still. Re-parenting and reordering also keep the
 * parent's child list, the owner's name index and the watch counts in step with each other.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace fw {

// Still being noted means the engine's moved list knows this transform, so it is taken off before
// it is gone.
Transform::~Transform() {
    if (noted) {
        owner.GetEngine().Moved().Forget(*this);
    }
}

void Transform::NoteMove() {
    owner.GetEngine().Moved().Note(*this);
}

void Transform::CountWatched(int change) {
    for (Transform* t = this; t; t = t->parent) {
        t->watchedBelow += change;
    }
}

void Transform::SetAsFirstSibling() {
    if (!parent) {
        return;
    }
    auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    // The other siblings keep their order: with C moved, A, B, C becomes C, A, B. The name index
    // is then reordered to match.
    std::rotate(siblings.begin(), at, at + 1);
    parent->owner.childNames.MoveToFront(owner);
}

void Transform::SetAsLastSibling() {
    if (!parent) {
        return;
    }
    auto& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(at, at + 1, siblings.end());
    parent->owner.childNames.MoveToBack(owner);
}

std::size_t Transform::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

// The world placement is read before the links change, since both values depend on the old parent.
// The owner leaves the name index under the old parent and joins it under the new one, so those
// calls must stay on either side of the switch. Only position and rotation are restored; the local
// scale is untouched, so the world scale can change.
void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent || newParent == this) {
        return;
    }
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    owner.LeaveNameIndex();
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // Every watched part below moves along: a subtree with 3 of them takes 3 off each old
        // ancestor and adds 3 to each new one.
        parent->CountWatched(-watchedBelow);
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        parent->CountWatched(watchedBelow);
    }
    owner.JoinNameIndex(true);
    Moved();
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
}

glm::vec3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

glm::quat Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

// Multiplies axis by axis and ignores the rotations in between, so under a rotated, unevenly
// scaled parent it is only approximate.
glm::vec3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(glm::vec3 world) {
    Moved();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(glm::quat world) {
    Moved();
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::mat4 Transform::LocalToWorld() const {
    // The count starts at 1 and worldAt at 0, so the first call always computes.
    if (worldAt == changes) {
        return worldMatrix;
    }
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) *
                            glm::toMat4(localRotation) * glm::scale(glm::mat4(1.0f), localScale);
    worldMatrix = parent ? parent->LocalToWorld() * local : local;
    worldAt = changes;
    return worldMatrix;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    SetLocalRotation(localRotation * QuatFromEuler(eulerDegrees));
}

void Transform::LookAt(glm::vec3 worldTarget) {
    const glm::vec3 direction = worldTarget - Position();
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

glm::quat Transform::QuatFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Without this, a tiny negative angle would read as almost 360 instead of 0.
    return wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped;
}
}  // namespace

glm::vec3 Transform::EulerFromQuat(glm::quat q) {
    // Inverse of Y * X * Z: pitch comes from the rotated forward axis's height.
    const glm::mat3 m = glm::toMat3(glm::normalize(q));
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw;
    float roll;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a degree of straight up or down, yaw and roll turn about the same axis and
        // can't be told apart, so all of it goes to yaw: pitch 90, yaw 30, roll 10 comes back as
        // yaw 20, roll 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

}  // namespace fw
