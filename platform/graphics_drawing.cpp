// Drawing images, surfaces and rectangles with tint, opacity and blend modes.
#include <algorithm>
#include <cmath>

#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"

namespace tv::sdl {

// The tint multiplies the art's own colours: drawFrame copies the frame's texture, not its mask.
void SdlGraphics::drawImage(const ImageRef& image, int frame, double x, double y, double xscale,
                            double yscale, double angle, Colour tint, double alpha) {
  drawFrame(image, frame, false, x, y, xscale, yscale, angle, tint, alpha);
}

// Draws the silhouette: the mask is white at the frame's opacities, so multiplying it by the
// colour gives that colour throughout.
void SdlGraphics::drawImageFlat(const ImageRef& image, int frame, double x, double y, double xscale,
                                double yscale, double angle, Colour colour, double alpha) {
  drawFrame(image, frame, true, x, y, xscale, yscale, angle, colour, alpha);
}

// The point x, y is where the part's own corner at left, top lands, even when that corner is cut
// away. With left -4, width 10 and art filling the frame from column 0, l is 0 and r is 6, so six
// columns are drawn starting 4 * xscale right of x.
void SdlGraphics::drawImagePart(const ImageRef& image, int frame, double left, double top,
                                double width, double height, double x, double y, double xscale,
                                double yscale, Colour tint, double alpha) {
  auto* img = dynamic_cast<SdlImage*>(image.get());
  if (img == nullptr || img->frameCount() == 0) return;
  const int index = wrapFrame(*img, frame);
  const Frame& box = img->storedBox(index);
  // The part cut at the frame's edge, then to the stored box.
  const double l = std::max({left, 0.0, static_cast<double>(box.left)});
  const double t = std::max({top, 0.0, static_cast<double>(box.top)});
  const double r = std::min(
      {left + width, static_cast<double>(img->width()), static_cast<double>(box.left + box.width)});
  const double b = std::min({top + height, static_cast<double>(img->height()),
                             static_cast<double>(box.top + box.height)});
  if (r <= l || b <= t) return;
  // Tested before textured is called, so a part that lands off the target causes no decoding.
  if (!reachesTarget(placed(l - left, t - top, r - l, b - t, x, y, xscale, yscale, 0))) return;
  Frame* f = img->textured(index, false);
  if (f == nullptr) return;
  // The texture holds only the stored box, so frame coordinates are shifted by the box's corner:
  // column 12 of a frame whose box starts at 10 is texel column 2.
  const SDL_Rect src{static_cast<int>(std::floor(l)) - f->left,
                     static_cast<int>(std::floor(t)) - f->top, static_cast<int>(std::ceil(r - l)),
                     static_cast<int>(std::ceil(b - t))};
  copy(f->texture, src, l - left, t - top, r - l, b - t, x, y, xscale, yscale, 0, tint, alpha,
       coverOf(*f, alpha, 0));
}

// A surface is not drawn onto itself, since a texture cannot be read while it is the render
// target.
void SdlGraphics::drawSurface(const SurfaceRef& surface, double x, double y, double xscale,
                              double yscale, Colour tint, double alpha) {
  auto* s = dynamic_cast<SdlSurface*>(surface.get());
  if (s == nullptr || s->texture() == nullptr || s == currentTarget()) return;
  s->settle(backend_->renderer);
  const SDL_Rect src{0, 0, s->width(), s->height()};
  copy(s->texture(), src, 0, 0, s->width(), s->height(), x, y, xscale, yscale, 0, tint, alpha);
}

// Both corners are included and may come in either order: x1 = 5 and x2 = 2 give l = 2 and w = 4,
// covering columns 2 to 5.
void SdlGraphics::drawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                           bool outline) {
  if (drawsNothing(alpha)) return;
  const float l = static_cast<float>(std::min(x1, x2)), t = static_cast<float>(std::min(y1, y2));
  const float w = static_cast<float>(std::fabs(x2 - x1) + 1);
  const float h = static_cast<float>(std::fabs(y2 - y1) + 1);
  if (!reachesTarget({{l, t, w, h}, l, t, l, t, l + w, t + h})) return;
  // Done once for the whole rectangle, because fill does not ready the target itself.
  drawWithin(l, t, l + w, t + h);
  // An outline two pixels wide or high has no inside, and at that height the side edges below
  // would have no length left.
  if (!outline || w <= 2 || h <= 2) {
    fill({l, t, w, h}, colour, alphaByte(alpha));
    return;
  }
  // The edges share no pixel, so a translucent outline is not blended twice at its corners. A 4 x
  // 4 outline has two rows of 4 and two sides of 2, 12 pixels in all.
  const SDL_FRect edges[4] = {
      {l, t, w, 1}, {l, t + h - 1, w, 1}, {l, t + 1, 1, h - 2}, {l + w - 1, t + 1, 1, h - 2}};
  for (const SDL_FRect& edge : edges) fill(edge, colour, alphaByte(alpha));
}

