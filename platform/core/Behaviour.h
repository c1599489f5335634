#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace fw {

class Collider;
class Scene;
class Time;
struct Collision;
struct PointerEvent;
struct Services;

using RoutineId = std::uint64_t;

// A component with lifecycle hooks, routines and delayed calls. The engine calls:
//  Awake      once, the first time its object is active in the scene;
//  OnEnable   every time it becomes enabled and its object active;
//  Start      once, just before the first Update it gets (the frame after it was first enabled);
//  Update / LateUpdate  every frame while enabled and active;
//  OnDisable  every time it stops being enabled and active;
//  OnDestroy  once, when its object is destroyed (only if it had woken).
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    Behaviour* AsBehaviour() final { return this; }
    const Behaviour* AsBehaviour() const final { return this; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    // Called on objects kept across loads before the scene they may point into goes away.
    virtual void OnSceneUnload() {}
    // False for a behaviour whose Update and LateUpdate do nothing, whatever it derives into:
    // the frame loop then never visits it (a field of colliders costs no frame time).
    virtual bool HasFrameHooks() const { return true; }

    // Pointer events reach the nearest object, from the pressed one upwards, that has a
    // behaviour answering true here.
    virtual bool HandlesPointer() const { return false; }
    // A handler that follows the finger from its first move (a wheel) rather than after the
    // drag threshold that keeps a shaky tap a tap.
    virtual bool DragsAtOnce() const { return false; }
    // A handler that is a surface to drag over a wide area, with controls meant to lie on it
    // (a turntable), rather than a control of its own (a wheel).
    virtual bool IsDragSurface() const { return false; }
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
    virtual void OnPointerClick(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}

    // Runs the routine at once up to its first wait; the engine resumes it between frames.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls the operation registered under name after delay seconds of scaled time.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float interval);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    // Runs a registered operation now; false when no operation has that name.
    bool CallByName(std::string_view name);

  protected:
    // Lists an operation that Invoke may call by name.
    template <class T>
    void Invokable(std::string name, void (T::*operation)()) {
        invokables[std::move(name)] = [operation](Behaviour& self) {
            (static_cast<T&>(self).*operation)();
        };
    }

    Scene& GetScene() const;
    Services& GetServices() const;
    Time& GetTime() const;

    // Makes this the single instance that survives scene loads; a later copy destroys its
    // object and answers false.
    template <class T>
    bool ClaimPersistentInstance(T*& instance) {
        if (instance && instance != this) {
            DestroyOwner();
            return false;
        }
        instance = static_cast<T*>(this);
        KeepOwnerAcrossLoads();
        return true;
    }

  private:
    friend class Engine;
    void DestroyOwner();
    void KeepOwnerAcrossLoads();

    // The flags lie next to the object's start, where the frame loop's call already reads.
    bool enabled = true;
    bool awoken = false;
    bool running = false;  // OnEnable called and OnDisable not yet
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
    std::unordered_map<std::string, std::function<void(Behaviour&)>> invokables;
};

}  // namespace fw
