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

Rgb shade(Rgb c, double k) {
  return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0),
          std::clamp(c.b * k, 0.0, 1.0)};
}

void smoothPath(cairo_t* cr, const std::vector<Point>& p) {
  const std::size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i < n; ++i) {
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
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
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

void shadeIn(cairo_t* cr, const Shape& s, Rgb c, double a, double dx, double dy) {
  cairo_push_group(cr);
  fill(cr, s, c, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_save(cr);
  cairo_translate(cr, -dx, -dy);
  fill(cr, s, {0, 0, 0}, 1);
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

void solid(cairo_t* cr, const Shape& s, Rgb c, double line) {
  fill(cr, s, c);
  shadeIn(cr, s, shade(c, 0.62), 0.75, 5, 5);
  shadeIn(cr, s, mix(c, {1, 1, 1}, 0.55), 0.6, -3, -3);
  stroke(cr, s, mix(kInk, shade(c, 0.3), 0.3), line);
}

}  // namespace tv::artgen::draw
