#pragma once

#include <string>
#include <vector>

#include "play/SeededRandom.h"

namespace fw {

// A seeded mutator of preference-store files, for feeding the store what a damaged disk, a
// hand edit or another program leaves: values of the wrong type, NULLs, NaNs, infinities and
// numbers past every limit under the game's keys, a changed or missing schema, flipped bytes,
// a zeroed or cut-off page. The same seed gives the same files.
class StoreMutator {
  public:
    explicit StoreMutator(std::uint64_t seed) : random(seed) {}

    // A mutation of the file's bytes: one to three edits through SQLite (on a copy in memory)
    // and on the raw bytes.
    std::string Mutate(const std::string& bytes);
    // What the last Mutate did, one edit a line.
    const std::vector<std::string>& Edits() const { return edits; }

  private:
    void EditValues(std::string& bytes);
    void EditSchema(std::string& bytes);
    void EditBytes(std::string& bytes);
    void CutPage(std::string& bytes);
    // Runs sql on the bytes as a database file; SQLite's complaints are ignored.
    void Execute(std::string& bytes, const std::string& sql);
    std::string Key();
    std::string Value();

    SeededRandom random;
    std::vector<std::string> edits;
};

}  // namespace fw
