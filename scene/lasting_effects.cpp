/*
 * Shows the lasting effects around the composed picture. The two auras take one snapshot of the
 * picture at creation, turn it into an image of rings and draw that with a tint, so a changed
 * picture needs new aura objects. The lightning instead scales stock art from the shown body box.
 * All of them copy the composer's place and renew their depth every frame, which keeps them with
 * the picture and right when the dimming layer comes or goes.
 */
#include "scene/lasting_effects.hpp"

#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/effect_support.hpp"
#include "scene/kind_names.hpp"
#include "scene/picture_snapshot.hpp"

namespace tv {

namespace {

constexpr int kRingSurface = 812;

// Lowers the composer by 200 units for a snapshot; its end-of-frame step puts
// it back at its rest place.
Object* lowerComposer(Runtime& r) {
  // Returns null without a composer; the callers then build no rings.
  Object* c = composerOf(r);
  if (c) c->y += 200;
  return c;
}

}  // namespace

// [SECTION] Golden aura --------------------------------------------------------

void objAuraImg::onCreate() {
  Runtime& r = runtime();
  global.ccolor = 46;
  if (Object* c = lowerComposer(r)) {
    snapshot =
        pictureSnapshot(*c, {static_cast<int>(global.bw + 100), static_cast<int>(global.bh + 100),
                             kWhite, global.bw + 50, global.bh + 50, true, 0, 0});
    // Set before the rings are built, which take both it and 0.6 divided by it: about 0.043 for 14
    // and 0.032 for 19, so the product stays 0.6.
    global.asize = global.zerv == 2 ? 19 : 14;
    rings = flatAuraRings(snapshot, {global.asize, 0.6 / global.asize, 0.1, auraColour()},
                          {kRingSurface, kRingSurface, global.bw, global.bh, c->x, c->y});
    x = c->x;
    y = c->y;
  } else {
    global.asize = global.zerv == 2 ? 19 : 14;
  }
  sprite = rings;
  // Hidden until alarm 0, so the lowered place copied above is not drawn; onEndStep has replaced
  // it by then.
  visible = false;
  depth = kDepthGoldenAura.at(popupOpen(r));
  alarm[0] = 2;
}

void objAuraImg::onAlarm(int index) {
  // Shows every golden aura, not just the one whose alarm ran.
  if (index == 0) runtime().each(kinds::objAuraImg, [](Object& o) { o.visible = true; });
}

void objAuraImg::onEndStep() {
  Runtime& r = runtime();
  if (const Object* c = composerOf(r)) {
    x = c->x;
    y = c->y;
  }
  depth = kDepthGoldenAura.at(popupOpen(r));
}

void objAuraImg::onDraw() {
  // The rings stay null when no composer existed at creation, and nothing is drawn.
  if (rings) gfx().drawImageFlat(rings, 0, x, y, 1, 1, 0, makeColourHsv(46, 145, 255), image_alpha);
}

void objAuraImg::onDestroy() {
  snapshot = {};
  rings.reset();
  // The sprite refers to the same image as rings, so both are let go.
  sprite.reset();
}

// [SECTION] Tight glow ---------------------------------------------------------

void objAuraImg2::onCreate() {
  Runtime& r = runtime();
  global.ccolor = 46;
  if (Object* c = lowerComposer(r)) {
    snapshot = pictureSnapshot(*c, {500, 500, kWhite, global.bw + 50, global.bh + 50, true, 0, 0});
    rings = flatAuraRings(snapshot, {2, 0.85, 0, auraColour()},
                          {kRingSurface, kRingSurface, global.bw, global.bh, c->x, c->y});
    x = c->x;
    y = c->y;
  }
  sprite = rings;
  depth = kDepthTightGlow.at(popupOpen(r));
}

void objAuraImg2::onStep() {
  Runtime& r = runtime();
  if (const Object* c = composerOf(r)) {
    x = c->x;
    y = c->y;
  }
  depth = kDepthTightGlow.at(popupOpen(r));
}

void objAuraImg2::onDraw() {
  if (rings) {
    gfx().drawImageFlat(rings, 0, x, y, 1, 1, 0, makeColourHsv(global.ccolor, 144, 255),
                        image_alpha);
  }
}

void objAuraImg2::onDestroy() {
  snapshot = {};
  rings.reset();
  sprite.reset();
}

// [SECTION] Lightning ----------------------------------------------------------

void LightningEffect::onCreate() {
  const BodyBox b = shownBodyBox();
  const bool three = level_ == 3;
  sprite = coreArt(three ? kLightningArt3 : kLightningArt2);
  image_speed = 0.5;
  // Offsets are in the unscaled art frame. With c0 = 100 and c1 = 50, level 2 gives 50 - 70 = -20
  // and level 3 gives 50 - 120 = -70.
  t_x = b.c1 - (three ? 1.2 : 0.7) * b.c0;
  t_y = b.c2 - b.c3 / 3;
  // Without art both sizes are 0 and scaleOver makes the scales 0.
  const double w = sprite ? sprite->width() : 0, h = sprite ? sprite->height() : 0;
  // For c0 = 100 the art is stretched to 400 units at level 2 and 600 at level 3, whatever its own
  // width.
  image_xscale = scaleOver((three ? 6 : 4) * b.c0, w);
  image_yscale = scaleOver(3 * b.c3, h);
  if (!three) logLine("objZVLightning Created");
  // Sets place and depth at once instead of leaving them until the first end step.
  onEndStep();
}

void LightningEffect::onEndStep() {
  Runtime& r = runtime();
  if (const Object* c = composerOf(r)) {
    // The factor 2 takes the offset from the art frame to the screen: -20 puts the lightning 40
    // units left of the composer.
    x = c->x + 2 * t_x;
    y = c->y + 2 * t_y;
  }
  depth = kDepthLightning.at(popupOpen(r));
}

void LightningEffect::onDestroy() {
  if (level_ == 2) logLine("objZVLightning Deleted");
}

void LightningEffect::dumpFields(FieldWriter& out) const {
  out.field("t_x", t_x);
  out.field("t_y", t_y);
}

}  // namespace tv
