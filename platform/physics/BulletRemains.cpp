/*
 * Takes over the tree nodes and proxies of a Bullet broadphase and frees them in slices, proxies
 * first, then nodes with whatever budget is left.
 */
#include "platform/physics/BulletRemains.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace fw {

BulletRemains::~BulletRemains() {
    while (!Empty()) {
        // Freeing an internal node queues its two children, so one pass may not do: a root with
        // two leaves takes Free(1), then Free(2).
        Free(proxies.size() + nodes.size());
    }
}

void BulletRemains::TakeTrees(btDbvtBroadphase& broadphase) {
    for (btDbvt& tree : broadphase.m_sets) {
        if (tree.m_root) {
            nodes.push_back(tree.m_root);
        }
        // The tree's one spare node holds nothing to follow.
        btAlignedFree(tree.m_free);
        tree.m_root = nullptr;
        tree.m_free = nullptr;
        tree.m_leaves = 0;
    }
    // The proxies in these lists are handed over separately, through TakeProxy.
    for (btDbvtProxy*& stage : broadphase.m_stageRoots) {
        stage = nullptr;
    }
}

void BulletRemains::TakeProxy(btBroadphaseProxy& proxy) {
    proxies.push_back(&proxy);
}

void BulletRemains::Free(std::size_t pieces) {
    for (; pieces > 0 && !proxies.empty(); --pieces) {
        btBroadphaseProxy* proxy = proxies.back();
        proxies.pop_back();
        proxy->~btBroadphaseProxy();
        btAlignedFree(proxy);
    }
    for (; pieces > 0 && !nodes.empty(); --pieces) {
        btDbvtNode* node = nodes.back();
        nodes.pop_back();
        // The children are queued before the node that points to them is freed.
        if (node->isinternal()) {
            nodes.push_back(node->childs[0]);
            nodes.push_back(node->childs[1]);
        }
        btAlignedFree(node);
    }
}

}  // namespace fw
