// The three Nimbet runs: the little green one to rescue, the refill Nimbet floating down under
// her supply parachute, and the prison alien locked in a round cage.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/item/ItemArt.h"

namespace assetgen::item {

namespace {

struct NimbetPose {
    double squash = 0;            // > 0 flatter and wider, < 0 taller
    double armL = 0, armR = 0;    // radians; 0 hangs down and out, pi/2 points straight out
    double armLen = 1.0;          // share of the usual arm length
    double sway = 0;              // antennae lean, radians
    double open = 1.0;            // eyelids
    double mouth = 0.35;          // 0 a line smile .. 1 wide open
    double lookX = 0, lookY = 0;  // pupils
    bool girl = false;
    bool sad = false;
};

void Antenna(cairo_t* cr, double bx, double by, double tx, double ty, double r, double lean) {
    const double mx = (bx + tx) / 2 + lean * r * 0.4;
    OutlinedLine(cr, {{bx, by}, {mx, (by + ty) / 2}, {tx, ty}}, r * 0.09, kNimbetGreenDark,
                 kOutlineWidthSmall);
    Glow(cr, tx, ty, r * 0.32, Hex(0xeaff9a), 0.55, kBroadGlow);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, tx, ty, r * 0.14); }, Hex(0xd8ff6a), kOutlineWidthSmall);
}

void Arm(cairo_t* cr, double sx, double sy, double angle, double len, double side, double r) {
    // side -1 left, +1 right; angle 0 hangs down-out, pi/2 points sideways, more lifts it.
    const double dx = side * std::sin(0.5 + angle), dy = std::cos(0.5 + angle);
    const double hx = sx + dx * len, hy = sy + dy * len;
    OutlinedLine(
        cr, {{sx, sy}, {sx + dx * len * 0.55 + side * r * 0.03, sy + dy * len * 0.5}, {hx, hy}},
        r * 0.2, kNimbetGreen, kOutlineWidthSmall);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, hx, hy, r * 0.15); }, kNimbetGreen, kOutlineWidthSmall);
}

