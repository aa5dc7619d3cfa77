/*
 * Reads an XML atlas descriptor into named regions and serves them as textures sharing one base.
 * ParseDescriptor rejects the whole text at the first bad region, while the constructor, which
 * knows the real texture size, drops just the regions that do not fit. The constructor's sort by
 * name is what the binary searches in GetTexture and GetTextures rely on.
 */
#include "TextureAtlas.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace engine {
namespace {

// The whole value must be a number that fits an int: "12px", " 12" and an empty value fail. "-5"
// is read, and left to the caller's range check.
bool ReadInt(const pugi::xml_node& n, const char* attr, int& out) {
    pugi::xml_attribute a = n.attribute(attr);
    if (!a) return false;
    const char* s = a.value();
    const char* end = s + std::char_traits<char>::length(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

std::optional<std::vector<AtlasRegion>> TextureAtlas::ParseDescriptor(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node root = doc.child("atlas");
    if (!root) return std::nullopt;
    std::vector<AtlasRegion> out;
    for (pugi::xml_node n : root.children("region")) {
        AtlasRegion r;
        r.name = n.attribute("name").value();
        if (r.name.empty()) return std::nullopt;
        if (!ReadInt(n, "x", r.x) || !ReadInt(n, "y", r.y) || !ReadInt(n, "width", r.width) ||
            !ReadInt(n, "height", r.height))
            return std::nullopt;
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0) return std::nullopt;
        if (pugi::xml_attribute hit = n.attribute("hit")) {
            if (std::string_view(hit.value()) != "round") return std::nullopt;
            r.round = true;
        }
        out.push_back(std::move(r));
    }
    std::sort(out.begin(), out.end(),
              [](const AtlasRegion& a, const AtlasRegion& b) { return a.name < b.name; });
    // After the sort equal names are neighbours, so comparing each with the one before finds every
    // duplicate.
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i].name == out[i - 1].name) return std::nullopt;
    return out;
}

TextureAtlas::TextureAtlas(Texture texture, std::vector<AtlasRegion> rs)
    : _texture(std::move(texture)) {
    for (auto& r : rs) {
        // Summed as doubles, since two large ints could overflow. A region ending exactly at the
        // edge stays: x 960 and width 64 fit a texture 1024 wide.
        if (double(r.x) + r.width > _texture.width() || double(r.y) + r.height > _texture.height())
            continue;
        regions.push_back(std::move(r));
    }
    std::sort(regions.begin(), regions.end(),
              [](const AtlasRegion& a, const AtlasRegion& b) { return a.name < b.name; });
}

namespace {

Texture RegionOf(const Texture& texture, const AtlasRegion& r) {
    return texture.Region({double(r.x), double(r.y), double(r.width), double(r.height)}, r.round);
}

}  // namespace

Texture TextureAtlas::GetTexture(std::string_view name) const {
    auto it = std::lower_bound(regions.begin(), regions.end(), name,
                               [](const AtlasRegion& r, std::string_view n) { return r.name < n; });
    // lower_bound gives the first name not less than the one sought, which may be a different
    // name, hence the second test.
    if (it == regions.end() || it->name != name) return {};
    return RegionOf(_texture, *it);
}

bool TextureAtlas::Has(std::string_view name) const {
    return !GetTexture(name).IsEmpty();
}

std::vector<Texture> TextureAtlas::GetTextures(std::string_view prefix) const {
    std::vector<Texture> out;
    auto it = std::lower_bound(regions.begin(), regions.end(), prefix,
                               [](const AtlasRegion& r, std::string_view n) { return r.name < n; });
    // Names sharing a prefix are neighbours in the sorted list, so the walk stops at the first
    // that lacks it. The order is by character: "a_10" comes before "a_2".
    for (; it != regions.end() && it->name.starts_with(prefix); ++it)
        out.push_back(RegionOf(_texture, *it));
    return out;
}

std::vector<std::string> TextureAtlas::GetNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto& r : regions)
        if (r.name.starts_with(prefix)) out.push_back(r.name);
    return out;
}

}  // namespace engine
