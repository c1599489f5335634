#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fw {

// The campaign's numbers, in one place for every subsystem and the bot: the missions and their
// crops, the levels and their jobs, the chore pairs played between levels 5 and 6, each play's
// clock, vehicle, machine, rent, goods and XP, and the prices, loan and rewards of the wallet.
class CampaignTable {
  public:
    enum class Vehicle { Tractor, Harvester, Trolley };
    enum class Machine { None, Plough, Seeder, WaterTanker, Sprayer };
    enum class Goods { None, Seeds, Fertilizer, Pesticide };

    // Seconds still on the clock at the finish that earn a second and a third star; finishing
    // at all earns the first.
    struct StarTimes {
        int twoStars;
        int threeStars;
    };
    struct Mission {
        std::string_view crop;
        int seconds;  // the clock of each of its levels
        StarTimes stars;
    };
    // A level's prices are for mission 1; every mission pays its number times as much.
    struct Level {
        std::string_view job;
        Machine machine;
        int machineRent;
        Goods goods;
        int goodsPrice;
        int vehicleFee;
    };
    struct Chore {
        Vehicle vehicle;
        int vehicleRent;
        int seconds;
        StarTimes stars;
    };

    static constexpr int kMissions = 5;
    static constexpr int kLevels = 7;
    static constexpr int kChores = 2 * kMissions;
    // The level after which a mission's chore pair is played.
    static constexpr int kChoresAfterLevel = 5;
    static constexpr int kPlays = kMissions * (kLevels + 2);

    static constexpr int kPloughLevel = 1;
    static constexpr int kSeedLevel = 2;
    static constexpr int kFertilizeLevel = 3;
    static constexpr int kWaterLevel = 4;
    static constexpr int kSprayLevel = 5;
    static constexpr int kHarvestLevel = 6;
    static constexpr int kSellLevel = 7;

    // Onions are pulled by the tractor's plucker instead of cut by the harvester.
    static constexpr int kOnionMission = 4;
    static constexpr int kCottonMission = 5;

    static constexpr int kCowsChore = 1;
    static constexpr int kLogsChore = 2;
    static constexpr int kGrainChore = 3;
    static constexpr int kSheepChore = 4;
    static constexpr int kMilkChore = 5;  // the empty containers hauled out, then the milking
    static constexpr int kMilkHaulChore = 6;
    static constexpr int kEggChore = 7;
    static constexpr int kFuelChore = 8;
    static constexpr int kTyreChore = 9;
    static constexpr int kWashChore = 10;

    static constexpr std::array<Mission, kMissions> kMissionRows{{
        {"wheat", 250, {60, 125}},
        {"rice", 180, {45, 80}},
        {"sunflower", 180, {45, 80}},
        {"onions", 250, {60, 125}},
        {"cotton", 170, {40, 70}},
    }};
    static constexpr std::array<Level, kLevels> kLevelRows{{
        {"plough", Machine::Plough, 40, Goods::None, 0, 50},
        {"seed", Machine::Seeder, 40, Goods::Seeds, 25, 50},
        {"fertilize", Machine::Seeder, 30, Goods::Fertilizer, 20, 50},
        {"water", Machine::WaterTanker, 30, Goods::None, 0, 50},
        {"spray", Machine::Sprayer, 40, Goods::Pesticide, 25, 50},
        {"harvest", Machine::None, 0, Goods::None, 0, 120},
        {"sell", Machine::None, 0, Goods::None, 0, 80},
    }};
    static constexpr std::array<Chore, kChores> kChoreRows{{
        {Vehicle::Trolley, 40, 200, {60, 120}},
        {Vehicle::Trolley, 80, 200, {60, 120}},
        {Vehicle::Trolley, 120, 200, {60, 120}},
        {Vehicle::Trolley, 160, 200, {60, 120}},
        {Vehicle::Trolley, 200, 200, {60, 120}},
        {Vehicle::Trolley, 240, 200, {60, 120}},
        {Vehicle::Trolley, 280, 200, {60, 120}},
        {Vehicle::Trolley, 320, 150, {45, 90}},
        {Vehicle::Trolley, 360, 120, {35, 70}},
        {Vehicle::Tractor, 400, 150, {45, 90}},
    }};

    // XP of a level is its mission's number times this (twice that for selling); a chore's XP
    // is its number times the chore XP.
    static constexpr int kLevelXp = 120;
    static constexpr int kChoreXp = 250;
    static constexpr int kReviveCoins = 300;
    static constexpr std::int32_t kSkinPrice = 5000;
    static constexpr std::int32_t kLoanAmount = 10000;

    // What the rewarded offers pay.
    static constexpr std::int32_t kOfferCoins = 500;
    static constexpr std::int32_t kTwoAdsCoins = 1000;
    static constexpr std::int32_t kThreeAdsCoins = 2000;
    static constexpr std::int32_t kRentTopUpCoins = 100;
    static constexpr int kXpOfferFactor = 3;

    static constexpr int kMaxStars = 3;
    // In relaxed mode every clock, and every star time with it, is this many halves longer.
    static constexpr int kRelaxedHalves = 3;

    static bool IsMission(int mission) { return mission >= 1 && mission <= kMissions; }
    static bool IsLevel(int level) { return level >= 1 && level <= kLevels; }
    static bool IsChore(int chore) { return chore >= 1 && chore <= kChores; }

    // The row of a number in range; nullptr outside it.
    static const Mission* MissionRow(int mission);
    static const Level* LevelRow(int level);
    static const Chore* ChoreRow(int chore);

    // Chores 2m - 1 and 2m belong to mission m.
    static int FirstChore(int mission) { return 2 * mission - 1; }
    static int SecondChore(int mission) { return 2 * mission; }
    static int ChoreMission(int chore) { return (chore + 1) / 2; }

    // A clock's allowance, or a star time, in the mode the player chose.
    static int Allowance(int seconds, bool relaxed);
    // One star for finishing, two or three for finishing with at least their time left.
    static int Stars(StarTimes times, int secondsLeft, bool relaxed);

    static Vehicle LevelVehicle(int mission, int level);
    static bool NeedsGoods(int level);

    // Mission x a level price, held inside the 32-bit range.
    static std::int32_t ForMission(int mission, int price);
    // The XP of a level, which the triple-XP offer multiplies; 0 for a number outside the levels.
    static int LevelXp(int mission, int level);
    // What the completion of a level or a chore adds to the stored XP.
    static std::int64_t LevelXpGain(int mission, int level);
    static std::int64_t ChoreXpGain(int chore);
};

}  // namespace fw
