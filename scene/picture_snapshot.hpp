// Images of a drawn object for the effects around the picture: a snapshot of
// its own draw step, and the aura rings that grow a glow around an image.
#pragma once

#include "platform/colour.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "platform/runtime.hpp"

namespace tv {

// A surface of surfaceWidth x surfaceHeight cleared to `clear` at opacity 0,
// and the region of it that becomes the image: from the surface's top-left
// corner, regionWidth x regionHeight, cut at the surface's edge.
struct SnapshotSpec {
  int surfaceWidth = 0, surfaceHeight = 0;
  Colour clear = kWhite;
  double regionWidth = 0, regionHeight = 0;
  bool removeBackground = false;
  double xorigin = 0, yorigin = 0;
};

// Runs `object`'s draw step into a fresh surface (surface coordinates are room
// coordinates) and makes an image of the region, never smoothed. Null when
// the region is empty or no graphics are open.
ImageRef snapshotObject(Object& object, const SnapshotSpec& spec);

// The same snapshot as pixels with its origin, for work on the CPU; empty
// pixels where snapshotObject gives null. The pixels may hold only a part of
// the region, whose top-left stands at (left, top) in it (empty when nothing
// is drawn there): outside that part the region holds the clear colour at
// opacity 0.
struct PictureSnapshot {
  Pixels pixels;
  int left = 0, top = 0;
  double xorigin = 0, yorigin = 0;
};
PictureSnapshot snapshotPixels(Object& object, const SnapshotSpec& spec);
// The same snapshot of an object whose draw step is `drawing`, worked out on
// the CPU where the graphics can, else drawn.
PictureSnapshot snapshotPixels(Object& object, const PlainDrawing& drawing,
                               const SnapshotSpec& spec);
// The snapshot of the composer's picture as it stands now.
PictureSnapshot pictureSnapshot(Object& composer, const SnapshotSpec& spec);

// An image of the region (0, 0, width, height) of `surface`, cut at its edge;
// null when that is empty.
ImageRef imageOfRegion(const SurfaceRef& surface, double width, double height,
                       bool removeBackground, double xorigin, double yorigin);

// Rings of copies of `source` around where it stands at (0, 0): for i = reach,
// reach - 2, ... while i > 1, twelve copies at the offsets (+i, 0), (+i, +i),
// (+i, -i), (-i, 0), (-i, +i), (-i, -i), (0, +i), (-i, +i), (+i, +i), (0, -i),
// (-i, -i), (+i, -i), tinted `tint` at the ring's opacity, which starts at
// firstAlpha and grows by alphaStep after each ring.
struct AuraRings {
  double reach = 0;
  double firstAlpha = 0;
  double alphaStep = 0;
  Colour tint = kWhite;
};
// Copies of `source` that the rings draw.
int auraRingCopies(double reach);
// Draws the rings with normal blending into a new surface of the given size
// cleared to white at opacity 0.
SurfaceRef drawAuraRings(const ImageRef& source, const AuraRings& rings, int surfaceWidth,
                         int surfaceHeight);

// The same rings for an image that is drawn flat in one colour, where only
// their opacity counts: worked out on the CPU from a snapshot, the region
// (0, 0, width, height) of a surfaceWidth x surfaceHeight surface cut at its
// edge, as an image of the rings' tint with the given origin. Its opacities
// match drawAuraRings' to within rounding; null for an empty region.
struct RingImage {
  int surfaceWidth = 0, surfaceHeight = 0;
  double width = 0, height = 0;
  double xorigin = 0, yorigin = 0;
};
ImageRef flatAuraRings(const PictureSnapshot& source, const AuraRings& rings,
                       const RingImage& image);

// The colour of the auras: hue `global.ccolor` at saturation 145, value 255.
Colour auraColour();

}  // namespace tv
