#pragma once

#include <memory>

namespace fw {

// Whether an ad object is still usable, for SDK work scheduled on later frames: a watch taken
// now reports false once the object was destroyed or deleted.
class AdLifetime {
  public:
    class Watch {
      public:
        bool Alive() const {
            const std::shared_ptr<bool> flag = live.lock();
            return flag && *flag;
        }

      private:
        friend class AdLifetime;
        explicit Watch(std::weak_ptr<bool> live) : live(std::move(live)) {}
        std::weak_ptr<bool> live;
    };

    AdLifetime() = default;
    AdLifetime(const AdLifetime&) = delete;
    AdLifetime& operator=(const AdLifetime&) = delete;

    Watch Watcher() const { return Watch(live); }
    bool Alive() const { return *live; }
    void End() { *live = false; }

  private:
    std::shared_ptr<bool> live = std::make_shared<bool>(true);
};

}  // namespace fw
