/*
 * Draws one texture at its own size and hit-tests that same rectangle, rounding included; swapping
 * the texture reports a change only when base, region or size differs.
 */
#include "Image.h"

#include "backend/RenderSupport.h"

namespace engine {

Image::Image(Texture texture) : _texture(std::move(texture)) {
}

void Image::SetTexture(Texture texture) {
    const Rect &a = _texture.region(), &b = texture.region();
    // Compared before the move below, because a refers into _texture and would then show the new
    // region.
    const bool same = _texture.SameBase(texture) && a.x == b.x && a.y == b.y &&
                      a.width == b.width && a.height == b.height &&
                      _texture.width() == texture.width() && _texture.height() == texture.height();
    _texture = std::move(texture);
    if (!same) Changed();
}

Rect Image::LocalBounds() const {
    return {0, 0, _texture.width(), _texture.height()};
}

DisplayObject* Image::HitTest(Point local, bool forTouch) {
    // Visibility matters only for touches; other hit tests still find a hidden image.
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return HitArea{LocalBounds(), _texture.round()}.Contains(local.x, local.y) ? this : nullptr;
}

void Image::Render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0 || _texture.IsEmpty()) return;
    support.DrawTexture(_texture, parentMatrix * TransformationMatrix(), a, Frames());
}

}  // namespace engine
