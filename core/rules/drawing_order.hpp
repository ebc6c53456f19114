// The drawing order of a fused picture: layer groups with their images, tints
// and conditions, the steps that order them, and the walk that turns a drawn
// pair into the layers to draw, each with its frame and placement.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "core/rules/palette_rules.hpp"
#include "core/rules/placement_rules.hpp"
#include "core/rules/roster_rules.hpp"
#include "platform/colour.hpp"

namespace tv::rules {

// [SECTION] Layer tables ------------------------------------------------------

// Where a layer is drawn: the right character's frame at the position, the
// left character's frame at one of its placements, the right's frame at the
// wing placement (the halo), or frame 0 at the position.
enum class Place { Right, Hair, Tail, Wing, Cape, FacialHair, RightAtWing, FirstFrame };
// Which resolved colour tints a layer; None draws it untinted.
enum class Tint { None, Main, Belly, Shell, Color, XColor, Eye, Gold };

inline constexpr Colour kGold = makeColour(192, 124, 0);

inline constexpr unsigned kL0 = 1, kL1 = 2, kL2 = 4, kL3 = 8, kAnyLevel = 15;
inline constexpr int kAny = -1;

// One layer of a group, drawn when the bald flag of the left, the level and
// korvani (the left took its form) match (kAny matches every value).
struct Layer {
  int bald1;
  unsigned levels;
  int korvani;
  const char* image;
  Tint tint;
  double alpha;
};
constexpr Layer always(const char* image, Tint tint = Tint::None, double alpha = 1) {
  return {kAny, kAnyLevel, kAny, image, tint, alpha};
}
constexpr Layer when(int bald1, unsigned levels, const char* image, Tint tint = Tint::None,
                     double alpha = 1) {
  return {bald1, levels, kAny, image, tint, alpha};
}

// One row of the drawing order: a group of layers at one place, drawn only
// for the listed left rows (none listed: every row), the given right row (0:
// every row) and, with needsBald, only when either bald flag is set.
struct Step {
  Place place;
  std::span<const Layer> layers;
  std::array<int, 5> leftRows{};
  int rightRow = 0;
  bool needsBald = false;
};

inline constexpr Layer kBackgroundImages[] = {always("sprBackGroundImages")};
inline constexpr Layer kWings[] = {always("sprWings")};
inline constexpr Layer kTails[] = {always("sprTails")};
inline constexpr Layer kCapes[] = {always("sprCapes")};
inline constexpr Layer kBackBody[] = {
    always("sprBackClothesR", Tint::XColor),
    always("sprBackClothesY", Tint::Color),
    always("sprBackClothesB", Tint::Shell),
    always("sprBackSkin", Tint::Belly),
    always("sprBackShadow"),
    always("sprBackLeftovers"),
};
inline constexpr Layer kBackBodyPass[] = {
    always("sprBackClothesR", Tint::XColor, 0.3),
    always("sprBackClothesY", Tint::Color, 0.3),
    always("sprBackClothesB", Tint::Shell, 0.3),
    always("sprBackSkin", Tint::Belly, 0.3),
};
// Back hair, by the left's bald flag and the level.
inline constexpr Layer kBackHair[] = {
    when(1, kL0, "sprBackHair"),
    when(1, kL0, "sprBackHairShadow"),
    when(1, kL0, "sprBackHair", Tint::None, 0.3),
    when(1, kL0, "sprHairToppers"),
    when(1, kL1, "sprZerv1BackHair"),
    when(1, kL2, "sprZerv2BackHair"),
    when(1, kL3, "sprZerv3BackHair"),
    when(0, kL0 | kL1, "sprBackHair", Tint::Main),
    when(0, kL0 | kL1, "sprBackHairShadow"),
    when(0, kL0 | kL1, "sprBackHair", Tint::Main, 0.3),
    when(0, kL0, "sprHairToppers"),
    {0, kL1, 0, "sprZerv1BackHair", Tint::None, 1},
    when(0, kL2, "sprZerv2BackHair"),
    when(0, kL3, "sprZerv3BackHair"),
};
inline constexpr Layer kClothes[] = {
    always("sprClothesR", Tint::XColor),
    always("sprClothesY", Tint::Color),
    always("sprClothesB", Tint::Shell),
    always("sprShadow"),
};
// Head: bald skin and hair, or the fringe, by the level.
inline constexpr Layer kHead[] = {
    when(1, kL0 | kL1 | kL2, "sprSkin", Tint::Belly),
    when(1, kL0 | kL1 | kL2, "sprBaldHair", Tint::Main),
    when(1, kL0 | kL1 | kL2, "sprSkinShadow"),
    when(1, kL0 | kL1 | kL2, "sprSkin", Tint::Belly, 0.3),
    when(1, kL0 | kL1 | kL2, "sprBaldHair", Tint::Main, 0.3),
    when(1, kL3, "sprZerv3BaldSkin", Tint::Belly),
    when(1, kL3, "sprBaldHair", Tint::Main),
    when(1, kL3, "sprZerv3BaldShadow"),
    when(1, kL3, "sprZerv3BaldSkin", Tint::Belly, 0.3),
    when(1, kL3, "sprBaldHair", Tint::Main, 0.3),
    when(0, kL0 | kL1, "sprFringeSkin", Tint::Belly),
    when(0, kL0 | kL1, "sprFringeHair", Tint::Main),
    when(0, kL0 | kL1, "sprFringeSkinShadow"),
    when(0, kL0 | kL1, "sprFringeSkin", Tint::Belly, 0.3),
    when(0, kL1, "sprFringeHair", Tint::Gold, 0.4),
    when(0, kL2, "sprZerv2FringeSkin", Tint::Belly),
    when(0, kL2, "sprZerv2FringeHair", Tint::Main),
    when(0, kL2, "sprZerv2FringeShadow"),
    when(0, kL2, "sprZerv2FringeSkin", Tint::Belly, 0.3),
    when(0, kL2, "sprZerv2FringeHair", Tint::Gold, 0.4),
    when(0, kL3, "sprZerv3FringeSkin", Tint::Belly),
    when(0, kL3, "sprZerv3FringeHair", Tint::Main),
    when(0, kL3, "sprZerv3FringeShadow"),
    when(0, kL3, "sprZerv3FringeSkin", Tint::Belly, 0.3),
    when(0, kL3, "sprZerv3FringeHair", Tint::Gold, 0.4),
};
inline constexpr Layer kFace[] = {always("sprLeftovers"), always("sprEyes", Tint::Eye)};
inline constexpr Layer kClothesPass[] = {
    always("sprClothesR", Tint::XColor, 0.3),
    always("sprClothesY", Tint::Color, 0.3),
    always("sprClothesB", Tint::Shell, 0.3),
};
inline constexpr Layer kCat[] = {always("sprCat")};
inline constexpr Layer kSunglasses[] = {always("sprSunglasses")};
inline constexpr Layer kHalo[] = {always("sprOsselHalo")};
// Full hair, drawn when either character is bald.
inline constexpr Layer kFullHair[] = {
    when(1, kL0, "sprFullHair"),
    when(1, kL0, "sprFullHairShadow"),
    when(1, kL0, "sprFullHair", Tint::None, 0.3),
    when(1, kL0, "sprHairToppers"),
    when(0, kL0, "sprFullHair", Tint::Main),
    when(0, kL0, "sprFullHairShadow"),
    when(0, kL0, "sprFullHair", Tint::Main, 0.3),
    when(0, kL0, "sprHairToppers"),
    when(kAny, kL1, "sprZerv1FullHair"),
    when(kAny, kL2, "sprZerv2FullHair"),
    when(kAny, kL3, "sprZerv3FullHair"),
};
// Facial hair, by the level.
inline constexpr Layer kFacialHair[] = {
    when(kAny, kL0 | kL1, "sprFacialHair", Tint::Main),
    when(kAny, kL0 | kL1, "sprFacialHairShadow"),
    when(kAny, kL2, "sprZerv2FacialHair"),
    when(kAny, kL3, "sprZerv3FacialHair"),
};
inline constexpr Layer kGrampaMask[] = {always("sprGrampaMask")};
inline constexpr Layer kFront[] = {
    always("sprFrontClothesR", Tint::XColor),
    always("sprFrontClothesY", Tint::Color),
    always("sprFrontClothesB", Tint::Shell),
    always("sprFrontSkin", Tint::Belly),
    always("sprFrontHair", Tint::Main),
    always("sprFrontShadow"),
    always("sprFrontLeftovers"),
};
inline constexpr Layer kFrontPass[] = {
    always("sprFrontClothesR", Tint::XColor, 0.3), always("sprFrontClothesY", Tint::Color, 0.3),
    always("sprFrontClothesB", Tint::Shell, 0.3),  always("sprFrontSkin", Tint::Belly, 0.3),
    always("sprFrontHair", Tint::Main, 0.3),
};

// [SECTION] The walk ----------------------------------------------------------

// The order of the live drawing.
std::span<const Step> drawOrder();

// What the walk needs of a pair: the drawn rows (after the form substitution),
// the level, the flags and the placements of the left's parts.
struct DrawnPair {
  int left = 1, right = 1;
  int level = 0;
  BaldFlags bald{0, 0};
  int korvani = 0;
  PartPlace hair, tail, wing, cape, facial;
};

// One layer to draw: frame `frame` of `image` at `at` from the picture's
// top-left, tinted and faded.
struct PlacedLayer {
  const char* image;
  int frame;
  PartPlace at;
  Tint tint;
  double alpha;
};

// Calls `draw` for every layer of `order` that the pair draws, in order.
void eachLayer(std::span<const Step> order, const DrawnPair& pair,
               const std::function<void(const PlacedLayer&)>& draw);

// The colour a tint stands for (None: white).
Colour tintColour(Tint tint, const RoleColours& colours);

}  // namespace tv::rules
