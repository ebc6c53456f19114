// Art of the background scene: backgrounds, covers and extra parts, the holder
// images of the scene copies, the scene's own default image and the small
// watermark logo.
//
// [SECTION] Drawing helpers
// [SECTION] Scene elements
// [SECTION] Backgrounds reached by keys and the chooser
// [SECTION] Older backgrounds
// [SECTION] Holders, default image, logo
// [SECTION] Background chooser
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "content/generator/art_writer.hpp"
#include "content/generator/draw_helpers.hpp"

namespace tv::artgen {

namespace {

// [SECTION] Drawing helpers ----------------------------------------------------

using draw::mix;
using draw::polyPath;
using draw::Rgb;
using draw::rgb;
using ui::kPi;
using ui::setRgb;

// Deterministic numbers for scattering details. Draw them in separate
// statements: the order of a call's arguments is left to the compiler.
class Rng {
 public:
  // The added 1 gives seed 0 the state 1. A state of 0 would stay 0, because shifting and xoring 0
  // yields 0 again, and the draws would then all be the same.
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  // One xorshift step, then the top 53 bits divided by 2^53, a range that a double holds exactly.
  // The result runs from 0 up to but not including 1, so casting unit() * 7 to int gives an index
  // from 0 to 6.
  double unit() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return static_cast<double>(s_ >> 11) / 9007199254740992.0;
  }
  // Takes one draw. The details of a picture come from one sequence, so adding, removing or
  // reordering a single draw changes the scattered details that follow it in that picture.
  double range(double a, double b) { return a + (b - a) * unit(); }

 private:
  // The whole state of the generator: a copy of the object replays the same numbers, which cloud
  // relies on.
  std::uint64_t s_;
};

using Stops = std::initializer_list<std::pair<double, Rgb>>;

// One alpha serves the whole gradient, so a stop cannot fade on its own; fades such as glow and
// softMist add their stops directly. Positions run from 0 at the gradient's start to 1 at its end.
void addStops(cairo_pattern_t* p, Stops stops, double alpha = 1) {
  for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, alpha);
}

// Fills the current path with a linear gradient from (x0, y0) to (x1, y1).
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Stops stops) {
  // Beyond either end of the line cairo goes on with the nearest end's colour, so the line may be
  // shorter than the shape. ridge depends on this for peaks that rise above the start of its
  // gradient.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(p, stops);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the current source, so the creator's reference can go
  // here; without this call the pattern would leak. The other gradients below are released in the
  // same way.
  cairo_pattern_destroy(p);
}

// Paints everything with a radial gradient.
void paintRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                 Stops stops) {
  // The area outside the outer circle takes the colour of the last stop. In the 400 x 300 time
  // stream the corners lie 250 from the centre and the outer radius is 230, so the last 20 units
  // are plain.
  cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
  addStops(p, stops);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Fills a rectangle or an ellipse in one colour.
void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1) {
  // The fill takes the whole current path and then clears it, so a caller must not have an
  // unfinished path pending. The colour stays set afterwards, and a caller that goes on with
  // another shape has to set its own.
  setRgb(cr, c, a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}
// Declared ahead because fillEllipse uses it before its body appears.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void fillEllipse(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double a = 1) {
  setRgb(cr, c, a);
  ellipse(cr, x, y, rx, ry);
  cairo_fill(cr);
}

// Fills a rectangle with a vertical gradient.
void vertical(cairo_t* cr, double x, double y, double w, double h, Stops stops) {
  cairo_rectangle(cr, x, y, w, h);
  // The gradient line spans exactly the rectangle's height, so stop 0 lies on the top edge and
  // stop 1 on the foot, wherever the rectangle stands. Its x does not matter, as the line is
  // upright.
  fillLinear(cr, 0, y, 0, y + h, stops);
}

// A soft round glow fading to nothing at radius r.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  // The three stops share one colour and differ in alpha alone, so the rim fades without a dark
  // fringe. An alpha of 0.8 falls to 0.36 at 0.4 of the radius and to 0 at the rim, which hides
  // the edge of the filled circle.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// cairo starts an arc with a straight line from the current point if there is one, so this expects
// an empty path. The fill leaves the path empty again for the next shape.
void disc(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1) {
  setRgb(cr, c, a);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
}

// Adds a unit circle, stretched by the matrix, to the current path and leaves the filling or
// stroking to the caller. The path survives the restore while the scale does not, so a later
// stroke has the same width all round. Neither radius may be 0: a scale by 0 puts the context into
// an error state in which further drawing has no effect.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Darkens the edges of a w x h picture.
void vignette(cairo_t* cr, double w, double h, double strength) {
  // Clear up to 0.35 of the shorter side, then darker outwards. For 768 x 576 the radii are 201.6
  // and 576, and a corner lies 480 from the centre, so it gets about 0.74 of the strength: 0.4
  // gives roughly 0.3 there. Callers paint this last, so that it darkens the whole picture.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2,
                                                   h / 2, std::hypot(w, h) * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Heights of a ridge by midpoint displacement across the width.
std::vector<double> ridgeLine(Rng& rng, int points, double base, double amplitude,
                              double roughness) {
  // The number of points must be a power of two plus one, such as 65. The steps then halve evenly
  // from 64 down to 2 and reach each inner point once; with another count some points would keep
  // the plain base height.
  std::vector<double> h(static_cast<std::size_t>(points), base);
  h.front() = base + rng.range(-amplitude, amplitude) * 0.5;
  h.back() = base + rng.range(-amplitude, amplitude) * 0.5;
  double a = amplitude;
  // Each pass sets the midpoints between heights fixed by earlier passes, so the coarse steps must
  // come first. The first pass sets point 32 from 0 and 64, the next sets 16 and 48, and the last
  // sets the odd points.
  for (int step = points - 1; step > 1; step /= 2) {
    for (int i = 0; i + step < points; i += step) {
      const int m = i + step / 2;
      h[static_cast<std::size_t>(m)] =
          (h[static_cast<std::size_t>(i)] + h[static_cast<std::size_t>(i + step)]) / 2 +
          rng.range(-a, a);
    }
    // Smaller shifts for finer steps keep the line from turning into noise. An amplitude of 60
    // with roughness 0.55 gives shifts of up to 60, then 33, then about 18.
    a *= roughness;
  }
  return h;
}

// A silhouette of hills or mountains from a ridge down to `bottom`, shaded
// from `top` at its crest to `low` at `bottom`.
void ridge(cairo_t* cr, Rng& rng, double w, double bottom, double base, double amplitude,
           double roughness, Rgb top, Rgb low) {
  const int points = 65;
  // Takes 65 draws from rng: two for the ends and 63 for the midpoints. With 64 intervals a width
  // of 768 gets a point every 12 units.
  const auto h = ridgeLine(rng, points, base, amplitude, roughness);
  cairo_move_to(cr, 0, bottom);
  for (int i = 0; i < points; ++i) {
    cairo_line_to(cr, w * i / (points - 1), h[static_cast<std::size_t>(i)]);
  }
  cairo_line_to(cr, w, bottom);
  cairo_close_path(cr);
  // The shifts of several passes can add up to more than the amplitude, so a peak may rise above
  // the gradient's start; it then keeps the crest colour.
  fillLinear(cr, 0, base - amplitude, 0, bottom, {{0, top}, {1, low}});
}

// Smooth rolling hills from a sum of waves.
void hills(cairo_t* cr, double w, double bottom, double base, double amplitude, double phase,
           Rgb top, Rgb low) {
  cairo_move_to(cr, 0, bottom);
  // The weights 0.6 and 0.4 add up to 1, so the crest stays within amplitude of base. The waves
  // are measured in picture units and not in shares of the width: the long one repeats after about
  // 609 units, so a picture 256 wide shows less than half of it. The shape depends on phase and
  // takes no draws.
  for (int i = 0; i <= 96; ++i) {
    const double x = w * i / 96;
    const double y =
        base + amplitude * (0.6 * std::sin(x / 97 + phase) + 0.4 * std::sin(x / 41 + 2 * phase));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w, bottom);
  cairo_close_path(cr);
  fillLinear(cr, 0, base - amplitude, 0, bottom, {{0, top}, {1, low}});
}

// Takes four draws per star: x, y, radius and alpha. Radii run from 0.5 to 1.8, and those above
// 1.6, about 15 in 100, also get a halo of five times their radius, so at most 9 units.
void stars(cairo_t* cr, Rng& rng, double w, double h, int count, Rgb c) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(0.5, 1.8);
    disc(cr, x, y, r, c, rng.range(0.35, 1));
    if (r > 1.6) glow(cr, x, y, r * 5, c, 0.25);
  }
}

// A puffy cloud of overlapping lobes, lit from above.
void cloud(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Rgb lit, Rgb shade,
           double alpha) {
  const int lobes = 7;
  for (int pass = 0; pass < 2; ++pass) {
    // Both passes work on a fresh copy of the generator and so get the same jitter; each lit lobe
    // then sits on its own shaded one.
    Rng r2 = rng;
    for (int i = 0; i < lobes; ++i) {
      const double t = (i + 0.5) / lobes;
      const double lx = x + w * t + r2.range(-w * 0.04, w * 0.04);
      const double bulge = std::sin(t * kPi);
      // The lobes swell towards the middle. For a height of 100 the middle lobe has a radius of 80
      // and the outer ones about 45, before the jitter. The next line puts the centres 0.9 of a
      // radius above the foot, which gives the cloud a nearly flat underside.
      const double rr = h * (0.35 + 0.45 * bulge) * r2.range(0.85, 1.1);
      const double ly = y + h - rr * 0.9;
      // The shaded lobes are lower and larger, the lit ones smaller and shifted up and left.
      // Painting the whole shaded pass first keeps a shaded lobe from covering a lit neighbour.
      if (pass == 0) {
        disc(cr, lx, ly + rr * 0.18, rr, shade, alpha);
      } else {
        disc(cr, lx - rr * 0.1, ly - rr * 0.05, rr * 0.86, lit, alpha);
      }
    }
  }
  // The passes used copies, so rng itself has not moved yet. Without these steps, two clouds drawn
  // one after the other from the same generator would get the same jitter.
  for (int i = 0; i < lobes; ++i) rng.unit();
}

// The lowest and highest value of one drawn quantity, passed on to Rng::range.
struct Span {
  double lo, hi;
};

// `count` clouds scattered over the given ranges of position and size. Each
// cloud draws its height first, then its width, y and x.
void cloudBank(cairo_t* cr, Rng& rng, int count, Span x, Span y, Span w, Span h, Rgb lit, Rgb shade,
               double alpha) {
  for (int i = 0; i < count; ++i) {
    // Separate declarators are evaluated from left to right, so the order of the draws is fixed. A
    // cloud moves rng on by 11 draws in all, four here and seven in cloud. Later clouds cover
    // earlier ones, and a negative low x lets a cloud be cut by the left edge.
    const double ch = rng.range(h.lo, h.hi), cw = rng.range(w.lo, w.hi);
    const double cy = rng.range(y.lo, y.hi), cx = rng.range(x.lo, x.hi);
    cloud(cr, rng, cx, cy, cw, ch, lit, shade, alpha);
  }
}

// Height sets the other measures. A pine 100 high has a w of 38, tiers whose half widths grow from
// 13.3 to 36.1, and a trunk 15 high standing on base.
void pine(cairo_t* cr, double x, double base, double height, Rgb c, double a = 1) {
  setRgb(cr, c, a);
  const double w = height * 0.38;
  cairo_rectangle(cr, x - w * 0.06, base - height * 0.15, w * 0.12, height * 0.15);
  cairo_fill(cr);
  // A tier starts 0.2 of the height below the one before but is 0.38 deep, so neighbours overlap
  // and leave no gap. The last one ends 0.02 of the height above base, where the trunk shows. The
  // tiers are filled one by one, so an alpha below 1 would darken the overlaps.
  for (int tier = 0; tier < 4; ++tier) {
    const double top = base - height + tier * height * 0.2;
    const double bottom = top + height * 0.38;
    const double half = w * (0.35 + tier * 0.2);
    polyPath(cr, {{x, top}, {x + half, bottom}, {x - half, bottom}});
    cairo_fill(cr);
  }
}

// A broad tree: trunk and a crown of lobes, with a lighter top.
void leafyTree(cairo_t* cr, Rng& rng, double x, double base, double height, Rgb trunk, Rgb dark,
               Rgb light) {
  setRgb(cr, trunk);
  polyPath(cr, {{x - height * 0.05, base},
                {x - height * 0.025, base - height * 0.55},
                {x + height * 0.025, base - height * 0.55},
                {x + height * 0.05, base}});
  cairo_fill(cr);
  // The crown's centre lies at 0.68 of the height and its lobes hang below the trunk's top at
  // 0.55, which hides the trunk's cut end. Six dark lobes, 60 degrees apart with some jitter,
  // close into one mass.
  const double cy = base - height * 0.68, r = height * 0.3;
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + rng.range(-0.3, 0.3);
    disc(cr, x + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.45, r * rng.range(0.55, 0.7),
         dark);
  }
  // The light lobes fan out around straight up, which is a negative angle because y grows
  // downwards. They lie slightly to the left, so the light seems to come from the upper left, as
  // on the clouds.
  for (int i = 0; i < 4; ++i) {
    const double a = -kPi / 2 + (i - 1.5) * 0.6;
    disc(cr, x + std::cos(a) * r * 0.45 - r * 0.1, cy + std::sin(a) * r * 0.35,
         r * rng.range(0.3, 0.42), light, 0.85);
  }
}

