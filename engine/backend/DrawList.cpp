#include "DrawList.h"

namespace engine::backend {
namespace {

// Quads looked past to find the one that matches after some came or went.
constexpr size_t kLookAhead = 8;
// Past this many rectangles (or this share of the target) the damage is one rectangle (or all).
constexpr size_t kMaxRects = 12;
constexpr long kWholeShareOfTen = 6;
// Two rectangles whose union is at most this much larger than both are drawn as one.
constexpr long kMergeSlack = 32 * 32;

long AreaOf(const SDL_Rect& r) {
    return long(r.w) * r.h;
}

bool Inside(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
           in.y + in.h <= out.y + out.h;
}

// Rectangles apart from one another; what meets or nearly meets is merged.
class Region {
  public:
    Region(int w, int h) : target{0, 0, w, h} {}

    void Add(const SDL_Rect& added) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&added, &target, &r)) return;
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < rects.size(); ++i) {
                SDL_Rect u;
                SDL_UnionRect(&rects[i], &r, &u);
                if (SDL_HasIntersection(&rects[i], &r) ||
                    AreaOf(u) <= AreaOf(rects[i]) + AreaOf(r) + kMergeSlack) {
                    r = u;
                    rects.erase(rects.begin() + long(i));
                    merged = true;
                    break;
                }
            }
        }
        rects.push_back(r);
        if (rects.size() > kMaxRects) {
            SDL_Rect all = rects.front();
            for (const SDL_Rect& e : rects) SDL_UnionRect(&all, &e, &all);
            rects = {all};
        }
    }
    int Meeting(const SDL_Rect& r) const {
        int n = 0;
        for (const SDL_Rect& e : rects) n += SDL_HasIntersection(&e, &r);
        return n;
    }
    bool Within(const SDL_Rect& r) const {
        for (const SDL_Rect& e : rects)
            if (Inside(r, e)) return true;
        return false;
    }
    long Area() const {
        long a = 0;
        for (const SDL_Rect& e : rects) a += AreaOf(e);
        return a;
    }

    std::vector<SDL_Rect> rects;

  private:
    SDL_Rect target;
};

}  // namespace

bool Quad::SameAs(const Quad& o) const {
    return serial == o.serial && alpha == o.alpha && blend == o.blend && width == o.width &&
           height == o.height && region.x == o.region.x && region.y == o.region.y &&
           region.width == o.region.width && region.height == o.region.height && m.a == o.m.a &&
           m.b == o.m.b && m.c == o.m.c && m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty;
}

bool DrawList::Damage(const DrawList& before, const DrawList& now, int w, int h,
                      std::vector<SDL_Rect>& areas) {
    // The quads both lists draw, in the same order, are a common subsequence; every other quad,
    // old or new, damages its bounds. Outside them a pixel is drawn by the same quads in the
    // same order as before.
    Region region(w, h);
    const std::vector<Quad>& p = before._quads;
    const std::vector<Quad>& c = now._quads;
    size_t i = 0, j = 0;
    while (i < p.size() && j < c.size()) {
        if (p[i].SameAs(c[j])) {
            ++i;
            ++j;
            continue;
        }
        size_t gone = 0, came = 0;
        for (size_t k = 1; k <= kLookAhead && !gone && !came; ++k) {
            if (i + k < p.size() && p[i + k].SameAs(c[j]))
                gone = k;
            else if (j + k < c.size() && c[j + k].SameAs(p[i]))
                came = k;
        }
        if (gone) {
            for (; gone > 0; --gone) region.Add(p[i++].bounds);
        } else if (came) {
            for (; came > 0; --came) region.Add(c[j++].bounds);
        } else {
            region.Add(p[i++].bounds);
            region.Add(c[j++].bounds);
        }
    }
    for (; i < p.size(); ++i) region.Add(p[i].bounds);
    for (; j < c.size(); ++j) region.Add(c[j].bounds);
    // A quad that cannot be drawn clipped is drawn whole: its rectangle takes all of it; a
    // turned one meeting several rectangles joins them rather than be turned for each.
    for (bool grown = !region.rects.empty(); grown;) {
        grown = false;
        for (const Quad& q : c) {
            const int meets = region.Meeting(q.bounds);
            if (meets == 0) continue;
            if ((!q.clipsExactly && !region.Within(q.bounds)) || (q.turned && meets > 1)) {
                region.Add(q.bounds);
                grown = true;
            }
        }
    }
    areas = region.rects;
    return region.Area() * 10 <= long(w) * h * kWholeShareOfTen;
}

}  // namespace engine::backend
