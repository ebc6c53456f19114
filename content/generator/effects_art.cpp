// Art of the reveal and the transformation sequences: the power-up and skip
// buttons, the level labels, the build-up flames and the front and back
// auras, thunder, burst, flash, the level-3 background and spin, the reveal's
// spin and glow, the two lightnings and the two dark layers.
//
// [SECTION] Shared pieces: random numbers, glows, flame tongues, bolts
// [SECTION] Buttons and labels
// [SECTION] Flames and auras
// [SECTION] Thunder, burst, flash, level-3 background and spin
// [SECTION] Reveal spin and glow
// [SECTION] Lightning
// [SECTION] Dark layers
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/generator/art_writer.hpp"
#include "content/generator/draw_helpers.hpp"

namespace tv::artgen {

namespace {

using namespace ui;

// [SECTION] Shared pieces: random numbers, glows, flame tongues, bolts --------

// A small deterministic generator, so that every run draws the same art.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
  double next() {
    s_ = s_ * 1664525u + 1013904223u;
    return (s_ >> 8) / 16777216.0;
  }
  double in(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t s_;
};

struct Glow {
  Rgb core, mid, rim;
};

// Gold of the transformations, a hotter gold, and the blue-white of level 2.
constexpr Glow kGoldGlow{{1.0, 0.99, 0.86}, {1.0, 0.88, 0.30}, {0.98, 0.62, 0.08}};
constexpr Glow kHotGlow{{1.0, 1.0, 0.92}, {1.0, 0.80, 0.22}, {0.95, 0.40, 0.05}};
constexpr Glow kSparkGlow{{0.95, 1.0, 1.0}, {0.60, 0.88, 1.0}, {0.30, 0.55, 1.0}};

// A soft round glow: the colour at the centre falling to nothing at radius r.
void radialGlow(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.35, inner.r, inner.g, inner.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0.7, outer.r, outer.g, outer.b, alpha * 0.28);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// One flame tongue from a base at (bx, by) of half-width hw up to a tip at
// height h, leaning by `lean` and waving by `wave`.
void tonguePath(cairo_t* cr, double bx, double by, double hw, double h, double lean, double wave) {
  const double tipX = bx + lean, tipY = by - h;
  cairo_move_to(cr, bx - hw, by);
  cairo_curve_to(cr, bx - hw * 1.1, by - h * 0.45, tipX - hw * 0.35 + wave, tipY + h * 0.35, tipX,
                 tipY);
  cairo_curve_to(cr, tipX + hw * 0.35 + wave, tipY + h * 0.35, bx + hw * 1.1, by - h * 0.45,
                 bx + hw, by);
  cairo_close_path(cr);
}

// Fills the current path with a vertical gradient from the base colour at
// the bottom to the tip colour at the top.
void flameFill(cairo_t* cr, double top, double bottom, Rgb base, Rgb tip, double baseAlpha,
               double tipAlpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, bottom, 0, top);
  cairo_pattern_add_color_stop_rgba(p, 0, base.r, base.g, base.b, baseAlpha);
  cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, baseAlpha * 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, tip.r, tip.g, tip.b, tipAlpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A jagged bolt from a to b with `forks` side branches; drawn as a wide soft
// glow, a narrower coloured line and a white core.
struct Pt {
  double x, y;
};
std::vector<Pt> boltPoints(Dice& d, Pt a, Pt b, int segments, double jag) {
  std::vector<Pt> pts{a};
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
  for (int i = 1; i < segments; ++i) {
    const double t = static_cast<double>(i) / segments;
    const double off = d.in(-jag, jag) * len;
    pts.push_back({a.x + dx * t + nx * off, a.y + dy * t + ny * off});
  }
  pts.push_back(b);
  return pts;
}

void strokePoints(cairo_t* cr, const std::vector<Pt>& pts, Rgb c, double width, double alpha) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void bolt(cairo_t* cr, Dice& d, Pt a, Pt b, const Glow& g, double width, int forks) {
  const std::vector<Pt> pts = boltPoints(d, a, b, 7, 0.12);
  strokePoints(cr, pts, g.rim, width * 5, 0.12);
  strokePoints(cr, pts, g.mid, width * 2.6, 0.35);
  strokePoints(cr, pts, g.mid, width * 1.4, 0.85);
  strokePoints(cr, pts, g.core, width * 0.6, 1);
  for (int f = 0; f < forks; ++f) {
    const auto pick = static_cast<std::size_t>(d.next() * static_cast<double>(pts.size() - 2));
    const Pt from = pts[1 + pick];
    const double ang = std::atan2(b.y - a.y, b.x - a.x) + d.in(-1.1, 1.1);
    const double len = std::hypot(b.x - a.x, b.y - a.y) * d.in(0.2, 0.4);
    const Pt to{from.x + std::cos(ang) * len, from.y + std::sin(ang) * len};
    const std::vector<Pt> fork = boltPoints(d, from, to, 4, 0.15);
    strokePoints(cr, fork, g.rim, width * 2.4, 0.15);
    strokePoints(cr, fork, g.mid, width * 0.9, 0.8);
    strokePoints(cr, fork, g.core, width * 0.35, 1);
  }
}

// [SECTION] Buttons and labels ---------------------------------------------------

constexpr int kPowerButton = 120;  // power-up and skip buttons, origin at the centre

void buttonDisc(cairo_t* cr, double size, Rgb top, Rgb bottom, Rgb rim) {
  const double c = size / 2;
  // A soft halo under the face.
  radialGlow(cr, c, c, c, rim, rim, 0.55);
  cairo_arc(cr, c, c, c - 10, 0, 2 * kPi);
  verticalGradient(cr, 10, size - 10, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  setRgb(cr, rim);
  cairo_stroke(cr);
  // A glossy highlight across the top.
  cairo_save(cr);
  cairo_translate(cr, c, c - size * 0.2);
  cairo_scale(cr, size * 0.3, size * 0.13);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
}

// A gold bolt with an ink outline in the box (x, y, w, h).
void goldBolt(cairo_t* cr, double x, double y, double w, double h) {
  boltPath(cr, x, y, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setRgb(cr, Rgb{0.40, 0.20, 0.02});
  cairo_stroke(cr);
}

// Frame 0 powers up to level 1, frames 1 and 2 to levels 2 and 3 (one, two
// and three bolts); frame 3 opens the profile page.
void powerUpFrame(cairo_t* cr, int frame) {
  const double s = kPowerButton, c = s / 2;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  const Rgb tops[] = {
      {0.30, 0.36, 0.70}, {0.98, 0.62, 0.18}, {0.95, 0.36, 0.12}, {0.52, 0.30, 0.78}};
  const Rgb bottoms[] = {kInk, {0.70, 0.28, 0.04}, {0.62, 0.10, 0.10}, {0.22, 0.10, 0.42}};
  buttonDisc(cr, s, tops[frame], bottoms[frame], frame == 3 ? kPaper : kGold);
  if (frame < 3) {
    const int bolts = frame + 1;
    const double bw = bolts == 1 ? 40 : bolts == 2 ? 30 : 24;
    const double gap = bw * 0.72;
    const double x0 = c - (gap * (bolts - 1) + bw) / 2;
    for (int i = 0; i < bolts; ++i) goldBolt(cr, x0 + gap * i, 26, bw, 50);
    setRgb(cr, kPaper);
    centredText(cr, frame == 0 ? "POWER" : "LV " + std::to_string(frame + 1), c, 90, 15);
    return;
  }
  // A page with an arrow leaving it, and the words under it.
  roundedRect(cr, c - 20, 22, 34, 42, 5);
  setRgb(cr, kPaper);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  setRgb(cr, Rgb{0.52, 0.30, 0.78});
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, c - 14, 33 + 9.0 * i);
    cairo_line_to(cr, c + 6, 33 + 9.0 * i);
  }
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  setRgb(cr, kGold);
  cairo_move_to(cr, c + 2, 52);
  cairo_line_to(cr, c + 24, 30);
  cairo_stroke(cr);
  cairo_move_to(cr, c + 10, 28);
  cairo_line_to(cr, c + 26, 28);
  cairo_line_to(cr, c + 26, 44);
  cairo_stroke(cr);
  setRgb(cr, kPaper);
  centredText(cr, "OPEN THE", c, 80, 13);
  centredText(cr, "PAGE", c, 96, 13);
}

void skipFrame(cairo_t* cr) {
  const double s = kPowerButton, c = s / 2;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  buttonDisc(cr, s, Rgb{0.96, 0.96, 1.0}, Rgb{0.74, 0.78, 0.90}, kGold);
  setRgb(cr, kInk);
  for (int i = 0; i < 2; ++i) {
    const double x = c - 22 + 20.0 * i;
    cairo_move_to(cr, x, 32);
    cairo_line_to(cr, x + 22, 50);
    cairo_line_to(cr, x, 68);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_rectangle(cr, c + 20, 32, 6, 36);
  cairo_fill(cr);
  centredText(cr, "SKIP", c, 88, 16);
}

constexpr int kLabelWidth = 232, kLabelHeight = 56;  // origin at the centre

void levelLabel(cairo_t* cr, int level) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  const Glow& g = level == 3 ? kHotGlow : kGoldGlow;
  const double w = kLabelWidth, h = kLabelHeight;
  // Soft glow behind the plate.
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2, h / 2);
  cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0.3, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(halo, 0, g.mid.r, g.mid.g, g.mid.b, 0.7);
  cairo_pattern_add_color_stop_rgba(halo, 1, g.rim.r, g.rim.g, g.rim.b, 0);
  cairo_set_source(cr, halo);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  cairo_restore(cr);
  roundedRect(cr, 14, 9, w - 28, h - 18, (h - 18) / 2);
  const Rgb tops[] = {{1.0, 0.93, 0.55}, {1.0, 0.85, 0.35}, {1.0, 0.62, 0.25}};
  const Rgb bottoms[] = {kGoldDeep, {0.90, 0.45, 0.05}, {0.78, 0.18, 0.06}};
  goldRimmed(cr, 9, h - 9, tops[level - 1], bottoms[level - 1], 2.5);
  // Small bolts at both ends, one more per level.
  for (int i = 0; i < level; ++i) {
    goldBolt(cr, 22 + 10.0 * i, 14, 12, 28);
    goldBolt(cr, w - 34 - 10.0 * i, 14, 12, 28);
  }
  const std::string text = "LEVEL " + std::to_string(level);
  setRgb(cr, Rgb{0.35, 0.14, 0.02});
  centredText(cr, text, w / 2 + 1, h / 2 + 1.5, 20);
  setRgb(cr, kPaper);
  centredText(cr, text, w / 2, h / 2, 20);
}

TV_ART_JOB(effectButtons) {
  ArtImage power("sprPUButton2", 4, kPowerButton, kPowerButton, kPowerButton / 2, kPowerButton / 2);
  for (int f = 0; f < 4; ++f) powerUpFrame(power.frame(f), f);
  ArtImage skip("sprSkipButton", 1, kPowerButton, kPowerButton, kPowerButton / 2, kPowerButton / 2);
  skipFrame(skip.frame(0));
  bool ok = power.write(artDir) && skip.write(artDir);
  const char* labels[] = {"sprZervText", "sprZervText2", "sprZervText3"};
  for (int level = 1; level <= 3; ++level) {
    ArtImage label(labels[level - 1], 1, kLabelWidth, kLabelHeight, kLabelWidth / 2,
                   kLabelHeight / 2);
    levelLabel(label.frame(0), level);
    ok = ok && label.write(artDir);
  }
  return ok;
}

// [SECTION] Flames and auras -----------------------------------------------------

// An aura of flames standing on the bottom centre of a w x h frame. `hollow`
// keeps the middle clear (front auras, drawn over the picture); `phase` moves
// the tongues from frame to frame.
struct FlameLook {
  const Glow* glow;
  int tongues;
  double spread;   // half-width of the base as a share of the width
  double reach;    // tallest tongue as a share of the height
  double hollow;   // 0 full, up to 1 for a clear middle
  double density;  // opacity of the body of the flames
  const Glow* sparks = nullptr;
};

// The flames stand on this share of the frame's height; below it they fade.
constexpr double kFlameBase = 0.9;

void flameAura(cairo_t* cr, int w, int h, const FlameLook& look, double phase, std::uint32_t seed) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  Dice d(seed);
  const Glow& g = *look.glow;
  const double cx = w / 2.0, base = h * kFlameBase;
  // A soft body of light behind the tongues.
  cairo_save(cr);
  cairo_translate(cr, cx, base - h * 0.38);
  cairo_scale(cr, w * look.spread * 1.05, h * 0.46);
  cairo_pattern_t* body = cairo_pattern_create_radial(0, 0.2, 0, 0, 0.2, 1);
  const double inner = look.density * (1 - look.hollow);
  cairo_pattern_add_color_stop_rgba(body, 0, g.core.r, g.core.g, g.core.b, inner * 0.8);
  cairo_pattern_add_color_stop_rgba(body, 0.6, g.mid.r, g.mid.g, g.mid.b,
                                    look.density * (0.35 + 0.25 * look.hollow));
  cairo_pattern_add_color_stop_rgba(body, 0.85, g.rim.r, g.rim.g, g.rim.b, look.density * 0.45);
  cairo_pattern_add_color_stop_rgba(body, 1, g.rim.r, g.rim.g, g.rim.b, 0);
  cairo_set_source(cr, body);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_restore(cr);

