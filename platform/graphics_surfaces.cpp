// Surfaces: render targets, reading their pixels, images made from them and
// PNG files of surfaces and images.
#include <algorithm>
#include <cmath>

#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"
#include "platform/png_file.hpp"

namespace tv::sdl {

namespace {

// Creates render-target surfaces, tracks what has been drawn on them, and turns their pixels into
// images or PNG files. Clearing a surface other than the screen's only records the colour; the
// texture receives it later, either around each draw as the drawn box grows or all at once when
// the surface is settled. Until then, texture pixels outside that box are leftovers, so readers
// must stay inside it or settle first. Targets form a stack whose top is the one bound in the
// renderer, and code that binds another texture to read or fill it must bind the right one again.
constexpr std::size_t kSpareTextures = 2;

void fill(SDL_Renderer* r, const PixelBox& box) {
  if (box.empty()) return;
  // Box edges are inclusive, hence the + 1: left 3 and right 5 cover 3 pixels.
  const SDL_Rect rect{box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1};
  SDL_RenderFillRect(r, &rect);
}

// Fills what `grown` holds beyond `held` (inside it, or empty).
void fillGrowth(SDL_Renderer* r, const std::uint8_t colour[4], const PixelBox& held,
                const PixelBox& grown) {
  // Without blending the colour replaces leftovers, alpha included; a blended transparent fill
  // would leave them showing. The renderer keeps this blend mode and colour afterwards.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, colour[0], colour[1], colour[2], colour[3]);
  if (held.empty()) {
    fill(r, grown);
    return;
  }
  // Four strips surround the held box and never touch it, since it contains finished drawing. With
  // held 10..19 and grown 5..24 on both axes, rows 5..9 and 20..24 are filled at full width, then
  // columns 5..9 and 20..24 for rows 10..19 only. A side that did not grow gives an empty strip,
  // which fill skips.
  fill(r, {grown.left, grown.top, grown.right, held.top - 1});
  fill(r, {grown.left, held.bottom + 1, grown.right, grown.bottom});
  fill(r, {grown.left, held.top, held.left - 1, held.bottom});
  fill(r, {held.right + 1, held.top, grown.right, held.bottom});
}

}  // namespace

SdlSurface::SdlSurface(std::shared_ptr<Backend> backend, SDL_Texture* texture, int w, int h)
    : backend_(std::move(backend)), texture_(texture), width_(w), height_(h) {
  // The backend holds a raw pointer, so the destructor has to take it out again.
  backend_->surfaces.insert(this);
}

SdlSurface::~SdlSurface() {
  // SDL frees textures along with their renderer, so once that is gone there is nothing to keep or
  // destroy.
  if (backend_->renderer != nullptr && texture_ != nullptr) {
    if (backend_->spares.size() < kSpareTextures) {
      backend_->spares.push_back({texture_, width_, height_});
    } else {
      backend_->destroyTexture(texture_);
    }
  }
  backend_->surfaces.erase(this);
}

// Touches no pixels. Forgetting the drawn box is enough to make everything drawn earlier count as
// leftovers, so a second clear before any draw costs nothing.
void SdlSurface::cleared(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  content_.lazy = true;
  content_.clear[0] = r, content_.clear[1] = g, content_.clear[2] = b, content_.clear[3] = a;
  content_.drawn = PixelBox{};
}

// Must run before the draw it announces and with this surface bound: the fill goes to the current
// target and would otherwise paint over the new drawing.
void SdlSurface::drawWithin(SDL_Renderer* renderer, double x0, double y0, double x1, double y1) {
  if (!content_.lazy) return;
  if (!(x0 <= x1 && y0 <= y1)) {  // NaN: the draw may reach anywhere
    settle(renderer);
    return;
  }
  // A pixel more on each side than the box touches, for rounding.
  const double l = std::max(0.0, std::floor(x0) - 1), t = std::max(0.0, std::floor(y0) - 1);
  // For x0 = 10.4 and x1 = 20.2 the columns are 9..22. Clamping happens while the values are still
  // doubles, so huge or infinite coordinates are in range before the cast to int.
  const double r = std::min(width_ - 1.0, std::ceil(x1) + 1);
  const double b = std::min(height_ - 1.0, std::ceil(y1) + 1);
  // The draw lies wholly off the surface, such as x from -30 to -10, which gives l = 0 and r = -9.
  if (r < l || b < t) return;
  const PixelBox& d = content_.drawn;
  PixelBox grown{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r),
                 static_cast<int>(b)};
  if (!d.empty()) {
    // One box covers all draws, so the gap between distant ones is filled too: 0..9 joined with
    // 50..59 becomes 0..59.
    grown = PixelBox{std::min(d.left, grown.left), std::min(d.top, grown.top),
                     std::max(d.right, grown.right), std::max(d.bottom, grown.bottom)};
  }
  if (grown.left == d.left && grown.top == d.top && grown.right == d.right &&
      grown.bottom == d.bottom) {
    return;
  }
  // d refers to content_.drawn itself, so the fill has to come before the assignment below.
  fillGrowth(renderer, content_.clear, d, grown);
  content_.drawn = grown;
}

