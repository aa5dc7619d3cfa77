#pragma once
// The saved progress "tarvek": open, read, write, flush, close. Every getter falls back to its
// key's default for a missing value, converts a value of another type to its own, and holds the
// result to what the game can use (planets 1..20, texts of six known characters).
#include <cstdint>
#include <string>

#include "engine/KeyValueStore.h"

class SavedData {
  public:
    SavedData() = delete;

    static constexpr const char* kStoreName = "tarvek";

    // Read for the menu's look; Update for the results screen, which holds the folder's lock
    // from its reads to its save where it is free. Neither waits for another copy of the game.
    using Access = engine::KeyValueStore::Access;

    static void OpenFile(Access access = Access::Read);
    static void SaveFile();
    static void CloseFile();
    static bool IsOpen();

    static int32_t GetPlanet();
    static int32_t GetItem();
    static int32_t GetCompletedPlanet();
    static int32_t GetCompletedMission();
    static int32_t GetMission(int32_t planet);
    static std::string GetAccompMission(int32_t planet);
    static std::string GetRanking(int32_t planet);

    static void SavePlanet(int32_t value);
    static void SaveItem(int32_t value);
    static void SaveCompletedPlanet(int32_t value);
    static void SaveCompletedMission(int32_t value);
    static void SaveMission(int32_t planet, int32_t value);
    static void SaveAccompMission(int32_t planet, const std::string& value);
    static void SaveRanking(int32_t planet, const std::string& value);

  private:
    static int32_t ReadInt(const std::string& key, int32_t fallback);
    static std::string ReadMarks(const std::string& key, const char* allowed);

    static engine::KeyValueStore store;
    static int32_t intValue;
    static std::string textValue;
};
