/*
 * Feeds the shared layer drawing with its own order and hair tables, and gives the composer object
 * its own handlers for creation, notification and step end. A notification of 0 refreshes the form
 * substitution in the globals and then rebuilds the picture. The drawing function hands the order
 * table, the runner and the caller's composition state to composeLayers.
 */
#include "core/composer_earlier.hpp"

#include "core/globals.hpp"
#include "core/placement.hpp"
#include "core/roster.hpp"
#include "core/rules/drawing_order.hpp"

namespace tv {

namespace {

using namespace rules;

// Hair of the earlier drawing: no hair toppers, and for a non-bald left the
// level-1 back hair art alone.
constexpr Layer kBackHairOld[] = {
    when(1, kL0, "sprBackHair"),
    when(1, kL0, "sprBackHairShadow"),
    when(1, kL0, "sprBackHair", Tint::None, 0.3),
    when(1, kL1, "sprZerv1BackHair"),
    when(1, kL2, "sprZerv2BackHair"),
    when(1, kL3, "sprZerv3BackHair"),
    when(0, kL0, "sprBackHair", Tint::Main),
    when(0, kL0, "sprBackHairShadow"),
    when(0, kL0, "sprBackHair", Tint::Main, 0.3),
    when(0, kL1, "sprZerv1BackHair"),
    when(0, kL2, "sprZerv2BackHair"),
    when(0, kL3, "sprZerv3BackHair"),
};
// The first argument matters at kL0 alone: 1 leaves the hair untinted, 0 tints it with the main
// role. From kL1 up, kAny lets one entry serve both cases.
constexpr Layer kFullHairOld[] = {
    when(1, kL0, "sprFullHair"),
    when(1, kL0, "sprFullHairShadow"),
    when(1, kL0, "sprFullHair", Tint::None, 0.3),
    when(0, kL0, "sprFullHair", Tint::Main),
    when(0, kL0, "sprFullHairShadow"),
    when(0, kL0, "sprFullHair", Tint::Main, 0.3),
    when(kAny, kL1, "sprZerv1FullHair"),
    when(kAny, kL2, "sprZerv2FullHair"),
    when(kAny, kL3, "sprZerv3FullHair"),
};
// Position in this table decides what covers what: back hair precedes clothes and head, full hair
// follows the face.
constexpr Step kDrawOrderEarlier[] = {
    {Place::Tail, kTails},
    {Place::Wing, kWings},
    {Place::Cape, kCapes},
    {Place::Right, kBackBody},
    {Place::Right, kBackBodyPass},
    {Place::Hair, kBackHairOld},
    {Place::Right, kClothes},
    {Place::Right, kHead},
    {Place::Right, kFace},
    {Place::Right, kClothesPass},
    {Place::Right, kCat, {18}},
    {Place::Right, kSunglasses, {2, 49, 51, 52, 77}},
    {Place::RightAtWing, kHalo, {90}},
    {Place::Hair, kFullHairOld, {}, 0, true},
    {Place::FacialHair, kFacialHair},
    {Place::Right, kFront},
    {Place::Right, kFrontPass},
};

}  // namespace

void scrDrawResult_new(Object& runner, CompositionState& state) {
  composeLayers(kDrawOrderEarlier, runner, state);
}

void objFinalSprite_new::onCreate() {
  global.zerv = 0;
  setUp(1);
}

void objFinalSprite_new::onNotify(int n) {
  if (n != 0) return;
  // Runs before the rebuild so that N_VRNNum1/2 and korvani already match the current pair and
  // level.
  scrZervOnChecker();
  recompose();
}

void objFinalSprite_new::onEndStep() {
  x = composerRestX();
  y = composerRestY();
  visible = true;
}

}  // namespace tv
