/*
 * Turns a Layer value into its image name by using the value as an index into one constant table,
 * so the table has to list the names in the enum's own order.
 */
#include "content/generator/layers.hpp"

#include <cstddef>
#include <iterator>

namespace tv::artgen {

namespace {

// A new layer needs its name at the same position as its enum value.
constexpr const char* kLayerNames[] = {
    "sprBackGroundImages",
    "sprWings",
    "sprTails",
    "sprCapes",
    "sprBackClothesR",
    "sprBackClothesY",
    "sprBackClothesB",
    "sprBackSkin",
    "sprBackShadow",
    "sprBackLeftovers",
    "sprBackHair",
    "sprBackHairShadow",
    "sprHairToppers",
    "sprZerv1BackHair",
    "sprZerv2BackHair",
    "sprZerv3BackHair",
    "sprClothesR",
    "sprClothesY",
    "sprClothesB",
    "sprShadow",
    "sprSkin",
    "sprBaldHair",
    "sprSkinShadow",
    "sprZerv3BaldSkin",
    "sprZerv3BaldShadow",
    "sprFringeSkin",
    "sprFringeHair",
    "sprFringeSkinShadow",
    "sprZerv2FringeSkin",
    "sprZerv2FringeHair",
    "sprZerv2FringeShadow",
    "sprZerv3FringeSkin",
    "sprZerv3FringeHair",
    "sprZerv3FringeShadow",
    "sprLeftovers",
    "sprEyes",
    "sprFullHair",
    "sprFullHairShadow",
    "sprZerv1FullHair",
    "sprZerv2FullHair",
    "sprZerv3FullHair",
    "sprFacialHair",
    "sprFacialHairShadow",
    "sprZerv2FacialHair",
    "sprZerv3FacialHair",
    "sprFrontClothesR",
    "sprFrontClothesY",
    "sprFrontClothesB",
    "sprFrontSkin",
    "sprFrontHair",
    "sprFrontShadow",
    "sprFrontLeftovers",
};
// Catches a missing or extra name at build time, but not two names that have changed places.
static_assert(std::size(kLayerNames) == static_cast<std::size_t>(Layer::Count));

}  // namespace

// Layer::Count is no valid argument, since its index lies one past the last name.
const char* layerName(Layer l) {
  return kLayerNames[static_cast<int>(l)];
}

}  // namespace tv::artgen
