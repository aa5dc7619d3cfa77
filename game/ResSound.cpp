/*
 * Sounds are loaded on first use into two name-keyed maps, one for music and one for effects. For
 * music, SetBGM selects a track, PlayBGM puts it on the kept channel and CleanBGM unloads it;
 * current points into musicSlots, so a slot must not be erased while current still refers to it.
 * BGMLoaded tells Quillfen whether there is music to resume.
 */
#include "ResSound.h"

#include <algorithm>
#include <array>
#include <climits>

#include "AssetNames.h"
#include "Quillfen.h"
#include "engine/App.h"

std::map<std::string, std::optional<engine::Sound>, std::less<>> ResSound::musicSlots;
std::map<std::string, std::optional<engine::Sound>, std::less<>> ResSound::effectSlots;
const engine::Sound* ResSound::current = nullptr;
engine::SoundChannel ResSound::kept;

namespace {

constexpr const auto& kMusic = AssetNames::music::all;
constexpr const auto& kEffects = AssetNames::effects::all;

template <size_t N>
bool In(const std::array<std::string_view, N>& table, std::string_view name) {
    return std::find(table.begin(), table.end(), name) != table.end();
}

}  // namespace

const engine::Sound* ResSound::GetBGM(std::string_view name) {
    if (!In(kMusic, name)) return nullptr;
    auto it = musicSlots.find(name);
    // An empty load result is stored too, so a failed track is not loaded again until its slot is
    // erased. Map nodes stay put, so adding other tracks leaves current valid.
    if (it == musicSlots.end())
        it = musicSlots.emplace(std::string(name), engine::Sound::Load(std::string(name), true))
                 .first;
    return it->second ? &*it->second : nullptr;
}

void ResSound::SetBGM(std::string_view name) {
    // An unknown name or a failed load makes current null, which turns PlayBGM into a no-op.
    current = GetBGM(name);
}

void ResSound::PlayBGM() {
    if (!current) return;
    // Never two tracks at once: a second activation would otherwise start an unstoppable copy.
    kept.Stop();
    kept = current->Play(0, INT_MAX);
    Quillfen::BGMLoaded = true;
}

void ResSound::StopBGM() {
    // Keeps current and BGMLoaded, so that onStart can play the same track again.
    kept.Stop();
}

void ResSound::CleanBGM(std::string_view name) {
    Quillfen::BGMLoaded = false;
    if (current) {
        kept.Stop();
        // Cleared before the erase below, which may destroy the Sound it points to. This happens
        // whichever track is named.
        current = nullptr;
    }
    if (auto it = musicSlots.find(name); it != musicSlots.end()) musicSlots.erase(it);
    engine::App::ReclaimMemory();
}

void ResSound::PlaySE(std::string_view name) {
    if (!In(kEffects, name)) return;
    auto it = effectSlots.find(name);
    if (it == effectSlots.end())
        it = effectSlots.emplace(std::string(name), engine::Sound::Load(std::string(name), false))
                 .first;
    // The channel is not kept, so an effect cannot be stopped from here and repeats may overlap.
    if (it->second) it->second->Play(0, 0);
}

std::string ResSound::CurrentBGM() {
    return current ? current->name() : std::string();
}
bool ResSound::IsBGMPlaying() {
    return kept.IsPlaying();
}
bool ResSound::HasBGMSlot(std::string_view name) {
    return musicSlots.find(name) != musicSlots.end();
}

void ResSound::Reset() {
    kept.Stop();
    kept = {};
    current = nullptr;
    musicSlots.clear();
    effectSlots.clear();
    Quillfen::BGMLoaded = false;
}