// Submits a rectangle without a texture, in the current blend mode. The caller must have called
// drawWithin for the area first, as drawRect and fillSolid do.
void SdlGraphics::fill(const SDL_FRect& rect, Colour colour, Uint8 alpha) {
  ScreenDraw d;
  d.dst = rect;
  d.blend = backend_->blend;
  d.red = static_cast<Uint8>(colourRed(colour));
  d.green = static_cast<Uint8>(colourGreen(colour));
  d.blue = static_cast<Uint8>(colourBlue(colour));
  d.alpha = alpha;
  const Placed where{rect, rect.x, rect.y, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
  submit(d, where, nullptr, nullptr);
}

// Calls drawWithin ahead of a run of draws, for all of them together. It skips what drawFrame and
// copy would skip and looks only at stored boxes, so no frame is decoded for it.
void SdlGraphics::readyForDraws(std::span<const PlannedDraw> draws) {
  // The union of the boxes drawFrame readies, for the draws that ready any.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const PlannedDraw& d : draws) {
    auto* img = dynamic_cast<SdlImage*>(d.image.get());
    if (img == nullptr || img->frameCount() == 0 || d.xscale == 0 || d.yscale == 0 ||
        drawsNothing(d.alpha)) {
      continue;
    }
    const Frame& f = img->storedBox(wrapFrame(*img, d.frame));
    // A frame that failed to decode gets no texture later, so it must not widen the union.
    if (f.width <= 0 || f.height <= 0 || f.failed) continue;
    const Placed p = framePlaced(*img, f, d.x, d.y, d.xscale, d.yscale, d.angle);
    if (!reachesTarget(p)) continue;
    // Written as a negation so that NaN bounds land here too. Passed to std::min and std::max
    // below they would be dropped without a trace, and the union would be too small.
    if (!(p.x0 <= p.x1 && p.y0 <= p.y1)) {
      drawWithin(p.x0, p.y0, p.x1, p.y1);  // may reach anywhere
      continue;
    }
    x0 = std::min(x0, p.x0), y0 = std::min(y0, p.y0);
    x1 = std::max(x1, p.x1), y1 = std::max(y1, p.y1);
  }
  // With no box added, the bounds are still infinite the wrong way round and the test fails.
  if (x0 <= x1 && y0 <= y1) drawWithin(x0, y0, x1, y1);
}

// Judged by the byte the draw would use, not by the fraction given.
bool SdlGraphics::drawsNothing(double alpha) const {
  // At no opacity every mode but DrawOver leaves each pixel as it is.
  return alphaByte(alpha) == 0 && mode_ != BlendMode::DrawOver;
}

