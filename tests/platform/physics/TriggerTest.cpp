/*
 * Steps small scenes and checks which trigger enter and exit events their ContactLog components
 * record. A test gives PhysicsGame a lambda that builds the scene, asserts that it booted, moves
 * or switches objects, steps, and then looks the objects up by name. BuildZoneAndMover puts a log
 * on the zone, the mover and the sensor child, so one crossing can be checked from both sides.
 */
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace fw {
namespace {

constexpr glm::vec3 kZoneAt{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kOutside{-6.0f, 1.0f, 0.0f};

// A static trigger zone, and a kinematic mover with a solid box and a trigger sensor on a child.
void BuildZoneAndMover(Scene& scene, glm::vec3 moverAt) {
    // The zone is a cube of side 2 round x = 0, so it spans x from -1 to 1, and a mover at
    // kOutside starts well clear of it.
    BoxCollider& zone = AddBox(scene, "Zone", kZoneAt, glm::vec3(2.0f), true);
    zone.Owner().AddComponent<ContactLog>();
    GameObject& mover = scene.CreateObject("Mover");
    mover.GetTransform().SetPosition(moverAt);
    mover.AddComponent<Rigidbody>().SetKinematic(true);
    mover.AddComponent<BoxCollider>();
    mover.AddComponent<ContactLog>();
    BoxCollider& sensor = AddBox(scene, "Sensor", moverAt, glm::vec3(0.5f), true, &mover);
    sensor.Owner().AddComponent<ContactLog>();
}

// Makes 60 equal moves along x, with one step after each. From -6 to 6 that is 0.2 a step: the
// first position is -5.8, and counting from 1 makes the last one toX itself. The transform is
// written directly, so this also works while the mover is hidden.
void Slide(PhysicsGame& game, float fromX, float toX) {
    const int frames = 60;
    for (int i = 1; i <= frames; ++i) {
        const float x = fromX + (toX - fromX) * static_cast<float>(i) / frames;
        game.Object("Mover").GetTransform().SetPosition({x, 1.0f, 0.0f});
        game.Step();
    }
}

constexpr int kFieldSide = 15;  // crops a row, and rows
constexpr float kCropSpacing = 2.0f;
// Row 7, column 7 of the 15 by 15 field, since 112 = 7 * 15 + 7: the middle crop, with neighbours
// on all sides, at x = 14 and z = 14.
constexpr int kStandingCrop = 112;  // the crop the mover stands in
constexpr int kFarCrops = 300;      // a field planted first, away from the mover

// The index runs along x first and starts a new row along z every kFieldSide crops. Crops are 1
// wide and 2 apart, which leaves a gap of 1 between neighbours.
glm::vec3 CropSpot(int index, float offsetX = 0.0f) {
    return {static_cast<float>(index % kFieldSide) * kCropSpacing + offsetX, 0.5f,
            static_cast<float>(index / kFieldSide) * kCropSpacing};
}

void PlantCrops(Scene& scene, const char* prefix, int count, float offsetX) {
    for (int i = 0; i < count; ++i) {
        AddBox(scene, prefix + std::to_string(i), CropSpot(i, offsetX), glm::vec3(1.0f), true);
    }
}

void AddStandingMover(Scene& scene) {
    GameObject& mover = scene.CreateObject("Mover");
    mover.GetTransform().SetPosition(CropSpot(kStandingCrop));
    mover.AddComponent<Rigidbody>().SetKinematic(true);
    // At 0.5 wide the box reaches 0.25 from the crop's middle, well inside the crop's 0.5, so it
    // can touch no neighbour.
    mover.AddComponent<BoxCollider>().SetSize(glm::vec3(0.5f));
    mover.AddComponent<ContactLog>();
}

// A field of crop triggers arrives all at once, with the scene or later round a mover that
// stands still, or into a larger field: the mover hears the one crop it stands in, and a ray
// finds every crop.
TEST(TriggerTest, AFieldPlantedAtOnceIsMetWhereItStands) {
    struct Case {
        const char* name;
        bool plantedLater;
        int farCrops;
    };
    const Case cases[] = {
        {"with the scene", false, 0},
        {"round a standing mover", true, 0},
        {"into a larger field", true, kFarCrops},
    };
    const int crops = kFieldSide * kFieldSide;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsGame game([&c, crops](Scene& scene) {
            PlantCrops(scene, "Far", c.farCrops, -1000.0f);
            AddStandingMover(scene);
            if (!c.plantedLater) {
                PlantCrops(scene, "Crop", crops, 0.0f);
            }
        });
        ASSERT_TRUE(game.Booted());
        game.StepSeconds(0.25f);
        if (c.plantedLater) {
            PlantCrops(game.GetEngine().ActiveScene(), "Crop", crops, 0.0f);
            game.StepSeconds(0.25f);
        }
        // Comparing the whole list also catches a neighbour's entry or a second entry for the same
        // crop.
        EXPECT_EQ(game.Get<ContactLog>("Mover").entered,
                  std::vector<std::string>{"Crop" + std::to_string(kStandingCrop)});
        for (int i = 0; i < crops; ++i) {
            // Beside the mover's box, inside the crop's.
            const glm::vec3 above = CropSpot(i, 0.4f) + glm::vec3(0.0f, 5.0f, 0.0f);
            RaycastHit hit;
            // The ray starts at y = 5.5 and reaches down to -4.5, past the crop. Asserting keeps
            // hit.collider from being read after a miss.
            ASSERT_TRUE(game.World().Raycast(above, {0.0f, -1.0f, 0.0f}, 10.0f, hit, true)) << i;
            EXPECT_EQ(hit.collider->Owner().Name(), "Crop" + std::to_string(i));
        }
    }
}

TEST(TriggerTest, EachPassEntersAndExitsOnceOnBothSides) {
    PhysicsGame game([](Scene& scene) { BuildZoneAndMover(scene, kOutside); });
    ASSERT_TRUE(game.Booted());
    constexpr int kPasses = 6;
    for (int pass = 0; pass < kPasses; ++pass) {
        Slide(game, pass % 2 ? 6.0f : -6.0f, pass % 2 ? -6.0f : 6.0f);
    }
    const ContactLog& zone = game.Get<ContactLog>("Zone");
    const ContactLog& mover = game.Get<ContactLog>("Mover");
    const ContactLog& sensor = game.Get<ContactLog>("Mover/Sensor");
    // The zone hears about the mover's body and, separately, about the sensor riding on it.
    EXPECT_EQ(zone.Entries("Mover"), kPasses);
    EXPECT_EQ(zone.Entries("Sensor"), kPasses);
    EXPECT_EQ(zone.Exits("Mover"), kPasses);
    EXPECT_EQ(zone.Exits("Sensor"), kPasses);
    // The mover must hear the zone six times and nothing else, so its own sensor, riding along
    // with it, must not show up in its log.
    EXPECT_EQ(mover.entered, std::vector<std::string>(kPasses, "Zone"));
    EXPECT_EQ(mover.exited, std::vector<std::string>(kPasses, "Zone"));
    EXPECT_EQ(sensor.entered, std::vector<std::string>(kPasses, "Zone"));
    // The other side is handed over as its collider component.
    EXPECT_EQ(mover.enteredColliders.front(), &game.Get<BoxCollider>("Zone"));
}

TEST(TriggerTest, LeavingTheWorldIsSilentAndComingBackWhileInsideEntersOnce) {
    struct Case {
        const char* name;
        std::function<void(PhysicsGame&, bool)> setPresent;
    };
    const Case cases[] = {
        {"hide zone", [](PhysicsGame& g, bool on) { g.Object("Zone").SetActive(on); }},
        {"disable zone collider",
         [](PhysicsGame& g, bool on) { g.Get<BoxCollider>("Zone").SetEnabled(on); }},
        {"hide mover", [](PhysicsGame& g, bool on) { g.Object("Mover").SetActive(on); }},
        {"disable mover collider",
         [](PhysicsGame& g, bool on) { g.Get<BoxCollider>("Mover").SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsGame game([](Scene& scene) { BuildZoneAndMover(scene, kZoneAt); });
        ASSERT_TRUE(game.Booted());
        game.StepSeconds(0.5f);
        const ContactLog& zone = game.Get<ContactLog>("Zone");
        const ContactLog& mover = game.Get<ContactLog>("Mover");
        ASSERT_EQ(zone.Entries("Mover"), 1u);
        ASSERT_EQ(mover.Entries("Zone"), 1u);

        c.setPresent(game, false);
        game.StepSeconds(0.5f);
        // Moving while out of the world, even through the zone, reports nothing.
        Slide(game, 0.0f, 6.0f);
        // Coming back leaves the mover at x = 0, inside the zone, which the entry after the return
        // depends on.
        Slide(game, 6.0f, 0.0f);
        EXPECT_EQ(zone.Entries("Mover"), 1u);
        EXPECT_EQ(zone.Exits("Mover"), 0u);
        EXPECT_EQ(mover.Entries("Zone"), 1u);
        EXPECT_EQ(mover.Exits("Zone"), 0u);

        c.setPresent(game, true);
        game.StepSeconds(1.0f);
        // One entry from before and one from the return make 2, while exits stay at 0: entries and
        // exits need not balance once an object has been taken out.
        EXPECT_EQ(zone.Entries("Mover"), 2u);
        EXPECT_EQ(mover.Entries("Zone"), 2u);
        EXPECT_EQ(zone.Exits("Mover"), 0u);
    }
}

// Acts on the first trigger entry it hears.
class Collector : public Behaviour {
  public:
    enum class Act { HideOther, DestroyOther, HideSelf };
    explicit Collector(Act act) : act(act) {}
    // The action runs inside the callback itself. The entry is counted first, so heard includes
    // the one that hides this object.
    void OnTriggerEnter(Collider& other) override {
        ++heard;
        if (act == Act::HideOther) {
            other.Owner().SetActive(false);
        } else if (act == Act::DestroyOther) {
            GetEngine().Destroy(other.Owner());
        } else {
            Owner().SetActive(false);
        }
    }
    Act act;
    int heard = 0;
};

TEST(TriggerTest, CallbacksMayHideOrDestroyEitherSide) {
    for (const Collector::Act act :
         {Collector::Act::HideOther, Collector::Act::DestroyOther, Collector::Act::HideSelf}) {
        SCOPED_TRACE(static_cast<int>(act));
        PhysicsGame game([act](Scene& scene) {
            BuildZoneAndMover(scene, kOutside);
            for (const float x : {-2.0f, 2.0f}) {
                // The pickups reach 0.25 either side of -2 and 2. The sensor, just as wide, leaves
                // PickupA at x = -1.5 and reaches the zone at -1.25, so entries come one at a time
                // in a fixed order.
                AddBox(scene, x < 0 ? "PickupA" : "PickupB", {x, 1.0f, 0.0f}, glm::vec3(0.5f), true)
                    .Owner()
                    .AddComponent<ContactLog>();
            }
            // The sensor's collector acts first; the log after it hears only what is left.
            GameObject& sensor = *scene.Find("Mover/Sensor");
            sensor.AddComponent<Collector>(act);
            sensor.AddComponent<ContactLog>();
        });
        ASSERT_TRUE(game.Booted());
        Slide(game, -6.0f, 6.0f);
        game.Step(2);
        const auto& logs = game.Object("Mover/Sensor").GetComponents<ContactLog>();
        // The sensor already has a log from BuildZoneAndMover, added before the Collector; the
        // last one is the log added behind it.
        const ContactLog& after = *logs.back();
        if (act == Collector::Act::HideSelf) {
            // The first pickup hides the sensor, so the later log misses even that entry, and the
            // zone and PickupB are never met.
            EXPECT_EQ(game.Get<Collector>("Mover/Sensor").heard, 1);
            EXPECT_TRUE(after.entered.empty());
            EXPECT_FALSE(game.Object("Mover/Sensor").ActiveSelf());
            continue;
        }
        // The pickups and the zone were met once each; each went away without an exit.
        EXPECT_EQ(game.Get<Collector>("Mover/Sensor").heard, 3);
        EXPECT_EQ(after.entered, (std::vector<std::string>{"PickupA", "Zone", "PickupB"}));
        EXPECT_TRUE(after.exited.empty());
        for (const char* pickup : {"PickupA", "PickupB"}) {
            GameObject* object = game.GetEngine().Find(pickup);
            if (act == Collector::Act::DestroyOther) {
                EXPECT_EQ(object, nullptr);
            } else {
                ASSERT_NE(object, nullptr);
                EXPECT_FALSE(object->ActiveSelf());
                EXPECT_TRUE(object->GetComponent<ContactLog>()->exited.empty());
            }
        }
    }
}

}  // namespace
}  // namespace fw
