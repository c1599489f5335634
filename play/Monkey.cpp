/*
 * Plays a game with random input, one frame at a time, and stops at the first broken invariant.
 * The static runs mix a seed from the run, scene and store, then boot game after game on one store
 * until the frame budget is spent or something fails. In each frame Act first ends the presses
 * that have run out and then perhaps starts a new one, after which the game steps and the
 * invariants are checked. Random choices come from one seeded generator, so adding, dropping or
 * reordering a draw changes what an old seed replays.
 */
#include "play/Monkey.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/InputMap.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDrawList.h"
#include "play/HeadlessGame.h"

namespace fw {

namespace {

// One action is started in about this many frames.
constexpr std::uint32_t kActEvery = 3;
constexpr int kLongestTap = 8;
// Now and then a press is held long enough for the hold-to-fill tasks and the pedals.
constexpr int kLongestHold = 240;
constexpr int kLongestDrag = 30;
// The limit holds for each axis in either direction, so a diagonal drag can ask for about 566
// pixels.
constexpr float kLongestDragPixels = 400.0f;
constexpr int kLongestKeyHold = 180;
// A short drive on the pad, then another.
constexpr int kPadEvery = 45;
constexpr int kShortestRest = 60;
constexpr int kLongestRest = 900;

// The keys that drive, steer, pause, confirm and switch things in play.
constexpr std::array kKeys{Key::Up, Key::Down, Key::Left,  Key::Right, Key::W,
                           Key::A,  Key::S,    Key::D,     Key::E,     Key::C,
                           Key::R,  Key::Q,    Key::Enter, Key::Space, Key::Escape};

// One FNV-1a round for each byte, starting from the hash passed in, so that calls chain and one
// value covers several names. The cast keeps bytes above 127 from being sign-extended where char
// is signed, which would give another hash and so another run.
std::uint64_t NameHash(std::string_view text, std::uint64_t hash) {
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return hash;
}

std::string Point(glm::vec2 at) {
    std::string text = std::to_string(static_cast<int>(at.x));
    text += ',';
    text += std::to_string(static_cast<int>(at.y));
    return text;
}

}  // namespace

std::string Monkey::Play(HeadlessGame& played, int frames) {
    game = &played;
    // A new game has seen no presses, so fingers, keys and rest start empty; frame, random and
    // actions carry on from the game before.
    fingers = {};
    heldKeys.clear();
    restFrames = 0;
    GameInvariants invariants(played);
    invariants.Begin();
    // frames is a total for the monkey, not for this call: with 1000 asked and a quit after 400,
    // the next call starts at frame 400 and plays at most 600 more.
    for (; frame < frames && !played.App().QuitRequested(); ++frame) {
        Act();
        played.Step(1, kFrameDelta);
        const std::string broken = invariants.Check();
        if (!broken.empty()) {
            return "frame " + std::to_string(frame) + " in '" +
                   played.GetEngine().LoadedSceneName() + "': " + broken + "\nlast actions:\n" +
                   Recent();
        }
    }
    return {};
}

Monkey::Result Monkey::Play(const SceneRegistry& scenes, const Run& run,
                            MonkeyStores::Shape shape) {
    MemoryPreferenceStore prefs;
    MonkeyStores::Fill(shape, prefs);
    return Play(scenes, run, prefs, MonkeyStores::Name(shape));
}

Monkey::Result Monkey::Play(const SceneRegistry& scenes, const Run& run, PreferenceStore& prefs,
                            std::string_view storeName) {
    Result result;
    const std::string where = "seed " + std::to_string(run.seed) + ", scene " + run.scene +
                              ", store " + std::string(storeName);
    const std::uint64_t seed = SeededRandom::Mix(
        run.seed, NameHash(storeName, NameHash(run.scene, 0xCBF29CE484222325ull)));
    // One monkey serves the whole run: a new one per game would repeat the same draws from frame 0
    // after a restart.
    Monkey monkey(seed);
    // A quit from the menu ends that game; the player starts it again on the same store.
    while (result.held && monkey.Frames() < run.frames) {
        HeadlessGame game(scenes, {.prefs = &prefs, .localAds = true});
        if (!game.Boot(run.scene)) {
            result.held = false;
            result.report = "monkey: " + where + ": the scene could not be started\n";
            break;
        }
        const std::string broken = monkey.Play(game, run.frames);
        if (!broken.empty()) {
            result.held = false;
            result.report = "monkey: " + where + ", " + broken;
        }
    }
    result.frames = monkey.Frames();
    return result;
}

void Monkey::Act() {
    // Releases come before new presses. The other way round, a one-frame tap would be counted down
    // and lifted before the game had stepped with the finger down.
    MoveFingers();
    ReleaseKeys();
    // Placed above the rest check, so the pad gets new values at frames 0, 45, 90 and so on even
    // while the hands are off.
    if (frame % kPadEvery == 0) {
        SteerPad();
    }
    if (restFrames > 0) {
        --restFrames;
        return;
    }
    if (!random.OneIn(kActEvery)) {
        return;
    }
    // The limits below are cumulative: of 100 picks 3 rest, 37 press, 12 drag, 14 tap, 10 set a
    // slider, 3 toggle the network and 21 hold a key.
    const std::uint32_t pick = random.Below(100);
    if (pick < 3) {
        // Hands off for a while, so walks, timers and fills run their course.
        restFrames = random.Between(kShortestRest, kLongestRest);
        Note("rest for " + std::to_string(restFrames) + " frames");
    } else if (pick < 40) {
        PressControl(false);
    } else if (pick < 52) {
        PressControl(true);
    } else if (pick < 66) {
        TapPoint();
    } else if (pick < 76) {
        SetSlider();
    } else if (pick < 79) {
        ToggleNetwork();
    } else {
        HoldKey();
    }
}

void Monkey::MoveFingers() {
    Input& input = game->GetEngine().GetInput();
    for (int id = 0; id < kFingers; ++id) {
        Finger& finger = fingers[static_cast<std::size_t>(id)];
        if (!finger.down) {
            continue;
        }
        // The count drops before the move, so a drag of 10 frames moves on nine of them and lifts
        // on the tenth, where it last stood.
        if (--finger.framesLeft <= 0) {
            input.PushPointer({id, PointerPhase::Up, finger.at});
            finger.down = false;
            continue;
        }
        if (finger.step != glm::vec2(0.0f)) {
            finger.at += finger.step;
            input.PushPointer({id, PointerPhase::Move, finger.at});
        }
    }
}

void Monkey::ReleaseKeys() {
    Input& input = game->GetEngine().GetInput();
    // Counting down, releasing and forgetting a key happen together, so an entry in heldKeys
    // stands for a key that is still down.
    std::erase_if(heldKeys, [&input](HeldKey& held) {
        if (--held.framesLeft > 0) {
            return false;
        }
        input.SetKey(held.key, false);
        return true;
    });
}

void Monkey::PressControl(bool drag) {
    int id = 0;
    Finger* finger = FreeFinger(id);
    if (!finger) {
        return;
    }
    // Built anew for each action because the screen may have changed. controls points into its
    // entries, so list has to live until the note is written.
    const UiDrawList list = UiDrawList::Build(game->GetEngine());
    std::vector<const UiDrawList::Entry*> controls;
    for (const UiDrawList::Entry& entry : list.Entries()) {
        if (GameInvariants::TakesPointer(*entry.object) &&
            !entry.rect.Intersect(entry.clip).IsEmpty()) {
            controls.push_back(&entry);
        }
    }
    if (controls.empty()) {
        return;
    }
    const UiDrawList::Entry& control =
        *controls[random.Below(static_cast<std::uint32_t>(controls.size()))];
    const Rect visible = control.rect.Intersect(control.clip);
    // Stays a tenth of the size away from the edges of the visible part: one that starts at x 50
    // and is 100 wide is hit between 60 and 140.
    const glm::vec2 at = visible.min + visible.size * glm::vec2(0.1f + 0.8f * random.Unit(),
                                                                0.1f + 0.8f * random.Unit());
    if (drag) {
        const int frames = random.Between(2, kLongestDrag);
        const glm::vec2 delta((random.Unit() * 2.0f - 1.0f) * kLongestDragPixels,
                              (random.Unit() * 2.0f - 1.0f) * kLongestDragPixels);
        Down(id, *finger, at, delta / static_cast<float>(frames), frames);
        Note("drag '" + control.object->Path() + "' from " + Point(at) + " by " + Point(delta) +
             " over " + std::to_string(frames) + " frames, finger " + std::to_string(id));
        return;
    }
    const int frames = random.OneIn(5) ? random.Between(kLongestTap, kLongestHold)
                                       : random.Between(1, kLongestTap);
    Down(id, *finger, at, glm::vec2(0.0f), frames);
    Note("press '" + control.object->Path() + "' at " + Point(at) + " for " +
         std::to_string(frames) + " frames, finger " + std::to_string(id));
}

void Monkey::TapPoint() {
    int id = 0;
    Finger* finger = FreeFinger(id);
    if (!finger) {
        return;
    }
    const glm::vec2 screen(game->Device().ScreenSize());
    const glm::vec2 at(random.Unit() * screen.x, random.Unit() * screen.y);
    Down(id, *finger, at, glm::vec2(0.0f), 1);
    Note("tap " + Point(at) + ", finger " + std::to_string(id));
}

void Monkey::SetSlider() {
    int id = 0;
    Finger* finger = FreeFinger(id);
    if (!finger) {
        return;
    }
    std::vector<const Slider*> sliders;
    const UiDrawList list = UiDrawList::Build(game->GetEngine());
    for (const UiDrawList::Entry& entry : list.Entries()) {
        const Slider* slider = entry.object->GetComponent<Slider>();
        if (slider && slider->IsActiveAndEnabled()) {
            sliders.push_back(slider);
        }
    }
    if (sliders.empty()) {
        return;
    }
    const Slider& slider = *sliders[random.Below(static_cast<std::uint32_t>(sliders.size()))];
    const float value = slider.MinValue() + random.Unit() * (slider.MaxValue() - slider.MinValue());
    // Touches the place where the value sits instead of setting it, so the change goes through
    // pointer input like a player's.
    const glm::vec2 at = slider.PointForValue(value);
    Down(id, *finger, at, glm::vec2(0.0f), 1);
    Note("set slider '" + slider.Owner().Path() + "' to " + std::to_string(value) + " at " +
         Point(at) + ", finger " + std::to_string(id));
}

void Monkey::ToggleNetwork() {
    HeadlessDevice& device = game->Device();
    // Read from the device, so the toggle keeps no state of its own.
    const bool online = device.Reachability() != InternetReachability::NotReachable;
    device.SetReachability(online ? InternetReachability::NotReachable
                                  : InternetReachability::ViaLocalAreaNetwork);
    Note(online ? "network off" : "network on");
}

void Monkey::HoldKey() {
    const Key key = kKeys[random.Below(static_cast<std::uint32_t>(kKeys.size()))];
    const auto same = [key](const HeldKey& held) { return held.key == key; };
    // A second entry for a key would let the shorter count release it while the longer one still
    // ran.
    if (std::ranges::any_of(heldKeys, same)) {
        return;
    }
    const int frames = random.Between(1, kLongestKeyHold);
    game->GetEngine().GetInput().SetKey(key, true);
    heldKeys.push_back({key, frames});
    Note("hold key " + std::to_string(static_cast<int>(key)) + " for " + std::to_string(frames) +
         " frames");
}

// The pad's sticks and pedals drive every vehicle through the action map, as a player's would.
void Monkey::SteerPad() {
    InputMap& actions = game->GetEngine().GetInput().Actions();
    const float steer = random.Unit() * 2.0f - 1.0f;
    // The pedals are drawn independently, so throttle and brake can be down together.
    const float throttle = random.OneIn(3) ? 0.0f : random.Unit();
    const float brake = random.OneIn(4) ? random.Unit() : 0.0f;
    actions.Set(InputDevice::Gamepad, Action::Steer, steer);
    actions.Set(InputDevice::Gamepad, Action::Throttle, throttle);
    actions.Set(InputDevice::Gamepad, Action::Brake, brake);
    Note("pad steer " + std::to_string(steer) + ", throttle " + std::to_string(throttle) +
         ", brake " + std::to_string(brake));
}

// Takes the lowest free index and leaves it in id, which is also the pointer id sent to the input.
// With no finger free, id ends as kFingers, so callers check for null before they use it.
Monkey::Finger* Monkey::FreeFinger(int& id) {
    for (id = 0; id < kFingers; ++id) {
        if (!fingers[static_cast<std::size_t>(id)].down) {
            return &fingers[static_cast<std::size_t>(id)];
        }
    }
    return nullptr;
}

// finger must be the element of fingers at id, since MoveFingers sends later moves and the lift
// under that index.
void Monkey::Down(int id, Finger& finger, glm::vec2 at, glm::vec2 step, int frames) {
    finger = {true, at, step, frames};
    game->GetEngine().GetInput().PushPointer({id, PointerPhase::Down, at});
}

void Monkey::Note(std::string action) {
    actions.push_back("  frame " + std::to_string(frame) + ": " + std::move(action));
    // One entry is added at a time, so dropping one is enough to keep the limit.
    if (actions.size() > kActionsKept) {
        actions.pop_front();
    }
}

std::string Monkey::Recent() const {
    std::string text;
    for (const std::string& action : actions) {
        text += action + "\n";
    }
    return text;
}

}  // namespace fw
