#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <typeindex>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletRemains.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsDriver.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

namespace {

// Broadphase groups. Static parts never pair with each other, and a kinematic body pairs with
// neither the static ground it drives over nor other kinematic bodies (the drivers sweep for
// those): it meets triggers and dynamic bodies only.
enum Group : int {
    kNoGroup = 0,
    kStaticSolid = 1 << 0,
    kStaticTrigger = 1 << 1,
    kDynamicSolid = 1 << 2,
    kKinematicSolid = 1 << 3,
    kBodyTrigger = 1 << 4,
    kAllGroups = (1 << 5) - 1,
};
constexpr int kSolidGroups = kStaticSolid | kDynamicSolid | kKinematicSolid;
constexpr int kMoverObstacles = kStaticSolid | kKinematicSolid;

int MaskOf(int group) {
    switch (group) {
        case kNoGroup:
            return kNoGroup;
        case kStaticSolid:
            return kDynamicSolid | kBodyTrigger;
        case kStaticTrigger:
            return kDynamicSolid | kKinematicSolid | kBodyTrigger;
        case kKinematicSolid:
            return kStaticTrigger | kDynamicSolid | kBodyTrigger;
        default:
            return kAllGroups;
    }
}

// What a Bullet object's user pointer leads to.
enum OwnerKind : int { kColliderOwner = 1, kBodyOwner = 2 };

// What a dropped broadphase leaves is freed this many pieces a frame, a few milliseconds at most.
constexpr std::size_t kRemainsPerFrame = 4096;
// Bullet's trees of bounds are rebuilt once they have grown by half and at least this much.
constexpr int kRebalanceGrowth = 64;
// Below this many leaves a rebuild pairs them by search, which costs the cube of their number.
constexpr int kTopDownLeaves = 4;
// Static parts arriving in one refresh are filed together from this many on.
constexpr std::size_t kBatchParts = 64;

// A contact at most this far apart starts a touch; the touch then lasts as long as Bullet keeps
// the contact (a few centimetres), so resting and grazing contacts do not flicker.
constexpr float kTouchDistance = 0.0f;
constexpr float kMinMass = 0.001f;
// A sweep that meets a surface it is sliding along or leaving is not stopped by it.
constexpr float kGrazing = 0.01f;
// Bullet's default sleep speeds would freeze a box that slides slowly.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Bullet files a new proxy in its tree of moving bounds and moves it two steps later, one
// insertion at a time, to its tree of resting ones, which then grows lopsided: a field of a
// hundred thousand crops took seconds. A static collider goes to the resting tree at once, while
// that tree is kept balanced (KeepBroadphaseBalanced). The list upkeep is Bullet's own
// (listremove, listappend), which it keeps to itself.
void FileAsResting(btDbvtBroadphase& broadphase, btCollisionObject& object) {
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (!proxy || proxy->stage == btDbvtBroadphase::STAGECOUNT) {
        return;
    }
    btDbvtProxy*& from = broadphase.m_stageRoots[proxy->stage];
    if (proxy->links[0]) {
        proxy->links[0]->links[1] = proxy->links[1];
    } else {
        from = proxy->links[1];
    }
    if (proxy->links[1]) {
        proxy->links[1]->links[0] = proxy->links[0];
    }
    btDbvtProxy*& to = broadphase.m_stageRoots[btDbvtBroadphase::STAGECOUNT];
    proxy->links[0] = nullptr;
    proxy->links[1] = to;
    if (to) {
        to->links[0] = proxy;
    }
    to = proxy;
    broadphase.m_sets[0].remove(proxy->leaf);
    proxy->leaf = broadphase.m_sets[1].insert(
        btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
    proxy->stage = btDbvtBroadphase::STAGECOUNT;
    broadphase.m_needcleanup = true;
}

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Pose&) const = default;
};

// What a collider's Bullet shape is made from.
struct Geometry {
    glm::vec3 size{0.0f};
    glm::vec3 center{0.0f};
    glm::vec3 scale{1.0f};
    bool trigger = false;
    bool operator==(const Geometry&) const = default;
};

struct Settings {
    float mass = 0.0f;
    glm::vec3 gravity{0.0f};
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool operator==(const Settings&) const = default;
};

Pose ObjectPose(const GameObject& object) {
    const Transform& t = object.GetTransform();
    return {t.Position(), t.Rotation()};
}

Pose ColliderPose(const Collider& collider) {
    const Transform& t = collider.Owner().GetTransform();
    return {t.TransformPoint(collider.Center()), t.Rotation()};
}

Pose Relative(const Pose& base, const Pose& pose) {
    const glm::quat inverse = glm::inverse(base.rotation);
    return {inverse * (pose.position - base.position), glm::normalize(inverse * pose.rotation)};
}

Geometry GeometryOf(const Collider& collider) {
    return {collider.ShapeSize(), collider.Center(),
            glm::abs(collider.Owner().GetTransform().LossyScale()), collider.IsTrigger()};
}

btTransform PoseToBullet(const Pose& pose) {
    return ToBullet(pose.position, pose.rotation);
}

// The body's frame sits at its centre of mass.
btTransform BodyTransform(const Pose& objectPose, glm::vec3 centerOfMass) {
    return ToBullet(objectPose.position + objectPose.rotation * centerOfMass, objectPose.rotation);
}

float Volume(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    return extent.x() * extent.y() * extent.z();
}

bool RaySphere(const btVector3& from, const btVector3& to, btScalar radius, btScalar& param,
               btVector3& normal) {
    const btVector3 d = to - from;
    const btScalar a = d.dot(d);
    const btScalar b = from.dot(d);
    const btScalar c = from.dot(from) - radius * radius;
    const btScalar discriminant = b * b - a * c;
    if (a <= 0.0f || c <= 0.0f || discriminant < 0.0f) {
        return false;
    }
    param = (-b - std::sqrt(discriminant)) / a;
    if (param < 0.0f || param > 1.0f) {
        return false;
    }
    normal = (from + d * param).normalized();
    return true;
}

