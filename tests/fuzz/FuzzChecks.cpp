/*
 * Feeds arbitrary bytes to the two file parsers and answers with the first broken promise as text,
 * or an empty string when none broke. The atlas check walks the parsed regions in order, then
 * parses the same text again. The saved-file check plants the bytes as the store's file in an
 * emptied folder, opens it through SavedData, range-checks the values, writes them back, closes,
 * and reopens to compare. The folder setting and SavedData are shared by the whole process, so two
 * saved-file checks must not run at the same time.
 */
#include "FuzzChecks.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "SavedData.h"
#include "engine/KeyValueStore.h"
#include "engine/TextureAtlas.h"

namespace fuzz {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
    // Binary mode keeps the bytes exact for the comparisons below. A file that cannot be opened
    // reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every value the game reads from its saved progress, as the getters give it.
struct Progress {
    int32_t planet, item, completedPlanet, completedMission;
    std::array<int32_t, 20> mission;
    std::array<std::string, 20> accomp, ranking;
    bool operator==(const Progress&) const = default;
};

Progress ReadProgress() {
    Progress p{SavedData::GetPlanet(),
               SavedData::GetItem(),
               SavedData::GetCompletedPlanet(),
               SavedData::GetCompletedMission(),
               {},
               {},
               {}};
    for (int32_t i = 0; i < 20; ++i) {
        p.mission[i] = SavedData::GetMission(i);
        p.accomp[i] = SavedData::GetAccompMission(i);
        p.ranking[i] = SavedData::GetRanking(i);
    }
    return p;
}

bool Marks(const std::string& v, const char* allowed) {
    if (v.size() != 6) return false;
    // strchr also finds the zero that ends allowed, so without the separate test a NUL byte in the
    // value would pass as a mark.
    for (char c : v)
        if (c == '\0' || !std::strchr(allowed, c)) return false;
    return true;
}

std::string InRange(const Progress& p) {
    if (p.planet < 1 || p.planet > 20) return "unlockedPlanet outside 1..20";
    if (p.item < 0) return "unlockedItem below 0";
    for (int i = 0; i < 20; ++i) {
        if (!Marks(p.accomp[i], "01")) return "accompMission" + std::to_string(i) + " not 6 marks";
        if (!Marks(p.ranking[i], "02345")) return "ranking" + std::to_string(i) + " not 6 grades";
    }
    return "";
}

void WriteBack(const Progress& p) {
    SavedData::SavePlanet(p.planet);
    SavedData::SaveItem(p.item);
    SavedData::SaveCompletedPlanet(p.completedPlanet);
    SavedData::SaveCompletedMission(p.completedMission);
    for (int32_t i = 0; i < 20; ++i) {
        SavedData::SaveMission(i, p.mission[i]);
        SavedData::SaveAccompMission(i, p.accomp[i]);
        SavedData::SaveRanking(i, p.ranking[i]);
    }
}

}  // namespace

std::string CheckAtlasDescriptor(std::string_view text) {
    auto regions = engine::TextureAtlas::ParseDescriptor(text);
    if (!regions) return "";
    for (size_t i = 0; i < regions->size(); ++i) {
        const engine::AtlasRegion& r = (*regions)[i];
        if (r.name.empty()) return "a region without a name";
        if (r.x < 0 || r.y < 0) return "region " + r.name + " starts before 0";
        if (r.width <= 0 || r.height <= 0) return "region " + r.name + " has no area";
        // Strictly less, so one comparison catches both a wrong order and a duplicate: "a"
        // followed by "a" fails.
        if (i > 0 && !((*regions)[i - 1].name < r.name)) return "names not sorted and unique";
    }
    auto again = engine::TextureAtlas::ParseDescriptor(text);
    if (!again || again->size() != regions->size()) return "a second parse differs";
    return "";
}

std::string CheckSavedFile(std::string_view text, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Emptied, not remade: the fuzzer calls this many thousand times a second.
    fs::create_directories(folder, ec);
    for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove(e.path(), ec);
    engine::KeyValueStore::SetFolder(folder);
    const fs::path file = engine::KeyValueStore::PathOf(SavedData::kStoreName);
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    // Parsed here apart from SavedData, which gives the verdict that the .bad file is held against
    // below.
    const bool readable = engine::KeyValueStore::ParseDocument(std::string(text));

    SavedData::OpenFile();
    const Progress first = ReadProgress();
    std::string broken = InRange(first);
    const fs::path bad = file.string() + ".bad";
    if (broken.empty() && readable && fs::exists(bad)) broken = "a readable file was kept aside";
    // A missing .bad file reads as empty, so for non-empty input this one comparison catches both
    // a file not kept and one cut short.
    if (broken.empty() && !readable && ReadFile(bad) != text)
        broken = "an unreadable file was not kept aside whole";
    if (broken.empty()) {
        // The values go back unchanged, 4 single ones and 3 lists of 20, so a difference after the
        // reopen comes from the writing or the reading.
        WriteBack(first);
        SavedData::SaveFile();
        SavedData::CloseFile();
        const std::string written = ReadFile(file);
        if (!engine::KeyValueStore::ParseDocument(written))
            broken = "a flush wrote a file the store cannot read";
        // Compact: the values kept, each at most a few bytes longer than in the input (a number
        // written as a real), and the 64 keys written back.
        else if (written.size() > 2 * text.size() + 4096)
            broken = "a flush wrote a file far larger than what it holds";
        SavedData::OpenFile();
        if (broken.empty() && !(ReadProgress() == first))
            broken = "values read back differ from those written";
    }
    SavedData::CloseFile();
    return broken;
}

}  // namespace fuzz
