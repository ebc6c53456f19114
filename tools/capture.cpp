/*
 * Draws one art frame into an offscreen surface and turns that surface into pixels or an image,
 * passing a failure on as null or empty.
 */
#include "tools/capture.hpp"

namespace tv {

SurfaceRef captureFrame(const ImageRef& image, int frame, int side, int scale) {
  if (!image || !Graphics::available()) return nullptr;
  Graphics& g = gfx();
  SurfaceRef surface = g.createSurface(side, side);
  if (!surface) return nullptr;
  g.pushTarget(surface);
  g.clear(kBlack, 0);
  g.setInterpolation(false);
  g.setBlend(BlendMode::Normal);
  // Drawing at the scaled origin cancels the image's own offset: origin (10, 20) at scale 2 is
  // drawn at (20, 40), which puts the top-left at (0, 0).
  g.drawImage(image, frame, image->xorigin * scale, image->yorigin * scale, scale, scale);
  g.popTarget();
  return surface;
}

std::vector<Rgba> capturePixels(const SurfaceRef& surface) {
  if (!surface) return {};
  return gfx().readRegion(surface, 0, 0, surface->width(), surface->height());
}

ImageRef captureImage(const SurfaceRef& surface) {
  if (!surface) return nullptr;
  return gfx().imageFromSurface(surface, 0, 0, surface->width(), surface->height(), false, 0, 0);
}

}  // namespace tv
