#include "draw/Edges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {
namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();
const cairo_user_data_key_t kPictureBoxKey{};

// One direction of a fit: where each picture's ink lies along it, each picture's side there, and
// which ends are cut.
struct Axis {
    struct Span {
        double lo, hi;
        int side;
    };
    std::vector<Span> spans;
    bool cutLo, cutHi;
    double margin;

    // How far toward each end a span may reach: margin clear of the edge, or, where it stands
    // clear already, no further than it is.
    double Low(const Span& s) const {
        if (cutLo) return -kFar;
        return s.lo >= 1 ? std::min(margin, s.lo) : margin;
    }
    double High(const Span& s) const {
        if (cutHi) return kFar;
        return s.hi <= s.side - 1 ? std::max(s.side - margin, s.hi) : s.side - margin;
    }
    bool OneSide() const {
        return std::all_of(spans.begin(), spans.end(),
                           [&](const Span& s) { return s.side == spans.front().side; });
    }
    // The largest scale that brings every span inside, each cut end staying where it is.
    double MostScale() const {
        double most = 1;
        for (const Span& a : spans) {
            if (cutLo && cutHi) break;
            if (cutLo) {
                if (a.hi > 0) most = std::min(most, High(a) / a.hi);
            } else if (cutHi) {
                if (a.lo < a.side) most = std::min(most, (a.side - Low(a)) / (a.side - a.lo));
            } else {
                // Both ends of every pair: one shift must suit them all.
                for (const Span& b : spans)
                    if (b.hi > a.lo) most = std::min(most, (High(b) - Low(a)) / (b.hi - a.lo));
            }
        }
        return most;
    }
    // The shift that goes with scale s: none toward a cut near end, all of what the scale
    // takes toward a cut far end; otherwise about the middle of all the ink, then as little
    // more as brings every span inside.
    double Shift(double s) const {
        if (cutLo) return 0;
        if (cutHi) return spans.front().side * (1 - s);
        double lo = kFar, hi = -kFar, least = -kFar, most = kFar;
        for (const Span& a : spans) {
            lo = std::min(lo, a.lo), hi = std::max(hi, a.hi);
            least = std::max(least, Low(a) - s * a.lo);
            most = std::min(most, High(a) - s * a.hi);
        }
        const double mid = (lo + hi) / 2;
        return std::clamp(mid * (1 - s), least, std::max(least, most));
    }
};

}  // namespace

int InkAcross(double k) {
    return k <= 1 ? kInk : std::max(1, int(std::ceil(kInk / k)));
}

std::array<EdgeInk, 4> InkOnEdges(int w, int h, const AlphaFn& alpha, const Stretch& stretch) {
    std::array<EdgeInk, 4> out;
    for (Edge edge : kEdges) {
        EdgeInk& ink = out[size_t(edge)];
        const int least = InkAcross(stretch.Across(edge));
        const bool across = edge == Edge::Top || edge == Edge::Bottom;
        for (int i = 0; i < (across ? w : h); ++i) {
            const int x = edge == Edge::Left ? 0 : edge == Edge::Right ? w - 1 : i;
            const int y = edge == Edge::Top ? 0 : edge == Edge::Bottom ? h - 1 : i;
            if (alpha(x, y) < least) continue;
            if (ink.pixels++ == 0) ink.first = i;
            ink.last = i;
        }
    }
    return out;
}

bool InkOnUncutEdge(const std::array<EdgeInk, 4>& ink, const Cut& cut) {
    return std::any_of(std::begin(kEdges), std::end(kEdges),
                       [&](Edge e) { return !cut.On(e) && ink[size_t(e)].pixels > 0; });
}

void InkBox::Add(const InkBox& other) {
    if (other.empty) return;
    if (empty) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0), y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1), y1 = std::max(y1, other.y1);
}

InkBox InkBoxOf(int x, int y, int w, int h, const AlphaFn& alpha, int least) {
    InkBox box;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            if (alpha(px, py) < least) continue;
            box.Add(
                {double(px - x), double(py - y), double(px - x + 1), double(py - y + 1), false});
        }
    }
    return box;
}

InkBox InkBoxOf(int x, int y, int w, int h, const AlphaFn& alpha, const Stretch& stretch) {
    const int leastX = InkAcross(stretch.x), leastY = InkAcross(stretch.y);
    const InkBox sides = InkBoxOf(x, y, w, h, alpha, leastX);
    if (leastX == leastY) return sides;
    const InkBox ends = InkBoxOf(x, y, w, h, alpha, leastY);
    // Where only one of the two levels finds ink, its pixels give both directions.
    if (sides.empty || ends.empty) return sides.empty ? ends : sides;
    return {sides.x0, ends.y0, sides.x1, ends.y1, false};
}

bool PastUncutEdge(const InkBox& box, int w, int h, const Cut& cut) {
    if (box.empty) return false;
    return (!cut.top && box.y0 < 0) || (!cut.bottom && box.y1 > h) || (!cut.left && box.x0 < 0) ||
           (!cut.right && box.x1 > w);
}

std::optional<Fit> FitInside(const std::vector<Inked>& run, const Cut& cut, double margin,
                             std::string& why) {
    Axis ax{{}, cut.left, cut.right, margin}, ay{{}, cut.top, cut.bottom, margin};
    for (const Inked& p : run) {
        if (p.ink.empty) continue;
        ax.spans.push_back({p.ink.x0, p.ink.x1, p.width});
        ay.spans.push_back({p.ink.y0, p.ink.y1, p.height});
    }
    if (ax.spans.empty()) return Fit{};
    const double s = std::min({1.0, ax.MostScale(), ay.MostScale()});
    if (s <= 0) {
        why = "its ink lies wholly past an edge it is not cut by";
        return std::nullopt;
    }
    if (s < 1 && ((ax.cutLo && ax.cutHi) || (ay.cutLo && ay.cutHi))) {
        why = "it would have to shrink, but it is cut on two opposite edges";
        return std::nullopt;
    }
    if ((!ax.cutLo && ax.cutHi && !ax.OneSide()) || (!ay.cutLo && ay.cutHi && !ay.OneSide())) {
        why = "its pictures differ in size toward the far edge they are cut by";
        return std::nullopt;
    }
    return Fit{s, ax.Shift(s), ay.Shift(s)};
}

PictureBox PictureBoxOf(cairo_surface_t* surface) {
    if (const auto* box =
            static_cast<const PictureBox*>(cairo_surface_get_user_data(surface, &kPictureBoxKey)))
        return *box;
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
    return {0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

void SetPictureBox(cairo_surface_t* surface, const PictureBox& box) {
    cairo_surface_set_user_data(surface, &kPictureBoxKey, new PictureBox(box),
                                [](void* p) { delete static_cast<PictureBox*>(p); });
}

}  // namespace assetgen
