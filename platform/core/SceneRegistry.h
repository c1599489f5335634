#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Scene;

// Scene builders by name. A builder creates a scene's objects, sets their values and binds
// their controls.
class SceneRegistry {
  public:
    using Builder = std::function<void(Scene&)>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    const Builder* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace fw
