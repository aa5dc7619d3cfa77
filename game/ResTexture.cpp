#include "ResTexture.h"

#include <array>
#include <cstdio>

#include "engine/Assets.h"

bool ResTexture::inUse = false;
std::map<std::string, engine::Texture, std::less<>> ResTexture::gameTexture;
std::map<std::string, std::shared_ptr<engine::TextureAtlas>, std::less<>> ResTexture::atlasSlots;

namespace {

constexpr std::array<std::string_view, 40> kAtlasNames = {
    "gameInterfaceAtlasTexture",   "itemAtlasTexture",          "homeInterfaceAtlasTexture",
    "commonInterfaceAtlasTexture", "shopInterfaceAtlasTexture", "missionInterfaceAtlasTexture",
    "bulletAtlasTexture",          "bombAtlasTexture",          "shieldAtlasTexture",
    "laserAtlasTexture",           "shipHitAtlasTexture",       "shipS1AtlasTexture",
    "shipS2AtlasTexture",          "shipS3AtlasTexture",        "shipM1AtlasTexture",
    "shipM2AtlasTexture",          "shipM3AtlasTexture",        "shipB1AtlasTexture",
    "shipB2AtlasTexture",          "shipB3AtlasTexture",        "stage1AtlasTexture",
    "stage2AtlasTexture",          "stage3AtlasTexture",        "stage4AtlasTexture",
    "stage5AtlasTexture",          "stage6AtlasTexture",        "stage7AtlasTexture",
    "stage8AtlasTexture",          "stage9AtlasTexture",        "stage10AtlasTexture",
    "stage11AtlasTexture",         "stage12AtlasTexture",       "stage13AtlasTexture",
    "stage14AtlasTexture",         "stage15AtlasTexture",       "stage16AtlasTexture",
    "stage17AtlasTexture",         "stage18AtlasTexture",       "stage19AtlasTexture",
    "stage20AtlasTexture",
};

}  // namespace

// "itemAtlasTexture" -> "itemAtlasXml"
std::string ResTexture::DescriptorName(std::string_view atlas) {
    std::string s(atlas);
    s.replace(s.size() - std::string_view("AtlasTexture").size(), std::string::npos, "AtlasXml");
    return s;
}

std::span<const std::string_view> ResTexture::AtlasNames() {
    return kAtlasNames;
}

void ResTexture::Init() {
}

bool ResTexture::IsAtlasName(std::string_view name) {
    for (auto n : kAtlasNames)
        if (n == name) return true;
    return false;
}

engine::Texture ResTexture::GetTexture(std::string_view name) {
    if (auto it = gameTexture.find(name); it != gameTexture.end()) return it->second;
    engine::Texture t = engine::Texture::FromAsset(std::string(name));
    if (!t.IsEmpty()) gameTexture.emplace(std::string(name), t);
    return t;
}

std::shared_ptr<engine::TextureAtlas> ResTexture::GetAtlas(std::string_view name) {
    if (!IsAtlasName(name)) return nullptr;
    if (auto it = atlasSlots.find(name); it != atlasSlots.end()) return it->second;
    engine::Texture picture = GetTexture(name);
    std::string descriptor = DescriptorName(name);
    std::vector<engine::AtlasRegion> regions;
    if (auto text = engine::Assets::ReadText(descriptor + ".xml")) {
        if (auto parsed = engine::TextureAtlas::ParseDescriptor(*text))
            regions = std::move(*parsed);
        else
            std::fprintf(stderr, "atlas: %s is not a readable region descriptor\n",
                         descriptor.c_str());
    } else {
        std::fprintf(stderr, "atlas: missing %s.xml\n", descriptor.c_str());
    }
    auto atlas = std::make_shared<engine::TextureAtlas>(picture, std::move(regions));
    atlasSlots.emplace(std::string(name), atlas);
    return atlas;
}

void ResTexture::CleanTexture(std::string_view name) {
    if (inUse) return;
    if (auto it = gameTexture.find(name); it != gameTexture.end()) gameTexture.erase(it);
}

void ResTexture::CleanAtlas(std::string_view name) {
    if (inUse) return;
    if (auto it = gameTexture.find(name); it != gameTexture.end()) gameTexture.erase(it);
    if (auto it = atlasSlots.find(name); it != atlasSlots.end()) atlasSlots.erase(it);
}

bool ResTexture::HasTexture(std::string_view name) {
    return gameTexture.find(name) != gameTexture.end();
}
bool ResTexture::HasAtlas(std::string_view name) {
    return atlasSlots.find(name) != atlasSlots.end();
}
int ResTexture::CachedTextureCount() {
    return static_cast<int>(gameTexture.size());
}
int ResTexture::CachedAtlasCount() {
    return static_cast<int>(atlasSlots.size());
}

void ResTexture::Reset() {
    gameTexture.clear();
    atlasSlots.clear();
    inUse = false;
}
