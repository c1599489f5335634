#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/NameIndex.h"
#include "platform/render/Environment.h"

namespace fw {

class Engine;
class GameObject;

// The objects of one loaded scene. The scene owns them; the hierarchy is in their transforms.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    Engine& GetEngine() const { return engine; }

    // A new object, active, under parent (or at the root).
    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);
    // An object by its path from the root ("Canvas/PausePanel/Continue"); null when absent.
    GameObject* Find(std::string_view path) const;
    // The first object with this tag, active or not.
    GameObject* FindWithTag(std::string_view tag) const;
    // The objects without a parent, in the order of Objects(). The list changes as roots come
    // and go: a walk that may create or destroy objects walks a copy.
    const std::vector<GameObject*>& Roots() const { return roots; }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    // Ambient light and fog of this scene.
    Environment& GetEnvironment() { return environment; }

  private:
    friend class Engine;
    friend class GameObject;
    std::unique_ptr<GameObject> Take(GameObject& object);
    // Deletes each root (already without a parent) with everything below it.
    void RemoveTrees(const std::vector<GameObject*>& trees);
    static void MarkTree(GameObject& root, std::size_t tree);
    void Adopt(std::unique_ptr<GameObject> object);
    void Append(std::unique_ptr<GameObject> object);
    // Files a root in the name index by its place in the list of objects, or takes it out.
    void ListRoot(GameObject& root);
    void UnlistRoot(GameObject& root);
    // Where a root of this place in the list of objects stands among the roots.
    std::vector<GameObject*>::iterator RootPlace(std::uint64_t order);

    Engine& engine;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> objects;
    NameIndex rootNames;
    std::vector<GameObject*> roots;  // by sceneOrder, as objects holds them
    std::uint64_t nextOrder = 0;
    Environment environment;
};

}  // namespace fw
