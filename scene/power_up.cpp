/*
 * A tap on a power-up button starts the sequence for the level after the one its frame shows; the
 * skip button cuts the build-ups short, and the label shows the level reached. They share state
 * through globals: zerv gives the level, badsprite takes the offer away and skipit records that a
 * skip was used.
 */
#include "scene/power_up.hpp"

#include <cmath>

#include "build_settings.hpp"
#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "platform/services.hpp"
#include "scene/kind_names.hpp"
#include "scene/sequences.hpp"
#include "selection/lists.hpp"
#include "selection/picks.hpp"

namespace tv {

namespace {
bool listsClosed() {
  return listState(Side::Left) == kClosed && listState(Side::Right) == kClosed;
}
int frameOf(const Object& o) {
  return static_cast<int>(std::floor(o.image_index));
}
}  // namespace

bool powerUpOffered() {
  return global.badsprite == 0 &&
         (isTransformable(global.vornarg1) || isTransformable(global.vornarg2));
}

// [SECTION] Power-up button ----------------------------------------------------

void objPUButton2::onCreate() {
  sprite = coreArt(kPowerUpArt);
  image_speed = 0;
}

void objPUButton2::onStep() {
  if (global.badsprite != 0) visible = false;
  // The frame doubles as the level that onTap reads, so it has to follow global.zerv while the
  // button shows.
  if (visible) image_index = global.zerv;
}

// Only this notification can show the button again; onStep does no more than hide it.
void objPUButton2::onNotify(int n) {
  if (n == 0) visible = powerUpOffered();
}

void objPUButton2::onTap() {
  Runtime& r = runtime();
  if (!visible || !selectionIdle()) return;
  switch (frameOf(*this)) {
    case 0:
    case 1:
      // Frame 0 starts sequence 1 and frame 1 sequence 2, unless that sequence is already running.
      if (!sequenceRuns(r, frameOf(*this) + 1)) startSequence(r, frameOf(*this) + 1);
      break;
    case 2:
      startSequence(r, 3);
      break;
    case 3:
      openWebPage(settings::kProfileUrl);
      break;
    default:
      break;
  }
}

void objPUButton::onCreate() {
  sprite = coreArt(kPowerUpArt);
  image_speed = 0;
}

void objPUButton::onStep() {
  // At other levels the frame stays as it was.
  if (global.zerv == 0 || global.zerv == 1) image_index = global.zerv;
}

void objPUButton::onTap() {
  Runtime& r = runtime();
  if (!visible || !listsClosed()) return;
  const int level = frameOf(*this) + 1;
  if (level <= 2 && !sequenceRuns(r, level)) startSequence(r, level);
}

// [SECTION] Skip button --------------------------------------------------------

void objSkipButton::onCreate() {
  sprite = coreArt(kSkipArt);
  image_index = 0;
  image_speed = 0;
  image_alpha = 0;
  if (const Object* button = runtime().first(kinds::objPUButton2)) {
    x = button->x;
    y = button->y;
  }
  // Cleared for each new button, since onTap ignores taps while it is not 0.
  global.skipit = 0;
  depth = kDepthSkipButton;
  countdown = 0;
}

void objSkipButton::onStep() {
  if (image_alpha < 0.8) {
    image_alpha += 0.1;
  } else {
    // Brings an overshoot back to 0.8, the opacity from which onTap accepts taps.
    image_alpha = 0.8;
  }
  depth = kDepthSkipButton;
  // At 0 the countdown stands still. Once set to 1 it needs 30 steps to reach 31, and the button
  // goes in that same step.
  if (countdown >= 1 && countdown <= 30) ++countdown;
  if (countdown > 30) destroy();
}

// After the point the tap only marks the skip and removes the button: the
// point never runs twice.
void objSkipButton::onTap() {
  if (!visible || image_alpha < 0.8 || global.skipit != 0 || !listsClosed()) return;
  global.skipit = 1;
  skipBuildUps(runtime(), 2);
  destroy();
}

void objSkipButton::dumpFields(FieldWriter& out) const {
  out.field("countdown", countdown);
}

// [SECTION] Level label --------------------------------------------------------

void objZervText::onCreate() {
  x = 400;
  y = 232;
  image_speed = 0;
  visible = false;
}

void objZervText::onEndStep() {
  const int level = global.zerv;
  // This range also guards the index below: level 1 takes entry 0 and level 3 entry 2.
  visible = level >= 1 && level <= 3;
  if (visible) sprite = coreArt(kLevelLabelArt[level - 1]);
  depth = kDepthLevelLabel.at(popupOpen(runtime()));
}

void objZervText::onDraw() {
  if (sprite) gfx().drawImage(sprite, 0, x, y);
}

}  // namespace tv