// A Nimbet whose round body is centred on (cx, cy) with radius r.
void DrawNimbet(cairo_t* cr, double cx, double cy, double r, const NimbetPose& p) {
    const double rx = r * (1 + p.squash * 0.5), ry = r * (1 - p.squash * 0.5) * 0.96;
    const double top = cy - ry;

    // Antennae and feet sit behind the body.
    Antenna(cr, cx - r * 0.32, top + r * 0.2, cx - r * 0.58 + p.sway * r * 0.4, top - r * 0.27, r,
            p.sway);
    Antenna(cr, cx + r * 0.32, top + r * 0.2, cx + r * 0.58 + p.sway * r * 0.4, top - r * 0.27, r,
            p.sway);
    for (int s : {-1, 1}) {
        Shape(
            cr,
            [&](cairo_t* c) { Ellipse(c, cx + s * r * 0.42, cy + ry * 0.92, r * 0.3, r * 0.17); },
            kNimbetGreenDark, kOutlineWidthSmall);
    }
    Arm(cr, cx - rx * 0.86, cy + r * 0.18, p.armL, r * 0.55 * p.armLen, -1, r);
    Arm(cr, cx + rx * 0.86, cy + r * 0.18, p.armR, r * 0.55 * p.armLen, 1, r);

    auto body = [&](cairo_t* c) {
        SmoothClosed(c, {{cx, top},
                         {cx + rx * 0.74, cy - ry * 0.72},
                         {cx + rx, cy + ry * 0.08},
                         {cx + rx * 0.78, cy + ry * 0.78},
                         {cx, cy + ry},
                         {cx - rx * 0.78, cy + ry * 0.78},
                         {cx - rx, cy + ry * 0.08},
                         {cx - rx * 0.74, cy - ry * 0.72}});
    };
    const Look look{.fill = kNimbetGreen, .shade = 0.3, .gloss = true};
    Shape(cr, body, look, [&] {
        SetColour(cr, Hex(0xb8f59a), 0.55);
        Ellipse(cr, cx, cy + ry * 0.55, rx * 0.55, ry * 0.38);
        cairo_fill(cr);
        SetColour(cr, kNimbetGreenDark, 0.45);
        for (int i = 0; i < 3; ++i) {
            Circle(cr, cx + rx * (0.52 + 0.12 * i), cy - ry * (0.45 - 0.17 * i),
                   r * (0.06 - 0.01 * i));
            cairo_fill(cr);
        }
    });

    const double er = r * 0.3, ey = cy - r * 0.1;
    const EyeLook eye{.lookX = p.lookX,
                      .lookY = p.lookY,
                      .open = p.open,
                      .pupil = 0.6,
                      .iris = p.girl ? Hex(0x6a2c8f) : Hex(0x2a2250),
                      .lashes = p.girl};
    Eye(cr, cx - r * 0.37, ey, er, eye);
    Eye(cr, cx + r * 0.37, ey, er, eye);
    if (p.sad) {
        for (int s : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + s * r * 0.18, ey - er * 1.25);
            cairo_line_to(cr, cx + s * r * 0.56, ey - er * 1.55);
            StrokePath(cr, kOutlineWidthSmall, kOutline);
        }
    }
    Blush(cr, cx - r * 0.64, cy + r * 0.22, r * 0.16, r * 0.1, 0.6);
    Blush(cr, cx + r * 0.64, cy + r * 0.22, r * 0.16, r * 0.1, 0.6);
    if (p.sad) {
        Frown(cr, cx, cy + r * 0.42, r * 0.34);
    } else {
        Smile(cr, cx, cy + r * 0.3, r * 0.46, p.mouth);
    }
    if (p.girl) {
        // A pink bow at the top of her head, between the antennae.
        const double bx = cx + r * 0.05, by = top + r * 0.12;
        for (int s : {-1, 1}) {
            Shape(
                cr,
                [&](cairo_t* c) {
                    SmoothClosed(c, {{bx, by},
                                     {bx + s * r * 0.35, by - r * 0.24},
                                     {bx + s * r * 0.42, by + r * 0.08},
                                     {bx + s * r * 0.12, by + r * 0.1}});
                },
                Hex(0xff5fa2), kOutlineWidthSmall);
        }
        Shape(
            cr, [&](cairo_t* c) { Circle(c, bx, by, r * 0.1); }, Hex(0xffa3cc), kOutlineWidthSmall);
    }
}

// The rescue Nimbet: a happy hop with waving arms, one blink per loop.
void AlienBoy(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    NimbetPose p;
    const double hop = std::fabs(std::sin(ph));
    p.squash = 0.1 * std::cos(2 * ph);
    p.armL = 0.2 + 1.3 * (0.5 + 0.5 * std::sin(ph));
    p.armR = 0.2 + 1.3 * (0.5 - 0.5 * std::sin(ph));
    p.armLen = 0.75;
    p.sway = 0.5 * std::sin(ph + 0.8);
    p.open = (f == 6) ? 0.05 : (f == 5 || f == 7) ? 0.55 : 1.0;
    p.mouth = 0.35 + 0.35 * hop;
    p.lookX = 0.25 * std::sin(ph);
    DrawNimbet(cr, 44, 45 - 3 * hop, 29, p);
}

