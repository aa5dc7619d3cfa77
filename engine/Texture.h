#pragma once
// A shared handle to a GPU texture, or to a region of one. Copies share the texture; it is freed
// when the last handle goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Geometry.h"

namespace engine {

class TextureData;

class Texture {
  public:
    // A handle that does not keep the texture alive.
    class Weak {
      public:
        Weak() = default;
        explicit Weak(const Texture& t);
        // The texture while any Texture still holds it, else an empty one.
        Texture Lock() const;
        bool Expired() const { return base.expired(); }

      private:
        std::weak_ptr<TextureData> base;
        Rect _region;
        double _width = 0, _height = 0;
        bool _round = false;
    };

    Texture() = default;

    // Decodes assets/<name>.png; the decoded pixels are freed once the texture exists.
    // A missing or undecodable file gives an empty texture and one line on stderr (or a call of
    // the unreadable handler).
    static Texture FromAsset(const std::string& name);
    static Texture FromFile(const std::string& path);
    // Straight-alpha ARGB pixels, row by row.
    static Texture FromPixels(int width, int height, const uint32_t* argb);
    // A solid colour of width x height pixels; argb holds alpha in its top byte.
    static Texture FromColor(int width, int height, uint32_t argb);

    bool IsEmpty() const { return !base; }
    double width() const { return _width; }
    double height() const { return _height; }
    // A region of this texture, in this texture's pixels; round when its picture is drawn round,
    // filling the ellipse its box holds (an atlas's descriptor says which regions are).
    Texture Region(const Rect& r, bool round = false) const;
    bool round() const { return _round; }
    // The same GPU texture (not merely equal pixels).
    bool SameBase(const Texture& other) const { return base == other.base; }
    const Rect& region() const { return _region; }
    TextureData* data() const { return base.get(); }

    // Told, instead of the line on stderr, of each picture that cannot be read or decoded when
    // it is made or first drawn: its file under the asset folder and why. Empty: the line.
    using UnreadableHandler = std::function<void(const std::string& file, const std::string& why)>;
    static void OnUnreadable(UnreadableHandler handler);

    // GPU textures alive in the process.
    static int LiveCount();
    // Textures made since the start (never decreases): a frame that made one built art.
    static int MadeCount();

  private:
    std::shared_ptr<TextureData> base;
    Rect _region;
    double _width = 0, _height = 0;
    bool _round = false;
};

}  // namespace engine
