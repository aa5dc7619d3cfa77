#pragma once
// Folds what the display tree shows into one number: every object's transform, opacity and
// visibility, and each picture's texture region and size.
#include <cstdint>
#include <cstring>

#include "engine/DisplayObjectContainer.h"
#include "engine/Image.h"

class TreeDigest {
  public:
    void Add(double v) {
        uint64_t bits;
        static_assert(sizeof bits == sizeof v);
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    void Walk(const engine::DisplayObject& o) {
        for (double v : {o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), o.alpha(),
                         o.visible() ? 1.0 : 0.0})
            Add(v);
        if (const auto* img = dynamic_cast<const engine::Image*>(&o)) {
            const engine::Rect& r = img->texture().region();
            for (double v : {r.x, r.y, r.width, r.height, img->texture().width()}) Add(v);
        }
        if (const auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o)) {
            Add(c->numChildren());
            for (int i = 0; i < c->numChildren(); ++i) Walk(*c->GetChildAt(i));
        }
    }
    uint64_t h = 1469598103934665603ull;
};
