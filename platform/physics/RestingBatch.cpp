#include "platform/physics/RestingBatch.h"

#include <btBulletCollisionCommon.h>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace fw {

namespace {

// Each axis of a part's centre is placed on this many steps across the batch's extent.
constexpr float kCurveSteps = 1023.0f;

// Freed by Bullet (btAlignedFree) when the tree lets the node go.
btDbvtNode* NewNode() {
    return new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
}

// Spreads the low ten bits of v to every third bit.
std::uint32_t Spread(std::uint32_t v) {
    v = (v | (v << 16)) & 0x030000FFu;
    v = (v | (v << 8)) & 0x0300F00Fu;
    v = (v | (v << 4)) & 0x030C30C3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// Where a centre lies along a Morton curve through the box from low to high.
std::uint32_t CurveKey(const btVector3& centre, const btVector3& low, const btVector3& high) {
    std::uint32_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = high[axis] - low[axis];
        const float t = extent > 0.0f ? (centre[axis] - low[axis]) / extent : 0.0f;
        const auto step = static_cast<std::uint32_t>(std::clamp(t, 0.0f, 1.0f) * kCurveSteps);
        key |= Spread(step) << axis;
    }
    return key;
}

// Bullet's pairing of a newly filed proxy with what it overlaps: the lower id first.
struct PairWithMover : btDbvt::ICollide {
    PairWithMover(btDbvtBroadphase& b, btBroadphaseProxy& m) : broadphase(b), mover(m) {}
    void Process(const btDbvtNode* leaf) override {
        btBroadphaseProxy* a = &mover;
        btBroadphaseProxy* b = static_cast<btBroadphaseProxy*>(leaf->data);
        if (a->m_uniqueId > b->m_uniqueId) {
            std::swap(a, b);
        }
        broadphase.m_paircache->addOverlappingPair(a, b);
        ++broadphase.m_newpairs;
    }
    btDbvtBroadphase& broadphase;
    btBroadphaseProxy& mover;
};

}  // namespace

void RestingBatch::Add(btCollisionObject& object, int group, int mask) {
    parts.push_back({&object, group, mask});
}

void RestingBatch::File(btDbvtBroadphase& broadphase, const btCollisionWorld& world) {
    if (parts.empty()) {
        return;
    }
    std::vector<btDbvtNode*> leaves;
    leaves.reserve(parts.size());
    btDbvtProxy*& resting = broadphase.m_stageRoots[btDbvtBroadphase::STAGECOUNT];
    for (const Part& part : parts) {
        btCollisionObject& object = *part.object;
        btVector3 min;
        btVector3 max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
            btDbvtProxy(min, max, &object, part.group, part.mask);
        proxy->m_uniqueId = ++broadphase.m_gid;
        proxy->stage = btDbvtBroadphase::STAGECOUNT;
        // Bullet's own list upkeep (listappend), which it keeps to itself.
        proxy->links[1] = resting;
        if (resting) {
            resting->links[0] = proxy;
        }
        resting = proxy;
        btDbvtNode* leaf = NewNode();
        leaf->volume = btDbvtVolume::FromMM(min, max);
        leaf->data = proxy;
        leaf->childs[1] = nullptr;
        proxy->leaf = leaf;
        object.setBroadphaseHandle(proxy);
        leaves.push_back(leaf);
    }
    btDbvtNode* batch = BuildTree(leaves);
    btDbvt& tree = broadphase.m_sets[btDbvtBroadphase::FIXED_SET];
    if (tree.m_root) {
        btDbvtNode* root = NewNode();
        root->childs[0] = tree.m_root;
        root->childs[1] = batch;
        Merge(tree.m_root->volume, batch->volume, root->volume);
        tree.m_root->parent = root;
        batch->parent = root;
        batch = root;
    }
    tree.m_root = batch;
    tree.m_leaves += static_cast<int>(parts.size());
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        auto* mover = static_cast<btDbvtProxy*>(objects[i]->getBroadphaseHandle());
        if (mover) {
            PairWithMover pairing(broadphase, *mover);
            tree.collideTV(tree.m_root, mover->leaf->volume, pairing);
        }
    }
    broadphase.m_needcleanup = true;
    parts.clear();
}

btDbvtNode* RestingBatch::BuildTree(std::vector<btDbvtNode*>& leaves) {
    btVector3 low = leaves.front()->volume.Center();
    btVector3 high = low;
    for (const btDbvtNode* leaf : leaves) {
        low.setMin(leaf->volume.Center());
        high.setMax(leaf->volume.Center());
    }
    std::vector<std::pair<std::uint32_t, std::size_t>> order;
    order.reserve(leaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        order.emplace_back(CurveKey(leaves[i]->volume.Center(), low, high), i);
    }
    // Parts at one point of the curve keep the order they came in.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    std::vector<btDbvtNode*> level;
    level.reserve(order.size());
    for (const auto& entry : order) {
        level.push_back(leaves[entry.second]);
    }
    // Neighbours along the curve pair up, level by level, until one node holds them all.
    while (level.size() > 1) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < level.size(); i += 2) {
            if (i + 1 == level.size()) {
                level[kept++] = level[i];
                continue;
            }
            btDbvtNode* node = NewNode();
            node->childs[0] = level[i];
            node->childs[1] = level[i + 1];
            Merge(level[i]->volume, level[i + 1]->volume, node->volume);
            level[i]->parent = node;
            level[i + 1]->parent = node;
            level[kept++] = node;
        }
        level.resize(kept);
    }
    return level.front();
}

}  // namespace fw
