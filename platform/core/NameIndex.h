#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw {

class GameObject;

// The objects of one level of the hierarchy by name: the children of one object, or the roots
// of a scene. Each name's objects are kept in the order a walk of that level meets them, so a
// lookup by path finds the same object as a walk would, in time that does not grow with the
// number of objects.
class NameIndex {
  public:
    // The object at path ("Panel/Button") below this level; null when there is none. Where
    // names repeat, the first match in walk order wins.
    GameObject* Find(std::string_view path) const;

    // Adds the object under its current name at the end of that name's objects.
    void Append(GameObject& object);
    // Adds the object under its current name as the position-th of that name's objects.
    void Insert(GameObject& object, std::size_t position);
    // Removes the object, filed under its current name.
    void Remove(GameObject& object);
    void MoveToFront(GameObject& object);
    void MoveToBack(GameObject& object);
    // The objects with this name, in walk order; null when there is none.
    const std::vector<GameObject*>* Named(std::string_view name) const;
    // Grows with every change to any index on this thread: a lookup by path answered at the
    // same count still holds.
    static std::uint64_t Revision() { return revision; }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName;
    static inline thread_local std::uint64_t revision = 0;
};

}  // namespace fw
