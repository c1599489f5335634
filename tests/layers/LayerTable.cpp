/*
 * Reads the layer table from text and then answers which folder a path lies in and which package a
 * header belongs to. Parse goes once from top to bottom and hands each line to ParsePackage or
 * ParseFolder. A use must name something already read, so the order of lines matters and folders
 * cannot form a circle. Errors are gathered rather than thrown, so a caller has to look at them
 * before relying on the lookups, whose results point into the table itself.
 */
#include "LayerTable.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fw {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

bool MayReachDevices(const std::string& folder) {
    return folder == "platform" || folder.starts_with("backends/");
}

}  // namespace

LayerTable LayerTable::Parse(const std::string& text, const std::string& source) {
    LayerTable table;
    table.source = source;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so errors name the line as an editor shows it.
        ++number;
        std::vector<std::string> words = Words(line);
        if (words.empty() || words.front().starts_with("#")) {
            continue;
        }
        if (words.front() == "package") {
            table.ParsePackage(words, number);
        } else {
            table.ParseFolder(std::move(words), number);
        }
    }
    return table;
}

LayerTable LayerTable::Load(const std::string& path, const std::string& source) {
    std::ifstream file(path);
    // An unreadable file gives a table with one error and no folders, not an exception.
    if (!file) {
        LayerTable table;
        table.source = source;
        table.errors.push_back(source + ": cannot be read");
        return table;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), source);
}

void LayerTable::ParsePackage(const std::vector<std::string>& words, int line) {
    if (words.size() < 5 || (words[2] != "everyone" && words[2] != "device")) {
        Fail(line, "a package line is: package NAME everyone|device CMAKE-TARGET PATTERN...");
        return;
    }
    // In "package sdl device SDL2::SDL2 SDL.h SDL_*.h" the patterns are the last two words; the
    // CMake target before them must be present but is not kept.
    packages.push_back({words[1], words[2] == "everyone", {words.begin() + 4, words.end()}});
}

void LayerTable::ParseFolder(std::vector<std::string> words, int line) {
    // The colon has to touch the name: "hub : gameplay" is refused.
    if (!words.front().ends_with(":")) {
        Fail(line, "a folder line is: FOLDER: USES...");
        return;
    }
    Folder folder;
    folder.path = words.front().substr(0, words.front().size() - 1);
    folder.line = line;
    if (folderIndex.contains(folder.path)) {
        Fail(line, folder.path + " is listed twice");
        return;
    }
    folder.uses.assign(words.begin() + 1, words.end());
    for (const std::string& use : folder.uses) {
        if (const auto found = folderIndex.find(use); found != folderIndex.end()) {
            // The folder below was finished earlier, so its set is already complete and one step
            // of copying is enough: with "state: platform" and then "gameplay: state", gameplay
            // reaches state and platform.
            const Folder& below = folders[found->second];
            folder.reachable.insert(use);
            folder.reachable.insert(below.reachable.begin(), below.reachable.end());
            continue;
        }
        const auto package = std::find_if(packages.begin(), packages.end(),
                                          [&use](const Package& p) { return p.name == use; });
        if (package == packages.end()) {
            Fail(line, folder.path + " uses " + use +
                           ", which is neither a package nor a folder listed above it");
        } else if (!package->everyone && !MayReachDevices(folder.path)) {
            Fail(line, folder.path + " uses " + use +
                           ", a device library that only platform/ and backends/ may use");
        } else {
            // Packages are not passed on as folders are: reaching platform does not give a folder
            // the packages platform uses.
            folder.packages.insert(use);
        }
    }
    // Taken before the push, when the size is the index the new folder will get, and before the
    // move empties its path.
    folderIndex[folder.path] = folders.size();
    folders.push_back(std::move(folder));
}

void LayerTable::Fail(int line, const std::string& what) {
    errors.push_back(source + ":" + std::to_string(line) + ": " + what);
}

const LayerTable::Folder* LayerTable::FolderOf(const std::string& path) const {
    const Folder* best = nullptr;
    for (const Folder& folder : folders) {
        // The slash keeps hub from claiming hubris/Door.h. Where one folder lies within another,
        // the longer path wins, whatever their order in the table.
        const bool holds = path.starts_with(folder.path + "/");
        if (holds && (!best || folder.path.size() > best->path.size())) {
            best = &folder;
        }
    }
    return best;
}

const LayerTable::Package* LayerTable::PackageOf(const std::string& header) const {
    for (const Package& package : packages) {
        for (const std::string& pattern : package.patterns) {
            if (fnmatch(pattern.c_str(), header.c_str(), 0) == 0) {
                return &package;
            }
        }
    }
    return nullptr;
}

}  // namespace fw
