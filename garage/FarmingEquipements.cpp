/*
 * Gathers the flat per-skin fields of each vehicle into a Vehicle table, so that one set of
 * routines serves both, and the harvester's four renderers into a HarvesterCopy that points at
 * their working materials. Skin numbers count from 1, are tested with InRange and become array
 * indexes through Slot. The preference store links the steps: a preview writes the pressed key,
 * and the equip button reads it back to equip or buy. Harvester paint goes through Capture,
 * WriteSlots and Assign in that order, because body and cutter lists that were never captured stay
 * empty and are not assigned.
 */
#include "garage/FarmingEquipements.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

namespace {
// The single value fills all four components, which gives opaque white.
constexpr glm::vec4 kEquippedTextColor{1.0f};

// Both 0 and 9 are refused. Stored and clicked numbers are tested here before they reach Slot,
// which does no checking of its own.
bool InRange(int skin) {
    return skin >= 1 && skin <= FarmingEquipements::kSkins;
}

// Needs a skin that is already in range: 1 gives 0 and 8 gives 7, while 0 would wrap to a huge
// unsigned index far past the arrays.
std::size_t Slot(int skin) {
    return static_cast<std::size_t>(skin - 1);
}

// A null renderer or an unset material is skipped, so a part that was not wired up keeps its
// present look.
void SetBody(MeshRenderer* renderer, const MaterialRef& material) {
    if (renderer && material) {
        renderer->SetMaterial(material);
    }
}
}  // namespace

// One harvester copy: its four renderers and the working materials painted onto them.
struct FarmingEquipements::HarvesterCopy {
    // Each renderer may be null; Capture and Assign test them one by one.
    MeshRenderer* body;
    MeshRenderer* cutter;
    MeshRenderer* part28;
    MeshRenderer* part29;
    // These four point at the component's own fields, so a short-lived HarvesterCopy still edits
    // state that lasts between calls.
    std::vector<MaterialRef>* bodyMaterials;
    std::vector<MaterialRef>* cutterMaterials;
    // The two small parts hold one material each, where the body and the cutter hold a list of
    // slots.
    MaterialRef* part28Material;
    MaterialRef* part29Material;
};

// The tractor's or the harvester's side of the catalogue and the screen.
struct FarmingEquipements::Vehicle {
    // Picks the painting path: the tractor takes one material on one renderer, the harvester goes
    // through its slot lists.
    bool tractor;
    std::array<GameObject*, kSkins> buttons;
    std::array<GameObject*, kSkins> brights;
    std::array<GameObject*, kSkins> locks;
    // Pointers to the component's bought flags, so a write through a Vehicle copy reaches the
    // component.
    std::array<bool*, kSkins> owned;
    std::array<const std::string*, kSkins> ownedKeys;
    // The display materials go on the garage model and the gameplay ones on the real and fake
    // copies; both are indexed by Slot.
    std::array<MaterialRef, kSkins> display;
    std::array<MaterialRef, kSkins> gameplay;
    GameObject* tick;
    GameObject* panel;
    GameObject* model;
    GameObject* ui;
    const std::string* name;
    const std::string* skinKey;
    const std::string* pressedKey;
};

// If several components wake, the last one to do so holds the pointer.
void FarmingEquipements::Awake() {
    instance = this;
}

void FarmingEquipements::Start() {
    const PreferenceStore& prefs = *GetServices().prefs;
    // With no stored marker sceneNumber stays None, and the code that depends on the place then
    // does nothing.
    if (prefs.HasKey(scene)) {
        sceneNumber = static_cast<SceneMarker>(prefs.GetInt(scene));
    }
    // Only the gameplay scene goes on from here. In the main menu the capture and the checks below
    // are not run by Start and need a call of their own.
    if (sceneNumber != SceneMarker::Gameplay) {
        return;
    }
    // The order matters. The capture fills the lists that painting edits, CheckSkinSelected may
    // store skin 1 as owned before CheckSkinsBought reads the keys, and the dirt goes on last
    // because painting a skin would cover it.
    GetHarvesterMeshRenderer();
    CheckSkinSelected();
    CheckSkinsBought();
    CheckTractorDirtSkin();
}

