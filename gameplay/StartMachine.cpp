#include "gameplay/StartMachine.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

namespace {
constexpr float kTiltSpeed = 30.0f;  // degrees per second
constexpr float kTiltTime = 1.5f;
constexpr float kLowered = kTiltSpeed * kTiltTime;
}  // namespace

StartMachine::StartMachine() {
    Invokable("StartEnd", &StartMachine::StartEnd);
    Invokable("StopEnd", &StartMachine::StopEnd);
}

void StartMachine::Start() {
    start = false;
    stop = false;
}

void StartMachine::Update() {
    const float step = kTiltSpeed * GetTime().DeltaTime();
    float wanted = tilt;
    if (start) {
        wanted += step;
    }
    if (stop) {
        wanted -= step;
    }
    // The plough goes no lower than lowered and no higher than raised, however the lever is
    // worked.
    wanted = std::clamp(wanted, 0.0f, kLowered);
    Owner().GetTransform().Rotate({-(wanted - tilt), 0.0f, 0.0f});
    tilt = wanted;
}

void StartMachine::StartingMachine() {
    start = true;
    stop = false;
}

void StartMachine::StopMachine() {
    stop = true;
    start = false;
}

void StartMachine::StopHere() {
    // A lever worked again within the moment restarts the moment.
    CancelInvoke("StartEnd");
    CancelInvoke("StopEnd");
    Invoke("StartEnd", kTiltTime);
    Invoke("StopEnd", kTiltTime);
}

void StartMachine::StartEnd() {
    start = false;
}

void StartMachine::StopEnd() {
    stop = false;
}

}  // namespace fw
