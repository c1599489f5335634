/*
 * Keeps the skin feature's scene references, materials and flags as flat numbered fields, and
 * declares the operations that work on them. TractorSide, HarvesterSide and the three copy
 * builders regroup those fields into the private types, so a further skin needs new fields, longer
 * tables and a larger kSkins together. Ownership is held twice, as a key in the store and as a
 * bought flag that CheckSkinsBought loads. Start must have read the marker before the other
 * operations, since most of them choose their objects by it.
 */
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "state/SceneMarker.h"
#include "state/StringData.h"

namespace fw {

// Only pointers to these types are held here, so declaring them is enough.
class GameObject;
class Image;
class MeshRenderer;
class Text;

// The paint skins of the tractor and the harvester: eight each, skin 1 free and the others 5000
// coins. It keeps ownership and the equipped and last-previewed skins in the store, paints the
// models with the equipped skins and runs the garage screen (pages, previews, equip and buy).
// One class serves two places, told apart by the stored screen marker read on the first frame:
// 1 the main menu's garage, 2 the gameplay scene (real and display copies of each vehicle, and
// the dirty tractor of the washing chore). Every operation acts on its own place's objects only.
class FarmingEquipements : public Behaviour {
  public:
    // Set in Awake and cleared in OnDestroy, so it can be null outside that span.
    static inline FarmingEquipements* instance = nullptr;

    // The garage screen.
    GameObject* tractor3D = nullptr;
    // At most one of the two models is left visible by a page change, and the visible one names
    // the current page.
    GameObject* harvester3D = nullptr;
    GameObject* tractor_UI = nullptr;
    GameObject* harvester_UI = nullptr;
    GameObject* leftArrow = nullptr;
    GameObject* rightArrow = nullptr;
    // Hidden at the start of each preview.
    GameObject* vehicleLocked = nullptr;
    Image* equipButton = nullptr;
    // Used for both the equip label and the price; equippedSprite is for the equipped skin alone.
    std::string equipSprite;
    std::string equippedSprite;
    Text* vehicelDisplayName = nullptr;
    // Colours the button's text and not its image, for the equip label and the price alike.
    glm::vec4 equipButtonColor{0.15f, 0.12f, 0.08f, 1.0f};
    std::string equippedString;
    std::string equipString;
    Text* equipButtonText = nullptr;

    GameObject* tractorSkins_Panel = nullptr;
    GameObject* tSkin1_Button = nullptr;
    GameObject* tSkin2_Button = nullptr;
    GameObject* tSkin3_Button = nullptr;
    GameObject* tSkin4_Button = nullptr;
    GameObject* tSkin5_Button = nullptr;
    GameObject* tSkin6_Button = nullptr;
    GameObject* tSkin7_Button = nullptr;
    GameObject* tSkin8_Button = nullptr;
    // A single tick that is moved under the equipped skin's button, not one per skin.
    GameObject* tractorSkins_Tick = nullptr;
    // Highlights for the previewed or equipped skin; HideBrights clears the row before another is
    // lit.
    GameObject* tSkin1_Bright = nullptr;
    GameObject* tSkin2_Bright = nullptr;
    GameObject* tSkin3_Bright = nullptr;
    GameObject* tSkin4_Bright = nullptr;
    GameObject* tSkin5_Bright = nullptr;
    GameObject* tSkin6_Bright = nullptr;
    GameObject* tSkin7_Bright = nullptr;
    GameObject* tSkin8_Bright = nullptr;
    // Shown while the matching bought flag is false, as of the last CheckSkinLocks call.
    GameObject* tSkin1_Lock = nullptr;
    GameObject* tSkin2_Lock = nullptr;
    GameObject* tSkin3_Lock = nullptr;
    GameObject* tSkin4_Lock = nullptr;
    GameObject* tSkin5_Lock = nullptr;
    GameObject* tSkin6_Lock = nullptr;
    GameObject* tSkin7_Lock = nullptr;
    GameObject* tSkin8_Lock = nullptr;
    std::string tractorName;
    // Once true, SetDefaultSkins no longer falls back to skin 1 for the tractor.
    bool isTractorSkinSelected = false;
    // Raised when the owned key is found or the skin is bought. The flags drive the locks and the
    // choice between price and equip label, while equipping itself tests the store.
    bool isTSkin1_Bought = false;
    bool isTSkin2_Bought = false;
    bool isTSkin3_Bought = false;
    bool isTSkin4_Bought = false;
    bool isTSkin5_Bought = false;
    bool isTSkin6_Bought = false;
    bool isTSkin7_Bought = false;
    bool isTSkin8_Bought = false;

