#pragma once
// The one source of art: single pictures and atlases by name, made on first request and kept
// until a release of that name while inUse is false. Pictures hold shared handles, so a release
// drops only the cache's entry and pictures still on screen stay valid; asked for again while
// they live, the same texture comes back instead of a second one made from the file.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "AssetNames.h"
#include "engine/Texture.h"
#include "engine/TextureAtlas.h"

class ResTexture {
  public:
    ResTexture() = delete;

    static bool inUse;

    static constexpr std::string_view gameInterfaceSpriteName = AssetNames::gameInterface::atlas;
    static constexpr std::string_view itemSpriteName = AssetNames::item::atlas;
    static constexpr std::string_view homeUISpriteName = AssetNames::homeInterface::atlas;
    static constexpr std::string_view commonUISpriteName = AssetNames::commonInterface::atlas;
    static constexpr std::string_view bulletSpriteName = AssetNames::bullet::atlas;
    static constexpr std::string_view bombSpriteName = AssetNames::bomb::atlas;
    static constexpr std::string_view shieldSpriteName = AssetNames::shield::atlas;
    static constexpr std::string_view laserSpriteName = AssetNames::laser::atlas;
    static constexpr std::string_view shipHitSpriteName = AssetNames::shipHit::atlas;
    static constexpr std::string_view shipS1SpriteName = AssetNames::ships[0].atlas;
    static constexpr std::string_view shipS2SpriteName = AssetNames::ships[1].atlas;
    static constexpr std::string_view shipS3SpriteName = AssetNames::ships[2].atlas;
    static constexpr std::string_view shipM1SpriteName = AssetNames::ships[3].atlas;
    static constexpr std::string_view shipM2SpriteName = AssetNames::ships[4].atlas;
    static constexpr std::string_view shipM3SpriteName = AssetNames::ships[5].atlas;
    static constexpr std::string_view shipB1SpriteName = AssetNames::ships[6].atlas;
    static constexpr std::string_view shipB2SpriteName = AssetNames::ships[7].atlas;
    static constexpr std::string_view shipB3SpriteName = AssetNames::ships[8].atlas;

    static constexpr std::string_view maleFaceHappy = AssetNames::pictures::maleHappy;
    static constexpr std::string_view maleFaceNormal = AssetNames::pictures::maleNormal;
    static constexpr std::string_view maleFaceShock = AssetNames::pictures::maleShock;
    static constexpr std::string_view maleDiaglogBox = AssetNames::pictures::maleBox;
    static constexpr std::string_view femaleFaceHappy = AssetNames::pictures::femaleHappy;
    static constexpr std::string_view femaleFaceNormal = AssetNames::pictures::femaleNormal;
    static constexpr std::string_view femaleFaceShock = AssetNames::pictures::femaleShock;
    static constexpr std::string_view femaleDialogBox = AssetNames::pictures::femaleBox;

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
    // Times the picture of this name was made from its file since the last Reset.
    static int MadeCount(std::string_view name);
    // Empties the cache and clears inUse (tests, and the app before it shuts down).
    static void Reset();

  private:
    static std::map<std::string, engine::Texture, std::less<>> gameTexture;
    // The 40 atlas slots, keyed by atlas name.
    static std::map<std::string, std::shared_ptr<engine::TextureAtlas>, std::less<>> atlasSlots;
    // Released entries, without keeping them alive: handed back while something still holds them.
    static std::map<std::string, engine::Texture::Weak, std::less<>> releasedTextures;
    static std::map<std::string, std::weak_ptr<engine::TextureAtlas>, std::less<>> releasedAtlases;
    static std::map<std::string, int, std::less<>> made;
};
