/*
 * Gives behaviours short calls for what the engine does, passing the behaviour itself along so the
 * engine knows whose routine or delayed call is meant. Only the enabled flag and the table of
 * named operations are handled here.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace fw {

// The lifecycle flags start afresh, so the copy is not taken for one that has already woken or
// started. Copied operations act on the copy, since each receives its behaviour as an argument.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabled(other.enabled), invokables(other.invokables) {}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // Stored before the engine is told, so that the engine finds the new value when it looks.
    enabled = value;
    GetEngine().OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && Owner().ActiveInHierarchy();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    return GetEngine().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
    GetEngine().StopRoutine(*this, id);
}

void Behaviour::StopAllRoutines() {
    GetEngine().StopAllRoutines(*this);
}

void Behaviour::Invoke(std::string_view name, float delay) {
    // An interval of 0 marks a call that does not repeat.
    GetEngine().Invoke(*this, name, delay, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float interval) {
    GetEngine().Invoke(*this, name, delay, interval);
}

void Behaviour::CancelInvoke(std::string_view name) {
    GetEngine().CancelInvoke(*this, name, false);
}

void Behaviour::CancelInvoke() {
    // The final true asks for all delayed calls of this behaviour, so the name is left empty.
    GetEngine().CancelInvoke(*this, {}, true);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return GetEngine().IsInvoking(*this, name);
}

bool Behaviour::CallByName(std::string_view name) {
    const auto it = invokables.find(std::string(name));
    if (it == invokables.end()) {
        return false;
    }
    it->second(*this);
    return true;
}

Scene& Behaviour::GetScene() const {
    return Owner().GetScene();
}

Services& Behaviour::GetServices() const {
    return GetEngine().GetServices();
}

Time& Behaviour::GetTime() const {
    return GetEngine().GetTime();
}

void Behaviour::DestroyOwner() {
    GetEngine().Destroy(Owner());
}

void Behaviour::KeepOwnerAcrossLoads() {
    GetEngine().KeepAcrossLoads(Owner());
}

}  // namespace fw
