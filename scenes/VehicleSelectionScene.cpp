/*
 * Puts the hub scene together: data objects first, then sound and ads, then one "Managers" object
 * with the game, interface and camera managers, and finally the world and the HUD built around
 * them. The instruction texts and goods names kept here are copied into GameManager, while the
 * shop's stock goes to the HUD builder. The rent offer comes last because it needs
 * hud.bankLoanPanel, and the HUD builder is the step that is handed hud.
 */
#include "scenes/VehicleSelectionScene.h"

#include <array>

#include "ads/WatchAds.h"
#include "gameplay/CameraManager.h"
#include "gameplay/UIManager.h"
#include "hub/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/AdRig.h"
#include "scenes/HubHud.h"
#include "scenes/HubWorld.h"
#include "scenes/OffersRig.h"
#include "scenes/SoundRig.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

namespace {
// The third choice of the shortage dialogue's row, bottom-aligned with the other two.
constexpr glm::vec2 kRentOfferSpot{320.0f, -76.0f};
constexpr glm::vec2 kRentOfferSize{300.0f, 160.0f};
const char* const kSeedsName = "seeds";
const char* const kFertilizersName = "fertilizers";
const char* const kPesticidesName = "pesticides";

// Entry i is the text for level i + 1, so the order must follow the levels. The size is fixed:
// with a string too few this would still compile and leave a null pointer at the end.
const std::array<const char*, 7> kLevelInstructions{
    "Plough the field: hitch the plough to the tractor and drive over every checkpoint of the "
    "field.",
    "Sow the field: buy the seeds, hitch the seeder and drive over every checkpoint of the "
    "ploughed field.",
    "Fertilize the field: buy the fertilizer, hitch the spreader and cover the whole field.",
    "Water the crop: hitch the water tanker and drive along every row of the field.",
    "Spray the crop: buy the pesticide, hitch the sprayer and protect the young plants.",
    "Harvest the crop: drive through the ripe crop until the whole field is cut.",
    "Sell the crop: load the harvest into the trolley and deliver it to the market."};
// Matched by position in the same way, with entry 0 going to FC1Instructions and entry 9 to
// FC10Instructions.
const std::array<const char*, 10> kChoreInstructions{
    "Haul the cows: load the cows into the trolley and take them to the barn.",
    "Haul the logs: fetch the logs from the wood and stack them by the shed.",
    "Haul the grain: fill the trolley at the silo and deliver the grain.",
    "Haul the sheep: drive the sheep to their new pen.",
    "Milk the cows: hold the milking button until every cow is milked.",
    "Haul the milk: carry the milk containers to the dairy.",
    "Haul the eggs: drive gently, the eggs must not touch the ground.",
    "Refuel: drive to the fuel station and hold the pump until the tank is full.",
    "Haul the tyre: bring the new tyre to the workshop.",
    "Wash the tractor: hold the hose until the tractor is clean."};
// All four lists name the crops in one order: wheat, rice, sunflower, onion, cotton. A crop added
// or moved in one must be changed in the others too, or names and icons no longer match. Level
// numbers count from 1 and the rows from 0, hence the - 1 when a price is looked up.
const HubHud::ShopStock kStock{
    {{"Wheat seeds", "Rice seeds", "Sunflower seeds", "Onion seeds", "Cotton seeds"},
     CampaignTable::kLevelRows[CampaignTable::kSeedLevel - 1].goodsPrice},
    {{"Wheat fertilizer", "Rice fertilizer", "Sunflower fertilizer", "Onion fertilizer",
      "Cotton fertilizer"},
     CampaignTable::kLevelRows[CampaignTable::kFertilizeLevel - 1].goodsPrice},
    {{"Wheat pesticide", "Rice pesticide", "Sunflower pesticide", "Onion pesticide",
      "Cotton pesticide"},
     CampaignTable::kLevelRows[CampaignTable::kSprayLevel - 1].goodsPrice},
    {"IconWheat", "IconRice", "IconSunflower", "IconOnions", "IconCotton"}};

void SetGoodsNames(GameManager& hub) {
    hub.seeds = kSeedsName;
    hub.fertilizers = kFertilizersName;
    hub.pesticides = kPesticidesName;
}

void SetInstructions(GameManager& hub) {
    // The hub keeps each text in a field of its own, so pointers to the fields are lined up here
    // to be filled by index. Their order decides which level gets which text.
    const std::array levels{&hub.level1Instructions, &hub.level2Instructions,
                            &hub.level3Instructions, &hub.level4Instructions,
                            &hub.level5Instructions, &hub.level6Instructions,
                            &hub.level7Instructions};
    const std::array chores{&hub.FC1Instructions, &hub.FC2Instructions, &hub.FC3Instructions,
                            &hub.FC4Instructions, &hub.FC5Instructions, &hub.FC6Instructions,
                            &hub.FC7Instructions, &hub.FC8Instructions, &hub.FC9Instructions,
                            &hub.FC10Instructions};
    // The bound comes from the number of fields, so the text array must be at least that long.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        *levels[i] = kLevelInstructions[i];
    }
    for (std::size_t i = 0; i < chores.size(); ++i) {
        *chores[i] = kChoreInstructions[i];
    }
}
}  // namespace

namespace {
// The rewarded rent top-up sits beside the loan and XP choices of the shortage dialogue.
void AddRentOffer(UIManager& hud) {
    // The offer is made in the scene that owns the panel, which must already exist.
    WatchAds& offers = OffersRig::AddWatchAds(hud.bankLoanPanel->GetScene());
    // The manager is looked up at each call instead of being captured, so the callback holds no
    // pointer that could outlive it. Without a manager the rent due counts as 0.
    offers.requiredRent = [] {
        return GameManager::instance ? GameManager::instance->RentDue() : 0;
    };
    // Does nothing when there is no manager.
    offers.levelAfterWatchAdsOrXp = [] {
        if (GameManager::instance) {
            GameManager::instance->LevelAfterWatchAdsOrXp();
        }
    };
    offers.shortagePanel = hud.bankLoanPanel;
    OffersRig::AddRentOffer(*hud.bankLoanPanel, offers, kRentOfferSpot.x, kRentOfferSpot.y,
                            kRentOfferSize);
}
}  // namespace

// The order of the steps matters: later ones use references that earlier ones return.
void VehicleSelectionScene::Build(Scene& scene) {
    scene.CreateObject("StringData").AddComponent<StringData>();
    scene.CreateObject("Wallet").AddComponent<Wallet>();
    SoundRig::Build(scene, {});
    AdRig::AddAdWrappers(scene);
    GameObject& managers = scene.CreateObject("Managers");
    // All three managers sit on the same object, so they live and are removed together.
    GameManager& hub = managers.AddComponent<GameManager>();
    UIManager& hud = managers.AddComponent<UIManager>();
    CameraManager& cameras = managers.AddComponent<CameraManager>();
    // The texts are set before the world and HUD builders receive the hub, so both get it with
    // them filled in.
    SetGoodsNames(hub);
    SetInstructions(hub);
    HubWorld::Build(scene, hub, cameras);
    // The returned canvas is needed for the banner's background in the next step.
    GameObject& canvas = HubHud::Build(scene, hub, hud, kStock);
    AdRig::AddBannerBackground(scene, canvas);
    AddRentOffer(hud);
}

}  // namespace fw
