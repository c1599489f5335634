#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/GameObject.h"

namespace fw {

Scene::Scene(Engine& e, std::string n) : engine(e), name(std::move(n)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& created = *objects.back();
    if (parent) {
        created.SetParent(parent, false);
    }
    return created;
}

namespace {
GameObject* FindIn(const std::vector<GameObject*>& candidates, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* candidate : candidates) {
        if (candidate->Name() != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return candidate;
        }
        if (GameObject* found = candidate->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view path) const {
    return FindIn(Roots(), path);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects) {
        if (object->CompareTag(tag) && !object->IsDestroyed()) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects) {
        if (!object->Parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [&](const auto& owned) { return owned.get() == &object; });
    if (it == objects.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> taken = std::move(*it);
    objects.erase(it);
    return taken;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    objects.push_back(std::move(object));
}

void Scene::RemoveTree(GameObject& root) {
    std::unordered_set<const GameObject*> doomed{&root};
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* next = pending.back();
        pending.pop_back();
        for (GameObject* child : next->Children()) {
            doomed.insert(child);
            pending.push_back(child);
        }
    }
    // Children go before their parents so that no transform outlives the one it points at.
    std::vector<std::unique_ptr<GameObject>> removed;
    std::erase_if(objects, [&](std::unique_ptr<GameObject>& owned) {
        if (!doomed.contains(owned.get())) {
            return false;
        }
        removed.push_back(std::move(owned));
        return true;
    });
    std::reverse(removed.begin(), removed.end());
    removed.clear();
}

}  // namespace fw