// The refill Nimbet sways under a striped supply parachute held in both raised hands. Canopy,
// hands and sway are no wider than keep her inside her picture at either end of the swing.
void AlienGirl(cairo_t* cr, double w, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double tilt = 0.05 * std::sin(ph);
    const double pivotX = w / 2, pivotY = 8;
    cairo_save(cr);
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -pivotX, -pivotY);

    const double cx = w / 2, cy = 103, r = 31;
    const double canopyY = 34, canopyR = 37;
    const double armRaise = 2.4;
    const double breathe = 1 + 0.03 * std::sin(2 * ph);
    // Strings from the canopy's rim to her hands.
    // Hands where Arm() puts them for the raised pose below.
    const double armA = 0.5 + armRaise, armLen = r * 0.55 * 1.25;
    const double shoulderY = cy + r * 0.18;
    const Pt handL{cx - r * 0.86 - std::sin(armA) * armLen, shoulderY + std::cos(armA) * armLen};
    const Pt handR{cx + r * 0.86 + std::sin(armA) * armLen, shoulderY + std::cos(armA) * armLen};
    cairo_new_path(cr);
    for (double k : {-1.0, -0.45}) {
        cairo_move_to(cr, cx + k * canopyR * breathe, canopyY + 2);
        cairo_line_to(cr, handL.x, handL.y);
    }
    for (double k : {1.0, 0.45}) {
        cairo_move_to(cr, cx + k * canopyR * breathe, canopyY + 2);
        cairo_line_to(cr, handR.x, handR.y);
    }
    StrokePath(cr, 1.6, Hex(0xfff3f8));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 0.8);

    auto canopy = [&](cairo_t* c) {
        const double cr2 = canopyR * breathe;
        cairo_move_to(c, cx - cr2, canopyY);
        cairo_curve_to(c, cx - cr2, canopyY - 36, cx + cr2, canopyY - 36, cx + cr2, canopyY);
        // Scalloped hem.
        const int scallops = 5;
        for (int i = 0; i < scallops; ++i) {
            const double x0 = cx + cr2 - 2 * cr2 * i / scallops;
            const double x1 = cx + cr2 - 2 * cr2 * (i + 1) / scallops;
            cairo_curve_to(c, x0 - 2, canopyY + 6, x1 + 2, canopyY + 6, x1, canopyY);
        }
        cairo_close_path(c);
    };
    const Look look{.fill = Hex(0xff7eb6), .shade = 0.22};
    Shape(cr, canopy, look, [&] {
        // White gores between the pink ones.
        for (int i = -2; i <= 2; i += 2) {
            if (i == 0) continue;
            const double x = cx + i * canopyR * breathe * 0.4;
            cairo_new_path(cr);
            cairo_move_to(cr, cx + (x - cx) * 0.15 - 4, canopyY - 40);
            cairo_line_to(cr, x - 7, canopyY + 8);
            cairo_line_to(cr, x + 7, canopyY + 8);
            cairo_line_to(cr, cx + (x - cx) * 0.15 + 4, canopyY - 40);
            cairo_close_path(cr);
            SetColour(cr, Hex(0xfff1f7));
            cairo_fill(cr);
        }
        Gloss(cr, cx - 14, canopyY - 18, 12, 5, -0.5, 0.5);
    });
    // The supply badge: a gold star on the canopy.
    Shape(
        cr, [&](cairo_t* c) { Star(c, cx, canopyY - 12, 9.5, 4.3, 5, 0); }, Hex(0xffd23f),
        kOutlineWidthSmall);

    NimbetPose p;
    p.girl = true;
    p.armL = armRaise;
    p.armR = armRaise;
    p.armLen = 1.25;
    p.sway = -0.4 * std::sin(ph);
    p.open = (f == 3) ? 0.05 : (f == 2 || f == 4) ? 0.55 : 1.0;
    p.mouth = 0.45;
    p.lookY = -0.2;
    p.squash = 0.04 * std::sin(2 * ph);
    DrawNimbet(cr, cx, cy, r, p);
    cairo_restore(cr);
}

