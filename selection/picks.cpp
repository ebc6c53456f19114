#include "selection/picks.hpp"

#include "core/globals.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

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

int offeredRow(int i) {
  if (i < 0 || i >= static_cast<int>(global.mastarcharlist.size())) return 0;
  return rosterRowOf(global.mastarcharlist[static_cast<std::size_t>(i)].second);
}

int randomOfferedRow() {
  if (global.charcount <= 0) return 0;
  return offeredRow(irandom(global.charcount - 1));
}

namespace {
PairRunner* pairRunner() {
  return rt().first<PairRunner>("objGLOBALS");
}
}  // namespace

int pairToApply(Side side) {
  const PairRunner* runner = pairRunner();
  if (!runner) return 0;
  return side == Side::Left ? runner->vorn1 : runner->vorn2;
}

void setPairToApply(Side side, int row) {
  // A field write addressed to the kind reaches every start-up object.
  rt().each("objGLOBALS", [&](Object& o) {
    if (auto* runner = dynamic_cast<PairRunner*>(&o))
      (side == Side::Left ? runner->vorn1 : runner->vorn2) = row;
  });
}

void applyPairAndLayout() {
  rt().notify("objGLOBALS", 0);
  rt().notify("objBG2", 0);
}

void rebuildIcons(double x, double y) {
  Runtime& r = rt();
  if (r.exists("objMakeIcon1")) {
    r.destroyAll("objMakeIcon1");
    r.destroyAll("objIconL");
    r.destroyAll("objIconR");
  }
  r.create("objMakeIcon1", x, y);
}

}  // namespace tv
