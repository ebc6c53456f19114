// Art of the character selection: list rows and their badges, letter keys,
// the picker tabs with their shadow and badge, the random and swap buttons.
//
// [SECTION] List rows and badges
// [SECTION] Letter keys
// [SECTION] Picker tabs, shadow, badge
// [SECTION] Random and swap buttons
#include <cairo.h>

#include <cmath>
#include <string>

#include "content/generator/art_writer.hpp"
#include "content/generator/draw_helpers.hpp"

namespace tv::artgen {

namespace {

using namespace ui;

// [SECTION] List rows and badges ----------------------------------------------

// Rows stand 54 apart; the art is 53 high so that no point lies on two rows.
constexpr int kRowWidth = 440, kRowHeight = 53;

void drawRow(cairo_t* cr, bool picked) {
  cornerRect(cr, 0, 0, kRowWidth, kRowHeight, 0, 14, 14, 0);
  rowFace(cr, kRowHeight, picked, Rgb{1.0, 0.90, 0.55});
  // The badge well at the left.
  badgeWell(cr, 5, 5, 58, kRowHeight - 10, picked);
  if (picked) {
    // A marker at the right end.
    chevron(cr, kRowWidth - 24, kRowHeight / 2.0, 22, -1);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setRgb(cr, kInk);
    cairo_stroke(cr);
  }
}

// Frames 2 to 5 are the plain row of the older list's sections 2 to 5, told
// apart by the colour of a band at the right end.
void drawSectionRow(cairo_t* cr, Rgb band) {
  drawRow(cr, false);
  cornerRect(cr, kRowWidth - 18, 0, 18, kRowHeight, 0, 14, 14, 0);
  setRgb(cr, band);
  cairo_fill(cr);
}

// The older list's section buttons: a key with the section's number.
constexpr int kSectionButtonWidth = 90, kSectionButtonHeight = 100;

TV_ART_JOB(selectionRows) {
  ArtImage rows("sprScrollBar", 6, kRowWidth, kRowHeight);
  drawRow(rows.frame(0), true);
  drawRow(rows.frame(1), false);
  const Rgb bands[] = {
      {0.35, 0.65, 0.95}, {0.45, 0.80, 0.45}, {0.95, 0.60, 0.30}, {0.75, 0.45, 0.90}};
  for (int k = 0; k < 4; ++k) drawSectionRow(rows.frame(2 + k), bands[k]);

  ArtImage sections("sprGENButton", 5, kSectionButtonWidth, kSectionButtonHeight);
  for (int k = 0; k < 5; ++k) {
    cairo_t* cr = sections.frame(k);
    roundedRect(cr, 2, 2, kSectionButtonWidth - 4, kSectionButtonHeight - 4, 14);
    goldRimmed(cr, 0, kSectionButtonHeight, kInkLight, kInk, 4);
    setRgb(cr, kPaper);
    centredText(cr, std::to_string(k + 1), kSectionButtonWidth / 2.0, kSectionButtonHeight / 2.0,
                44);
  }
  if (!sections.write(artDir)) return false;

  // Drawn at 1.8 times this size over the row's badge well.
  ArtImage badges("sprAllSSprites", 2, 38, 30);
  plainBadge(badges.frame(0), 19, 15);
  powerBadge(badges.frame(1), 19, 15, {13.5, 3, 4, 14, 16, 22, Rgb{0.45, 0.22, 0.0}});
  return rows.write(artDir) && badges.write(artDir);
}

// [SECTION] Letter keys ---------------------------------------------------------

// Letters stand 80 apart across and 60 down; the column ends at y 1060 + 44.
constexpr int kLetterWidth = 60, kLetterHeight = 44;

TV_ART_JOB(selectionLetters) {
  ArtImage letters("sprABCButton", 26, kLetterWidth, kLetterHeight);
  for (int i = 0; i < 26; ++i) {
    cairo_t* cr = letters.frame(i);
    roundedRect(cr, 1.5, 1.5, kLetterWidth - 3, kLetterHeight - 3, 10);
    goldRimmed(cr, 0, kLetterHeight, kInkLight, kInk, 3);
    setRgb(cr, kPaper);
    centredText(cr, std::string(1, static_cast<char>('A' + i)), kLetterWidth / 2.0,
                kLetterHeight / 2.0, 28);
  }
  return letters.write(artDir);
}

// [SECTION] Picker tabs, shadow, badge --------------------------------------------

// The icon (171 x 171) stands with its top-left at the picker's position. The
// left tab reaches 94 units back to the open left list's edge, the right tab
// 56 units on to the open right list's edge; both have an 8-unit rim.
constexpr double kIcon = 171;
constexpr double kRim = 8;
constexpr int kTabHeight = 172;

// Draws a tab whose icon window starts at wx; the handle lies on the side
// given by direction (-1: left of the window, +1: right of it).
void drawTab(cairo_t* cr, double width, double wx, double direction) {
  const double radius = 26;
  if (direction < 0) {
    cornerRect(cr, 0, 0, width, kTabHeight, 0, radius, radius, 0);
  } else {
    cornerRect(cr, 0, 0, width, kTabHeight, radius, 0, 0, radius);
  }
  verticalGradient(cr, 0, kTabHeight, kInkLight, kInk);
  cairo_fill(cr);
  // The window: a soft light backdrop for the character's head.
  roundedRect(cr, wx, 0, kIcon, kIcon, 18);
  cairo_pattern_t* back = cairo_pattern_create_radial(wx + kIcon / 2, kIcon * 0.42, 8,
                                                      wx + kIcon / 2, kIcon / 2, kIcon * 0.72);
  cairo_pattern_add_color_stop_rgb(back, 0, 1.0, 0.98, 0.90);
  cairo_pattern_add_color_stop_rgb(back, 1, 0.70, 0.76, 0.92);
  cairo_set_source(cr, back);
  cairo_pattern_destroy(back);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  setRgb(cr, kGold);
  cairo_stroke(cr);
  // The handle's chevron shows which way the list slides out.
  // On the left tab it sits near the window, where the closed tab shows at the
  // screen's edge.
  const double cx = direction < 0 ? wx - 26 : (wx + kIcon + width) / 2;
  for (int k = 0; k < 2; ++k) {
    chevron(cr, cx + (k == 0 ? -7 : 7) * -direction, kTabHeight / 2.0, 30, -direction);
  }
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setRgb(cr, kGold);
  cairo_stroke(cr);
}

TV_ART_JOB(selectionPickers) {
  // Left picker `objPart2`: handle left of the window, which starts 94 in.
  const int leftWidth = 94 + static_cast<int>(kIcon + kRim);
  ArtImage left("sprPart2", 1, leftWidth, kTabHeight, 94, 0);
  drawTab(left.frame(0), leftWidth, 94, -1);
  // Right picker `objPart1`: window 8 in, handle right of it up to the list's edge.
  const int rightWidth = static_cast<int>(kRim + kIcon) + 56;
  ArtImage right("sprPart1", 1, rightWidth, kTabHeight, static_cast<int>(kRim), 0);
  drawTab(right.frame(0), rightWidth, kRim, +1);

  // Shadow: pure black, its shape in opacity only (it is drawn only over what
  // is there already); a soft blob around the icon window, a little lower.
  ArtImage shadow("sprButtonShadow", 1, 211, 203, 20, 12);
  cairo_t* cr = shadow.frame(0);
  for (int i = 0; i < 10; ++i) {
    const double grow = 10 - i;
    roundedRect(cr, 20 - 6 - grow, 12 + 6 - grow + 2, kIcon + 12 + 2 * grow, kIcon + 4 + 2 * grow,
                20 + grow);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
    cairo_fill(cr);
  }
  // The badge `objNewicon`.
  ArtImage badge("sprNewicon", 1, 64, 30);
  cairo_t* b = badge.frame(0);
  roundedRect(b, 1, 1, 62, 28, 12);
  setRgb(b, Rgb{0.86, 0.14, 0.20});
  cairo_fill_preserve(b);
  cairo_set_line_width(b, 2);
  setRgb(b, kPaper);
  cairo_stroke(b);
  centredText(b, "NEW", 32, 15, 17);
  return left.write(artDir) && right.write(artDir) && shadow.write(artDir) && badge.write(artDir);
}

// [SECTION] Random and swap buttons -------------------------------------------------

constexpr int kButton = 84;

// The round face every pair button shares.
void buttonFace(cairo_t* cr, Rgb top, Rgb bottom) {
  roundButtonFace(cr, kButton, top, bottom);
}

// A die showing five, tilted, centred on (cx, cy).
void die(cairo_t* cr, double cx, double cy, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  roundedRect(cr, -size / 2, -size / 2, size, size, size * 0.2);
  setRgb(cr, kPaper);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  setRgb(cr, kInk);
  cairo_stroke(cr);
  const double p = size * 0.26;
  const double pips[5][2] = {{-p, -p}, {p, -p}, {0, 0}, {-p, p}, {p, p}};
  for (const auto& pip : pips) {
    cairo_arc(cr, pip[0], pip[1], size * 0.085, 0, 2 * kPi);
    setRgb(cr, kInk);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A small gold tag with the side's letters at the button's foot.
void sideTag(cairo_t* cr, const std::string& text) {
  const double w = text.size() > 1 ? 44 : 28;
  roundedRect(cr, kButton / 2.0 - w / 2, kButton - 27, w, 22, 9);
  setRgb(cr, kGold);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  setRgb(cr, kInk);
  cairo_stroke(cr);
  setRgb(cr, kInk);
  centredText(cr, text, kButton / 2.0, kButton - 16, 15);
}

bool randomButton(const std::filesystem::path& artDir, const char* name, const std::string& tag) {
  ArtImage image(name, 1, kButton, kButton);
  cairo_t* cr = image.frame(0);
  buttonFace(cr, Rgb{0.36, 0.42, 0.72}, kInk);
  die(cr, kButton / 2.0, kButton / 2.0 - 7, 34, -0.22);
  sideTag(cr, tag);
  return image.write(artDir);
}

TV_ART_JOB(selectionPairButtons) {
  ArtImage swap("sprSwap", 1, kButton, kButton);
  cairo_t* cr = swap.frame(0);
  buttonFace(cr, Rgb{0.30, 0.56, 0.62}, Rgb{0.10, 0.26, 0.34});
  // Two opposed arrows, the upper one to the right, the lower one to the left.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 7);
  setRgb(cr, kPaper);
  const double c = kButton / 2.0;
  cairo_move_to(cr, c - 20, c - 10);
  cairo_line_to(cr, c + 18, c - 10);
  cairo_stroke(cr);
  chevron(cr, c + 15, c - 10, 20, +1);
  cairo_stroke(cr);
  setRgb(cr, kGold);
  cairo_move_to(cr, c + 20, c + 12);
  cairo_line_to(cr, c - 18, c + 12);
  cairo_stroke(cr);
  chevron(cr, c - 15, c + 12, 20, -1);
  cairo_stroke(cr);
  return swap.write(artDir) && randomButton(artDir, "sprRandomL", "L") &&
         randomButton(artDir, "sprRandomR", "R") && randomButton(artDir, "sprRandomLR", "LR");
}

}  // namespace

}  // namespace tv::artgen
