/*
 * Tests the layer rule from three sides: the project's own tree against its own table, small trees
 * written into a temporary folder, and table texts parsed straight from strings. The small trees
 * share one table and one set of files that keeps the rule, and a case lays its own files on top.
 * Reports are compared as whole text, so an extra complaint, a missing one or a changed order all
 * fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "IncludeRule.h"
#include "LayerTable.h"
#include "support/TempFolder.h"

namespace fw {

namespace {

// Ends each line with a newline, so an empty result means no complaints at all, and a failed
// comparison prints the full list.
std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line + "\n";
    }
    return joined;
}

TEST(IncludeRule, EveryIncludeOfTheSourceTreeFollowsTheLayers) {
    const std::filesystem::path root = FURROWICK_SOURCE_DIR;
    const LayerTable table = LayerTable::Load(root / "cmake/layers.txt", "cmake/layers.txt");
    // Looked at beside the rule itself, since a table line that fails to parse is dropped and
    // would bring further complaints about the files under it. EXPECT lets both lists be printed.
    EXPECT_EQ(Lines(table.Errors()), "");
    EXPECT_EQ(Lines(IncludeRule::Check(root, table)), "");
}

// A small tree of three layers, with device packages, for the cases below.
constexpr const char* kTable = R"(package glm everyone glm::glm glm/*
package bullet device PkgConfig::Bullet bt*.h LinearMath/*
package sdl device SDL2::SDL2 SDL.h SDL_*.h
platform: glm bullet
backends/sdl: platform sdl
state: platform
gameplay: state
hub: gameplay
scenes: hub
)";

// The path is relative to the root of the temporary tree, with forward slashes, and the text is
// the whole file.
struct File {
    std::string path;
    std::string text;
};

// The files are added to the kept tree, and the name also becomes the test's name, so it has to be
// unique among the cases.
struct TreeCase {
    const char* name;
    std::vector<File> files;
    std::string violations;  // expected, one a line
};

// Every use of the table above is included once, so a case adds only what it checks.
const std::vector<File> kKeptTree = {
    {"platform/Object.h", "#include <glm/vec3.hpp>\n"},
    {"platform/Physics.cpp",
     "#include \"platform/Object.h\"\n#include <btBulletDynamicsCommon.h>\n"},
    {"backends/sdl/Window.cpp", "#include <SDL.h>\n#include \"platform/Object.h\"\n"},
    {"state/Wallet.h", "#include <cstdint>\n#include \"platform/Object.h\"\n"},
    {"gameplay/Hud.h", "#include \"state/Wallet.h\"\n"},
    {"hub/Rent.cpp", "#include \"gameplay/Hud.h\"\n#include \"platform/Object.h\"\n"},
    {"scenes/Hub.cpp", "#include \"hub/Rent.h\"\n#include \"state/Wallet.h\"\n"},
    {"hub/Rent.h", "#include <vector>\n"},
    {"tests/AnyTest.cpp", "#include <SDL.h>\n#include \"scenes/Hub.h\"\n"},
};

// The first case adds nothing and proves the shared files clean by themselves. Expected lines
// follow sorted file paths, then line numbers within a file, and count blank lines: in the upward
// include the header stands third, after a blank. In hub/Door.cpp only the second include is
// named, because Rent.h lies beside it in the kept tree.
const TreeCase kTreeCases[] = {
    {"a tree that keeps the rule", {}, ""},
    {"an upward include",
     {{"gameplay/Clock.cpp", "#include <string>\n\n#include \"hub/Rent.h\"\n"}},
     "gameplay/Clock.cpp:3: gameplay may not include hub/Rent.h: it may reach platform state "
     "(layers.txt)\n"},
    {"a game folder reaching a device library",
     {{"gameplay/Clock.cpp", "#include <SDL.h>\n#include <LinearMath/btVector3.h>\n"}},
     "gameplay/Clock.cpp:1: gameplay may not include <SDL.h>: sdl is not among its uses in "
     "layers.txt\n"
     "gameplay/Clock.cpp:2: gameplay may not include <LinearMath/btVector3.h>: bullet is not "
     "among its uses in layers.txt\n"},
    {"a backend reaching the game",
     {{"backends/sdl/Input.cpp", "#include \"gameplay/Hud.h\"\n"}},
     "backends/sdl/Input.cpp:1: backends/sdl may not include gameplay/Hud.h: it may reach "
     "platform (layers.txt)\n"},
    {"a header beside the file inside its folder or not",
     {{"hub/Door.cpp", "#include \"Rent.h\"\n#include \"../gameplay/Hud.h\"\n"}},
     "hub/Door.cpp:2: \"../gameplay/Hud.h\" names no header of hub; write the folder's path, as "
     "in \"hub/Name.h\"\n"},
    {"a source file outside every layer",
     {{"tools/Make.cpp", "#include <string>\n"}},
     "tools/Make.cpp: lies in no folder of layers.txt\n"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TreeCase; without it a failing case would not be shown by its name.
void PrintTo(const TreeCase& treeCase, std::ostream* out) {
    *out << treeCase.name;
}

class IncludeRuleTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(IncludeRuleTree, NamesTheFileAndLineOfEveryWrongInclude) {
    const std::filesystem::path root = furrowick::testing::MakeTempFolder("include-rule");
    ASSERT_FALSE(root.empty());
    // A copy, so no case sees the files of another. An added file with the path of a kept one
    // would be written later and replace it.
    std::vector<File> files = kKeptTree;
    files.insert(files.end(), GetParam().files.begin(), GetParam().files.end());
    for (const File& file : files) {
        // An output stream creates a file but not its folders, so these come first.
        std::filesystem::create_directories((root / file.path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Check reads it.
        std::ofstream(root / file.path) << file.text;
    }
    const LayerTable table = LayerTable::Parse(kTable, "layers.txt");
    ASSERT_EQ(Lines(table.Errors()), "");
    EXPECT_EQ(Lines(IncludeRule::Check(root, table)), GetParam().violations);
    // Reached even when the comparison above fails, as that is an EXPECT.
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncludeRuleTree, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here: "an
                             // upward include" becomes an_upward_include. A case name with other
                             // punctuation than a hyphen needs a further replacement.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::erase(name, '-');
                             return name;
                         });

// Both files include only system headers, so no include is wrong; the one complaint is about the
// table, at its second line, where state names platform. The platform folder names no uses and
// owes none.
TEST(IncludeRule, AUseTheFolderNeverIncludesIsNamed) {
    const std::filesystem::path root = furrowick::testing::MakeTempFolder("include-rule");
    ASSERT_FALSE(root.empty());
    std::filesystem::create_directories(root / "platform");
    std::filesystem::create_directories(root / "state");
    std::ofstream(root / "platform/Object.h") << "#include <vector>\n";
    std::ofstream(root / "state/Wallet.h") << "#include <cstdint>\n";
    const LayerTable table = LayerTable::Parse("platform:\nstate: platform\n", "layers.txt");
    EXPECT_EQ(Lines(IncludeRule::Check(root, table)),
              "layers.txt:2: state names platform but includes nothing of it\n");
    std::filesystem::remove_all(root);
}

struct TableCase {
    const char* table;
    std::string errors;
};

// The source is called t, so errors begin with t and the table's line. In the first table hub may
// still name gameplay although gameplay's own line had an error: a folder with a bad use is kept,
// and so only one complaint appears. The last table shows that parsing goes on after a bad line.
TEST(LayerTable, KeepsArrowsDownAndDeviceLibrariesInPlatformAndBackends) {
    const TableCase cases[] = {
        {"platform:\ngameplay: hub\nhub: gameplay\n",
         "t:2: gameplay uses hub, which is neither a package nor a folder listed above it\n"},
        {"package sdl device SDL2::SDL2 SDL.h\nplatform:\ngameplay: platform sdl\n",
         "t:3: gameplay uses sdl, a device library that only platform/ and backends/ may use\n"},
        {"package sdl device SDL2::SDL2 SDL.h\nplatform:\nbackends/sdl: platform sdl\n", ""},
        {"platform:\nplatform:\n", "t:2: platform is listed twice\n"},
        {"package sdl PUBLIC SDL2::SDL2 SDL.h\nplatform\n",
         "t:1: a package line is: package NAME everyone|device CMAKE-TARGET PATTERN...\n"
         "t:2: a folder line is: FOLDER: USES...\n"},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(Lines(LayerTable::Parse(c.table, "t").Errors()), c.errors) << c.table;
    }
}

}  // namespace

}  // namespace fw
