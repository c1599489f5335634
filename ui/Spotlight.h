#pragma once

#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Rect.h"

namespace fw {

class GameObject;

// Lights the controls a hint explains. Worked out every frame from where they are on screen, so
// it follows a panel that slides or a layout that changes: the shade darkens all the screen but
// them, the ring goes round them, and the card sits beside them where it fits in its canvas,
// never over them. While no hint lights anything the shade covers the whole screen.
class Spotlight : public Behaviour {
  public:
    std::vector<const GameObject*> lit;
    // What the card should hide as little of as it can, as a greeting the player reads first.
    std::vector<const GameObject*> keepClear;
    GameObject* card = nullptr;
    // Bottom, top, left, right: the four pieces of the darkening round the lit place, and the
    // four sides of the ring.
    std::array<GameObject*, 4> shade{};
    std::array<GameObject*, 4> ring{};
    // Canvas units: the ring's thickness and the room between the lit place and the card, and
    // between the card and the edges of the canvas.
    float ringWidth = 8.0f;
    float gap = 28.0f;

    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }
    void OnDisable() override;
    void Place();

    // Where the lit controls show on screen, as one rectangle; empty when none shows.
    Rect LitArea() const;
    // Where the kept-clear objects show on screen, as one rectangle.
    Rect KeptArea() const;
    // Where the card goes: beside the lit place, inside the area, clear of the lit place; the
    // side that takes the card whole, hiding least of the kept place, with the most room.
    static Rect CardPlace(const Rect& litArea, glm::vec2 cardSize, const Rect& area, float gap,
                          const Rect& keep = {});
    // Spreads the shade over everything, for the darkening with no hint up.
    static void CoverAll(const std::array<GameObject*, 4>& shade);
};

}  // namespace fw
