#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace fw {

class GameObject;
class Scene;
class WatchAds;

// Scene set-up for the rewarded offers. A scene that carries offers adds one "WatchAds" object
// and then the offer buttons it wants, each a group with the ready "Button" and the cooling
// "Deactive" copy (its "Ring" fill and "Timer" countdown). A press shows a rewarded ad from the
// ad wrapper and records the offer; the reward follows the press on its own timing.
class OffersRig {
  public:
    static constexpr const char* kObjectName = "WatchAds";

    static WatchAds& AddWatchAds(Scene& scene);
    // The main menu's buy-coins offers: "Offer500", "Offer1000" (two ads), "Offer2000" (three
    // ads), "OfferCoins" and "OfferCoins2", side by side under content from its left edge.
    static void AddCoinOffers(GameObject& content, WatchAds& offers);
    // The gameplay scene's revive and triple-XP offers and the hub's rent top-up, each placed
    // on parent at offset (canvas units from the parent's centre). The scene links the offer to
    // its manager (WatchAds::reviveGame, requiredRent, levelAfterWatchAdsOrXp). The top-up may
    // be a shorter card, to sit in a row of buttons, and so may the revive offer.
    static GameObject& AddReviveOffer(GameObject& parent, WatchAds& offers, float x, float y,
                                      glm::vec2 size = {kOfferWidth, kOfferHeight});
    static GameObject& AddXpOffer(GameObject& parent, WatchAds& offers, float x, float y);
    static constexpr float kOfferWidth = 320.0f;
    static constexpr float kOfferHeight = 300.0f;

    static GameObject& AddRentOffer(GameObject& parent, WatchAds& offers, float x, float y,
                                    glm::vec2 size = {kOfferWidth, kOfferHeight});

    static constexpr float kOfferSpacing = 24.0f;
};

}  // namespace fw
