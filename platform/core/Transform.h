#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace fw {

class GameObject;

// Position, rotation and scale of an object relative to its parent, and the hierarchy links.
// Axes: x right, y up, z forward (left-handed: an unrotated camera looks down +z with +x on its
// right). Euler angles are in degrees, applied in the order Z, X, Y (roll, pitch, yaw); a
// positive pitch tips the forward axis down.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return owner; }
    Transform* Parent() const { return parent; }
    const std::vector<Transform*>& Children() const { return children; }
    Transform* Child(std::size_t index) const { return children.at(index); }
    std::size_t SiblingIndex() const;
    // Moves to the front of its parent's children, so that a canvas draws it behind them.
    void SetAsFirstSibling();
    // Moves to the end of its parent's children, so that a canvas draws it over them.
    void SetAsLastSibling();

    // Re-parents; with keepWorld the object stays where it is in the world.
    void SetParent(Transform* newParent, bool keepWorld = true);

    // How many parts of the physics world hang on this transform or below it. Only a transform
    // with some is noted when it moves, and the physics world looks below it only where some are.
    int WatchedBelow() const { return watchedBelow; }
    // A part joins (+1) or leaves (-1) the world here: counted on this transform and above.
    void CountWatched(int change);

    glm::vec3 LocalPosition() const { return localPosition; }
    glm::quat LocalRotation() const { return localRotation; }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(glm::vec3 p) {
        Moved();
        localPosition = p;
    }
    void SetLocalRotation(glm::quat r) {
        Moved();
        localRotation = glm::normalize(r);
    }
    void SetLocalScale(glm::vec3 s) {
        Moved();
        localScale = s;
    }
    glm::vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) {
        Moved();
        localRotation = QuatFromEuler(degrees);
    }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 world);
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    void Rotate(glm::vec3 eulerDegrees);
    void LookAt(glm::vec3 worldTarget);

    static glm::quat QuatFromEuler(glm::vec3 degrees);
    static glm::vec3 EulerFromQuat(glm::quat q);

  private:
    friend class MovedTransforms;
    // Every change of placement or parent under watch is noted once until the physics world
    // looks.
    void Moved() {
        ++changes;
        if (!noted && watchedBelow > 0) {
            NoteMove();
        }
    }
    void NoteMove();

    // Counts the changes of placement and parent of every transform on this thread: a world
    // matrix worked out at the same count still holds, so a walk that reads many positions
    // between two moves multiplies each parent's chain out once.
    static inline thread_local std::uint64_t changes = 1;

    GameObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    bool noted = false;
    std::size_t noteSlot = 0;
    int watchedBelow = 0;
    mutable glm::mat4 worldMatrix{1.0f};
    mutable std::uint64_t worldAt = 0;  // the count of changes when worldMatrix was worked out
};

}  // namespace fw
