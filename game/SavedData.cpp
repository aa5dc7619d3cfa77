#include "SavedData.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

engine::KeyValueStore SavedData::store;
int32_t SavedData::intValue = 0;
std::string SavedData::textValue;

namespace {

bool IsPlanet(int32_t planet) {
    return planet >= 0 && planet <= 19;
}

std::string Key(const char* family, int32_t planet) {
    return family + std::to_string(planet);
}

constexpr const char* kMarks = "01";
constexpr const char* kGrades = "02345";

// The 64 keys of the saved progress, each with what a save keeps of a value that another copy
// of the game saved meanwhile: no unlock, mark or grade falls, and every win of a mission 6
// counts. Two copies that open one planet while their saves fail have opened it once, so that
// counter takes the higher.
std::map<std::string, engine::KeyValueStore::MergeRule> Rules() {
    using Merge = engine::KeyValueStore::Merge;
    std::map<std::string, engine::KeyValueStore::MergeRule> rules = {
        {"unlockedPlanet", {Merge::Higher, ""}},
        {"unlockedItem", {Merge::Higher, ""}},
        {"completedPlanet", {Merge::Higher, ""}},
        {"completedMission", {Merge::Added, ""}},
    };
    for (int32_t p = 0; p < 20; ++p) {
        rules[Key("unlockedMission", p)] = {Merge::Higher, ""};
        rules[Key("accompMission", p)] = {Merge::HigherEach, kMarks};
        rules[Key("ranking", p)] = {Merge::HigherEach, kGrades};
    }
    return rules;
}

std::set<std::string> OwnKeys() {
    std::set<std::string> keys;
    for (const auto& [key, rule] : Rules()) keys.insert(key);
    return keys;
}

}  // namespace

void SavedData::OpenFile(Access access) {
    static const std::set<std::string> own = OwnKeys();
    static const auto rules = Rules();
    store.SetOwnKeys(own);
    store.SetMergeRules(rules);
    store.Open(kStoreName, access);
}
void SavedData::SaveFile() {
    store.Flush();
}
void SavedData::CloseFile() {
    store.Close();
}
bool SavedData::IsOpen() {
    return store.IsOpen();
}

int32_t SavedData::ReadInt(const std::string& key, int32_t fallback) {
    intValue = store.GetInt(key).value_or(fallback);
    return intValue;
}

// Exactly six characters, each one of the allowed ones; anything else reads as "0", so a
// damaged value can neither be indexed past its end nor open what was never earned.
std::string SavedData::ReadMarks(const std::string& key, const char* allowed) {
    std::string v = store.GetText(key).value_or("000000");
    v.resize(6, '0');
    for (char& c : v)
        if (!std::strchr(allowed, c) || c == '\0') c = '0';
    textValue = v;
    return textValue;
}

int32_t SavedData::GetPlanet() {
    return std::clamp(ReadInt("unlockedPlanet", 1), 1, 20);
}

int32_t SavedData::GetItem() {
    int32_t v = ReadInt("unlockedItem", 1);
    return v < 0 ? 1 : v;
}

int32_t SavedData::GetCompletedPlanet() {
    return ReadInt("completedPlanet", 0);
}
int32_t SavedData::GetCompletedMission() {
    return ReadInt("completedMission", 0);
}

int32_t SavedData::GetMission(int32_t planet) {
    return IsPlanet(planet) ? ReadInt(Key("unlockedMission", planet), 0) : 0;
}

std::string SavedData::GetAccompMission(int32_t planet) {
    return IsPlanet(planet) ? ReadMarks(Key("accompMission", planet), kMarks) : "000000";
}

std::string SavedData::GetRanking(int32_t planet) {
    return IsPlanet(planet) ? ReadMarks(Key("ranking", planet), kGrades) : "000000";
}

void SavedData::SavePlanet(int32_t value) {
    store.SetInt("unlockedPlanet", value);
}
void SavedData::SaveItem(int32_t value) {
    store.SetInt("unlockedItem", value);
}
void SavedData::SaveCompletedPlanet(int32_t value) {
    store.SetInt("completedPlanet", value);
}
void SavedData::SaveCompletedMission(int32_t value) {
    store.SetInt("completedMission", value);
}

void SavedData::SaveMission(int32_t planet, int32_t value) {
    if (IsPlanet(planet)) store.SetInt(Key("unlockedMission", planet), value);
}

void SavedData::SaveAccompMission(int32_t planet, const std::string& value) {
    if (IsPlanet(planet)) store.SetText(Key("accompMission", planet), value);
}

void SavedData::SaveRanking(int32_t planet, const std::string& value) {
    if (IsPlanet(planet)) store.SetText(Key("ranking", planet), value);
}
