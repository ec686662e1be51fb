// Every asset name the game's code spells out must be produced by the build. Names with a "%d"
// are puppy pictures and are checked for puppies 1 to 4. Names put together at run time are
// covered by the play-through scripts, whose traces must show no "missing" file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesInCode(const fs::path& root) {
    // Whole names only: a literal such as "-mouth.png" is the tail of a name built at run time.
    static const std::regex literal(R"re("([A-Za-z0-9_][^"\\/]*\.(png|mp3|wav|plist|ttf))")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it) names.insert((*it)[1]);
    }
    return names;
}

std::string expand(const std::string& pattern, int n) {
    std::string out = pattern;
    for (auto pos = out.find("%d"); pos != std::string::npos; pos = out.find("%d"))
        out.replace(pos, 2, std::to_string(n));
    return out;
}

TEST(LoadedNames, EveryNameTheGameSpellsOutIsBuilt) {
    const fs::path assets = PUPPYDAY_ASSETS_DIR;
    const auto names = namesInCode(fs::path(PUPPYDAY_SOURCE_DIR) / "game");
    ASSERT_GT(names.size(), 50u) << "the scan found too few names to be looking at the game's code";
    std::string missing;
    for (const std::string& name : names) {
        // The label font is looked up among the system's fonts, not in the asset folder.
        if (name == "Marker Felt.ttf") continue;
        const bool numbered = name.find("%d") != std::string::npos;
        for (int n = 1; n <= (numbered ? 4 : 1); ++n) {
            const std::string file = numbered ? expand(name, n) : name;
            if (!fs::is_regular_file(assets / file)) missing += "  " + file + "\n";
        }
    }
    EXPECT_TRUE(missing.empty()) << "named in the game's code but not built:\n" << missing;
}

}  // namespace
