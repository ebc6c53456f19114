/*
 * Turns a drawn pair of characters into a sequence of image layers. eachLayer goes through the
 * steps in table order, drops those whose row or bald conditions fail, picks one frame and
 * placement for the whole step, and hands the layers that fit the bald flag, level and korvani to
 * the callback. Tints travel as roles, which tintColour turns into colours separately.
 */
#include "core/rules/drawing_order.hpp"

namespace tv::rules {

namespace {

// Row order is the order of the draw calls, so moving a row changes what covers what. After the
// layers come the left rows, the right row and the bald condition.
constexpr Step kDrawOrder[] = {
    {Place::Right, kBackgroundImages},
    {Place::Wing, kWings},
    {Place::Tail, kTails},
    {Place::Cape, kCapes},
    {Place::Right, kBackBody},
    {Place::Right, kBackBodyPass},
    {Place::Hair, kBackHair},
    {Place::Right, kClothes},
    {Place::Right, kHead},
    {Place::Right, kFace},
    {Place::Right, kClothesPass},
    {Place::Right, kCat, {18}},
    {Place::Right, kSunglasses, {2, 49, 51, 52, 77}},
    {Place::RightAtWing, kHalo, {90}},
    {Place::Hair, kFullHair, {}, 0, true},
    {Place::FacialHair, kFacialHair},
    {Place::FirstFrame, kGrampaMask, {}, 69},
    {Place::Right, kFront},
    {Place::Right, kFrontPass},
};

constexpr PartPlace kUnmoved{0, 0, 1, 1};

// The frame and placement of a step's layers.
struct FrameAt {
  int frame;
  PartPlace at;
};

FrameAt frameAt(Place p, const DrawnPair& pair) {
  // Rows count from 1 and frames from 0, so row 18 uses frame 17.
  const int left = pair.left - 1;
  const int right = pair.right - 1;
  switch (p) {
    case Place::Right:
      return {right, kUnmoved};
    case Place::Hair:
      return {left, pair.hair};
    case Place::Tail:
      return {left, pair.tail};
    case Place::Wing:
      return {left, pair.wing};
    case Place::Cape:
      return {left, pair.cape};
    case Place::FacialHair:
      return {left, pair.facial};
    case Place::RightAtWing:
      return {right, pair.wing};
    case Place::FirstFrame:
      break;
  }
  return {0, kUnmoved};
}

bool stepApplies(const Step& step, const DrawnPair& pair) {
  if (step.leftRows[0] != 0) {
    bool listed = false;
    // Unused places in leftRows hold 0 and are skipped, so they cannot match a left of 0. A list
    // must start with a nonzero row, or it counts as unrestricted.
    for (int row : step.leftRows) listed = listed || (row != 0 && row == pair.left);
    if (!listed) return false;
  }
  if (step.rightRow != 0 && step.rightRow != pair.right) return false;
  if (step.needsBald && pair.bald.bald1 != 1 && pair.bald.bald2 != 1) return false;
  return true;
}

bool layerApplies(const Layer& layer, const DrawnPair& pair) {
  if (layer.bald1 != kAny && layer.bald1 != pair.bald.bald1) return false;
  // The range test guards the shift, which is undefined for a negative count. Level 2 gives bit 4,
  // which the mask kL0 | kL1 = 3 lacks, so such a layer is left out.
  if (pair.level < 0 || pair.level > 3 || (layer.levels & (1u << pair.level)) == 0) return false;
  if (layer.korvani != kAny && layer.korvani != pair.korvani) return false;
  return true;
}

}  // namespace

std::span<const Step> drawOrder() {
  return kDrawOrder;
}

void eachLayer(std::span<const Step> order, const DrawnPair& pair,
               const std::function<void(const PlacedLayer&)>& draw) {
  for (const Step& step : order) {
    if (!stepApplies(step, pair)) continue;
    const FrameAt f = frameAt(step.place, pair);
    for (const Layer& layer : step.layers) {
      if (layerApplies(layer, pair)) draw({layer.image, f.frame, f.at, layer.tint, layer.alpha});
    }
  }
}

Colour tintColour(Tint t, const RoleColours& c) {
  switch (t) {
    case Tint::None:
      return kWhite;
    case Tint::Main:
      return c.main;
    case Tint::Belly:
      return c.belly;
    case Tint::Shell:
      return c.shell;
    case Tint::Color:
      return c.color;
    case Tint::XColor:
      return c.xcolor;
    case Tint::Eye:
      return c.eye;
    case Tint::Gold:
      break;
  }
  return kGold;
}

}  // namespace tv::rules
