#pragma once

#include <functional>
#include <vector>

namespace fw {

// A list of listeners a widget calls in the order they were added.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    // Listeners may add or remove listeners while they run; this call runs the ones it started
    // with.
    void Invoke(Args... args) const {
        const std::vector<Listener> running = listeners;
        for (const Listener& listener : running) {
            listener(args...);
        }
    }

  private:
    std::vector<Listener> listeners;
};

}  // namespace fw