// Rays spreading from a point, for light shafts or speed lines.
void rays(cairo_t* cr, Rng& rng, double cx, double cy, int count, double inner, double outer,
          double width, Rgb c, double alpha) {
  for (int i = 0; i < count; ++i) {
    // Each ray is a triangle with its tip towards the centre. The spread is half its angle, and
    // dividing by outer makes width a measure at the far end: a width of 18 gives half widths from
    // about 7 to 22 there. The tip lies between 0.8 and 1.4 of inner, so the centre stays open
    // with a ragged edge.
    const double a = 2 * kPi * i / count + rng.range(-0.05, 0.05);
    const double spread = width * rng.range(0.4, 1.2) / outer;
    const double r0 = inner * rng.range(0.8, 1.4);
    setRgb(cr, c, alpha * rng.range(0.4, 1));
    polyPath(cr, {{cx + std::cos(a) * r0, cy + std::sin(a) * r0},
                  {cx + std::cos(a - spread) * outer, cy + std::sin(a - spread) * outer},
                  {cx + std::cos(a + spread) * outer, cy + std::sin(a + spread) * outer}});
    cairo_fill(cr);
  }
}

// Tiles of a floor in perspective between y0 (far) and y1 (near).
void tiledFloor(cairo_t* cr, double w, double y0, double y1, Rgb far, Rgb near, Rgb line,
                int columns, int rows) {
  vertical(cr, 0, y0, w, y1 - y0, {{0, far}, {1, near}});
  setRgb(cr, line, 0.55);
  cairo_set_line_width(cr, 1.5);
  // The vanishing point lies 1.2 floor depths above the far edge, so t below is 1.2 / 2.2, about
  // 0.55, for any floor.
  const double vx = w / 2, vy = y0 - (y1 - y0) * 1.2;
  // The lines start one floor width outside on both sides because they close up with distance. At
  // a width of 768 the line from the near left corner reaches the far edge at about x 175; the
  // outer lines fill the corner that would otherwise stay bare.
  for (int i = -columns; i <= 2 * columns; ++i) {
    const double xb = w * i / columns;
    const double t = (y0 - vy) / (y1 - vy);
    cairo_move_to(cr, vx + (xb - vx) * t, y0);
    cairo_line_to(cr, xb, y1);
  }
  cairo_stroke(cr);
  for (int j = 1; j <= rows; ++j) {
    // The power crowds the cross lines together in the distance. With 6 rows over 156 units the
    // first lies about 7 below the far edge and the third about 48, and the last falls on the near
    // edge. The lines also get thicker towards the viewer, so each needs a stroke of its own.
    const double t = std::pow(static_cast<double>(j) / rows, 1.7);
    const double y = y0 + (y1 - y0) * t;
    cairo_set_line_width(cr, 0.8 + 1.4 * t);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    cairo_stroke(cr);
  }
}

// Small coloured heads and shoulders of a crowd in rows.
void crowd(cairo_t* cr, Rng& rng, double w, double y0, double y1, double size) {
  const Rgb shirts[] = {rgb(200, 60, 60),  rgb(60, 110, 200), rgb(230, 190, 60), rgb(70, 160, 90),
                        rgb(150, 80, 170), rgb(230, 130, 50), rgb(220, 220, 220)};
  const Rgb skins[] = {rgb(245, 205, 170), rgb(210, 160, 120), rgb(150, 100, 70)};
  for (double y = y0; y < y1; y += size * 1.1) {
    // Runs from 0.55 in the far row towards 1 in the near one. The lower limit of 1 on the divisor
    // keeps a strip thinner than one unit from giving a wild value.
    const double shade = 0.55 + 0.45 * (y - y0) / std::max(1.0, y1 - y0);
    // A row starts up to one size left of the picture and ends one size past it, so heads are cut
    // at both edges and no gap shows. The random start also keeps the rows from lining up. Rows go
    // from far to near, so nearer people cover those behind.
    for (double x = rng.range(-size, 0); x < w + size; x += size * rng.range(0.9, 1.2)) {
      // Shirt and skin are drawn in two statements, which fixes which of the two draws goes to
      // which colour.
      const Rgb shirt = mix(rgb(20, 20, 30), shirts[static_cast<int>(rng.unit() * 7) % 7], shade);
      const Rgb skin = mix(rgb(20, 20, 30), skins[static_cast<int>(rng.unit() * 3) % 3], shade);
      fillEllipse(cr, x, y + size * 0.55, size * 0.5, size * 0.4, shirt);
      disc(cr, x, y, size * 0.3, skin);
    }
  }
}

// The alpha is 0 at the top and the foot and strongest halfway, so the band shows no edges. To lay
// mist on a line, start it half its height above: 360 with a height of 120 peaks at 420.
void softMist(cairo_t* cr, double w, double y, double h, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Sparkles: small four-pointed stars.
void sparkles(cairo_t* cr, Rng& rng, double x0, double y0, double w, double h, int count, Rgb c) {
  for (int i = 0; i < count; ++i) {
    const double x = x0 + rng.range(0, w), y = y0 + rng.range(0, h), r = rng.range(2, 7);
    setRgb(cr, c, rng.range(0.5, 1));
    // Eight points, the long tips at r and the notches between them at 0.22 r on the diagonals. A
    // larger factor would make the star plumper; at 0.5 the notches would lie on the straight
    // lines between the tips and it would become a diamond.
    polyPath(cr, {{x, y - r},
                  {x + r * 0.22, y - r * 0.22},
                  {x + r, y},
                  {x + r * 0.22, y + r * 0.22},
                  {x, y + r},
                  {x - r * 0.22, y + r * 0.22},
                  {x - r, y},
                  {x - r * 0.22, y - r * 0.22}});
    cairo_fill(cr);
    glow(cr, x, y, r * 2.5, c, 0.3);
  }
}

// A wavy ribbon of light (aurora or energy) along a sine path.
void ribbon(cairo_t* cr, double w, double y, double amplitude, double height, double phase, Rgb c,
            double alpha) {
  for (int i = 0; i < 160; ++i) {
    // The band is built from 160 upright strips, because a linear gradient cannot follow a wave.
    // Each strip has its own gradient, which rises slowly from the top, is strongest at 0.85 and
    // drops quickly to 0 at the foot.
    const double x = w * i / 159;
    const double yy = y + amplitude * std::sin(x / 90 + phase) + amplitude * 0.4 * std::sin(x / 37);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, yy - height, 0, yy);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.85, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // A strip is centred on x and half a unit wider than the spacing, so neighbours overlap a
    // little and leave no hairline gaps.
    cairo_rectangle(cr, x - w / 318, yy - height, w / 159 + 0.5, height);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// Water below a horizon: banded reflection of the sky colours.
void water(cairo_t* cr, Rng& rng, double w, double y0, double y1, Rgb top, Rgb bottom, Rgb glint) {
  vertical(cr, 0, y0, w, y1 - y0, {{0, top}, {1, bottom}});
  for (int i = 0; i < 70; ++i) {
    // The power moves the glints towards the horizon: a draw of 0.5 lands at about 0.33 of the
    // depth. The next line makes them up to twice as long near the viewer. y1 must differ from y0,
    // as their difference is a divisor.
    const double y = y0 + (y1 - y0) * std::pow(rng.unit(), 1.6);
    const double len = rng.range(10, 60) * (1 + (y - y0) / (y1 - y0));
    const double a = rng.range(0.15, 0.5);
    fillRect(cr, rng.range(0, w), y, len, 1.5, glint, a);
  }
}

// [SECTION] Scene elements ----------------------------------------------------

// Pagoda roof silhouette standing on `base`.
void pagoda(cairo_t* cr, double x, double base, double width, int tiers, Rgb wall, Rgb roof) {
  double w = width, y = base;
  for (int i = 0; i < tiers; ++i) {
    // Walls and roofs keep the height of the lowest tier, while w, and with it the width, shrinks
    // to 0.72 per tier.
    const double wallH = width * 0.22;
    fillRect(cr, x - w * 0.35, y - wallH, w * 0.7, wallH, wall);
    setRgb(cr, rgb(40, 30, 30), 0.6);
    for (int k = 0; k < 4; ++k) {
      cairo_rectangle(cr, x - w * 0.3 + k * w * 0.16, y - wallH * 0.8, w * 0.06, wallH * 0.6);
    }
    cairo_fill(cr);
    y -= wallH;
    setRgb(cr, roof);
    cairo_move_to(cr, x - w * 0.62, y + width * 0.03);
    cairo_curve_to(cr, x - w * 0.45, y - width * 0.02, x - w * 0.3, y - width * 0.09, x,
                   y - width * 0.14);
    cairo_curve_to(cr, x + w * 0.3, y - width * 0.09, x + w * 0.45, y - width * 0.02, x + w * 0.62,
                   y + width * 0.03);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The step is less than the roof's full rise of 0.14, so the next wall begins just inside the
    // roof's tip. A tower of width 120 with two tiers rises 40.8 per tier and ends in a mast of
    // 18, about 100 units in all.
    y -= width * 0.12;
    w *= 0.72;
  }
  fillRect(cr, x - 2, y - width * 0.15, 4, width * 0.15, roof);
}

// A stone fighting ring seen from the front: top face and front wall.
void ring(cairo_t* cr, double x0, double x1, double top, double face, double wall, Rgb stone,
          Rgb edge) {
  // The far edge is 0.08 shorter at both ends and so 0.84 of the near edge. The same 0.84 appears
  // in the joints below; the two have to change together.
  const double inset = (x1 - x0) * 0.08;
  polyPath(cr, {{x0 + inset, top}, {x1 - inset, top}, {x1, top + face}, {x0, top + face}});
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + face);
  cairo_pattern_add_color_stop_rgb(p, 0, stone.r * 0.85, stone.g * 0.85, stone.b * 0.85);
  cairo_pattern_add_color_stop_rgb(p, 1, stone.r, stone.g, stone.b);
  cairo_set_source(cr, p);
  // Keeps the outline, which becomes the clip two lines on. Inside it the joints can be drawn at
  // full width and still end at the slanted sides.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_clip(cr);
  setRgb(cr, edge, 0.35);
  cairo_set_line_width(cr, 1.5);
  for (int i = 1; i < 6; ++i) {
    const double y = top + face * std::pow(i / 6.0, 1.4);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
  }
  // Seventeen joints a sixteenth of the near edge apart. The outermost two, at -8 and 8, fall on
  // the slanted sides themselves.
  for (int i = -8; i <= 8; ++i) {
    const double xb = (x0 + x1) / 2 + (x1 - x0) / 16 * i;
    cairo_move_to(cr, (x0 + x1) / 2 + ((x1 - x0) / 16 * i) * 0.84, top);
    cairo_line_to(cr, xb, top + face);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  vertical(cr, x0, top + face, x1 - x0, wall,
           {{0, mix(stone, rgb(0, 0, 0), 0.35)}, {1, mix(stone, rgb(0, 0, 0), 0.6)}});
  // A bright lip laid over the seam between the top face and the wall, 3 units above it and 1
  // below.
  fillRect(cr, x0, top + face - 3, x1 - x0, 4, edge);
}

// A hanging vine with leaves from (x, y) downwards.
void vine(cairo_t* cr, Rng& rng, double x, double y, double length, Rgb stem, Rgb leaf) {
  setRgb(cr, stem);
  cairo_set_line_width(cr, 3);
  const double sway = rng.range(-30, 30);
  cairo_move_to(cr, x, y);
  // The inner control points lean to opposite sides, which gives the vine its S shape. The leaves
  // below compute their places from the same numbers.
  cairo_curve_to(cr, x + sway, y + length * 0.3, x - sway, y + length * 0.7, x + sway * 0.5,
                 y + length);
  cairo_stroke(cr);
  for (double t = 0.1; t < 1; t += rng.range(0.06, 0.12)) {
    const double lx =
        x + sway * (3 * t * (1 - t) * (1 - t) - 3 * t * t * (1 - t) + 0.5 * t * t * t);
    const double ly = y + length * t;
    const double side = rng.unit() < 0.5 ? -1 : 1;
    setRgb(cr, leaf, rng.range(0.8, 1));
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    // The turn and the offset both change sign with the side, so left and right leaves mirror each
    // other. The leaf's centre is 9 out and its half length 10, so its inner end just overlaps the
    // stem.
    cairo_rotate(cr, side * rng.range(0.4, 1.1));
    ellipse(cr, side * 9, 0, 10, 4.5);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A big jungle leaf, a pointed ellipse rotated about its stem.
void leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb c, Rgb vein) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  setRgb(cr, c);
  // Drawn in a turned frame with the stem at the origin and the tip at (length, 0). An angle of 0
  // points right and -kPi / 2 points up, since y grows downwards. The two curves mirror each other
  // about the vein.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.28, length * 0.75, -length * 0.2, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.2, length * 0.3, length * 0.28, 0, 0);
  cairo_fill(cr);
  setRgb(cr, vein, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, length * 0.95, 0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Metal wall panels with rivets.
void panels(cairo_t* cr, double x0, double y0, double w, double h, double cell, Rgb base,
            Rgb line) {
  fillRect(cr, x0, y0, w, h, base);
  // Panels are 1.5 cells wide and one cell high, inset by 2 so that the base colour shows as
  // joints. The last row and column are drawn whole even if they pass the given area: a cell of 64
  // over a height of 440 ends at 448. The caller has to cover or cut off the excess.
  for (double y = y0; y < y0 + h; y += cell) {
    for (double x = x0; x < x0 + w; x += cell * 1.5) {
      vertical(cr, x + 2, y + 2, cell * 1.5 - 4, cell - 4,
               {{0, mix(base, rgb(255, 255, 255), 0.12)}, {1, mix(base, rgb(0, 0, 0), 0.2)}});
      disc(cr, x + 7, y + 7, 2, line);
      disc(cr, x + cell * 1.5 - 7, y + 7, 2, line);
      disc(cr, x + 7, y + cell - 7, 2, line);
      disc(cr, x + cell * 1.5 - 7, y + cell - 7, 2, line);
    }
  }
}

// A round window frame (ring) with bolts.
void porthole(cairo_t* cr, double x, double y, double r, Rgb frame) {
  // The frame's stroke lies half inside and half outside the radius: at 110 it covers about 101 to
  // 119, enough to hide the cut edge of a view clipped to the same radius. The darker copy 3 units
  // lower is drawn first and shows as a shadow.
  cairo_set_line_width(cr, r * 0.16);
  setRgb(cr, mix(frame, rgb(0, 0, 0), 0.4));
  cairo_arc(cr, x, y + 3, r, 0, 2 * kPi);
  cairo_stroke(cr);
  setRgb(cr, frame);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  setRgb(cr, rgb(255, 255, 255), 0.35);
  // Angles grow clockwise on the screen and 1.5 kPi is the top, so this thin highlight runs over
  // the upper left of the frame.
  cairo_arc(cr, x, y, r - r * 0.05, kPi * 1.1, kPi * 1.6);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    disc(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.03 + 1.5,
         mix(frame, rgb(0, 0, 0), 0.5));
  }
}

// A glowing orb with a bright core.
void orb(cairo_t* cr, double x, double y, double r, Rgb c) {
  glow(cr, x, y, r * 3, c, 0.5);
  // The inner circle is moved up and left by 0.3 of the radius, which puts the white highlight off
  // centre and makes the disc look round. The glow comes first, so that it lies around the ball
  // and not over it.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.5, c.g * 0.5, c.b * 0.5);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A jagged lightning bolt from (x0, y0) to (x1, y1).
void bolt(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, Rgb c) {
  std::vector<std::pair<double, double>> pts{{x0, y0}};
  const int n = 9;
  for (int i = 1; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The inner points shift sideways alone and are evenly spaced in y, so this suits bolts that
    // fall steeply; a level one would hardly look jagged.
    pts.emplace_back(x0 + (x1 - x0) * t + rng.range(-18, 18), y0 + (y1 - y0) * t);
  }
  pts.emplace_back(x1, y1);
  // The points are fixed before the passes, so the thin white core runs along the middle of the
  // wide, faint halo.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 9 : 2.5);
    setRgb(cr, pass == 0 ? c : rgb(255, 255, 255), pass == 0 ? 0.35 : 1);
    cairo_move_to(cr, pts[0].first, pts[0].second);
    for (const auto& [x, y] : pts) cairo_line_to(cr, x, y);
    cairo_stroke(cr);
  }
}

// A column with base and capital.
void column(cairo_t* cr, double x, double top, double bottom, double w, Rgb light, Rgb dark) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
  // The light stop lies at 0.35 instead of the middle, so the shaft looks round and lit from the
  // left. Capital and base are drawn outside top and bottom: a column 20 wide with its bottom at
  // 380 reaches 386.
  cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x - w / 2, top, w, bottom - top);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  setRgb(cr, light);
  cairo_rectangle(cr, x - w * 0.75, top - w * 0.3, w * 1.5, w * 0.3);
  cairo_rectangle(cr, x - w * 0.75, bottom, w * 1.5, w * 0.3);
  cairo_fill(cr);
  setRgb(cr, dark, 0.4);
  for (int i = 1; i < 4; ++i) {
    cairo_rectangle(cr, x - w / 2 + w * i / 4 - 1, top, 2, bottom - top);
  }
  cairo_fill(cr);
}

// A crenellated castle silhouette.
void castle(cairo_t* cr, double x, double base, double size, Rgb c) {
  setRgb(cr, c);
  // Wall, towers and keep go into one path that is filled once. The rectangles run the same way
  // round, so under the winding rule their overlaps stay solid. Their heights are 0.45, 0.7 and
  // 0.9 of the size.
  cairo_rectangle(cr, x - size * 0.5, base - size * 0.45, size, size * 0.45);
  for (int side = -1; side <= 1; side += 2) {
    cairo_rectangle(cr, x + side * size * 0.5 - size * 0.1, base - size * 0.7, size * 0.2,
                    size * 0.7);
  }
  cairo_rectangle(cr, x - size * 0.12, base - size * 0.9, size * 0.24, size * 0.9);
  cairo_fill(cr);
  // This loop includes 0, the keep, which the tower loop above leaves out by stepping from -1 to
  // 1. The keep's roof ends 1.2 sizes above base, so a castle of size 110 is 132 high.
  for (int side = -1; side <= 1; ++side) {
    const double tx = x + side * size * 0.5;
    const double tt = side == 0 ? base - size * 0.9 : base - size * 0.7;
    const double half = side == 0 ? size * 0.16 : size * 0.14;
    polyPath(cr, {{tx - half, tt}, {tx, tt - size * 0.3}, {tx + half, tt}});
    cairo_fill(cr);
  }
  setRgb(cr, rgb(255, 220, 120), 0.9);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, x - size * 0.3 + i * size * 0.25, base - size * 0.3, size * 0.05,
                    size * 0.08);
  }
  cairo_fill(cr);
}

