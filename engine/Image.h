#pragma once
// A picture of one texture or region.
#include "DisplayObject.h"
#include "Texture.h"

namespace engine {

class Image : public DisplayObject {
  public:
    explicit Image(Texture texture);

    const Texture& texture() const { return _texture; }
    // Takes the new texture's size.
    void SetTexture(Texture texture);

    Rect LocalBounds() const override;
    DisplayObject* HitTest(Point local, bool forTouch) override;
    void Render(RenderSupport& support, const Matrix& parentMatrix, double parentAlpha) override;

  private:
    Texture _texture;
};

}  // namespace engine