// Gives every undrawn pixel its clear colour, after which the whole texture can be read and the
// drawn box no longer matters. The previous target is bound again, so this can be called in the
// middle of drawing elsewhere.
void SdlSurface::settle(SDL_Renderer* renderer) {
  if (!content_.lazy) return;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (previous != texture_) backend_->setTarget(texture_);
  fillGrowth(renderer, content_.clear, content_.drawn, PixelBox{0, 0, width_ - 1, height_ - 1});
  if (previous != texture_) backend_->setTarget(previous);
  content_.lazy = false;
}

SurfaceRef SdlGraphics::createSurface(int width, int height) {
  auto surface = makeSurface(width, height);
  if (surface == nullptr) logLine("graphics: cannot make a surface: " + sdlError());
  return surface;
}

void SdlGraphics::pushTarget(const SurfaceRef& surface) {
  // A null handle pushes the screen surface, so each push still needs its own popTarget.
  targets_.push_back(surface != nullptr ? surface : screen_);
  bindTarget();
}

void SdlGraphics::popTarget() {
  // The bottom entry stays, as it is the target to return to.
  if (targets_.size() <= 1) {
    logLine("graphics: popTarget with no surface pushed");
    return;
  }
  targets_.pop_back();
  bindTarget();
}

void SdlGraphics::clear(Colour colour, double alpha) {
  backend_->flushScreen();
  SDL_Renderer* r = backend_->renderer;
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(colourRed(colour)),
                         static_cast<Uint8>(colourGreen(colour)),
                         static_cast<Uint8>(colourBlue(colour)), alphaByte(alpha));
  SdlSurface* s = currentTarget();
  // The screen surface is drawn all over each frame: cleared at once, which
  // also lets the driver drop what it still holds of the frame before.
  if (s != nullptr && s != screen_.get()) {
    s->cleared(static_cast<std::uint8_t>(colourRed(colour)),
               static_cast<std::uint8_t>(colourGreen(colour)),
               static_cast<std::uint8_t>(colourBlue(colour)), alphaByte(alpha));
    return;
  }
  SDL_RenderClear(r);
  if (s != nullptr) s->filled();
}

Rgba SdlGraphics::readPixel(const SurfaceRef& surface, int x, int y) {
  // A point off the surface gives Rgba{}. Each call is a separate read from the renderer, so use
  // readRegion for many pixels.
  const std::vector<Rgba> px = readRegion(surface, x, y, 1, 1);
  return px.empty() ? Rgba{} : px.front();
}

std::vector<Rgba> SdlGraphics::readRegion(const SurfaceRef& surface, int x, int y, int width,
                                          int height) {
  // The result has the full requested size even when the region hangs over an edge; entries off
  // the surface keep their default value.
  std::vector<Rgba> out(static_cast<std::size_t>(std::max(0, width)) *
                        static_cast<std::size_t>(std::max(0, height)));
  SdlSurface* s = surfaceOf(surface);
  if (s == nullptr || out.empty()) return out;
  const SDL_Rect want{x, y, width, height}, whole{0, 0, s->width(), s->height()};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&want, &whole, &cut)) return out;
  const Pixels px = readPixels(s, cut);
  for (int row = 0; row < px.height; ++row) {
    for (int col = 0; col < px.width; ++col) {
      const std::uint8_t* p = px.rgba.data() + (static_cast<std::size_t>(row) * px.width + col) * 4;
      // Shifts from the cut back to the requested region: with x = -2 the cut starts at 0, so its
      // first column lands in column 2 of the result.
      out[static_cast<std::size_t>(row + cut.y - y) * width + (col + cut.x - x)] =
          Rgba{p[0], p[1], p[2], p[3]};
    }
  }
  return out;
}