// Bullet's ray against a convex shape stops within a millimetre or so of the surface; a
// vehicle riding on that would shiver. Boxes and spheres are solved exactly instead, and a hit
// on a box face lies exactly on it. False, with nothing changed, for other shapes and for a ray
// that misses, starts inside or only grazes.
bool ExactHit(const btCollisionObject& object, int childIndex, const btVector3& from,
              const btVector3& to, btScalar& fraction, btVector3& point, btVector3& normal) {
    const btCollisionShape* shape = object.getCollisionShape();
    btTransform transform = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) {
            return false;
        }
        transform = transform * compound->getChildTransform(childIndex);
        shape = compound->getChildShape(childIndex);
    }
    const btVector3 localFrom = transform.invXform(from);
    const btVector3 localTo = transform.invXform(to);
    btScalar param = 1.0f;
    btVector3 localNormal(0.0f, 0.0f, 0.0f);
    btVector3 localPoint;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        if (!btRayAabb(localFrom, localTo, -half, half, param, localNormal) ||
            localNormal.isZero()) {
            return false;
        }
        localNormal = -localNormal;  // Bullet gives the face's inward normal
        localPoint = localFrom.lerp(localTo, param);
        const int axis = localNormal.absolute().maxAxis();
        localPoint[axis] = localNormal[axis] * half[axis];
    } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar radius = static_cast<const btSphereShape*>(shape)->getRadius();
        if (!RaySphere(localFrom, localTo, radius, param, localNormal)) {
            return false;
        }
        localPoint = localFrom.lerp(localTo, param);
    } else {
        return false;
    }
    fraction = param;
    point = transform(localPoint);
    normal = transform.getBasis() * localNormal;
    return true;
}

bool Accepts(const btBroadphaseProxy* proxy, int groups, int ignoredTag) {
    if ((proxy->m_collisionFilterGroup & groups) == 0) {
        return false;
    }
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return ignoredTag == 0 || object->getUserIndex2() != ignoredTag;
}

// The nearest accepted hit, and which compound child it was.
struct FilteredRayCallback : btCollisionWorld::ClosestRayResultCallback {
    FilteredRayCallback(const btVector3& from, const btVector3& to, int groups, int ignoredTag)
        : ClosestRayResultCallback(from, to), groups(groups), ignoredTag(ignoredTag) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(proxy, groups, ignoredTag);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int groups;
    int ignoredTag;
    int childIndex = -1;
};

// Walks the broadphase along a ray and keeps the nearest accepted hit, as Bullet's own ray test
// does, but answers a box or a sphere standing alone exactly on the spot instead of closing in
// on it step by step; every other part, and any ray the exact answer does not settle, goes to
// Bullet's test of that part.
struct NearestRay : btBroadphaseRayCallback {
    NearestRay(const btVector3& from, const btVector3& to, int groups, int ignoredTag)
        : from(from), to(to), nearest(from, to, groups, ignoredTag) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (nearest.m_closestHitFraction == 0.0f) {
            return false;
        }
        auto* handle = const_cast<btBroadphaseProxy*>(proxy);
        if (!nearest.needsCollision(handle)) {
            return true;
        }
        auto* object = static_cast<btCollisionObject*>(handle->m_clientObject);
        btScalar fraction = 1.0f;
        btVector3 point;
        btVector3 normal;
        if (ExactHit(*object, -1, from, to, fraction, point, normal)) {
            if (fraction < nearest.m_closestHitFraction) {
                nearest.m_closestHitFraction = fraction;
                nearest.m_collisionObject = object;
                nearest.m_hitPointWorld = point;
                nearest.m_hitNormalWorld = normal;
                nearest.childIndex = -1;
            }
            return true;
        }
        btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                        btTransform(btMatrix3x3::getIdentity(), to), object,
                                        object->getCollisionShape(), object->getWorldTransform(),
                                        nearest);
        return true;
    }

    btVector3 from;
    btVector3 to;
    FilteredRayCallback nearest;
};

struct FilteredSweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    FilteredSweepCallback(const btVector3& from, const btVector3& to, int groups, int ignoredTag)
        : ClosestConvexResultCallback(from, to),
          motion(to - from),
          groups(groups),
          ignoredTag(ignoredTag) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(proxy, groups, ignoredTag);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        if (normal.dot(motion) > -kGrazing * motion.length()) {
            return m_closestHitFraction;
        }
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    btVector3 motion;
    int groups;
    int ignoredTag;
    int childIndex = -1;
};

}  // namespace

// One Bullet shape for every standalone collider of the same kind, size and scale (a field of
// crops shares one), so that placing and dropping a collider costs no shape of its own.
struct PhysicsWorld::ShapeCache {
    struct Key {
        std::type_index kind;
        std::array<float, 6> size;  // the collider's shape size, then the object's scale
        bool operator<(const Key& other) const {
            return kind != other.kind ? kind < other.kind : size < other.size;
        }
    };
    struct Entry {
        std::unique_ptr<btCollisionShape> shape;
        int users = 0;
    };
    using Slot = std::map<Key, Entry>::iterator;

    Slot Take(const Collider& collider, const Geometry& geometry) {
        const Key key{typeid(collider),
                      {geometry.size.x, geometry.size.y, geometry.size.z, geometry.scale.x,
                       geometry.scale.y, geometry.scale.z}};
        auto [slot, added] = entries.try_emplace(key);
        if (added) {
            slot->second.shape = collider.CreateShape(geometry.scale);
        }
        ++slot->second.users;
        return slot;
    }
    void Give(Slot slot) {
        if (--slot->second.users == 0) {
            entries.erase(slot);
        }
    }

    std::map<Key, Entry> entries;
};

