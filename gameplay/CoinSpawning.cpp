/*
 * Copies the coin object into the panel, lays the copy over the button, shows it and has it
 * destroyed after its lifetime.
 */
#include "gameplay/CoinSpawning.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void CoinSpawning::InstantiateCoins() {
    if (!coin || !convertXpPanel || !convertButton) {
        return;
    }
    GameObject& copy = GetEngine().Instantiate(*coin, convertXpPanel);
    copy.GetTransform().SetPosition(convertButton->GetTransform().Position());
    copy.GetTransform().SetRotation(convertButton->GetTransform().Rotation());
    const auto* from = convertButton->GetComponent<RectTransform>();
    auto* to = copy.GetComponent<RectTransform>();
    // The anchored position is measured from the anchors and pivot, so these are copied with it;
    // under other anchors the same offset would land elsewhere.
    if (from && to) {
        to->anchorMin = from->anchorMin;
        to->anchorMax = from->anchorMax;
        to->pivot = from->pivot;
        to->anchoredPosition = from->anchoredPosition;
    }
    copy.SetActive(true);
    GetEngine().Destroy(copy, lifetime);
}

}  // namespace fw