ImageRef SdlGraphics::imageFromSurface(const SurfaceRef& surface, int x, int y, int width,
                                       int height, bool removeBackground, double xorigin,
                                       double yorigin) {
  SdlSurface* s = surfaceOf(surface);
  if (s == nullptr) return nullptr;
  const SDL_Rect want{x, y, width, height}, whole{0, 0, s->width(), s->height()};
  SDL_Rect cut;
  // The image takes the size of the cut, not of the request: 40 wide at x = -10 gives 30.
  if (!SDL_IntersectRect(&want, &whole, &cut)) return nullptr;
  const SdlSurface::Content& known = s->content();
  const PixelBox& drawn = known.drawn;
  std::uint8_t key[3] = {0, 0, 0};
  if (removeBackground) {
    // The background colour is that of the bottom-left pixel of the whole surface, not of the
    // requested region.
    const int keyY = s->height() - 1;
    const bool keyDrawn = !drawn.empty() && drawn.left <= 0 && drawn.bottom >= keyY;
    if (known.lazy && !keyDrawn) {
      // An undrawn key pixel is known to have the clear colour. Reading it would settle the
      // surface and lose the shortcut below, which needs it still lazy.
      std::copy(known.clear, known.clear + 3, key);
    } else {
      const Pixels k = readPixels(s, SDL_Rect{0, keyY, 1, 1});
      std::copy(k.rgba.begin(), k.rgba.begin() + 3, key);
    }
  }
  auto image = std::make_shared<SdlImage>(backend_, "surface");
  image->setOrigin(xorigin, yorigin);
  // Where every pixel left undrawn since the clear ends up transparent, only
  // the drawn part is read, and the image keeps its opaque part with a
  // transparent pixel around it, so that it draws, scaled and filtered, as
  // the whole would.
  const bool undrawnTransparent =
      known.lazy &&
      (known.clear[3] == 0 || (removeBackground && std::equal(key, key + 3, known.clear)));
  if (!undrawnTransparent) {
    Pixels px = readPixels(s, cut);
    if (removeBackground) clearColourKey(px.rgba, key[0], key[1], key[2]);
    image->setOwned(px, 1);
    return image;
  }
  const SDL_Rect drawnRect{drawn.left, drawn.top, drawn.right - drawn.left + 1,
                           drawn.bottom - drawn.top + 1};
  SDL_Rect region;
  Pixels part;
  PixelBox keep;
  // Only the overlap of cut and drawn box is read, so readPixels has no need to settle.
  if (!drawn.empty() && SDL_IntersectRect(&cut, &drawnRect, &region)) {
    part = readPixels(s, region);
    if (removeBackground) clearColourKey(part.rgba, key[0], key[1], key[2]);
    keep = opaqueBoxOf(part.rgba.data(), part.width, part.height);
  }
  if (keep.empty()) {
    image->setOwnedPart(Pixels{}, 0, 0, cut.w, cut.h);
    return image;
  }
  keep = PixelBox{std::max(0, keep.left - 1), std::max(0, keep.top - 1),
                  std::min(part.width - 1, keep.right + 1),
                  std::min(part.height - 1, keep.bottom + 1)};
  // keep is relative to part, part to the surface, and the image to the cut. With cut.x = 10,
  // region.x = 30 and keep.left = 4, the part sits at column 24.
  image->setOwnedPart(cropPixels(std::move(part), keep), region.x - cut.x + keep.left,
                      region.y - cut.y + keep.top, cut.w, cut.h);
  return image;
}

ImageRef SdlGraphics::imageFromPixels(const Pixels& pixels, double xorigin, double yorigin) {
  // The buffer must match the stated size exactly; the cast comes first so that the product is not
  // computed in int.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    return nullptr;
  }
  auto image = std::make_shared<SdlImage>(backend_, "pixels");
  image->setOwned(pixels, 1);
  image->setOrigin(xorigin, yorigin);
  return image;
}

ImageRef SdlGraphics::imageFromPart(Pixels part, int left, int top, int width, int height,
                                    double xorigin, double yorigin) {
  // The part has to lie wholly inside the image: 10 wide at left 25 is refused for a width of 32.
  // A part of size zero passes.
  const bool fits = left >= 0 && top >= 0 && part.width >= 0 && part.height >= 0 &&
                    left + part.width <= width && top + part.height <= height &&
                    part.rgba.size() == static_cast<std::size_t>(part.width) * part.height * 4;
  if (width <= 0 || height <= 0 || !fits) return nullptr;
  auto image = std::make_shared<SdlImage>(backend_, "pixels");
  image->setOwnedPart(std::move(part), left, top, width, height);
  image->setOrigin(xorigin, yorigin);
  return image;
}