// Passes on the result of the write, which the jobs return as their own success or failure.
bool save(ArtImage& image, const std::filesystem::path& dir) {
  return image.write(dir);
}

// A job writing the one-frame picture NAME of W x H, drawn by the block that
// follows into `cr`.
#define TV_SCENE_PICTURE(job, name, w, h) \
  static void job##Draw(cairo_t* cr);     \
  TV_ART_JOB(job) {                       \
    ArtImage img(name, 1, w, h);          \
    job##Draw(img.frame(0));              \
    return save(img, artDir);             \
  }                                       \
  static void job##Draw([[maybe_unused]] cairo_t* cr)

// [SECTION] Backgrounds reached by keys and the chooser -----------------------

// Speed lines rushing from the centre: the close-up scene.
TV_SCENE_PICTURE(sceneZoomBack, "sprZoomBack01", 768, 720) {
  paintRadial(cr, 384, 400, 20, 384, 400, 560,
              {{0, rgb(255, 250, 220)},
               {0.25, rgb(255, 190, 70)},
               {0.6, rgb(225, 80, 40)},
               {1, rgb(90, 20, 50)}});
  // The generator is local and its seed fixed, so the picture comes out the same on each call.
  // This matters because the chooser calls the same drawing function again for its tile.
  Rng rng(11);
  rays(cr, rng, 384, 400, 90, 150, 700, 18, rgb(255, 255, 235), 0.55);
  rays(cr, rng, 384, 400, 60, 230, 700, 7, rgb(120, 20, 40), 0.35);
  // Laid over the tips of both sets of rays, so they melt into the light instead of ending in
  // visible points.
  glow(cr, 384, 400, 220, rgb(255, 255, 240), 0.7);
  vignette(cr, 768, 720, 0.55);
}

// Evening tournament: crowd on the stands, banners, the stone ring.
TV_SCENE_PICTURE(sceneTornyOPBack, "sprTornyOPBack01", 768, 576) {
  // The bands cover the picture from top to foot with overlaps: sky to 200, stands from 120 to
  // 250, a dark rail from 240 to 258 and the ground from there to 576. Moving one of them can open
  // a gap to the empty image.
  vertical(cr, 0, 0, 768, 200,
           {{0, rgb(40, 40, 110)}, {0.55, rgb(200, 90, 110)}, {1, rgb(255, 180, 110)}});
  Rng rng(21);
  stars(cr, rng, 768, 70, 40, rgb(255, 255, 255));
  glow(cr, 600, 170, 160, rgb(255, 210, 140), 0.6);
  // Both towers stand on 150, behind the stands that start at 120 and hide their lowest 30 units,
  // so they have to be painted first.
  pagoda(cr, 130, 150, 150, 3, rgb(120, 60, 70), rgb(60, 30, 50));
  pagoda(cr, 640, 150, 120, 2, rgb(120, 60, 70), rgb(60, 30, 50));
  // Stands with the crowd.
  vertical(cr, 0, 120, 768, 130, {{0, rgb(90, 50, 60)}, {1, rgb(60, 35, 45)}});
  // Heads sit 16.5 units apart from row to row, which makes seven rows here. The rail painted next
  // covers the shoulders of the last one.
  crowd(cr, rng, 768, 128, 240, 15);
  fillRect(cr, 0, 240, 768, 18, rgb(50, 30, 40));
  // Banners on poles.
  const Rgb banners[] = {rgb(220, 60, 50), rgb(240, 190, 50), rgb(60, 120, 220), rgb(240, 190, 50),
                         rgb(220, 60, 50)};
  // The poles stand at 40, 212, 384, 556 and 728, evenly about the picture's centre. Each carries
  // a light at its top, at y 60.
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 172;
    fillRect(cr, x - 2, 60, 4, 200, rgb(40, 25, 25));
    setRgb(cr, banners[i]);
    polyPath(cr, {{x + 2, 64}, {x + 40, 70}, {x + 34, 92}, {x + 40, 114}, {x + 2, 110}});
    cairo_fill(cr);
    glow(cr, x, 60, 26, rgb(255, 220, 150), 0.8);
  }
  vertical(cr, 0, 258, 768, 318, {{0, rgb(70, 80, 70)}, {1, rgb(40, 50, 45)}});
  ring(cr, 10, 758, 300, 200, 40, rgb(200, 190, 170), rgb(245, 235, 210));
  glow(cr, 384, 420, 300, rgb(255, 200, 140), 0.2);
  vignette(cr, 768, 576, 0.4);
}

