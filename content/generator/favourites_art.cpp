// Art of the favourites: the star (off and on), the favourites button, the
// list's own (empty) image, the list rows (normal and pressed), the row badges
// (plain and transformable) and the back button.
#include <cairo.h>

#include <cmath>

#include "content/generator/art_writer.hpp"
#include "content/generator/draw_helpers.hpp"

namespace tv::artgen {

namespace {

using namespace ui;

// A round button face of diameter `size`, filling the image.
void buttonFace(cairo_t* cr, double size) {
  cairo_arc(cr, size / 2, size / 2, size / 2 - 3, 0, 2 * kPi);
  goldRimmed(cr, 0, size, kInkLight, kInk, 3);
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
    rowFace(cr, kRowHeight, pressed, kGoldLight);
    // The badge wells at both ends.
    for (const double wx : {5.0, kRowWidth - kBadgeWidth + 3.0})
      badgeWell(cr, wx, 5, kBadgeWidth - 8, kRowHeight - 10, pressed);
  }

  ArtImage badges("sprVRNSSprite", 2, kBadgeWidth, kBadgeHeight);
  constexpr double bx = kBadgeWidth / 2.0 - 1, by = kBadgeHeight / 2.0;
  plainBadge(badges.frame(0), bx, by);
  powerBadge(badges.frame(1), bx, by, {17, 4, 5, 18, 18, 26, kInk});

  return list.write(artDir) && rows.write(artDir) && badges.write(artDir);
}

}  // namespace tv::artgen
