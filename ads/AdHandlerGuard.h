#pragma once

#include <utility>

#include "platform/ads/AdLifetime.h"

namespace fw {

// Binds an ad wrapper's event handlers. An ad let go of while on the screen still reports its
// dismissal later, possibly after the wrapper itself has gone; a bound handler then does
// nothing.
class AdHandlerGuard {
  public:
    template <class Owner, class... Params>
    auto Bind(Owner* owner, void (Owner::*handler)(Params...)) const {
        return [owner, handler, watch = lifetime.Watcher()](Params... args) {
            if (watch.Alive()) {
                (owner->*handler)(std::forward<Params>(args)...);
            }
        };
    }

  private:
    AdLifetime lifetime;
};

}  // namespace fw
