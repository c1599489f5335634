#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

class Towable {
  public:
    virtual ~Towable() = default;
};
class Lamp : public Behaviour {};
class Plough : public Behaviour, public Towable {};
class Trailer : public Component, public Towable {};

// Asks, as it goes, whether its object still has a lamp.
class LampWatcher : public Behaviour {
  public:
    explicit LampWatcher(bool& sawLamp) : sawLamp(sawLamp) {}
    ~LampWatcher() override { sawLamp = Owner().GetComponent<Lamp>() != nullptr; }
    bool& sawLamp;
};

// The first component of the kind, found by casting each in turn.
template <class T>
T* FirstByCast(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

// Components are attached one by one; after each, every kind is asked for twice (the second
// answer is a kept one) and each answer is the first of its kind.
TEST(ComponentLookupTest, EachKindFindsItsFirstComponentAsComponentsArrive) {
    SceneRegistry scenes;
    scenes.Register("s", [](Scene& scene) { scene.CreateObject("Tractor"); });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("s"));
    GameObject& tractor = *game.Find("Tractor");
    const std::vector<std::function<void()>> attach = {
        [] {},
        [&] { tractor.AddComponent<Trailer>(); },
        [&] { tractor.AddComponent<Lamp>(); },
        [&] { tractor.AddComponent<Plough>(); },
        [&] { tractor.AddComponent<Lamp>(); },
    };
    for (std::size_t step = 0; step < attach.size(); ++step) {
        SCOPED_TRACE(step);
        attach[step]();
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(tractor.GetComponent<Component>(), FirstByCast<Component>(tractor));
            EXPECT_EQ(tractor.GetComponent<Behaviour>(), FirstByCast<Behaviour>(tractor));
            EXPECT_EQ(tractor.GetComponent<Lamp>(), FirstByCast<Lamp>(tractor));
            EXPECT_EQ(tractor.GetComponent<Plough>(), FirstByCast<Plough>(tractor));
            EXPECT_EQ(tractor.GetComponent<Towable>(), FirstByCast<Towable>(tractor));
        }
    }
}

TEST(ComponentLookupTest, AComponentGoingAfterAnotherNoLongerFindsIt) {
    bool sawLamp = true;
    SceneRegistry scenes;
    scenes.Register("s", [&sawLamp](Scene& scene) {
        GameObject& tractor = scene.CreateObject("Tractor");
        tractor.AddComponent<Lamp>();
        tractor.AddComponent<LampWatcher>(sawLamp);
    });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("s"));
    GameObject& tractor = *game.Find("Tractor");
    ASSERT_NE(tractor.GetComponent<Lamp>(), nullptr);
    game.GetEngine().Destroy(tractor);
    game.Step();
    EXPECT_FALSE(sawLamp);
}

}  // namespace
}  // namespace fw