// A green-skied world with a ringed planet and rock spires.
TV_SCENE_PICTURE(scenePellorBack, "sprPellorBack01", 768, 576) {
  vertical(cr, 0, 0, 768, 576,
           {{0, rgb(20, 70, 70)},
            {0.5, rgb(70, 170, 130)},
            {0.75, rgb(170, 220, 160)},
            {1, rgb(120, 170, 110)}});
  Rng rng(31);
  stars(cr, rng, 768, 200, 50, rgb(230, 255, 240));
  // Ringed planet.
  glow(cr, 560, 150, 190, rgb(210, 255, 230), 0.35);
  cairo_save(cr);
  cairo_translate(cr, 560, 150);
  cairo_rotate(cr, -0.35);
  cairo_save(cr);
  cairo_set_line_width(cr, 9);
  setRgb(cr, rgb(200, 190, 170), 0.6);
  cairo_scale(cr, 1, 0.22);
  cairo_arc(cr, 0, 0, 160, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_stroke(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-30, -30, 10, 0, 0, 95);
  addStops(p, {{0, rgb(250, 230, 190)}, {0.7, rgb(210, 150, 120)}, {1, rgb(120, 80, 90)}});
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 95, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 9);
  setRgb(cr, rgb(255, 240, 210), 0.8);
  // The lower half of the ring, from angle 0 to kPi, passes in front of the planet and so has to
  // follow it. The scale flattens the circle of radius 160 to about 35 units high and is undone
  // before the stroke, which keeps the line evenly wide.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.22);
  cairo_arc(cr, 0, 0, 160, 0, kPi);
  cairo_restore(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
  disc(cr, 140, 90, 22, rgb(230, 250, 240), 0.9);
  ridge(cr, rng, 768, 576, 330, 60, 0.55, rgb(90, 140, 120), rgb(60, 100, 90));
  // Spires.
  for (int i = 0; i < 7; ++i) {
    const double x = 40 + i * 115 + rng.range(-30, 30), h = rng.range(120, 260);
    // The feet lie 10 units below the top of the ground painted later at 460, so the spires seem
    // to grow out of it.
    const double base = 470;
    setRgb(cr, mix(rgb(80, 60, 90), rgb(140, 100, 120), rng.unit()));
    polyPath(cr, {{x - 26, base},
                  {x - 14, base - h},
                  {x + 16, base - h - rng.range(0, 20)},
                  {x + 28, base}});
    cairo_fill(cr);
    setRgb(cr, rgb(230, 200, 220), 0.3);
    // A pale sliver along the left side, which reads as the lit face of the rock.
    polyPath(cr, {{x - 14, base - h}, {x - 4, base - h}, {x - 8, base}, {x - 26, base}});
    cairo_fill(cr);
  }
  vertical(cr, 0, 460, 768, 116, {{0, rgb(120, 80, 110)}, {1, rgb(60, 40, 70)}});
  for (int i = 0; i < 9; ++i) {
    const double x = rng.range(20, 748), y = rng.range(480, 560);
    glow(cr, x, y, 30, rgb(120, 255, 220), 0.5);
    setRgb(cr, rgb(160, 255, 230));
    polyPath(cr, {{x, y - 18}, {x + 6, y}, {x - 6, y}});
    cairo_fill(cr);
  }
  vignette(cr, 768, 576, 0.35);
}

// A volcanic wasteland under a red sky.
TV_SCENE_PICTURE(sceneZerv4Back, "sprZerv4Back01", 768, 600) {
  vertical(cr, 0, 0, 768, 600,
           {{0, rgb(40, 10, 20)},
            {0.45, rgb(150, 30, 25)},
            {0.7, rgb(240, 110, 40)},
            {1, rgb(80, 20, 15)}});
  Rng rng(41);
  // Arguments of Span give, in order, the ranges of x, y, width and height. The sky must be
  // painted before this and the volcano after it, so the clouds stay behind the mountain.
  cloudBank(cr, rng, 6, {-100, 650}, {20, 160}, {200, 320}, {50, 80}, rgb(90, 30, 35),
            rgb(40, 10, 20), 0.7);
  // Volcano with lava.
  glow(cr, 520, 220, 170, rgb(255, 140, 40), 0.7);
  setRgb(cr, rgb(50, 20, 25));
  // The crater is the flat edge from 470 to 570, with the glow behind it centred just below. The
  // volcano's feet at 430 lie above the ground at 450; the ridge painted later, around 400, covers
  // them.
  polyPath(cr, {{250, 430}, {470, 215}, {570, 215}, {800, 430}});
  cairo_fill(cr);
  setRgb(cr, rgb(255, 150, 40));
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, 505, 218);
  cairo_curve_to(cr, 480, 280, 530, 320, 490, 420);
  cairo_move_to(cr, 540, 218);
  cairo_curve_to(cr, 560, 270, 600, 330, 640, 420);
  cairo_stroke(cr);
  ridge(cr, rng, 768, 600, 400, 40, 0.5, rgb(70, 25, 25), rgb(40, 15, 15));
  vertical(cr, 0, 450, 768, 150, {{0, rgb(60, 25, 20)}, {1, rgb(25, 10, 10)}});
  // Cracks with lava.
  for (int i = 0; i < 10; ++i) {
    // Each crack is a random walk of five steps, up to 40 sideways but at most 8 up or down, so it
    // stays flat like the ground it lies on. One path per crack gives each its own colour.
    double x = rng.range(0, 768), y = rng.range(460, 590);
    setRgb(cr, mix(rgb(255, 120, 30), rgb(255, 200, 30), rng.unit()), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 5; ++k) {
      x += rng.range(-40, 40);
      y += rng.range(-8, 8);
      cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  for (int i = 0; i < 50; ++i) {
    const double a = rng.range(0.4, 1), r = rng.range(1, 2.5);
    const double y = rng.range(0, 560), x = rng.range(0, 768);
    disc(cr, x, y, r, rgb(255, 200, 80), a);
  }
  vignette(cr, 768, 600, 0.45);
}

// A moonlit marsh forest.
TV_SCENE_PICTURE(sceneThaskBack, "sprThaskBack01", 768, 620) {
  vertical(cr, 0, 0, 768, 620,
           {{0, rgb(10, 20, 40)},
            {0.5, rgb(30, 70, 80)},
            {0.62, rgb(80, 130, 120)},
            {1, rgb(10, 30, 30)}});
  Rng rng(51);
  stars(cr, rng, 768, 250, 70, rgb(230, 240, 255));
  glow(cr, 200, 110, 120, rgb(220, 240, 220), 0.45);
  disc(cr, 200, 110, 44, rgb(240, 245, 225));
  disc(cr, 185, 100, 8, rgb(210, 215, 200));
  disc(cr, 215, 125, 6, rgb(210, 215, 200));
  // Three rows of trees from far to near, pale to dark, with their feet at 330, 370 and 410.
  // Dividing by 2.0 yields 0, 0.5 and 1; an integer division would make the middle row as pale as
  // the far one.
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb c = mix(rgb(40, 80, 80), rgb(8, 25, 25), layer / 2.0);
    const double base = 330 + layer * 40;
    for (double x = rng.range(-20, 10); x < 790; x += rng.range(28, 55)) {
      pine(cr, x, base, rng.range(120, 220) - layer * 10, c);
    }
  }
  // Starts just below the nearest row of trees. The mist that follows runs from 360 to 480 and is
  // densest at 420, where it softens the shoreline.
  water(cr, rng, 768, 420, 620, rgb(30, 70, 75), rgb(5, 20, 25), rgb(200, 230, 210));
  softMist(cr, 768, 360, 120, rgb(170, 210, 200), 0.35);
  for (int i = 0; i < 30; ++i) {
    const double x = rng.range(0, 768), y = rng.range(250, 600);
    glow(cr, x, y, 9, rgb(200, 255, 120), 0.8);
  }
  setRgb(cr, rgb(5, 15, 15));
  for (int i = 0; i < 40; ++i) {
    // Reeds: the height is drawn before the lean.
    const double x = rng.range(0, 768), tip = 620 - rng.range(30, 90);
    // The 40 reeds collect in one path and are filled together after the loop. Their corners run
    // in the same direction, so under the winding rule reeds that cross do not cut holes into each
    // other.
    polyPath(cr, {{x, 620}, {x + rng.range(-10, 10), tip}, {x + 4, 620}});
  }
  cairo_fill(cr);
  vignette(cr, 768, 620, 0.45);
}

// A serpent dragon coiling through a storm above a rock plateau.
TV_SCENE_PICTURE(sceneDragonBack, "sprDragonBack01", 768, 576) {
  vertical(
      cr, 0, 0, 768, 576,
      {{0, rgb(5, 15, 15)}, {0.5, rgb(20, 60, 40)}, {0.8, rgb(40, 80, 50)}, {1, rgb(20, 30, 25)}});
  Rng rng(61);
  cloudBank(cr, rng, 7, {-100, 650}, {0, 200}, {220, 330}, {50, 90}, rgb(40, 70, 55),
            rgb(10, 25, 20), 0.8);
  glow(cr, 384, 230, 330, rgb(120, 255, 140), 0.25);
  // Dragon body: a thick curving stroke with a lighter belly and spines.
  const double path[][6] = {
      {110, 120, 250, 20, 330, 210}, {410, 400, 560, 330, 600, 200}, {640, 80, 720, 100, 760, 170}};
  // One stroke along the body; dashed strokes have butt ends.
  auto bodyStroke = [&](double width, Rgb c, double alpha, const double* dash) {
    // Round caps would lengthen each dash by half the line width at both ends. At a width of 74
    // that is 37 units, far more than the gap of 13, and the spines would run together into a
    // solid band. Passing no dashes switches dashing off again.
    cairo_set_line_cap(cr, dash ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_dash(cr, dash, dash ? 2 : 0, 0);
    // Starts outside the left edge, so the tail's end is not seen. A row of path holds two control
    // points and an end point, and the next curve goes on from that end, so the rows cannot be
    // reordered.
    cairo_move_to(cr, -20, 260);
    for (const auto& c6 : path) cairo_curve_to(cr, c6[0], c6[1], c6[2], c6[3], c6[4], c6[5]);
    cairo_set_line_width(cr, width);
    setRgb(cr, c, alpha);
    cairo_stroke(cr);
  };
  // Spines first, so that the body covers all but their tips; scales, then the belly.
  const double spines[] = {5, 13}, scales[] = {3, 9};
  // Each stroke is narrower than the one before it and leaves a rim of the earlier colour. Against
  // the body's 58 the spines' 74 leave tips of 8 units on both sides, and the 44 on top of the
  // body leaves an edge of 7.
  bodyStroke(74, rgb(20, 70, 40), 1, spines);
  bodyStroke(58, rgb(25, 90, 50), 1, nullptr);
  bodyStroke(44, rgb(60, 150, 80), 1, nullptr);
  bodyStroke(34, rgb(35, 115, 60), 0.8, scales);
  bodyStroke(12, rgb(210, 225, 130), 1, nullptr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Head: snout, jaw, horns, whiskers and a glowing eye, facing left.
  cairo_save(cr);
  // The head is drawn around its own origin near the end of the body, with the snout towards
  // negative x. The parts go from back to front: whiskers and horns first, then the skull that
  // covers their roots, then jaw, teeth and eye.
  cairo_translate(cr, 686, 150);
  cairo_rotate(cr, -0.25);
  setRgb(cr, rgb(200, 220, 120));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, -60, 10);
  cairo_curve_to(cr, -120, 40, -150, -10, -200, 20);
  cairo_move_to(cr, -58, 18);
  cairo_curve_to(cr, -110, 70, -160, 50, -190, 90);
  cairo_stroke(cr);
  setRgb(cr, rgb(25, 80, 45));
  // Each horn is an open outline; filling joins its end to its start by a straight line, which the
  // skull then hides.
  cairo_move_to(cr, 10, -20);
  cairo_curve_to(cr, 40, -60, 80, -80, 110, -70);
  cairo_curve_to(cr, 80, -60, 50, -40, 30, -10);
  cairo_move_to(cr, -10, -24);
  cairo_curve_to(cr, 10, -70, 40, -100, 70, -100);
  cairo_curve_to(cr, 45, -85, 25, -55, 12, -18);
  cairo_fill(cr);
  setRgb(cr, rgb(50, 140, 75));
  cairo_move_to(cr, 40, -30);
  cairo_curve_to(cr, 10, -40, -40, -30, -70, -10);
  cairo_line_to(cr, -72, 8);
  cairo_curve_to(cr, -40, 14, 0, 18, 40, 30);
  cairo_close_path(cr);
  cairo_fill(cr);
  setRgb(cr, rgb(40, 115, 65));
  cairo_move_to(cr, 36, 26);
  cairo_curve_to(cr, 0, 26, -40, 30, -64, 24);
  cairo_line_to(cr, -56, 40);
  cairo_curve_to(cr, -20, 48, 10, 46, 30, 40);
  cairo_close_path(cr);
  cairo_fill(cr);
  setRgb(cr, rgb(255, 250, 230));
  for (int i = 0; i < 5; ++i) {
    const double x = -56 + i * 16;
    polyPath(cr, {{x, 22}, {x + 5, 31}, {x + 10, 22}});
  }
  cairo_fill(cr);
  disc(cr, -66, -6, 3, rgb(20, 40, 25));
  disc(cr, -8, -14, 9, rgb(255, 70, 40));
  disc(cr, -8, -14, 3, rgb(60, 0, 0));
  glow(cr, -8, -14, 34, rgb(255, 80, 40), 0.8);
  cairo_restore(cr);
  bolt(cr, rng, 120, 0, 60, 200, rgb(200, 255, 200));
  bolt(cr, rng, 660, 0, 700, 120, rgb(200, 255, 200));
  // Plateau.
  ridge(cr, rng, 768, 576, 430, 30, 0.45, rgb(70, 75, 60), rgb(30, 35, 30));
  fillEllipse(cr, 414, 478, 200, 26, rgb(90, 95, 75));
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * kPi / 7;
    // Seven orbs on a flattened circle, 150 wide and 18 deep from the centre, which keeps them on
    // the pale ellipse of 200 by 26 painted before.
    orb(cr, 414 + std::cos(a) * 150, 472 + std::sin(a) * 18, 9, rgb(255, 170, 40));
  }
  vignette(cr, 768, 576, 0.5);
}

// Two fighters face each other across a canyon at sunset.
TV_SCENE_PICTURE(sceneWenloBack, "sprWenloBack01", 768, 576) {
  vertical(cr, 0, 0, 768, 576,
           {{0, rgb(70, 40, 110)},
            {0.35, rgb(230, 100, 100)},
            {0.55, rgb(255, 190, 110)},
            {1, rgb(120, 60, 50)}});
  Rng rng(71);
  glow(cr, 384, 250, 200, rgb(255, 230, 150), 0.8);
  disc(cr, 384, 250, 48, rgb(255, 240, 190));
  cloudBank(cr, rng, 4, {-50, 600}, {40, 170}, {150, 260}, {30, 50}, rgb(255, 170, 150),
            rgb(170, 80, 110), 0.8);
  ridge(cr, rng, 768, 576, 300, 35, 0.5, rgb(170, 90, 110), rgb(140, 70, 90));
  // Mesas.
  const double mesas[][3] = {{-40, 220, 170}, {560, 840, 150}, {250, 420, 250}};
  // A mesa is given as left, right and top. The side ones reach past the picture's edges, and the
  // ground painted afterwards from 400 hides the feet of the three.
  for (const auto& m : mesas) {
    vertical(cr, m[0], m[2], m[1] - m[0], 576 - m[2],
             {{0, rgb(190, 90, 70)}, {0.1, rgb(150, 70, 60)}, {1, rgb(80, 40, 45)}});
    setRgb(cr, rgb(90, 40, 45), 0.35);
    // Layers of rock every 26 units, collected in one path per mesa so that one translucent fill
    // covers them.
    for (double y = m[2] + 20; y < 576; y += 26) {
      cairo_rectangle(cr, m[0], y, m[1] - m[0], 3);
    }
    cairo_fill(cr);
  }
  vertical(cr, 0, 400, 768, 176, {{0, rgb(170, 110, 80)}, {1, rgb(90, 55, 45)}});
  setRgb(cr, rgb(120, 75, 55));
  for (int i = 0; i < 24; ++i) {
    // Heights are drawn before widths, then y before x. The colour is set once before the loop,
    // because ellipse and the fill leave it alone.
    const double ry = rng.range(3, 6), rx = rng.range(8, 22);
    const double y = rng.range(420, 570), x = rng.range(0, 768);
    ellipse(cr, x, y, rx, ry);
    cairo_fill(cr);
  }
  vignette(cr, 768, 576, 0.4);
}

// A training chamber in orbit: panels, a porthole, a glowing core.
TV_SCENE_PICTURE(sceneGVBack, "sprGVBack01", 768, 576) {
  panels(cr, 0, 0, 768, 420, 60, rgb(120, 130, 150), rgb(70, 75, 90));
  // Porthole onto space.
  cairo_save(cr);
  cairo_arc(cr, 560, 150, 110, 0, 2 * kPi);
  // Limits the view of space to the round opening. Stars are scattered over 768 x 300 and those
  // outside the circle vanish, so about 20 of the 120 remain; the planet is cut by the rim in the
  // same way.
  cairo_clip(cr);
  vertical(cr, 440, 30, 240, 240, {{0, rgb(5, 5, 25)}, {1, rgb(30, 20, 70)}});
  Rng rng(81);
  stars(cr, rng, 768, 300, 120, rgb(255, 255, 255));
  disc(cr, 600, 230, 90, rgb(60, 120, 200));
  glow(cr, 600, 230, 110, rgb(120, 200, 255), 0.4);
  cairo_restore(cr);
  // Must follow the restore: under the clip the outer half of the frame would be missing.
  porthole(cr, 560, 150, 110, rgb(170, 180, 195));
  // Floor.
  tiledFloor(cr, 768, 420, 576, rgb(90, 95, 110), rgb(150, 155, 170), rgb(50, 55, 65), 8, 6);
  fillRect(cr, 0, 410, 768, 12, rgb(60, 65, 80));
  // Central gravity core.
  vertical(cr, 250, 230, 60, 190, {{0, rgb(80, 85, 100)}, {1, rgb(50, 55, 65)}});
  // The ball's radius of 34 reaches down to 234 and overlaps the pedestal's top at 230, so it
  // rests on it without a gap.
  orb(cr, 280, 200, 34, rgb(255, 80, 80));
  setRgb(cr, rgb(255, 120, 120), 0.6);
  cairo_set_line_width(cr, 3);
  ellipse(cr, 280, 200, 60, 14);
  cairo_stroke(cr);
  // Warning stripe.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 380, 768, 24);
  cairo_clip(cr);
  setRgb(cr, rgb(230, 190, 40));
  cairo_paint(cr);
  setRgb(cr, rgb(40, 40, 45));
  for (double x = -30; x < 800; x += 40) {
    // Slanted bars 20 wide, one every 40 units, so black and yellow take equal shares. Starting at
    // -30 and running past 768 fills both ends, and the clip trims the bars to the stripe.
    polyPath(cr, {{x, 404}, {x + 20, 380}, {x + 40, 380}, {x + 20, 404}});
  }
  cairo_fill(cr);
  cairo_restore(cr);
  vignette(cr, 768, 576, 0.35);
}

// Foreground pipe and console of the chamber, clear of the lower left corner
// where the screen keeps buttons.
TV_SCENE_PICTURE(sceneGVBackCover, "sprGVBackCover", 360, 576) {
  // A pipe down the edge that bends away along the ceiling.
  const Stops pipe = {{0, rgb(60, 65, 80)}, {0.4, rgb(190, 195, 210)}, {1, rgb(70, 75, 90)}};
  // Both lengths of pipe use the same stops and differ in the direction of the gradient: across x
  // for the upright part, across y for the ceiling part. This keeps the bright line along the pipe
  // in both.
  cairo_rectangle(cr, 0, 60, 60, 250);
  fillLinear(cr, 0, 0, 60, 0, pipe);
  cairo_rectangle(cr, 0, 0, 360, 60);
  fillLinear(cr, 0, 0, 0, 60, pipe);
  disc(cr, 30, 310, 34, rgb(70, 75, 90));
  disc(cr, 30, 310, 22, rgb(150, 155, 170));
  fillRect(cr, 24, 304, 12, 12, rgb(255, 90, 80));
  for (double x = 80; x < 360; x += 110) {
    fillRect(cr, x, -4, 14, 68, rgb(50, 55, 65));
  }
  // Console: a slanted desk with lights and a scope.
  setRgb(cr, rgb(45, 50, 62));
  polyPath(cr, {{150, 576}, {170, 470}, {350, 480}, {360, 576}});
  cairo_fill(cr);
  setRgb(cr, rgb(80, 88, 105));
  polyPath(cr, {{170, 470}, {350, 480}, {354, 508}, {164, 500}});
  cairo_fill(cr);
  const Rgb lights[] = {rgb(255, 80, 80), rgb(80, 255, 120), rgb(255, 210, 60), rgb(80, 180, 255)};
  for (int i = 0; i < 6; ++i) {
    // The lights drop 1.5 for every 28 units to the right, close to the slope of the desk's edge,
    // which falls 10 over 180.
    const double x = 186 + i * 28, y = 486 + i * 1.5;
    disc(cr, x, y, 5, lights[i % 4]);
    glow(cr, x, y, 14, lights[i % 4], 0.6);
  }
  fillRect(cr, 190, 518, 120, 44, rgb(20, 60, 50));
  setRgb(cr, rgb(90, 255, 170), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 196, 540);
  // The trace runs from x 196 to 300.5 and swings 10 units about 540, so it stays inside the dark
  // screen of 190 to 310 by 518 to 562.
  for (int i = 0; i < 12; ++i) cairo_line_to(cr, 196 + i * 9.5, 540 + 10 * std::sin(i * 1.3));
  cairo_stroke(cr);
}

// A palace above golden clouds.
TV_SCENE_PICTURE(sceneYandrelBack, "sprYandrelBack01", 768, 660) {
  vertical(cr, 0, 0, 768, 660,
           {{0, rgb(255, 235, 190)},
            {0.4, rgb(255, 215, 160)},
            {0.7, rgb(250, 190, 150)},
            {1, rgb(230, 160, 140)}});
  Rng rng(91);
  glow(cr, 384, 120, 300, rgb(255, 255, 240), 0.8);
  // Palace.
  fillRect(cr, 170, 230, 428, 150, rgb(250, 240, 225));
  // Seven columns, 63 apart, from 195 to 573, centred on the palace's middle at 384.
  for (int i = 0; i < 7; ++i)
    column(cr, 195 + i * 63, 250, 380, 20, rgb(255, 252, 240), rgb(215, 195, 170));
  setRgb(cr, rgb(240, 200, 120));
  polyPath(cr, {{150, 232}, {384, 150}, {618, 232}});
  cairo_fill(cr);
  setRgb(cr, rgb(255, 230, 160));
  polyPath(cr, {{190, 226}, {384, 166}, {578, 226}});
  cairo_fill(cr);
  orb(cr, 384, 140, 14, rgb(255, 210, 90));
  // Painted after the palace, because clouds from y 330 downwards hide its foot at 380 and make it
  // float.
  cloudBank(cr, rng, 14, {-120, 700}, {330, 600}, {180, 300}, {50, 90}, rgb(255, 250, 240),
            rgb(240, 200, 180), 0.95);
  sparkles(cr, rng, 0, 0, 768, 300, 25, rgb(255, 255, 230));
}

// Shafts of heavenly light; its additive pass makes them glow.
TV_SCENE_PICTURE(sceneYandrelBackCover, "sprYandrelBackCover", 470, 660) {
  Rng rng(92);
  for (int i = 0; i < 7; ++i) {
    const double x = 10 + i * 42 + rng.range(-10, 10), w = rng.range(10, 26);
    const double drift = rng.range(90, 150);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 660);
    // The shaft fades from 0.2 at the top to 0 at the foot, so its lower edge cannot be seen. It
    // also widens to 2.2 times its top width and drifts right: a width of 20 becomes 44.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.75, 0.2);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.9, 0.65, 0.1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.6, 0);
    cairo_set_source(cr, p);
    polyPath(cr, {{x, 0}, {x + w, 0}, {x + w * 2.2 + drift, 660}, {x + drift, 660}});
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  glow(cr, 60, 0, 180, rgb(255, 245, 210), 0.35);
  sparkles(cr, rng, 20, 20, 420, 620, 24, rgb(255, 250, 210));
}

// High above a sea of clouds, peaks breaking through.
TV_SCENE_PICTURE(sceneNimbusBack, "sprNimbusBack01", 768, 576) {
  vertical(cr, 0, 0, 768, 576,
           {{0, rgb(40, 110, 220)}, {0.5, rgb(110, 180, 245)}, {1, rgb(200, 230, 255)}});
  Rng rng(101);
  glow(cr, 640, 90, 160, rgb(255, 255, 230), 0.9);
  disc(cr, 640, 90, 36, rgb(255, 255, 240));
  // The peaks rise around 300, and the clouds painted next start at 320, so the mountains show
  // their tops and lose their feet.
  ridge(cr, rng, 768, 576, 300, 110, 0.5, rgb(150, 170, 210), rgb(200, 215, 240));
  cloudBank(cr, rng, 9, {-150, 700}, {320, 480}, {200, 340}, {60, 100}, rgb(255, 255, 255),
            rgb(200, 215, 240), 1);
  vertical(cr, 0, 470, 768, 106, {{0, rgb(235, 242, 255)}, {1, rgb(210, 225, 250)}});
  for (int i = 0; i < 3; ++i) {
    const double x = 90 + i * 260;
    setRgb(cr, rgb(255, 255, 255), 0.7);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, 60 + i * 30);
    cairo_curve_to(cr, x + 30, 50 + i * 30, x + 60, 70 + i * 30, x + 110, 60 + i * 30);
    cairo_stroke(cr);
  }
}

