#pragma once
// One background music at a time on a kept channel, and effects that overlap, by name.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sound.h"

class ResSound {
  public:
    ResSound() = delete;

    // The track of that name, built on its first request; nullptr outside the music table.
    static const engine::Sound* GetBGM(std::string_view name);
    static void SetBGM(std::string_view name);
    static void PlayBGM();
    static void StopBGM();
    static void CleanBGM(std::string_view name);
    static void PlaySE(std::string_view name);

    // What a test or drive may ask.
    static std::string CurrentBGM();
    static bool IsBGMPlaying();
    static bool HasBGMSlot(std::string_view name);
    static void Reset();

  private:
    static std::map<std::string, std::optional<engine::Sound>, std::less<>> musicSlots;
    static std::map<std::string, std::optional<engine::Sound>, std::less<>> effectSlots;
    static const engine::Sound* current;
    static engine::SoundChannel kept;
};
