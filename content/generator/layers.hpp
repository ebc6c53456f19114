// The per-character layer images and their names.
#pragma once

namespace tv::artgen {

// Every per-character layer image, in no particular order.
enum class Layer {
  BackGroundImages,
  Wings,
  Tails,
  Capes,
  BackClothesR,
  BackClothesY,
  BackClothesB,
  BackSkin,
  BackShadow,
  BackLeftovers,
  BackHair,
  BackHairShadow,
  HairToppers,
  Zerv1BackHair,
  Zerv2BackHair,
  Zerv3BackHair,
  ClothesR,
  ClothesY,
  ClothesB,
  Shadow,
  Skin,
  BaldHair,
  SkinShadow,
  Zerv3BaldSkin,
  Zerv3BaldShadow,
  FringeSkin,
  FringeHair,
  FringeSkinShadow,
  Zerv2FringeSkin,
  Zerv2FringeHair,
  Zerv2FringeShadow,
  Zerv3FringeSkin,
  Zerv3FringeHair,
  Zerv3FringeShadow,
  Leftovers,
  Eyes,
  FullHair,
  FullHairShadow,
  Zerv1FullHair,
  Zerv2FullHair,
  Zerv3FullHair,
  FacialHair,
  FacialHairShadow,
  Zerv2FacialHair,
  Zerv3FacialHair,
  FrontClothesR,
  FrontClothesY,
  FrontClothesB,
  FrontSkin,
  FrontHair,
  FrontShadow,
  FrontLeftovers,
  Count
};

const char* layerName(Layer l);  // the image name, e.g. "sprBackHair"

}  // namespace tv::artgen