struct PhysicsWorld::ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    // The body it moves with: as a child of its compound shape, or as a trigger riding on it.
    BodyRecord* body = nullptr;
    bool placed = false;  // it has its part in Bullet
    Geometry geometry;    // as placed
    Pose pose;  // as placed: world pose when standalone, pose in the body's frame as a member
    bool moved = false;    // its object or one above it moved since it was last checked
    bool changed = false;  // its settings changed since it was last checked
    bool due = false;      // listed for the next refresh, at dueSlot
    std::size_t dueSlot = 0;
    bool resting = false;           // a static part, in the broadphase alone
    std::size_t memberIndex = 0;    // its child index in the body's compound, as a member
    std::size_t slots[2] = {0, 0};  // in the registration order and among a body's followers
    bool poseStale = false;  // a member whose object moved: its pose in the body is rechecked
    // Standalone only; members' shapes are the body's.
    std::optional<ShapeCache::Slot> shape;
    std::optional<btCollisionObject> object;
};

struct PhysicsWorld::BodyRecord {
    Rigidbody* rigidbody = nullptr;
    int tag = 0;        // marks its Bullet objects, so that a mover's queries skip its own parts
    bool dirty = true;  // its compound must be rebuilt
    bool kinematic = false;
    Pose pose;           // of its object, as last pushed or written back
    bool moved = false;  // its object or one above it moved since its pose was last pushed
    std::size_t slots[1] = {0};
    glm::vec3 centerOfMass{0.0f};
    std::vector<ColliderRecord*> members;  // compound children by index; null once gone
    RegistrationOrder<ColliderRecord, 1> followers;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    Settings applied;
    glm::vec3 stepVelocity{0.0f};  // before the step: what a collision reports
};

PhysicsWorld::PhysicsWorld(Engine& e)
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      shapes(std::make_unique<ShapeCache>()),
      remains(std::make_unique<BulletRemains>()),
      engine(e) {
    MakeBulletWorld();
}

void PhysicsWorld::MakeBulletWorld() {
    broadphase = std::make_unique<btDbvtBroadphase>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), configuration.get());
    world->setGravity(ToBullet(gravity));
    // The resting tree is rebuilt whole when it grows (KeepBroadphaseBalanced); Bullet's own
    // upkeep of it re-inserts a hundredth of its leaves every step for a hundred steps.
    broadphase->m_fupdates = 0;
    // Static parts move only when the game moves them; their bounds are refreshed then.
    world->setForceUpdateAllAabbs(false);
    balancedLeaves[0] = 0;
    balancedLeaves[1] = 0;
}

void PhysicsWorld::BeforeSceneUnload() {
    // Pairs first: their collision algorithms and contacts go back to the dispatcher.
    btOverlappingPairCache& pairs = *broadphase->getOverlappingPairCache();
    btBroadphasePairArray& pairArray = pairs.getOverlappingPairArray();
    for (int i = 0; i < pairArray.size(); ++i) {
        pairs.cleanOverlappingPair(pairArray[i], dispatcher.get());
    }
    // Then the proxies and the broadphase's trees, taken out whole, so that neither the world
    // nor the broadphase walks its trees to take them out; they are freed over the next frames.
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        RetireProxy(*objects[i]);
    }
    colliderOrder.ForEach([this](ColliderRecord& record) {
        if (record.resting) {
            RetireProxy(*record.object);
        }
    });
    remains->TakeTrees(*broadphase);
    bodyOrder.ForEach([](BodyRecord& body) {
        if (body.body && !body.kinematic) {
            body.rigidbody->velocity = ToGlm(body.body->getLinearVelocity());
            body.rigidbody->angularVelocity = ToGlm(body.body->getAngularVelocity());
        }
    });
    world.reset();
    broadphase.reset();
    bodyOrder.ForEach([](BodyRecord& body) {
        body.rigidbody->body = nullptr;
        body.members.clear();
        body.followers.Clear();
        body.body.reset();
        body.shape.reset();
        body.childShapes.clear();
        body.dirty = true;
    });
    colliderOrder.ForEach([](ColliderRecord& record) {
        record.object.reset();
        record.shape.reset();
        record.body = nullptr;
        record.placed = false;
        record.resting = false;
    });
    shapes->entries.clear();
    placeAll = true;
    MakeBulletWorld();
}

void PhysicsWorld::RetireProxy(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        object.setBroadphaseHandle(nullptr);
        remains->TakeProxy(*proxy);
    }
}

void PhysicsWorld::EndFrame() {
    remains->Free(kRemainsPerFrame);
}

PhysicsWorld::~PhysicsWorld() {
    bodyOrder.ForEach([this](BodyRecord& body) {
        if (body.body) {
            world->removeRigidBody(body.body.get());
        }
        body.rigidbody->body = nullptr;
    });
    colliderOrder.ForEach([this](ColliderRecord& record) {
        if (record.resting) {
            RemoveResting(*record.object);
        } else if (record.object) {
            world->removeCollisionObject(&*record.object);
        }
        record.collider->world = nullptr;
    });
    bodies.clear();
    colliders.clear();
}

// ---- the step --------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float fixedDelta) {
    stepping = true;
    Refresh();
    RunDrivers(fixedDelta);
    bodyOrder.ForEach([](BodyRecord& body) {
        if (body.body && !body.kinematic) {
            body.stepVelocity = ToGlm(body.body->getLinearVelocity());
        }
    });
    world->stepSimulation(fixedDelta, 0, fixedDelta);
    KeepBroadphaseBalanced();
    WriteBack();
    CollectTouches();
    stepping = false;
    DispatchEvents();
}

// Bullet's trees of bounds grow lopsided when many colliders arrive in order (a field planted
// row by row, or moved from its moving tree to its resting one), and every later insertion and
// removal walks their depth. A tree is rebuilt whenever it has grown by half since it last was:
// a constant cost per collider, however many arrive.
void PhysicsWorld::KeepBroadphaseBalanced() {
    for (int set = 0; set < 2; ++set) {
        btDbvt& tree = broadphase->m_sets[set];
        if (tree.m_leaves <
            balancedLeaves[set] + std::max(kRebalanceGrowth, balancedLeaves[set] / 2)) {
            balancedLeaves[set] = std::min(balancedLeaves[set], tree.m_leaves);
            continue;
        }
        tree.optimizeTopDown(kTopDownLeaves);
        balancedLeaves[set] = tree.m_leaves;
    }
}