void FarmingEquipements::OnDestroy() {
    // Another component may have taken the pointer since Awake; it must not be cleared by the one
    // leaving.
    if (instance == this) {
        instance = nullptr;
    }
}

// Built anew on each call: objects and materials are copied as they stand, while flags, names and
// keys are pointers, so StringData::instance must be set. The values are positional and must
// follow the field order of Vehicle, and entry i of each array belongs to skin i + 1.
FarmingEquipements::Vehicle FarmingEquipements::TractorSide() {
    const StringData& k = *StringData::instance;
    return {true,
            {tSkin1_Button, tSkin2_Button, tSkin3_Button, tSkin4_Button, tSkin5_Button,
             tSkin6_Button, tSkin7_Button, tSkin8_Button},
            {tSkin1_Bright, tSkin2_Bright, tSkin3_Bright, tSkin4_Bright, tSkin5_Bright,
             tSkin6_Bright, tSkin7_Bright, tSkin8_Bright},
            {tSkin1_Lock, tSkin2_Lock, tSkin3_Lock, tSkin4_Lock, tSkin5_Lock, tSkin6_Lock,
             tSkin7_Lock, tSkin8_Lock},
            {&isTSkin1_Bought, &isTSkin2_Bought, &isTSkin3_Bought, &isTSkin4_Bought,
             &isTSkin5_Bought, &isTSkin6_Bought, &isTSkin7_Bought, &isTSkin8_Bought},
            {&k.tskin1_Bought, &k.tskin2_Bought, &k.tskin3_Bought, &k.tskin4_Bought,
             &k.tskin5_Bought, &k.tskin6_Bought, &k.tskin7_Bought, &k.tskin8_Bought},
            {tMaterial1_Standard, tMaterial2_Standard, tMaterial3_Standard, tMaterial4_Standard,
             tMaterial5_Standard, tMaterial6_Standard, tMaterial7_Standard, tMaterial8_Standard},
            {tMaterial1, tMaterial2, tMaterial3, tMaterial4, tMaterial5, tMaterial6, tMaterial7,
             tMaterial8},
            tractorSkins_Tick,
            tractorSkins_Panel,
            tractor3D,
            tractor_UI,
            &tractorName,
            &k.tractorSkin,
            &k.tSkinPressed};
}

// Keeps the same order as TractorSide. Buttons, brights and locks share one type, so swapping two
// of these rows would still compile and show the wrong objects.
FarmingEquipements::Vehicle FarmingEquipements::HarvesterSide() {
    const StringData& k = *StringData::instance;
    return {false,
            {hSkin1_Button, hSkin2_Button, hSkin3_Button, hSkin4_Button, hSkin5_Button,
             hSkin6_Button, hSkin7_Button, hSkin8_Button},
            {hSkin1_Bright, hSkin2_Bright, hSkin3_Bright, hSkin4_Bright, hSkin5_Bright,
             hSkin6_Bright, hSkin7_Bright, hSkin8_Bright},
            {hSkin1_Lock, hSkin2_Lock, hSkin3_Lock, hSkin4_Lock, hSkin5_Lock, hSkin6_Lock,
             hSkin7_Lock, hSkin8_Lock},
            {&isHSkin1_Bought, &isHSkin2_Bought, &isHSkin3_Bought, &isHSkin4_Bought,
             &isHSkin5_Bought, &isHSkin6_Bought, &isHSkin7_Bought, &isHSkin8_Bought},
            {&k.hskin1_Bought, &k.hskin2_Bought, &k.hskin3_Bought, &k.hskin4_Bought,
             &k.hskin5_Bought, &k.hskin6_Bought, &k.hskin7_Bought, &k.hskin8_Bought},
            {hMaterial1_Standard, hMaterial2_Standard, hMaterial3_Standard, hMaterial4_Standard,
             hMaterial5_Standard, hMaterial6_Standard, hMaterial7_Standard, hMaterial8_Standard},
            {hMaterial1, hMaterial2, hMaterial3, hMaterial4, hMaterial5, hMaterial6, hMaterial7,
             hMaterial8},
            harvestorSkins_Tick,
            harvestorSkins_Panel,
            harvester3D,
            harvester_UI,
            &harvestorName,
            &k.harvesterSkin,
            &k.hSkinPressed};
}