// A golden cloud drifting in front, beside the copy and clear of the lower
// left corner where the screen keeps buttons.
TV_SCENE_PICTURE(sceneNimbusCover, "sprNimbusCover", 420, 576) {
  Rng rng(102);
  glow(cr, 290, 450, 150, rgb(255, 230, 120), 0.35);
  // The large cloud comes first, and the smaller, paler one lies over its lower part. As both use
  // the same generator, their lobes differ because cloud moves it on.
  cloud(cr, rng, 150, 380, 260, 120, rgb(255, 235, 120), rgb(240, 170, 60), 1);
  cloud(cr, rng, 180, 430, 200, 90, rgb(255, 245, 170), rgb(245, 190, 80), 1);
  setRgb(cr, rgb(255, 220, 100), 0.8);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 150, 480);
  cairo_curve_to(cr, 130, 470, 128, 440, 140, 424);
  cairo_stroke(cr);
}

// A scanning visor's frame with an open window in the middle.
TV_SCENE_PICTURE(sceneOrskBack, "sprOrskBack01", 768, 576) {
  // Frame: everything but a rounded window.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The outer rectangle and the window form one path. Under the even-odd rule set above, the
  // inside of the window counts twice and stays unpainted, which leaves it transparent for a
  // picture behind.
  cairo_rectangle(cr, 0, 0, 768, 576);
  const double wx = 48, wy = 44, ww = 672, wh = 470, rr = 60;
  ui::roundedRect(cr, wx, wy, ww, wh, rr);
  fillLinear(cr, 0, 0, 0, 576,
             {{0, rgb(60, 70, 80)}, {0.5, rgb(35, 40, 48)}, {1, rgb(20, 24, 30)}});
  // Back to cairo's default rule, so shapes that overlap in later paths are filled solid.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // HUD: glass tint, rims, corner marks, readouts.
  setRgb(cr, rgb(80, 255, 120), 0.9);
  cairo_set_line_width(cr, 3);
  ui::roundedRect(cr, wx, wy, ww, wh, rr);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4);
  const double corners[][4] = {
      {90, 90, 1, 1}, {678, 90, -1, 1}, {90, 470, 1, -1}, {678, 470, -1, -1}};
  // The last two numbers of a corner are signs that turn its 40-unit arms inwards. The mark at
  // (678, 90) with -1 and 1 runs to the left and down.
  for (const auto& c : corners) {
    cairo_move_to(cr, c[0], c[1] + 40 * c[3]);
    cairo_line_to(cr, c[0], c[1]);
    cairo_line_to(cr, c[0] + 40 * c[2], c[1]);
  }
  cairo_stroke(cr);
  setRgb(cr, rgb(80, 255, 120), 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, 384, 280, 70, 0, 2 * kPi);
  cairo_stroke(cr);
  // Four ticks reach from 50 to 90 units from the centre and so cross the circle of radius 70. The
  // circle is stroked before, or a stray path would have to be kept apart from it.
  cairo_move_to(cr, 384, 190);
  cairo_line_to(cr, 384, 230);
  cairo_move_to(cr, 384, 330);
  cairo_line_to(cr, 384, 370);
  cairo_move_to(cr, 294, 280);
  cairo_line_to(cr, 334, 280);
  cairo_move_to(cr, 434, 280);
  cairo_line_to(cr, 474, 280);
  cairo_stroke(cr);
  setRgb(cr, rgb(80, 255, 120), 0.8);
  for (int i = 0; i < 5; ++i) {
    // The remainders give uneven lengths without a generator: the upper bars are 30, 67, 104, 51
    // and 88 long.
    cairo_rectangle(cr, 560, 110 + i * 16, 30 + (i * 37) % 90, 8);
    cairo_rectangle(cr, 110, 400 + i * 14, 20 + (i * 53) % 70, 6);
  }
  cairo_fill(cr);
  setRgb(cr, rgb(255, 80, 60));
  cairo_arc(cr, 700, 540, 8, 0, 2 * kPi);
  cairo_fill(cr);
  glow(cr, 700, 540, 20, rgb(255, 80, 60), 0.7);
}

