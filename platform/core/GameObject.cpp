/*
 * Keeps three derived records of an object in step with its state: its filing by name, its
 * activity in the scene and its short memory of component lookups. A level's name index is the
 * parent's childNames, or the scene's own lists for a root. A change of parent or of the active
 * flag runs down the subtree, and the engine is told of each object whose activity really changes.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace fw {

GameObject::GameObject(Scene& s, std::string n) : scene(&s), name(std::move(n)), transform(*this) {}

GameObject::~GameObject() {
    // Components may look at the object while they go; drop them first, one by one, forgetting
    // what was found among them as each goes.
    for (auto& component : components) {
        component.reset();
        // A component may look up others while it goes, and so refill the memory with pointers to
        // ones that go next.
        ForgetKnownComponents();
    }
    components.clear();
}

void GameObject::Remember(const std::type_info& kind, void* component) const {
    // The slots form a ring: after slot 7 comes slot 0, so a ninth answer overwrites the oldest.
    // Null answers are kept too.
    knownComponents[nextKnown] = {&kind, component};
    nextKnown = static_cast<std::uint8_t>((nextKnown + 1) % kKnownKinds);
}

void GameObject::ForgetKnownComponents() {
    knownComponents.fill({});
    nextKnown = 0;
}

GameObject* GameObject::Parent() const {
    Transform* parent = transform.Parent();
    return parent ? &parent->Owner() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    transform.SetParent(parent ? &parent->transform : nullptr, keepWorld);
    RefreshHierarchyActivity();
}

void GameObject::SetName(std::string value) {
    if (value == name) {
        return;
    }
    // The index finds an object by its current name, so it must leave under the old one first.
    LeaveNameIndex();
    name = std::move(value);
    JoinNameIndex(false);
}

void GameObject::JoinNameIndex(bool lastChild) {
    GameObject* parent = Parent();
    if (!parent) {
        scene->ListRoot(*this);
        return;
    }
    if (lastChild) {
        parent->childNames.Append(*this);
        return;
    }
    // Among the siblings of the same name, it goes where its place among the children puts it.
    std::size_t before = 0;
    // With children Door, Wall, Door and the last one joining, one Door comes before it, so it is
    // filed at position 1.
    for (const Transform* sibling : parent->transform.Children()) {
        if (sibling == &transform) {
            break;
        }
        before += sibling->Owner().name == name ? 1 : 0;
    }
    parent->childNames.Insert(*this, before);
}

void GameObject::LeaveNameIndex() {
    GameObject* parent = Parent();
    if (!parent) {
        scene->UnlistRoot(*this);
        return;
    }
    parent->childNames.Remove(*this);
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
    // Children depend on this object only through activeInHierarchy, so an unchanged value ends
    // the walk here.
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
    // A null remembered for this kind may no longer hold.
    ForgetKnownComponents();
    Component& attached = *components.back();
    GetEngine().OnAttached(attached);
    return attached;
}

GameObject* GameObject::Find(std::string_view path) const {
    return childNames.Find(path);
}

std::string GameObject::Path() const {
    const GameObject* parent = Parent();
    return parent ? parent->Path() + "/" + name : name;
}

Engine& GameObject::GetEngine() const {
    return scene->GetEngine();
}

}  // namespace fw
