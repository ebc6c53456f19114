#include "selection/random_swap.hpp"

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "scene/kind_names.hpp"
#include "selection/picks.hpp"

namespace tv {

namespace {

// Makes a row the side's pair to apply, pending pick and shown half.
void setPick(Side side, int row) {
  setPairToApply(side, row);
  sidePending(side) = row;
  sideShown(side) = row;
}

}  // namespace

void objSwap::onCreate() {
  sprite = coreArt("sprSwap");
  image_speed = 0;
}

void objSwap::onTap() {
  if (!selectionIdle()) return;
  const int left = pairToApply(Side::Right);
  const int right = pairToApply(Side::Left);
  setPick(Side::Left, left);
  setPick(Side::Right, right);
  global.zerv = 0;
  applyPairAndLayout();
}

void objRandom::onCreate() {
  const char* image = draws_ == Draws::Left    ? "sprRandomL"
                      : draws_ == Draws::Right ? "sprRandomR"
                                               : "sprRandomLR";
  sprite = coreArt(image);
  image_speed = 0;
}

void objRandom::onStep() {
  image_alpha = runtime().exists(kinds::objDarkOverlayQ) ? 0.65 : 1;
}

void objRandom::onTap() {
  if (!selectionIdle()) return;
  global.zerv = 0;
  // Left first: with both sides the two draws are made in this order.
  if (draws_ != Draws::Right) setPick(Side::Left, randomOfferedRow());
  if (draws_ != Draws::Left) setPick(Side::Right, randomOfferedRow());
  applyPairAndLayout();
}

}  // namespace tv
