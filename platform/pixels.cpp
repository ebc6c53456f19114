/*
 * Passes over RGBA byte buffers of four bytes a pixel: finding the box of visible pixels, cutting
 * out or pasting a rectangle, replacing or keying out a colour, and splitting opacity from colour
 * or joining it to white. Each function works only on what it is given and keeps nothing between
 * calls. Sizes and positions are taken on trust, so the caller must pass buffers and boxes that
 * match.
 */
#include "platform/pixels.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tv {

PixelBox opaqueBoxOf(const std::uint8_t* rgba, int width, int height) {
  const auto opaque = [&](int x, int y) {
    return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] != 0;
  };
  const auto rowHasAny = [&](int y) {
    for (int x = 0; x < width; ++x) {
      if (opaque(x, y)) return true;
    }
    return false;
  };
  // Starts inside out, so the first row is searched across its full width. It is also the answer
  // for a picture without visible pixels, and empty() is true for it.
  PixelBox box{width, height, -1, -1};
  int top = 0;
  while (top < height && !rowHasAny(top)) ++top;
  if (top == height) return box;
  // The downward search needs no lower bound, because row `top` is known to hold a visible pixel.
  int bottom = height - 1;
  while (!rowHasAny(bottom)) --bottom;
  // Between them, a row is looked at only outside the box found so far.
  for (int y = top; y <= bottom; ++y) {
    // The limit shrinks as the box grows: once left is 3, later rows are searched only in columns
    // 0 to 2.
    for (int x = 0; x < box.left; ++x) {
      if (opaque(x, y)) {
        box.left = x;
        break;
      }
    }
    for (int x = width - 1; x > box.right; --x) {
      if (opaque(x, y)) {
        box.right = x;
        break;
      }
    }
  }
  box.top = top, box.bottom = bottom;
  return box;
}

Pixels cropPixels(Pixels from, const PixelBox& box) {
  // Both edges are inclusive, hence the + 1: left 2 and right 5 make 4 columns. An empty box from
  // opaqueBoxOf would give negative sizes here, so rule it out before the call.
  const int w = box.right - box.left + 1, h = box.bottom - box.top + 1;
  if (box.left == 0 && box.top == 0 && w == from.width && h == from.height) return from;
  Pixels out;
  out.width = w, out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row) {
    std::memcpy(
        out.rgba.data() + static_cast<std::size_t>(row) * w * 4,
        from.rgba.data() + (static_cast<std::size_t>(row + box.top) * from.width + box.left) * 4,
        static_cast<std::size_t>(w) * 4);
  }
  return out;
}

void recolourPixels(std::vector<std::uint8_t>& px, Colour from, Colour to) {
  const auto fr = static_cast<std::uint8_t>(colourRed(from));
  const auto fg = static_cast<std::uint8_t>(colourGreen(from));
  const auto fb = static_cast<std::uint8_t>(colourBlue(from));
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    // The opacity byte takes no part in the match, so transparent pixels of the colour change too.
    if (px[i] == fr && px[i + 1] == fg && px[i + 2] == fb) {
      px[i] = static_cast<std::uint8_t>(colourRed(to));
      px[i + 1] = static_cast<std::uint8_t>(colourGreen(to));
      px[i + 2] = static_cast<std::uint8_t>(colourBlue(to));
    }
  }
}

void clearColourKey(std::vector<std::uint8_t>& px, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // A pixel at a time as one word: its colour bytes against the key's.
  const std::uint8_t colourBytes[4] = {255, 255, 255, 0}, keyBytes[4] = {r, g, b, 0};
  // Mask, key and pixels are all copied from bytes in memory order, so the comparison holds on
  // either byte order.
  std::uint32_t colour = 0, key = 0;
  std::memcpy(&colour, colourBytes, 4);
  std::memcpy(&key, keyBytes, 4);
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    std::uint32_t v = 0;
    std::memcpy(&v, px.data() + i, 4);
    // Only the opacity is cleared. With key (255, 0, 255), the pixel (255, 0, 255, 128) becomes
    // (255, 0, 255, 0).
    if ((v & colour) == key) v &= colour;
    std::memcpy(px.data() + i, &v, 4);
  }
}

std::vector<std::uint8_t> opacities(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> alpha(rgba.size() / 4);
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba[i * 4 + 3];
  return alpha;
}

std::vector<std::uint8_t> whiteOfOpacities(const std::vector<std::uint8_t>& alpha) {
  // Filling everything with 255 sets the colour bytes; the loop then overwrites just each fourth
  // byte.
  std::vector<std::uint8_t> white(alpha.size() * 4, 255);
  for (std::size_t i = 0; i < alpha.size(); ++i) white[i * 4 + 3] = alpha[i];
  return white;
}

void placePixels(const std::uint8_t* from, int width, int height, Pixels& to, int x, int y) {
  for (int row = 0; row < height; ++row) {
    // Nothing is clipped: a row running past the right edge would spill into the next row of `to`.
    std::memcpy(to.rgba.data() + (static_cast<std::size_t>(row + y) * to.width + x) * 4,
                from + static_cast<std::size_t>(row) * width * 4,
                static_cast<std::size_t>(width) * 4);
  }
}

}  // namespace tv