// Ties the garage model's renderers to their working materials. Both halves list body, cutter, 28
// and 29 in that order; a mismatch would put one part's material on another.
FarmingEquipements::HarvesterCopy FarmingEquipements::DisplayCopy() {
    return {displayHarvesterMesh,           displayCutter,
            displayPolySurface28,           displayPolySurface29,
            &displayHarvesterMeshMaterials, &displayCutterMaterials,
            &displayPolySurface28Materials, &displayPolySurface29Materials};
}

// Painted together with FakeCopy, so that both gameplay harvesters wear the same skin.
FarmingEquipements::HarvesterCopy FarmingEquipements::RealCopy() {
    return {realHarvesterMesh,           realCutter,
            realPolySurface28,           realPolySurface29,
            &realHarvesterMeshMaterials, &realCutterMaterials,
            &realPolySurface28Materials, &realPolySurface29Materials};
}

FarmingEquipements::HarvesterCopy FarmingEquipements::FakeCopy() {
    return {fakeHarvesterMesh,           fakeCutter,
            fakePolySurface28,           fakePolySurface29,
            &fakeHarvesterMeshMaterials, &fakeCutterMaterials,
            &fakePolySurface28Materials, &fakePolySurface29Materials};
}

// Takes the renderers' current materials as the starting point. The slot counts are fixed here,
// since WriteSlots replaces entries but never adds any.
void FarmingEquipements::Capture(const HarvesterCopy& copy) {
    if (copy.body) {
        *copy.bodyMaterials = copy.body->materials;
    }
    if (copy.cutter) {
        *copy.cutterMaterials = copy.cutter->materials;
    }
    // The empty test comes first, so SharedMaterial is asked only of a part that has a material.
    if (copy.part28 && !copy.part28->materials.empty()) {
        *copy.part28Material = copy.part28->SharedMaterial();
    }
    if (copy.part29 && !copy.part29->materials.empty()) {
        *copy.part29Material = copy.part29->SharedMaterial();
    }
}

// Changes the working materials only; nothing shows until Assign. With five body slots captured, 0
// to 2 take the paint and 3 and 4 keep their own material; a cutter with five would keep 2 to 4.
void FarmingEquipements::WriteSlots(const HarvesterCopy& copy, const MaterialRef& material) {
    // An unset material leaves the earlier paint in the lists, and a following Assign puts that
    // back on the model.
    if (!material) {
        return;
    }
    // Only the slots that carry the paint; a shorter list than the model's keeps its length.
    for (std::size_t slot = 0; slot < 3 && slot < copy.bodyMaterials->size(); ++slot) {
        (*copy.bodyMaterials)[slot] = material;
    }
    for (std::size_t slot = 0; slot < 2 && slot < copy.cutterMaterials->size(); ++slot) {
        (*copy.cutterMaterials)[slot] = material;
    }
    *copy.part28Material = material;
    *copy.part29Material = material;
}

void FarmingEquipements::Assign(const HarvesterCopy& copy) {
    // A copy never captured has nothing to put back.
    if (copy.body && !copy.bodyMaterials->empty()) {
        // The whole list is replaced, so the slots without paint must hold what Capture read from
        // the model.
        copy.body->materials = *copy.bodyMaterials;
    }
    if (copy.cutter && !copy.cutterMaterials->empty()) {
        copy.cutter->materials = *copy.cutterMaterials;
    }
    // SetBody skips an unset material, which does for these parts what the empty tests do for the
    // lists.
    SetBody(copy.part28, *copy.part28Material);
    SetBody(copy.part29, *copy.part29Material);
}

// Writes and shows in one step. Callers that must refresh the model even without a valid skin use
// the two halves separately.
void FarmingEquipements::Paint(const HarvesterCopy& copy, const MaterialRef& material) {
    WriteSlots(copy, material);
    Assign(copy);
}