void PhysicsWorld::RunDrivers(float fixedDelta) {
    // A driver added during the walk waits for the next step.
    const std::size_t count = drivers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (drivers[i].driver) {
            drivers[i].driver->PhysicsStep(*this, fixedDelta);
        }
    }
    std::erase_if(drivers, [](const Driver& entry) { return entry.driver == nullptr; });
}

void PhysicsWorld::WriteBack() {
    bodyOrder.ForEach([](BodyRecord& body) {
        if (body.kinematic || !body.body || !body.body->isActive()) {
            return;
        }
        const btTransform& t = body.body->getWorldTransform();
        const glm::quat rotation = ToGlm(t.getRotation());
        Transform& transform = body.rigidbody->GetTransform();
        transform.SetPosition(ToGlm(t.getOrigin()) - rotation * body.centerOfMass);
        transform.SetRotation(rotation);
        // Kept as the transform holds it, so that only a move by the game reads as a teleport.
        body.pose = ObjectPose(body.rigidbody->Owner());
    });
}

void PhysicsWorld::CollectTouches() {
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            const ColliderRecord* a = Resolve(manifold->getBody0(), point.m_index0);
            const ColliderRecord* b = Resolve(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b || (a->body && a->body == b->body)) {
                continue;
            }
            const bool trigger = a->geometry.trigger || b->geometry.trigger;
            ContactTracker& tracker = trigger ? triggerContacts : solidContacts;
            if (point.getDistance() > kTouchDistance && !tracker.WasTouching(a->id, b->id)) {
                continue;
            }
            const glm::vec3 where =
                0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
            tracker.Add(MakeTouch(*a, *b, where));
        }
    }
}

void PhysicsWorld::DispatchEvents() {
    std::vector<Touch> entered;
    std::vector<Touch> exited;
    std::vector<Touch> hits;
    std::vector<Touch> parted;
    triggerContacts.Finish(entered, exited);
    solidContacts.Finish(hits, parted);
    for (const Touch& touch : exited) {
        SendTrigger(touch, &Behaviour::OnTriggerExit);
    }
    for (const Touch& touch : entered) {
        SendTrigger(touch, &Behaviour::OnTriggerEnter);
    }
    for (const Touch& touch : hits) {
        SendCollision(touch);
    }
}

void PhysicsWorld::SendTrigger(const Touch& touch, void (Behaviour::*hook)(Collider&)) {
    Notify(touch.idA, *touch.colliderA, touch.colliderA->Owner(),
           [&](Behaviour& behaviour) { (behaviour.*hook)(*touch.colliderB); });
    Notify(touch.idB, *touch.colliderB, touch.colliderB->Owner(),
           [&](Behaviour& behaviour) { (behaviour.*hook)(*touch.colliderA); });
}

void PhysicsWorld::SendCollision(const Touch& touch) {
    const Collision forA{touch.objectB, touch.colliderB, touch.objectB->Tag(), touch.point,
                         touch.velocityB - touch.velocityA};
    const Collision forB{touch.objectA, touch.colliderA, touch.objectA->Tag(), touch.point,
                         touch.velocityA - touch.velocityB};
    Notify(touch.idA, *touch.colliderA, *touch.objectA, [&](Behaviour& behaviour) {
        Collision collision = forA;
        behaviour.OnCollisionEnter(collision);
    });
    Notify(touch.idB, *touch.colliderB, *touch.objectB, [&](Behaviour& behaviour) {
        Collision collision = forB;
        behaviour.OnCollisionEnter(collision);
    });
}

void PhysicsWorld::Notify(std::uint64_t id, const Collider& receiver, GameObject& object,
                          const std::function<void(Behaviour&)>& call) {
    for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
        // An earlier callback may have hidden or destroyed the receiving side.
        const ColliderRecord* record = Find(receiver);
        if (!record || record->id != id || object.IsDestroyed()) {
            return;
        }
        if (behaviour->IsActiveAndEnabled()) {
            call(*behaviour);
        }
    }
}

ContactTracker::Touch PhysicsWorld::MakeTouch(const ColliderRecord& a, const ColliderRecord& b,
                                              glm::vec3 point) const {
    const auto standIn = [](const ColliderRecord& r) {
        return r.body ? &r.body->rigidbody->Owner() : &r.collider->Owner();
    };
    Touch touch;
    touch.idA = a.id;
    touch.idB = b.id;
    touch.colliderA = a.collider;
    touch.colliderB = b.collider;
    touch.objectA = standIn(a);
    touch.objectB = standIn(b);
    touch.point = point;
    touch.velocityA = VelocityOf(a);
    touch.velocityB = VelocityOf(b);
    return touch;
}

glm::vec3 PhysicsWorld::VelocityOf(const ColliderRecord& record) const {
    const BodyRecord* body = record.body;
    if (!body || !body->body) {
        return glm::vec3(0.0f);
    }
    return body->kinematic ? ToGlm(body->body->getLinearVelocity()) : body->stepVelocity;
}

// ---- keeping Bullet in step with the scene ---------------------------------------------

void PhysicsWorld::MarkDue(ColliderRecord& record) {
    if (record.due) {
        return;
    }
    record.due = true;
    record.dueSlot = due.size();
    due.push_back(&record);
}

std::vector<PhysicsWorld::ColliderRecord*> PhysicsWorld::TakeDue() {
    std::vector<ColliderRecord*> taken = std::exchange(due, {});
    std::erase(taken, nullptr);
    // Registration order, as a walk over every collider would take them.
    const auto byId = [](const ColliderRecord* a, const ColliderRecord* b) {
        return a->id < b->id;
    };
    // A scene's colliders arrive in order: those need no sorting.
    if (!std::is_sorted(taken.begin(), taken.end(), byId)) {
        std::sort(taken.begin(), taken.end(), byId);
    }
    for (ColliderRecord* record : taken) {
        record->due = false;
    }
    return taken;
}

