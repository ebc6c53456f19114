/*
 * An object's picture is captured either by running its draw step into a temporary surface or, for
 * a plain drawing, by working out the pixels on the CPU. The aura rings are likewise made in two
 * ways: drawn by the graphics from an image, or blended on the CPU from a PictureSnapshot. Each
 * pair must give matching results, so ring order, offsets and opacities have to change in both
 * places together. The CPU routes keep just the part that can hold something and remember where it
 * stands in the full region.
 */
#include "scene/picture_snapshot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/composer.hpp"
#include "core/globals.hpp"
#include "platform/pixels.hpp"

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
  // Every early return comes before pushTarget, so each push here is matched by the pop below.
  if (!Graphics::available() || spec.surfaceWidth <= 0 || spec.surfaceHeight <= 0) {
    return nullptr;
  }
  Graphics& g = gfx();
  SurfaceRef surface = g.createSurface(spec.surfaceWidth, spec.surfaceHeight);
  if (!surface) return nullptr;
  g.pushTarget(surface);
  g.clear(spec.clear, 0);
  // Smoothing is off during the draw so that edge pixels are not mixed with the clear colour.
  // Afterwards it is switched on outright, not put back to what it was before the call.
  g.setInterpolation(false);
  object.runtime().drawObject(object);
  g.setInterpolation(true);
  g.popTarget();
  return surface;
}

// The result can be 0 or negative, for example for a wanted size of 0.5, so callers test it before
// use.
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
  // The origin is already filled in here, so a failed snapshot still carries it, with empty
  // pixels.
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
    // The key is the bottom-left pixel of the whole surface, not of the region: on a 500 x 500
    // surface it is (0, 499) even when the region is 200 high. A drawing that covers that corner
    // changes which colour is removed.
    const Rgba key = g.readPixel(surface, 0, surface->height() - 1);
    clearColourKey(shot.pixels.rgba, key.r, key.g, key.b);
  }
  return shot;
}

PictureSnapshot snapshotPixels(Object& object, const PlainDrawing& drawing,
                               const SnapshotSpec& spec) {
  // Each case the CPU cannot handle goes to the drawing overload, which also deals with the empty
  // results, so both routes answer alike.
  if (!Graphics::available() || object.removed() || spec.surfaceWidth <= 0 ||
      spec.surfaceHeight <= 0) {
    return snapshotPixels(object, spec);
  }
  const int w = regionSize(spec.regionWidth, spec.surfaceWidth);
  const int h = regionSize(spec.regionHeight, spec.surfaceHeight);
  if (w <= 0 || h <= 0) return snapshotPixels(object, spec);
  Graphics& g = gfx();
  // Only the part of the region the drawing reaches is worked out and kept.
  PixelBox part;
  if (!g.plainDrawingBox(drawing, part)) return snapshotPixels(object, spec);
  // Box edges are inclusive, hence w - 1 here and the + 1 in the sizes below: a part from 100 to
  // 149 is 50 pixels wide.
  part = {std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, w - 1),
          std::min(part.bottom, h - 1)};
  Pixels region, key;
  // An empty part asks for no pixels and is still a success. The key pixel is worked out by a call
  // of its own because it may lie outside the part that is kept.
  if ((!part.empty() &&
       !g.pixelsDrawnOnClear(drawing, spec.clear, part.left, part.top, part.right - part.left + 1,
                             part.bottom - part.top + 1, region)) ||
      (spec.removeBackground &&
       !g.pixelsDrawnOnClear(drawing, spec.clear, 0, spec.surfaceHeight - 1, 1, 1, key))) {
    return snapshotPixels(object, spec);
  }
  PictureSnapshot shot;
  shot.xorigin = spec.xorigin;
  shot.yorigin = spec.yorigin;
  if (!part.empty()) shot.left = part.left, shot.top = part.top;
  shot.pixels = std::move(region);
  if (spec.removeBackground)
    clearColourKey(shot.pixels.rgba, key.rgba[0], key.rgba[1], key.rgba[2]);
  return shot;
}

