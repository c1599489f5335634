#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

// An ad event that game code subscribes to and an SDK raises. Closing it (an ad's Destroy does)
// drops every handler and silences it for good, even in the middle of a raise. A handler may
// destroy, or even delete, the ad that raised it.
template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionId = int;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    // 0 when the event is closed.
    SubscriptionId Subscribe(Handler handler) {
        if (slots->closed || !handler) {
            return 0;
        }
        const SubscriptionId id = slots->nextId++;
        slots->entries.push_back({id, std::move(handler)});
        return id;
    }
    void Unsubscribe(SubscriptionId id) {
        std::erase_if(slots->entries, [id](const Entry& e) { return e.id == id; });
    }
    std::size_t SubscriberCount() const { return slots->entries.size(); }

    // For SDKs: calls every handler subscribed now, in subscription order.
    void Raise(Args... args) const {
        const std::shared_ptr<Slots> keep = slots;
        RaiseOn(*keep, args...);
    }
    // For SDKs: raises this event when called, and keeps working after the event object is
    // deleted, until the event is closed. SDKs use it to report that an ad's screen was closed
    // after the game had already let go of the ad.
    Handler Raiser() const {
        return [keep = slots](Args... args) { RaiseOn(*keep, args...); };
    }
    void Close() {
        slots->closed = true;
        slots->entries.clear();
    }
    bool Closed() const { return slots->closed; }

  private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    // Shared with raises in progress and raisers, so that deleting the event under them is safe.
    struct Slots {
        std::vector<Entry> entries;
        SubscriptionId nextId = 1;
        bool closed = false;
        bool Has(SubscriptionId id) const {
            return std::any_of(entries.begin(), entries.end(),
                               [id](const Entry& e) { return e.id == id; });
        }
    };
    static void RaiseOn(const Slots& target, Args... args) {
        const std::vector<Entry> snapshot = target.entries;
        for (const Entry& entry : snapshot) {
            if (target.closed) {
                return;
            }
            if (target.Has(entry.id)) {
                entry.handler(args...);
            }
        }
    }

    std::shared_ptr<Slots> slots = std::make_shared<Slots>();
};

}  // namespace fw
