// Art of the picture sharing, the link button and the menu: the save, link,
// share and close buttons, the save popup's card and its shadow frame, the
// spinner, the menu buttons, the menu back button and the yes/no buttons.
#include <cairo.h>

#include <cmath>
#include <string>

#include "content/generator/art_writer.hpp"
#include "content/generator/draw_helpers.hpp"

namespace tv::artgen {

namespace {

using namespace ui;

constexpr Rgb kGreen{0.20, 0.62, 0.36}, kGreenDeep{0.08, 0.36, 0.18};
constexpr Rgb kRed{0.86, 0.30, 0.28}, kRedDeep{0.52, 0.10, 0.12};

// A pill of w x h with a drop shadow, filled top to bottom and rimmed in gold.
void pill(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  roundedRect(cr, 3, 5, w - 6, h - 7, (h - 7) / 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
  cairo_fill(cr);
  roundedRect(cr, 3, 2, w - 6, h - 7, (h - 7) / 2);
  goldRimmed(cr, 2, h - 5, top, bottom, 3);
}

void roundLines(cairo_t* cr, double width, Rgb colour) {
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setRgb(cr, colour);
}

// A small framed picture (mountains under a sun) in the box (x, y, w, h).
void pictureIcon(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 4);
  setRgb(cr, kPaper);
  cairo_fill_preserve(cr);
  roundLines(cr, 2.5, kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 4, y + h - 4);
  cairo_line_to(cr, x + w * 0.38, y + h * 0.42);
  cairo_line_to(cr, x + w * 0.58, y + h * 0.66);
  cairo_line_to(cr, x + w * 0.72, y + h * 0.52);
  cairo_line_to(cr, x + w - 4, y + h - 4);
  cairo_close_path(cr);
  setRgb(cr, kInkLight);
  cairo_fill(cr);
  cairo_arc(cr, x + w * 0.74, y + h * 0.28, h * 0.12, 0, 2 * kPi);
  setRgb(cr, kGold);
  cairo_fill(cr);
}

// An arrow from (x0, y0) to (x1, y1) with a head of two `head`-long strokes
// at right angles, in the current line style.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head) {
  const double a = std::atan2(y1 - y0, x1 - x0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_move_to(cr, x1 - head * std::cos(a - kPi / 4), y1 - head * std::sin(a - kPi / 4));
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x1 - head * std::cos(a + kPi / 4), y1 - head * std::sin(a + kPi / 4));
  cairo_stroke(cr);
}

// Three linked dots: the share sign.
void shareSign(cairo_t* cr, double cx, double cy, double r) {
  const double ax = cx - r, ay = cy, bx = cx + r * 0.8, by1 = cy - r * 0.9, by2 = cy + r * 0.9;
  roundLines(cr, 3.5, kPaper);
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by1);
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by2);
  cairo_stroke(cr);
  for (const double* p : {&ay, &by1, &by2}) {
    const double px = p == &ay ? ax : bx;
    cairo_arc(cr, px, *p, r * 0.42, 0, 2 * kPi);
    setRgb(cr, kGold);
    cairo_fill_preserve(cr);
    roundLines(cr, 2, kInk);
    cairo_stroke(cr);
  }
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb colour) {
  setRgb(cr, colour);
  centredText(cr, text, cx, cy, size);
}

}  // namespace

TV_ART_JOB(shareButtons) {
  // Save: a picture with a downward arrow and the word, top-left origin.
  constexpr int kSaveW = 180, kSaveH = 72;
  ArtImage save("sprNewSaveButton", 1, kSaveW, kSaveH);
  cairo_t* cr = save.frame(0);
  pill(cr, kSaveW, kSaveH, kInkLight, kInk);
  pictureIcon(cr, 24, 18, 40, 32);
  roundLines(cr, 5, kGold);
  arrow(cr, 66, 10, 66, 40, 11);
  label(cr, "Save", 122, 33, 26, kPaper);

  // Link: a round button with a person's outline and a link arrow.
  constexpr int kRound = 84;
  ArtImage link("sprTwitteButton", 1, kRound, kRound);
  cr = link.frame(0);
  roundButtonFace(cr, kRound, Rgb{0.30, 0.52, 0.86}, Rgb{0.12, 0.22, 0.50});
  setRgb(cr, kPaper);
  cairo_arc(cr, 36, 32, 10, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, 36, 62, 18, kPi, 2 * kPi);
  cairo_fill(cr);
  roundLines(cr, 4.5, kGold);
  arrow(cr, 52, 34, 64, 22, 9);

  // Share: a green pill with the share sign and the word, origin at the middle.
  constexpr int kShareW = 160, kShareH = 68;
  ArtImage share("sprShareButtonNew", 1, kShareW, kShareH, kShareW / 2, kShareH / 2);
  cr = share.frame(0);
  pill(cr, kShareW, kShareH, kGreen, kGreenDeep);
  shareSign(cr, 38, 31, 12);
  label(cr, "Share", 100, 31, 24, kPaper);

  // Close: a red disc with a cross, origin at the middle.
  constexpr int kClose = 72;
  ArtImage close("sprCloseButtonShare", 1, kClose, kClose, kClose / 2, kClose / 2);
  cr = close.frame(0);
  roundButtonFace(cr, kClose, kRed, kRedDeep);
  roundLines(cr, 7, kPaper);
  cairo_move_to(cr, 24, 24);
  cairo_line_to(cr, 48, 48);
  cairo_move_to(cr, 48, 24);
  cairo_line_to(cr, 24, 48);
  cairo_stroke(cr);

  return save.write(artDir) && link.write(artDir) && share.write(artDir) && close.write(artDir);
}

