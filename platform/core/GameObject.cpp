#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace fw {

GameObject::GameObject(Scene& s, std::string n) : scene(&s), name(std::move(n)), transform(*this) {}

GameObject::~GameObject() {
    // Components may look at the object while they go; drop them first.
    components.clear();
}

GameObject* GameObject::Parent() const {
    Transform* parent = transform.Parent();
    return parent ? &parent->Owner() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    transform.SetParent(parent ? &parent->transform : nullptr, keepWorld);
    RefreshHierarchyActivity();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> result;
    result.reserve(transform.Children().size());
    for (Transform* child : transform.Children()) {
        result.push_back(&child->Owner());
    }
    return result;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    RefreshHierarchyActivity();
}

void GameObject::RefreshHierarchyActivity() {
    const GameObject* parent = Parent();
    const bool now = activeSelf && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) {
        return;
    }
    activeInHierarchy = now;
    GetEngine().OnActivityChanged(*this);
    for (GameObject* child : Children()) {
        child->RefreshHierarchyActivity();
    }
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    components.push_back(std::move(component));
    Component& attached = *components.back();
    GetEngine().OnAttached(attached);
    return attached;
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : transform.Children()) {
        GameObject& candidate = child->Owner();
        if (candidate.name != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return &candidate;
        }
        if (GameObject* found = candidate.Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

std::string GameObject::Path() const {
    const GameObject* parent = Parent();
    return parent ? parent->Path() + "/" + name : name;
}

Engine& GameObject::GetEngine() const {
    return scene->GetEngine();
}

}  // namespace fw
