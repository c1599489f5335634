#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/RegistrationOrder.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RestingBatch.h"

struct btDbvtBroadphase;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace fw {

class Behaviour;
class BulletRemains;
class Collider;
class Engine;
class GameObject;
class PhysicsDriver;
class Rigidbody;
class Transform;

// The Bullet world behind the colliders and rigid bodies of the loaded scenes. Each fixed step
// (Engine: 0.02 s of scaled time) it pushes static and kinematic poses into Bullet, runs the
// registered drivers, steps Bullet once by exactly that delta, writes dynamic bodies back to
// their transforms, and then reports trigger entries and exits and new solid contacts, found
// by comparing this step's touching pairs with the last step's. Events are collected first and
// dispatched after, so callbacks may hide, show or destroy objects.
//
// Triggers report to the behaviours of the two collider objects; a collider that leaves the
// world (hidden, disabled, destroyed) is forgotten without an exit. Collisions report to the
// object of each side's Rigidbody (or of the collider when it has none). Static colliders never
// meet each other. Bullet reports solid contacts only where a dynamic body takes part; a
// driver that is stopped by a static or kinematic obstacle reports that one itself
// (ReportBlockedMove).
class PhysicsWorld : public EngineSystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float fixedDelta) override;
    void EndFrame() override;
    void Forget(GameObject& object) override;
    // Most of Bullet's world is about to leave, and taking the leavers out one by one walks
    // Bullet's trees for each: the whole Bullet world goes at once instead, and what stays
    // (the colliders and bodies of kept objects) is placed again at the next look.
    void BeforeSceneUnload() override;

    glm::vec3 Gravity() const { return gravity; }
    void SetGravity(glm::vec3 value) { gravity = value; }

    // The nearest collider along the ray within maxDistance; triggers only when asked.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                 bool includeTriggers = false);

    // The nearest solid part of the level along the ray (walls, roofs, fences, the ground),
    // never a body or a trigger: what a camera must not look out from inside.
    bool RaycastStatic(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit);

    // For code that moves a kinematic body. These queries see only solid static and kinematic
    // colliders: never the mover itself, triggers, or dynamic bodies (which the mover pushes).
    bool RaycastForMover(const Rigidbody& mover, glm::vec3 origin, glm::vec3 direction,
                         float maxDistance, RaycastHit& hit);
    // Sweeps a box (center and half extents in the mover's frame) from one pose to another;
    // hit.distance is how far its center travels before touching.
    bool SweepForMover(const Rigidbody& mover, glm::vec3 boxCenter, glm::vec3 halfExtents,
                       glm::vec3 fromPosition, glm::quat fromRotation, glm::vec3 toPosition,
                       glm::quat toRotation, RaycastHit& hit);
    // The box around the body's solid colliders, in its object's frame; false when it has none.
    bool SolidBounds(const Rigidbody& body, glm::vec3& min, glm::vec3& max);
    // Places the body's object and pushes the new pose into the world at once.
    void MoveBody(Rigidbody& body, glm::vec3 position, glm::quat rotation);
    // A mover that stopped against an obstacle touches it this step: a collision event.
    void ReportBlockedMove(const Rigidbody& mover, Collider& obstacle, glm::vec3 point,
                           glm::vec3 moverVelocity);

    // The driver moves the body on every step from now on; the body stays kinematic inside
    // the world until the driver is removed.
    void AddDriver(PhysicsDriver& driver, Rigidbody& body);
    void RemoveDriver(PhysicsDriver& driver);

    // Called by the components as they enter and leave the world.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void OnKinematicChanged(Rigidbody& body);
    // A registered collider's trigger switch, center or shape size changed.
    void OnColliderChanged(Collider& collider);

    // What the steps so far have done, for telling that a step costs only what changed.
    struct Work {
        std::uint64_t partsPlaced = 0;       // colliders given a (new) part in Bullet
        std::uint64_t collidersChecked = 0;  // static colliders looked at for a change or move
    };
    const Work& WorkDone() const { return work; }

  private:
    static bool MovesByCode(const Rigidbody& body);
    struct ColliderRecord;
    struct BodyRecord;
    struct ShapeCache;
    using Touch = ContactTracker::Touch;

    ColliderRecord* Find(const Collider& collider) const;
    BodyRecord* Find(const Rigidbody& body) const;
    ColliderRecord* Resolve(const btCollisionObject* object, int childIndex) const;

    // The record is looked at in the next refresh (placed, or checked for a change or a move).
    void MarkDue(ColliderRecord& record);
    std::vector<ColliderRecord*> TakeDue();
    void Refresh();
    void MakeBulletWorld();
    void KeepBroadphaseBalanced();
    // Marks the colliders and bodies on and below each transform that moved since the last look.
    void TakeMoves();
    // The colliders and bodies registered on the transform's own object, not below it.
    static int WatchedHere(const Transform& transform);
    void MarkMoved(const GameObject& object, int watched);
    void Place(ColliderRecord& record);
    void PlaceStandalone(ColliderRecord& record, BodyRecord* body);
    void Unplace(ColliderRecord& record);
    // Static parts live in the broadphase alone, outside Bullet's list of objects, so that
    // Bullet's walks over that list each step cost only the moving parts.
    void AddResting(btCollisionObject& object, int group);
    // Files the static parts placed since the refresh began: together when they are many and
    // at least as many as rest already, one at a time otherwise.
    void FileBatch();
    void RemoveResting(btCollisionObject& object);
    void RetireProxy(btCollisionObject& object);
    // Drops a standalone collider's Bullet object and its hold on its shape.
    void DropPart(ColliderRecord& record);
    void Rebuild(BodyRecord& body);
    void TearDown(BodyRecord& body);
    void GatherParts(BodyRecord& body);
    void BuildBody(BodyRecord& body);
    void ApplySettings(BodyRecord& body, bool force);
    void SyncBody(BodyRecord& body);
    void CheckMembers(BodyRecord& body);
    void PushPose(BodyRecord& body);
    void SyncMembers(BodyRecord& body);
    void SyncStandalone(ColliderRecord& record);

    void RunDrivers(float fixedDelta);
    void WriteBack();
    void CollectTouches();
    void DispatchEvents();
    void SendTrigger(const Touch& touch, void (Behaviour::*hook)(Collider&));
    void SendCollision(const Touch& touch);
    void Notify(std::uint64_t id, const Collider& receiver, GameObject& object,
                const std::function<void(Behaviour&)>& call);
    Touch MakeTouch(const ColliderRecord& a, const ColliderRecord& b, glm::vec3 point) const;
    glm::vec3 VelocityOf(const ColliderRecord& record) const;
    bool CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, int groups,
                 int ignoredTag, RaycastHit& hit) const;
    int MoverTag(const Rigidbody& mover) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<ShapeCache> shapes;
    std::unique_ptr<BulletRemains> remains;  // of broadphases dropped with their scenes

    // Indexed by each collider's worldSlot; empty slots are reused.
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::size_t> freeSlots;
    std::vector<ColliderRecord*> due;  // null where a record left
    RestingBatch batch;                // static parts placed, waiting to be filed
    bool batching = false;             // a refresh is placing what was due
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyRecord>> bodies;
    // Registration order: every walk that can change the simulation goes in this order.
    RegistrationOrder<ColliderRecord> colliderOrder;
    RegistrationOrder<BodyRecord> bodyOrder;
    struct Driver {
        PhysicsDriver* driver;
        Rigidbody* body;
    };
    std::vector<Driver> drivers;

    ContactTracker triggerContacts;
    ContactTracker solidContacts;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::uint64_t nextColliderId = 1;
    int nextBodyTag = 1;
    bool stepping = false;
    int balancedLeaves[2] = {0, 0};  // in each of the broadphase's trees when last rebuilt
    bool placeAll = false;           // every registered collider lost its part in Bullet
    Work work;
    Engine& engine;
};

}  // namespace fw
