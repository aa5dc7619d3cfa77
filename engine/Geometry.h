#pragma once
// Points, axis-aligned rectangles and 2D affine matrices in screen space (y grows downward).
#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Left() const { return x; }
    double Right() const { return x + width; }
    double Top() const { return y; }
    double Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // A non-empty overlap: rectangles that only share an edge do not meet.
    bool Intersects(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool Contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // Smallest rectangle holding both; an empty rectangle still contributes its corner.
    Rect Union(const Rect& o) const {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(Right(), o.Right()), b = std::max(Bottom(), o.Bottom());
        return {l, t, r - l, b - t};
    }
};

// Where an object takes touches, in its own space: a box, or the ellipse the box holds (its rim
// included) for something drawn round.
struct HitArea {
    Rect box;
    bool round = false;

    bool Contains(double px, double py) const {
        if (!round) return box.Contains(px, py);
        if (box.IsEmpty()) return false;
        const double dx = 2 * (px - box.x) / box.width - 1;
        const double dy = 2 * (py - box.y) / box.height - 1;
        return dx * dx + dy * dy <= 1;
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix Compose(double x, double y, double scaleX, double scaleY, double rotation) {
        Matrix m;
        if (rotation == 0) {
            m.a = scaleX;
            m.d = scaleY;
        } else {
            double cs = std::cos(rotation), sn = std::sin(rotation);
            m.a = cs * scaleX;
            m.b = sn * scaleX;
            m.c = -sn * scaleY;
            m.d = cs * scaleY;
        }
        m.tx = x;
        m.ty = y;
        return m;
    }
    // this applied after inner: (this * inner)
    Matrix operator*(const Matrix& in) const {
        Matrix r;
        r.a = a * in.a + c * in.b;
        r.b = b * in.a + d * in.b;
        r.c = a * in.c + c * in.d;
        r.d = b * in.c + d * in.d;
        r.tx = a * in.tx + c * in.ty + tx;
        r.ty = b * in.tx + d * in.ty + ty;
        return r;
    }
    Point Apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    bool Invert(Matrix& out) const {
        double det = a * d - b * c;
        if (det == 0) return false;
        out.a = d / det;
        out.b = -b / det;
        out.c = -c / det;
        out.d = a / det;
        out.tx = (c * ty - d * tx) / det;
        out.ty = (b * tx - a * ty) / det;
        return true;
    }
    // Bounds of the local rectangle (0,0,w,h) after this transform.
    Rect TransformRect(const Rect& r) const {
        Point p[4] = {Apply(r.x, r.y), Apply(r.x + r.width, r.y), Apply(r.x, r.y + r.height),
                      Apply(r.x + r.width, r.y + r.height)};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace engine
