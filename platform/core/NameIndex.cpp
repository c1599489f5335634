/*
 * Resolves a path one name at a time: the first segment picks objects of this level, and the rest
 * goes to each candidate's own index through GameObject::Find. Adding and removing both use the
 * object's current name, so the name must not change while the object is filed. Each change also
 * raises the revision.
 */
#include "platform/core/NameIndex.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace fw {

GameObject* NameIndex::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::vector<GameObject*>* candidates = Named(path.substr(0, slash));
    if (!candidates) {
        return nullptr;
    }
    if (slash == std::string_view::npos) {
        // Remove drops a name along with its last object, so a listed name has at least one.
        return candidates->front();
    }
    // Two objects may share a name; the path may go on under either.
    for (const GameObject* candidate : *candidates) {
        // For "Panel/Button" the slash is at 5, and "Button" is sought under each Panel in turn.
        if (GameObject* found = candidate->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

void NameIndex::Append(GameObject& object) {
    ++revision;
    const auto it = byName.find(std::string_view(object.Name()));
    if (it == byName.end()) {
        byName.emplace(object.Name(), std::vector<GameObject*>{&object});
        return;
    }
    it->second.push_back(&object);
}

void NameIndex::Insert(GameObject& object, std::size_t position) {
    ++revision;
    std::vector<GameObject*>& named = byName[object.Name()];
    // A position past the end is brought back to it: 5 among 2 objects becomes 2.
    named.insert(named.begin() + static_cast<std::ptrdiff_t>(std::min(position, named.size())),
                 &object);
}

void NameIndex::Remove(GameObject& object) {
    ++revision;
    const auto it = byName.find(std::string_view(object.Name()));
    if (it == byName.end()) {
        return;
    }
    std::vector<GameObject*>& named = it->second;
    const auto at = std::find(named.begin(), named.end(), &object);
    if (at != named.end()) {
        named.erase(at);
    }
    if (named.empty()) {
        byName.erase(it);
    }
}

void NameIndex::MoveToFront(GameObject& object) {
    Remove(object);
    Insert(object, 0);
}

void NameIndex::MoveToBack(GameObject& object) {
    Remove(object);
    Append(object);
}

const std::vector<GameObject*>* NameIndex::Named(std::string_view name) const {
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}

}  // namespace fw
