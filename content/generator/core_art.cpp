// Art of the fusion core's screen objects: the pointer, the dimming layer, the
// measuring bars, the notice pictures and the large logo (also in the size of
// the start-up screen).
#include <cairo.h>

#include <cmath>

#include "content/generator/art_writer.hpp"
#include "content/generator/draw_helpers.hpp"

namespace tv::artgen {

namespace {

constexpr int kRoomWidth = 768;
constexpr int kRoomHeight = 1280;
using namespace ui;

// A head-and-shoulders figure centred on (cx, cy): a face under a cap of
// hair with `spikes` tufts, in one hue (darker hair, lighter face).
void silhouette(cairo_t* c, double cx, double cy, double r, int spikes, double red, double green,
                double blue) {
  const auto shade = [&](double f) { cairo_set_source_rgb(c, red * f, green * f, blue * f); };
  // Shoulders.
  shade(0.8);
  cairo_save(c);
  cairo_translate(c, cx, cy + r * 1.9);
  cairo_scale(c, r * 1.5, r * 0.8);
  cairo_arc(c, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(c);
  cairo_fill(c);
  // Hair: tufts over a cap behind the head.
  shade(0.62);
  for (int i = 0; i < spikes; ++i) {
    const double a = kPi * (1.1 + 0.8 * i / (spikes - 1));
    cairo_move_to(c, cx + std::cos(a - 0.25) * r * 0.9, cy + std::sin(a - 0.25) * r * 0.9);
    cairo_line_to(c, cx + std::cos(a) * r * 1.5, cy - r * 0.1 + std::sin(a) * r * 1.5);
    cairo_line_to(c, cx + std::cos(a + 0.25) * r * 0.9, cy + std::sin(a + 0.25) * r * 0.9);
    cairo_close_path(c);
    cairo_fill(c);
  }
  cairo_arc(c, cx, cy - r * 0.05, r * 1.08, 0, 2 * kPi);
  cairo_fill(c);
  // Face.
  shade(1.0);
  cairo_save(c);
  cairo_translate(c, cx, cy + r * 0.28);
  cairo_scale(c, r * 0.86, r * 0.78);
  cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(c);
  cairo_fill(c);
  // Eyes.
  cairo_set_source_rgb(c, 0.12, 0.12, 0.22);
  cairo_arc(c, cx - r * 0.33, cy + r * 0.25, r * 0.13, 0, 2 * kPi);
  cairo_arc(c, cx + r * 0.33, cy + r * 0.25, r * 0.13, 0, 2 * kPi);
  cairo_fill(c);
}

// Frame 0: the same character twice ("="); frame 1: two look-alikes ("~").
void drawNotice(cairo_t* c, bool lookAlike, int w, int h) {
  cairo_set_antialias(c, CAIRO_ANTIALIAS_GOOD);
  roundedRect(c, 6, 6, w - 12, h - 12, 36);
  verticalGradient(c, 0, h, {0.20, 0.22, 0.36}, {0.09, 0.10, 0.19});
  cairo_fill_preserve(c);
  cairo_set_line_width(c, 8);
  cairo_set_source_rgb(c, 0.96, 0.80, 0.30);
  cairo_stroke(c);

  const double cy = h * 0.40, r = h * 0.17;
  silhouette(c, w * 0.25, cy, r, 5, 0.55, 0.78, 0.98);
  if (lookAlike) {
    silhouette(c, w * 0.75, cy, r * 0.94, 4, 0.62, 0.88, 0.82);
  } else {
    silhouette(c, w * 0.75, cy, r, 5, 0.55, 0.78, 0.98);
  }

  // The sign between them.
  cairo_set_source_rgb(c, 0.98, 0.93, 0.70);
  cairo_set_line_width(c, 12);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  const double sx = w * 0.5, sy = cy + r * 0.6, half = r * 0.55;
  for (int i = 0; i < 2; ++i) {
    const double y = sy + (i == 0 ? -half * 0.45 : half * 0.45);
    if (lookAlike) {
      cairo_move_to(c, sx - half, y + 6);
      cairo_curve_to(c, sx - half / 3, y - 14, sx + half / 3, y + 18, sx + half, y - 6);
    } else {
      cairo_move_to(c, sx - half, y);
      cairo_line_to(c, sx + half, y);
    }
    cairo_stroke(c);
  }

  // A crossed circle below: this pair is not fused.
  const double bx = w * 0.5, by = h * 0.80, br = h * 0.09;
  cairo_set_source_rgb(c, 0.95, 0.38, 0.36);
  cairo_set_line_width(c, 9);
  cairo_arc(c, bx, by, br, 0, 2 * kPi);
  cairo_stroke(c);
  cairo_move_to(c, bx - br * 0.7, by + br * 0.7);
  cairo_line_to(c, bx + br * 0.7, by - br * 0.7);
  cairo_stroke(c);
}

void drawLogo(cairo_t* c, int h) {
  cairo_set_antialias(c, CAIRO_ANTIALIAS_GOOD);
  const double cy = h / 2.0, r = h * 0.36;
  // Two overlapping discs, the left and right characters, fused in the middle.
  cairo_set_source_rgba(c, 0.93, 0.36, 0.62, 0.95);
  cairo_arc(c, r + 6, cy, r, 0, 2 * kPi);
  cairo_fill(c);
  cairo_set_source_rgba(c, 0.25, 0.70, 0.92, 0.95);
  cairo_arc(c, r * 2.1 + 6, cy, r, 0, 2 * kPi);
  cairo_fill(c);
  cairo_save(c);
  cairo_arc(c, r + 6, cy, r, 0, 2 * kPi);
  cairo_clip(c);
  cairo_set_source_rgb(c, 0.98, 0.86, 0.36);
  cairo_arc(c, r * 2.1 + 6, cy, r, 0, 2 * kPi);
  cairo_fill(c);
  cairo_restore(c);
  cairo_set_source_rgb(c, 0.12, 0.12, 0.20);
  cairo_set_line_width(c, 4);
  cairo_arc(c, r + 6, cy, r, 0, 2 * kPi);
  cairo_stroke(c);
  cairo_arc(c, r * 2.1 + 6, cy, r, 0, 2 * kPi);
  cairo_stroke(c);

  // The name, outlined.
  cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  const char* lines[] = {"Tessaro", "Vindle"};
  const double tx = r * 3.1 + 20;
  cairo_set_font_size(c, h * 0.34);
  for (int i = 0; i < 2; ++i) {
    const double ty = cy - h * 0.06 + i * h * 0.36;
    cairo_move_to(c, tx, ty);
    cairo_text_path(c, lines[i]);
    cairo_set_source_rgb(c, 0.12, 0.12, 0.20);
    cairo_set_line_width(c, 7);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(c);
    cairo_set_source_rgb(c, 1.0, 1.0, 1.0);
    cairo_fill(c);
  }
}

}  // namespace

TV_ART_JOB(coreArt) {
  bool ok = true;

  // Pointer: a small ring shown off Android; its 1 x 1 mask is the tap point.
  ArtImage mouse("sprMouse", 1, 9, 9, 4, 4);
  cairo_t* c = mouse.frame(0);
  cairo_set_source_rgba(c, 0.1, 0.1, 0.1, 0.85);
  cairo_set_line_width(c, 2);
  cairo_arc(c, 4.5, 4.5, 3.2, 0, 2 * kPi);
  cairo_stroke(c);
  ok = mouse.write(artDir) && ok;
  ArtImage mouseMask("sprMouseMask", 1, 1, 1, 0, 0);
  c = mouseMask.frame(0);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_paint(c);
  ok = mouseMask.write(artDir) && ok;

  // Dimming layer: black, scaled 50 times over the room.
  ArtImage overlay("sprOverlay", 1, 32, 32, 0, 0);
  c = overlay.frame(0);
  cairo_set_source_rgb(c, 0, 0, 0);
  cairo_paint(c);
  ok = overlay.write(artDir) && ok;

  // Measuring bars: one unit thick, origin at the middle, so a bar started
  // anywhere in the room crosses all of it.
  ArtImage barV("sprV", 1, 1, 2 * kRoomHeight, 0, kRoomHeight);
  c = barV.frame(0);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_paint(c);
  ok = barV.write(artDir) && ok;
  ArtImage barH("sprH", 1, 2 * kRoomWidth, 1, kRoomWidth, 0);
  c = barH.frame(0);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_paint(c);
  ok = barH.write(artDir) && ok;

  // Notice pictures, centred where the picture would stand.
  constexpr int kNoticeW = 440, kNoticeH = 300;
  ArtImage notice("sprBadSprite", 2, kNoticeW, kNoticeH, kNoticeW / 2, kNoticeH / 2);
  drawNotice(notice.frame(0), false, kNoticeW, kNoticeH);
  drawNotice(notice.frame(1), true, kNoticeW, kNoticeH);
  ok = notice.write(artDir) && ok;

  ArtImage logo("sprLogo", 1, 360, 130, 0, 0);
  drawLogo(logo.frame(0), 130);
  ok = logo.write(artDir) && ok;
  // The same logo, larger, for the start-up screen; origin at its centre.
  ArtImage startLogo("sprStartUpLogo", 1, 610, 220, 305, 110);
  drawLogo(startLogo.frame(0), 220);
  ok = startLogo.write(artDir) && ok;
  return ok;
}

}  // namespace tv::artgen
