/*
 * The reveal is timed by alarms on its own objects. The spin brings in the dark layer, turns
 * everything to falling after 9 frames and, 20 frames later, swaps the background behind the still
 * dark screen. The glow and the cyan silhouette take their place and scale or their pixels from
 * the composer and remove themselves once faded.
 */
#include "scene/reveal.hpp"

#include <cmath>
#include <string>

#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "scene/picture_snapshot.hpp"
#include "scene/scene_copies.hpp"

namespace tv {

namespace {
constexpr Colour kCyan = makeColour(0, 255, 255);
// One step off white in red, so that pure white in the picture differs from the cleared background
// that is to be removed.
constexpr Colour kRevealSnapshotClear = makeColour(254, 255, 255);
}  // namespace

double blueCharFadeStep(double measuredFps, int screenFps) {
  // The step shrinks as the frame rate grows, so the fade takes the same time: 0.2 at 30 fps, 0.1
  // at 60. With neither rate above 0, 30 is assumed.
  const double fps = measuredFps > 0 ? measuredFps : (screenFps > 0 ? screenFps : 30);
  return 0.2 * 30 / fps;
}

// [SECTION] Spin ---------------------------------------------------------------

void objZervSpin::onCreate() {
  Runtime& r = runtime();
  fade = kHolding;
  sprite = coreArt(kRevealSpinArt);
  image_speed = 0;
  if (const Object* c = composerOf(r)) {
    image_xscale = 2 * c->image_xscale;
    image_yscale = 2 * c->image_yscale;
    // The absolute value keeps the spin to the right of the composer's x even when the horizontal
    // scale is negative.
    x = c->x + 128 * std::abs(c->image_xscale);
    y = c->y + 128 * c->image_yscale;
  }
  depth = kDepthRevealSpin.at(popupOpen(r));
  if (const Object* scene = r.first(kinds::objBG2)) {
    if (Object* dark = r.create(kinds::objDarkOverlayQ, 0, 0)) dark->visible = scene->visible;
  }
  alarm[0] = 9;
}

void objZervSpin::onAlarm(int index) {
  Runtime& r = runtime();
  if (index == 0) {
    setFadeOf(r, kinds::objZervGlow, kFalling);
    setFadeOf(r, kinds::objDarkOverlayQ, kFalling);
    fade = kFalling;
    // In 20 frames 0.08 each takes off 1.6, so a spin of opacity 1 has faded out before alarm 1
    // destroys it.
    alarm[1] = 20;
    return;
  }
  if (index != 1) return;
  reloadHolder("sprFspriteHold0", global.char_[0]);
  r.each(kinds::objBG2, [&](Object& o) {
    const auto* scene = dynamic_cast<const objBG2*>(&o);
    if (!scene) return;
    // The held parts and the texts are told to go before objBG2 gets its notification; keep that
    // order.
    for (Handle held : {scene->target, scene->target2}) {
      if (Object* part = r.find(held)) part->destroy();
    }
  });
  r.destroyAll(kinds::objBGText);
  r.destroyAll(kinds::objBGText2);
  r.notify(kinds::objBG2, 0);
  // The layer outlasts the swap by 2 frames. It has lost only about 20 * 0.001 = 0.02 since it
  // began to fall, so it still hides the change.
  r.each(kinds::objDarkOverlayQ, [](Object& o) { o.alarm[0] = 2; });
  destroy();
}

void objZervSpin::onEndStep() {
  image_angle += 14;
  if (fade == kFalling && image_alpha > 0) image_alpha -= 0.08;
  if (const Object* c = composerOf(runtime())) {
    image_xscale = c->image_xscale;
    image_yscale = c->image_yscale;
  }
  depth = kDepthRevealSpin.at(popupOpen(runtime()));
}

// [SECTION] Glow ---------------------------------------------------------------

void objZervGlow::onCreate() {
  fade = kHolding;
  image_alpha = 1;
  sprite = coreArt(kRevealGlowArt);
  image_speed = 0;
  if (const Object* c = composerOf(runtime())) {
    x = c->x + 128 * c->image_xscale;
    y = c->y + 128 * c->image_yscale;
  }
  depth = kDepthRevealGlow.at(popupOpen(runtime()));
}

void objZervGlow::onEndStep() {
  if (const Object* c = composerOf(runtime())) {
    image_xscale = 2 * c->image_xscale;
    image_yscale = 2 * c->image_yscale;
  }
  if (fade == kFalling && image_alpha > 0) image_alpha -= 0.12;
  depth = kDepthRevealGlow.at(popupOpen(runtime()));
  // While holding, the opacity is 1 and this test fails; eight falls of 0.12 leave 0.04 and end
  // the glow.
  if (image_alpha < 0.05) destroy();
}

// [SECTION] Cyan ring silhouette -----------------------------------------------

void objBlueChar::onCreate() {
  Runtime& r = runtime();
  // Must come before auraColour() below, which takes its hue from here.
  global.ccolor = 46;
  logLine("Bluechar global.bwidth " + std::to_string(global.bw));
  logLine("Bluechar  global.bheight " + std::to_string(global.bh));
  Object* c = composerOf(r);
  const double px = c ? c->x : x, py = c ? c->y : y;
  if (c) {
    // The composer's place as origin puts that pixel at (0, 0) of the rings' image, so drawing the
    // rings at the composer's x and y lines them up with the picture. With no composer the
    // snapshot stays empty and the rings are blank.
    snapshot =
        pictureSnapshot(*c, {500, 500, kRevealSnapshotClear, global.bw, global.bh, true, px, py});
  }
  // Starting at 2 delays the visible fade: at 30 fps the first five falls only bring it down to 1.
  image_alpha = 2;
  fade = kHolding;
  x = px;
  y = py;
  global.asize = 10;
  rings =
      flatAuraRings(snapshot, {global.asize, 0.06, 0.1, auraColour()}, {500, 500, 500, 500, 0, 0});
  sprite = rings;
  depth = kDepthRevealRings.at(popupOpen(r));
  alarm[0] = 18;
}

void objBlueChar::onAlarm(int index) {
  if (index == 0) fade = kFalling;
}

void objBlueChar::onEndStep() {
  Runtime& r = runtime();
  if (const Object* c = composerOf(r)) {
    x = c->x;
    y = c->y;
  }
  depth = kDepthRevealRings.at(popupOpen(r));
  if (fade == kFalling && image_alpha > 0) {
    image_alpha -= blueCharFadeStep(r.measuredFps, r.targetFps);
    if (image_alpha < 0.05) destroy();
  }
}

void objBlueChar::onDraw() {
  // The flat draw replaces the rings' tint with cyan, so only their opacity shows.
  if (rings) gfx().drawImageFlat(rings, 0, x, y, 1, 1, 0, kCyan, image_alpha);
}

void objBlueChar::onDestroy() {
  snapshot = {};
  rings.reset();
  sprite.reset();
}

}  // namespace tv