void PhysicsWorld::Refresh() {
    TakeMoves();
    const std::vector<ColliderRecord*> looks = TakeDue();
    batching = true;
    if (std::exchange(placeAll, false)) {
        colliderOrder.ForEach([this](ColliderRecord& record) {
            if (!record.placed) {
                Place(record);
            }
        });
    }
    for (ColliderRecord* record : looks) {
        if (!record->placed) {
            Place(*record);
        }
    }
    FileBatch();
    batching = false;
    bodyOrder.ForEach([this](BodyRecord& body) { SyncBody(body); });
    for (ColliderRecord* record : looks) {
        if (record->object && !record->body) {
            SyncStandalone(*record);
        }
    }
}

void PhysicsWorld::TakeMoves() {
    std::vector<const Transform*> below;
    for (const Transform* moved : engine.Moved().Take()) {
        below.push_back(moved);
        while (!below.empty()) {
            const Transform* next = below.back();
            below.pop_back();
            MarkMoved(next->Owner(), WatchedHere(*next));
            for (const Transform* child : next->Children()) {
                if (child->WatchedBelow() > 0) {
                    below.push_back(child);
                }
            }
        }
    }
}

int PhysicsWorld::WatchedHere(const Transform& transform) {
    int below = 0;
    for (const Transform* child : transform.Children()) {
        below += child->WatchedBelow();
    }
    return transform.WatchedBelow() - below;
}

void PhysicsWorld::MarkMoved(const GameObject& object, int watched) {
    if (watched == 0) {
        return;
    }
    // Most objects hold one collider, one body or both: their kept answers cover them, and
    // only an object with more is searched component by component.
    ColliderRecord* record = nullptr;
    if (const auto* collider = object.GetComponent<Collider>()) {
        record = Find(*collider);
    }
    BodyRecord* body = nullptr;
    if (const auto* rigidbody = object.GetComponent<Rigidbody>()) {
        body = Find(*rigidbody);
    }
    if ((record ? 1 : 0) + (body ? 1 : 0) == watched) {
        if (record) {
            record->moved = true;
            MarkDue(*record);
        }
        if (body) {
            body->moved = true;
        }
        return;
    }
    for (const auto& component : object.Components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
            if (ColliderRecord* found = Find(*collider)) {
                found->moved = true;
                MarkDue(*found);
            }
        } else if (const auto* rigidbody = dynamic_cast<const Rigidbody*>(component.get())) {
            if (BodyRecord* found = Find(*rigidbody)) {
                found->moved = true;
            }
        }
    }
}

void PhysicsWorld::Place(ColliderRecord& record) {
    const Rigidbody* rigidbody = record.collider->AttachedRigidbody();
    BodyRecord* body = rigidbody ? Find(*rigidbody) : nullptr;
    if (body && !record.collider->IsTrigger()) {
        body->dirty = true;  // joins the compound when the body is rebuilt
        return;
    }
    PlaceStandalone(record, body);
}

void PhysicsWorld::PlaceStandalone(ColliderRecord& record, BodyRecord* body) {
    const Collider& collider = *record.collider;
    record.moved = false;
    record.changed = false;
    ++work.partsPlaced;
    record.geometry = GeometryOf(collider);
    record.pose = ColliderPose(collider);
    record.shape = shapes->Take(collider, record.geometry);
    btCollisionObject& object = record.object.emplace();
    object.setCollisionShape((*record.shape)->second.shape.get());
    object.setWorldTransform(PoseToBullet(record.pose));
    object.setUserIndex(kColliderOwner);
    object.setUserIndex2(body ? body->tag : 0);
    object.setUserPointer(&record);
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (record.geometry.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    // Riders move every step; static parts rest until the game moves them.
    object.setActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const int group =
        body ? kBodyTrigger : (record.geometry.trigger ? kStaticTrigger : kStaticSolid);
    if (body) {
        // A rider pairs with every static part already placed.
        FileBatch();
        world->addCollisionObject(&object, group, MaskOf(group));
        KeepBroadphaseBalanced();
    } else if (batching) {
        batch.Add(object, group, MaskOf(group));
        record.resting = true;
    } else {
        AddResting(object, group);
        KeepBroadphaseBalanced();
        record.resting = true;
    }
    record.body = body;
    record.placed = true;
    if (body) {
        body->followers.Add(record);
    }
}

void PhysicsWorld::AddResting(btCollisionObject& object, int group) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    object.setBroadphaseHandle(
        broadphase->createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                group, MaskOf(group), dispatcher.get()));
    FileAsResting(*broadphase, object);
}

void PhysicsWorld::FileBatch() {
    const auto resting = static_cast<std::size_t>(broadphase->m_sets[1].m_leaves);
    if (batch.Size() >= std::max(kBatchParts, resting)) {
        batch.File(*broadphase, *world);
        balancedLeaves[1] = broadphase->m_sets[1].m_leaves;
        return;
    }
    batch.ForEach([this](btCollisionObject& object, int group) {
        AddResting(object, group);
        KeepBroadphaseBalanced();
    });
    batch.Clear();
}

void PhysicsWorld::RemoveResting(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
    broadphase->destroyProxy(proxy, dispatcher.get());
    object.setBroadphaseHandle(nullptr);
}

void PhysicsWorld::DropPart(ColliderRecord& record) {
    record.object.reset();
    shapes->Give(*record.shape);
    record.shape.reset();
}

