/*
 * Checks the particle effects of the machines at work, with one test body run for each machine in
 * a table. The body hitches the machine if it needs hitching, drives to the field, starts the
 * work, passes three points and stops again. At each stage it looks at three particle systems: the
 * machine's own effect, the wheels' dust and the sparkles.
 */
#include <optional>

#include "gameplay/FieldDriver.h"
#include "platform/render/ParticleSystem.h"
#include "state/Wallet.h"

namespace fw {
namespace {

// The control's name is the opposite of the constant's: the work is started by pressing LeverUp or
// IgnitionOff and stopped by pressing LeverDown or IgnitionOn.
const char* const kLeverDown = "Canvas/GameplayPanel/TractorHandle/LeverUp";
const char* const kLeverUp = "Canvas/GameplayPanel/TractorHandle/LeverDown";
const char* const kHarvesterOn = "Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff";
const char* const kHarvesterOff = "Canvas/GameplayPanel/HarvestorIgnition/IgnitionOn";

// One machine at work: the level, where its machine waits (none for the harvester), the effect's
// path once the machine is hitched and the controls that start and stop the work.
struct EffectCase {
    const char* name;
    int mission;
    int level;
    std::optional<glm::vec3> spot;
    const char* machine;
    const char* effect;
    const char* start;
    const char* stop;
};

const EffectCase kCases[] = {
    {"SoilFromThePlough", 1, 1, FarmWorld::kPloughSpot, "Plough", "RealTractor/SoilKick",
     kLeverDown, kLeverUp},
    {"SeedFromTheSeeder", 1, 2, FarmWorld::kSeederSpot, "Seeder", "RealTractor/Seeder/SeedFall1",
     kLeverDown, kLeverUp},
    {"GranulesFromTheSpreader", 1, 3, FarmWorld::kSeederSpot, "Seeder",
     "RealTractor/Seeder/GranulesLeft", kLeverDown, kLeverUp},
    {"WaterFromTheTanker", 1, 4, FarmWorld::kWaterTankSpot, "WaterTank",
     "RealTractor/WaterTank/WaterLeft", kLeverDown, kLeverUp},
    {"MistFromTheBoom", 1, 5, FarmWorld::kSprayerSpot, "Sprayer", "RealTractor/Sprayer/Mist2",
     kLeverDown, kLeverUp},
    {"ChaffFromTheHarvester", 1, 6, std::nullopt, "RealHarvester", "RealHarvester/Chaff",
     kHarvesterOn, kHarvesterOff},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// EffectCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.name;
}

class MachineEffects : public FieldDriver, public ::testing::WithParamInterface<EffectCase> {
  protected:
    const ParticleSystem& Effect(const std::string& path) {
        return *game.Find(path)->GetComponent<ParticleSystem>();
    }
};

// Each machine's effect flies while the machine works on the field and dies away when it
// stops; the wheels raise dust only on the field's soil, and a passed checkpoint sparkles.
TEST_P(MachineEffects, EmitWhileTheMachineWorksAndStopWhenItStops) {
    const EffectCase& c = GetParam();
    Play({{"Mission", c.mission}, {"Level", c.level}});
    // Found before hitching, while the machine still stands at its own path; the pointer stays
    // good when its parent changes.
    GameObject* machine = game.Find(c.machine);
    GameObject* vehicle = c.spot ? controller->realTractor : controller->realHarvester;
    if (c.spot) {
        ASSERT_TRUE(DriveIntoMachine(*c.spot));
        ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
        ASSERT_TRUE(DriveOnto(*c.spot, [&] { return machine->Parent() == vehicle; }));
    }
    // Looked up only now, because the path of a hitched machine's effect runs through the tractor.
    const ParticleSystem& effect = Effect(c.effect);
    const ParticleSystem& dust = Effect(vehicle->Name() + "/DustLeft");
    const ParticleSystem& sparkles = Effect("Effects/Sparkles");
    EXPECT_TRUE(effect.Particles().empty()) << "idle on the way";
    EXPECT_TRUE(dust.Particles().empty()) << "driven over the grass of the yard";

    ASSERT_TRUE(DriveToField(vehicle, c.mission));
    // An open panel keeps the controls beneath it out of reach, so the guidelines have to go
    // before the start control is pressed.
    ReadTheGuidelines();
    ASSERT_TRUE(Press(c.start));
    // Hitched machines work through checkpoints, the harvester through crops.
    const std::vector<glm::vec3> points =
        c.spot ? FarmWorld::CheckpointSpots(c.mission) : FarmWorld::CropSpots(c.mission);
    bool sparkled = false;
    // The callback always returns false, so it never asks for the drive to end; it only watches.
    // The flag stays set once sparkles have been seen, as they may be gone again when the drive is
    // over.
    ASSERT_TRUE(Work(vehicle, {points[0], points[1], points[2]}, [&] {
        sparkled = sparkled || !sparkles.Particles().empty();
        return false;
    }));
    EXPECT_TRUE(sparkled) << "the field's work moved on";
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FALSE(effect.Particles().empty());
    EXPECT_FALSE(dust.Particles().empty()) << "driven over the field's soil";

    ASSERT_TRUE(Press(c.stop));
    EXPECT_FALSE(effect.IsPlaying());
    vehicle->GetComponent<VehicleController>()->SetInputs(0.0f, 1.0f, 0.0f);
    // Stopping ends the emission at once, but particles already in the air need this time to die
    // away.
    game.StepSeconds(2.0f);
    EXPECT_TRUE(effect.Particles().empty()) << "stopped with its machine";
    EXPECT_TRUE(dust.Particles().empty()) << "the vehicle stands";
    // Must be empty here, so that the sparkles seen after the coins are earned can only come from
    // them.
    EXPECT_TRUE(sparkles.Particles().empty());
    Wallet::instance->Earn(10);
    game.Step();
    EXPECT_FALSE(sparkles.Particles().empty()) << "coins earned";
}

// The name becomes part of the test's name, so each row needs a unique one made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EffectsTest, MachineEffects, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw
