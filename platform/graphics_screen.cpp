// Draws onto the screen: held until the renderer is used otherwise, then
// drawn without the pixels that opaque draws after them cover.
#include <algorithm>
#include <cmath>

#include "platform/graphics_sdl.hpp"

namespace tv::sdl {

namespace {

// A fill in pieces, and whole-pixel copies, are drawn in one call however
// many the pieces; a piece of any other copy is a call of its own, which on a
// software GL costs about as much as some fifteen thousand pixels.
constexpr std::size_t kMaxFillPieces = 256;
constexpr std::size_t kMaxCopyPieces = 16;
constexpr double kPieceInOneCall = 64;
constexpr double kPieceCall = 15000;

// A whole pixel coordinate from 0 to `limit`; NaN gives 0.
int clampedPixel(double v, int limit) {
  if (!(v > 0)) return 0;
  return v >= limit ? limit : static_cast<int>(v);
}

void copyNow(SDL_Renderer* r, const ScreenDraw& d) {
  if (d.angle == 0 && d.flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(r, d.texture, &d.from, &d.dst);
    return;
  }
  SDL_RenderCopyExF(r, d.texture, &d.from, &d.dst, d.angle, &d.centre, d.flip);
}

void setTextureModes(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale) {
  SDL_SetTextureBlendMode(texture, blend);
  // Set only when it changes: the renderer sets it on the GL texture at once.
  SDL_ScaleMode current = scale;
  if (SDL_GetTextureScaleMode(texture, &current) != 0 || current != scale) {
    SDL_SetTextureScaleMode(texture, scale);
  }
}

void drawNow(SDL_Renderer* r, const ScreenDraw& d, const VisiblePart& part) {
  if (part.kind == VisiblePart::Kind::Hidden) return;
  const bool whole = part.kind == VisiblePart::Kind::Whole;
  if (d.texture == nullptr) {
    SDL_SetRenderDrawBlendMode(r, d.blend);
    SDL_SetRenderDrawColor(r, d.red, d.green, d.blue, d.alpha);
    if (whole) {
      SDL_RenderFillRectF(r, &d.dst);
      return;
    }
    // A pixel is filled when its centre lies in the rectangle: in the
    // rectangle and a piece of whole pixels, when it lies in both.
    std::vector<SDL_FRect> rects;
    rects.reserve(part.pieces.size());
    for (const PixelArea& piece : part.pieces) {
      const float x0 = std::max(d.dst.x, static_cast<float>(piece.x0));
      const float y0 = std::max(d.dst.y, static_cast<float>(piece.y0));
      const float x1 = std::min(d.dst.x + d.dst.w, static_cast<float>(piece.x1));
      const float y1 = std::min(d.dst.y + d.dst.h, static_cast<float>(piece.y1));
      if (x0 < x1 && y0 < y1) rects.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (!rects.empty()) SDL_RenderFillRectsF(r, rects.data(), static_cast<int>(rects.size()));
    return;
  }
  setTextureModes(d.texture, d.blend, d.scale);
  SDL_SetTextureColorMod(d.texture, d.red, d.green, d.blue);
  SDL_SetTextureAlphaMod(d.texture, d.alpha);
  if (whole) {
    copyNow(r, d);
    return;
  }
  // Clipped, not cut: the pixels left are sampled as the whole copy samples them.
  for (const PixelArea& piece : part.pieces) {
    const SDL_Rect clip{piece.x0, piece.y0, piece.x1 - piece.x0, piece.y1 - piece.y0};
    SDL_RenderSetClipRect(r, &clip);
    copyNow(r, d);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

// Whole-pixel copies of one texture in a row, drawn as one list of triangles.
struct Triangles {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void add(const ScreenDraw& d, const PixelArea& piece, float textureWidth, float textureHeight);
};

void Triangles::add(const ScreenDraw& d, const PixelArea& piece, float textureWidth,
                    float textureHeight) {
  const PixelArea quad =
      intersect(piece, {static_cast<int>(d.dst.x), static_cast<int>(d.dst.y),
                        static_cast<int>(d.dst.x + d.dst.w), static_cast<int>(d.dst.y + d.dst.h)});
  if (quad.empty()) return;
  const float u0 = (static_cast<float>(d.from.x + quad.x0) - d.dst.x) / textureWidth;
  const float u1 = (static_cast<float>(d.from.x + quad.x1) - d.dst.x) / textureWidth;
  const float v0 = (static_cast<float>(d.from.y + quad.y0) - d.dst.y) / textureHeight;
  const float v1 = (static_cast<float>(d.from.y + quad.y1) - d.dst.y) / textureHeight;
  const float x0 = static_cast<float>(quad.x0), x1 = static_cast<float>(quad.x1);
  const float y0 = static_cast<float>(quad.y0), y1 = static_cast<float>(quad.y1);
  const SDL_Color c{d.red, d.green, d.blue, d.alpha};
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({{x0, y0}, c, {u0, v0}});
  vertices.push_back({{x1, y0}, c, {u1, v0}});
  vertices.push_back({{x1, y1}, c, {u1, v1}});
  vertices.push_back({{x0, y1}, c, {u0, v1}});
  for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
}

}  // namespace

void Backend::flushScreen() {
  if (screenDraws.empty()) return;
  std::vector<ScreenDraw> draws;
  draws.swap(screenDraws);
  std::vector<OccludingDraw> occlusion;
  occlusion.reserve(draws.size());
  for (const ScreenDraw& d : draws) occlusion.push_back(d.occlusion);
  std::vector<VisiblePart> parts = visibleParts(occlusion);
  Triangles triangles;
  for (std::size_t i = 0; i < draws.size();) {
    const ScreenDraw& d = draws[i];
    int tw = 0, th = 0;
    if (!d.exact || d.texture == nullptr ||
        SDL_QueryTexture(d.texture, nullptr, nullptr, &tw, &th) != 0) {
      drawNow(renderer, d, parts[i]);
      ++i;
      continue;
    }
    // Colour and opacity go with each corner; the pixels are those the
    // copies draw, in the same order.
    triangles.vertices.clear();
    triangles.indices.clear();
    for (; i < draws.size() && draws[i].exact && draws[i].texture == d.texture &&
           draws[i].blend == d.blend;
         ++i) {
      const VisiblePart& part = parts[i];
      if (part.kind == VisiblePart::Kind::Whole) {
        triangles.add(draws[i], draws[i].occlusion.reach, static_cast<float>(tw),
                      static_cast<float>(th));
      } else {
        for (const PixelArea& piece : part.pieces) {
          triangles.add(draws[i], piece, static_cast<float>(tw), static_cast<float>(th));
        }
      }
    }
    if (triangles.indices.empty()) continue;
    setTextureModes(d.texture, d.blend, SDL_ScaleModeNearest);
    SDL_RenderGeometry(renderer, d.texture, triangles.vertices.data(),
                       static_cast<int>(triangles.vertices.size()), triangles.indices.data(),
                       static_cast<int>(triangles.indices.size()));
  }
  draws.clear();
  screenDraws.swap(draws);  // keeps the room for the next frame's draws
}

void Backend::setTarget(SDL_Texture* texture) {
  flushScreen();
  SDL_SetRenderTarget(renderer, texture);
}

void Backend::destroyTexture(SDL_Texture* texture) {
  flushScreen();
  SDL_DestroyTexture(texture);
}

bool SdlGraphics::holdingScreenDraws() const {
  return !composing_ && screen_ != nullptr && currentTarget() == screen_.get();
}

void SdlGraphics::submit(ScreenDraw& draw, const Placed& where, const SDL_Rect* src,
                         const PixelArea* core) {
  if (!holdingScreenDraws()) {
    drawNow(backend_->renderer, draw, VisiblePart{});
    return;
  }
  draw.occlusion = occlusionOf(draw, where, src, core);
  backend_->screenDraws.push_back(draw);
}

OccludingDraw SdlGraphics::occlusionOf(const ScreenDraw& d, const Placed& where,
                                       const SDL_Rect* src, const PixelArea* core) const {
  const int w = screen_->width(), h = screen_->height();
  OccludingDraw o;
  o.maxPieces = d.texture == nullptr ? kMaxFillPieces : kMaxCopyPieces;
  o.pieceCost = d.texture == nullptr || d.exact ? kPieceInOneCall : kPieceCall;
  // A pixel is drawn when its centre lies in the quad: within the whole
  // pixels the quad's box touches.
  o.reach = {0, 0, w, h};
  if (where.x0 <= where.x1 && where.y0 <= where.y1) {  // else NaN: anywhere
    o.reach = {clampedPixel(std::floor(where.x0), w), clampedPixel(std::floor(where.y0), h),
               clampedPixel(std::ceil(where.x1), w), clampedPixel(std::ceil(where.y1), h)};
  }
  // Normal blending at full opacity of a fully opaque source leaves nothing
  // of what was under it.
  if (d.blend != SDL_BLENDMODE_BLEND || d.alpha != 255 || d.angle != 0) return o;
  const SDL_FRect& q = d.dst;
  double x0 = q.x, y0 = q.y, x1 = q.x + q.w, y1 = q.y + q.h;
  double mx = 0, my = 0;  // kept off the covered part's edges
  if (d.texture != nullptr) {
    if (core == nullptr || src == nullptr || src->w <= 0 || src->h <= 0) return o;
    const PixelArea c = intersect(*core, {src->x, src->y, src->x + src->w, src->y + src->h});
    if (c.empty()) return o;
    const double sx = static_cast<double>(q.w) / src->w, sy = static_cast<double>(q.h) / src->h;
    x0 = (d.flip & SDL_FLIP_HORIZONTAL) != 0 ? q.x + (src->x + src->w - c.x1) * sx
                                             : q.x + (c.x0 - src->x) * sx;
    y0 = (d.flip & SDL_FLIP_VERTICAL) != 0 ? q.y + (src->y + src->h - c.y1) * sy
                                           : q.y + (c.y0 - src->y) * sy;
    x1 = x0 + (c.x1 - c.x0) * sx;
    y1 = y0 + (c.y1 - c.y0) * sy;
    // Linear sampling reaches half a texel beyond a pixel's centre, and a
    // scaled centre can round either way: a texel and a pixel off the edges.
    if (!d.exact) mx = sx + 1, my = sy + 1;
  }
  // The pixels whose centres lie inside: for a fill, the pixels it fills.
  const PixelArea cover{clampedPixel(std::ceil(x0 + mx), w), clampedPixel(std::ceil(y0 + my), h),
                        clampedPixel(std::floor(x1 - mx), w), clampedPixel(std::floor(y1 - my), h)};
  if (!cover.empty()) o.cover = cover;
  return o;
}

}  // namespace tv::sdl