void PhysicsWorld::Unplace(ColliderRecord& record) {
    if (record.resting) {
        RemoveResting(*record.object);
        record.resting = false;
        DropPart(record);
    } else if (record.object) {
        world->removeCollisionObject(&*record.object);
        DropPart(record);
        if (record.body) {
            record.body->followers.Remove(record);
        }
    } else if (record.body) {
        // The compound keeps the child until the body is rebuilt, before Bullet looks again.
        std::vector<ColliderRecord*>& members = record.body->members;
        if (record.memberIndex < members.size() && members[record.memberIndex] == &record) {
            members[record.memberIndex] = nullptr;
        }
        record.body->dirty = true;
    }
    record.body = nullptr;
    record.placed = false;
    MarkDue(record);
}

void PhysicsWorld::Rebuild(BodyRecord& body) {
    TearDown(body);
    body.dirty = false;
    body.kinematic = MovesByCode(*body.rigidbody);
    body.moved = false;
    body.pose = ObjectPose(body.rigidbody->Owner());
    GatherParts(body);
    BuildBody(body);
}

void PhysicsWorld::TearDown(BodyRecord& body) {
    if (body.body) {
        Rigidbody& rigidbody = *body.rigidbody;
        if (!body.kinematic) {
            rigidbody.velocity = ToGlm(body.body->getLinearVelocity());
            rigidbody.angularVelocity = ToGlm(body.body->getAngularVelocity());
        }
        world->removeRigidBody(body.body.get());
        rigidbody.body = nullptr;
    }
    for (ColliderRecord* member : body.members) {
        if (member) {
            member->body = nullptr;
            member->placed = false;
            MarkDue(*member);
        }
    }
    body.members.clear();
    body.body.reset();
    body.shape.reset();
    body.childShapes.clear();
}

void PhysicsWorld::GatherParts(BodyRecord& body) {
    glm::vec3 weighted{0.0f};
    float total = 0.0f;
    for (Collider* collider : body.rigidbody->Owner().GetComponentsInChildren<Collider>()) {
        ColliderRecord* record = Find(*collider);
        if (!record || collider->AttachedRigidbody() != body.rigidbody) {
            continue;
        }
        if (collider->IsTrigger()) {
            if (!record->placed || record->body != &body) {
                Unplace(*record);
                PlaceStandalone(*record, &body);
            }
            continue;
        }
        Unplace(*record);
        record->moved = false;
        record->changed = false;
        record->poseStale = false;
        ++work.partsPlaced;
        record->geometry = GeometryOf(*collider);
        record->pose = Relative(body.pose, ColliderPose(*collider));
        record->body = &body;
        record->placed = true;
        record->memberIndex = body.members.size();
        body.childShapes.push_back(collider->CreateShape(record->geometry.scale));
        body.members.push_back(record);
        const float volume = Volume(*body.childShapes.back());
        weighted += volume * record->pose.position;
        total += volume;
    }
    body.centerOfMass = total > 0.0f ? weighted / total : glm::vec3(0.0f);
}

