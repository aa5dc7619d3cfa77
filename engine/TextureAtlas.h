#pragma once
// Named regions of one texture, read from our XML descriptor:
//   <atlas><region name="obs_1_001" x="0" y="0" width="64" height="64"/>...</atlas>
// A region drawn round, filling the circle its box holds, says so with hit="round": it takes
// touches only inside that circle.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Texture.h"

namespace engine {

struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool round = false;
};

class TextureAtlas {
  public:
    // The regions of a descriptor, sorted by name; nullopt when the text is not a well-formed
    // descriptor (bad XML, missing or non-numeric attribute, negative size, duplicate name, a
    // hit other than "round").
    static std::optional<std::vector<AtlasRegion>> ParseDescriptor(std::string_view xml);

    // Regions that do not lie inside the texture are left out.
    TextureAtlas(Texture texture, std::vector<AtlasRegion> regions);

    // Empty texture when the name is absent.
    Texture GetTexture(std::string_view name) const;
    // The regions whose names begin with prefix, in name order.
    std::vector<Texture> GetTextures(std::string_view prefix) const;
    std::vector<std::string> GetNames(std::string_view prefix = {}) const;
    bool Has(std::string_view name) const;
    const Texture& texture() const { return _texture; }

  private:
    Texture _texture;
    std::vector<AtlasRegion> regions;  // sorted by name
};

}  // namespace engine
