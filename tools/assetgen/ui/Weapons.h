#pragma once
// The weapons' shots, each filling a w x h picture; also drawn on the menu's weapon buttons and
// in the tutorial.
#include <cairo.h>

namespace assetgen::ui {

void DrawBullet(cairo_t* cr, double w, double h);
void DrawBomb(cairo_t* cr, double w, double h);
void DrawShieldWall(cairo_t* cr, double w, double h);
void DrawLaserHead(cairo_t* cr, double w, double h);
void DrawLaserTail(cairo_t* cr, double w, double h);

}  // namespace assetgen::ui