void PhysicsWorld::BuildBody(BodyRecord& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    const float mass = body.kinematic ? 0.0f : std::max(rigidbody.mass, kMinMass);
    if (body.members.empty()) {
        body.shape = std::make_unique<btEmptyShape>();
        inertia = btVector3(1.0f, 1.0f, 1.0f) * mass;
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        for (std::size_t i = 0; i < body.members.size(); ++i) {
            const Pose& pose = body.members[i]->pose;
            compound->addChildShape(ToBullet(pose.position - body.centerOfMass, pose.rotation),
                                    body.childShapes[i].get());
        }
        if (!body.kinematic) {
            compound->calculateLocalInertia(mass, inertia);
        }
        body.shape = std::move(compound);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get(), inertia);
    info.m_startWorldTransform = BodyTransform(body.pose, body.centerOfMass);
    body.body = std::make_unique<btRigidBody>(info);
    btRigidBody& bullet = *body.body;
    bullet.setUserIndex(kBodyOwner);
    bullet.setUserIndex2(body.tag);
    bullet.setUserPointer(&body);
    bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet.setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (body.kinematic) {
        // Bullet marks a massless body static; a kinematic one must stay active to be moved.
        bullet.setCollisionFlags(
            (bullet.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
            btCollisionObject::CF_KINEMATIC_OBJECT);
        bullet.setActivationState(DISABLE_DEACTIVATION);
        rigidbody.velocity = glm::vec3(0.0f);
        rigidbody.angularVelocity = glm::vec3(0.0f);
    } else {
        bullet.setLinearVelocity(ToBullet(rigidbody.velocity));
        bullet.setAngularVelocity(ToBullet(rigidbody.angularVelocity));
    }
    const int group =
        body.members.empty() ? kNoGroup : (body.kinematic ? kKinematicSolid : kDynamicSolid);
    world->addRigidBody(&bullet, group, MaskOf(group));
    ApplySettings(body, true);
    rigidbody.body = &bullet;
}

void PhysicsWorld::ApplySettings(BodyRecord& body, bool force) {
    const Rigidbody& rigidbody = *body.rigidbody;
    const bool falls = rigidbody.useGravity && !body.kinematic;
    const Settings wanted{rigidbody.mass, falls ? gravity : glm::vec3(0.0f), rigidbody.drag,
                          rigidbody.angularDrag};
    if (!force && wanted == body.applied) {
        return;
    }
    btRigidBody& bullet = *body.body;
    if (!body.kinematic && !force && wanted.mass != body.applied.mass) {
        const float mass = std::max(wanted.mass, kMinMass);
        btVector3 inertia(mass, mass, mass);
        if (!body.members.empty()) {
            body.shape->calculateLocalInertia(mass, inertia);
        }
        bullet.setMassProps(mass, inertia);
        bullet.updateInertiaTensor();
    }
    bullet.setGravity(ToBullet(wanted.gravity));
    bullet.setDamping(std::clamp(wanted.drag, 0.0f, 1.0f),
                      std::clamp(wanted.angularDrag, 0.0f, 1.0f));
    if (!force && !body.kinematic) {
        bullet.activate(true);
    }
    body.applied = wanted;
}

void PhysicsWorld::SyncBody(BodyRecord& body) {
    CheckMembers(body);
    for (ColliderRecord* rider : body.followers.Snapshot()) {
        SyncStandalone(*rider);
    }
    if (body.dirty) {
        Rebuild(body);
    }
    PushPose(body);
    SyncMembers(body);
    ApplySettings(body, false);
}

void PhysicsWorld::CheckMembers(BodyRecord& body) {
    for (ColliderRecord* member : body.members) {
        if (!member) {
            continue;
        }
        const bool moved = std::exchange(member->moved, false);
        const bool changed = std::exchange(member->changed, false);
        if (!moved && !changed) {
            continue;
        }
        if (GeometryOf(*member->collider) != member->geometry) {
            Unplace(*member);
            Place(*member);
            continue;
        }
        member->poseStale = true;
    }
}

void PhysicsWorld::PushPose(BodyRecord& body) {
    if (!std::exchange(body.moved, false)) {
        return;
    }
    const Pose now = ObjectPose(body.rigidbody->Owner());
    if (now == body.pose) {
        return;
    }
    // A kinematic body gets its velocity from this move; a dynamic one was teleported.
    body.pose = now;
    const btTransform transform = BodyTransform(now, body.centerOfMass);
    body.body->setWorldTransform(transform);
    if (!body.kinematic) {
        body.body->setInterpolationWorldTransform(transform);
        body.body->activate(true);
    }
    world->updateSingleAabb(body.body.get());
}

void PhysicsWorld::SyncMembers(BodyRecord& body) {
    bool moved = false;
    for (std::size_t i = 0; i < body.members.size(); ++i) {
        ColliderRecord* member = body.members[i];
        if (!member || !member->poseStale) {
            continue;
        }
        member->poseStale = false;
        const Pose pose = Relative(body.pose, ColliderPose(*member->collider));
        if (pose == member->pose) {
            continue;  // it moved only with the body
        }
        member->pose = pose;
        static_cast<btCompoundShape*>(body.shape.get())
            ->updateChildTransform(static_cast<int>(i),
                                   ToBullet(pose.position - body.centerOfMass, pose.rotation));
        moved = true;
    }
    if (moved) {
        world->updateSingleAabb(body.body.get());
    }
}

void PhysicsWorld::SyncStandalone(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    const bool moved = std::exchange(record.moved, false);
    const bool changed = std::exchange(record.changed, false);
    if (!moved && !changed) {
        return;
    }
    ++work.collidersChecked;
    if (GeometryOf(collider) != record.geometry) {
        Unplace(record);
        Place(record);
        return;
    }
    const Pose now = ColliderPose(collider);
    if (now == record.pose) {
        return;
    }
    record.pose = now;
    record.object->setWorldTransform(PoseToBullet(now));
    world->updateSingleAabb(&*record.object);
}

// ---- registration ----------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (Find(collider)) {
        return;
    }
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = nextColliderId++;
    collider.GetTransform().CountWatched(1);
    colliderOrder.Add(*record);
    MarkDue(*record);
    collider.world = this;
    if (freeSlots.empty()) {
        collider.worldSlot = colliders.size();
        colliders.push_back(std::move(record));
        return;
    }
    collider.worldSlot = freeSlots.back();
    freeSlots.pop_back();
    colliders[collider.worldSlot] = std::move(record);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = Find(collider);
    if (!record) {
        return;
    }
    triggerContacts.Forget(record->id);
    solidContacts.Forget(record->id);
    Unplace(*record);
    if (record->due) {
        due[record->dueSlot] = nullptr;
    }
    colliderOrder.Remove(*record);
    collider.GetTransform().CountWatched(-1);
    colliders[collider.worldSlot].reset();
    freeSlots.push_back(collider.worldSlot);
    collider.world = nullptr;
}

void PhysicsWorld::OnColliderChanged(Collider& collider) {
    if (ColliderRecord* record = Find(collider)) {
        record->changed = true;
        MarkDue(*record);
    }
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (Find(rigidbody)) {
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    record->tag = nextBodyTag++;
    rigidbody.GetTransform().CountWatched(1);
    bodyOrder.Add(*record);
    bodies.emplace(&rigidbody, std::move(record));
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* body = Find(rigidbody);
    if (!body) {
        return;
    }
    TearDown(*body);
    // Its colliders stay in the world as static ones until they leave too.
    for (ColliderRecord* rider : body->followers.Snapshot()) {
        Unplace(*rider);
    }
    // A body that comes back starts at rest.
    rigidbody.velocity = glm::vec3(0.0f);
    rigidbody.angularVelocity = glm::vec3(0.0f);
    bodyOrder.Remove(*body);
    rigidbody.GetTransform().CountWatched(-1);
    bodies.erase(&rigidbody);
}

bool PhysicsWorld::MovesByCode(const Rigidbody& rigidbody) {
    return rigidbody.kinematic || rigidbody.driven;
}

void PhysicsWorld::OnKinematicChanged(Rigidbody& rigidbody) {
    BodyRecord* body = Find(rigidbody);
    if (body && body->kinematic != MovesByCode(rigidbody)) {
        Rebuild(*body);
    }
}

void PhysicsWorld::AddDriver(PhysicsDriver& driver, Rigidbody& body) {
    const auto known = [&](const Driver& entry) { return entry.driver == &driver; };
    if (std::any_of(drivers.begin(), drivers.end(), known)) {
        return;
    }
    drivers.push_back({&driver, &body});
    body.driven = true;
    OnKinematicChanged(body);
}

void PhysicsWorld::RemoveDriver(PhysicsDriver& driver) {
    for (Driver& entry : drivers) {
        if (entry.driver != &driver) {
            continue;
        }
        // Cleared, not erased: the driver may be leaving in the middle of the drivers' walk.
        entry.driver = nullptr;
        entry.body->driven = false;
        OnKinematicChanged(*entry.body);
    }
}

void PhysicsWorld::Forget(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            RemoveCollider(*collider);
            continue;
        }
        if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get())) {
            RemoveBody(*rigidbody);
        }
        if (auto* driver = dynamic_cast<PhysicsDriver*>(component.get())) {
            RemoveDriver(*driver);
        }
    }
}