// Turns a rectangle given relative to the anchor, before scaling, into its place on the target.
// The smaller of the two scaled edges is the left one, so negative scales work: ux = -2, uw = 10,
// x = 100 and xscale = -2 give edges at 104 and 84, thus left 84 and width 20.
SdlGraphics::Placed SdlGraphics::placed(double ux, double uy, double uw, double uh, double x,
                                        double y, double xscale, double yscale, double angle) {
  const double x0 = x + std::min(ux * xscale, (ux + uw) * xscale);
  const double y0 = y + std::min(uy * yscale, (uy + uh) * yscale);
  Placed p;
  p.left = x0, p.top = y0;
  p.dst = SDL_FRect{static_cast<float>(x0), static_cast<float>(y0),
                    static_cast<float>(uw * std::fabs(xscale)),
                    static_cast<float>(uh * std::fabs(yscale))};
  if (angle == 0) {
    p.x0 = p.dst.x, p.y0 = p.dst.y, p.x1 = p.dst.x + p.dst.w, p.y1 = p.dst.y + p.dst.h;
  } else {
    // Turned about the anchor: within the circle through the farthest corner.
    const double dx = std::max(std::fabs(x0 - x), std::fabs(x0 + p.dst.w - x));
    const double dy = std::max(std::fabs(y0 - y), std::fabs(y0 + p.dst.h - y));
    // The circle holds the quad at whatever angle: farthest distances of 30 and 40 give a reach of
    // 50 on each side of the anchor. The box may be larger than the turned quad, but not smaller.
    const double reach = std::hypot(dx, dy);
    p.x0 = x - reach, p.y0 = y - reach, p.x1 = x + reach, p.y1 = y + reach;
  }
  return p;
}

// The stored box is placed relative to the image's origin: a box starting at 3 with the origin at
// 8 begins 5 unscaled pixels left of x.
SdlGraphics::Placed SdlGraphics::framePlaced(const SdlImage& image, const Frame& f, double x,
                                             double y, double xscale, double yscale, double angle) {
  return placed(f.left - image.xorigin, f.top - image.yorigin, f.width, f.height, x, y, xscale,
                yscale, angle);
}

bool SdlGraphics::reachesTarget(const Placed& p) const {
  // A pixel is drawn when its centre lies inside the quad, so a quad that ends
  // at or before a target edge (or starts at or after it) draws nothing; such
  // draws still cost the driver a change of state. NaN reaches anywhere.
  const SdlSurface* s = currentTarget();
  if (composing_ || s == nullptr) return true;
  // Comparisons with NaN are false, so the negation lets such draws through; the same test turned
  // round into a positive one would discard them.
  return !(p.x1 <= 0 || p.y1 <= 0 || p.x0 >= s->width() || p.y0 >= s->height());
}

// Must come before the draw is submitted, with bounds that hold all of it.
void SdlGraphics::drawWithin(double x0, double y0, double x1, double y1) {
  if (composing_) return;
  if (SdlSurface* s = currentTarget()) s->drawWithin(backend_->renderer, x0, y0, x1, y1);
}

// Draws read backend_->blend, not mode_, so the two are brought into step at once.
void SdlGraphics::setBlend(BlendMode mode) {
  mode_ = mode;
  updateBlend();
}

// One channel asked for means all three are written: red alone still writes green and blue, and
// the log says so.
void SdlGraphics::setColourWrite(bool red, bool green, bool blue, bool alpha) {
  writeColour_ = red || green || blue;
  writeAlpha_ = alpha;
  if ((red || green || blue) && !(red && green && blue)) {
    logLine("graphics: colour channels are written all together");
  }
  updateBlend();
}

// The remainder takes the sign of the frame, hence the second step: with 4 frames, -1 gives -1,
// then 3. The image must have at least one frame, which callers check first.
int SdlGraphics::wrapFrame(const SdlImage& image, int frame) {
  const int n = image.frameCount();
  return ((frame % n) + n) % n;
}