    GameObject* harvestorSkins_Panel = nullptr;
    GameObject* hSkin1_Button = nullptr;
    GameObject* hSkin2_Button = nullptr;
    GameObject* hSkin3_Button = nullptr;
    GameObject* hSkin4_Button = nullptr;
    GameObject* hSkin5_Button = nullptr;
    GameObject* hSkin6_Button = nullptr;
    GameObject* hSkin7_Button = nullptr;
    GameObject* hSkin8_Button = nullptr;
    GameObject* harvestorSkins_Tick = nullptr;
    GameObject* hSkin1_Bright = nullptr;
    GameObject* hSkin2_Bright = nullptr;
    GameObject* hSkin3_Bright = nullptr;
    GameObject* hSkin4_Bright = nullptr;
    GameObject* hSkin5_Bright = nullptr;
    GameObject* hSkin6_Bright = nullptr;
    GameObject* hSkin7_Bright = nullptr;
    GameObject* hSkin8_Bright = nullptr;
    GameObject* hSkin1_Lock = nullptr;
    GameObject* hSkin2_Lock = nullptr;
    GameObject* hSkin3_Lock = nullptr;
    GameObject* hSkin4_Lock = nullptr;
    GameObject* hSkin5_Lock = nullptr;
    GameObject* hSkin6_Lock = nullptr;
    GameObject* hSkin7_Lock = nullptr;
    GameObject* hSkin8_Lock = nullptr;
    std::string harvestorName;
    bool isHarvesterSkinSelected = false;
    bool isHSkin1_Bought = false;
    bool isHSkin2_Bought = false;
    bool isHSkin3_Bought = false;
    bool isHSkin4_Bought = false;
    bool isHSkin5_Bought = false;
    bool isHSkin6_Bought = false;
    bool isHSkin7_Bought = false;
    bool isHSkin8_Bought = false;

    // The _Standard set goes on the garage model, the set without the suffix on the gameplay
    // copies. The number in the name is the skin number.
    MaterialRef tMaterial1_Standard;
    MaterialRef tMaterial2_Standard;
    MaterialRef tMaterial3_Standard;
    MaterialRef tMaterial4_Standard;
    MaterialRef tMaterial5_Standard;
    MaterialRef tMaterial6_Standard;
    MaterialRef tMaterial7_Standard;
    MaterialRef tMaterial8_Standard;
    // Also the paint a washed tractor gets when the stored skin is out of range.
    MaterialRef tMaterial1;
    MaterialRef tMaterial2;
    MaterialRef tMaterial3;
    MaterialRef tMaterial4;
    MaterialRef tMaterial5;
    MaterialRef tMaterial6;
    MaterialRef tMaterial7;
    MaterialRef tMaterial8;
    MaterialRef hMaterial1_Standard;
    MaterialRef hMaterial2_Standard;
    MaterialRef hMaterial3_Standard;
    MaterialRef hMaterial4_Standard;
    MaterialRef hMaterial5_Standard;
    MaterialRef hMaterial6_Standard;
    MaterialRef hMaterial7_Standard;
    MaterialRef hMaterial8_Standard;
    MaterialRef hMaterial1;
    MaterialRef hMaterial2;
    MaterialRef hMaterial3;
    MaterialRef hMaterial4;
    MaterialRef hMaterial5;
    MaterialRef hMaterial6;
    MaterialRef hMaterial7;
    MaterialRef hMaterial8;
    // Covers the real tractor's body and all four tyres during the washing chore.
    MaterialRef dirtSkinMaterial;
    // Put back on the four tyres by washing, whichever skin is equipped.
    MaterialRef tractorTyreMaterial;

    MeshRenderer* displayTractorMesh = nullptr;
    MeshRenderer* displayHarvesterMesh = nullptr;
    MeshRenderer* displayCutter = nullptr;
    MeshRenderer* displayPolySurface28 = nullptr;
    MeshRenderer* displayPolySurface29 = nullptr;
    // Working lists: Capture fills them from the renderers, WriteSlots edits them and Assign hands
    // them back whole. Empty means not captured.
    std::vector<MaterialRef> displayHarvesterMeshMaterials;
    std::vector<MaterialRef> displayCutterMaterials;
    // One material each, despite the plural name.
    MaterialRef displayPolySurface28Materials;
    MaterialRef displayPolySurface29Materials;

