/*
 * Owns a scene's objects and keeps two views of its roots beside them: a list and a name index.
 * The sceneOrder numbers, handed out from a growing counter, tie the three together, and the
 * binary searches rely on them. An object gets its number in Append, which must come before
 * ListRoot. Deleting trees takes them out of all three before any object is destroyed.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"

namespace fw {

Scene::Scene(Engine& e, std::string n) : engine(e), name(std::move(n)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    Append(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& created = *objects.back();
    // It has no parent yet, so it starts as a root.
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

std::vector<GameObject*>::iterator Scene::RootPlace(std::uint64_t order) {
    // With roots of order 2, 5 and 9, order 5 gives index 1, its own place, and order 7 gives
    // index 2, where it would go in.
    return std::lower_bound(
        roots.begin(), roots.end(), order,
        [](const GameObject* object, std::uint64_t at) { return object->sceneOrder < at; });
}

void Scene::Append(std::unique_ptr<GameObject> object) {
    // An adopted object gets a fresh number as well, so the end of the list is its sorted place.
    object->sceneOrder = nextOrder++;
    objects.push_back(std::move(object));
}

void Scene::ListRoot(GameObject& root) {
    roots.insert(RootPlace(root.sceneOrder), &root);
    const std::vector<GameObject*>* named = rootNames.Named(root.Name());
    if (!named) {
        rootNames.Append(root);
        return;
    }
    const auto at = std::lower_bound(
        named->begin(), named->end(), root.sceneOrder,
        [](const GameObject* object, std::uint64_t order) { return object->sceneOrder < order; });
    // With roots named Door at orders 2 and 9, a Door of order 5 goes in at position 1.
    rootNames.Insert(root, static_cast<std::size_t>(at - named->begin()));
}

void Scene::UnlistRoot(GameObject& root) {
    const auto at = RootPlace(root.sceneOrder);
    if (at != roots.end() && *at == &root) {
        roots.erase(at);
    }
    rootNames.Remove(root);
}

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [&](const auto& owned) { return owned.get() == &object; });
    if (it == objects.end()) {
        return nullptr;
    }
    // Only a root is listed by the scene itself; a child stays filed under its parent.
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

void Scene::RemoveTrees(const std::vector<GameObject*>& trees) {
    for (std::size_t tree = 0; tree < trees.size(); ++tree) {
        rootNames.Remove(*trees[tree]);
        MarkTree(*trees[tree], tree);
    }
    // One pass, however many roots go.
    std::erase_if(roots,
                  [](const GameObject* root) { return root->leavingTree != GameObject::kStaying; });
    // With trees A and C and objects A, B, C and A's child, removed[0] gets A and its child,
    // removed[1] gets C, and B stays. Nothing is destroyed while the list is being compacted.
    std::vector<std::vector<std::unique_ptr<GameObject>>> removed(trees.size());
    std::erase_if(objects, [&](std::unique_ptr<GameObject>& owned) {
        const std::size_t tree = std::exchange(owned->leavingTree, GameObject::kStaying);
        if (tree == GameObject::kStaying) {
            return false;
        }
        removed[tree].push_back(std::move(owned));
        return true;
    });
    // A child kept in another scene's list stays there, unmarked.
    for (GameObject* root : trees) {
        MarkTree(*root, GameObject::kStaying);
    }
    // Tree by tree, children go before their parents so that no transform outlives the one it
    // points at.
    for (auto& tree : removed) {
        // Popped from the back, since a vector does not promise the order in which it destroys its
        // elements.
        while (!tree.empty()) {
            tree.pop_back();
        }
    }
}

void Scene::MarkTree(GameObject& root, std::size_t tree) {
    // The walk follows the transforms, not the list of objects, so it also reaches children that
    // another scene owns.
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* next = pending.back();
        pending.pop_back();
        next->leavingTree = tree;
        for (const Transform* child : next->GetTransform().Children()) {
            pending.push_back(&child->Owner());
        }
    }
}

}  // namespace fw
