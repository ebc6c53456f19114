// The drawable parts of one character and the layer images they go into.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "content/generator/characters.hpp"
#include "content/generator/draw_helpers.hpp"
#include "content/generator/layers.hpp"

namespace tv::artgen {

// Draws one character's frame of a layer image (the frame's top-left at 0,0).
void drawLayer(cairo_t* cr, Layer layer, int row);

// Accessories fitted to each right character's frame.
void drawCat(cairo_t* cr, int row);
void drawSunglasses(cairo_t* cr, int row);
void drawHalo(cairo_t* cr, int row);
void drawGrampaMask(cairo_t* cr);
// The list-tab icon of a character: a head-and-shoulders portrait in its own
// colours, framed for the crop the picker shows.
void drawIcon(cairo_t* cr, int row);

}  // namespace tv::artgen