// Write masks have no setting of their own here; they are expressed through the blend factors, so
// each change of mode or mask has to come through this.
void SdlGraphics::updateBlend() {
  using F = SDL_BlendFactor;
  F cs = SDL_BLENDFACTOR_SRC_ALPHA, cd = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  F as = SDL_BLENDFACTOR_ONE, ad = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  SDL_BlendOperation op = SDL_BLENDOPERATION_ADD;
  switch (mode_) {
    case BlendMode::Normal:
      break;
    case BlendMode::Add:
      // Colour is added by the source's alpha; the target's alpha stays as it was.
      cd = SDL_BLENDFACTOR_ONE;
      as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
      break;
    case BlendMode::DrawOver:
      // The source colour is weighed by the target's alpha, not its own, which is why alpha 0 can
      // still change pixels. The target's alpha comes out unchanged: s * d + d * (1 - s) is d.
      cs = SDL_BLENDFACTOR_DST_ALPHA;
      as = SDL_BLENDFACTOR_DST_ALPHA;
      break;
    case BlendMode::Subtract:
      // The reversed operation takes the source from the target. It applies to alpha as well,
      // where factors 0 and 1 leave the target's value.
      cd = SDL_BLENDFACTOR_ONE;
      as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
      op = SDL_BLENDOPERATION_REV_SUBTRACT;
      break;
  }
  // None of the source and all of the target keeps what is there, whether the operation adds or
  // subtracts.
  if (!writeColour_) cs = SDL_BLENDFACTOR_ZERO, cd = SDL_BLENDFACTOR_ONE;
  if (!writeAlpha_) as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
  // SDL's own constants are used where they match the factors. coverOf compares with
  // SDL_BLENDMODE_BLEND, so plain Normal must be exactly that value and not a composed equal.
  if (mode_ == BlendMode::Normal && writeColour_ && writeAlpha_) {
    backend_->blend = SDL_BLENDMODE_BLEND;
  } else if (mode_ == BlendMode::Add && writeColour_ && writeAlpha_) {
    backend_->blend = SDL_BLENDMODE_ADD;
  } else {
    backend_->blend = SDL_ComposeCustomBlendMode(cs, cd, op, as, ad, op);
  }
}

void SdlGraphics::drawFrame(const ImageRef& image, int frame, bool flat, double x, double y,
                            double xscale, double yscale, double angle, Colour colour,
                            double alpha) {
  auto* img = dynamic_cast<SdlImage*>(image.get());
  if (img == nullptr || img->frameCount() == 0) return;
  const int index = wrapFrame(*img, frame);
  // Known before the frame is decoded: art never seen is not decoded for it.
  const Frame& box = img->storedBox(index);
  const Placed where = framePlaced(*img, box, x, y, xscale, yscale, angle);
  // An empty box is left to textured, which returns null for it.
  if (box.width > 0 && box.height > 0 && !reachesTarget(where)) return;
  Frame* f = img->textured(index, flat);
  if (f == nullptr) return;
  // The solid flag is set when textured builds the colour texture, so this can only be asked after
  // that call. The mask and turned frames take the general way.
  if (!flat && angle == 0 && f->solid && fillSolid(*f, where, colour, alpha)) return;
  const SDL_Rect src{0, 0, f->width, f->height};
  copy(flat ? f->mask : f->texture, src, f->left - img->xorigin, f->top - img->yorigin, f->width,
       f->height, x, y, xscale, yscale, angle, colour, alpha, coverOf(*f, alpha, angle));
}

// Gives the opaque rectangle, in the stored box's coordinates, when the draw will fully hide what
// lies under it there: full opacity, no turn, plain Normal blending. Otherwise null.
const PixelArea* SdlGraphics::coverOf(Frame& f, double alpha, double angle) {
  if (!holdingScreenDraws() || alphaByte(alpha) != 255 || angle != 0 ||
      backend_->blend != SDL_BLENDMODE_BLEND) {
    return nullptr;
  }
  if (!f.coreKnown) {
    // The first request only leaves a mark and the search waits for the second, so a frame drawn
    // once is not searched. destroyTextures clears both flags.
    if (!f.coreAsked) {
      f.coreAsked = true;
      return nullptr;
    }
    // Art keeps one opacity byte per pixel once its texture is made; owned frames keep RGBA, read
    // from byte 3 in steps of 4.
    if (!f.alpha.empty()) {
      f.core = largestOpaqueRect(f.alpha.data(), f.width, f.height, 1);
    } else if (!f.pixels.empty()) {
      f.core = largestOpaqueRect(f.pixels.data() + 3, f.width, f.height, 4);
    } else {
      return nullptr;
    }
    f.coreKnown = true;
  }
  return f.core.empty() ? nullptr : &f.core;
}