// What the visor looks at: a grid horizon under a night sky.
TV_SCENE_PICTURE(sceneOrskBackbit, "sprOrskBackbit", 768, 576) {
  vertical(cr, 0, 0, 768, 576, {{0, rgb(5, 30, 20)}, {0.55, rgb(20, 90, 60)}, {1, rgb(5, 25, 15)}});
  Rng rng(111);
  stars(cr, rng, 768, 300, 60, rgb(180, 255, 200));
  ridge(cr, rng, 768, 576, 330, 50, 0.5, rgb(20, 70, 45), rgb(10, 40, 25));
  setRgb(cr, rgb(90, 255, 150), 0.35);
  cairo_set_line_width(cr, 1.2);
  for (int i = -12; i <= 24; ++i) {
    // The far end of each line keeps 0.2 of its distance from the centre. The line that meets the
    // foot at x 0 begins at 307.2 on the horizon.
    cairo_move_to(cr, 384 + (i * 64 - 384) * 0.2, 360);
    cairo_line_to(cr, i * 64, 576);
  }
  for (int j = 0; j < 8; ++j) {
    const double y = 360 + 216 * std::pow(j / 7.0, 1.8);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 768, y);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // Three thin coats of 0.06 add up to a green tint of about 0.17 over the whole view, which the
    // dark scan lines then cross every 4 units.
    fillRect(cr, 0, 0, 768, 576, rgb(90, 255, 150), 0.06);
  }
  for (double y = 0; y < 576; y += 4) {
    fillRect(cr, 0, y, 768, 1.5, rgb(0, 0, 0), 0.12);
  }
}

// An enchanted violet forest with a great tree.
TV_SCENE_PICTURE(sceneDrevoBack, "sprDrevoBack01", 768, 620) {
  vertical(cr, 0, 0, 768, 620,
           {{0, rgb(30, 10, 50)},
            {0.5, rgb(90, 50, 140)},
            {0.8, rgb(150, 100, 190)},
            {1, rgb(50, 25, 70)}});
  Rng rng(121);
  glow(cr, 384, 300, 260, rgb(230, 180, 255), 0.4);
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb c = mix(rgb(120, 80, 160), rgb(40, 20, 60), layer / 2.0);
    for (double x = rng.range(-40, 0); x < 800; x += rng.range(70, 140)) {
      // Nearer trunks are 10 units wider per layer as well as darker, which gives the forest its
      // depth. The rows are painted from far to near.
      const double w = rng.range(14, 30) + layer * 10;
      fillRect(cr, x, 0, w, 460 + layer * 40, c);
    }
  }
  // Great tree: a wide trunk with roots.
  setRgb(cr, rgb(35, 18, 50));
  cairo_move_to(cr, 300, 0);
  // The two sides curve apart below and end at 520, under the ground painted later from 500, so
  // the roots seem to sink into the soil.
  cairo_curve_to(cr, 330, 200, 280, 380, 200, 520);
  cairo_line_to(cr, 560, 520);
  cairo_curve_to(cr, 490, 380, 450, 200, 470, 0);
  cairo_close_path(cr);
  cairo_fill(cr);
  fillEllipse(cr, 385, 330, 40, 60, rgb(240, 190, 255), 0.9);
  glow(cr, 385, 330, 120, rgb(240, 190, 255), 0.7);
  vertical(cr, 0, 500, 768, 120, {{0, rgb(60, 30, 80)}, {1, rgb(25, 10, 35)}});
  for (int i = 0; i < 12; ++i) {
    const double x = rng.range(0, 768), y = rng.range(510, 600), s = rng.range(8, 16);
    fillRect(cr, x - s * 0.2, y - s, s * 0.4, s, rgb(220, 230, 240));
    setRgb(cr, rgb(120, 255, 230));
    // From kPi to 2 * kPi is the upper half of the circle, so this is a mushroom's cap sitting on
    // the stem drawn just before.
    cairo_arc(cr, x, y - s, s, kPi, 2 * kPi);
    cairo_fill(cr);
    glow(cr, x, y - s, s * 3, rgb(120, 255, 230), 0.5);
  }
  softMist(cr, 768, 420, 140, rgb(220, 190, 255), 0.4);
  vignette(cr, 768, 620, 0.4);
}

// Hanging vines, foreground leaves and fireflies before the forest.
TV_SCENE_PICTURE(sceneDrevoBackCover, "sprDrevoBackCover", 768, 620) {
  Rng rng(122);
  for (int i = 0; i < 14; ++i) {
    // Seven vines fall on the left 200 units and seven on the right 200, which leaves the middle
    // of the picture open.
    const double x = i < 7 ? rng.range(0, 200) : rng.range(568, 768);
    vine(cr, rng, x, -10, rng.range(150, 420), rgb(30, 15, 40), rgb(60, 30, 80));
  }
  for (int i = 0; i < 16; ++i) {
    const double x = rng.range(-20, 788);
    const double angle = -kPi / 2 + rng.range(-0.7, 0.7), length = rng.range(60, 120);
    // The stems start at 640, 20 units below the picture, and the leaves point up with a lean of
    // at most 0.7, so their tips alone rise into view.
    leaf(cr, x, 640, length, angle, rgb(25, 12, 35), rgb(70, 40, 90));
  }
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, 768), y = rng.range(0, 620);
    glow(cr, x, y, 10, rgb(255, 240, 150), 0.9);
    disc(cr, x, y, 1.8, rgb(255, 255, 220));
  }
}

// Auroras over a frozen lake.
TV_SCENE_PICTURE(sceneLumiraBack, "sprLumiraBack01", 768, 576) {
  vertical(cr, 0, 0, 768, 576,
           {{0, rgb(5, 10, 35)}, {0.5, rgb(15, 40, 80)}, {1, rgb(30, 70, 110)}});
  Rng rng(131);
  stars(cr, rng, 768, 300, 120, rgb(230, 240, 255));
  // The three ribbons come after the stars and before the ridges, so the lights stand in the sky
  // behind the mountains. Their phases differ, or the waves would rise and fall together.
  ribbon(cr, 768, 170, 40, 140, 0.5, rgb(80, 255, 170), 0.6);
  ribbon(cr, 768, 130, 30, 110, 2.1, rgb(90, 200, 255), 0.45);
  ribbon(cr, 768, 200, 25, 90, 4.0, rgb(200, 120, 255), 0.3);
  ridge(cr, rng, 768, 576, 330, 90, 0.5, rgb(210, 225, 245), rgb(90, 110, 150));
  ridge(cr, rng, 768, 576, 370, 40, 0.5, rgb(130, 150, 190), rgb(60, 80, 120));
  water(cr, rng, 768, 420, 576, rgb(60, 100, 140), rgb(20, 40, 70), rgb(150, 255, 220));
  setRgb(cr, rgb(230, 245, 255), 0.7);
  for (int i = 0; i < 12; ++i) {
    const double ry = rng.range(2, 5), rx = rng.range(20, 60);
    const double y = rng.range(440, 570), x = rng.range(0, 768);
    ellipse(cr, x, y, rx, ry);
    cairo_fill(cr);
  }
  vignette(cr, 768, 576, 0.35);
}

// A tournament stage by day before its temple.
TV_SCENE_PICTURE(sceneTornyBack, "sprTornyBack1", 768, 576) {
  vertical(cr, 0, 0, 768, 300,
           {{0, rgb(70, 150, 235)}, {0.8, rgb(170, 215, 250)}, {1, rgb(210, 235, 250)}});
  Rng rng(141);
  cloudBank(cr, rng, 5, {-80, 650}, {10, 120}, {140, 230}, {35, 55}, rgb(255, 255, 255),
            rgb(200, 215, 235), 1);
  hills(cr, 768, 300, 215, 20, 1.0, rgb(90, 150, 90), rgb(70, 120, 70));
  for (double x = 10; x < 768; x += rng.range(40, 70)) {
    // Leaves room for the temple, whose eaves reach from about 248 to 520. The loop's step still
    // runs after continue, so x goes on through the gap.
    if (x > 230 && x < 540) continue;
    leafyTree(cr, rng, x, 270, rng.range(80, 120), rgb(90, 60, 40), rgb(50, 110, 60),
              rgb(110, 170, 90));
  }
  pagoda(cr, 384, 250, 220, 2, rgb(230, 220, 200), rgb(170, 50, 40));
  // Covers the feet of the trees at 270, so it has to follow them; the ring then stands on this
  // ground.
  vertical(cr, 0, 260, 768, 316, {{0, rgb(110, 160, 90)}, {1, rgb(70, 120, 60)}});
  ring(cr, 20, 748, 330, 210, 36, rgb(225, 215, 195), rgb(250, 245, 230));
  vignette(cr, 768, 576, 0.3);
}

// A void with a great energy orb; the fusion stands cut in two.
TV_SCENE_PICTURE(sceneBackQuorb, "sprBackQuorb", 768, 620) {
  vertical(cr, 0, 0, 768, 620, {{0, rgb(10, 5, 25)}, {0.6, rgb(35, 10, 60)}, {1, rgb(10, 5, 20)}});
  Rng rng(151);
  for (int i = 0; i < 8; ++i) {
    const Rgb c = mix(rgb(160, 40, 200), rgb(40, 120, 255), rng.unit());
    const double r = rng.range(90, 200), y = rng.range(0, 620), x = rng.range(0, 768);
    glow(cr, x, y, r, c, 0.35);
  }
  stars(cr, rng, 768, 620, 160, rgb(240, 230, 255));
  orb(cr, 600, 130, 60, rgb(200, 120, 255));
  for (int i = 0; i < 3; ++i) {
    // The rings get fainter outwards, with alphas of 0.45, 0.33 and 0.21, while they grow from 100
    // x 24 to 160 x 40.
    setRgb(cr, rgb(220, 170, 255), 0.45 - i * 0.12);
    cairo_set_line_width(cr, 2);
    ellipse(cr, 600, 130, 100 + i * 30, 24 + i * 8);
    cairo_stroke(cr);
  }
  // Floating rock shards.
  for (int i = 0; i < 9; ++i) {
    const double x = rng.range(0, 768), y = rng.range(380, 600), s = rng.range(12, 36);
    setRgb(cr, rgb(60, 40, 80));
    polyPath(
        cr,
        {{x - s, y}, {x - s * 0.3, y - s * 0.6}, {x + s, y - s * 0.2}, {x + s * 0.2, y + s * 0.8}});
    cairo_fill(cr);
    setRgb(cr, rgb(150, 120, 200), 0.5);
    // Repeats three of the shard's four corners in a paler tone, which reads as the lit upper
    // face.
    polyPath(cr, {{x - s, y}, {x - s * 0.3, y - s * 0.6}, {x + s, y - s * 0.2}});
    cairo_fill(cr);
  }
  vignette(cr, 768, 620, 0.5);
}

// The slash that cut the fusion: a bright stroke with sparks and rings.
TV_SCENE_PICTURE(sceneBackQuorbEffect, "sprBackQuorbEffect", 768, 620) {
  Rng rng(152);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double widths[] = {40, 22, 10, 4};
  const double alphas[] = {0.18, 0.3, 0.6, 1};
  const Rgb tints[] = {rgb(160, 80, 255), rgb(190, 140, 255), rgb(230, 210, 255),
                       rgb(255, 255, 255)};
  // The same curve four times, from a wide, faint stroke to a narrow, solid one, so the light
  // seems to fall off from a white core. Both ends lie 20 or more units outside the picture, which
  // hides the caps.
  for (int i = 0; i < 4; ++i) {
    cairo_set_line_width(cr, widths[i]);
    setRgb(cr, tints[i], alphas[i]);
    cairo_move_to(cr, -20, 330);
    cairo_curve_to(cr, 250, 310, 520, 300, 790, 250);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 40; ++i) {
    const double t = rng.unit();
    // Places the sparks along the slash. Its control points are evenly spaced in x, so x is
    // exactly linear in t; the y formula is within 10 units of the curve, less than the scatter of
    // 25.
    const double x = -20 + 810 * t, y = 330 - 80 * t * t + rng.range(-25, 25);
    const double a = rng.range(0.5, 1);
    disc(cr, x, y, rng.range(1, 3), rgb(240, 220, 255), a);
  }
  for (int i = 0; i < 3; ++i) {
    setRgb(cr, rgb(180, 120, 255), 0.35 - i * 0.08);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 384, 300, 120 + i * 70, 0, 2 * kPi);
    cairo_stroke(cr);
  }
}

