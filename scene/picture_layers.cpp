/*
 * Each kind here is a row of a constant look table paired with one of two classes, and
 * registerPictureLayerKinds gives every row a factory, so objects of different kinds differ only
 * in their row. The fade state drives opacity in both classes. A dark layer lasts until its alarm
 * 0 fires, while a cover uses alarm 0 only to start falling and ends itself by opacity.
 */
#include "scene/picture_layers.hpp"

#include <memory>
#include <string>

#include "core/depths.hpp"
#include "core/screen_objects.hpp"
#include "scene/kind_names.hpp"
#include "scene/sequence_parts.hpp"

namespace tv {

namespace {

// kind, art, rise, ceiling, fall, ends the tight glows.
constexpr DarkLayerLook kDarkLayers[] = {
    {kinds::objDarkOverlayQ, "sprDarkOverlayQ", 0.075, 0.85, 0.001, false},
    {kinds::objDarkOverlay, "sprDarkOverlay", 0.1, 0.8, 0.0005, true},
};

constexpr PictureCoverLook kCovers[] = {
    {kinds::objBlueCharCover, makeColour(0, 255, 255), false, 0.5},
    {kinds::objYellowCover, makeColour(255, 255, 0), true, 0},
};

}  // namespace

void DarkLayer::onCreate() {
  x = y = 0;
  image_xscale = image_yscale = 50;
  image_alpha = 0;
  image_speed = 0;
  fade = kRising;
  sprite = coreArt(look_.art);
  depth = kDepthDarkLayer;
}

void DarkLayer::onStep() {
  // The ceiling is tested before the step is added, so the opacity can pass it by less than one
  // step: with rise 0.075 and ceiling 0.85 it goes from 0.825 to 0.9 and stays there.
  if (fade == kRising && image_alpha < look_.ceiling) image_alpha += look_.rise;
  if (fade == kFalling && image_alpha > 0) image_alpha -= look_.fall;
}

// The class never starts this countdown itself; objZervSpin, for one, sets alarm 0 of
// objDarkOverlayQ to 2. Without it the layer lives on, even at opacity 0.
void DarkLayer::onAlarm(int index) {
  if (index != 0) return;
  if (look_.endsTightGlows) runtime().destroyAll(kinds::objAuraImg2);
  destroy();
}

void PictureCover::onCreate() {
  fade = kHolding;
  image_alpha = 1;
  image_speed = look_.imageSpeed;
  image_xscale = image_yscale = 2;
  if (const Object* c = composerOf(runtime())) {
    sprite = c->sprite;
    x = c->x;
    y = c->y;
    depth = c->depth - 1;
    if (look_.followsScale) {
      image_xscale = c->image_xscale;
      image_yscale = c->image_yscale;
    }
  }
  alarm[0] = 18;
}

void PictureCover::onAlarm(int index) {
  if (index == 0) fade = kFalling;
}

// Depth, and scale where the look asks for it, follow the composer, but x and y stay as they were
// at creation.
void PictureCover::onEndStep() {
  if (const Object* c = composerOf(runtime())) {
    depth = c->depth - 1;
    if (look_.followsScale) {
      image_xscale = c->image_xscale;
      image_yscale = c->image_yscale;
    }
  }
  if (fade == kFalling) {
    image_alpha -= 0.15;
    // From 1, six falls leave 0.1 and the seventh goes below 0.05, so the fall lasts seven frames.
    if (image_alpha < 0.05) destroy();
  }
}

void PictureCover::onDraw() {
  drawFlat(*this, look_.colour);
}

void registerPictureLayerKinds(Runtime& runtime) {
  for (const DarkLayerLook& d : kDarkLayers) {
    // The factory keeps a reference to the table row, and so does each layer it makes. Rows must
    // therefore have static storage, as these tables do.
    runtime.registerKind(std::string(d.kind), [&d] { return std::make_unique<DarkLayer>(d); });
  }
  for (const PictureCoverLook& c : kCovers) {
    runtime.registerKind(std::string(c.kind), [&c] { return std::make_unique<PictureCover>(c); });
  }
}

}  // namespace tv
