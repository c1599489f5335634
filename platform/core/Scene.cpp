#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/GameObject.h"

namespace fw {

Scene::Scene(Engine& e, std::string n) : engine(e), name(std::move(n)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    Append(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& created = *objects.back();
    ListRoot(created);
    if (parent) {
        created.SetParent(parent, false);
    }
    return created;
}

GameObject* Scene::Find(std::string_view path) const {
    return rootNames.Find(path);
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

void Scene::Append(std::unique_ptr<GameObject> object) {
    object->sceneOrder = nextOrder++;
    objects.push_back(std::move(object));
}

void Scene::ListRoot(GameObject& root) {
    const std::vector<GameObject*>* named = rootNames.Named(root.Name());
    if (!named) {
        rootNames.Append(root);
        return;
    }
    const auto at = std::lower_bound(
        named->begin(), named->end(), root.sceneOrder,
        [](const GameObject* object, std::uint64_t order) { return object->sceneOrder < order; });
    rootNames.Insert(root, static_cast<std::size_t>(at - named->begin()));
}

void Scene::UnlistRoot(GameObject& root) {
    rootNames.Remove(root);
}

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [&](const auto& owned) { return owned.get() == &object; });
    if (it == objects.end()) {
        return nullptr;
    }
    if (!object.Parent()) {
        UnlistRoot(object);
    }
    std::unique_ptr<GameObject> taken = std::move(*it);
    objects.erase(it);
    return taken;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& adopted = *object;
    Append(std::move(object));
    if (!adopted.Parent()) {
        ListRoot(adopted);
    }
}

void Scene::RemoveTrees(const std::vector<GameObject*>& roots) {
    std::unordered_map<const GameObject*, std::size_t> treeOf;
    for (std::size_t tree = 0; tree < roots.size(); ++tree) {
        UnlistRoot(*roots[tree]);
        std::vector<const GameObject*> pending{roots[tree]};
        while (!pending.empty()) {
            const GameObject* next = pending.back();
            pending.pop_back();
            treeOf.emplace(next, tree);
            for (const Transform* child : next->GetTransform().Children()) {
                pending.push_back(&child->Owner());
            }
        }
    }
    std::vector<std::vector<std::unique_ptr<GameObject>>> removed(roots.size());
    std::erase_if(objects, [&](std::unique_ptr<GameObject>& owned) {
        const auto it = treeOf.find(owned.get());
        if (it == treeOf.end()) {
            return false;
        }
        removed[it->second].push_back(std::move(owned));
        return true;
    });
    // Tree by tree, children go before their parents so that no transform outlives the one it
    // points at.
    for (auto& tree : removed) {
        while (!tree.empty()) {
            tree.pop_back();
        }
    }
}

}  // namespace fw
