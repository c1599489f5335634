#include "scenes/EffectsRig.h"

#include <glm/geometric.hpp>
#include <string>
#include <utility>

#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/GrainUnloading.h"
#include "gameplay/HarvesterCutterRotation.h"
#include "gameplay/MachineEffect.h"
#include "gameplay/SparkleOnRise.h"
#include "gameplay/UIManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/FollowCamera.h"
#include "scenes/FarmWorld.h"
#include "scenes/WorldKit.h"
#include "state/CampaignTable.h"
#include "state/Wallet.h"

namespace fw {
namespace {

using Campaign = CampaignTable;

// How each effect flies: rate per second, life, launch speed, spread, gravity (negative rises),
// size at birth and growth, and the most alive at once.
struct Look {
    glm::vec4 colour;
    float rate;
    float lifetime;
    float speed;
    float spread;
    float gravity;
    float size;
    float grow;
    int cap;
};

constexpr float kFaint = 0.55f;  // dust and mist let the world show through

constexpr glm::vec4 Faint(glm::vec4 colour) {
    return {colour.r, colour.g, colour.b, colour.a * kFaint};
}

// Which way an emitter sends its particles, as Euler angles from straight up.
constexpr glm::vec3 kUp{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kDown{180.0f, 0.0f, 0.0f};
constexpr glm::vec3 kOutBehind{-80.0f, 0.0f, 0.0f};
// The tanker's two jets arc out to either side, where the chase camera sees them whole.
constexpr glm::vec3 kJetLeft{-20.0f, 0.0f, 65.0f};
constexpr glm::vec3 kJetRight{-20.0f, 0.0f, -65.0f};
constexpr glm::vec3 kFling{-25.0f, 0.0f, 70.0f};  // the spreader's left disc; the right mirrors it
constexpr float kMovingSpeed = 1.0f;  // metres per second: slower, a wheel raises no dust

const Look kDust{Faint(Palette::kTrack), 10.0f, 1.0f, 0.6f, 1.2f, -0.4f, 0.26f, 2.0f, 12};
const Look kSoilKick{Palette::kSoil, 40.0f, 0.8f, 3.6f, 0.8f, 9.0f, 0.26f, 1.0f, 40};
const Look kSeed{Palette::kStraw, 16.0f, 0.5f, 1.2f, 0.4f, 9.0f, 0.12f, 1.0f, 12};
const Look kGranule{Palette::kCream, 30.0f, 0.6f, 3.5f, 0.6f, 9.0f, 0.08f, 1.0f, 24};
const Look kWater{Palette::kWindow, 44.0f, 0.9f, 4.5f, 0.12f, 9.0f, 0.13f, 1.8f, 40};
const Look kMist{Faint(Palette::kCloud), 14.0f, 0.8f, 1.2f, 0.7f, -0.3f, 0.18f, 3.0f, 12};
// Straw and chaff fanned out low behind the harvester, where the chase camera sees them fall on
// the stubble rather than stuck to its back.
const Look kChaff{Faint(Palette::kStraw), 30.0f, 0.7f, 3.0f, 1.3f, 6.0f, 0.13f, 1.4f, 32};
const Look kGrainPour{Palette::kStraw, 70.0f, 0.68f, 1.5f, 0.1f, 9.0f, 0.21f, 1.0f, 56};
// Onions tumble off the elevator's chute: fewer and bigger than grain.
const Look kOnionPour{Palette::kStraw, 16.0f, 0.45f, 0.8f, 0.15f, 9.0f, 0.3f, 1.0f, 12};
// A reward bursts in small bright sparks over the roof of the cab, never as a haze over its
// windows.
const Look kSparkle{Palette::kCoin, 0.0f, 0.9f, 2.2f, 1.4f, 5.0f, 0.2f, 0.4f, 48};
constexpr int kSparkleBurst = 28;
constexpr float kSparkleHeight = 2.9f;

// Behind each rear tyre, low at its contact with the ground.
constexpr glm::vec3 kTractorDust{1.0f, 0.25f, -1.6f};
constexpr glm::vec3 kHarvesterDust{1.3f, 0.25f, -2.8f};
constexpr glm::vec3 kPloughShares{0.0f, 0.4f, -4.4f};
// Seed falls from three coulters across the drill.
constexpr float kCoulters[] = {-0.9f, 0.0f, 0.9f};
constexpr float kCoulterY = 0.5f;
constexpr float kCoulterZ = -0.7f;
constexpr glm::vec3 kSpreaderDisc{0.55f, 0.3f, -0.1f};
constexpr glm::vec3 kCanonTip{0.0f, 3.0f, -1.7f};
constexpr float kBoomY = 0.8f;
constexpr float kBoomZ = -0.8f;
constexpr float kNozzles[] = {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f};
constexpr glm::vec3 kHarvesterRear{0.0f, 1.0f, -2.9f};  // under the back of its body
constexpr glm::vec3 kPluckerRollers{0.0f, 0.4f, -1.0f};

GameObject& Emitter(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at,
                    glm::vec3 towards, const Look& look) {
    GameObject& effect = WorldKit::Group(scene, name, &parent, at);
    effect.GetTransform().SetLocalEulerAngles(towards);
    ParticleSystem& particles = effect.AddComponent<ParticleSystem>();
    particles.color = look.colour;
    particles.rate = look.rate;
    particles.lifetime = look.lifetime;
    particles.speed = look.speed;
    particles.spread = look.spread;
    particles.gravity = look.gravity;
    particles.size = look.size;
    particles.grow = look.grow;
    particles.maxParticles = look.cap;
    particles.playOnAwake = false;
    return effect;
}

void While(GameObject& effect, std::function<bool()> working) {
    effect.AddComponent<MachineEffect>().working = std::move(working);
}

bool Moving(const Rigidbody* body) {
    if (!body) {
        return false;
    }
    const glm::vec3 v = body->Velocity();
    return glm::length(glm::vec2(v.x, v.z)) > kMovingSpeed;
}

bool OnSoil(glm::vec3 at) {
    const glm::vec3 half = FarmWorld::kFieldSize * 0.5f;
    for (int mission = 1; mission <= FarmWorld::kMissions; ++mission) {
        const glm::vec3 d = at - FarmWorld::FieldCentre(mission);
        if (d.x >= -half.x && d.x <= half.x && d.z >= -half.z && d.z <= half.z) {
            return true;
        }
    }
    return false;
}

// The field level's machine is down and play is on.
bool Working(const GameController& game, int level) {
    return game.IsPlayOn() && game.collection && !game.isFarmChoresOpen &&
           game.levelNumber == level;
}

void Dust(Scene& scene, GameObject& vehicle, const Rigidbody* body, glm::vec3 wheel) {
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& dust = Emitter(scene, vehicle, side < 0 ? "DustLeft" : "DustRight",
                                   {wheel.x * side, wheel.y, wheel.z}, kUp, kDust);
        While(dust, [&vehicle, body] {
            return Moving(body) && OnSoil(vehicle.GetTransform().Position());
        });
    }
}

void FieldMachines(Scene& scene, GameController& game) {
    const Rigidbody* tractor = game.tractorRb;
    // On the tractor behind the shares: the plough itself tips as it lowers.
    GameObject& plough =
        Emitter(scene, *game.realTractor, "SoilKick", kPloughShares, kUp, kSoilKick);
    While(plough,
          [&game, tractor] { return Working(game, Campaign::kPloughLevel) && Moving(tractor); });
    for (std::size_t i = 0; i < std::size(kCoulters); ++i) {
        GameObject& seed = Emitter(scene, *game.seeder, "SeedFall" + std::to_string(i),
                                   {kCoulters[i], kCoulterY, kCoulterZ}, kDown, kSeed);
        While(seed, [&game] { return Working(game, Campaign::kSeedLevel); });
    }
    // The spreader's two spinning discs fling their granules out to either side.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& granules =
            Emitter(scene, *game.seeder, side < 0 ? "GranulesLeft" : "GranulesRight",
                    {kSpreaderDisc.x * side, kSpreaderDisc.y, kSpreaderDisc.z},
                    {kFling.x, kFling.y, kFling.z * -side}, kGranule);
        While(granules, [&game] { return Working(game, Campaign::kFertilizeLevel); });
    }
    GameObject& tank = *game.waterParticles->Parent();
    for (const auto& [name, towards] :
         {std::pair{"WaterLeft", kJetLeft}, {"WaterRight", kJetRight}}) {
        GameObject& water = Emitter(scene, tank, name, kCanonTip, towards, kWater);
        While(water, [&game] { return Working(game, Campaign::kWaterLevel); });
    }
    GameObject& sprayer = *game.sprayParticles->Parent();
    for (std::size_t i = 0; i < std::size(kNozzles); ++i) {
        GameObject& mist = Emitter(scene, sprayer, "Mist" + std::to_string(i),
                                   {kNozzles[i], kBoomY, kBoomZ}, kDown, kMist);
        While(mist, [&game] { return Working(game, Campaign::kSprayLevel); });
    }
}

void Harvesting(Scene& scene, GameController& game) {
    const auto* reel = game.harvesterCutter->GetComponent<HarvesterCutterRotation>();
    GameObject& chaff =
        Emitter(scene, *game.realHarvester, "Chaff", kHarvesterRear, kOutBehind, kChaff);
    While(chaff, [&game, reel] { return game.IsPlayOn() && reel->Enabled(); });
    // The harvest in, the tank empties from the spout into the trolley drawn up alongside.
    const auto* unloading = game.realHarvester->GetComponent<GrainUnloading>();
    GameObject& grain = Emitter(scene, *game.realHarvester->Find("UnloaderPivot/Spout"),
                                "GrainStream", {}, kUp, kGrainPour);
    While(grain, [unloading] { return unloading->Pouring(); });
    const auto* lifted = game.realTractor->GetComponent<GrainUnloading>();
    GameObject& onions = Emitter(scene, *game.pluckerMachine->Find("ElevatorPivot/Spout"),
                                 "OnionStream", {}, kUp, kOnionPour);
    While(onions, [lifted] { return lifted->Pouring(); });
    const Animation* rollers = game.pluckerMachine->Find("Rollers")->GetComponent<Animation>();
    GameObject& soil =
        Emitter(scene, *game.pluckerMachine, "SoilKick", kPluckerRollers, kUp, kSoilKick);
    While(soil, [&game, rollers] {
        return game.IsPlayOn() && rollers->Enabled() && Moving(game.tractorRb);
    });
}

void Sparkles(Scene& scene) {
    GameObject& sparkle =
        Emitter(scene, scene.CreateObject("Effects"), "Sparkles", {}, kUp, kSparkle);
    SparkleOnRise& rise = sparkle.AddComponent<SparkleOnRise>();
    rise.burst = kSparkleBurst;
    // The field's progress in thousandths: a checkpoint passed or a piece of crop cut.
    rise.amounts = {[] {
                        const UIManager* hud = UIManager::instance;
                        const Image* fill = hud ? hud->progressFill : nullptr;
                        return fill ? static_cast<std::int64_t>(fill->fillAmount * 1000.0f) : 0;
                    },
                    [] { return Wallet::instance ? Wallet::instance->Coins() : 0; },
                    [] { return Wallet::instance ? Wallet::instance->Xp() : 0; }};
    rise.where = [] {
        const CameraManager* cameras = CameraManager::instance;
        const GameObject* target =
            cameras && cameras->chaseCameraScript ? cameras->chaseCameraScript->target : nullptr;
        const glm::vec3 at = target ? target->GetTransform().Position() : glm::vec3(0.0f);
        return at + glm::vec3(0.0f, kSparkleHeight, 0.0f);
    };
}

}  // namespace

void EffectsRig::Build(Scene& scene, GameController& game) {
    Dust(scene, *game.realTractor, game.tractorRb, kTractorDust);
    Dust(scene, *game.realHarvester, game.harvesterRb, kHarvesterDust);
    Dust(scene, *game.realTrolley, game.trolleyRb, kTractorDust);
    FieldMachines(scene, game);
    Harvesting(scene, game);
    Sparkles(scene);
}

}  // namespace fw
