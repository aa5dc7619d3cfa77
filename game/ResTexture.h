#pragma once
// The one source of art: single pictures and atlases by name, made on first request and kept
// until a release of that name while inUse is false. Pictures hold shared handles, so a release
// drops only the cache's entry and pictures still on screen stay valid.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Texture.h"
#include "engine/TextureAtlas.h"

class ResTexture {
  public:
    ResTexture() = delete;

    static bool inUse;

    static constexpr std::string_view gameInterfaceSpriteName = "gameInterfaceAtlasTexture";
    static constexpr std::string_view itemSpriteName = "itemAtlasTexture";
    static constexpr std::string_view homeUISpriteName = "homeInterfaceAtlasTexture";
    static constexpr std::string_view commonUISpriteName = "commonInterfaceAtlasTexture";
    static constexpr std::string_view bulletSpriteName = "bulletAtlasTexture";
    static constexpr std::string_view bombSpriteName = "bombAtlasTexture";
    static constexpr std::string_view shieldSpriteName = "shieldAtlasTexture";
    static constexpr std::string_view laserSpriteName = "laserAtlasTexture";
    static constexpr std::string_view shipHitSpriteName = "shipHitAtlasTexture";
    static constexpr std::string_view shipS1SpriteName = "shipS1AtlasTexture";
    static constexpr std::string_view shipS2SpriteName = "shipS2AtlasTexture";
    static constexpr std::string_view shipS3SpriteName = "shipS3AtlasTexture";
    static constexpr std::string_view shipM1SpriteName = "shipM1AtlasTexture";
    static constexpr std::string_view shipM2SpriteName = "shipM2AtlasTexture";
    static constexpr std::string_view shipM3SpriteName = "shipM3AtlasTexture";
    static constexpr std::string_view shipB1SpriteName = "shipB1AtlasTexture";
    static constexpr std::string_view shipB2SpriteName = "shipB2AtlasTexture";
    static constexpr std::string_view shipB3SpriteName = "shipB3AtlasTexture";

    static constexpr std::string_view maleFaceHappy = "maleHappy";
    static constexpr std::string_view maleFaceNormal = "maleNormal";
    static constexpr std::string_view maleFaceShock = "maleShock";
    static constexpr std::string_view maleDiaglogBox = "maleBox";
    static constexpr std::string_view femaleFaceHappy = "femaleHappy";
    static constexpr std::string_view femaleFaceNormal = "femaleNormal";
    static constexpr std::string_view femaleFaceShock = "femaleShock";
    static constexpr std::string_view femaleDialogBox = "femaleBox";

    // Loads nothing.
    static void Init();
    static engine::Texture GetTexture(std::string_view name);
    // nullptr for a name that is not one of the 40 atlases.
    static std::shared_ptr<engine::TextureAtlas> GetAtlas(std::string_view name);
    static void CleanTexture(std::string_view name);
    static void CleanAtlas(std::string_view name);

    static bool IsAtlasName(std::string_view name);
    // The 40 atlas names, and the descriptor name of one ("itemAtlasTexture" -> "itemAtlasXml").
    static std::span<const std::string_view> AtlasNames();
    static std::string DescriptorName(std::string_view atlas);
    static bool HasTexture(std::string_view name);
    static bool HasAtlas(std::string_view name);
    static int CachedTextureCount();
    static int CachedAtlasCount();
    // Empties the cache and clears inUse (tests, and the app before it shuts down).
    static void Reset();

  private:
    static std::map<std::string, engine::Texture, std::less<>> gameTexture;
    // The 40 atlas slots, keyed by atlas name.
    static std::map<std::string, std::shared_ptr<engine::TextureAtlas>, std::less<>> atlasSlots;
};
