#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/NameIndex.h"
#include "platform/core/Transform.h"

namespace fw {

class Engine;
class Scene;

// A scene object: name, tag, active flag, transform and components. Showing and hiding is
// SetActive; an object is active in the scene when it and all its parents are active.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    GameObject* Parent() const;
    void SetParent(GameObject* parent, bool keepWorld = true);
    std::vector<GameObject*> Children() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // The first component that is a T. The last few kinds asked for are kept with their
    // answers until a component is attached, so an object asked for the same kinds every frame
    // costs a short search, not a cast of each of its components.
    template <class T>
    T* GetComponent() const {
        const std::type_info& kind = typeid(T);
        for (const KnownComponent& known : knownComponents) {
            if (known.kind == &kind) {
                return static_cast<T*>(known.component);
            }
        }
        T* first = nullptr;
        for (const auto& c : components) {
            if ((first = As<T>(c.get()))) {
                break;
            }
        }
        Remember(kind, const_cast<void*>(static_cast<const void*>(first)));
        return first;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components) {
            if (auto* match = As<T>(c.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object's and its descendants' components of type T, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found = GetComponents<T>();
        for (const Transform* child : transform.Children()) {
            auto below = child->Owner().GetComponentsInChildren<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Attach(std::unique_ptr<Component> component);

    // A descendant by relative path ("Panel/Button"); null when there is none.
    GameObject* Find(std::string_view path) const;
    // The path from the scene root ("Canvas/PausePanel/Continue").
    std::string Path() const;

    Scene& GetScene() const { return *scene; }
    Engine& GetEngine() const;
    bool IsDestroyed() const { return destroyPending; }

  private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    // Behaviours are asked for on every walk of the engine and the interface: they answer
    // without a cast. While the object is torn down, the components already gone leave empty
    // slots that the ones still going may search past.
    template <class T>
    static T* As(Component* component) {
        if (!component) {
            return nullptr;
        }
        if constexpr (std::is_same_v<std::remove_const_t<T>, Behaviour>) {
            return component->AsBehaviour();
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    void RefreshHierarchyActivity();
    // Files the object in the name index of its level (its parent's children or its scene's
    // roots), where a walk of that level meets it, or takes it out. A child that has just been
    // added at the end of its parent's children is filed at once.
    void JoinNameIndex(bool lastChild);
    void LeaveNameIndex();

    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    Transform transform;
    NameIndex childNames;
    std::uint64_t sceneOrder = 0;        // its place in the scene's list of objects
    std::size_t leavingTree = kStaying;  // while its scene deletes trees: which one it is in
    static constexpr std::size_t kStaying = static_cast<std::size_t>(-1);
    std::vector<std::unique_ptr<Component>> components;
    struct KnownComponent {
        const std::type_info* kind = nullptr;
        void* component = nullptr;  // a T* of that kind, or null
    };
    // As many kinds as a canvas's walk and a press's hit test ask one object for.
    static constexpr std::size_t kKnownKinds = 8;
    void Remember(const std::type_info& kind, void* component) const;
    void ForgetKnownComponents();
    mutable std::array<KnownComponent, kKnownKinds> knownComponents{};
    mutable std::uint8_t nextKnown = 0;  // the slot the next answer takes
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyPending = false;
};

}  // namespace fw