// The prison alien: a sad Nimbet gripping the bars of a round electrified cage.
void AlienPrison(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 42, cy = 48, R = 26;
    const Rgb steel = Hex(0x9fb3c8);

    // Crackling sparks around the cage warn the pilot off.
    for (int i = 0; i < 3; ++i) {
        const double a = ph * 0.5 + i * 2.1 + Hash01(f, i) * 0.8;
        const double rr = R + 6 + 4 * Hash01(i, f);
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        auto spark = [&](cairo_t* c) {
            cairo_move_to(c, x, y);
            for (int k = 1; k <= 3; ++k) {
                const double ka = a + 0.35 * k * (i % 2 ? 1 : -1);
                const double kr = R + 3 + 7 * Hash01(f * 3 + k, i);
                cairo_line_to(c, cx + kr * std::cos(ka), cy + kr * std::sin(ka));
            }
        };
        Stroke(cr, spark, 3.4, Hex(0xff4f6a), 0.55);
        Stroke(cr, spark, 1.4, Hex(0xfff3a0));
    }

    // Hanging ring on top and padlock below.
    Shape(
        cr,
        [&](cairo_t* c) {
            Circle(c, cx, cy - R - 6, 6.5);
            Circle(c, cx, cy - R - 6, 3.2);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        },
        steel, kOutlineWidthSmall);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const double swing = 0.18 * std::sin(ph);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + R - 1);
    cairo_rotate(cr, swing);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 9, 5.5, kPi, 2 * kPi);
    StrokePath(cr, 5.5, kOutline);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 9, 5.5, kPi, 2 * kPi);
    StrokePath(cr, 2.4, steel);
    Shape(
        cr, [](cairo_t* c) { RoundedRect(c, -9, 8, 18, 15, 3.5); }, Hex(0xffc83d),
        kOutlineWidthSmall);
    SetColour(cr, kOutline);
    Circle(cr, 0, 14, 2.2);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.9, 14, 1.8, 5);
    cairo_fill(cr);
    cairo_restore(cr);

    auto cage = [&](cairo_t* c) { Circle(c, cx, cy, R); };
    // Dim interior so the prisoner reads as inside.
    cairo_new_path(cr);
    cage(cr);
    SetColour(cr, Hex(0x2a2050), 0.35);
    cairo_fill(cr);

    const double shake = 1.2 * std::sin(ph * 2);
    NimbetPose p;
    p.sad = true;
    p.armL = 2.0;
    p.armR = 2.0;
    p.armLen = 0.6;
    p.sway = 0.25 * std::sin(ph);
    p.open = (f == 4) ? 0.05 : 0.85;
    p.lookY = 0.3;
    p.mouth = 0;
    DrawNimbet(cr, cx + shake, cy + 5, 17, p);

    // Bars in front: vertical bars curved by the sphere, and two rings.
    ClipTo(cr, cage, [&] {
        for (double k : {-0.86, -0.48, 0.0, 0.48, 0.86}) {
            const double bx = cx + R * k;
            const double bulge = R * std::sqrt(std::max(0.0, 1 - k * k));
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + (bx - cx) * 0.35, cy - R);
                cairo_curve_to(cr, bx, cy - bulge * 0.8, bx, cy + bulge * 0.8,
                               cx + (bx - cx) * 0.35, cy + R);
                StrokePath(cr, pass == 0 ? 3.6 : 1.8, pass == 0 ? kOutline : steel);
            }
        }
        const double yy = 0.62, half = R * std::sqrt(1 - yy * yy);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            Ellipse(cr, cx, cy + yy * R, half, 2.6);
            StrokePath(cr, pass == 0 ? 3.6 : 1.8, pass == 0 ? kOutline : steel);
        }
    });
    // Rim of the cage with its own shine.
    cairo_new_path(cr);
    cage(cr);
    StrokePath(cr, 7, kOutline);
    cairo_new_path(cr);
    cage(cr);
    StrokePath(cr, 3.6, steel);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R, kPi * 1.05, kPi * 1.45);
    StrokePath(cr, 1.6, kHighlight, 0.8);
    // The prisoner's hands on the bars.
    for (int s : {-1, 1}) {
        Shape(
            cr, [&](cairo_t* c) { Circle(c, cx + s * 12.5, cy + 9, 3.4); }, kNimbetGreen,
            kOutlineWidthSmall);
    }
}

}  // namespace

void AddNimbets(std::vector<RegionSpec>& out) {
    AddRun(out, "alien_b_", 10, 88, 90, AlienBoy);
    AddRun(out, "alien_g_", 10, 85, 142, AlienGirl);
    AddRun(out, "alien_p_", 8, 84, 96, AlienPrison);
}

}  // namespace assetgen::item