// Has to run before the first harvester paint in its place, or the body and cutter lists are empty
// and those parts keep their old look.
void FarmingEquipements::GetHarvesterMeshRenderer() {
    if (sceneNumber == SceneMarker::MainMenu) {
        Capture(DisplayCopy());
    } else if (sceneNumber == SceneMarker::Gameplay) {
        Capture(RealCopy());
        Capture(FakeCopy());
    }
}

// Owning a skin means that its key exists, whatever value it holds. Flags are raised here and
// never lowered, so repeated calls do no harm.
void FarmingEquipements::CheckSkinsBought() {
    const PreferenceStore& prefs = *GetServices().prefs;
    const Vehicle tractor = TractorSide();
    const Vehicle harvester = HarvesterSide();
    for (std::size_t i = 0; i < kSkins; ++i) {
        if (prefs.HasKey(*tractor.ownedKeys[i])) {
            *tractor.owned[i] = true;
        }
        if (prefs.HasKey(*harvester.ownedKeys[i])) {
            *harvester.owned[i] = true;
        }
    }
}

// Reads the flags and not the store, so CheckSkinsBought has to come first or bought skins would
// still show a lock.
void FarmingEquipements::CheckSkinLocks() {
    if (sceneNumber != SceneMarker::MainMenu) {
        return;
    }
    for (const Vehicle& vehicle : {TractorSide(), HarvesterSide()}) {
        for (std::size_t i = 0; i < kSkins; ++i) {
            Hud::Show(vehicle.locks[i], !*vehicle.owned[i]);
        }
    }
}

// The skin must be in range, as Slot is used unchecked. The tyres are not touched, since they
// carry no skin.
void FarmingEquipements::PaintTractor(int skin) {
    const Vehicle tractor = TractorSide();
    if (sceneNumber == SceneMarker::MainMenu) {
        SetBody(displayTractorMesh, tractor.display[Slot(skin)]);
    } else if (sceneNumber == SceneMarker::Gameplay) {
        SetBody(realTractorMesh, tractor.gameplay[Slot(skin)]);
        SetBody(fakeTractorMesh, tractor.gameplay[Slot(skin)]);
    }
}

// Lights a button without darkening the others, so HideBrights has to come first if only one is to
// stay lit.
void FarmingEquipements::MarkSkin(const Vehicle& vehicle, int skin) {
    Hud::Show(vehicle.brights[Slot(skin)], true);
    MoveTick(vehicle, skin);
}

// Equipping calls this without MarkSkin, because the button was already lit when its skin was
// previewed or its page opened.
void FarmingEquipements::MoveTick(const Vehicle& vehicle, int skin) {
    GameObject* button = vehicle.buttons[Slot(skin)];
    if (vehicle.tick && button) {
        // Keeps its place relative to the button it moves under.
        vehicle.tick->SetParent(button, false);
    }
}

void FarmingEquipements::HideBrights(const Vehicle& vehicle) {
    for (GameObject* bright : vehicle.brights) {
        Hud::Show(bright, false);
    }
}

// The stored harvester skin on this place's copies; in the garage marks is whether the
// equip button takes its equipped look.
void FarmingEquipements::ApplyStoredHarvester(bool marks) {
    const Vehicle harvester = HarvesterSide();
    const int skin = GetServices().prefs->GetInt(*harvester.skinKey);
    if (sceneNumber == SceneMarker::MainMenu) {
        if (marks) {
            SetEquippedLook();
        }
        // A stored number outside 1 to 8 writes nothing, yet the Assign below still runs and puts
        // the working materials back on the model.
        if (InRange(skin)) {
            MarkSkin(harvester, skin);
            WriteSlots(DisplayCopy(), harvester.display[Slot(skin)]);
        }
        Assign(DisplayCopy());
    } else if (sceneNumber == SceneMarker::Gameplay && InRange(skin)) {
        Paint(RealCopy(), harvester.gameplay[Slot(skin)]);
        Paint(FakeCopy(), harvester.gameplay[Slot(skin)]);
    }
}

