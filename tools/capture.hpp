// Captures of art frames for the pixel scans: a frame drawn with its top-left
// at (0, 0) into a new transparent surface, untinted, fully opaque, without
// smoothing, and the surface's pixels read back at once.
#pragma once

#include <vector>

#include "platform/graphics.hpp"

namespace tv {

// Null without graphics or image.
SurfaceRef captureFrame(const ImageRef& image, int frame, int side, int scale);
// Row by row, side x side; empty for a null surface.
std::vector<Rgba> capturePixels(const SurfaceRef& surface);
// An image of the whole surface, origin top-left, background kept.
ImageRef captureImage(const SurfaceRef& surface);

}  // namespace tv
