/*
 * Tells when a running game has reached one of a fixed set of named moments. Named copies a row of
 * the Signs table into a moment, and the caller then passes each frame's time to Reached. Reached
 * asks Showing whether the row's conditions hold right now and adds up the time in held, which
 * drops to zero as soon as they fail, so skipped or repeated calls would distort the wait.
 */
#include "play/GalleryMoment.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "play/PlayedGame.h"
#include "state/StringData.h"

namespace fw {

namespace {

const char* const kProgressFill = "Canvas/GameplayPanel/ProgressBar/ProgressFill/Fill";
constexpr float kHalfway = 0.45f;
// Matched against the kLevel preference; a row with 0 in this place skips the level test.
constexpr int kPlough = 1;
constexpr int kSow = 2;
constexpr int kFertilize = 3;
constexpr int kWater = 4;
constexpr int kSpray = 5;
constexpr int kHarvest = 6;
constexpr int kSell = 7;
// The harvest in, the pipe (or the onion plucker's elevator) swung out over the trolley and the
// crop pouring.
constexpr float kPouring = 1.4f;
// The first crop, wheat, on the trolley, and the trolley a few seconds under way to the market.
const char* const kWheatLoaded = "RealTrolley/Trailer/Load/WheatLoaded";
constexpr float kSellDrive = 3.0f;
// The cows just loaded at the pasture's gate, the pasture and its sign ahead.
const char* const kCowsDropPlace = "ChoreDropPoints/DropPoint1";
constexpr float kAfterLoading = 0.5f;
// The farmer walks the hub once none of these is open.
const std::vector<const char*> kHubDialogs{"Canvas/LevelObjectivePanel",
                                           "Canvas/GotoFShop",
                                           "Canvas/GotoShopPanel",
                                           "Canvas/BankLoanPanel",
                                           "Canvas/FarmerShopPanel",
                                           "Canvas/BoughtFromFShopPanel",
                                           "Canvas/ShopUI",
                                           "Canvas/VehicleRentedOutPanel"};

}  // namespace

const std::vector<GalleryMoment::Sign>& GalleryMoment::Signs() {
    // The last two values of a row are the least bar fill and the seconds the moment must last.
    // Thus unload needs level 6 and StandbyTrolley active for 1.4 seconds, while harvest needs the
    // same level and a bar at 0.45 or more.
    static const std::vector<Sign> signs{
        {"plough", "gameplay", kPlough, kProgressFill, {}, kHalfway, 0.0f},
        {"sow", "gameplay", kSow, kProgressFill, {}, kHalfway, 0.0f},
        {"fertilize", "gameplay", kFertilize, kProgressFill, {}, kHalfway, 0.0f},
        {"water", "gameplay", kWater, kProgressFill, {}, kHalfway, 0.0f},
        {"spray", "gameplay", kSpray, kProgressFill, {}, kHalfway, 0.0f},
        {"harvest", "gameplay", kHarvest, kProgressFill, {}, kHalfway, 0.0f},
        {"unload", "gameplay", kHarvest, "StandbyTrolley", {}, 0.0f, kPouring},
        {"lift", "gameplay", kHarvest, "OnionTrolley", {}, 0.0f, kPouring},
        {"sell", "gameplay", kSell, kWheatLoaded, {}, 0.0f, kSellDrive},
        {"haul", "gameplay", 0, kCowsDropPlace, {}, 0.0f, kAfterLoading},
        {"chore", "gameplay", 0, "Canvas/MilkingCows/MilkingUI", {}, 0.0f, 1.0f},
        {"levels", "LevelSelection", 0, "Canvas/LevelSelectionPanel", {}, 0.0f, 0.0f},
        {"hub", "VehicleSelection", 0, "Canvas", kHubDialogs, 0.0f, 1.5f},
        {"shop", "VehicleSelection", 0, "Canvas/ShopUI", {}, 0.0f, 0.0f},
        {"garage", "mainmenu", 0, "Canvas/SafeArea/GaragePanel", {}, 0.0f, 0.0f},
        {"completion", "gameplay", 0, "Canvas/ObjectiveCompletePanel", {}, 0.0f, 1.5f},
    };
    return signs;
}

std::optional<GalleryMoment> GalleryMoment::Named(std::string_view name) {
    for (const Sign& sign : Signs()) {
        if (name == sign.name) {
            GalleryMoment moment;
            moment.name = sign.name;
            moment.sign = sign;
            return moment;
        }
    }
    return std::nullopt;
}

std::vector<std::string> GalleryMoment::Names() {
    std::vector<std::string> names;
    for (const Sign& sign : Signs()) {
        names.emplace_back(sign.name);
    }
    return names;
}

bool GalleryMoment::Reached(PlayedGame& game, float delta) {
    held = Showing(game) ? held + delta : 0.0f;
    // The first test matters for rows with no waiting time, where 0 >= 0 would pass while nothing
    // is shown. With 1.5 seconds to hold and frames of 0.5, the third showing frame in a row is
    // the first to pass.
    return held > 0.0f && held >= sign.heldSeconds;
}

bool GalleryMoment::Showing(PlayedGame& game) const {
    if (game.GetEngine().LoadedSceneName() != sign.scene || !game.IsActive(sign.shown)) {
        return false;
    }
    for (const char* dialog : sign.hidden) {
        if (game.IsActive(dialog)) {
            return false;
        }
    }
    const PreferenceStore& prefs = game.Prefs();
    const bool chore = prefs.HasKey(StringData::kChorePrefix);
    // A stored chore prefix rules out the level rows even if the level number matches; the key's
    // presence counts, not its value.
    if (sign.level > 0 && (chore || prefs.GetInt(StringData::kLevel) != sign.level)) {
        return false;
    }
    if (sign.progress <= 0.0f) {
        return true;
    }
    // The shown path doubles as the path of the bar, so a row with a progress value must name an
    // object that has an Image, or it never passes.
    const GameObject* fill = game.Find(sign.shown);
    const Image* bar = fill ? fill->GetComponent<Image>() : nullptr;
    return bar && bar->fillAmount >= sign.progress;
}

}  // namespace fw
