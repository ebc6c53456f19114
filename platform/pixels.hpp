// Pictures as plain RGBA bytes on the CPU, and the passes over them that the
// graphics back end and the tools share.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/colour.hpp"

namespace tv {

// Non-premultiplied RGBA, rows top to bottom, `width * 4` bytes a row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// A box of pixels, right and bottom inclusive; empty when right < left.
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left || bottom < top; }
};

// The box of the pixels with any opacity in `height` rows of `width` pixels.
PixelBox opaqueBoxOf(const std::uint8_t* rgba, int width, int height);

// The pixels of `box` (inside the picture); the picture itself when the box
// is all of it.
Pixels cropPixels(Pixels from, const PixelBox& box);

// Every pixel of colour `from` becomes `to`, keeping its opacity.
void recolourPixels(std::vector<std::uint8_t>& rgba, Colour from, Colour to);

// Every pixel of the colour (r, g, b) becomes fully transparent.
void clearColourKey(std::vector<std::uint8_t>& rgba, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b);

// The opacity of each pixel, one byte a pixel.
std::vector<std::uint8_t> opacities(const std::vector<std::uint8_t>& rgba);

// White RGBA pixels of the given opacities.
std::vector<std::uint8_t> whiteOfOpacities(const std::vector<std::uint8_t>& alpha);

// Copies `height` rows of `width` pixels into `to` with their top-left at
// (x, y); `to` must hold them.
void placePixels(const std::uint8_t* from, int width, int height, Pixels& to, int x, int y);

}  // namespace tv
