#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/MovedTransforms.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace fw {

class FrameRenderer;

// Progress of an asynchronous scene load.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
};

// Runs the game: the loaded scene, the objects kept across loads, the clock, routines, delayed
// calls and the engine systems. One frame (Step):
//   input and pointer events -> pending Starts -> fixed physics steps with trigger and
//   collision events -> Update -> due routines and delayed calls -> LateUpdate -> render ->
//   destruction and scene switches that were asked for.
class Engine {
  public:
    Engine(Services services, const SceneRegistry& scenes);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Builds the first scene at once; false when no scene has that name.
    bool Boot(std::string_view sceneName);
    void Step(float realDelta);

    Time& GetTime() { return time; }
    Input& GetInput() { return input; }
    Services& GetServices() { return services; }
    const SceneRegistry& Scenes() const { return registry; }
    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }
    void SetRenderer(FrameRenderer* r) { renderer = r; }
    // Whether frames are drawn: not headless, nor while a bot plays undrawn. Work that only
    // shows on screen can skip itself when they are not.
    bool Draws() const { return renderer != nullptr; }
    // The transforms that moved since the physics world last took them.
    MovedTransforms& Moved() { return moved; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        EngineSystem*& slot = SystemSlot(typeid(T));
        slot = system.get();
        systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* System() const {
        return static_cast<T*>(FindSystem(typeid(T)));
    }

    // Scene switches happen at the end of the frame; an asynchronous one a frame later.
    // Unknown names are logged and ignored.
    void LoadScene(std::string_view sceneName);
    std::shared_ptr<const AsyncLoad> LoadSceneAsync(std::string_view sceneName);
    const std::string& LoadedSceneName() const { return activeScene->Name(); }

    // Marks the object and its children; they go at the end of the frame (or after delay
    // seconds of scaled time).
    void Destroy(GameObject& object, float delay = 0.0f);
    // A copy of the original and its children, under parent (or at the root of the scene).
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Moves a root object into the scene that survives loads.
    void KeepAcrossLoads(GameObject& object);
    // An object by path, in the loaded scene first, then among the kept ones.
    GameObject* Find(std::string_view path) const;

    // Lifecycle notifications from objects and behaviours.
    void OnAttached(Component& component);
    void OnActivityChanged(GameObject& root);
    void OnEnabledChanged(Behaviour& behaviour);

    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(const Behaviour& owner, RoutineId id);
    void StopAllRoutines(const Behaviour& owner);
    void Invoke(Behaviour& owner, std::string_view name, float delay, float interval);
    void CancelInvoke(const Behaviour& owner, std::string_view name, bool all);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;
    void Log(std::string_view line);

  private:
    struct RoutineEntry {
        Behaviour* owner;
        RoutineId id;
        Routine::Handle handle;
        bool cancelled;
    };
    struct DelayedCall {
        Behaviour* owner;
        std::string name;
        double due;
        float interval;
        std::uint64_t armedFrame;
        bool cancelled;
    };
    struct DelayedDestroy {
        GameObject* object;
        double due;
    };

    template <class Hook>
    void RunUpdates(Hook hook);
    void RunStarts();
    void FindRunning();
    static bool DueHooks(const Behaviour& b);
    void RunFixedSteps();
    void RunRoutines();
    void RunDelayedCalls();
    void RunDelayedDestroys();
    void FinishFrame();
    void SwitchScene(const std::string& name);
    void BuildScene(const std::string& name);
    void Reconcile(Behaviour& behaviour);
    void ReconcileTree(GameObject& object);
    void DestroyNow(GameObject& object);
    void Unhook(GameObject& object);
    void MarkForDestruction(GameObject& object);
    void ProcessDestroyQueue(std::vector<GameObject*>& doomed);
    void DeleteObjects(const std::vector<GameObject*>& doomed);
    void Sweep();
    void DestroyChain(Routine::Handle handle);
    void CancelAllOf(const Behaviour& owner);
    bool Tick(Routine::Handle handle);
    bool Due(Routine::promise_type& promise);
    void Arm(Routine::promise_type& promise);
    void Resume(Routine::Handle handle);
    void CopyChildren(const GameObject& from, GameObject& to);
    EngineSystem* FindSystem(const std::type_info& kind) const;
    EngineSystem*& SystemSlot(const std::type_info& kind);

    Services services;
    const SceneRegistry& registry;
    Time time;
    Input input;
    MovedTransforms moved;  // outlives the scenes, whose transforms drop out of it as they go
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    FrameRenderer* renderer = nullptr;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    // Few systems, asked for many times a frame: a short list compared by the kind's address
    // first costs less than hashing the kind's name.
    std::vector<std::pair<const std::type_info*, EngineSystem*>> systemsByType;
    // The answers of Find since the names of the scenes last changed: the game and its drivers
    // ask for the same few paths every frame.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    mutable std::unordered_map<std::string, GameObject*, PathHash, std::equal_to<>> foundByPath;
    mutable std::uint64_t foundAt = 0;

    std::vector<Behaviour*> behaviours;
    // The places in behaviours of those due their frame hooks when last looked (running,
    // started, not going); runningChanged says one of those facts changed for any behaviour,
    // or the list moved, since.
    std::vector<std::size_t> runningAt;
    bool runningChanged = true;
    std::vector<Behaviour*> startQueue;
    std::vector<RoutineEntry> routines;
    std::vector<DelayedCall> delayedCalls;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<GameObject*> destroyQueue;
    RoutineId nextRoutineId = 1;
    double fixedAccumulator = 0.0;
    bool live = false;
    bool sweepDue = false;  // something was destroyed or cancelled since the last sweep
    int hooksHeld = 0;
    std::string pendingScene;
    std::shared_ptr<AsyncLoad> pendingAsync;
    int asyncFramesLeft = 0;
};

}  // namespace fw