  // Tongues round the outline, tallest at the top, waving with the phase.
  for (int i = 0; i < look.tongues; ++i) {
    const double t = (i + 0.5) / look.tongues;  // 0 left to 1 right
    const double u = 2 * t - 1;
    const double bx = cx + u * w * look.spread * 0.92;
    const double wobble = std::sin(phase * 2 * kPi + i * 1.7);
    const double height =
        h * look.reach * (0.55 + 0.45 * (1 - u * u)) * (0.82 + 0.18 * wobble) * d.in(0.85, 1.0);
    const double hw = w * look.spread / look.tongues * d.in(1.3, 1.9);
    const double lean = u * w * 0.16 + wobble * hw * 0.6;
    // Every tongue rises from below the frame, so that its foot melts away.
    const double tip = base - h * 0.1 * (1 - u * u) - height;
    const double by = h + 4.0;
    tonguePath(cr, bx, by, hw, by - tip, lean, wobble * hw * 0.5);
    flameFill(cr, tip, by, g.rim, g.mid, look.density * 0.6, 0);
    tonguePath(cr, bx + lean * 0.15, by, hw * 0.5, (by - tip) * 0.75, lean * 0.7, wobble * hw * 0.3);
    flameFill(cr, tip + (by - tip) * 0.25, by, g.core, g.mid, look.density * 0.7, 0);
  }
  // The flames melt into the ground instead of ending on a line.
  cairo_pattern_t* melt = cairo_pattern_create_linear(0, base - h * 0.08, 0, h);
  cairo_pattern_add_color_stop_rgba(melt, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(melt, 1, 0, 0, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source(cr, melt);
  cairo_paint(cr);
  cairo_pattern_destroy(melt);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Rising sparks.
  for (int i = 0; i < 14; ++i) {
    const double sx = cx + d.in(-1, 1) * w * look.spread;
    const double rise = std::fmod(d.next() + phase, 1.0);
    const double sy = base - rise * h * look.reach;
    const Glow& sg = look.sparks ? *look.sparks : g;
    radialGlow(cr, sx, sy, d.in(2.5, 5.0), sg.core, sg.mid, 0.9 * (1 - rise));
  }
}

// An image of `frames` frames of a flame aura, origin at the foot of the flames.
bool writeFlames(const std::filesystem::path& artDir, const char* name, int frames, int w, int h,
                 const FlameLook& look, std::uint32_t seed) {
  ArtImage image(name, frames, w, h, w / 2, static_cast<int>(h * kFlameBase));
  for (int f = 0; f < frames; ++f) {
    flameAura(image.frame(f), w, h, look, static_cast<double>(f) / frames, seed + 7u * f);
  }
  return image.write(artDir);
}

TV_ART_JOB(effectFlames) {
  // Build-up flames of the three controllers.
  const FlameLook controller1{&kGoldGlow, 11, 0.40, 0.92, 0.35, 0.55};
  const FlameLook controller2{&kGoldGlow, 13, 0.42, 0.95, 0.30, 0.65, &kSparkGlow};
  const FlameLook controller3{&kHotGlow, 15, 0.44, 0.98, 0.25, 0.75, &kGoldGlow};
  // Front auras burst over the picture and keep its middle clear; back auras
  // stand full behind it.
  const FlameLook front1{&kGoldGlow, 12, 0.44, 0.95, 0.92, 0.55};
  const FlameLook back1{&kGoldGlow, 9, 0.42, 0.85, 0.1, 0.6};
  const FlameLook front2{&kGoldGlow, 14, 0.45, 0.97, 0.9, 0.6, &kSparkGlow};
  const FlameLook back2{&kSparkGlow, 10, 0.42, 0.88, 0.1, 0.55};
  const FlameLook front3{&kHotGlow, 16, 0.46, 0.98, 0.88, 0.7, &kGoldGlow};
  const FlameLook back3{&kHotGlow, 11, 0.44, 0.9, 0.05, 0.7};
  return writeFlames(artDir, "sprAuraAnm02", 8, 128, 160, controller1, 11) &&
         writeFlames(artDir, "sprAuraAnm02Zerv2", 8, 128, 160, controller2, 21) &&
         writeFlames(artDir, "sprAuraAnm02Zerv3", 8, 128, 160, controller3, 31) &&
         writeFlames(artDir, "sprZervFront", 8, 128, 160, front1, 41) &&
         writeFlames(artDir, "sprZervBack", 1, 128, 160, back1, 51) &&
         writeFlames(artDir, "sprZerv2Front", 8, 128, 160, front2, 61) &&
         writeFlames(artDir, "sprZerv2Back", 1, 128, 160, back2, 71) &&
         writeFlames(artDir, "sprZerv3Front", 8, 150, 190, front3, 81) &&
         writeFlames(artDir, "sprZerv3Back", 1, 150, 190, back3, 91);
}

// [SECTION] Thunder, burst, flash, level-3 background and spin -------------------

// Bolts that leap from the ground out and up around the feet.
bool writeThunder(const std::filesystem::path& artDir, const char* name, const Glow& g,
                  std::uint32_t seed) {
  constexpr int w = 256, h = 96, frames = 6;
  ArtImage image(name, frames, w, h, w / 2, h);
  for (int f = 0; f < frames; ++f) {
    cairo_t* cr = image.frame(f);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    Dice d(seed + 13u * f);
    radialGlow(cr, w / 2.0, h - 6.0, w * 0.32, g.mid, g.rim, 0.35);
    for (int b = 0; b < 5; ++b) {
      const double side = b % 2 == 0 ? -1 : 1;
      const Pt from{w / 2.0 + d.in(-18, 18), h - d.in(2, 10)};
      const Pt to{w / 2.0 + side * d.in(40, w / 2.0 - 8), d.in(6, h * 0.7)};
      bolt(cr, d, from, to, g, d.in(1.6, 2.6), 2);
    }
  }
  return image.write(artDir);
}

bool writeBurst(const std::filesystem::path& artDir) {
  constexpr int w = 256, h = 256, frames = 6;
  ArtImage image("sprTEffect", frames, w, h, w / 2, h * 3 / 4);
  const double cx = w / 2.0, cy = h * 0.75;
  for (int f = 0; f < frames; ++f) {
    cairo_t* cr = image.frame(f);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    const double t = (f + 1.0) / frames;
    const double fadeOut = 1 - 0.75 * t;
    radialGlow(cr, cx, cy, 40 + 80 * t, kHotGlow.core, kHotGlow.mid, fadeOut);
    // Rays that shoot out and thin.
    Dice d(500u + f);
    for (int i = 0; i < 18; ++i) {
      const double a = i * 2 * kPi / 18 + d.in(-0.08, 0.08);
      const double r0 = 16 + 50 * t, r1 = r0 + d.in(40, 90) * (0.6 + t);
      cairo_move_to(cr, cx + std::cos(a - 0.05) * r0, cy + std::sin(a - 0.05) * r0);
      cairo_line_to(cr, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
      cairo_line_to(cr, cx + std::cos(a + 0.05) * r0, cy + std::sin(a + 0.05) * r0);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, kHotGlow.core.r, kHotGlow.core.g, kHotGlow.core.b, fadeOut);
      cairo_fill(cr);
    }
    // A shock ring.
    cairo_arc(cr, cx, cy, 30 + 95 * t, 0, 2 * kPi);
    cairo_set_line_width(cr, 14 * (1 - t) + 3);
    cairo_set_source_rgba(cr, kGoldGlow.mid.r, kGoldGlow.mid.g, kGoldGlow.mid.b, fadeOut);
    cairo_stroke(cr);
  }
  return image.write(artDir);
}

bool writeFlash(const std::filesystem::path& artDir) {
  ArtImage image("sprFlash", 1, 32, 32);
  cairo_t* cr = image.frame(0);
  cairo_set_source_rgba(cr, 1, 0.99, 0.90, 0.88);
  cairo_paint(cr);
  return image.write(artDir);
}

// Drawn in flat yellow at room / 32: only the opacity counts. Soft rays turn
// round the picture's centre over the frames, brighter towards the edges.
bool writeLevel3Background(const std::filesystem::path& artDir) {
  constexpr int frames = 4;
  ArtImage image("sprZerv3BG", frames, 32, 32);
  const double cx = 16, cy = 12.8;
  for (int f = 0; f < frames; ++f) {
    cairo_t* cr = image.frame(f);
    cairo_pattern_t* v = cairo_pattern_create_radial(cx, cy, 2, cx, cy, 24);
    cairo_pattern_add_color_stop_rgba(v, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(v, 1, 1, 1, 1, 0.9);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    for (int i = 0; i < 12; ++i) {
      const double a = i * 2 * kPi / 12 + f * (2 * kPi / 12) / frames;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + std::cos(a - 0.09) * 40, cy + std::sin(a - 0.09) * 40);
      cairo_line_to(cr, cx + std::cos(a + 0.09) * 40, cy + std::sin(a + 0.09) * 40);
      cairo_close_path(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
      cairo_fill(cr);
    }
  }
  return image.write(artDir);
}

// A star of rays with a hot core, origin at the centre.
void rayStar(cairo_t* cr, double size, int rays, const Glow& g, double width, double alpha) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  const double c = size / 2;
  for (int i = 0; i < rays; ++i) {
    const double a = i * 2 * kPi / rays;
    const double len = c * (i % 2 == 0 ? 0.98 : 0.7);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, len);
    cairo_pattern_add_color_stop_rgba(p, 0, g.core.r, g.core.g, g.core.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, g.mid.r, g.mid.g, g.mid.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, g.rim.r, g.rim.g, g.rim.b, 0);
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + std::cos(a - width) * len, c + std::sin(a - width) * len);
    cairo_line_to(cr, c + std::cos(a + width) * len, c + std::sin(a + width) * len);
    cairo_close_path(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  radialGlow(cr, c, c, c * 0.45, g.core, g.mid, alpha);
}

TV_ART_JOB(effectBursts) {
  ArtImage spin("sprZerv3Spin", 1, 96, 96, 48, 48);
  rayStar(spin.frame(0), 96, 12, kHotGlow, 0.11, 0.9);
  return writeThunder(artDir, "sprZerv2Thunder", kSparkGlow, 7) &&
         writeThunder(artDir, "sprZerv3Thunder", kGoldGlow, 17) && writeBurst(artDir) &&
         writeFlash(artDir) && writeLevel3Background(artDir) && spin.write(artDir);
}

// [SECTION] Reveal spin and glow -------------------------------------------------

constexpr Glow kRevealGlow{{1.0, 1.0, 1.0}, {0.62, 1.0, 1.0}, {0.20, 0.78, 1.0}};

TV_ART_JOB(effectReveal) {
  ArtImage spin("sprZervSpin", 1, 256, 256, 128, 128);
  rayStar(spin.frame(0), 256, 16, kRevealGlow, 0.07, 0.75);
  ArtImage glow("sprZervGlow", 1, 128, 128, 64, 64);
  radialGlow(glow.frame(0), 64, 64, 64, kRevealGlow.core, kRevealGlow.mid, 0.85);
  return spin.write(artDir) && glow.write(artDir);
}

// [SECTION] Lightning ------------------------------------------------------------

// Bolts crackling round the body: the body stands in the box (bodyLeft,
// bodyTop) to (bodyRight, bodyBottom), as shares of the image; the bolts run
// along its sides and over its head and leave its middle clear.
struct LightningLook {
  const char* name;
  int w, h;
  double bodyLeft, bodyRight, bodyTop, bodyBottom;
  int bolts;
  const Glow* glow;
  const Glow* second;
};

bool writeLightning(const std::filesystem::path& artDir, const LightningLook& look,
                    std::uint32_t seed) {
  constexpr int frames = 4;
  ArtImage image(look.name, frames, look.w, look.h);
  const double l = look.bodyLeft * look.w, r = look.bodyRight * look.w;
  const double t = look.bodyTop * look.h, b = look.bodyBottom * look.h;
  for (int f = 0; f < frames; ++f) {
    cairo_t* cr = image.frame(f);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    Dice d(seed + 31u * f);
    for (int i = 0; i < look.bolts; ++i) {
      const Glow& g = (i % 3 == 2 && look.second) ? *look.second : *look.glow;
      const int side = (i + f) % 3;  // left, right, over the head
      Pt from, to;
      if (side == 0) {
        from = {l - d.in(4, 14), d.in(t, b * 0.6)};
        to = {l + d.in(-18, 6), from.y + d.in(0.2, 0.45) * (b - t)};
      } else if (side == 1) {
        from = {r + d.in(4, 14), d.in(t, b * 0.6)};
        to = {r + d.in(-6, 18), from.y + d.in(0.2, 0.45) * (b - t)};
      } else {
        from = {d.in(l, (l + r) / 2), t - d.in(6, 0.6 * t)};
        to = {d.in((l + r) / 2, r), t - d.in(0, 0.3 * t)};
      }
      bolt(cr, d, from, to, g, d.in(1.8, 2.8), 1);
    }
  }
  return image.write(artDir);
}

TV_ART_JOB(effectLightning) {
  // Level 2 spans 2 body widths from 0.7 left of the body; level 3 spans 3
  // from 1.2 left; both 1.5 body heights from a third above its top.
  const LightningLook level2{"sprZVLightning", 128,    192, 0.35, 0.85, 0.22, 0.89, 5,
                             &kSparkGlow,      nullptr};
  const LightningLook level3{"sprZerv3Lightning", 192,       192, 0.40, 0.73, 0.22, 0.89, 7,
                             &kSparkGlow,         &kGoldGlow};
  return writeLightning(artDir, level2, 3) && writeLightning(artDir, level3, 9);
}

// [SECTION] Dark layers ----------------------------------------------------------

// One even colour at full opacity (an even layer scales up without seams):
// the layer object sets how dark it draws.
bool writeDark(const std::filesystem::path& artDir, const char* name, Rgb colour) {
  ArtImage image(name, 1, 32, 32);
  cairo_t* cr = image.frame(0);
  setRgb(cr, colour);
  cairo_paint(cr);
  return image.write(artDir);
}

TV_ART_JOB(effectDarkLayers) {
  return writeDark(artDir, "sprDarkOverlay", Rgb{0.06, 0.04, 0.11}) &&
         writeDark(artDir, "sprDarkOverlayQ", Rgb{0.03, 0.07, 0.12});
}

}  // namespace

}  // namespace tv::artgen
