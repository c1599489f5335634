/*
 * Keeps scene builders in a map sorted by name, so Names() lists them in that order and lookups
 * take a view without building a string.
 */
#include "platform/core/SceneRegistry.h"

namespace fw {

void SceneRegistry::Register(std::string name, Builder builder) {
    // A name registered again gets the new builder in place of the old.
    builders[std::move(name)] = std::move(builder);
}

bool SceneRegistry::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) const {
    const auto it = builders.find(name);
    return it == builders.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders) {
        names.push_back(name);
    }
    return names;
}

}  // namespace fw
