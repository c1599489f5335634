#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace fw {

// An ad wrapper's running record of what happened, newest entry first. It keeps the newest
// entries that fit in a byte budget and drops the oldest whole entries beyond it, so that a run
// of failed loads while offline cannot grow it without end. The newest entry always stays, even
// when it alone is larger than the budget.
class AdEventLog {
  public:
    static constexpr std::size_t kDefaultCapBytes = 64 * 1024;
    static constexpr std::string_view kSeparator = "\n--------\n";

    explicit AdEventLog(std::size_t capBytes = kDefaultCapBytes) : capBytes(capBytes) {}

    void Add(std::string entry);
    // The entries, newest first, joined by kSeparator.
    std::string Text() const;
    // The length of Text() in bytes.
    std::size_t Bytes() const { return bytes; }
    bool Empty() const { return entries.empty(); }
    // Newest first.
    const std::deque<std::string>& Entries() const { return entries; }
    std::size_t CapBytes() const { return capBytes; }

  private:
    void DropOldest();

    std::deque<std::string> entries;
    std::size_t capBytes;
    std::size_t bytes = 0;
};

}  // namespace fw
