#include "scene/picture_snapshot.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"

namespace tv {

namespace {

struct RingOffset {
  int dx, dy;
};
// The four diagonal offsets twice, the four straight ones once, none at 0.
constexpr RingOffset kRingOffsets[] = {{1, 0}, {1, 1},  {1, -1}, {-1, 0}, {-1, 1},  {-1, -1},
                                       {0, 1}, {-1, 1}, {1, 1},  {0, -1}, {-1, -1}, {1, -1}};

}  // namespace

ImageRef imageOfRegion(const SurfaceRef& surface, double width, double height,
                       bool removeBackground, double xorigin, double yorigin) {
  if (!surface) return nullptr;
  const int w = std::min(surface->width(), static_cast<int>(std::floor(width)));
  const int h = std::min(surface->height(), static_cast<int>(std::floor(height)));
  if (w <= 0 || h <= 0) return nullptr;
  return gfx().imageFromSurface(surface, 0, 0, w, h, removeBackground, xorigin, yorigin);
}

ImageRef snapshotObject(Object& object, const SnapshotSpec& spec) {
  if (!Graphics::available() || spec.surfaceWidth <= 0 || spec.surfaceHeight <= 0) {
    return nullptr;
  }
  Graphics& g = gfx();
  SurfaceRef surface = g.createSurface(spec.surfaceWidth, spec.surfaceHeight);
  g.pushTarget(surface);
  g.clear(spec.clear, 0);
  g.setInterpolation(false);
  object.runtime().drawObject(object);
  g.setInterpolation(true);
  g.popTarget();
  return imageOfRegion(surface, spec.regionWidth, spec.regionHeight, spec.removeBackground,
                       spec.xorigin, spec.yorigin);
}

int auraRingCopies(double reach) {
  int copies = 0;
  for (double i = reach; i > 1; i -= 2) copies += static_cast<int>(std::size(kRingOffsets));
  return copies;
}

SurfaceRef drawAuraRings(const ImageRef& source, const AuraRings& rings, int surfaceWidth,
                         int surfaceHeight) {
  if (!Graphics::available() || surfaceWidth <= 0 || surfaceHeight <= 0) return nullptr;
  Graphics& g = gfx();
  SurfaceRef surface = g.createSurface(surfaceWidth, surfaceHeight);
  g.pushTarget(surface);
  g.clear(kWhite, 0);
  if (source) {
    g.setBlend(BlendMode::Normal);
    g.setInterpolation(false);
    double alpha = rings.firstAlpha;
    for (double i = rings.reach; i > 1; i -= 2) {
      for (const RingOffset& o : kRingOffsets) {
        g.drawImage(source, 0, o.dx * i, o.dy * i, 1, 1, 0, rings.tint, alpha);
      }
      alpha += rings.alphaStep;
    }
    g.setInterpolation(true);
  }
  g.popTarget();
  return surface;
}

Colour auraColour() {
  return makeColourHsv(global.ccolor, 145, 255);
}

}  // namespace tv
