/*
 * Runs the frame loop and keeps behaviours in step with the state of their objects. Step calls
 * hooks while walking lists that those hooks may grow, so entries are reached by index and
 * removals are only marked until Sweep drops them. Reconcile compares what a behaviour should be
 * with what it is and fires Awake, OnEnable or OnDisable for the difference. The lists hold raw
 * pointers, so destruction keeps one order: mark the tree, ProcessDestroyQueue for the hooks,
 * Sweep the lists, then DeleteObjects. FinishFrame does this at the end of Step and then turns to
 * a pending scene load.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/FrameRenderer.h"
#include "platform/core/StandardSystems.h"
#include "platform/device/Application.h"

namespace fw {

namespace {
// Float clocks drift by tiny amounts; a wait that is due within this margin is due.
constexpr double kDueMargin = 1e-5;
}  // namespace

Engine::Engine(Services s, const SceneRegistry& scenes)
    : services(s),
      registry(scenes),
      activeScene(std::make_unique<Scene>(*this, "")),
      persistentScene(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    InstallStandardSystems(*this);
}

Engine::~Engine() {
    // Torn down by hand so that OnDisable and OnDestroy still find the systems and both scenes.
    // Members go in reverse order of declaration, which would take the systems before the scenes.
    std::vector<GameObject*> doomed;
    for (Scene* scene : {activeScene.get(), persistentScene.get()}) {
        for (GameObject* root : scene->Roots()) {
            MarkForDestruction(*root);
        }
    }
    ProcessDestroyQueue(doomed);
    Sweep();
    DeleteObjects(doomed);
}

bool Engine::Boot(std::string_view sceneName) {
    // BuildScene dereferences what the registry finds, so an unknown name has to be stopped here.
    if (!registry.Has(sceneName)) {
        return false;
    }
    SwitchScene(std::string(sceneName));
    return true;
}

// The first pass compares addresses only. One type can have several type_info objects, for example
// across shared libraries, so a miss is tried again by equality before null is returned.
EngineSystem* Engine::FindSystem(const std::type_info& kind) const {
    for (const auto& [known, system] : systemsByType) {
        if (known == &kind) {
            return system;
        }
    }
    for (const auto& [known, system] : systemsByType) {
        if (*known == kind) {
            return system;
        }
    }
    return nullptr;
}

// The reference points into the vector and lasts until the next new kind is added, so it must be
// assigned at once. A second system of the same kind takes over the slot, while both stay in
// systems and keep running.
EngineSystem*& Engine::SystemSlot(const std::type_info& kind) {
    for (auto& [known, system] : systemsByType) {
        if (*known == kind) {
            return system;
        }
    }
    return systemsByType.emplace_back(&kind, nullptr).second;
}

void Engine::Step(float realDelta) {
    time.Advance(realDelta);
    input.BeginFrame();
    for (auto& system : systems) {
        system->ProcessInput(input);
    }
    // DueHooks asks for started, so a behaviour queued before this point can get Start and Update
    // in the same frame. One first enabled during Update waits for the next frame.
    RunStarts();
    RunFixedSteps();
    RunUpdates([](Behaviour& b) { b.Update(); });
    RunRoutines();
    RunDelayedCalls();
    // Placed between the two update walks: an object whose delay runs out now has had its Update
    // but gets no LateUpdate.
    RunDelayedDestroys();
    RunUpdates([](Behaviour& b) { b.LateUpdate(); });
    if (renderer) {
        renderer->Render(*this);
    }
    input.EndFrame();
    for (auto& system : systems) {
        system->EndFrame();
    }
    // Last, because rendering and the systems' EndFrame may still reach objects that were marked
    // during the frame.
    FinishFrame();
}

template <class Hook>
void Engine::RunUpdates(Hook hook) {
    // Behaviours added during the walk are appended and wait for the next frame.
    const std::size_t count = behaviours.size();
    // Only those due are visited, unasked, until any behaviour's due changes; from there the
    // walk goes over every behaviour after the last one visited, asking each, as a walk over
    // all would.
    if (std::exchange(runningChanged, false)) {
        // The flag is already cleared here, so a change made by a hook during the walk sets it
        // again and is noticed below.
        FindRunning();
    }
    std::size_t next = 0;
    for (const std::size_t i : runningAt) {
        if (runningChanged) {
            break;
        }
        hook(*behaviours[i]);
        next = i + 1;
    }
    if (!runningChanged) {
        return;
    }
    // With runningAt 0, 2, 4, suppose the hook of 2 enables 3, which has started before. The first
    // loop stops with next at 3, and this one asks 3 and 4. Had it enabled 1 instead, that place
    // is already passed and waits for the next walk.
    for (std::size_t i = next; i < count; ++i) {
        if (DueHooks(*behaviours[i])) {
            hook(*behaviours[i]);
        }
    }
}

bool Engine::DueHooks(const Behaviour& b) {
    // A marked object's behaviours stay running until Unhook, so destroyPending has to be asked
    // separately.
    return b.running && b.started && !b.destroyed && !b.Owner().destroyPending;
}

void Engine::FindRunning() {
    runningAt.clear();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (DueHooks(*behaviours[i])) {
            runningAt.push_back(i);
        }
    }
}

void Engine::RunStarts() {
    std::vector<Behaviour*> due;
    // Swapped out so that a Start which enables other behaviours can queue them without disturbing
    // this walk; they start next frame.
    due.swap(startQueue);
    for (Behaviour* b : due) {
        // Cleared even when the behaviour is skipped below, so that one disabled before its Start
        // can be queued again when it is enabled.
        b->startQueued = false;
        if (b->destroyed || !b->running || b->started || b->Owner().destroyPending) {
            continue;
        }
        // Set before the call, so that switching itself off and on inside Start does not queue a
        // second Start.
        b->started = true;
        runningChanged = true;
        b->Start();
    }
}

void Engine::RunFixedSteps() {
    const double step = time.FixedDeltaTime();
    fixedAccumulator += time.DeltaTime();
    // With a step of 0.02 and frames of 0.05, the first frame runs two steps and carries 0.01, and
    // the next runs three and carries nothing. A step taken early by the margin leaves a tiny
    // negative remainder, so no time is lost. The step must be above zero for the loop to end.
    while (fixedAccumulator + kDueMargin >= step) {
        fixedAccumulator -= step;
        for (auto& system : systems) {
            system->FixedStep(static_cast<float>(step));
        }
    }
}

// ---- lifecycle -------------------------------------------------------------------------

void Engine::OnAttached(Component& component) {
    Behaviour* b = component.AsBehaviour();
    if (!b) {
        return;
    }
    // Behaviours without frame hooks stay off the walked list but still go through Reconcile for
    // Awake, OnEnable and Start.
    if (b->HasFrameHooks()) {
        behaviours.push_back(b);
        runningChanged = true;
    }
    Reconcile(*b);
}

void Engine::OnEnabledChanged(Behaviour& behaviour) {
    Reconcile(behaviour);
}

void Engine::OnActivityChanged(GameObject& root) {
    // Deactivating an object cancels its routines for good, whereas disabling one behaviour leaves
    // them running. It happens before OnDisable, and StartRoutine refuses inactive objects, so
    // that hook cannot start new ones. Delayed calls are not cancelled here.
    if (!root.activeInHierarchy) {
        for (Behaviour* b : root.GetComponents<Behaviour>()) {
            StopAllRoutines(*b);
        }
    }
    // A hook may attach components during the walk, so the length is taken first.
    const std::size_t count = root.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = root.components[i]->AsBehaviour()) {
            Reconcile(*b);
        }
    }
}

void Engine::Reconcile(Behaviour& b) {
    GameObject& object = b.Owner();
    // Nothing fires while a scene is being built or a copy assembled. No event is lost, because
    // ReconcileTree later compares the state as it then stands.
    if (!live || hooksHeld > 0 || b.destroyed || object.destroyPending) {
        return;
    }
    if (object.activeInHierarchy && !b.awoken) {
        // Set before the hook, so that a nested Reconcile caused by Awake does not wake it again.
        b.awoken = true;
        b.Awake();
        if (b.destroyed || object.destroyPending) {
            return;
        }
    }
    // Read after Awake, which may have changed these: a behaviour that disables itself in Awake
    // gets no OnEnable.
    const bool shouldRun = b.awoken && b.enabled && object.activeInHierarchy;
    if (shouldRun == b.running) {
        return;
    }
    // Updated before either hook, so a nested change is compared with the new state. If OnEnable
    // disables the behaviour, the inner call fires OnDisable at once.
    b.running = shouldRun;
    runningChanged = true;
    if (!shouldRun) {
        b.OnDisable();
        return;
    }
    b.OnEnable();
    // Start comes once in a lifetime, however often the behaviour is enabled. If OnEnable has
    // disabled it again it is still queued, and RunStarts skips it.
    if (!b.started && !b.startQueued) {
        b.startQueued = true;
        startQueue.push_back(&b);
    }
}

// An object's components wake before those of its children. Each gets Awake and OnEnable together
// before the next is asked, so an Awake cannot count on later components having awoken.
void Engine::ReconcileTree(GameObject& object) {
    const std::size_t count = object.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Behaviour* b = object.components[i]->AsBehaviour()) {
            Reconcile(*b);
        }
    }
    for (GameObject* child : object.Children()) {
        ReconcileTree(*child);
    }
}

// ---- scenes ----------------------------------------------------------------------------

void Engine::LoadScene(std::string_view sceneName) {
    if (!registry.Has(sceneName)) {
        Log("Scene '" + std::string(sceneName) + "' is not registered; load ignored");
        return;
    }
    // The latest request wins. A synchronous load also drops a waiting asynchronous one, whose
    // AsyncLoad then stays short of isDone.
    pendingScene = std::string(sceneName);
    pendingAsync.reset();
    asyncFramesLeft = 0;
}

std::shared_ptr<const AsyncLoad> Engine::LoadSceneAsync(std::string_view sceneName) {
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = std::string(sceneName);
    // The caller still gets a load object, not null, but its progress stays at 0 and isDone stays
    // false.
    if (!registry.Has(sceneName)) {
        Log("Scene '" + load->sceneName + "' is not registered; load ignored");
        return load;
    }
    pendingScene = load->sceneName;
    pendingAsync = load;
    // Asked for during frame 10, the load shows 0.9 at the end of frame 10, and the switch comes
    // at the end of frame 11.
    asyncFramesLeft = 1;
    return load;
}

// Kept behaviours hear of the unload first, then the systems, while the old scene is still whole.
// Its objects are then unhooked, swept and deleted before the new scene is built.
void Engine::SwitchScene(const std::string& name) {
    // Unload hooks may create or destroy objects.
    const std::vector<GameObject*> kept = persistentScene->Roots();
    for (GameObject* root : kept) {
        for (Behaviour* b : root->GetComponentsInChildren<Behaviour>()) {
            if (b->awoken && !b->destroyed) {
                b->OnSceneUnload();
            }
        }
    }
    for (auto& system : systems) {
        system->BeforeSceneUnload();
    }
    std::vector<GameObject*> doomed;
    for (GameObject* root : activeScene->Roots()) {
        MarkForDestruction(*root);
    }
    ProcessDestroyQueue(doomed);
    Sweep();
    DeleteObjects(doomed);
    BuildScene(name);
}

void Engine::BuildScene(const std::string& name) {
    // Holds back every hook while the builder runs, so that an Awake can find objects that are
    // created after its own.
    live = false;
    activeScene = std::make_unique<Scene>(*this, name);
    (*registry.Find(name))(*activeScene);
    live = true;
    // Waking may create or destroy objects.
    const std::vector<GameObject*> built = activeScene->Roots();
    // These pointers stay good if a hook destroys a later root: Destroy only marks it, and
    // Reconcile then passes it over.
    for (GameObject* root : built) {
        ReconcileTree(*root);
    }
}

void Engine::KeepAcrossLoads(GameObject& object) {
    // Given a child, this climbs to the top and moves the whole tree.
    GameObject* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    if (&root->GetScene() == persistentScene.get()) {
        return;
    }
    std::vector<GameObject*> subtree{root};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (GameObject* child : subtree[i]->Children()) {
            subtree.push_back(child);
        }
    }
    Scene& from = root->GetScene();
    for (GameObject* o : subtree) {
        persistentScene->Adopt(from.Take(*o));
        // DeleteObjects chooses the scene to remove from by GetScene(), so this must change
        // together with the scene that holds the object.
        o->scene = persistentScene.get();
    }
}

GameObject* Engine::Find(std::string_view path) const {
    // One change of revision empties the whole cache, which also discards pointers remembered
    // under the old names.
    if (foundAt != NameIndex::Revision()) {
        foundByPath.clear();
        foundAt = NameIndex::Revision();
    }
    if (const auto known = foundByPath.find(path); known != foundByPath.end()) {
        return known->second;
    }
    GameObject* found = activeScene->Find(path);
    found = found ? found : persistentScene->Find(path);
    // A miss is kept as null too, so asking repeatedly for an absent object searches only once per
    // revision.
    foundByPath.emplace(std::string(path), found);
    return found;
}

// ---- objects ---------------------------------------------------------------------------

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
    Scene& scene = parent ? parent->GetScene() : *activeScene;
    // Without the hold, each attached component could wake before the copy has its children and
    // its active state. A count lets calls nest without the inner one ending the outer hold.
    ++hooksHeld;
    GameObject& copy = scene.CreateObject(original.Name(), parent);
    copy.SetTag(original.Tag());
    // Local values are copied, so under another parent the copy keeps its offset from that parent,
    // not its place in the world.
    copy.GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
    copy.GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
    copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    CopyChildren(original, copy);
    copy.SetActive(original.ActiveSelf());
    --hooksHeld;
    // When a scene builder makes the copy, this does nothing, and the walk in BuildScene wakes it
    // with the rest of that scene.
    ReconcileTree(copy);
    return copy;
}

void Engine::CopyChildren(const GameObject& from, GameObject& to) {
    for (const auto& component : from.Components()) {
        // Components whose Clone returns null are left out of the copy.
        if (auto clone = component->Clone()) {
            to.Attach(std::move(clone));
        }
    }
    for (GameObject* child : from.Children()) {
        GameObject& childCopy = to.GetScene().CreateObject(child->Name(), &to);
        childCopy.SetTag(child->Tag());
        childCopy.GetTransform().SetLocalPosition(child->GetTransform().LocalPosition());
        childCopy.GetTransform().SetLocalRotation(child->GetTransform().LocalRotation());
        childCopy.GetTransform().SetLocalScale(child->GetTransform().LocalScale());
        CopyChildren(*child, childCopy);
        childCopy.SetActive(child->ActiveSelf());
    }
}

void Engine::Destroy(GameObject& object, float delay) {
    // A delay of zero or less marks at once. A delayed object keeps its hooks until it is due, and
    // Unhook removes the entry if the object goes earlier.
    if (delay > 0.0f) {
        delayedDestroys.push_back({&object, time.Now() + delay});
        return;
    }
    MarkForDestruction(object);
}

void Engine::MarkForDestruction(GameObject& object) {
    if (object.destroyPending) {
        return;
    }
    runningChanged = true;  // its behaviours get no more hooks
    // The whole subtree is flagged now, so hooks stop for children too, but only the top is queued
    // because Unhook walks down from it.
    std::vector<GameObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->destroyPending = true;
        for (const Transform* child : subtree[i]->GetTransform().Children()) {
            subtree.push_back(&child->Owner());
        }
    }
    destroyQueue.push_back(&object);
}

void Engine::ProcessDestroyQueue(std::vector<GameObject*>& doomed) {
    // OnDestroy may destroy further objects; keep going until nothing is left.
    while (!destroyQueue.empty()) {
        std::vector<GameObject*> batch;
        // Emptying the queue first lets a hook mark more objects while this batch is walked; they
        // form the next round.
        batch.swap(destroyQueue);
        for (GameObject* object : batch) {
            Unhook(*object);
            doomed.push_back(object);
        }
    }
}

void Engine::Unhook(GameObject& object) {
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
        // Only marks the entries. They point at this behaviour, so Sweep has to drop them before
        // it is deleted.
        CancelAllOf(*b);
        if (b->running) {
            b->running = false;
            runningChanged = true;
            b->OnDisable();
        }
        // A behaviour that never awoke gets no OnDestroy, so the hook can rely on what Awake set
        // up.
        if (b->awoken) {
            b->OnDestroy();
        }
        b->destroyed = true;
        runningChanged = true;
        sweepDue = true;
    }
    // After the hooks, so that OnDisable and OnDestroy run before the systems let go of the
    // object.
    for (auto& system : systems) {
        system->Forget(object);
    }
    std::erase_if(delayedDestroys, [&](const DelayedDestroy& d) { return d.object == &object; });
    for (GameObject* child : object.Children()) {
        Unhook(*child);
    }
}

void Engine::DeleteObjects(const std::vector<GameObject*>& doomed) {
    // A doomed object under a doomed parent goes with its parent.
    std::vector<GameObject*> roots;
    for (GameObject* object : doomed) {
        // If a child was destroyed and later its parent, both are in doomed; the child is skipped
        // here.
        if (!object->Parent() || !object->Parent()->destroyPending) {
            roots.push_back(object);
        }
    }
    // One pass over each scene's objects, however many trees go.
    std::vector<std::pair<Scene*, std::vector<GameObject*>>> byScene;
    for (GameObject* root : roots) {
        // Cuts the tree loose from a parent that stays before its objects are removed.
        root->GetTransform().SetParent(nullptr, false);
        Scene* scene = &root->GetScene();
        const auto known = std::find_if(byScene.begin(), byScene.end(), [scene](const auto& entry) {
            return entry.first == scene;
        });
        if (known == byScene.end()) {
            byScene.push_back({scene, {root}});
        } else {
            known->second.push_back(root);
        }
    }
    for (auto& [scene, trees] : byScene) {
        scene->RemoveTrees(trees);
    }
}

void Engine::Sweep() {
    // Most frames nothing went: the lists are not walked then.
    if (!std::exchange(sweepDue, false)) {
        return;
    }
    // The test reads through the pointer, which is why Sweep must run before DeleteObjects.
    std::erase_if(behaviours, [](const Behaviour* b) { return b->destroyed; });
    // Erasing shifts the places that runningAt holds.
    runningChanged = true;
    std::erase_if(startQueue, [](const Behaviour* b) { return b->destroyed; });
    std::erase_if(delayedCalls, [](const DelayedCall& c) { return c.cancelled; });
    // The handles do not free their coroutines, so erasing an entry alone would leak one. Freeing
    // waits until here because a routine may stop itself, and a coroutine must not be destroyed
    // while it runs.
    for (RoutineEntry& entry : routines) {
        if (entry.cancelled) {
            DestroyChain(entry.handle);
        }
    }
    std::erase_if(routines, [](const RoutineEntry& e) { return e.cancelled; });
}

void Engine::FinishFrame() {
    std::vector<GameObject*> doomed;
    ProcessDestroyQueue(doomed);
    Sweep();
    DeleteObjects(doomed);
    if (pendingScene.empty()) {
        return;
    }
    if (asyncFramesLeft > 0) {
        // An asynchronous load shows one frame of progress before the switch.
        pendingAsync->progress = 0.9f;
        --asyncFramesLeft;
        return;
    }
    // Cleared before the switch, so that a LoadScene made by a hook of the new scene is kept for
    // the next frame's end.
    const std::string name = std::exchange(pendingScene, {});
    SwitchScene(name);
    if (pendingAsync) {
        pendingAsync->progress = 1.0f;
        pendingAsync->isDone = true;
        pendingAsync.reset();
    }
}

// ---- routines --------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) {
        // Ids count from 1, so 0 means that nothing was started.
        return 0;
    }
    if (!owner.Owner().activeInHierarchy || owner.destroyed) {
        Log("Routine not started: object '" + owner.Owner().Name() + "' is inactive");
        return 0;
    }
    const RoutineId id = nextRoutineId++;
    const Routine::Handle handle = routine.Release();
    // Listed before its first step, so that the step can already cancel it through
    // StopAllRoutines. The local handle is used from here on, since that step may start other
    // routines and move the entries.
    routines.push_back({&owner, id, handle, false});
    Resume(handle);
    if (handle.done()) {
        StopRoutine(owner, id);
    }
    return id;
}

// An id that is 0, already swept or owned by another behaviour matches nothing and is ignored.
void Engine::StopRoutine(const Behaviour& owner, RoutineId id) {
    for (RoutineEntry& entry : routines) {
        if (entry.id == id && entry.owner == &owner) {
            entry.cancelled = true;
            sweepDue = true;
        }
    }
}

void Engine::StopAllRoutines(const Behaviour& owner) {
    for (RoutineEntry& entry : routines) {
        if (entry.owner == &owner) {
            entry.cancelled = true;
            sweepDue = true;
        }
    }
}

void Engine::CancelAllOf(const Behaviour& owner) {
    StopAllRoutines(owner);
    CancelInvoke(owner, {}, true);
}

void Engine::Resume(Routine::Handle handle) {
    handle.resume();
    if (handle.done()) {
        return;
    }
    auto& promise = handle.promise();
    if (promise.wait != Routine::WaitKind::Child) {
        Arm(promise);
        return;
    }
    // A routine awaited as a child runs its first step at once, like a started one.
    Resume(promise.child);
    // A child that ends without waiting costs no frame: it is freed, and the parent goes on within
    // the same call.
    if (promise.child.done()) {
        DestroyChain(std::exchange(promise.child, {}));
        promise.wait = Routine::WaitKind::None;
        Resume(handle);
    }
}

void Engine::Arm(Routine::promise_type& promise) {
    promise.armedFrame = time.FrameCount();
    // A resume time already known is kept. Tick clears the flag before resuming, so the next wait
    // computes its own: 2 seconds armed at 10.0 gives 12.0.
    if (promise.resumeAtKnown) {
        return;
    }
    if (promise.wait == Routine::WaitKind::ScaledSeconds) {
        promise.resumeAt = time.Now() + promise.seconds;
    } else if (promise.wait == Routine::WaitKind::UnscaledSeconds) {
        promise.resumeAt = time.UnscaledNow() + promise.seconds;
    }
    promise.resumeAtKnown = true;
}

bool Engine::Due(Routine::promise_type& promise) {
    // A wait armed in frame 7 is not due before frame 8, even one of zero seconds.
    if (promise.armedFrame >= time.FrameCount()) {
        return false;
    }
    switch (promise.wait) {
        case Routine::WaitKind::ScaledSeconds:
            return time.Now() + kDueMargin >= promise.resumeAt;
        case Routine::WaitKind::UnscaledSeconds:
            return time.UnscaledNow() + kDueMargin >= promise.resumeAt;
        case Routine::WaitKind::Until:
            return promise.until();
        default:
            return true;
    }
}

bool Engine::Tick(Routine::Handle handle) {
    auto& promise = handle.promise();
    // If A awaits B and B awaits C, only C's wait is tested. When C ends, B resumes in the same
    // call, and if that ends B, A resumes too.
    if (promise.wait == Routine::WaitKind::Child) {
        if (!Tick(promise.child)) {
            return false;
        }
        DestroyChain(std::exchange(promise.child, {}));
        promise.wait = Routine::WaitKind::None;
        promise.resumeAtKnown = false;
        Resume(handle);
        return handle.done();
    }
    if (!Due(promise)) {
        return false;
    }
    promise.resumeAtKnown = false;
    Resume(handle);
    return handle.done();
}

void Engine::RunRoutines() {
    // Routines started during the walk have already taken their first step and are left for the
    // next frame.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines[i].cancelled) {
            continue;
        }
        const Routine::Handle handle = routines[i].handle;
        if (Tick(handle)) {
            routines[i].cancelled = true;
            sweepDue = true;
        }
    }
}

void Engine::DestroyChain(Routine::Handle handle) {
    if (!handle) {
        return;
    }
    // The child goes first, because the promise that names it is destroyed with its parent.
    DestroyChain(std::exchange(handle.promise().child, {}));
    handle.destroy();
}

// ---- delayed calls ---------------------------------------------------------------------

void Engine::Invoke(Behaviour& owner, std::string_view name, float delay, float interval) {
    if (!owner.invokables.contains(std::string(name))) {
        Log("Invoke: '" + owner.Owner().Name() + "' has no operation named '" + std::string(name) +
            "'");
        return;
    }
    // The frame is recorded so that a call with no delay still waits for the next frame.
    delayedCalls.push_back(
        {&owner, std::string(name), time.Now() + delay, interval, time.FrameCount(), false});
}

void Engine::CancelInvoke(const Behaviour& owner, std::string_view name, bool all) {
    for (DelayedCall& call : delayedCalls) {
        if (call.owner == &owner && (all || call.name == name)) {
            // Marked rather than erased, since RunDelayedCalls may be walking the list.
            call.cancelled = true;
            sweepDue = true;
        }
    }
}

bool Engine::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(delayedCalls.begin(), delayedCalls.end(), [&](const DelayedCall& c) {
        // A single call is marked before it runs, so it no longer counts during its own run; a
        // repeating one does.
        return c.owner == &owner && !c.cancelled && c.name == name;
    });
}

void Engine::RunDelayedCalls() {
    const std::size_t count = delayedCalls.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayedCalls[i];
        if (call.cancelled || call.armedFrame >= time.FrameCount() ||
            time.Now() + kDueMargin < call.due) {
            continue;
        }
        if (call.interval > 0.0f) {
            // Counted from the due time, not from now, so lateness does not add up: due at 1.0
            // with interval 0.5 and run at 1.2, the next is due at 1.5. After a long frame, missed
            // calls catch up one per frame.
            call.due += call.interval;
        } else {
            call.cancelled = true;
            sweepDue = true;
        }
        Behaviour* owner = call.owner;
        const std::string name = call.name;  // the call may add entries and move this one
        owner->CallByName(name);
    }
}

void Engine::RunDelayedDestroys() {
    std::vector<GameObject*> due;
    std::erase_if(delayedDestroys, [&](const DelayedDestroy& d) {
        if (time.Now() + kDueMargin < d.due) {
            return false;
        }
        due.push_back(d.object);
        return true;
    });
    // An object given two delays may be listed twice; the second mark returns early.
    for (GameObject* object : due) {
        MarkForDestruction(*object);
    }
}

void Engine::Log(std::string_view line) {
    if (services.application) {
        services.application->Log(line);
        return;
    }
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace fw