// A stored skin is painted; where none is stored, skin 1 is painted and recorded as equipped,
// pressed and owned. Starting with an empty store and both flags false, six keys end up holding 1.
void FarmingEquipements::SetDefaultSkins() {
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& k = *StringData::instance;
    if (prefs.HasKey(k.tractorSkin)) {
        const int skin = prefs.GetInt(k.tractorSkin);
        if (InRange(skin)) {
            PaintTractor(skin);
        }
        // Raised even when the stored number is out of range, so the default below does not
        // overwrite that number.
        isTractorSkinSelected = true;
    }
    if (prefs.HasKey(k.harvesterSkin)) {
        ApplyStoredHarvester(false);
        isHarvesterSkinSelected = true;
    }
    if (!isTractorSkinSelected) {
        PaintTractor(1);
        prefs.SetInt(k.tractorSkin, 1);
        prefs.SetInt(k.tSkinPressed, 1);
        // Skin 1 gets its owned key here and not by purchase: the equip button refuses to sell it
        // and equips only skins whose key exists.
        prefs.SetInt(k.tskin1_Bought, 1);
        isTractorSkinSelected = true;
    }
    if (!isHarvesterSkinSelected) {
        if (sceneNumber == SceneMarker::MainMenu) {
            Paint(DisplayCopy(), hMaterial1_Standard);
        } else if (sceneNumber == SceneMarker::Gameplay) {
            Paint(RealCopy(), hMaterial1);
            Paint(FakeCopy(), hMaterial1);
        }
        // The keys are stored whatever the place, even if neither branch above painted anything.
        prefs.SetInt(k.harvesterSkin, 1);
        prefs.SetInt(k.hSkinPressed, 1);
        prefs.SetInt(k.hskin1_Bought, 1);
        isHarvesterSkinSelected = true;
    }
}

void FarmingEquipements::CheckSkinSelected() {
    // Runs first so that a new player already has both skin keys when they are tested below.
    SetDefaultSkins();
    const PreferenceStore& prefs = *GetServices().prefs;
    const StringData& k = *StringData::instance;
    const Vehicle tractor = TractorSide();
    if (sceneNumber == SceneMarker::MainMenu) {
        // Cleared before MarkSkin, so that only the equipped skin's button stays lit.
        HideBrights(tractor);
    }
    if (prefs.HasKey(k.tractorSkin)) {
        const int skin = prefs.GetInt(k.tractorSkin);
        if (sceneNumber == SceneMarker::MainMenu) {
            SetEquippedLook();
            if (InRange(skin)) {
                MarkSkin(tractor, skin);
            }
        }
        if (InRange(skin)) {
            PaintTractor(skin);
        }
    }
    if (sceneNumber == SceneMarker::MainMenu) {
        // SetDefaultSkins may have lit a harvester button already; this clears the row before
        // ApplyStoredHarvester lights the equipped one again.
        HideBrights(HarvesterSide());
    }
    if (prefs.HasKey(k.harvesterSkin)) {
        ApplyStoredHarvester(true);
    }
}

// Must follow the skin painting, since both set the real tractor's body and the last one wins. The
// fake tractor keeps its skin.
void FarmingEquipements::CheckTractorDirtSkin() {
    if (sceneNumber != SceneMarker::Gameplay ||
        GetServices().prefs->GetInt(StringData::instance->FC) != CampaignTable::kWashChore) {
        return;
    }
    for (MeshRenderer* part :
         {realTractorMesh, tractorTyre1, tractorTyre2, tractorTyre3, tractorTyre4}) {
        SetBody(part, dirtSkinMaterial);
    }
}

void FarmingEquipements::TractorSkinWashed() {
    if (sceneNumber != SceneMarker::Gameplay) {
        return;
    }
    // Washing takes the dirt off and leaves the skin the player equipped.
    const int skin = GetServices().prefs->GetInt(StringData::instance->tractorSkin);
    // A stored number out of range falls back to the first skin's material, so the body does not
    // stay dirty for lack of a valid skin.
    SetBody(realTractorMesh, InRange(skin) ? TractorSide().gameplay[Slot(skin)] : tMaterial1);
    for (MeshRenderer* tyre : {tractorTyre1, tractorTyre2, tractorTyre3, tractorTyre4}) {
        SetBody(tyre, tractorTyreMaterial);
    }
}

