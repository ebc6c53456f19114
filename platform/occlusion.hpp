// Which parts of a run of draws the opaque draws after them hide: a pixel
// that a later draw sets regardless of what lies under it need not be drawn
// before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tv {

// The pixels from (x0, y0) up to, not including, (x1, y1).
struct PixelArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelArea&) const = default;
};

PixelArea intersect(const PixelArea& a, const PixelArea& b);

// A draw as occlusion sees it: it changes no pixel outside `reach`, and
// every pixel of `cover` (empty for most draws) it sets to a value that does
// not depend on the pixel's value before.
struct OccludingDraw {
  PixelArea reach;
  PixelArea cover;
  std::size_t maxPieces = 16;  // more pieces than this: drawn whole
  // What drawing a piece costs beyond its pixels, in pixels: a draw in
  // pieces that costs as much as the whole reach is drawn whole.
  double pieceCost = 0;
};

// What is left of a draw to draw.
struct VisiblePart {
  enum class Kind { Whole, Hidden, Pieces };
  Kind kind = Kind::Whole;
  std::vector<PixelArea> pieces;  // with Pieces: the parts of the reach left
};

// For each draw, what the covers of the draws after it leave of its reach:
// hidden when they leave nothing, in pieces when those cost less.
std::vector<VisiblePart> visibleParts(std::span<const OccludingDraw> draws);

// The largest rectangle of fully opaque pixels of a picture of `width` x
// `height` whose opacities are `opacity[(y * width + x) * step]`.
PixelArea largestOpaqueRect(const std::uint8_t* opacity, int width, int height, int step);

}  // namespace tv
