// Art of the favourites: the star (off and on), the favourites button, the
// list's own (empty) image, the list rows (normal and pressed), the row badges
// (plain and transformable) and the back button.
#include <cairo.h>

#include <cmath>

#include "content/generator/art_writer.hpp"

namespace tv::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r, g, b;
};

constexpr Rgb kInk{0.13, 0.16, 0.30};
constexpr Rgb kInkLight{0.24, 0.29, 0.50};
constexpr Rgb kGold{0.98, 0.76, 0.20};
constexpr Rgb kGoldDeep{0.86, 0.55, 0.08};
constexpr Rgb kGoldLight{1.0, 0.93, 0.62};
constexpr Rgb kPaper{0.97, 0.97, 0.99};
constexpr Rgb kPaperShade{0.86, 0.88, 0.94};
constexpr Rgb kGrey{0.62, 0.65, 0.74};

void setRgb(cairo_t* cr, Rgb c, double a = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// A five-pointed star centred on (cx, cy), point up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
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

// A round button face of diameter `size`, filling the image.
void buttonFace(cairo_t* cr, double size) {
  cairo_arc(cr, size / 2, size / 2, size / 2 - 3, 0, 2 * kPi);
  verticalGradient(cr, 0, size, kInkLight, kInk);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  setRgb(cr, kGold);
  cairo_stroke(cr);
}

// A lightning bolt in the box (x, y, w, h).
void bolt(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x + 0.62 * w, y);
  cairo_line_to(cr, x + 0.12 * w, y + 0.56 * h);
  cairo_line_to(cr, x + 0.46 * w, y + 0.56 * h);
  cairo_line_to(cr, x + 0.34 * w, y + h);
  cairo_line_to(cr, x + 0.88 * w, y + 0.40 * h);
  cairo_line_to(cr, x + 0.54 * w, y + 0.40 * h);
  cairo_close_path(cr);
}

constexpr int kButton = 96;  // star, favourites and back buttons, origin at the centre

// Rows stand 54 apart; the art is 53 high so that no point lies on two rows.
// Each end keeps 50 units for a badge.
constexpr int kRowWidth = 620, kRowHeight = 53;
constexpr int kBadgeWidth = 50, kBadgeHeight = 53;

}  // namespace

TV_ART_JOB(favouritesButtons) {
  constexpr double c = kButton / 2.0;
  ArtImage star("sprStar", 2, kButton, kButton, kButton / 2, kButton / 2);
  // Off: a grey outlined star on the button face.
  cairo_t* off = star.frame(0);
  buttonFace(off, kButton);
  starPath(off, c, c + 2, 32, 13);
  setRgb(off, kInk, 0.6);
  cairo_fill_preserve(off);
  cairo_set_line_width(off, 3.5);
  cairo_set_line_join(off, CAIRO_LINE_JOIN_ROUND);
  setRgb(off, kGrey);
  cairo_stroke(off);
  // On: a filled gold star.
  cairo_t* on = star.frame(1);
  buttonFace(on, kButton);
  starPath(on, c, c + 2, 34, 14);
  cairo_pattern_t* glow = cairo_pattern_create_radial(c - 6, c - 8, 2, c, c, 36);
  cairo_pattern_add_color_stop_rgb(glow, 0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(glow, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(on, glow);
  cairo_pattern_destroy(glow);
  cairo_fill_preserve(on);
  cairo_set_line_width(on, 2.5);
  cairo_set_line_join(on, CAIRO_LINE_JOIN_ROUND);
  setRgb(on, Rgb{0.55, 0.30, 0.02});
  cairo_stroke(on);

  // The favourites button: a small star over three list lines.
  ArtImage get("sprStarGet", 1, kButton, kButton, kButton / 2, kButton / 2);
  cairo_t* g = get.frame(0);
  buttonFace(g, kButton);
  starPath(g, c, 33, 17, 7);
  setRgb(g, kGold);
  cairo_fill(g);
  cairo_set_line_width(g, 6);
  cairo_set_line_cap(g, CAIRO_LINE_CAP_ROUND);
  setRgb(g, kPaper);
  for (int i = 0; i < 3; ++i) {
    const double ly = 55 + 10.0 * i;
    cairo_move_to(g, 28, ly);
    cairo_line_to(g, kButton - 28, ly);
  }
  cairo_stroke(g);

  // The back button: an arrow pointing left.
  ArtImage back("sprBackButtonFav", 1, kButton, kButton, kButton / 2, kButton / 2);
  cairo_t* b = back.frame(0);
  buttonFace(b, kButton);
  cairo_set_line_width(b, 8);
  cairo_set_line_cap(b, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(b, CAIRO_LINE_JOIN_ROUND);
  setRgb(b, kPaper);
  cairo_move_to(b, 68, c);
  cairo_line_to(b, 30, c);
  cairo_move_to(b, 46, c - 16);
  cairo_line_to(b, 30, c);
  cairo_line_to(b, 46, c + 16);
  cairo_stroke(b);

  return star.write(artDir) && get.write(artDir) && back.write(artDir);
}

TV_ART_JOB(favouritesList) {
  // The list's own image is empty and tiny: the rows centre on the list's x.
  ArtImage list("sprFavScroll", 1, 2, 2);

  ArtImage rows("sprScrollBarFav", 2, kRowWidth, kRowHeight);
  for (int i = 0; i < 2; ++i) {
    const bool pressed = i == 1;
    cairo_t* cr = rows.frame(i);
    roundedRect(cr, 1, 1, kRowWidth - 2, kRowHeight - 2, 14);
    if (pressed) {
      verticalGradient(cr, 0, kRowHeight, kGoldLight, kGold);
    } else {
      verticalGradient(cr, 0, kRowHeight, kPaper, kPaperShade);
    }
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setRgb(cr, pressed ? kGoldDeep : Rgb{0.70, 0.73, 0.82});
    cairo_stroke(cr);
    // The badge wells at both ends.
    for (const double wx : {5.0, kRowWidth - kBadgeWidth + 3.0}) {
      roundedRect(cr, wx, 5, kBadgeWidth - 8, kRowHeight - 10, 10);
      setRgb(cr, pressed ? kGoldDeep : kInkLight, pressed ? 0.35 : 0.14);
      cairo_fill(cr);
    }
  }

  ArtImage badges("sprVRNSSprite", 2, kBadgeWidth, kBadgeHeight);
  constexpr double bx = kBadgeWidth / 2.0 - 1, by = kBadgeHeight / 2.0;
  cairo_t* plain = badges.frame(0);
  cairo_arc(plain, bx, by, 5, 0, 2 * kPi);
  setRgb(plain, kInkLight, 0.35);
  cairo_fill(plain);
  cairo_t* power = badges.frame(1);
  cairo_arc(power, bx, by, 17, 0, 2 * kPi);
  cairo_pattern_t* glow = cairo_pattern_create_radial(bx - 4, by - 5, 1, bx, by, 18);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.97, 0.70);
  cairo_pattern_add_color_stop_rgb(glow, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(power, glow);
  cairo_pattern_destroy(glow);
  cairo_fill_preserve(power);
  cairo_set_line_width(power, 1.5);
  setRgb(power, Rgb{0.55, 0.30, 0.02});
  cairo_stroke(power);
  bolt(power, bx - 9, by - 13, 18, 26);
  setRgb(power, kPaper);
  cairo_fill_preserve(power);
  cairo_set_line_width(power, 1.2);
  setRgb(power, kInk);
  cairo_stroke(power);

  return list.write(artDir) && rows.write(artDir) && badges.write(artDir);
}

}  // namespace tv::artgen
