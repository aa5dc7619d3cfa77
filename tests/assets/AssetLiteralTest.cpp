// No asset name is spelled in the game's code outside AssetNames.h: every name the game asks for,
// and every piece such names were once put together from, comes from the one list. Tests may
// spell names; the game may not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetNames.h"

namespace {

namespace fs = std::filesystem;

// The text is kept as spelled in the source, escapes undecoded, and the line counts from 1.
struct Literal {
    int line;
    std::string text;
};

// The string literals of a C++ source; comments and include lines are left out.
std::vector<Literal> Literals(const std::string& source) {
    std::vector<Literal> out;
    int line = 1;
    // Stays true through leading spaces, so an indented # still counts as the first character of
    // its line.
    bool lineStart = true;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            continue;
        }
        // The skip stops just before the newline, so the next round of the loop still sees it and
        // counts the line; the // branch does the same.
        if (lineStart && c == '#') {
            while (i + 1 < source.size() && source[i + 1] != '\n') ++i;
            continue;
        }
        if (c != ' ') lineStart = false;
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i + 1 < source.size() && source[i + 1] != '\n') ++i;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            // Starting two characters on keeps the star of the opening from also closing the
            // comment. Newlines are counted here because the outer loop never sees them.
            for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i)
                if (source[i] == '\n') ++line;
            ++i;
        } else if (c == '\'') {
            // A quote character in single quotes must not open a string, and the step over a
            // backslash keeps an escaped single quote from ending the literal early.
            for (++i; i < source.size() && source[i] != '\''; ++i)
                if (source[i] == '\\') ++i;
        } else if (c == '"') {
            std::string text;
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                // Takes the backslash and the character after it together, so an escaped quote
                // joins the text instead of ending it.
                if (source[i] == '\\' && i + 1 < source.size()) text += source[i++];
                text += source[i];
            }
            out.push_back({line, text});
        }
    }
    return out;
}

// The explicit conversion lets one template take lists of string views as well as arrays of plain
// C strings.
template <class List>
void AddAll(std::set<std::string>& to, const List& list) {
    for (const auto& name : list) to.insert(std::string(name));
}

// Every name of the list, and the pieces names used to be put together from.
std::set<std::string> Names() {
    namespace an = AssetNames;
    // A set, so a name found in several lists does no harm.
    std::set<std::string> n;
    for (const an::Atlas& a : an::atlases) {
        n.insert(std::string(a.atlas));
        n.insert(std::string(a.descriptor));
    }
    AddAll(n, an::gameInterface::regions);
    AddAll(n, an::homeInterface::regions);
    AddAll(n, an::homeInterface::prefixes);
    AddAll(n, an::commonInterface::regions);
    AddAll(n, an::shopInterface::regions);
    AddAll(n, an::missionInterface::regions);
    // A braced list in a range-for needs elements of one type, so only arrays of equal type and
    // length can share a loop.
    for (const auto& list : {an::bullet::regions, an::bomb::regions, an::shield::regions})
        AddAll(n, list);
    AddAll(n, an::laser::regions);
    for (const auto& list :
         {an::bullet::prefixes, an::bomb::prefixes, an::shield::prefixes, an::laser::prefixes})
        AddAll(n, list);
    AddAll(n, an::shipHit::prefixes);
    for (const an::Ship& s : an::ships) {
        n.insert(std::string(s.shipName));
        n.insert(std::string(s.prefix));
    }
    namespace ob = an::obstacles;
    AddAll(n, ob::kItemRuns);
    AddAll(n, ob::kSpecialRuns);
    AddAll(n, std::array{ob::special_s_obs_1_, ob::special_s_obs_2_});
    for (const auto& planet : ob::kPlanetObstacles)
        for (const ob::PlanetObstacle& o : planet) n.insert(std::string(o.run));
    AddAll(n, ob::planetPrefixes);
    AddAll(n, std::array{ob::regularPrefix, ob::specialPrefix, ob::universePrefix,
                         ob::kSpecialFolder, ob::kBasePrefix, ob::kBulletPrefix, ob::kFirstFrame});
    AddAll(n, an::pictures::all);
    AddAll(n, an::desktop::all);
    AddAll(n, an::music::all);
    AddAll(n, an::effects::all);
    AddAll(n, an::fonts::all);
    AddAll(n, std::array{an::fonts::arialFace, an::fonts::impactFace});
    // Pieces that names were put together from.
    AddAll(n, std::array{"AtlasTexture", "AtlasXml", "BGM", "stage", "ship_lv1_", "shop_shipD_lv1_",
                         "_obs_special_", "/mission_planet", "tutorial_", "universe", "BgImg"});
    return n;
}

}  // namespace

TEST(AssetNames, NoNameIsSpelledInTheGameOutsideTheList) {
    // Climbs two levels from the fixtures folder: /r/tests/fixtures gives /r/game. A trailing
    // slash would use up one of the two steps.
    const fs::path game = fs::path(QF_TEST_FIXTURES).parent_path().parent_path() / "game";
    ASSERT_TRUE(fs::exists(game / "AssetNames.h")) << game;
    const std::set<std::string> names = Names();
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".h" && p.extension() != ".cpp") continue;
        if (p.filename() == "AssetNames.h") continue;
        ++files;
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        // Only a whole literal equal to a name counts; a name inside a longer string passes.
        // Failures don't stop the scan, so one run lists them all.
        for (const Literal& l : Literals(text.str()))
            if (names.count(l.text))
                ADD_FAILURE() << fs::relative(p, game).string() << ":" << l.line << ": \"" << l.text
                              << "\" belongs in AssetNames.h";
    }
    // Guards against an empty pass: a scan that found hardly any files would report no names
    // either.
    EXPECT_GT(files, 50);
}

TEST(AssetNames, TheScanFindsLiteralsOutsideComments) {
    // Four source lines: the include, the comment, then a and b. The quoted quote mark on the
    // third would, if taken for a string's start, swallow the beginning of the fourth.
    const std::vector<Literal> found = Literals(
        "#include \"logo\"\n// \"logo\"\nauto a = \"logo\"; /* \"x\" */ char q = '\"';\n"
        "auto b = \"say \\\"hi\\\"\";\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].text, "logo");
    EXPECT_EQ(found[1].line, 4);
    EXPECT_EQ(found[1].text, "say \\\"hi\\\"");
}
