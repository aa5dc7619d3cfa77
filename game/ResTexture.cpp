/*
 * Art is looked up in up to three places: the cache of strong handles, the list of released but
 * perhaps still living entries, and finally the asset files. Cleaning moves an entry from the
 * first to the second, and asking again moves it back if something else kept it alive. An atlas
 * shares its name with its picture, so GetAtlas and CleanAtlas handle both together. Setting inUse
 * makes the two clean methods do nothing.
 */
#include "ResTexture.h"

#include <array>
#include <cstdio>

#include "AssetNames.h"
#include "engine/Assets.h"

bool ResTexture::inUse = false;
std::map<std::string, engine::Texture, std::less<>> ResTexture::gameTexture;
std::map<std::string, std::shared_ptr<engine::TextureAtlas>, std::less<>> ResTexture::atlasSlots;
std::map<std::string, engine::Texture::Weak, std::less<>> ResTexture::releasedTextures;
std::map<std::string, std::weak_ptr<engine::TextureAtlas>, std::less<>> ResTexture::releasedAtlases;
std::map<std::string, int, std::less<>> ResTexture::made;

namespace {

// The 40 atlas names in the cache's order.
constexpr std::array<std::string_view, 40> kAtlasNames = [] {
    std::array<std::string_view, 40> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = AssetNames::atlases[i].atlas;
    return out;
}();

// The two overloads give both kinds of weak handle one name, so TakeReleased can serve textures
// and atlases alike.
engine::Texture Alive(const engine::Texture::Weak& released) {
    return released.Lock();
}
std::shared_ptr<engine::TextureAtlas> Alive(const std::weak_ptr<engine::TextureAtlas>& released) {
    return released.lock();
}

// A released entry taken out of its list: what it refers to while that still lives, else empty.
template <class Map>
auto TakeReleased(Map& released, std::string_view name) {
    auto it = released.find(name);
    // The decltype operand is never evaluated, so the end iterator is not dereferenced; only the
    // empty result type is taken from it.
    if (it == released.end()) return decltype(Alive(it->second)){};
    auto alive = Alive(it->second);
    // The entry goes even when it has expired, as the caller then makes a new object and caches
    // that.
    released.erase(it);
    return alive;
}

}  // namespace

std::string ResTexture::DescriptorName(std::string_view atlas) {
    for (const AssetNames::Atlas& a : AssetNames::atlases)
        if (a.atlas == atlas) return std::string(a.descriptor);
    return "";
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
    engine::Texture t = TakeReleased(releasedTextures, name);
    if (t.IsEmpty()) {
        t = engine::Texture::FromAsset(std::string(name));
        // Counts successful loads from the file only. Get, clean and get again leaves the count at
        // 1 while a sprite still holds the texture, but makes it 2 when nothing does.
        if (!t.IsEmpty()) ++made[std::string(name)];
    }
    // A failed load is not cached, so the next request tries the file again.
    if (!t.IsEmpty()) gameTexture.emplace(std::string(name), t);
    return t;
}

std::shared_ptr<engine::TextureAtlas> ResTexture::GetAtlas(std::string_view name) {
    if (!IsAtlasName(name)) return nullptr;
    if (auto it = atlasSlots.find(name); it != atlasSlots.end()) return it->second;
    // The picture first: it lives while the released atlas or any region of it does.
    engine::Texture picture = GetTexture(name);
    if (auto atlas = TakeReleased(releasedAtlases, name)) {
        atlasSlots.emplace(std::string(name), atlas);
        return atlas;
    }
    // For "itemAtlasTexture" this gives "itemAtlasXml", and the file read is "itemAtlasXml.xml".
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
    // With a missing or unreadable descriptor the atlas is still built, with no regions, and
    // cached. Callers get a non-null atlas, and the message is not repeated while the slot stays.
    auto atlas = std::make_shared<engine::TextureAtlas>(picture, std::move(regions));
    atlasSlots.emplace(std::string(name), atlas);
    return atlas;
}

void ResTexture::CleanTexture(std::string_view name) {
    if (inUse) return;
    // Drops dead entries on each clean, so the released list does not grow with names that are
    // never asked for again.
    std::erase_if(releasedTextures, [](const auto& e) { return e.second.Expired(); });
    if (auto it = gameTexture.find(name); it != gameTexture.end()) {
        // The weak handle must be taken while the cache still holds the strong one; after the
        // erase the texture may be gone and the iterator is invalid.
        releasedTextures.insert_or_assign(it->first, engine::Texture::Weak(it->second));
        gameTexture.erase(it);
    }
}

void ResTexture::CleanAtlas(std::string_view name) {
    if (inUse) return;
    // Releases the picture cached under the same name. The atlas slot below is a separate entry
    // and needs its own release.
    CleanTexture(name);
    std::erase_if(releasedAtlases, [](const auto& e) { return e.second.expired(); });
    if (auto it = atlasSlots.find(name); it != atlasSlots.end()) {
        releasedAtlases.insert_or_assign(it->first, it->second);
        atlasSlots.erase(it);
    }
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
int ResTexture::MadeCount(std::string_view name) {
    auto it = made.find(name);
    return it == made.end() ? 0 : it->second;
}

void ResTexture::Reset() {
    gameTexture.clear();
    atlasSlots.clear();
    // With the released lists emptied as well, a later request loads from the file even if an old
    // texture is still on screen.
    releasedTextures.clear();
    releasedAtlases.clear();
    made.clear();
    inUse = false;
}