// False means the caller must draw the texture instead; true means the draw is dealt with, even if
// nothing was visible. A texel of 128 with tint 200 is refused, 128 with 255 stays 128, and 255
// with 200 becomes 200.
bool SdlGraphics::fillSolid(const Frame& f, const Placed& p, Colour tint, double alpha) {
  // A texel times the tint, both as fractions of 255, is exact where either
  // is 0 or 255; the sampled texel is the frame's colour wherever it falls.
  const int tints[3] = {colourRed(tint), colourGreen(tint), colourBlue(tint)};
  const std::uint8_t texels[3] = {f.solidRed, f.solidGreen, f.solidBlue};
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    if (texels[i] != 0 && texels[i] != 255 && tints[i] != 255) return false;
    channels[i] = texels[i] == 255 ? tints[i] : texels[i];
  }
  if (p.dst.w == 0 || p.dst.h == 0 || drawsNothing(alpha) || !reachesTarget(p)) return true;
  drawWithin(p.x0, p.y0, p.x1, p.y1);
  fill(p.dst, makeColour(channels[0], channels[1], channels[2]), alphaByte(alpha));
  return true;
}

// Checks, places and submits one textured rectangle. src is in texels, ux to uh are relative to
// the anchor, and core, where given, is in the texture's own coordinates.
void SdlGraphics::copy(SDL_Texture* tex, const SDL_Rect& src, double ux, double uy, double uw,
                       double uh, double x, double y, double xscale, double yscale, double angle,
                       Colour tint, double alpha, const PixelArea* core) {
  if (tex == nullptr || xscale == 0 || yscale == 0 || drawsNothing(alpha)) return;
  const Placed p = placed(ux, uy, uw, uh, x, y, xscale, yscale, angle);
  if (!reachesTarget(p)) return;
  ScreenDraw d;
  d.texture = tex;
  d.from = src;
  d.dst = p.dst;
  bool linear = backend_->linear;
  // Unscaled at a whole pixel, each pixel's centre falls on a texel's centre:
  // nearest sampling picks the texel that linear sampling weighs fully, and no
  // neighbour in the atlas is reached.
  const bool unscaled = angle == 0 && std::fabs(xscale) == 1 && std::fabs(yscale) == 1 &&
                        uw == src.w && uh == src.h && p.dst.x == std::floor(p.dst.x) &&
                        p.dst.y == std::floor(p.dst.y);
  if (unscaled) {
    linear = false;
    if (holdingScreenDraws()) {
      if (const SDL_Rect* place = atlasPlace(tex)) {
        d.texture = atlas_.texture;
        // Only d.from moves into the atlas. src stays as it was for submit, in the same
        // coordinates as core.
        d.from.x += place->x, d.from.y += place->y;
      }
    }
  }
  d.blend = backend_->blend;
  d.scale = linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  d.red = static_cast<Uint8>(colourRed(tint));
  d.green = static_cast<Uint8>(colourGreen(tint));
  d.blue = static_cast<Uint8>(colourBlue(tint));
  d.alpha = alphaByte(alpha);
  // d.dst already lies on the mirrored side with a positive size, so the flip only mirrors the
  // texels within it.
  d.flip = static_cast<SDL_RendererFlip>((xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                         (yscale < 0 ? SDL_FLIP_VERTICAL : 0));
  // SDL turns clockwise for positive angles; angles given here run the other way.
  d.angle = -angle;
  // SDL wants the turning point relative to the rectangle's corner: an anchor at 100 with the left
  // edge at 84 gives 16.
  d.centre = SDL_FPoint{static_cast<float>(x - p.left), static_cast<float>(y - p.top)};
  d.exact = unscaled && d.flip == SDL_FLIP_NONE;
  drawWithin(p.x0, p.y0, p.x1, p.y1);
  submit(d, p, &src, core);
}

}  // namespace tv::sdl
