/*
 * Paints by changing the caller's Cairo context, in two styles. In the draw half a shape is a
 * callback that adds a path, so the painters can start a fresh path and replay the same shape for
 * body, shading and outline. The ui half mostly works on the path and source already on the
 * context, which makes the order path, source, paint matter. Changes of matrix or operator are
 * undone before returning, while colours, line widths and fonts stay set for whatever is drawn
 * next.
 */
#include "content/generator/draw_helpers.hpp"

#include <algorithm>
#include <cmath>

namespace tv::artgen::draw {

Rgb rgb(std::uint32_t hex) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The clamp matters for k above 1: a channel of 0.8 with k = 1.5 gives 1.2 and is held at 1. mix
// has no clamp, so a t outside 0 to 1 runs past its end colours.
Rgb shade(Rgb c, double k) {
  return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
          std::clamp(c.b * k, 0.0, 1.0)};
}

// Each span bends by its neighbours, a sixth of the chord across them. For the square (0,0),
// (6,0), (6,6), (0,6) the first span gets control points (1,-1) and (5,-1), so the side bulges
// outwards. Fewer than three points add nothing.
void smoothPath(cairo_t* cr, const std::vector<Point>& p) {
  const std::size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping below zero at i = 0.
    const Point& p0 = p[(i + n - 1) % n];
    const Point& p1 = p[i];
    const Point& p2 = p[(i + 1) % n];
    const Point& p3 = p[(i + 2) % n];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void polyPath(cairo_t* cr, const std::vector<Point>& p) {
  if (p.empty()) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would make the matrix non-invertible and put the whole context into an error
  // state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // Restoring before anyone strokes keeps the outline evenly wide; the path itself keeps its
  // stretched form.
  cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: 40 x 18 with r = 20 uses 9 and becomes a pill.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void fill(cairo_t* cr, const Shape& s, Rgb c, double a) {
  cairo_new_path(cr);
  s(cr);
  // Set after the shape has run, so a source set inside the callback cannot replace this colour.
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
  cairo_fill(cr);
}

void stroke(cairo_t* cr, const Shape& s, Rgb c, double width, double a) {
  cairo_new_path(cr);
  s(cr);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Fills the shape in a temporary group, then erases it with a copy moved by (-dx, -dy). What
// remains is a sliver on the (dx, dy) side: 5, 5 leaves the lower right edge, -3, -3 the upper
// left.
void shadeIn(cairo_t* cr, const Shape& s, Rgb c, double a, double dx, double dy) {
  cairo_push_group(cr);
  fill(cr, s, c, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_save(cr);
  cairo_translate(cr, -dx, -dy);
  // Only the opacity of this fill counts under DEST_OUT; its black never shows.
  fill(cr, s, {0, 0, 0}, 1);
  cairo_restore(cr);
  // Popping the group also brings back the operator that was in force before the push.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, a);
}

// All shapes are filled before any is erased. Calling shadeIn per shape would leave slivers where
// one part overlaps another.
void shadeUnion(cairo_t* cr, const std::vector<Shape>& shapes, Rgb c, double a, double dx,
                double dy) {
  cairo_push_group(cr);
  for (const Shape& s : shapes) fill(cr, s, c, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_save(cr);
  cairo_translate(cr, -dx, -dy);
  for (const Shape& s : shapes) fill(cr, s, {0, 0, 0}, 1);
  cairo_restore(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, a);
}

void clear(cairo_t* cr, const Shape& s) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr);
  s(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The outline comes last so that it covers the inner edges of both slivers. Its colour is the ink
// moved 30% towards a dark version of c, so a red of 0.9 gives 0.11 + (0.27 - 0.11) * 0.3 = 0.158.
void solid(cairo_t* cr, const Shape& s, Rgb c, double line) {
  fill(cr, s, c);
  shadeIn(cr, s, shade(c, 0.62), 0.75, 5, 5);
  shadeIn(cr, s, mix(c, {1, 1, 1}, 0.55), 0.6, -3, -3);
  stroke(cr, s, mix(kInk, shade(c, 0.3), 0.3), line);
}

}  // namespace tv::artgen::draw

namespace tv::artgen::ui {

void setRgb(cairo_t* cr, Rgb c, double a) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cornerRect(cr, x, y, w, h, r, r, r, r);
}

// Radii are used as given, unlike in roundRectPath, so two corners sharing a side must fit within
// its length.
void cornerRect(cairo_t* cr, double x, double y, double w, double h, double tl, double tr,
                double br, double bl) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - tr, y + tr, tr, -kPi / 2, 0);
  cairo_arc(cr, x + w - br, y + h - br, br, 0, kPi / 2);
  cairo_arc(cr, x + bl, y + h - bl, bl, kPi / 2, kPi);
  cairo_arc(cr, x + tl, y + tl, tl, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(p);
}

// Consumes the current path. The rim is centred on the edge, so half of it lies outside the path.
void goldRimmed(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double rim) {
  verticalGradient(cr, y0, y1, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, rim);
  setRgb(cr, kGold);
  cairo_stroke(cr);
}

// Needs a context without a current point, since cairo_arc would join it to the circle with a
// line. At size 100 the shadow reaches down to y = 99 and the rim to 98, so both stay inside the
// image.
void roundButtonFace(cairo_t* cr, double size, Rgb top, Rgb bottom) {
  const double c = size / 2;
  cairo_arc(cr, c, c + 2, c - 3, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.30);
  cairo_fill(cr);
  cairo_arc(cr, c, c, c - 4, 0, 2 * kPi);
  goldRimmed(cr, 0, size, top, bottom, 4);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The bearings are the offset from the text origin to the ink. With width 40, bearing 2 and cx =
  // 100 the origin is 78 and the ink runs from 80 to 120. Vertical centring also uses the ink, so
  // a descender shifts the baseline.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Steps of 36 degrees from straight up, as y grows downwards; even steps are the points, odd
    // ones the notches.
    const double angle = -kPi / 2 + i * kPi / 5;
    const double px = cx + radius * std::cos(angle);
    const double py = cy + radius * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

// Leaves the path open for the caller to stroke. At size 20 it is 14 wide and 20 high.
void chevron(cairo_t* cr, double cx, double cy, double size, double direction) {
  cairo_move_to(cr, cx - direction * size * 0.35, cy - size * 0.5);
  cairo_line_to(cr, cx + direction * size * 0.35, cy);
  cairo_line_to(cr, cx - direction * size * 0.35, cy + size * 0.5);
}

void boltPath(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x + 0.62 * w, y);
  cairo_line_to(cr, x + 0.12 * w, y + 0.56 * h);
  cairo_line_to(cr, x + 0.46 * w, y + 0.56 * h);
  cairo_line_to(cr, x + 0.34 * w, y + h);
  cairo_line_to(cr, x + 0.88 * w, y + 0.40 * h);
  cairo_line_to(cr, x + 0.54 * w, y + 0.40 * h);
  cairo_close_path(cr);
}

// The path must be laid out with the row's top at y = 0, because the gradient runs from 0 to
// height.
void rowFace(cairo_t* cr, double height, bool picked, Rgb pickedTop) {
  if (picked) {
    verticalGradient(cr, 0, height, pickedTop, kGold);
  } else {
    verticalGradient(cr, 0, height, kPaper, kPaperShade);
  }
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  setRgb(cr, picked ? kGoldDeep : Rgb{0.70, 0.73, 0.82});
  cairo_stroke(cr);
}

void badgeWell(cairo_t* cr, double x, double y, double w, double h, bool picked) {
  roundedRect(cr, x, y, w, h, 10);
  setRgb(cr, picked ? kGoldDeep : kInkLight, picked ? 0.35 : 0.14);
  cairo_fill(cr);
}

void plainBadge(cairo_t* cr, double cx, double cy) {
  cairo_arc(cr, cx, cy, 5, 0, 2 * kPi);
  setRgb(cr, kInkLight, 0.35);
  cairo_fill(cr);
}

void powerBadge(cairo_t* cr, double cx, double cy, const PowerBadge& look) {
  cairo_arc(cr, cx, cy, look.r, 0, 2 * kPi);
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(cx - look.lightDx, cy - look.lightDy, 1, cx, cy, look.glowR);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.97, 0.70);
  cairo_pattern_add_color_stop_rgb(glow, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(cr, glow);
  cairo_pattern_destroy(glow);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setRgb(cr, Rgb{0.55, 0.30, 0.02});
  cairo_stroke(cr);
  // The stroke above has emptied the path, so the bolt starts clean and the disc is not painted
  // again.
  boltPath(cr, cx - look.boltW / 2, cy - look.boltH / 2, look.boltW, look.boltH);
  setRgb(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.2);
  setRgb(cr, look.boltLine);
  cairo_stroke(cr);
}

}  // namespace tv::artgen::ui
