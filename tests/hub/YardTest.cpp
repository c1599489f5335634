#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "hub/HubFixture.h"
#include "hub/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "support/DrawnFrames.h"

namespace fw {
namespace {

using YardTest = HubFixture;

// How far a prop's footprint stays from the middle of a route: the drawn farmer's half width
// and a little air.
constexpr float kClearance = 1.0f;
constexpr float kStep = 0.25f;         // metres between the points checked along a route
constexpr float kWatch = 120.0f;       // seconds of the yard's life looked at
constexpr float kBetweenLooks = 2.0f;  // seconds between looks
constexpr float kLookDelta = 0.1f;     // a coarse frame: the walks are slow

struct Footprint {
    std::string name;
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
};

// The ground rectangle under everything a renderer draws.
Footprint FootprintOf(const MeshRenderer& renderer) {
    Footprint f{renderer.Owner().Name()};
    const glm::mat4 world = renderer.Owner().GetTransform().LocalToWorld();
    const auto cover = [&](glm::vec3 p) {
        const glm::vec4 at = world * glm::vec4(p, 1.0f);
        f.low = glm::min(f.low, glm::vec2(at.x, at.z));
        f.high = glm::max(f.high, glm::vec2(at.x, at.z));
    };
    if (renderer.model) {
        for (const Mesh::Vertex& v : renderer.model->Vertices()) {
            cover(v.position);
        }
        return f;
    }
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) {
            cover({x, 0.0f, z});
        }
    }
    return f;
}

float Distance(const Footprint& f, glm::vec2 p) {
    const glm::vec2 outside = glm::max(glm::max(f.low - p, p - f.high), glm::vec2(0.0f));
    return glm::length(outside);
}

glm::vec2 Ground(glm::vec3 p) {
    return {p.x, p.z};
}

TEST_F(YardTest, NoPropStandsOnTheFarmersWalksOrTheWaysShownToTheDoors) {
    Enter({});
    DrawnFrames drawn;  // the animals idle only while frames are drawn
    game.GetEngine().SetRenderer(&drawn);
    PlayerController& farmer = *hub->playerController;
    std::vector<std::vector<glm::vec3>> routes;
    // The walks the farmer runs, each from where it starts.
    const auto walk = [&](const char* state, const GameObject& from) {
        const AnimatorState* walked = farmer.animator->FindState(state);
        ASSERT_TRUE(walked != nullptr && walked->Path().has_value()) << state;
        std::vector<glm::vec3> route{from.GetTransform().Position()};
        const auto& points = walked->Path()->waypoints;
        route.insert(route.end(), points.begin(), points.end());
        routes.push_back(route);
    };
    walk("Bank", *hub->playerStartPosition);
    walk("FShop", *hub->playerStartPosition);
    walk("BankToFShop", *hub->farmerBankPosition);
    // The markers that show the way to each door.
    for (const GameObject* markers : {hub->bankWaypoints, hub->farmerShopWaypoints,
                                      hub->bankToFarmerShopWaypoints, hub->vehicleShopWaypoint}) {
        std::vector<glm::vec3> route;
        for (const GameObject* marker : markers->Children()) {
            route.push_back(marker->GetTransform().Position());
        }
        routes.push_back(route);
    }

    const GameObject* scenery = game.Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    // The animals wander: they are looked at again and again as the yard lives on.
    for (float watched = 0.0f; watched <= kWatch; watched += kBetweenLooks) {
        SCOPED_TRACE(watched);
        std::vector<Footprint> props;
        for (const MeshRenderer* renderer : scenery->GetComponentsInChildren<MeshRenderer>()) {
            // What lies flat on the ground (lanes, grass) shades nothing and is walked over.
            if (renderer->castShadows) {
                props.push_back(FootprintOf(*renderer));
            }
        }
        ASSERT_FALSE(props.empty());
        for (const auto& route : routes) {
            for (std::size_t leg = 0; leg + 1 < route.size(); ++leg) {
                const glm::vec2 from = Ground(route[leg]);
                const glm::vec2 to = Ground(route[leg + 1]);
                const float length = glm::distance(from, to);
                for (float d = 0.0f; d <= length; d += kStep) {
                    const glm::vec2 at = from + (to - from) * (d / std::max(length, kStep));
                    for (const Footprint& prop : props) {
                        ASSERT_GT(Distance(prop, at), kClearance)
                            << prop.name << " stands on the way at " << at.x << ", " << at.y;
                    }
                }
            }
        }
        game.StepSeconds(kBetweenLooks, kLookDelta);
    }
}

}  // namespace
}  // namespace fw
