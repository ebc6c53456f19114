/*
 * Lays out the older background variant by moving the composed picture itself. A new object stops
 * its own animation and sets alarm 0 to 1; that alarm or notification 0 then runs the layout. Each
 * run resets the background and the picture first, then applies the row whose image name equals
 * the background's.
 */
#include "scene/background_scene_earlier.hpp"

#include "core/kind_names.hpp"
#include "platform/colour.hpp"
#include "scene/background_scene.hpp"

namespace tv {

namespace {

// The older variant's rows: background place and scale, the picture's move,
// scale and tint.
struct OldSceneRow {
  const char* background;
  double x, y, scale;
  double dx, dy;
  // False leaves the picture at the scale 2 set by the reset; pictureScale is then ignored.
  bool setScale;
  double pictureScale;
  Colour tint;
  double alpha;
  bool battleTexts;
};

const OldSceneRow kOldRows[] = {
    {"sprBack3", 0, 304, 2, 220, -100, true, 1.5, kWhite, 1, true},
    {"sprBack2", 0, 304, 2.7, 25, 80, false, 1, makeColour(0, 190, 0), 0.4, false},
    {"sprBack4", 0, 304, 2.3, 25, 220, true, 0.9, kWhite, 1, false},
    {"sprBack5", 0, 304, 3, 25, 80, false, 1, kWhite, 1, false},
    {"sprBack8", 0, 374, 1.255, 25, 30, true, 1.5, kWhite, 1, false},
    {"sprBack6", 0, 374, 2, 0, 150, false, 1, kWhite, 1, false},
    {"sprBack7", 0, 316, 1.4, 27, 20, true, 1.3, kWhite, 1, false},
};

}  // namespace

void objBG2_new::onCreate() {
  image_speed = 0;
  alarm[0] = 1;
}

void objBG2_new::onAlarm(int index) {
  if (index == 0) layout();
}

void objBG2_new::onNotify(int n) {
  if (n == 0) layout();
}

void objBG2_new::dumpFields(FieldWriter& w) const {
  w.field("layouts", layouts);
}

void objBG2_new::layout() {
  Runtime& r = runtime();
  ++layouts;
  placeDefault(*this);
  // Absolute values come first because the rows add dx and dy: for sprBack3 y becomes 520 - 100 =
  // 420 however often the layout runs.
  r.each(kinds::objFinalSprite, [&](Object& o) {
    o.x = r.roomWidth() / 2.0 - 30;
    o.y = 520;
    setScale(o, 2, 2);
    o.image_blend = kWhite;
    o.image_alpha = 1;
  });
  // A hidden or imageless background stops here, with the picture left at its reset place.
  if (!visible || !sprite) return;
  for (const OldSceneRow& row : kOldRows) {
    if (sprite->name() != row.background) continue;
    x = row.x;
    y = row.y;
    setScale(*this, row.scale, row.scale);
    r.each(kinds::objFinalSprite, [&](Object& o) {
      o.x += row.dx;
      o.y += row.dy;
      if (row.setScale) setScale(o, row.pictureScale, row.pictureScale);
      o.image_blend = row.tint;
      o.image_alpha = row.alpha;
    });
    if (row.battleTexts) makeBattleTexts(r);
    break;
  }
}

}  // namespace tv
