#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

float Luminance(glm::vec4 colour) {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float Contrast(glm::vec4 a, glm::vec4 b) {
    const float light = std::max(Luminance(a), Luminance(b));
    const float dark = std::min(Luminance(a), Luminance(b));
    return (light + 0.05f) / (dark + 0.05f);
}

// The selection screen's titles stand over the sky, so each sits on a plate of its own in a
// colour it reads against; a locked card shows its picture dimmed, never darkened to a blob on
// a dark card.
TEST(SelectionLookTest, TitlesReadOnTheirPlatesAndLockedCardsShowTheirPictures) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("LevelSelection"));
    for (const std::string title :
         {"Canvas/MissionSelectionPanel/Title", "Canvas/LevelSelectionPanel/MissionName"}) {
        SCOPED_TRACE(title);
        const GameObject* text = game.Find(title);
        const GameObject* plate = game.Find(title + "Plate");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(plate, nullptr);
        EXPECT_GE(Contrast(text->GetComponent<Text>()->color, plate->GetComponent<Image>()->color),
                  4.5f);
    }
    const std::string locked = "Canvas/MissionSelectionPanel/MissionsSection/Rice/Locked";
    const glm::vec4 card = game.Find(locked)->GetComponent<Image>()->color;
    const glm::vec4 tint = game.Find(locked + "/Crop")->GetComponent<Image>()->color;
    EXPECT_GT(Luminance(card), 0.2f) << "a locked card is a quiet grey, not a dark hole";
    EXPECT_GT(Luminance(tint), 0.4f) << "the crop under the lock still reads as the crop";
}

}  // namespace
}  // namespace fw