// The flag picks the arrow and must agree with the order of the sides: true when the tractor is
// the one shown. The tractor page then offers only the right arrow, the harvester page only the
// left.
void FarmingEquipements::ShowPage(const Vehicle& shown, const Vehicle& hidden, bool tractorPage) {
    // Model visibility doubles as the page state: DisplayNextVehicle and OnClickEquiButton ask
    // which model is shown to learn the current vehicle.
    Hud::Show(shown.model, true);
    Hud::Show(hidden.model, false);
    Hud::Show(shown.ui, true);
    Hud::Show(hidden.ui, false);
    Hud::Show(leftArrow, !tractorPage);
    Hud::Show(rightArrow, tractorPage);
    Hud::Write(vehicelDisplayName, *shown.name);
    Hud::Show(shown.panel, true);
    Hud::Show(hidden.panel, false);
    HideBrights(shown);
}

void FarmingEquipements::DisplayTractor() {
    const Vehicle tractor = TractorSide();
    ShowPage(tractor, HarvesterSide(), true);
    const PreferenceStore& prefs = *GetServices().prefs;
    // With no stored skin the page still opens, but the pressed key and the equip button stay as
    // they were.
    if (!prefs.HasKey(*tractor.skinKey)) {
        return;
    }
    const int skin = prefs.GetInt(*tractor.skinKey);
    // Comes before the range test, so the pressed key follows even a bad stored number, which the
    // equip button then ignores.
    FaceEquipped(tractor, skin);
    if (!InRange(skin)) {
        return;
    }
    MarkSkin(tractor, skin);
    SetSelectionFocus(tractor.buttons[Slot(skin)]);
    // Takes a skin that was only previewed off the model and restores the equipped one.
    SetBody(displayTractorMesh, tractor.display[Slot(skin)]);
}

void FarmingEquipements::DisplayHarvester() {
    const Vehicle harvester = HarvesterSide();
    ShowPage(harvester, TractorSide(), false);
    const PreferenceStore& prefs = *GetServices().prefs;
    if (!prefs.HasKey(*harvester.skinKey)) {
        return;
    }
    const int skin = prefs.GetInt(*harvester.skinKey);
    FaceEquipped(harvester, skin);
    if (InRange(skin)) {
        MarkSkin(harvester, skin);
        SetSelectionFocus(harvester.buttons[Slot(skin)]);
        WriteSlots(DisplayCopy(), harvester.display[Slot(skin)]);
    }
    // Runs outside the range test, so the model gets its working materials back even when the
    // stored number is unusable.
    Assign(DisplayCopy());
}

// A page shows the equipped skin, so the equip button acts on that skin until another is
// previewed: a skin previewed on an earlier visit or page is never bought unseen.
void FarmingEquipements::FaceEquipped(const Vehicle& vehicle, int skin) {
    // Say skin 3 is equipped and 5 was previewed: reopening the page sets the pressed key from 5
    // back to 3, so a click equips 3 again and does not pay for 5.
    GetServices().prefs->SetInt(*vehicle.pressedKey, skin);
    SetEquippedLook();
}

void FarmingEquipements::DisplayNextVehicle() {
    if (Hud::Shown(tractor3D)) {
        DisplayHarvester();
    } else if (Hud::Shown(harvester3D)) {
        DisplayTractor();
    }
}

void FarmingEquipements::OnClickTractorSkinsButton(int skinNumber) {
    Preview(TractorSide(), skinNumber);
}

void FarmingEquipements::OnClickHarvestorSkinsButton(int skinNumber) {
    Preview(HarvesterSide(), skinNumber);
}