// Only an objFinalSprite can describe its draw step as a PlainDrawing; any other object is drawn.
PictureSnapshot pictureSnapshot(Object& composer, const SnapshotSpec& spec) {
  const auto* picture = dynamic_cast<const objFinalSprite*>(&composer);
  return picture ? snapshotPixels(composer, picture->drawing(), spec)
                 : snapshotPixels(composer, spec);
}

int auraRingCopies(double reach) {
  int copies = 0;
  // This loop must step as the ring loops do. A reach of 10 gives i = 10, 8, 6, 4, 2, so 5 rings
  // and 60 copies; a reach of 1 or less gives none.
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
  // Without a source the surface is still returned, cleared and with no rings on it.
  if (source) {
    g.setBlend(BlendMode::Normal);
    g.setInterpolation(false);
    double alpha = rings.firstAlpha;
    for (double i = rings.reach; i > 1; i -= 2) {
      for (const RingOffset& o : kRingOffsets) {
        g.drawImage(source, 0, o.dx * i, o.dy * i, 1, 1, 0, rings.tint, alpha);
      }
      // Rings go from the outermost inwards. With reach 10, first opacity 0.06 and step 0.1, the
      // ring at 10 is drawn at 0.06 and the last one, at 2, at 0.46.
      alpha += rings.alphaStep;
    }
    g.setInterpolation(true);
  }
  g.popTarget();
  return surface;
}

namespace {

// One copy of the rings: its offset and opacity.
struct RingCopy {
  int dx, dy;
  float alpha;
};

// Normal blending of one copy's row of opacities over the cover: the same
// operations, eight at a time where the processor can.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void blendRow(const float* __restrict from, float* __restrict to, int n, float alpha) {
  // Two copies of an opaque pixel at alpha 0.5 give 0.5 and then 0.5 + 0.5 * 0.5 = 0.75. The rows
  // must not overlap, as __restrict promises.
  for (int k = 0; k < n; ++k) {
    const float s = alpha * from[k];
    to[k] = s + to[k] * (1 - s);
  }
}

// Lists the copies in the order drawAuraRings draws them, with opacity held to 0..1 and offsets
// rounded to whole pixels, since the CPU blend has no positions between pixels.
std::vector<RingCopy> ringCopies(const AuraRings& rings) {
  std::vector<RingCopy> copies;
  double alpha = rings.firstAlpha;
  for (double i = rings.reach; i > 1; i -= 2) {
    const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    const int step = static_cast<int>(std::lround(i));
    for (const RingOffset& o : kRingOffsets) copies.push_back({o.dx * step, o.dy * step, a});
    alpha += rings.alphaStep;
  }
  return copies;
}

}  // namespace

ImageRef flatAuraRings(const PictureSnapshot& source, const AuraRings& rings,
                       const RingImage& image) {
  const int w = regionSize(image.width, image.surfaceWidth);
  const int h = regionSize(image.height, image.surfaceHeight);
  if (!Graphics::available() || w <= 0 || h <= 0) return nullptr;
  const Pixels& px = source.pixels;
  // The source's pixels with any opacity, placed as drawing it at (0, 0) would.
  const PixelBox src = opaqueBoxOf(px.rgba.data(), px.width, px.height);
  // ox is the origin measured from the first opaque column. With xorigin 100, left 60 and src.left
  // 5 it is 35, so that column lands at -35 in the region.
  const int ox = static_cast<int>(std::lround(source.xorigin)) - source.left - src.left;
  const int oy = static_cast<int>(std::lround(source.yorigin)) - source.top - src.top;
  const std::vector<RingCopy> copies = ringCopies(rings);
  // Only the box the copies reach is worked out and kept, with a transparent
  // pixel around it: outside it every opacity is 0, so the image draws as
  // the whole region would, filtered or not.
  const int sw = src.right - src.left + 1, sh = src.bottom - src.top + 1;
  // With no opaque source pixel or no ring the box keeps its default value, which the test below
  // relies on being empty.
  PixelBox box;
  if (!src.empty() && !copies.empty()) {
    int reach = 0;
    for (const RingCopy& c : copies) reach = std::max({reach, std::abs(c.dx), std::abs(c.dy)});
    // With ox = -100, sw = 50, reach 10 and w = 500, the box runs from 89 to 160: the source's 100
    // to 149, widened by 10 and by the transparent pixel. The region's edge cuts it where needed.
    box = {std::max(0, -ox - reach - 1), std::max(0, -oy - reach - 1),
           std::min(w - 1, -ox + sw - 1 + reach + 1), std::min(h - 1, -oy + sh - 1 + reach + 1)};
  }
  // The region itself is not empty here, so the result is a blank image of full size and not null.
  if (box.empty()) return gfx().imageFromPart(Pixels{}, 0, 0, w, h, image.xorigin, image.yorigin);
  std::vector<float> opacity(static_cast<std::size_t>(sw) * sh);
  // Each row's span of pixels with any opacity: outside it a copy leaves its
  // cover as it is.
  std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(sh), {0, 0});
  for (int y = 0; y < sh; ++y) {
    const std::uint8_t* row =
        px.rgba.data() + (static_cast<std::size_t>(y + src.top) * px.width + src.left) * 4;
    auto& [first, end] = spans[static_cast<std::size_t>(y)];
    // A row with no opacity keeps first = sw and end = 0, an empty span that the from >= to test
    // skips.
    first = sw;
    for (int x = 0; x < sw; ++x) {
      opacity[static_cast<std::size_t>(y) * sw + x] = row[x * 4 + 3] / 255.0f;
      if (row[x * 4 + 3] != 0) first = std::min(first, x), end = x + 1;
    }
  }
  const int bw = box.right - box.left + 1, bh = box.bottom - box.top + 1;
  // Normal blending of every copy, in the drawing's order; a source pixel of
  // no opacity leaves its cover as it is.
  std::vector<float> cover(static_cast<std::size_t>(bw) * bh, 0.0f);
  for (const RingCopy& c : copies) {
    // Source pixel (x, y) lands on box pixel (x - ox + dx - box.left, ...).
    const int shiftX = c.dx - ox - box.left, shiftY = c.dy - oy - box.top;
    // Clips the copy to the box, as the region's edge may have cut off part of it. In the example
    // above, dx = 10 gives shiftX = 10 + 100 - 89 = 21 and all 50 columns fit in the 72 wide box.
    const int x0 = std::max(0, -shiftX), x1 = std::min(sw, bw - shiftX);
    const int y0 = std::max(0, -shiftY), y1 = std::min(sh, bh - shiftY);
    for (int y = y0; y < y1; ++y) {
      const auto [first, end] = spans[static_cast<std::size_t>(y)];
      const int from = std::max(x0, first), to = std::min(x1, end);
      if (from >= to) continue;
      blendRow(opacity.data() + static_cast<std::size_t>(y) * sw + from,
               cover.data() + static_cast<std::size_t>(y + shiftY) * bw + (from + shiftX),
               to - from, c.alpha);
    }
  }
  Pixels out;
  out.width = bw;
  out.height = bh;
  out.rgba.resize(cover.size() * 4);
  const auto r = static_cast<std::uint8_t>(colourRed(rings.tint));
  const auto g = static_cast<std::uint8_t>(colourGreen(rings.tint));
  const auto b = static_cast<std::uint8_t>(colourBlue(rings.tint));
  // The tint is written even where opacity is 0, so filtering at the edge mixes in no other
  // colour.
  for (std::size_t k = 0; k < cover.size(); ++k) {
    out.rgba[k * 4] = r;
    out.rgba[k * 4 + 1] = g;
    out.rgba[k * 4 + 2] = b;
    // Rounded half away from zero, as lround would round the product.
    out.rgba[k * 4 + 3] = static_cast<std::uint8_t>(static_cast<double>(cover[k] * 255) + 0.5);
  }
  return gfx().imageFromPart(std::move(out), box.left, box.top, w, h, image.xorigin, image.yorigin);
}

// The hue is read at the time of the call, so global.ccolor must be set before rings are tinted
// with it.
Colour auraColour() {
  return makeColourHsv(global.ccolor, 145, 255);
}

}  // namespace tv