bool SdlGraphics::saveSurfacePng(const SurfaceRef& surface, int x, int y, int width, int height,
                                 const std::string& path) {
  SdlSurface* s = surfaceOf(surface);
  if (s == nullptr) return false;
  const SDL_Rect want{x, y, width, height}, whole{0, 0, s->width(), s->height()};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&want, &whole, &cut)) return false;
  return savePngPixels(readPixels(s, cut), path);
}

bool SdlGraphics::saveImagePng(const ImageRef& image, int frame, const std::string& path) {
  auto* img = dynamic_cast<SdlImage*>(image.get());
  if (img == nullptr || frame < 0 || frame >= img->frameCount()) return false;
  Pixels px;
  px.width = img->width(), px.height = img->height();
  // Starts fully transparent at the image's full size, since a frame may hold only a part, placed
  // at its own offset. Without frame pixels, a transparent file is still written.
  px.rgba.assign(static_cast<std::size_t>(px.width) * px.height * 4, 0);
  if (const Frame* f = img->pixelsOf(frame)) {
    placePixels(f->pixels.data(), f->width, f->height, px, f->left, f->top);
  }
  return savePngPixels(px, path);
}

std::shared_ptr<SdlSurface> SdlGraphics::makeSurface(int width, int height) {
  if (width <= 0 || height <= 0 || backend_->renderer == nullptr) return nullptr;
  SDL_Texture* tex = nullptr;
  auto& spares = backend_->spares;
  const auto spare = std::find_if(spares.begin(), spares.end(), [&](const Backend::Spare& t) {
    // Only an exact match will do, as a surface's size is taken to be its texture's size.
    return t.width == width && t.height == height;
  });
  if (spare != spares.end()) {
    tex = spare->texture;
    spares.erase(spare);
  } else {
    tex = SDL_CreateTexture(backend_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                            width, height);
  }
  if (tex == nullptr) return nullptr;
  auto surface = std::make_shared<SdlSurface>(backend_, tex, width, height);
  // A reused texture still holds its former owner's pixels, and a new one has undefined content;
  // this record keeps either from being seen.
  surface->cleared(0, 0, 0, 0);  // a new surface starts transparent
  return surface;
}

SdlSurface* SdlGraphics::currentTarget() const {
  // The cast is unchecked, so targets_ may hold nothing but SdlSurface objects.
  return targets_.empty() ? nullptr : static_cast<SdlSurface*>(targets_.back().get());
}

void SdlGraphics::bindTarget() {
  SdlSurface* s = currentTarget();
  backend_->setTarget(s != nullptr ? s->texture() : nullptr);
}

SdlSurface* SdlGraphics::surfaceOf(const SurfaceRef& surface) const {
  // A null handle means the screen surface. A handle of another type, or a surface without a
  // texture, gives null, which callers treat as nothing to read.
  auto* s = surface != nullptr ? dynamic_cast<SdlSurface*>(surface.get()) : screen_.get();
  return s != nullptr && s->texture() != nullptr ? s : nullptr;
}

// Expects a rect already cut to the surface.
Pixels SdlGraphics::readPixels(SdlSurface* s, const SDL_Rect& rect) {
  const PixelBox& d = s->content().drawn;
  // With drawn columns 10..19, a read at x = 15 of width 5 ends at 19 and needs no settling; width
  // 6 ends at 20 and does.
  if (s->content().lazy && (d.empty() || rect.x < d.left || rect.y < d.top ||
                            rect.x + rect.w - 1 > d.right || rect.y + rect.h - 1 > d.bottom)) {
    s->settle(backend_->renderer);
  }
  Pixels px;
  px.width = rect.w, px.height = rect.h;
  px.rgba.assign(static_cast<std::size_t>(rect.w) * rect.h * 4, 0);
  SDL_Renderer* r = backend_->renderer;
  backend_->setTarget(s->texture());
  // SDL reads from the bound target, hence the switch above. A failure is only logged, and the
  // caller still gets a buffer of the full size.
  if (SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), rect.w * 4) != 0) {
    logLine("graphics: cannot read pixels: " + sdlError());
  }
  // Binds the top of the stack again, so that later draws do not land on the surface just read.
  bindTarget();
  return px;
}

}  // namespace tv::sdl
