// Small Cairo helpers shared by the art: colours, smooth outlines and cel
// shading for the characters; the panel palette, buttons, rows and badges of
// the screen art.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/generator/characters.hpp"

namespace tv::artgen::draw {

struct Rgb {
  double r, g, b;
};
Rgb rgb(std::uint32_t hex);  // 0xRRGGBB
constexpr Rgb rgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb shade(Rgb c, double k);  // k < 1 darker

// Outline colour and widths of the house style.
constexpr Rgb kInk{0.11, 0.09, 0.14};
constexpr double kLine = 2.4;

// A shape adds a closed path to the context.
using Shape = std::function<void(cairo_t*)>;

// Closed smooth curve through the points (Catmull-Rom as Bezier segments).
void smoothPath(cairo_t* cr, const std::vector<Point>& pts);
void polyPath(cairo_t* cr, const std::vector<Point>& pts);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

void fill(cairo_t* cr, const Shape& s, Rgb c, double a = 1);
void stroke(cairo_t* cr, const Shape& s, Rgb c, double width, double a = 1);
// Cel shading inside a shape: the part that the shape moved towards the light
// does not cover (light from the top-left).
void shadeIn(cairo_t* cr, const Shape& s, Rgb c, double a, double dx, double dy);
// The same over the union of shapes: no shading along edges that lie inside it.
void shadeUnion(cairo_t* cr, const std::vector<Shape>& shapes, Rgb c, double a, double dx,
                double dy);
// Clears the inside of a shape.
void clear(cairo_t* cr, const Shape& s);

// Fully drawn untinted part: fill, shade, highlight and outline.
void solid(cairo_t* cr, const Shape& s, Rgb c, double line = kLine);

}  // namespace tv::artgen::draw

namespace tv::artgen::ui {

using draw::Rgb;

constexpr double kPi = 3.14159265358979323846;

// The screen art's palette: deep ink blue panels, warm gold for what is picked.
constexpr Rgb kInk{0.13, 0.16, 0.30};
constexpr Rgb kInkLight{0.24, 0.29, 0.50};
constexpr Rgb kGold{0.98, 0.76, 0.20};
constexpr Rgb kGoldDeep{0.86, 0.55, 0.08};
constexpr Rgb kGoldLight{1.0, 0.93, 0.62};
constexpr Rgb kPaper{0.97, 0.97, 0.99};
constexpr Rgb kPaperShade{0.86, 0.88, 0.94};
constexpr Rgb kGrey{0.62, 0.65, 0.74};

void setRgb(cairo_t* cr, Rgb c, double a = 1);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A rectangle with its own radius per corner: top-left, top-right, bottom-right, bottom-left.
void cornerRect(cairo_t* cr, double x, double y, double w, double h, double tl, double tr,
                double br, double bl);
// Sets a vertical gradient from y0 to y1 as the source.
void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// Fills the current path with a vertical gradient and outlines it in gold.
void goldRimmed(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double rim);
// A round button face of diameter `size` over its drop shadow, rimmed in gold.
void roundButtonFace(cairo_t* cr, double size, Rgb top, Rgb bottom);
// Text centred on (cx, cy) by its ink box, in the current source.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size);
// A five-pointed star centred on (cx, cy), point up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner);
// A chevron pointing right (direction +1) or left (-1), centred on (cx, cy).
void chevron(cairo_t* cr, double cx, double cy, double size, double direction);
// A lightning bolt in the box (x, y, w, h).
void boltPath(cairo_t* cr, double x, double y, double w, double h);

// A list row's face on the current path: paper, or gold when picked, with a rim.
void rowFace(cairo_t* cr, double height, bool picked, Rgb pickedTop);
// The well a row keeps for its badge.
void badgeWell(cairo_t* cr, double x, double y, double w, double h, bool picked);
// Row badges: a small dot, or a gold disc of radius r with a bolt of w x h.
void plainBadge(cairo_t* cr, double cx, double cy);
struct PowerBadge {
  double r;        // disc radius
  double lightDx;  // glow centre, up and left of the disc centre
  double lightDy;
  double glowR;  // glow radius
  double boltW, boltH;
  Rgb boltLine;
};
void powerBadge(cairo_t* cr, double cx, double cy, const PowerBadge& look);

}  // namespace tv::artgen::ui