// Changes the highlight, the paint and the pressed key, but not the equipped skin; that waits for
// the equip button.
void FarmingEquipements::Preview(const Vehicle& vehicle, int skin) {
    Hud::Show(vehicleLocked, false);
    HideBrights(vehicle);
    if (InRange(skin)) {
        if (vehicle.tractor) {
            SetBody(displayTractorMesh, vehicle.display[Slot(skin)]);
        }
        Hud::Show(vehicle.brights[Slot(skin)], true);
    }
    PreferenceStore& prefs = *GetServices().prefs;
    // Stored without a range test, because OnClickEquiButton rejects a number outside 1 to 8 when
    // it reads it.
    prefs.SetInt(*vehicle.pressedKey, skin);
    // Three looks are possible. With skin 2 equipped and 4 also owned, pressing 2 shows the
    // equipped look, 4 the equip label and 5 the price.
    if (skin == prefs.GetInt(*vehicle.skinKey)) {
        SetEquippedLook();
    } else if (InRange(skin)) {
        if (*vehicle.owned[Slot(skin)]) {
            SetLook(equipString, equipButtonColor, equipSprite);
        } else {
            SetLook(std::to_string(CampaignTable::kSkinPrice) + " Coins", equipButtonColor,
                    equipSprite);
        }
    }
    // The tractor was painted above; only the harvester needs its slot lists written and assigned.
    if (vehicle.tractor) {
        return;
    }
    if (InRange(skin)) {
        WriteSlots(DisplayCopy(), vehicle.display[Slot(skin)]);
    }
    Assign(DisplayCopy());
}

// Acts on the pressed skin of the vehicle whose model is shown. One click either equips or buys,
// so an unowned skin 4 takes two: the first pays and stores its owned key, the second finds that
// key and equips it.
void FarmingEquipements::OnClickEquiButton() {
    Vehicle vehicle{};
    if (Hud::Shown(tractor3D)) {
        vehicle = TractorSide();
    } else if (Hud::Shown(harvester3D)) {
        vehicle = HarvesterSide();
    } else {
        return;
    }
    PreferenceStore& prefs = *GetServices().prefs;
    const int skin = prefs.GetInt(*vehicle.pressedKey);
    if (!InRange(skin)) {
        return;
    }
    const std::string& ownedKey = *vehicle.ownedKeys[Slot(skin)];
    // The store decides here and not the bought flag, so ownership counts even if the flags have
    // not been loaded.
    if (prefs.HasKey(ownedKey)) {
        if (SoundManager::instance) {
            SoundManager::instance->Selected();
        }
        prefs.SetInt(*vehicle.skinKey, skin);
        MoveTick(vehicle, skin);
        SetEquippedLook();
        if (vehicle.tractor) {
            SetBody(displayTractorMesh, vehicle.display[Slot(skin)]);
        } else {
            Paint(DisplayCopy(), vehicle.display[Slot(skin)]);
        }
        return;
    }
    // Spend stands last because it takes coins: it is reached only for a skin that is for sale and
    // with a wallet present. If it returns false, nothing is stored.
    if (skin == 1 || !Wallet::instance || !Wallet::instance->Spend(CampaignTable::kSkinPrice)) {
        return;
    }
    prefs.SetInt(ownedKey, skin);
    // Only the label changes, as the price look and the equip look share their colour and sprite.
    Hud::Write(equipButtonText, equipString);
    *vehicle.owned[Slot(skin)] = true;
    if (SoundManager::instance) {
        SoundManager::instance->CoinsReceived();
    }
}

// Sets the flag on the scene's environment whatever the stored marker says.
void FarmingEquipements::FogEnable() {
    GetScene().GetEnvironment().fog = true;
}

void FarmingEquipements::FogDisable() {
    GetScene().GetEnvironment().fog = false;
}

void FarmingEquipements::SetEquippedLook() {
    SetLook(equippedString, kEquippedTextColor, equippedSprite);
}

void FarmingEquipements::SetLook(const std::string& label, glm::vec4 color,
                                 const std::string& sprite) {
    // Label and image are tested apart, so a screen lacking one still updates the other.
    if (equipButtonText) {
        equipButtonText->text = label;
        equipButtonText->color = color;
    }
    if (equipButton) {
        equipButton->sprite = sprite;
    }
}

void FarmingEquipements::SetSelectionFocus(GameObject* button) {
    // Without an event system or a button the focus stays where it was.
    if (auto* events = GetEngine().System<EventSystem>(); events && button) {
        events->SetSelected(button);
    }
}

}  // namespace fw
