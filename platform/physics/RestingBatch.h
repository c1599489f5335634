#pragma once

#include <cstddef>
#include <vector>

struct btDbvtBroadphase;
struct btDbvtNode;
class btCollisionObject;
class btCollisionWorld;

namespace fw {

// Static parts that arrive together (a scene's worth) waiting to be filed in the broadphase's
// resting tree in one go. Filed one at a time, each walks the tree down to its place and looks
// for partners there, and the tree needs rebuilding as it grows; filed together they are sorted
// along a space-filling curve and paired up into a balanced tree of their own, which joins the
// resting tree at its root.
class RestingBatch {
  public:
    void Add(btCollisionObject& object, int group, int mask);
    std::size_t Size() const { return parts.size(); }
    bool Empty() const { return parts.empty(); }
    void Clear() { parts.clear(); }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Part& part : parts) {
            visit(*part.object, part.group);
        }
    }

    // Gives every part its proxy in the resting tree and pairs it with each of the world's
    // objects it overlaps (the moving and the sleeping bodies and their parts: static parts
    // live outside the world's list), as Bullet's own filing would; the batch is empty after.
    void File(btDbvtBroadphase& broadphase, const btCollisionWorld& world);

  private:
    struct Part {
        btCollisionObject* object;
        int group;
        int mask;
    };

    static btDbvtNode* BuildTree(std::vector<btDbvtNode*>& leaves);

    std::vector<Part> parts;
};

}  // namespace fw
