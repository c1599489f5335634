#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;
class PlayerController;
class Text;

// The farm hub before a play: shows the objective, works out and stores the rent, checks the
// wallet (offering the bank loan when it is short), sends the farmer to the farmer shop and
// the vehicle shop, takes the vehicle rent and loads the play.
class GameManager : public Behaviour {
  public:
    static inline GameManager* instance = nullptr;

    GameManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Start of the hub.
    void IsFarmChoresOpen();
    void GetLevel();
    void SetLevelObjective();
    // What this play costs; stores "Rent" (and "MachineRent" for a level). Returns the rent.
    int RentCalculation();
    // What the wallet must still cover in this visit: the rent less the goods already bought.
    int RentDue() const;

    // Bound to the hub's controls.
    void CloseLevelObjective();
    void TakeLoan();
    void GotoFShop();
    // Takes the goods' price; when the wallet cannot cover it, opens the shortage panel.
    void BoughtFromFShop();
    void GotoShop();
    // Takes the vehicle rent; when the wallet cannot cover it, opens the shortage panel and
    // answers false.
    bool SelectVehicle();
    void VehicleRentedOutButton();
    void LevelAfterBankLoan();
    void OnClickPauseButton();
    void TimeScale0();
    void TimeScale1();
    void OnClickMainMenu();
    void OnClickTryAgain();
    void Ads();

    // Called by the doors and by the wallet top-ups.
    void LoanReceived();
    void FShopEnter();
    void LevelAfterWatchAdsOrXp();
    // After an XP conversion: goes on with the rent step once the wallet covers it.
    void AfterXpConversion();

    void GotoCurrentLevel();
    void BankLoanOrXpPanel();
    void FshopText();
    void ActivateFShopPanels();
    void ActivateFShopItems();
    void DisplayVehicles();
    void ActivateVehicles();
    void LoadSceneGamePlay();
    void LoadSceneMainMenu();
    void LoadSceneVehicleSelection();

    PlayerController* playerController = nullptr;
    GameObject* playerStartPosition = nullptr;
    GameObject* farmerBankPosition = nullptr;
    GameObject* farmerFShopPosition = nullptr;
    GameObject* farmerFShopRotation = nullptr;
    Behaviour* canvasAudioListener = nullptr;
    int missionNumber = 0;
    int levelNumber = 0;
    int fcIndex = 0;
    Text* levelObjectiveText = nullptr;
    std::string level1Instructions;
    std::string level2Instructions;
    std::string level3Instructions;
    std::string level4Instructions;
    std::string level5Instructions;
    std::string level6Instructions;
    std::string level7Instructions;
    std::string FC1Instructions;
    std::string FC2Instructions;
    std::string FC3Instructions;
    std::string FC4Instructions;
    std::string FC5Instructions;
    std::string FC6Instructions;
    std::string FC7Instructions;
    std::string FC8Instructions;
    std::string FC9Instructions;
    std::string FC10Instructions;
    GameObject* seedsButton_Active = nullptr;
    GameObject* fertilizerButton_Active = nullptr;
    GameObject* pesticidesButton_Active = nullptr;
    GameObject* plantsButton_Active = nullptr;
    GameObject* seedsPanel = nullptr;
    GameObject* fertilizerPanel = nullptr;
    GameObject* pesticidesPanel = nullptr;
    GameObject* plantPanel = nullptr;
    GameObject* seed1_Active = nullptr;
    GameObject* fertilizer1_Active = nullptr;
    GameObject* pesticide1_Active = nullptr;
    GameObject* seed2_Active = nullptr;
    GameObject* fertilizer2_Active = nullptr;
    GameObject* pesticide2_Active = nullptr;
    GameObject* seed3_Active = nullptr;
    GameObject* fertilizer3_Active = nullptr;
    GameObject* pesticide3_Active = nullptr;
    GameObject* seed4_Active = nullptr;
    GameObject* fertilizer4_Active = nullptr;
    GameObject* pesticide4_Active = nullptr;
    GameObject* seed5_Active = nullptr;
    GameObject* fertilizer5_Active = nullptr;
    GameObject* pesticide5_Active = nullptr;
    std::string seeds;
    std::string fertilizers;
    std::string pesticides;
    GameObject* vehicleShopWaypoint = nullptr;
    GameObject* bankWaypoints = nullptr;
    GameObject* farmerShopWaypoints = nullptr;
    GameObject* bankToFarmerShopWaypoints = nullptr;
    bool isFarmChoresOpen = false;
    bool loanTaken = false;
    bool goodsBought = false;
    bool atFarmerShop = false;
    int vehicleRent = 0;
    int fshopRent = 0;
    int requiredRent = 0;
    int machineryRent = 0;

  private:
    const std::string* LevelInstructions(int level) const;
    const std::string* ChoreInstructions(int chore) const;
    // The goods the farmer shop sells for this level; empty when it sells none.
    std::string GoodsName() const;
    bool SpendCoins(int amount);
    // The shop camera that shows this play's vehicle.
    GameObject* ShopVehicleView() const;
};

}  // namespace fw