// A jungle at dusk; the canopy opens on the sky at the top.
TV_SCENE_PICTURE(sceneBackApe, "sprBackApe1", 768, 600) {
  Rng rng(161);
  // Below the opening: layered jungle.
  vertical(cr, 0, 150, 768, 450, {{0, rgb(30, 80, 50)}, {1, rgb(10, 35, 20)}});
  for (int layer = 0; layer < 3; ++layer) {
    const Rgb dark = mix(rgb(40, 100, 60), rgb(10, 40, 20), layer / 2.0);
    const Rgb light = mix(rgb(80, 150, 80), rgb(30, 80, 40), layer / 2.0);
    for (double x = rng.range(-40, 0); x < 800; x += rng.range(60, 110)) {
      // The feet stand at 330, 420 and 510, from far to near. The tallest trees of the far row
      // reach above 150 into the opening, where nothing else has been painted, so their crowns
      // stand against whatever lies behind the picture.
      leafyTree(cr, rng, x, 330 + layer * 90, rng.range(180, 260), rgb(50, 35, 25), dark, light);
    }
  }
  vertical(cr, 0, 500, 768, 100, {{0, rgb(40, 60, 30)}, {1, rgb(20, 30, 15)}});
  // Canopy edge hanging into the opening.
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(-20, 788);
    const double angle = -kPi / 2 + rng.range(-0.9, 0.9), length = rng.range(40, 90);
    // The leaves start on the opening's lower edge and point up into it, which breaks the straight
    // line at 150.
    leaf(cr, x, rng.range(150, 175), length, angle, rgb(25, 70, 40), rgb(70, 130, 70));
  }
  // Trunks at both sides, reaching the top.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 0 : 690;
    cairo_rectangle(cr, x, 0, 78, 600);
    fillLinear(cr, x, 0, x + 78, 0,
               {{0, rgb(40, 28, 20)}, {0.5, rgb(90, 65, 45)}, {1, rgb(40, 28, 20)}});
    // Hangs down the middle of the trunk, which is 78 wide, and so has to be drawn after it.
    vine(cr, rng, x + 39, 0, 300, rgb(30, 60, 30), rgb(60, 120, 60));
  }
}

// The dusk sky seen through the canopy, with a rising moon.
TV_SCENE_PICTURE(sceneBackApebit, "sprBackApebit", 768, 160) {
  // At 160 units this sky is 10 higher than the opening of the jungle picture, so it reaches
  // behind the leaves at the edge.
  vertical(cr, 0, 0, 768, 160,
           {{0, rgb(60, 40, 110)}, {0.6, rgb(230, 120, 90)}, {1, rgb(255, 190, 120)}});
  Rng rng(162);
  stars(cr, rng, 768, 60, 30, rgb(255, 250, 240));
  glow(cr, 520, 95, 90, rgb(255, 230, 180), 0.6);
  disc(cr, 520, 95, 40, rgb(255, 240, 210));
  hills(cr, 768, 160, 138, 10, 0.3, rgb(120, 70, 90), rgb(80, 50, 70));
}

// A time lab: a round portal window, pipes, dials and a control desk.
TV_SCENE_PICTURE(sceneBackTM, "sprBackTM1", 768, 600) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, 768, 600);
  // Without a new subpath the arc would begin with a line from the rectangle's corner and spoil
  // the round hole.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 200, 150, 130, 0, 2 * kPi);
  // Under the even-odd rule this allows drawing everywhere but in the circle. The clip stays for
  // the rest of the picture, so the portal remains transparent through walls, frame and vignette.
  // It keeps the rule it was made with, so the next line can switch back.
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The last row of panels ends at 448, and the floor painted later from 440 covers the excess.
  panels(cr, 0, 0, 768, 440, 64, rgb(110, 90, 70), rgb(60, 45, 35));
  Rng rng(171);
  // Dials and gauges on the right wall.
  for (int i = 0; i < 3; ++i) {
    const double x = 520 + i * 80, y = 110 + (i % 2) * 60;
    disc(cr, x, y, 30, rgb(200, 170, 110));
    disc(cr, x, y, 24, rgb(240, 230, 200));
    setRgb(cr, rgb(60, 30, 20));
    cairo_set_line_width(cr, 3);
    const double a = rng.range(0, 2 * kPi);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * 18, y + std::sin(a) * 18);
    cairo_stroke(cr);
  }
  // Pipes.
  for (int i = 0; i < 3; ++i) {
    const double y = 270 + i * 26;
    vertical(cr, 360, y, 408, 16,
             {{0, rgb(120, 70, 40)}, {0.4, rgb(230, 170, 100)}, {1, rgb(110, 60, 35)}});
  }
  tiledFloor(cr, 768, 440, 600, rgb(70, 55, 45), rgb(120, 95, 75), rgb(40, 30, 25), 8, 5);
  // Desk with glowing buttons.
  fillRect(cr, 560, 380, 208, 220, rgb(70, 50, 40));
  fillRect(cr, 550, 370, 218, 20, rgb(110, 80, 60));
  for (int i = 0; i < 6; ++i) {
    const Rgb c = i % 2 ? rgb(120, 220, 255) : rgb(255, 180, 60);
    disc(cr, 580 + i * 30, 410, 6, c);
    glow(cr, 580 + i * 30, 410, 16, c, 0.6);
  }
  // A radius of 136 around an opening of 130: the frame's stroke covers the opening's edge, and
  // its innermost part falls to the clip.
  porthole(cr, 200, 150, 136, rgb(200, 160, 90));
  vignette(cr, 768, 600, 0.35);
}

// The swirling stream of time behind the portal.
TV_SCENE_PICTURE(sceneBackTMbit, "sprBackTMbit", 400, 300) {
  paintRadial(cr, 200, 150, 5, 200, 150, 230,
              {{0, rgb(255, 255, 255)},
               {0.2, rgb(150, 230, 255)},
               {0.6, rgb(60, 60, 200)},
               {1, rgb(20, 10, 60)}});
  for (int arm = 0; arm < 6; ++arm) {
    setRgb(cr, rgb(200, 240, 255), 0.45);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 80; ++i) {
      // An arm turns by almost 5 radians while its radius grows from 10 to 207.5. The factor 0.75
      // in y matches the picture's 400 x 300 shape.
      const double t = i / 80.0, a = arm * kPi / 3 + t * 5;
      const double r = 10 + t * 200;
      const double x = 200 + std::cos(a) * r, y = 150 + std::sin(a) * r * 0.75;
      if (i == 0) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
    cairo_stroke(cr);
  }
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6, r = 90 + (i % 3) * 30;
    setRgb(cr, rgb(255, 255, 255), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, 200 + std::cos(a) * r, 150 + std::sin(a) * r * 0.75, 9, 0, 2 * kPi);
    cairo_stroke(cr);
  }
}

// [SECTION] Older backgrounds --------------------------------------------------

// A battle field with two platforms, a name plate and a message box.
TV_SCENE_PICTURE(sceneBack3, "sprBack3", 384, 288) {
  vertical(cr, 0, 0, 384, 288,
           {{0, rgb(200, 235, 255)}, {0.45, rgb(240, 250, 230)}, {1, rgb(170, 220, 130)}});
  fillEllipse(cr, 280, 120, 80, 18, rgb(150, 200, 110));
  fillEllipse(cr, 110, 180, 100, 22, rgb(130, 180, 95));
  fillRect(cr, 20, 22, 170, 36, rgb(250, 250, 240));
  setRgb(cr, rgb(70, 70, 70));
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 20, 22, 170, 36);
  cairo_stroke(cr);
  fillRect(cr, 70, 48, 100, 5, rgb(90, 200, 90));
  // Three nested boxes, each 4 units inside the one before, give the message box a dark edge and a
  // red frame.
  fillRect(cr, 8, 196, 368, 86, rgb(60, 60, 80));
  fillRect(cr, 12, 200, 360, 78, rgb(220, 80, 70));
  fillRect(cr, 16, 204, 352, 70, rgb(60, 70, 110));
}

// A green screen of a handheld: a field with trees, a hut and clouds in
// four greens, drawn in blocks.
TV_SCENE_PICTURE(sceneBack2, "sprBack2", 284, 214) {
  // Without antialiasing an edge pixel is either painted or not, so no blended shades appear
  // beside the four greens. Index 0 of the table is the darkest and 3 the lightest.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const Rgb g[] = {rgb(15, 56, 15), rgb(48, 98, 48), rgb(139, 172, 15), rgb(155, 188, 15)};
  auto block = [&](int shade, double x, double y, double w, double h) {
    fillRect(cr, x, y, w, h, g[shade]);
  };
  block(3, 0, 0, 284, 214);
  block(2, 0, 120, 284, 94);
  // Clouds and sun.
  const double clouds[][2] = {{20, 24}, {150, 40}};
  for (const auto& c : clouds) {
    block(2, c[0], c[1], 40, 6);
    block(2, c[0] + 8, c[1] - 6, 24, 6);
  }
  block(2, 228, 20, 20, 20);
  block(2, 224, 26, 28, 8);
  // Hills along the horizon.
  for (int x = 0; x < 284; x += 24) block(1, x, 110 + (x / 24 % 3) * 3, 18, 12);
  // Trees.
  for (const double x : {18.0, 60.0, 214.0, 250.0}) {
    // Trunk, crown, top and a dark spot. The order matters: the crown reaches down to 112 and
    // covers the trunk's first two units.
    block(0, x + 6, 110, 4, 16);
    block(1, x, 92, 16, 20);
    block(1, x + 3, 86, 10, 6);
    block(0, x + 2, 104, 4, 4);
  }
  // A hut.
  block(1, 120, 96, 40, 28);
  block(0, 114, 90, 52, 8);
  block(0, 122, 84, 36, 6);
  // The door's foot is at 124, where the path below begins.
  block(3, 136, 108, 8, 16);
  block(3, 126, 102, 6, 6);
  // Path and grass tufts.
  block(3, 136, 124, 8, 72);
  for (int i = 0; i < 14; ++i) block(1, 10 + (i * 53) % 270, 140 + (i * 29) % 50, 4, 3);
  block(0, 0, 196, 284, 18);
}

// A city skyline at dusk.
TV_SCENE_PICTURE(sceneBack4, "sprBack4", 668, 501) {
  vertical(cr, 0, 0, 668, 501,
           {{0, rgb(40, 30, 90)}, {0.6, rgb(230, 120, 120)}, {1, rgb(60, 40, 70)}});
  Rng rng(181);
  for (double x = 0; x < 668; x += rng.range(30, 60)) {
    const double w = rng.range(28, 55), h = rng.range(120, 300);
    // A building reaches down to the picture's foot at 501, so none of them can float. The street
    // painted at the end covers the part below 420.
    fillRect(cr, x, 420 - h, w, h + 81, rgb(35, 30, 55));
    for (double wy = 430 - h; wy < 410; wy += 14) {
      for (double wx = x + 5; wx < x + w - 6; wx += 10) {
        // One draw per window, lit or not; about 4 in 10 are lit. The limits of the loops keep a
        // margin to the walls: a building 40 wide gets windows at 5, 15 and 25.
        if (rng.unit() < 0.4) {
          fillRect(cr, wx, wy, 5, 7, rgb(255, 220, 130), 0.9);
        }
      }
    }
  }
  vertical(cr, 0, 420, 668, 81, {{0, rgb(40, 35, 50)}, {1, rgb(20, 18, 28)}});
}

// Desert dunes with a pyramid.
TV_SCENE_PICTURE(sceneBack5, "sprBack5", 256, 192) {
  vertical(cr, 0, 0, 256, 192, {{0, rgb(120, 180, 240)}, {1, rgb(250, 220, 170)}});
  disc(cr, 200, 40, 14, rgb(255, 250, 220));
  setRgb(cr, rgb(210, 170, 100));
  polyPath(cr, {{70, 130}, {120, 70}, {170, 130}});
  cairo_fill(cr);
  setRgb(cr, rgb(170, 130, 70));
  // A darker triangle over the right part shares the tip and the right corner, which gives the
  // pyramid a side in shade.
  polyPath(cr, {{120, 70}, {170, 130}, {130, 130}});
  cairo_fill(cr);
  hills(cr, 256, 192, 140, 8, 0.5, rgb(240, 200, 130), rgb(200, 150, 90));
}

