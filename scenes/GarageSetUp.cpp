/*
 * Builds the garage, where the player turns the tractor or harvester round, tries skins on and
 * equips them, and also sets up the component that holds the skins for the vehicles of a gameplay
 * scene. Both paths create a FarmingEquipements, then fill its fields with materials and pointers
 * to scene objects; the garage's buttons call back into it. BuildGarage makes materials before the
 * models that wear them, and models before the controls and framing that point at them. It leaves
 * panel and turntable inactive: OpenGarage switches both on and refreshes the skin state,
 * CloseGarage switches them off. AddGameplayPainter builds no interface and finds vehicle parts by
 * name.
 */
#include "scenes/GarageSetUp.h"

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "garage/FarmingEquipements.h"
#include "garage/RotatePlayer.h"
#include "garage/ShowcaseFraming.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "scenes/VehicleKit.h"
#include "ui/FitToParent.h"

namespace fw {

namespace {
// The count that ties the colour tables, the swatch rows and the pointer lists in the Assign
// functions together. Those lists spell out eight fields each and are indexed up to this count, so
// a larger count needs new entries in every one of them as well as new colours.
constexpr int kSkins = FarmingEquipements::kSkins;
// Skin 1 is the factory paint; the rest are the shop's colours.
constexpr std::array<glm::vec4, kSkins> kTractorColors{{{0.80f, 0.16f, 0.12f, 1.0f},
                                                        {0.15f, 0.45f, 0.80f, 1.0f},
                                                        {0.20f, 0.60f, 0.25f, 1.0f},
                                                        {0.95f, 0.75f, 0.15f, 1.0f},
                                                        {0.55f, 0.25f, 0.70f, 1.0f},
                                                        {0.95f, 0.50f, 0.10f, 1.0f},
                                                        {0.10f, 0.10f, 0.12f, 1.0f},
                                                        {0.90f, 0.90f, 0.92f, 1.0f}}};
// Index 0 is skin 1, as in the tractor table. Each entry colours the swatch as well as both
// materials of that skin, so the button always matches the paint.
constexpr std::array<glm::vec4, kSkins> kHarvesterColors{{{0.20f, 0.55f, 0.22f, 1.0f},
                                                          {0.85f, 0.20f, 0.15f, 1.0f},
                                                          {0.95f, 0.80f, 0.20f, 1.0f},
                                                          {0.15f, 0.35f, 0.75f, 1.0f},
                                                          {0.45f, 0.45f, 0.48f, 1.0f},
                                                          {0.90f, 0.45f, 0.60f, 1.0f},
                                                          {0.35f, 0.22f, 0.12f, 1.0f},
                                                          {0.20f, 0.75f, 0.75f, 1.0f}}};
const glm::vec4 kTrim{0.25f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kTyre{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kGlass{0.60f, 0.80f, 0.90f, 1.0f};
const glm::vec4 kDirt{0.42f, 0.30f, 0.18f, 1.0f};
// Used for the turntable and for the points the camera frames, so moving the garage here keeps the
// two together.
const glm::vec3 kGaragePosition{0.0f, 0.0f, 0.0f};
// Degrees about the vertical axis, given to the turntable and not to the vehicles, so both share
// it.
constexpr float kModelHeading = 150.0f;
// Mostly transparent, since the vehicles are 3D objects seen through the panel.
constexpr glm::vec4 kGarageBack{0.08f, 0.10f, 0.08f, 0.35f};
// The skin tried on is marked by a bar under its swatch, which keeps its own colour.
constexpr glm::vec4 kBrightColor = Palette::kCoin;
constexpr glm::vec4 kLockColor{0.05f, 0.05f, 0.05f, 0.75f};
constexpr glm::vec4 kTickColor{0.30f, 0.90f, 0.35f, 1.0f};
constexpr const char* kTickSprite = "check";
// Alpha 0 keeps the drag surface unseen; its image is there for the pointer, not for the eye.
constexpr glm::vec4 kDragColor{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kHintColor{0.10f, 0.10f, 0.10f, 0.7f};
constexpr float kSkinButtonSize = 130.0f;
constexpr float kSkinButtonGap = 16.0f;
// 130 - 24 = 106 wide, so the bar is a little narrower than its swatch, and the negative offset
// drops it below the swatch's bottom edge.
constexpr UiKit::Box kPickedMark{{0.5f, 0.0f}, {0.0f, -16.0f}, {kSkinButtonSize - 24.0f, 12.0f}};
// The row sits low enough for its caption to fit between it and the equip button.
constexpr glm::vec2 kSkinRowOffset{0.0f, 10.0f};
// 40 more than a swatch, which leaves room for the bar that hangs under the picked one.
constexpr float kSkinRowHeight = 170.0f;
constexpr const char* kVehicleLockedText = "Tap a skin to try it on";
// The garage lies below the menu's header (the wallet), its controls along its edges and the
// vehicle on show between them: at the top the way back and the vehicle's name between the flip
// arrows, at the foot the skins with their caption, the try-on hint and the equip button above
// them. Laid out for the room a phone leaves with the banner up, where it is scaled the most.
constexpr glm::vec2 kGarageMinSize{1440.0f, 590.0f};
// Shared by the back button and both arrows so that they line up; negative because it is measured
// down from the top edge.
constexpr float kTopRow = -20.0f;
// The name keeps to the top edge, a line no taller than its text, so on a phone it stays above
// the cab of the vehicle on show.
constexpr UiKit::Box kNameBox{{0.5f, 1.0f}, {0.0f, 0.0f}, {560.0f, 72.0f}};
constexpr float kNameTextSize = 56.0f;
// The name is 560 wide, so it reaches 280 from the centre. An arrow is 130 wide and its inner edge
// lies at 365 - 65 = 300, which leaves a gap of 20. Widening the name means moving the arrows too.
constexpr float kArrowX = 365.0f;
// The skin row ends at 10 + 170 = 180 from the bottom, so the equip button starts 10 above it.
// Change this together with the row's offset or height.
constexpr float kAboveSkins = 190.0f;
// Its middle is at 225 + 30 = 255, level with that of the equip button at 190 + 65 = 255. The
// offsets of -520 here and 520 there place the two evenly about the centre.
constexpr UiKit::Box kSkinsCaption{{0.5f, 0.0f}, {-520.0f, 225.0f}, {360.0f, 60.0f}};
constexpr UiKit::Box kLockedHint{{0.5f, 0.0f}, {0.0f, 220.0f}, {600.0f, 70.0f}};
// A thumb tall where a phone scales the garage down the most.
constexpr float kButtonHeight = 130.0f;
// The vehicle on show is framed between its name and the try-on hint: the middle of its
// picture above the turntable and how tall the picture is kept, with some air round it (the
// harvester's header reaches out towards the camera), and the camera's distance where the room
// is large enough (the menu's own view).
constexpr float kTractorMiddle = 1.15f;
constexpr float kTractorHeight = 4.2f;
constexpr float kHarvesterMiddle = 1.85f;
constexpr float kHarvesterHeight = 7.6f;
constexpr float kShowcaseNearest = 9.2f;

// What one row hands to the Assign functions. The pointers are borrowed from the scene, and index
// i stands for skin i + 1 in all three arrays. There is a single tick per row, not one per skin.
struct SkinRow {
    GameObject* panel;
    std::array<GameObject*, kSkins> buttons;
    std::array<GameObject*, kSkins> brights;
    std::array<GameObject*, kSkins> locks;
    GameObject* tick;
};

// Builds one row of swatches for either vehicle; only the colours and the press callback differ.
// The callback receives the skin number counted from 1, not the array index.
SkinRow BuildSkinRow(GameObject& parent, const std::string& name,
                     const std::array<glm::vec4, kSkins>& colors,
                     const std::function<void(int)>& press) {
    // Eight swatches and seven gaps: 8 * 130 + 7 * 16 = 1152. The panel adds 40, a margin of 20 at
    // each end.
    const float width = kSkins * kSkinButtonSize + (kSkins - 1) * kSkinButtonGap;
    GameObject& row =
        UiKit::Panel(parent, name, {{0.5f, 0.0f}, kSkinRowOffset, {width + 40.0f, kSkinRowHeight}});
    SkinRow built{&row, {}, {}, {}, nullptr};
    for (int n = 1; n <= kSkins; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // The first swatch starts at 20 and each next one 146 further on. The eighth starts at 20
        // + 7 * 146 = 1042 and ends at 1172, 20 short of the panel's 1192.
        const float x = 20.0f + static_cast<float>(i) * (kSkinButtonSize + kSkinButtonGap);
        // The button keeps its own copy of press and n, because it is pressed long after this
        // function and the caller's temporary callback are gone.
        Button& button = UiKit::AddButton(
            row, "Skin" + std::to_string(n),
            {{0.0f, 0.5f}, {x, 0.0f}, {kSkinButtonSize, kSkinButtonSize}}, "",
            [press, n] { press(n); }, colors[i]);
        Image& bright = UiKit::AddImage(button.Owner(), "Bright", kPickedMark, kBrightColor);
        // The marks on a swatch must not catch the pointer, or a tap landing on one would miss the
        // button beneath. This matters most for the lock, since a locked skin can still be tried
        // on.
        bright.raycastTarget = false;
        // The bar starts hidden while the lock starts visible; OpenGarage has the component check
        // both before the player sees the row.
        bright.Owner().SetActive(false);
        Image& lock =
            UiKit::AddImage(button.Owner(), "Lock", {{0.5f, 0.5f}, {0, 0}, {64, 64}}, kLockColor);
        lock.raycastTarget = false;
        built.buttons[i] = &button.Owner();
        built.brights[i] = &bright.Owner();
        built.locks[i] = &lock.Owner();
    }
    // The tick starts out on skin 1 as a child of that button, so its place is relative to the
    // swatch and not to the row.
    Image& tick =
        UiKit::AddImage(*built.buttons[0], "Tick", {{1.0f, 1.0f}, {0, 0}, {48, 48}}, kTickColor);
    tick.raycastTarget = false;
    tick.sprite = kTickSprite;
    built.tick = &tick.Owner();
    return built;
}

// Copies the row into the component's numbered fields. The lists hold the addresses of those
// fields in skin order, so entry i must name skin i + 1; a swapped pair would make one skin's
// state show on another's swatch.
void AssignTractorRow(FarmingEquipements& g, const SkinRow& row) {
    GameObject** buttons[] = {&g.tSkin1_Button, &g.tSkin2_Button, &g.tSkin3_Button,
                              &g.tSkin4_Button, &g.tSkin5_Button, &g.tSkin6_Button,
                              &g.tSkin7_Button, &g.tSkin8_Button};
    GameObject** brights[] = {&g.tSkin1_Bright, &g.tSkin2_Bright, &g.tSkin3_Bright,
                              &g.tSkin4_Bright, &g.tSkin5_Bright, &g.tSkin6_Bright,
                              &g.tSkin7_Bright, &g.tSkin8_Bright};
    GameObject** locks[] = {&g.tSkin1_Lock, &g.tSkin2_Lock, &g.tSkin3_Lock, &g.tSkin4_Lock,
                            &g.tSkin5_Lock, &g.tSkin6_Lock, &g.tSkin7_Lock, &g.tSkin8_Lock};
    for (std::size_t i = 0; i < kSkins; ++i) {
        *buttons[i] = row.buttons[i];
        *brights[i] = row.brights[i];
        *locks[i] = row.locks[i];
    }
    g.tractorSkins_Panel = row.panel;
    g.tractorSkins_Tick = row.tick;
}

// The harvester's counterpart of AssignTractorRow, with the same ordering rule. The two fill
// separate fields, so both rows can exist at once and be shown in turn.
void AssignHarvesterRow(FarmingEquipements& g, const SkinRow& row) {
    GameObject** buttons[] = {&g.hSkin1_Button, &g.hSkin2_Button, &g.hSkin3_Button,
                              &g.hSkin4_Button, &g.hSkin5_Button, &g.hSkin6_Button,
                              &g.hSkin7_Button, &g.hSkin8_Button};
    GameObject** brights[] = {&g.hSkin1_Bright, &g.hSkin2_Bright, &g.hSkin3_Bright,
                              &g.hSkin4_Bright, &g.hSkin5_Bright, &g.hSkin6_Bright,
                              &g.hSkin7_Bright, &g.hSkin8_Bright};
    GameObject** locks[] = {&g.hSkin1_Lock, &g.hSkin2_Lock, &g.hSkin3_Lock, &g.hSkin4_Lock,
                            &g.hSkin5_Lock, &g.hSkin6_Lock, &g.hSkin7_Lock, &g.hSkin8_Lock};
    for (std::size_t i = 0; i < kSkins; ++i) {
        *buttons[i] = row.buttons[i];
        *brights[i] = row.brights[i];
        *locks[i] = row.locks[i];
    }
    g.harvestorSkins_Panel = row.panel;
    g.harvestorSkins_Tick = row.tick;
}

// Makes two separate materials per skin and vehicle, equal in colour: the _Standard one, which the
// showcase models start with, and the plain one. It must run before BuildModels, which reads the
// first _Standard material of each vehicle.
void AssignMaterials(FarmingEquipements& g) {
    MaterialRef* tDisplay[] = {&g.tMaterial1_Standard, &g.tMaterial2_Standard,
                               &g.tMaterial3_Standard, &g.tMaterial4_Standard,
                               &g.tMaterial5_Standard, &g.tMaterial6_Standard,
                               &g.tMaterial7_Standard, &g.tMaterial8_Standard};
    MaterialRef* tGame[] = {&g.tMaterial1, &g.tMaterial2, &g.tMaterial3, &g.tMaterial4,
                            &g.tMaterial5, &g.tMaterial6, &g.tMaterial7, &g.tMaterial8};
    MaterialRef* hDisplay[] = {&g.hMaterial1_Standard, &g.hMaterial2_Standard,
                               &g.hMaterial3_Standard, &g.hMaterial4_Standard,
                               &g.hMaterial5_Standard, &g.hMaterial6_Standard,
                               &g.hMaterial7_Standard, &g.hMaterial8_Standard};
    MaterialRef* hGame[] = {&g.hMaterial1, &g.hMaterial2, &g.hMaterial3, &g.hMaterial4,
                            &g.hMaterial5, &g.hMaterial6, &g.hMaterial7, &g.hMaterial8};
    for (std::size_t i = 0; i < kSkins; ++i) {
        // Names count from 1 to match the fields: i = 0 gives tMaterial1_Standard and tMaterial1.
        const std::string n = std::to_string(i + 1);
        *tDisplay[i] = Material::Make("tMaterial" + n + "_Standard", kTractorColors[i]);
        *tGame[i] = Material::Make("tMaterial" + n, kTractorColors[i]);
        *hDisplay[i] = Material::Make("hMaterial" + n + "_Standard", kHarvesterColors[i]);
        *hGame[i] = Material::Make("hMaterial" + n, kHarvesterColors[i]);
    }
    g.dirtSkinMaterial = Material::Make("Dirt", kDirt);
}

// Borrowed pointers to the parts of one harvester. Any of them is null when the model has no part
// of the expected name.
struct HarvesterRenderers {
    MeshRenderer* body;
    MeshRenderer* cutter;
    MeshRenderer* part28;
    MeshRenderer* part29;
};

// The renderer of the first part with this name at or below root.
MeshRenderer* PartOf(const GameObject& root, const std::string& name) {
    // The match is on the exact name of the object that owns the renderer, so renaming a part in
    // the vehicle models makes the lookup return null without any other sign.
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Owner().Name() == name) {
            return renderer;
        }
    }
    return nullptr;
}

// The harvester's painted parts, with the material slots the skins write: three on the body,
// two on the cutter's reel.
HarvesterRenderers HarvesterParts(const GameObject& root) {
    const HarvesterRenderers parts{PartOf(root, "Body"), PartOf(root, "Reel"),
                                   PartOf(root, "GrainTank"), PartOf(root, "Unloader")};
    // Extra slots are filled with the part's first material, so a body with one material gets
    // three equal ones and looks unchanged until a skin is written. A part without materials is
    // skipped, as there is no first one to copy.
    if (parts.body && !parts.body->materials.empty()) {
        parts.body->materials.resize(3, parts.body->materials.front());
    }
    if (parts.cutter && !parts.cutter->materials.empty()) {
        parts.cutter->materials.resize(2, parts.cutter->materials.front());
    }
    return parts;
}

// Hangs both vehicles on one turntable, so a single object is enough to turn, show or hide
// whichever is on display. OpenGarage and CloseGarage reach it as the parent of tractor3D, so the
// tractor must stay its direct child.
void BuildModels(Scene& scene, FarmingEquipements& g) {
    // BuildGarage finds the turntable again by this name, so both places must change together.
    GameObject& turntable = scene.CreateObject("GarageTurntable");
    turntable.GetTransform().SetLocalPosition(kGaragePosition);
    turntable.GetTransform().SetLocalEulerAngles({0.0f, kModelHeading, 0.0f});
    const MaterialRef trim = Material::Make("Trim", kTrim);
    const MaterialRef tyre = Material::Make("Tyre", kTyre);
    const MaterialRef glass = Material::Make("Glass", kGlass);
    const auto tractor = VehicleKit::Tractor(scene, "GarageTractor", {0, 0, 0}, 0.0f,
                                             {g.tMaterial1_Standard, trim, tyre, glass}, false);
    const auto harvester = VehicleKit::Harvester(scene, "GarageHarvester", {0, 0, 0}, 0.0f,
                                                 {g.hMaterial1_Standard, trim, tyre, glass}, false);
    tractor.root->SetParent(&turntable, false);
    harvester.root->SetParent(&turntable, false);
    // The tractor is shown first. The harvester's caption and skin row start hidden to match.
    harvester.root->SetActive(false);
    g.tractor3D = tractor.root;
    g.harvester3D = harvester.root;
    g.displayTractorMesh = tractor.body;
    const HarvesterRenderers parts = HarvesterParts(*harvester.root);
    g.displayHarvesterMesh = parts.body;
    g.displayCutter = parts.cutter;
    g.displayPolySurface28 = parts.part28;
    g.displayPolySurface29 = parts.part29;
    // The same material object the garage tractor's tyres were built with, not a copy.
    g.tractorTyreMaterial = tyre;
    turntable.SetActive(false);
}

// Adds the equip button and the two arrows, and gives the component the sprites and strings for
// both states of the button. The handlers hold a plain pointer to the component, so it has to live
// as long as the panel.
void BuildEquipControls(GameObject& panel, FarmingEquipements& g) {
    FarmingEquipements* garage = &g;
    Button& equip = UiKit::AddButton(panel, "Equip",
                                     {{0.5f, 0.0f}, {520.0f, kAboveSkins}, {360.0f, kButtonHeight}},
                                     GarageSetUp::kEquippedString, [garage] {
                                         garage->OnClickEquiButton();
                                         // The lock of a skin just bought goes at once.
                                         garage->CheckSkinsBought();
                                         garage->CheckSkinLocks();
                                     });
    g.equipButton = equip.Owner().GetComponent<Image>();
    // Relies on the button's label being a child named Text; the result is used without a null
    // check.
    g.equipButtonText = equip.Owner().Find("Text")->GetComponent<Text>();
    g.equipButtonColor = UiKit::kDarkText;
    g.equipSprite = GarageSetUp::kEquipSprite;
    g.equippedSprite = GarageSetUp::kEquippedSprite;
    g.equippedString = GarageSetUp::kEquippedString;
    g.equipString = GarageSetUp::kEquipString;
    const glm::vec2 arrow{kButtonHeight, kButtonHeight};
    // Both arrows make the same call: with two vehicles, the next one is also the previous one.
    Button& left = UiKit::AddButton(panel, "LeftArrow", {{0.5f, 1.0f}, {-kArrowX, kTopRow}, arrow},
                                    "<", [garage] { garage->DisplayNextVehicle(); });
    Button& right = UiKit::AddButton(panel, "RightArrow", {{0.5f, 1.0f}, {kArrowX, kTopRow}, arrow},
                                     ">", [garage] { garage->DisplayNextVehicle(); });
    g.leftArrow = &left.Owner();
    g.rightArrow = &right.Owner();
}
}  // namespace

// The order here matters. Materials come first, then the models, then the interface, and last the
// framing, which takes pointers to the name, the hint and both models. The camera is kept by
// pointer and must outlive the panel.
FarmingEquipements& GarageSetUp::BuildGarage(Scene& scene, GameObject& parent, float headerRoom,
                                             GameObject& camera) {
    FarmingEquipements& g = scene.CreateObject(kObjectName).AddComponent<FarmingEquipements>();
    AssignMaterials(g);
    BuildModels(scene, g);

    GameObject& panel = UiKit::FullPanel(parent, kPanelName, kGarageBack);
    auto& fit = panel.AddComponent<FitToParent>();
    fit.minSize = kGarageMinSize;
    // Keeps the menu header's room free, so the garage is fitted into the space that is left.
    fit.insets = {0.0f, headerRoom, 0.0f, 0.0f};
    GameObject& drag = UiKit::Fill(panel, "DragSurface");
    drag.AddComponent<Image>().color = kDragColor;
    RotatePlayer& turner = drag.AddComponent<RotatePlayer>();
    // The turntable is turned rather than a vehicle, so the view angle is kept when the arrows
    // flip between the two.
    turner.player = scene.Find("GarageTurntable");
    turner.defaultRotation = kDefaultRotation;

    g.vehicelDisplayName = &UiKit::AddText(panel, "VehicleName", kNameBox, "", kNameTextSize);
    g.tractorName = kTractorName;
    g.harvestorName = kHarvesterName;
    g.tractor_UI = &UiKit::Fill(panel, "TractorUI");
    UiKit::AddText(*g.tractor_UI, "Title", kSkinsCaption, "Tractor skins", 40);
    g.harvester_UI = &UiKit::Fill(panel, "HarvesterUI");
    UiKit::AddText(*g.harvester_UI, "Title", kSkinsCaption, "Harvester skins", 40);
    g.harvester_UI->SetActive(false);

    FarmingEquipements* garage = &g;
    AssignTractorRow(g, BuildSkinRow(panel, "TractorSkins", kTractorColors,
                                     [garage](int n) { garage->OnClickTractorSkinsButton(n); }));
    AssignHarvesterRow(g, BuildSkinRow(panel, "HarvesterSkins", kHarvesterColors, [garage](int n) {
                           garage->OnClickHarvestorSkinsButton(n);
                       }));
    g.harvestorSkins_Panel->SetActive(false);
    BuildEquipControls(panel, g);

    // Shares its box with the text inside it, so the hint's background and wording stay the same
    // size.
    GameObject& locked = UiKit::Panel(panel, "VehicleLocked", kLockedHint, kHintColor);
    UiKit::AddText(locked, "Text", {{0.5f, 0.5f}, {0, 0}, kLockedHint.size}, kVehicleLockedText,
                   34);
    // Lets a drag that begins on the hint reach the surface behind it.
    locked.GetComponent<Image>()->raycastTarget = false;
    g.vehicleLocked = &locked;

    // Needs the name above, the hint below and one entry per vehicle. Each entry's point is the
    // garage position raised by that vehicle's middle, for instance (0, 1.15, 0) for the tractor,
    // so it stays put while the turntable spins.
    ShowcaseFraming& framing = panel.AddComponent<ShowcaseFraming>();
    framing.camera = &camera;
    framing.above = {&g.vehicelDisplayName->Owner()};
    framing.below = {&locked};
    framing.exhibits = {
        {g.tractor3D, kGaragePosition + glm::vec3(0.0f, kTractorMiddle, 0.0f), kTractorHeight},
        {g.harvester3D, kGaragePosition + glm::vec3(0.0f, kHarvesterMiddle, 0.0f),
         kHarvesterHeight}};
    framing.nearest = kShowcaseNearest;

    UiKit::BindBack(UiKit::AddButton(panel, kBackButton,
                                     {{0.0f, 1.0f}, {40, kTopRow}, {220, kButtonHeight}}, "Back",
                                     [garage, &panel] {
                                         SoundRig::PlayCancel();
                                         CloseGarage(*garage, panel);
                                     }));
    // Built hidden; OpenGarage is the way to show it, as activating the panel alone would leave
    // the turntable off and the skin state stale.
    panel.SetActive(false);
    return g;
}

// Safe to repeat on each visit, since it builds nothing. Panel and turntable are made active
// first, then the component refreshes its renderers, selection, purchases and locks in that order,
// and DisplayTractor comes last.
void GarageSetUp::OpenGarage(FarmingEquipements& garage, GameObject& panel) {
    panel.SetActive(true);
    if (GameObject* turntable = garage.tractor3D ? garage.tractor3D->Parent() : nullptr) {
        turntable->SetActive(true);
    }
    garage.FogDisable();
    garage.vehicleLocked->SetActive(true);
    garage.GetHarvesterMeshRenderer();
    garage.CheckSkinSelected();
    garage.CheckSkinsBought();
    garage.CheckSkinLocks();
    garage.DisplayTractor();
}

// Undoes the parts of OpenGarage that reach beyond the panel: the turntable goes off and the fog
// comes back. Hiding the panel by other means would leave the models standing in the scene and the
// fog disabled.
void GarageSetUp::CloseGarage(FarmingEquipements& garage, GameObject& panel) {
    panel.SetActive(false);
    if (GameObject* turntable = garage.tractor3D ? garage.tractor3D->Parent() : nullptr) {
        turntable->SetActive(false);
    }
    garage.FogEnable();
}

// Sets up only what painting needs: materials, renderers and the caller's tyre material. The
// button, text and display model fields are not assigned here, so calls that use them belong to
// the garage's component.
FarmingEquipements& GarageSetUp::AddGameplayPainter(Scene& scene, GameObject& realTractor,
                                                    GameObject& fakeTractor,
                                                    GameObject& realHarvester,
                                                    GameObject& fakeHarvester,
                                                    const MaterialRef& tyreMaterial) {
    FarmingEquipements& g = scene.CreateObject(kObjectName).AddComponent<FarmingEquipements>();
    AssignMaterials(g);
    g.tractorTyreMaterial = tyreMaterial;
    g.realTractorMesh = PartOf(realTractor, "Body");
    g.fakeTractorMesh = PartOf(fakeTractor, "Body");
    // Tyres are taken from the real tractor only; of the fake one just the body is looked up.
    g.tractorTyre1 = PartOf(realTractor, "TyreRearLeft");
    g.tractorTyre2 = PartOf(realTractor, "TyreRearRight");
    g.tractorTyre3 = PartOf(realTractor, "TyreFrontLeft");
    g.tractorTyre4 = PartOf(realTractor, "TyreFrontRight");
    const HarvesterRenderers real = HarvesterParts(realHarvester);
    g.realHarvesterMesh = real.body;
    g.realCutter = real.cutter;
    g.realPolySurface28 = real.part28;
    g.realPolySurface29 = real.part29;
    // The fake harvester goes through the same preparation as the real one, so both have the
    // material slots that a skin writes.
    const HarvesterRenderers fake = HarvesterParts(fakeHarvester);
    g.fakeHarvesterMesh = fake.body;
    g.fakeCutter = fake.cutter;
    g.fakePolySurface28 = fake.part28;
    g.fakePolySurface29 = fake.part29;
    return g;
}

}  // namespace fw
