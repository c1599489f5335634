#pragma once

#include <cstddef>
#include <vector>

struct btBroadphaseProxy;
struct btDbvtBroadphase;
struct btDbvtNode;

namespace fw {

// What a dropped Bullet broadphase leaves to free: the nodes of its trees and its proxies, a
// few hundred thousand pieces for a big field. They are freed a slice at a time over the
// frames that follow, so that dropping a big world makes no single long frame.
class BulletRemains {
  public:
    BulletRemains() = default;
    ~BulletRemains();
    BulletRemains(const BulletRemains&) = delete;
    BulletRemains& operator=(const BulletRemains&) = delete;

    // Takes the broadphase's trees, leaving them empty, so that destroying it frees no node.
    void TakeTrees(btDbvtBroadphase& broadphase);
    void TakeProxy(btBroadphaseProxy& proxy);
    // Frees up to this many pieces.
    void Free(std::size_t pieces);
    bool Empty() const { return nodes.empty() && proxies.empty(); }

  private:
    std::vector<btDbvtNode*> nodes;  // roots of subtrees still to free
    std::vector<btBroadphaseProxy*> proxies;
};

}  // namespace fw
