// The drawable parts of one character and the layer images they go into.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "content/generator/characters.hpp"
#include "content/generator/draw_helpers.hpp"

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

// Draws one character's frame of a layer image (the frame's top-left at 0,0).
void drawLayer(cairo_t* cr, Layer layer, int row);

// Accessories fitted to each right character's frame.
void drawCat(cairo_t* cr, int row);
void drawSunglasses(cairo_t* cr, int row);
void drawHalo(cairo_t* cr, int row);
void drawGrampaMask(cairo_t* cr);
// The list-tab icon of a character: the character alone in its own colours.
void drawIcon(cairo_t* cr, int row);

}  // namespace tv::artgen
