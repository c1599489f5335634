#pragma once

#include <cstddef>
#include <vector>

namespace fw {

// Records in the order they joined, each knowing its slot (Record::slots[Which], one for each
// order a record can be in), so that one leaves in constant time: it leaves a gap that walks
// skip, and the gaps are closed once they are half the list. Nothing joins or leaves while a
// walk is under way; walk a Snapshot for that.
template <class Record, std::size_t Which = 0>
class RegistrationOrder {
  public:
    void Add(Record& record) {
        record.slots[Which] = records.size();
        records.push_back(&record);
    }
    void Remove(Record& record) {
        if (!Contains(record)) {
            return;
        }
        records[record.slots[Which]] = nullptr;
        if (++gaps * 2 > records.size()) {
            Compact();
        }
    }
    bool Contains(const Record& record) const {
        const std::size_t slot = record.slots[Which];
        return slot < records.size() && records[slot] == &record;
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (Record* record : records) {
            if (record) {
                visit(*record);
            }
        }
    }
    void Clear() {
        records.clear();
        gaps = 0;
    }
    std::vector<Record*> Snapshot() const {
        std::vector<Record*> live;
        ForEach([&live](Record& record) { live.push_back(&record); });
        return live;
    }

  private:
    void Compact() {
        std::erase(records, nullptr);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i]->slots[Which] = i;
        }
        gaps = 0;
    }

    std::vector<Record*> records;  // null where one left
    std::size_t gaps = 0;
};

}  // namespace fw
