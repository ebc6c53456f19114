/*
 * Runs a transformation from build-up to removal, driven by one table row per level. startSequence
 * creates the level's controller at the composer's place; the controller makes its companions, and
 * alarm 0 then brings the point. The point swaps build-up pieces for auras, sets global.zerv,
 * sends the rebuild notices and arms alarm 1, whose tail clears up and destroys the controller.
 * The fade doubles as the phase: kRising means the point has not run yet.
 */
#include "scene/sequences.hpp"

#include <memory>
#include <string>

#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "scene/kind_names.hpp"
#include "scene/power_up.hpp"

namespace tv {

namespace {

constexpr SequenceLevel kLevels[] = {
    {1,
     kinds::objAuraAnm02,
     "sprAuraAnm02",
     8,
     5,
     45,
     {{{kinds::objSkipButton}, {kinds::objDarkOverlay}, {kinds::objWhiteChar}}},
     kinds::objZervFront,
     kinds::objZervBack,
     kinds::objWhiteChar,
     {},
     {}},
    {2,
     kinds::objAuraAnm02Zerv2,
     "sprAuraAnm02Zerv2",
     9.6,
     7.975,
     55,
     {{{kinds::objZerv2Thunder, true},
       {kinds::objSkipButton},
       {kinds::objWhiteCharZerv2},
       {kinds::objDarkOverlay}}},
     kinds::objZerv2Front,
     kinds::objZerv2Back,
     kinds::objWhiteCharZerv2,
     kinds::objZerv2Thunder,
     kinds::objZVLightning},
    {3,
     kinds::objAuraAnm02Zerv3,
     "sprAuraAnm02Zerv3",
     9.6,
     7.975,
     55,
     {{{kinds::objSkipButton},
       {kinds::objZerv3BG},
       {kinds::objDarkOverlay},
       {kinds::objWhiteCharZerv3},
       {kinds::objZerv3Thunder, true},
       {kinds::objZerv3Spin, true}}},
     kinds::objZerv3Front,
     kinds::objZerv3Back,
     kinds::objWhiteCharZerv3,
     kinds::objZerv3Thunder,
     kinds::objZerv3Lightning},
};

}  // namespace

const SequenceLevel* sequenceLevel(int level) {
  for (const SequenceLevel& s : kLevels) {
    if (s.level == level) return &s;
  }
  return nullptr;
}

void SequenceController::onCreate() {
  Runtime& r = runtime();
  const BodyBox b = shownBodyBox();
  // From the composer's place to the bottom centre of the body on the picture.
  x += 2 * (b.c1 + b.c0 / 2);
  // A body with c0 = 100 and c1 = 200 moves x by 2 x (200 + 50) = 500. Companions made below with
  // atController get this moved place.
  y += 2 * (b.c2 + b.c3);
  sprite = coreArt(s_.art);
  image_xscale = scaleOver(s_.kx * b.c0, sprite ? sprite->width() : 0);
  image_yscale = scaleOver(s_.ky * b.c3, sprite ? sprite->height() : 0);
  image_speed = 0.5;
  image_alpha = 0;
  fade = kRising;
  depth = kDepthSequenceFlames;
  for (const MadeWith& m : s_.madeWith) {
    // Unused entries of the fixed array have an empty kind, so the first of them ends the list;
    // level 1 fills three of six.
    if (m.kind.empty()) break;
    r.create(m.kind, m.atController ? x : 0, m.atController ? y : 0);
  }
  alarm[0] = s_.buildUp;
}

void SequenceController::onStep() {
  // Level 1 gets to about 2.25 in its 45 frames; falling by 0.5 a step, the flames are gone about
  // 5 steps after the point.
  if (fade == kRising && image_alpha < 2.5) image_alpha += 0.05;
  if (fade == kFalling && image_alpha > 0) image_alpha -= 0.5;
}

void SequenceController::onAlarm(int index) {
  // An alarm 0 that comes after the point does nothing, because the point sets the fade to
  // falling.
  if (index == 0 && buildingUp()) point();
  if (index == 1) tail();
}

void SequenceController::point() {
  Runtime& r = runtime();
  if (s_.level >= 2) r.create(kinds::objTEffect, x, y);
  r.create(s_.front, x, y);
  r.create(s_.back, x, y);
  if (!s_.lightning.empty()) r.create(s_.lightning, x, y);
  if (const Object* c = composerOf(r)) r.create(kinds::objAuraImg2, c->x, c->y);
  r.create(kinds::objYellowChar, x, y);
  r.destroyAll(s_.buildUpSilhouette);
  // The old aura picture goes before the rebuild notices, and a new one is made after them at the
  // place the composer has then.
  r.destroyAll(kinds::objAuraImg);

  fade = kFalling;
  setFadeOf(r, s_.back, kFalling);
  setFadeOf(r, s_.front, kFalling);
  if (!s_.thunder.empty()) setFadeOf(r, s_.thunder, kFalling);
  if (s_.level == 3) {
    setFadeOf(r, kinds::objZerv3Spin, kFalling);
    setFadeOf(r, kinds::objZerv3BG, kFalling);
  } else {
    setFadeOf(r, kinds::objDarkOverlay, kFalling);
  }

  // Set before both notices, so that their handlers see the new level.
  global.zerv = s_.level;
  r.notify(kinds::objGLOBALS, 0);
  r.notify(kinds::objBG2, 0);

  // With skipit at 1 the overlay and the tail get 2 frames in place of 100 and 120.
  r.each(kinds::objDarkOverlay, [&](Object& o) { o.alarm[0] = global.skipit == 1 ? 2 : 100; });
  if (s_.level == 3) {
    r.destroyAll(kinds::objSkipButton);
  } else {
    r.each(kinds::objSkipButton, [](Object& o) {
      if (auto* skip = dynamic_cast<objSkipButton*>(&o)) skip->countdown = 1;
    });
  }
  if (const Object* c = composerOf(r)) r.create(kinds::objAuraImg, c->x, c->y);
  alarm[1] = global.skipit == 1 ? 2 : 120;
}

void SequenceController::tail() {
  Runtime& r = runtime();
  r.destroyAll(s_.back);
  r.destroyAll(s_.front);
  r.destroyAll(kinds::objYellowChar);
  r.destroyAll(s_.buildUpSilhouette);
  if (s_.level == 3) {
    r.destroyAll(kinds::objZerv3BG);
    r.destroyAll(kinds::objZerv3Spin);
  }
  destroy();
}

void SequenceController::dumpFields(FieldWriter& out) const {
  FadingObject::dumpFields(out);
  out.field("level", s_.level);
}

void skipBuildUps(Runtime& runtime, int frames) {
  for (const SequenceLevel& s : kLevels) {
    runtime.each(s.kind, [frames](Object& o) {
      auto* c = dynamic_cast<SequenceController*>(&o);
      // Controllers past their point are left alone; their alarm 1 already counts down to the
      // tail.
      if (c && c->buildingUp()) c->alarm[0] = frames;
    });
  }
}

void startSequence(Runtime& runtime, int level) {
  const SequenceLevel* s = sequenceLevel(level);
  const Object* c = composerOf(runtime);
  if (!s || !c) return;
  runtime.create(s->kind, c->x, c->y);
}

bool sequenceRuns(const Runtime& runtime, int level) {
  const SequenceLevel* s = sequenceLevel(level);
  // The controller lives until its tail, so this stays true for a while after the level has been
  // raised.
  return s && runtime.exists(s->kind);
}

void registerSequenceKinds(Runtime& runtime) {
  for (const SequenceLevel& s : kLevels) {
    runtime.registerKind(std::string(s.kind),
                         [&s] { return std::make_unique<SequenceController>(s); });
  }
}

}  // namespace tv
