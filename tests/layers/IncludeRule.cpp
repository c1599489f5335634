/*
 * Walks a source tree and turns each breach of the layer table into one line of text. Check
 * gathers the files, runs CheckFile on each and CheckUses last, because CheckUses reads the pairs
 * of folder and use that CheckInclude notes down on the way. Includes are read as plain text, line
 * by line and without a preprocessor, so one under an #if that is off counts as well. An
 * IncludeRule lives for a single Check, and only its violations leave it.
 */
#include "IncludeRule.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace fw {

namespace {

// Top-level folders that the rule does not cover: tests and benchmarks may include anything,
// and build trees, tools and dot folders hold no game source.
bool Outside(const std::string& top) {
    // Tests and bench must match whole, while build and the dot are prefixes: build-debug and .git
    // are left out too.
    return top == "tests" || top == "bench" || top.starts_with("build") || top.starts_with(".");
}

bool IsSource(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".cpp" || extension == ".h" || extension == ".hpp" || extension == ".cc";
}

// The name an #include line names, and whether in quotes; false for any other line.
bool ReadInclude(std::string_view line, bool& quoted, std::string& header) {
    const auto skipSpace = [&line] {
        // On a line of blanks the search gives npos; the min cuts that to the line's length, as
        // remove_prefix may not go past the end.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    };
    skipSpace();
    if (!line.starts_with("#")) {
        return false;
    }
    line.remove_prefix(1);
    skipSpace();
    if (!line.starts_with("include")) {
        return false;
    }
    line.remove_prefix(std::string_view("include").size());
    skipSpace();
    // Also turns away an include of a macro and #include_next, whose rest begins with neither
    // mark.
    if (line.empty() || (line.front() != '"' && line.front() != '<')) {
        return false;
    }
    quoted = line.front() == '"';
    const std::size_t end = line.find(quoted ? '"' : '>', 1);
    if (end == std::string_view::npos) {
        return false;
    }
    header = line.substr(1, end - 1);
    return true;
}

// The word for an empty set completes the message: a bottom folder "may reach nothing".
std::string Join(const std::set<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined.empty() ? "nothing" : joined;
}

}  // namespace

std::vector<std::string> IncludeRule::Check(const std::filesystem::path& root,
                                            const LayerTable& table) {
    IncludeRule rule(root, table);
    std::vector<std::filesystem::path> files;
    for (auto entry = std::filesystem::recursive_directory_iterator(root);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::filesystem::path relative = entry->path().lexically_relative(root);
        // Asked at depth 0 only, so a folder called tests further down, inside a layer, is still
        // read.
        if (entry.depth() == 0 && entry->is_directory() && Outside(relative.string())) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && IsSource(relative)) {
            files.push_back(relative);
        }
    }
    // Directory iteration has no set order; sorting makes the report the same on every run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        rule.CheckFile(file);
    }
    rule.CheckUses();
    return rule.violations;
}

void IncludeRule::CheckFile(const std::filesystem::path& file) {
    const std::string path = file.generic_string();
    // A file in no folder gets one complaint without a line number and its includes are not read,
    // for there is no layer to hold them against.
    const LayerTable::Folder* folder = table.FolderOf(path);
    if (!folder) {
        Fail(path, "lies in no folder of " + table.Source());
        return;
    }
    std::ifstream text(root / file);
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        bool quoted = false;
        std::string header;
        if (ReadInclude(line, quoted, header)) {
            CheckInclude(path + ":" + std::to_string(number), *folder, file, quoted, header);
        }
    }
}

void IncludeRule::CheckInclude(const std::string& where, const LayerTable::Folder& folder,
                               const std::filesystem::path& file, bool quoted,
                               const std::string& header) {
    if (const LayerTable::Folder* target = table.FolderOf(header)) {
        // FolderOf hands out pointers to the table's own entries, so the same address means the
        // same folder.
        if (target == &folder) {
            return;
        }
        if (folder.reachable.contains(target->path)) {
            // Notes the folder really hit, not the use it was reached through. If scenes names hub
            // but includes only state/Wallet.h, the pair is scenes and state, and CheckUses will
            // still miss hub.
            used.emplace_back(folder.path, target->path);
            return;
        }
        Fail(where, folder.path + " may not include " + header + ": it may reach " +
                        Join(folder.reachable) + " (" + table.Source() + ")");
        return;
    }
    if (const LayerTable::Package* package = table.PackageOf(header)) {
        // Noted before the permission is looked at and for everyone packages too, so a folder that
        // lists glm among its uses must really include it.
        used.emplace_back(folder.path, package->name);
        if (!package->everyone && !folder.packages.contains(package->name)) {
            Fail(where, folder.path + " may not include <" + header + ">: " + package->name +
                            " is not among its uses in " + table.Source());
        }
        return;
    }
    if (!quoted) {
        return;  // the system's own headers
    }
    // A quoted name of no folder is found beside the file; it must stay in the same folder.
    const std::filesystem::path beside = (file.parent_path() / header).lexically_normal();
    // From hub/Door.cpp, ../gameplay/Hud.h becomes gameplay/Hud.h: the file may exist, but it
    // belongs to another folder and so fails.
    const LayerTable::Folder* besideFolder = table.FolderOf(beside.generic_string());
    if (!std::filesystem::exists(root / beside) || besideFolder != &folder) {
        Fail(where, "\"" + header + "\" names no header of " + folder.path +
                        "; write the folder's path, as in \"" + folder.path + "/Name.h\"");
    }
}

void IncludeRule::CheckUses() {
    for (const LayerTable::Folder& folder : table.Folders()) {
        for (const std::string& use : folder.uses) {
            const bool includes =
                std::find(used.begin(), used.end(), std::pair{folder.path, use}) != used.end();
            if (!includes) {
                // Points at the folder's line in the table, where the idle use can be struck out.
                Fail(table.Source() + ":" + std::to_string(folder.line),
                     folder.path + " names " + use + " but includes nothing of it");
            }
        }
    }
}

void IncludeRule::Fail(const std::string& where, const std::string& what) {
    violations.push_back(where + ": " + what);
}

}  // namespace fw