PhysicsWorld::ColliderRecord* PhysicsWorld::Find(const Collider& collider) const {
    return collider.world == this ? colliders[collider.worldSlot].get() : nullptr;
}

PhysicsWorld::BodyRecord* PhysicsWorld::Find(const Rigidbody& rigidbody) const {
    const auto it = bodies.find(&rigidbody);
    return it == bodies.end() ? nullptr : it->second.get();
}

PhysicsWorld::ColliderRecord* PhysicsWorld::Resolve(const btCollisionObject* object,
                                                    int childIndex) const {
    if (object->getUserIndex() == kColliderOwner) {
        return static_cast<ColliderRecord*>(object->getUserPointer());
    }
    if (object->getUserIndex() != kBodyOwner) {
        return nullptr;
    }
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    if (childIndex >= 0 && childIndex < static_cast<int>(body->members.size())) {
        return body->members[static_cast<std::size_t>(childIndex)];
    }
    return body->members.size() == 1 ? body->members.front() : nullptr;
}

// ---- queries ---------------------------------------------------------------------------

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           RaycastHit& hit, bool includeTriggers) {
    if (!stepping) {
        Refresh();
    }
    return CastRay(origin, direction, maxDistance, includeTriggers ? kAllGroups : kSolidGroups, 0,
                   hit);
}

bool PhysicsWorld::RaycastForMover(const Rigidbody& mover, glm::vec3 origin, glm::vec3 direction,
                                   float maxDistance, RaycastHit& hit) {
    if (!stepping) {
        Refresh();
    }
    return CastRay(origin, direction, maxDistance, kMoverObstacles, MoverTag(mover), hit);
}

bool PhysicsWorld::RaycastStatic(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                 RaycastHit& hit) {
    if (!stepping) {
        Refresh();
    }
    return CastRay(origin, direction, maxDistance, kStaticSolid, 0, hit);
}

bool PhysicsWorld::CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, int groups,
                           int ignoredTag, RaycastHit& hit) const {
    const float length = glm::length(direction);
    if (length < 1e-6f || !(maxDistance > 0.0f)) {
        return false;
    }
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction / length * maxDistance);
    NearestRay ray(from, to, groups, ignoredTag);
    broadphase->rayTest(from, to, ray);
    const FilteredRayCallback& callback = ray.nearest;
    if (!callback.hasHit()) {
        return false;
    }
    const ColliderRecord* record = Resolve(callback.m_collisionObject, callback.childIndex);
    if (!record) {
        return false;
    }
    btScalar fraction = callback.m_closestHitFraction;
    btVector3 point = callback.m_hitPointWorld;
    btVector3 normal = callback.m_hitNormalWorld;
    ExactHit(*callback.m_collisionObject, callback.childIndex, from, to, fraction, point, normal);
    hit.collider = record->collider;
    hit.point = ToGlm(point);
    hit.normal = glm::normalize(ToGlm(normal));
    hit.distance = fraction * maxDistance;
    return true;
}

bool PhysicsWorld::SweepForMover(const Rigidbody& mover, glm::vec3 boxCenter, glm::vec3 halfExtents,
                                 glm::vec3 fromPosition, glm::quat fromRotation,
                                 glm::vec3 toPosition, glm::quat toRotation, RaycastHit& hit) {
    if (!stepping) {
        Refresh();
    }
    const btBoxShape box(ToBullet(halfExtents));
    const btTransform from = ToBullet(fromPosition + fromRotation * boxCenter, fromRotation);
    const btTransform to = ToBullet(toPosition + toRotation * boxCenter, toRotation);
    FilteredSweepCallback callback(from.getOrigin(), to.getOrigin(), kMoverObstacles,
                                   MoverTag(mover));
    world->convexSweepTest(&box, from, to, callback);
    if (!callback.hasHit()) {
        return false;
    }
    const ColliderRecord* record = Resolve(callback.m_hitCollisionObject, callback.childIndex);
    if (!record) {
        return false;
    }
    hit.collider = record->collider;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * (to.getOrigin() - from.getOrigin()).length();
    return true;
}

bool PhysicsWorld::SolidBounds(const Rigidbody& rigidbody, glm::vec3& min, glm::vec3& max) {
    if (!stepping) {
        Refresh();
    }
    const BodyRecord* body = Find(rigidbody);
    if (!body || !body->body || body->members.empty()) {
        return false;
    }
    btVector3 low;
    btVector3 high;
    body->shape->getAabb(btTransform::getIdentity(), low, high);
    min = ToGlm(low) + body->centerOfMass;
    max = ToGlm(high) + body->centerOfMass;
    return true;
}

void PhysicsWorld::MoveBody(Rigidbody& rigidbody, glm::vec3 position, glm::quat rotation) {
    Transform& transform = rigidbody.GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    BodyRecord* body = Find(rigidbody);
    if (body && body->body) {
        TakeMoves();
        SyncBody(*body);
    }
}

void PhysicsWorld::ReportBlockedMove(const Rigidbody& mover, Collider& obstacle, glm::vec3 point,
                                     glm::vec3 moverVelocity) {
    const BodyRecord* body = Find(mover);
    const ColliderRecord* other = Find(obstacle);
    if (!body || !other) {
        return;
    }
    const auto member = std::find_if(body->members.begin(), body->members.end(),
                                     [](const ColliderRecord* m) { return m != nullptr; });
    if (member == body->members.end()) {
        return;
    }
    Touch touch = MakeTouch(**member, *other, point);
    touch.velocityA = moverVelocity;
    solidContacts.Add(touch);
}

int PhysicsWorld::MoverTag(const Rigidbody& mover) const {
    const BodyRecord* body = Find(mover);
    return body ? body->tag : 0;
}

}  // namespace fw