// A beach with the sea at noon.
TV_SCENE_PICTURE(sceneBack8, "sprBack8", 612, 404) {
  vertical(cr, 0, 0, 612, 200, {{0, rgb(60, 150, 230)}, {1, rgb(180, 225, 250)}});
  Rng rng(191);
  for (int i = 0; i < 4; ++i) {
    // Flat clouds of one height.
    const double cw = rng.range(120, 200), cy = rng.range(10, 100), cx = rng.range(-50, 500);
    cloud(cr, rng, cx, cy, cw, 40, rgb(255, 255, 255), rgb(210, 225, 240), 1);
  }
  // Sky, sea and sand meet at 200 and 300 without overlap, so a change to one band's height has to
  // move its neighbour.
  water(cr, rng, 612, 200, 300, rgb(40, 140, 200), rgb(30, 110, 170), rgb(255, 255, 255));
  vertical(cr, 0, 300, 612, 104, {{0, rgb(245, 225, 170)}, {1, rgb(220, 190, 130)}});
}

// A snowy field with pines.
TV_SCENE_PICTURE(sceneBack6, "sprBack6", 384, 253) {
  vertical(cr, 0, 0, 384, 253, {{0, rgb(150, 180, 220)}, {1, rgb(230, 240, 250)}});
  Rng rng(201);
  ridge(cr, rng, 384, 253, 120, 30, 0.5, rgb(240, 245, 255), rgb(190, 205, 230));
  for (double x = 10; x < 384; x += rng.range(25, 45)) {
    // The height is drawn in a statement of its own, ahead of the draw for the foot in the call
    // below. The feet lie between 190 and 210, and the snow painted last from 200 buries the lower
    // ones.
    const double height = rng.range(50, 80);
    pine(cr, x, 190 + rng.range(0, 20), height, rgb(40, 80, 70));
  }
  vertical(cr, 0, 200, 384, 53, {{0, rgb(245, 250, 255)}, {1, rgb(210, 220, 240)}});
}

// Green hills below a hilltop castle.
TV_SCENE_PICTURE(sceneBack7, "sprBack7", 548, 403) {
  vertical(cr, 0, 0, 548, 403, {{0, rgb(100, 170, 240)}, {1, rgb(220, 240, 250)}});
  Rng rng(211);
  hills(cr, 548, 403, 200, 25, 0.2, rgb(120, 180, 100), rgb(80, 140, 70));
  // At x 380 the hill behind has its crest at about 185, so a base of 190 sets the castle slightly
  // into the ground.
  castle(cr, 380, 190, 110, rgb(110, 110, 130));
  hills(cr, 548, 403, 300, 20, 1.7, rgb(100, 170, 80), rgb(60, 120, 50));
}

// [SECTION] Holders, default image, logo ---------------------------------------

// The holders start fully transparent.
TV_ART_JOB(sceneHolders) {
  for (const char* name : {"sprFspriteHold", "sprFspriteHold0", "sprFspriteHold2",
                           "sprFspriteHold3", "sprFspriteHold4"}) {
    ArtImage img(name, 1, 512, 512);
    // The first failed write ends the job; holders written before it stay on disk.
    if (!save(img, artDir)) return false;
  }
  return true;
}

// The picture of a character paired with itself, a data file beside the art
// ("Other/nolicencedchars.png", 512 x 512): a shaded stand-in figure with a
// question mark, drawn as a fusion picture stands, the figure's foot near the
// bottom.
TV_ART_JOB(sceneSameCharacterPicture) {
  constexpr int size = 512;
  // Uses a surface of its own instead of an ArtImage, because the result is a plain PNG under a
  // given name outside the art directory.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // Shadow on the ground.
  cairo_save(cr);
  cairo_translate(cr, 256, 470);
  cairo_scale(cr, 1, 0.18);
  cairo_arc(cr, 0, 0, 120, 0, 2 * kPi);
  // Undoes the flattening; the path made under it stays and is filled afterwards.
  cairo_restore(cr);
  setRgb(cr, rgb(0, 0, 0), 0.22);
  cairo_fill(cr);
  // Body, then head, in a cool gradient with a dark outline.
  cairo_move_to(cr, 150, 462);
  cairo_curve_to(cr, 150, 330, 190, 262, 256, 262);
  cairo_curve_to(cr, 322, 262, 362, 330, 362, 462);
  cairo_close_path(cr);
  // Keeps the head from being joined to the body by a line, so that both share one path, one
  // gradient and one outline.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 256, 170, 86, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 80, 0, 462);
  addStops(p, {{0, rgb(150, 160, 200)}, {1, rgb(70, 78, 120)}});
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setRgb(cr, rgb(30, 30, 50));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The question mark on the head.
  setRgb(cr, ui::kGold);
  ui::centredText(cr, "?", 256, 172, 120);
  // The surface has its own reference and outlives the context, so it can still be written below.
  cairo_destroy(cr);
  std::error_code ec;
  // artDir must not end in a slash, since parent_path would then strip the slash alone and the
  // folder would land inside the art directory. main passes a path without one.
  const std::filesystem::path dir = artDir.parent_path() / "Other";
  std::filesystem::create_directories(dir, ec);
  // If the directory cannot be made, the write is not tried. Either way the surface is released
  // before the result is returned.
  const bool ok =
      !ec && cairo_surface_write_to_png(surface, (dir / "nolicencedchars.png").c_str()) ==
                 CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

// The scene kind's own image: a soft framed card.
TV_SCENE_PICTURE(sceneDefault, "sprSceneDefault", 256, 256) {
  // This picture also fills the spare frames of the chooser.
  vertical(cr, 0, 0, 256, 256, {{0, rgb(60, 70, 120)}, {1, rgb(130, 90, 150)}});
  Rng rng(221);
  stars(cr, rng, 256, 256, 30, rgb(255, 255, 255));
  setRgb(cr, rgb(255, 255, 255), 0.5);
  cairo_set_line_width(cr, 4);
  cairo_rectangle(cr, 8, 8, 240, 240);
  cairo_stroke(cr);
}

// The small watermark logo; its lower 30 units are clear, so it ends on the
// line the layout puts 30 units above its foot.
TV_SCENE_PICTURE(sceneLogoS, "sprLogoS", 220, 90) {
  const double x = 4, y = 6, w = 212, h = 50, r = 25;
  cairo_new_sub_path(cr);
  // The radius is half the height, so two half circles form the ends; cairo joins the second arc
  // to the first by a straight line, and closing the path adds the other long side.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, kPi / 2);
  cairo_arc(cr, x + r, y + r, r, kPi / 2, 1.5 * kPi);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  addStops(p, {{0, rgb(70, 60, 140)}, {1, rgb(35, 25, 80)}});
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setRgb(cr, rgb(255, 255, 255), 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Two interlocking rings: the fusion mark.
  cairo_set_line_width(cr, 4);
  setRgb(cr, rgb(255, 120, 90));
  // The centres are 14 apart and the radii 11, so the rings overlap. Each is stroked on its own
  // for its colour, which also keeps the second arc from being joined to the first.
  cairo_arc(cr, 32, 31, 11, 0, 2 * kPi);
  cairo_stroke(cr);
  setRgb(cr, rgb(90, 200, 255));
  cairo_arc(cr, 46, 31, 11, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 17);
  setRgb(cr, rgb(255, 255, 255));
  // For text the current point is the left end of the baseline and not the top of the letters.
  cairo_move_to(cr, 66, 29);
  cairo_show_text(cr, "TESSARO");
  cairo_set_font_size(cr, 13);
  setRgb(cr, rgb(255, 215, 120));
  cairo_move_to(cr, 67, 46);
  cairo_show_text(cr, "VINDLE  FUSION");
}

}  // namespace

// [SECTION] Background chooser ---------------------------------------------------

// Tiles of the chooser: 200 x 180, origin at the centre.
constexpr int kTileW = 200, kTileH = 180;

// Ties a picture's drawing function to the size it was written for. The size must match the one
// given to TV_SCENE_PICTURE, since the tile's scale is worked out from it.
struct Thumbnail {
  void (*draw)(cairo_t*);
  double w, h;  // the picture's size
};

// Frame 1 to 18 of the tile image, in the chooser's order.
const Thumbnail kThumbnails[] = {
    {sceneZoomBackDraw, 768, 720},    {sceneGVBackDraw, 768, 576},
    {sceneBackApeDraw, 768, 600},     {sceneBackQuorbDraw, 768, 620},
    {sceneWenloBackDraw, 768, 576},   {sceneDrevoBackDraw, 768, 620},
    {sceneZerv4BackDraw, 768, 600},   {sceneDragonBackDraw, 768, 576},
    {scenePellorBackDraw, 768, 576},  {sceneBackTMDraw, 768, 600},
    {sceneThaskBackDraw, 768, 620},   {sceneOrskBackDraw, 768, 576},
    {sceneYandrelBackDraw, 768, 660}, {sceneNimbusBackDraw, 768, 576},
    {sceneLumiraBackDraw, 768, 576},  {sceneTornyBackDraw, 768, 576},
    {sceneTornyOPBackDraw, 768, 576}, {sceneBack2Draw, 284, 214},
};

// The tile's card: its rounded outline as the current path.
void tilePath(cairo_t* cr) {
  // An inset of 6 on all sides leaves a card of 188 x 168 and room for the rim's stroke.
  ui::roundedRect(cr, 6, 6, kTileW - 12, kTileH - 12, 14);
}

// A picture scaled to cover the card, clipped to it, then the card's rim.
void thumbnailTile(cairo_t* cr, const Thumbnail& t) {
  // Besides clip and scale this saves the whole drawing state, so line caps, fill rules,
  // antialiasing or a clip that a picture leaves behind do not reach the rim.
  cairo_save(cr);
  tilePath(cr);
  cairo_clip(cr);
  // The larger of the two ratios fills the card, and what sticks out is clipped. A 768 x 576
  // picture gets 168 / 576, about 0.29, and becomes 224 x 168, so 18 units are lost at each side.
  const double s = std::max((kTileW - 12) / t.w, (kTileH - 12) / t.h);
  cairo_translate(cr, kTileW / 2.0 - t.w * s / 2, kTileH / 2.0 - t.h * s / 2);
  cairo_scale(cr, s, s);
  t.draw(cr);
  cairo_restore(cr);
  // The clip used up the first outline, so it is built again for the rim. It is stroked twice, a
  // wide pale line and a thin dark one along its middle.
  tilePath(cr);
  setRgb(cr, ui::kPaper);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  setRgb(cr, ui::kInk, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// "No background": the plain room colour with a crossed-out frame.
void noneTile(cairo_t* cr) {
  tilePath(cr);
  setRgb(cr, rgb(226, 232, 242));
  cairo_fill_preserve(cr);
  setRgb(cr, ui::kPaper);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  setRgb(cr, ui::kInkLight, 0.85);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  ui::roundedRect(cr, 60, 42, 80, 64, 8);
  cairo_stroke(cr);
  // The bar runs from lower left to upper right and passes the frame's corners by 8 units at both
  // ends.
  cairo_move_to(cr, 52, 114);
  cairo_line_to(cr, 148, 34);
  cairo_stroke(cr);
  setRgb(cr, ui::kInk);
  ui::centredText(cr, "NONE", kTileW / 2.0, 140, 24);
}

// Frame 0 is the empty choice, 1 to 18 the pictures and 19 to 24 the default image. The frame
// number follows the order of kThumbnails, so a new entry in the middle moves those after it. The
// table may hold at most 24 entries, or the loop would ask for a frame beyond the 25.
TV_ART_JOB(sceneChooserTiles) {
  ArtImage tiles("sprBGSelect", 25, kTileW, kTileH, kTileW / 2, kTileH / 2);
  noneTile(tiles.frame(0));
  int frame = 1;
  for (const Thumbnail& t : kThumbnails) thumbnailTile(tiles.frame(frame++), t);
  // Fills the spare frames, so none of the 25 stays blank.
  const Thumbnail defaultImage{sceneDefaultDraw, 256, 256};
  while (frame < 25) thumbnailTile(tiles.frame(frame++), defaultImage);
  return save(tiles, artDir);
}

// The change-background button: a round face with a small landscape card.
TV_ART_JOB(sceneChangeBGButton) {
  constexpr int size = 96;
  ArtImage button("sprChangeBG", 1, size, size);
  cairo_t* cr = button.frame(0);
  ui::roundButtonFace(cr, size, ui::kInkLight, ui::kInk);
  ui::roundedRect(cr, 24, 28, 48, 38, 6);
  setRgb(cr, rgb(120, 190, 255));
  cairo_fill_preserve(cr);
  setRgb(cr, ui::kPaper);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The hills stay within the card, which reaches from 24 to 72 and from 28 to 66, so no clip is
  // needed.
  polyPath(cr, {{26, 64}, {40, 46}, {50, 56}, {58, 48}, {70, 64}});
  setRgb(cr, rgb(60, 140, 80));
  cairo_fill(cr);
  cairo_arc(cr, 60, 38, 5, 0, 2 * kPi);
  setRgb(cr, ui::kGold);
  cairo_fill(cr);
  return save(button, artDir);
}

}  // namespace tv::artgen
