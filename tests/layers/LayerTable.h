#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fw {

// The layers table (cmake/layers.txt): each source folder, the folders and packages it uses,
// and the header patterns of each package. Parsing also checks the table's own rules.
class LayerTable {
  public:
    struct Package {
        std::string name;
        bool everyone = false;  // false: a device library, for platform/ and backends/ alone
        std::vector<std::string> patterns;
    };
    struct Folder {
        std::string path;
        int line = 0;
        std::vector<std::string> uses;    // folders and packages, as the table names them
        std::set<std::string> reachable;  // folders it may include: its uses and theirs
        std::set<std::string> packages;   // packages it may include
    };

    // source is the table's name in messages, e.g. "cmake/layers.txt".
    static LayerTable Parse(const std::string& text, const std::string& source);
    static LayerTable Load(const std::string& path, const std::string& source);

    // Each a "source:line: what is wrong" line; empty when the table keeps its rules.
    const std::vector<std::string>& Errors() const { return errors; }
    const std::string& Source() const { return source; }
    const std::vector<Folder>& Folders() const { return folders; }
    // The folder that holds path ("gameplay/Hud.h" -> "gameplay"), the longest that fits;
    // null when none does.
    const Folder* FolderOf(const std::string& path) const;
    // The package whose patterns match an #include's name; null when none does.
    const Package* PackageOf(const std::string& header) const;

  private:
    void ParsePackage(const std::vector<std::string>& words, int line);
    void ParseFolder(std::vector<std::string> words, int line);
    void Fail(int line, const std::string& what);

    std::string source;
    std::vector<Package> packages;
    std::vector<Folder> folders;
    std::map<std::string, std::size_t> folderIndex;
    std::vector<std::string> errors;
};

}  // namespace fw
