// Small Cairo helpers shared by the character drawing: smooth outlines,
// colours, cel shading and outlines.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "content/generator/characters.hpp"

namespace tv::artgen::draw {

struct Rgb {
  double r, g, b;
};
Rgb rgb(std::uint32_t hex);  // 0xRRGGBB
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
// Clears the inside of a shape.
void clear(cairo_t* cr, const Shape& s);

// Fully drawn untinted part: fill, shade, highlight and outline.
void solid(cairo_t* cr, const Shape& s, Rgb c, double line = kLine);

}  // namespace tv::artgen::draw
