/*
 * Builds the rewarded-ad offer cards and connects each one to a shared WatchAds component.
 * BuildOffer makes a card's ready and cooling faces and returns pointers to their parts, and the
 * public methods store those pointers in the WatchAds fields belonging to that offer. A press
 * travels from the button to the ad wrapper and then to the numbered WatchAds handler captured for
 * the card. AddWatchAds has to come first, since every other method needs the component it
 * returns.
 */
#include "scenes/OffersRig.h"

#include <algorithm>
#include <functional>
#include <glm/vec2.hpp>

#include "ads/WatchAds.h"
#include "ads/YandexRewarded.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "state/CampaignTable.h"

namespace fw {

namespace {
// Upper limit for the ring's side. A 300-high card would allow 300 * 0.45 = 135, so 130 wins; a
// 200-high card gets 90.
constexpr float kRingSize = 130.0f;
constexpr glm::vec4 kOfferColor{0.22f, 0.45f, 0.18f, 1.0f};
constexpr glm::vec4 kCoolingColor{0.30f, 0.30f, 0.30f, 1.0f};
constexpr glm::vec4 kRingBack{0.15f, 0.15f, 0.15f, 1.0f};
constexpr glm::vec4 kRingFill{0.96f, 0.73f, 0.20f, 1.0f};
constexpr const char* kTwoAdsStart = "0/2";
constexpr const char* kThreeAdsStart = "0/3";

// The parts of one offer that WatchAds points at.
struct OfferParts {
    GameObject* button;
    GameObject* deactive;
    Image* ring;
    Text* timer;
    // These two stay null on an offer that takes a single ad. Into does not pass them on, so a
    // caller with a progress count copies them itself.
    Text* progress = nullptr;
    Text* progressDeactive = nullptr;