    // Takes the dirt in the washing chore, together with the four tyres below.
    MeshRenderer* realTractorMesh = nullptr;
    MeshRenderer* tractorTyre1 = nullptr;
    MeshRenderer* tractorTyre2 = nullptr;
    MeshRenderer* tractorTyre3 = nullptr;
    MeshRenderer* tractorTyre4 = nullptr;
    MeshRenderer* realHarvesterMesh = nullptr;
    MeshRenderer* realCutter = nullptr;
    MeshRenderer* realPolySurface28 = nullptr;
    MeshRenderer* realPolySurface29 = nullptr;
    std::vector<MaterialRef> realHarvesterMeshMaterials;
    std::vector<MaterialRef> realCutterMaterials;
    MaterialRef realPolySurface28Materials;
    MaterialRef realPolySurface29Materials;
    // Gets the same skin as the real tractor but not the dirt.
    MeshRenderer* fakeTractorMesh = nullptr;
    MeshRenderer* fakeHarvesterMesh = nullptr;
    MeshRenderer* fakeCutter = nullptr;
    MeshRenderer* fakePolySurface28 = nullptr;
    MeshRenderer* fakePolySurface29 = nullptr;
    std::vector<MaterialRef> fakeHarvesterMeshMaterials;
    std::vector<MaterialRef> fakeCutterMaterials;
    MaterialRef fakePolySurface28Materials;
    MaterialRef fakePolySurface29Materials;

    const std::string scene{StringData::kScene};
    // Stays None until Start finds a stored marker; painting and lock updates then do nothing.
    SceneMarker sceneNumber = SceneMarker::None;

    void Awake() override;
    // Reads the screen marker; in the gameplay scene it then paints the vehicles.
    void Start() override;
    void OnDestroy() override;

    // Catalogue and ownership.
    void GetHarvesterMeshRenderer();
    // Call it after CheckSkinSelected, which may store the free skin's key, and before
    // CheckSkinLocks, which shows the flags.
    void CheckSkinsBought();
    void CheckSkinLocks();
    void SetDefaultSkins();
    // Calls SetDefaultSkins itself, and expects the harvester materials to be captured already.
    void CheckSkinSelected();
    void CheckTractorDirtSkin();
    // Repaints the real tractor whether or not it was dirty.
    void TractorSkinWashed();

    // The garage screen.
    void DisplayTractor();
    // Opening a page also drops an unfinished preview and returns to the equipped skin.
    void DisplayHarvester();
    void DisplayNextVehicle();
    void OnClickTractorSkinsButton(int skinNumber);
    void OnClickHarvestorSkinsButton(int skinNumber);
    // Needs one of the two models visible; otherwise the click is ignored.
    void OnClickEquiButton();
    void FogEnable();
    void FogDisable();

    // Sizes each array in Vehicle. Raised to 9 without longer tables, it would leave the ninth
    // owned pointer null, and CheckSkinLocks reads through it.
    static constexpr int kSkins = 8;

  private:
    // Both types are defined in the source file; functions may be declared with them while they
    // are incomplete.
    struct HarvesterCopy;
    struct Vehicle;

    HarvesterCopy DisplayCopy();
    HarvesterCopy RealCopy();
    HarvesterCopy FakeCopy();
    // These four are static because they reach the component's state only through the pointers in
    // the copy.
    static void Capture(const HarvesterCopy& copy);
    static void WriteSlots(const HarvesterCopy& copy, const MaterialRef& material);
    static void Assign(const HarvesterCopy& copy);
    static void Paint(const HarvesterCopy& copy, const MaterialRef& material);

    Vehicle TractorSide();
    Vehicle HarvesterSide();
    // This and the two below index by skin number without a test, so pass 1 to kSkins only.
    void PaintTractor(int skin);
    void MarkSkin(const Vehicle& vehicle, int skin);
    void MoveTick(const Vehicle& vehicle, int skin);
    void HideBrights(const Vehicle& vehicle);
    void ApplyStoredHarvester(bool marks);
    void ShowPage(const Vehicle& shown, const Vehicle& hidden, bool tractorPage);
    void Preview(const Vehicle& vehicle, int skin);
    void FaceEquipped(const Vehicle& vehicle, int skin);
    void SetEquippedLook();
    void SetLook(const std::string& label, glm::vec4 color, const std::string& sprite);
    void SetSelectionFocus(GameObject* button);
};

}  // namespace fw
