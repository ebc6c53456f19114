/*
 * Maps each side to its own global or runner field, so callers treat left and right with one code
 * path. The gap, pending and shown accessors hand out references that are written through
 * directly. A new pair is first stored with setPairToApply, then applyPairAndLayout sends the
 * notifications that act on it.
 */
#include "selection/picks.hpp"

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "platform/runtime.hpp"
#include "scene/kind_names.hpp"
#include "selection/lists.hpp"

namespace tv {

double& sideGap(Side side) {
  return side == Side::Left ? global.speed : global.speedR;
}
int& sidePending(Side side) {
  return side == Side::Left ? global.vorn1 : global.vorn2;
}
int& sideShown(Side side) {
  return side == Side::Left ? global.vornarg1 : global.vornarg2;
}
int sideApplied(Side side) {
  return side == Side::Left ? global.currenp1 : global.currenp2;
}

bool noAnimationOrPopup() {
  const Runtime& r = rt();
  return !r.exists(kinds::objDarkOverlay) && !r.exists(kinds::objDarkOverlayQ) &&
         !r.exists(kinds::objOverlay);
}

// Both lists must be exactly kClosed, so a list in another state also blocks taps.
bool selectionIdle() {
  return noAnimationOrPopup() && listState(Side::Left) == kClosed &&
         listState(Side::Right) == kClosed;
}

namespace {
PairRunner* pairRunner() {
  return rt().first<PairRunner>(kinds::objGLOBALS);
}
}  // namespace

// Gives 0 when no runner exists.
int pairToApply(Side side) {
  const PairRunner* runner = pairRunner();
  if (!runner) return 0;
  return side == Side::Left ? runner->vorn1 : runner->vorn2;
}

void setPairToApply(Side side, int row) {
  // A field write addressed to the kind reaches every start-up object.
  rt().each(kinds::objGLOBALS, [&](Object& o) {
    if (auto* runner = dynamic_cast<PairRunner*>(&o))
      (side == Side::Left ? runner->vorn1 : runner->vorn2) = row;
  });
}

void applyPairAndLayout() {
  rt().notify(kinds::objGLOBALS, 0);
  rt().notify(kinds::objBG2, 0);
}

}  // namespace tv
