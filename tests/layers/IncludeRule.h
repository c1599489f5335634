#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "LayerTable.h"

namespace fw {

// Reads every #include of the source tree and holds it against the layers table: a folder
// includes its own headers, those of the folders it may reach, the packages it names and the
// system's; every source file lies in a folder of the table; every use the table names is one
// the folder really includes. tests/ and bench/ may include anything.
class IncludeRule {
  public:
    // Each a "path:line: what is wrong" line, paths relative to root; empty when the tree
    // keeps the rule.
    static std::vector<std::string> Check(const std::filesystem::path& root,
                                          const LayerTable& table);

  private:
    IncludeRule(const std::filesystem::path& root, const LayerTable& table)
        : root(root), table(table) {}

    void CheckFile(const std::filesystem::path& file);
    void CheckInclude(const std::string& where, const LayerTable::Folder& folder,
                      const std::filesystem::path& file, bool quoted, const std::string& header);
    void CheckUses();
    void Fail(const std::string& where, const std::string& what);

    const std::filesystem::path& root;
    const LayerTable& table;
    std::vector<std::string> violations;
    std::vector<std::pair<std::string, std::string>> used;  // folder, use it included
};

}  // namespace fw
