/*
 * Builds, animates and draws the pieces of the transformation sequences. Auras, rising pieces and
 * build-up silhouettes are each one class driven by a row of a constant table, so a new look needs
 * a row and not a class. Auras and rising pieces begin to lose opacity once other code sets their
 * fade to kFalling, and they stay in existence at opacity 0 until something destroys them. The
 * burst and the flash end by themselves. The silhouettes borrow the composer's image and place.
 */
#include "scene/sequence_parts.hpp"

#include <memory>
#include <string>

#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "scene/kind_names.hpp"

namespace tv {

namespace {

constexpr Colour kYellow = makeColour(255, 255, 0);
constexpr Colour kNearWhite = makeColour(254, 254, 254);

// kind, art, body-sized, kx, ky, start x, start y, increment, limit, fixed
// step, opacity, fall, image speed, depth.
constexpr AuraGrowth kAuras[] = {
    {kinds::objZervBack, "sprZervBack", true, 1.8 * 3.2, 1.8 * 2.2, 0.3, 0.1, 0.3, 1, false, 1.9,
     0.025, 1, kDepthBackAura},
    {kinds::objZervFront, "sprZervFront", true, 2 * 4, 2 * 2.5, 0.3, 0.1, 0.2, 1, false, 3, 0.05,
     0.5, kDepthFrontAura},
    {kinds::objZerv2Back, "sprZerv2Back", true, 3.3, 2.3, 0.3, 0.1, 0.4, 2.8, false, 1.9, 0.05, 1,
     kDepthBackAura},
    {kinds::objZerv2Front, "sprZerv2Front", true, 2 * 4, 2 * 2.5, 0.3, 0.1, 0.3, 1, true, 3, 0.05,
     0.5, kDepthFrontAura},
    {kinds::objZerv3Back, "sprZerv3Back", false, 1, 1, 0.3, 0.1, 0.4, 2.8, false, 3, 0.05, 1,
     kDepthBackAura},
    {kinds::objZerv3Front, "sprZerv3Front", false, 1, 1, 0.3, 0.1, 0.3, 3.2, false, 3, 0.05, 0.5,
     kDepthFrontAura},
};

// kind, art, scale rule, kx, ky, opacity, rise, ceiling, fall, image speed,
// turn, raise, flat yellow, full screen, scale every step, depth.
constexpr RisingPieceLook kPieces[] = {
    {kinds::objZerv2Thunder, "sprZerv2Thunder", PieceScale::BodyBox, 2 * 4.7, 2 * 1.7, 0.1, 0.05,
     2.5, 0.05, 1.3, 0, 0, false, false, false, kDepthThunder},
    {kinds::objZerv3Thunder, "sprZerv3Thunder", PieceScale::Fixed, 1.7, 1.7, 0.1, 0.05, 2.5, 0.05,
     1.3, 0, 0, false, false, false, kDepthThunder},
    {kinds::objZerv3BG, "sprZerv3BG", PieceScale::Room, 1.0 / 32, 1.0 / 32, 0, 0.09, 1, 0.05, 0.5,
     0, 0, true, true, false, kDepthLevel3Background},
    {kinds::objZerv3Spin, "sprZerv3Spin", PieceScale::Fixed, 8, 8, 0, 0.02, 1, 0.2, 0, 70, 200,
     false, false, true, kDepthLevel3Spin},
};

// The last row does not follow the composer: it takes the composer's scale at creation and then
// stays put, while the other two use scale 2 and move with it.
constexpr SilhouetteLook kSilhouettes[] = {
    {kinds::objWhiteChar, kNearWhite, true},
    {kinds::objWhiteCharZerv2, kYellow, true},
    {kinds::objWhiteCharZerv3, kYellow, false},
};

}  // namespace

void drawFlat(const Object& o, Colour colour) {
  if (!o.sprite) return;
  gfx().drawImageFlat(o.sprite, o.frameIndex(), o.x, o.y, o.image_xscale, o.image_yscale,
                      o.image_angle, colour, o.image_alpha);
}

// [SECTION] Growing auras --------------------------------------------------------

void GrowingAura::onCreate() {
  sprite = coreArt(g_.art);
  image_speed = g_.imageSpeed;
  if (g_.bodySized) {
    // With a body 100 wide and an image 192 wide, the level 1 back aura gets a base of 5.76 x 100
    // / 192 = 3 and starts at 0.3 x 3 = 0.9.
    const BodyBox b = shownBodyBox();
    my_xscale = scaleOver(g_.kx * b.c0, sprite ? sprite->width() : 0);
    my_yscale = scaleOver(g_.ky * b.c3, sprite ? sprite->height() : 0);
  } else {
    my_xscale = g_.kx;
    my_yscale = g_.ky;
  }
  image_xscale = g_.startX * my_xscale;
  image_yscale = g_.startY * my_yscale;
  image_alpha = g_.alpha;
  fade = kRising;
  depth = g_.depth;
}

void GrowingAura::onStep() {
  const auto grow = [&](double& scale, double base) {
    // Both tests look at the scale before adding, so growth may overshoot. With base 3, limit 1
    // and increment 0.3, a scale of 0.9 takes the fixed 0.3 and then 0.9 to reach 2.1, gets to 3.3
    // in the next step and stops there.
    if (g_.withFixedStep && scale < 3.2) scale += 0.3;
    if (scale < g_.limit * base) scale += g_.increment * base;
  };
  grow(image_xscale, my_xscale);
  grow(image_yscale, my_yscale);
  if (fade == kFalling && image_alpha > 0) image_alpha -= g_.fall;
}

void GrowingAura::dumpFields(FieldWriter& out) const {
  FadingObject::dumpFields(out);
  out.field("my_xscale", my_xscale);
  out.field("my_yscale", my_yscale);
}

// [SECTION] Rising pieces --------------------------------------------------------

void RisingPiece::onCreate() {
  Runtime& r = runtime();
  sprite = coreArt(look_.art);
  image_speed = look_.imageSpeed;
  switch (look_.scaleRule) {
    case PieceScale::BodyBox: {
      const BodyBox b = shownBodyBox();
      image_xscale = scaleOver(look_.kx * b.c0, sprite ? sprite->width() : 0);
      image_yscale = scaleOver(look_.ky * b.c3, sprite ? sprite->height() : 0);
      break;
    }
    case PieceScale::Fixed:
      image_xscale = look_.kx;
      image_yscale = look_.ky;
      break;
    case PieceScale::Room:
      image_xscale = r.roomWidth() * look_.kx;
      image_yscale = r.roomHeight() * look_.ky;
      break;
  }
  // The raise comes after the full-screen reset, which would otherwise wipe it out.
  if (look_.fullScreen) x = y = 0;
  y -= look_.raise;
  image_alpha = look_.alpha;
  fade = kRising;
  depth = look_.depth;
}

void RisingPiece::onStep() {
  if (look_.scaleEveryStep) image_xscale = image_yscale = look_.kx;
  image_angle += look_.turn;
  // The test precedes the addition, so an uneven rise ends above its ceiling: steps of 0.09 from 0
  // pass 0.99 and stop at 1.08.
  if (fade == kRising && image_alpha < look_.ceiling) image_alpha += look_.rise;
  if (fade == kFalling && image_alpha > 0) image_alpha -= look_.fall;
}

void RisingPiece::onDraw() {
  drawFlat(*this, kYellow);
}

// [SECTION] Burst and flash ------------------------------------------------------

void objTEffect::onCreate() {
  sprite = coreArt("sprTEffect");
  image_xscale = 1.5;
  image_yscale = 2;
  image_alpha = 1;
  image_speed = 0.3;
  depth = kDepthBurst;
  runtime().create(kinds::objFlash, 0, 0);
}

void objTEffect::onAnimationEnd() {
  destroy();
}

void objFlash::onCreate() {
  sprite = coreArt("sprFlash");
  x = y = 0;
  image_xscale = image_yscale = 50;
  image_alpha = 1;
  image_speed = 0;
  depth = kDepthFlash;
  alarm[0] = 7;
}

void objFlash::onAlarm(int index) {
  if (index == 0) destroy();
}

// [SECTION] Silhouettes ----------------------------------------------------------

namespace {
// Takes the composer's result image and place.
void takeComposer(Object& o, bool withScale) {
  if (const Object* c = composerOf(o.runtime())) {
    o.sprite = c->sprite;
    o.x = c->x;
    o.y = c->y;
    if (withScale) {
      o.image_xscale = c->image_xscale;
      o.image_yscale = c->image_yscale;
    }
  }
}
}  // namespace

void BuildUpSilhouette::onCreate() {
  // Set before the composer is read: its scale replaces the 2 when asked for, and the 2 stands
  // otherwise or when there is no composer.
  image_xscale = image_yscale = 2;
  takeComposer(*this, !look_.followsComposer);
  image_speed = 0;
  image_alpha = 0;
  depth = kDepthSilhouette;
}

void BuildUpSilhouette::onStep() {
  if (image_alpha < 1) image_alpha += 0.05;
}

void BuildUpSilhouette::onEndStep() {
  if (!look_.followsComposer) return;
  // Read at the end of the frame, after the steps, so the silhouette gets the place the composer
  // has reached by then.
  if (const Object* c = composerOf(runtime())) {
    x = c->x;
    y = c->y;
  }
}

void BuildUpSilhouette::onDraw() {
  drawFlat(*this, look_.colour);
}

void objYellowChar::onCreate() {
  // Replaces the creation place, which the sequence controller gives as its own position at the
  // bottom of the body, with the composer's.
  takeComposer(*this, false);
  image_xscale = image_yscale = 2;
  image_speed = 0;
  image_alpha = 1;
  fade = kFalling;
  depth = kDepthSilhouette;
}

void objYellowChar::onEndStep() {
  // Level 0 comes only after a pick, when the silhouette has faded out.
  const double fall = global.zerv == 2 ? 0.02 : global.zerv == 3 ? 0.015 : 0.05;
  // The rate is chosen anew each frame, as the controller changes the level just after making this
  // object. From opacity 1 the fade takes about 20 frames at level 1, 50 at level 2 and 67 at
  // level 3.
  if (fade == kFalling && image_alpha > 0) image_alpha -= fall;
}

void objYellowChar::onDraw() {
  drawFlat(*this, kYellow);
}

void registerSequencePartKinds(Runtime& runtime) {
  // Each factory, and each object it makes, keeps a reference to its table row, so the rows must
  // outlive them; the tables have static storage for that.
  for (const AuraGrowth& g : kAuras) {
    runtime.registerKind(std::string(g.kind), [&g] { return std::make_unique<GrowingAura>(g); });
  }
  for (const RisingPieceLook& p : kPieces) {
    runtime.registerKind(std::string(p.kind), [&p] { return std::make_unique<RisingPiece>(p); });
  }
  for (const SilhouetteLook& s : kSilhouettes) {
    runtime.registerKind(std::string(s.kind),
                         [&s] { return std::make_unique<BuildUpSilhouette>(s); });
  }
  runtime.registerKind<objTEffect>(std::string(kinds::objTEffect));
  runtime.registerKind<objFlash>(std::string(kinds::objFlash));
  runtime.registerKind<objYellowChar>(std::string(kinds::objYellowChar));
}

}  // namespace tv
