#pragma once
// A picture of one texture or region.
#include <vector>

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
    // Every texture it shows in turn, when it is an animation; nullptr otherwise.
    virtual const std::vector<Texture>* Frames() const { return nullptr; }

  private:
    Texture _texture;
};

}  // namespace engine
