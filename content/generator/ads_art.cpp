// Art of the start-up screen: the loading indicator under the large logo.
#include <cairo.h>

#include <cmath>

#include "content/generator/art_writer.hpp"
#include "content/generator/draw_helpers.hpp"

namespace tv::artgen {

namespace {

using namespace ui;

constexpr int kDots = 8;
constexpr int kSize = 64;

// Frame `f`: a ring of dots whose bright head stands at dot f, the dots
// behind it fading and shrinking, so the frames in turn spin clockwise.
void drawLoading(cairo_t* c, int f) {
  cairo_set_antialias(c, CAIRO_ANTIALIAS_GOOD);
  const double centre = kSize / 2.0, ring = kSize * 0.34;
  for (int i = 0; i < kDots; ++i) {
    const int behind = (f - i + kDots) % kDots;  // 0 is the head
    const double t = 1.0 - behind / static_cast<double>(kDots);
    const double a = -kPi / 2 + 2 * kPi * i / kDots;
    const double x = centre + std::cos(a) * ring, y = centre + std::sin(a) * ring;
    const double r = 2.6 + 3.4 * t;
    setRgb(c, draw::mix(kInkLight, kGold, t * t), 0.35 + 0.65 * t);
    cairo_arc(c, x, y, r, 0, 2 * kPi);
    cairo_fill_preserve(c);
    setRgb(c, kInk, 0.5 * t);
    cairo_set_line_width(c, 1.2);
    cairo_stroke(c);
  }
}

}  // namespace

TV_ART_JOB(startUpLoading) {
  ArtImage loading("sprStartUpLoading", kDots, kSize, kSize, kSize / 2, kSize / 2);
  for (int f = 0; f < kDots; ++f) drawLoading(loading.frame(f), f);
  return loading.write(artDir);
}

}  // namespace tv::artgen
