#include "scene/picture_snapshot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

namespace {

// The object's draw step run into a fresh surface cleared as `spec` says.
SurfaceRef drawnInto(Object& object, const SnapshotSpec& spec) {
  if (!Graphics::available() || spec.surfaceWidth <= 0 || spec.surfaceHeight <= 0) {
    return nullptr;
  }
  Graphics& g = gfx();
  SurfaceRef surface = g.createSurface(spec.surfaceWidth, spec.surfaceHeight);
  if (!surface) return nullptr;
  g.pushTarget(surface);
  g.clear(spec.clear, 0);
  g.setInterpolation(false);
  object.runtime().drawObject(object);
  g.setInterpolation(true);
  g.popTarget();
  return surface;
}

int regionSize(double wanted, int limit) {
  return std::min(limit, static_cast<int>(std::floor(wanted)));
}

}  // namespace

ImageRef snapshotObject(Object& object, const SnapshotSpec& spec) {
  const SurfaceRef surface = drawnInto(object, spec);
  return imageOfRegion(surface, spec.regionWidth, spec.regionHeight, spec.removeBackground,
                       spec.xorigin, spec.yorigin);
}

PictureSnapshot snapshotPixels(Object& object, const SnapshotSpec& spec) {
  PictureSnapshot shot;
  shot.xorigin = spec.xorigin;
  shot.yorigin = spec.yorigin;
  const SurfaceRef surface = drawnInto(object, spec);
  if (!surface) return shot;
  const int w = regionSize(spec.regionWidth, surface->width());
  const int h = regionSize(spec.regionHeight, surface->height());
  if (w <= 0 || h <= 0) return shot;
  Graphics& g = gfx();
  const std::vector<Rgba> read = g.readRegion(surface, 0, 0, w, h);
  shot.pixels.width = w;
  shot.pixels.height = h;
  shot.pixels.rgba.resize(read.size() * 4);
  for (std::size_t i = 0; i < read.size(); ++i) {
    shot.pixels.rgba[i * 4] = read[i].r;
    shot.pixels.rgba[i * 4 + 1] = read[i].g;
    shot.pixels.rgba[i * 4 + 2] = read[i].b;
    shot.pixels.rgba[i * 4 + 3] = read[i].a;
  }
  if (spec.removeBackground) {
    const Rgba key = g.readPixel(surface, 0, surface->height() - 1);
    clearColourKey(shot.pixels.rgba, key.r, key.g, key.b);
  }
  return shot;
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

ImageRef flatAuraRings(const PictureSnapshot& source, const AuraRings& rings,
                       const RingImage& image) {
  const int w = regionSize(image.width, image.surfaceWidth);
  const int h = regionSize(image.height, image.surfaceHeight);
  if (!Graphics::available() || w <= 0 || h <= 0) return nullptr;
  // The source's pixels with any opacity, placed as drawing it at (0, 0) would.
  struct Dot {
    int x, y;
    float alpha;
  };
  std::vector<Dot> dots;
  const Pixels& px = source.pixels;
  const int ox = static_cast<int>(std::lround(source.xorigin));
  const int oy = static_cast<int>(std::lround(source.yorigin));
  for (int y = 0; y < px.height; ++y) {
    for (int x = 0; x < px.width; ++x) {
      const std::uint8_t a = px.rgba[(static_cast<std::size_t>(y) * px.width + x) * 4 + 3];
      if (a > 0) dots.push_back({x - ox, y - oy, a / 255.0f});
    }
  }
  // Normal blending of every copy, in the drawing's order.
  std::vector<float> cover(static_cast<std::size_t>(w) * h, 0.0f);
  double alpha = rings.firstAlpha;
  for (double i = rings.reach; i > 1; i -= 2) {
    const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    const int step = static_cast<int>(std::lround(i));
    for (const RingOffset& o : kRingOffsets) {
      const int dx = o.dx * step, dy = o.dy * step;
      for (const Dot& d : dots) {
        const int x = d.x + dx, y = d.y + dy;
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        float& c = cover[static_cast<std::size_t>(y) * w + x];
        const float s = a * d.alpha;
        c = s + c * (1 - s);
      }
    }
    alpha += rings.alphaStep;
  }
  Pixels out;
  out.width = w;
  out.height = h;
  out.rgba.resize(cover.size() * 4);
  const auto r = static_cast<std::uint8_t>(colourRed(rings.tint));
  const auto g = static_cast<std::uint8_t>(colourGreen(rings.tint));
  const auto b = static_cast<std::uint8_t>(colourBlue(rings.tint));
  for (std::size_t k = 0; k < cover.size(); ++k) {
    out.rgba[k * 4] = r;
    out.rgba[k * 4 + 1] = g;
    out.rgba[k * 4 + 2] = b;
    out.rgba[k * 4 + 3] = static_cast<std::uint8_t>(std::lround(cover[k] * 255));
  }
  return gfx().imageFromPixels(out, image.xorigin, image.yorigin);
}

Colour auraColour() {
  return makeColourHsv(global.ccolor, 145, 255);
}

}  // namespace tv