    // Hands the offer's button, greyed-out copy and cool-down ring and text to its fields.
    void Into(GameObject*& toButton, GameObject*& toDeactive, Image*& toRing,
              Text*& toTimer) const {
        toButton = button;
        toDeactive = deactive;
        toRing = ring;
        toTimer = timer;
    }
};

std::string CoinsLabel(int coins) {
    return std::to_string(coins) + " Coins";
}

// A null progress means the offer has no count to show. The label is repeated on both faces,
// because only one of them is meant to be seen at a time.
OfferParts BuildOffer(GameObject& parent, const std::string& name, const UiKit::Box& box,
                      const std::string& label, const char* progress, std::function<void()> press) {
    GameObject& group = parent.GetScene().CreateObject(name, &parent);
    UiKit::Place(group, box);
    // Centred with no offset and as large as the group, so the ready and cooling faces cover the
    // same area and swapping them moves nothing.
    const UiKit::Box whole{{0.5f, 0.5f}, {0, 0}, box.size};
    Button& button = UiKit::AddButton(group, "Button", whole, "", nullptr, kOfferColor);
    button.onClick.AddListener([press = std::move(press)] {
        // Without a wrapper instance the ad call is skipped, but the press below still reaches
        // WatchAds.
        if (YandexRewarded::instance) {
            YandexRewarded::instance->ShowRewardedAd();
        }
        press();
    });
    // Anchors are fractions of the card while text sizes are fixed. On a 300-high card the label
    // sits at 210, the progress line at 135 and this bottom line at 60, so a much shorter card
    // brings them closer together.
    UiKit::AddText(button.Owner(), "Label", {{0.5f, 0.7f}, {0, 0}, {box.size.x, 80}}, label, 44);
    UiKit::AddText(button.Owner(), "Watch", {{0.5f, 0.2f}, {0, 0}, {box.size.x, 60}}, "Watch Ad",
                   34);
    GameObject& deactive = UiKit::Panel(group, "Deactive", whole, kCoolingColor);
    UiKit::AddText(deactive, "Label", {{0.5f, 0.85f}, {0, 0}, {box.size.x, 60}}, label, 36);
    // The ring keeps clear of the label on a short card.
    const glm::vec2 ringSize{std::min(kRingSize, box.size.y * 0.45f)};
    Image& ringBack =
        UiKit::AddImage(deactive, "RingBack", {{0.5f, 0.45f}, {0, 0}, ringSize}, kRingBack);
    // A child of the backing ring with the same centre and size, so the two stay aligned and the
    // backing marks the part not yet filled.
    Image& ring =
        UiKit::AddImage(ringBack.Owner(), "Ring", {{0.5f, 0.5f}, {0, 0}, ringSize}, kRingFill);
    // The fill sweeps round from the top and starts empty; WatchAds receives the pointer to drive
    // it.
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = FillOrigin::Top;
    ring.fillAmount = 0.0f;
    // Shares the ring's anchor, which puts the countdown in the ring's middle.
    Text& timer = UiKit::AddText(deactive, "Timer", {{0.5f, 0.45f}, {0, 0}, {130, 60}}, "30s", 36);
    // A new card starts on its ready face.
    deactive.SetActive(false);
    OfferParts parts{&button.Owner(), &deactive, &ring, &timer};
    if (progress) {
        // Each face carries its own copy of the count, so both texts must be updated together.
        parts.progress = &UiKit::AddText(button.Owner(), "Progress",
                                         {{0.5f, 0.45f}, {0, 0}, {box.size.x, 50}}, progress, 34);
        parts.progressDeactive = &UiKit::AddText(
            deactive, "Progress", {{0.5f, 0.12f}, {0, 0}, {box.size.x, 50}}, progress, 34);
    }
    return parts;
}

// Offsets grow by 320 + 24 = 344 from the left edge: slot 0 is at 24, slot 1 at 368 and slot 4 at
// 1400.
UiKit::Box Slot(int index) {
    const float x = OffersRig::kOfferSpacing +
                    static_cast<float>(index) * (OffersRig::kOfferWidth + OffersRig::kOfferSpacing);
    return {{0.0f, 0.5f}, {x, 0.0f}, {OffersRig::kOfferWidth, OffersRig::kOfferHeight}};
}

UiKit::Box At(float x, float y,
              glm::vec2 size = {OffersRig::kOfferWidth, OffersRig::kOfferHeight}) {
    return {{0.5f, 0.5f}, {x, y}, size};
}
}  // namespace

WatchAds& OffersRig::AddWatchAds(Scene& scene) {
    return scene.CreateObject(kObjectName).AddComponent<WatchAds>();
}

void OffersRig::AddCoinOffers(GameObject& content, WatchAds& offers) {
    // The press callbacks keep this raw pointer, so the component must outlive the buttons.
    WatchAds* w = &offers;
    const OfferParts o500 =
        BuildOffer(content, "Offer500", Slot(0), CoinsLabel(CampaignTable::kOfferCoins), nullptr,
                   [w] { w->RewardedAd1(); });
    o500.Into(offers.button500, offers.button500_Deactive, offers.timerFill500,
              offers.timerText500);
    const OfferParts o1000 =
        BuildOffer(content, "Offer1000", Slot(1), CoinsLabel(CampaignTable::kTwoAdsCoins),
                   kTwoAdsStart, [w] { w->RewardedAd2(); });
    o1000.Into(offers.button1000, offers.button1000_Deactive, offers.timerFill1000,
               offers.timerText1000);
    // Into fills only the four fields common to all offers, so the two progress texts are linked
    // separately.
    offers.twoAds = o1000.progress;
    offers.twoAds_Deactive = o1000.progressDeactive;
    const OfferParts o2000 =
        BuildOffer(content, "Offer2000", Slot(2), CoinsLabel(CampaignTable::kThreeAdsCoins),
                   kThreeAdsStart, [w] { w->RewardedAd3(); });
    o2000.Into(offers.button2000, offers.button2000_Deactive, offers.timerFill2000,
               offers.timerText2000);
    offers.threeAds = o2000.progress;
    offers.threeAds_Deactive = o2000.progressDeactive;
    // Shows the same amount as the first offer, but has its own handler, faces and timer fields,
    // as does the next one.
    const OfferParts coins =
        BuildOffer(content, "OfferCoins", Slot(3), CoinsLabel(CampaignTable::kOfferCoins), nullptr,
                   [w] { w->RewardedAd4(); });
    coins.Into(offers.buttonCoins, offers.buttonCoins_Deactive, offers.timerFillCoins,
               offers.timerTextCoins);
    const OfferParts coins2 =
        BuildOffer(content, "OfferCoins2", Slot(4), CoinsLabel(CampaignTable::kOfferCoins), nullptr,
                   [w] { w->RewardedAd5(); });
    coins2.Into(offers.buttonCoins2, offers.buttonCoins2_Deactive, offers.timerFillCoins2,
                offers.timerTextCoins2);
}

GameObject& OffersRig::AddReviveOffer(GameObject& parent, WatchAds& offers, float x, float y,
                                      glm::vec2 size) {
    WatchAds* w = &offers;
    const OfferParts parts = BuildOffer(parent, "ReviveOffer", At(x, y, size), "Revive", nullptr,
                                        [w] { w->RewardedAd6(); });
    parts.Into(offers.reviveButton, offers.reviveButton_Deactive, offers.timerFillRevive,
               offers.timerTextRevive);
    // The button's parent is the group holding both faces, so the caller can move or hide the
    // whole card whichever face is showing.
    return *parts.button->Parent();
}

GameObject& OffersRig::AddXpOffer(GameObject& parent, WatchAds& offers, float x, float y) {
    WatchAds* w = &offers;
    // The label is built from the table's factor, so a factor of 3 reads "3x XP" and the text
    // follows a change there.
    const OfferParts parts = BuildOffer(parent, "XpOffer", At(x, y),
                                        std::to_string(CampaignTable::kXpOfferFactor) + "x XP",
                                        nullptr, [w] { w->RewardedAd8(); });
    parts.Into(offers.xpButton, offers.xpButton_Deactive, offers.timerFillXp, offers.timerTextXp);
    return *parts.button->Parent();
}

GameObject& OffersRig::AddRentOffer(GameObject& parent, WatchAds& offers, float x, float y,
                                    glm::vec2 size) {
    WatchAds* w = &offers;
    const OfferParts parts =
        BuildOffer(parent, "RentOffer", At(x, y, size), CoinsLabel(CampaignTable::kRentTopUpCoins),
                   nullptr, [w] { w->RewardedAd7(); });
    parts.Into(offers.buttonToGainCoins, offers.buttonToGainCoins_Deactive,
               offers.timerFillToGainCoins, offers.timerTextToGainCoins);
    return *parts.button->Parent();
}

}  // namespace fw
