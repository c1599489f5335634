#pragma once

namespace fw {

class GameObject;
class Input;

// An engine service stepped by the frame loop (physics, pointer routing, audio, ...). Each hook
// runs at its place in the frame; see Engine::Step.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void ProcessInput(Input& /*input*/) {}
    virtual void FixedStep(float /*fixedDelta*/) {}
    virtual void EndFrame() {}
    // The object is about to be deleted: drop every reference to it.
    virtual void Forget(GameObject& /*object*/) {}
    // The loaded scene is about to go, all of it at once (each of its objects is then forgotten).
    virtual void BeforeSceneUnload() {}
};

}  // namespace fw
