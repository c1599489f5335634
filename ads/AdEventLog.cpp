/*
 * Keeps a running byte total in step with the entries, so trimming never has to rebuild the joined
 * text.
 */
#include "ads/AdEventLog.h"

namespace fw {

void AdEventLog::Add(std::string entry) {
    // The first entry brings no separator: entries of 5 and 3 bytes count as 5 + 10 + 3 = 18.
    bytes += entry.size() + (entries.empty() ? 0 : kSeparator.size());
    entries.push_front(std::move(entry));
    while (bytes > capBytes && entries.size() > 1) {
        DropOldest();
    }
}

std::string AdEventLog::Text() const {
    std::string text;
    text.reserve(bytes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            text += kSeparator;
        }
        text += entries[i];
    }
    return text;
}

void AdEventLog::DropOldest() {
    bytes -= entries.back().size() + kSeparator.size();
    entries.pop_back();
}

}  // namespace fw