TV_ART_JOB(sharePopup) {
  // The card behind the preview: paper with a gold rim and a soft inner edge.
  constexpr int kW = 400, kH = 300;
  ArtImage card("sprSharePopup", 1, kW, kH);
  cairo_t* cr = card.frame(0);
  roundedRect(cr, 3, 3, kW - 6, kH - 6, 22);
  goldRimmed(cr, 0, kH, kPaper, kPaperShade, 6);
  roundedRect(cr, 14, 14, kW - 28, kH - 28, 14);
  cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 0.10);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);

  // The frame under the card: a deep ink backing that shows at its lower left.
  ArtImage frame("sprite3_new", 1, kW, kH);
  cr = frame.frame(0);
  roundedRect(cr, 0, 0, kW, kH, 24);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kW, kH);
  cairo_pattern_add_color_stop_rgba(p, 0, kInkLight.r, kInkLight.g, kInkLight.b, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, kInk.r * 0.6, kInk.g * 0.6, kInk.b * 0.6, 0.95);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill(cr);

  // Spinner: eight dots on a ring, the bright one stepping round.
  constexpr int kFrames = 8, kSpin = 72;
  ArtImage spinner("sprLoadingImage", kFrames, kSpin, kSpin, kSpin / 2, kSpin / 2);
  for (int f = 0; f < kFrames; ++f) {
    cr = spinner.frame(f);
    cairo_arc(cr, kSpin / 2.0, kSpin / 2.0, kSpin / 2.0 - 2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 0.75);
    cairo_fill(cr);
    for (int i = 0; i < kFrames; ++i) {
      const double a = 2 * kPi * i / kFrames - kPi / 2;
      const int age = (f - i + kFrames) % kFrames;
      cairo_arc(cr, kSpin / 2.0 + std::cos(a) * 22, kSpin / 2.0 + std::sin(a) * 22, 6 - age * 0.4,
                0, 2 * kPi);
      cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, 1.0 - age * 0.11);
      cairo_fill(cr);
    }
  }
  return card.write(artDir) && frame.write(artDir) && spinner.write(artDir);
}

TV_ART_JOB(shareMenu) {
  // Menu button: a paper plate; its caption stands 40 in from the left.
  constexpr int kMenuW = 360, kMenuH = 52;
  ArtImage menu("sprMenuButton", 1, kMenuW, kMenuH);
  cairo_t* cr = menu.frame(0);
  roundedRect(cr, 2, 2, kMenuW - 4, kMenuH - 4, 14);
  goldRimmed(cr, 0, kMenuH, kPaper, kPaperShade, 3);
  cairo_arc(cr, 22, kMenuH / 2.0, 7, 0, 2 * kPi);
  setRgb(cr, kGold);
  cairo_fill_preserve(cr);
  roundLines(cr, 2, kInk);
  cairo_stroke(cr);

  // Back: an arrow pointing left on a round face, origin at the middle.
  constexpr int kRound = 84;
  ArtImage back("sprBackButtonMenu", 1, kRound, kRound, kRound / 2, kRound / 2);
  cr = back.frame(0);
  roundButtonFace(cr, kRound, kInkLight, kInk);
  roundLines(cr, 8, kPaper);
  arrow(cr, 60, 42, 26, 42, 21);

  // Answers: frame 0 yes (green), frame 1 no (red).
  constexpr int kYnW = 140, kYnH = 64;
  ArtImage yn("sprYN", 2, kYnW, kYnH);
  pill(yn.frame(0), kYnW, kYnH, kGreen, kGreenDeep);
  label(yn.frame(0), "Yes", kYnW / 2.0, 29, 26, kPaper);
  pill(yn.frame(1), kYnW, kYnH, kRed, kRedDeep);
  label(yn.frame(1), "No", kYnW / 2.0, 29, 26, kPaper);
  return menu.write(artDir) && back.write(artDir) && yn.write(artDir);
}

}  // namespace tv::artgen
