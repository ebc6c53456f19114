// Surfaces: render targets, reading their pixels, images made from them and
// PNG files of surfaces and images.
#include <algorithm>

#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"
#include "platform/png_file.hpp"

namespace tv::sdl {

SdlSurface::SdlSurface(std::shared_ptr<Backend> backend, SDL_Texture* texture, int w, int h)
    : backend_(std::move(backend)), texture_(texture), width_(w), height_(h) {
  backend_->surfaces.insert(this);
}

SdlSurface::~SdlSurface() {
  if (backend_->renderer != nullptr && texture_ != nullptr) SDL_DestroyTexture(texture_);
  backend_->surfaces.erase(this);
}

SurfaceRef SdlGraphics::createSurface(int width, int height) {
  auto surface = makeSurface(width, height);
  if (surface == nullptr) logLine("graphics: cannot make a surface: " + sdlError());
  return surface;
}

void SdlGraphics::pushTarget(const SurfaceRef& surface) {
  targets_.push_back(surface != nullptr ? surface : screen_);
  bindTarget();
}

void SdlGraphics::popTarget() {
  if (targets_.size() <= 1) {
    logLine("graphics: popTarget with no surface pushed");
    return;
  }
  targets_.pop_back();
  bindTarget();
}

void SdlGraphics::clear(Colour colour, double alpha) {
  SDL_Renderer* r = backend_->renderer;
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(colourRed(colour)),
                         static_cast<Uint8>(colourGreen(colour)),
                         static_cast<Uint8>(colourBlue(colour)), alphaByte(alpha));
  SDL_RenderClear(r);
}

Rgba SdlGraphics::readPixel(const SurfaceRef& surface, int x, int y) {
  const std::vector<Rgba> px = readRegion(surface, x, y, 1, 1);
  return px.empty() ? Rgba{} : px.front();
}

std::vector<Rgba> SdlGraphics::readRegion(const SurfaceRef& surface, int x, int y, int width,
                                          int height) {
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
  if (!SDL_IntersectRect(&want, &whole, &cut)) return nullptr;
  Pixels px = readPixels(s, cut);
  if (removeBackground) {
    const Pixels key = readPixels(s, SDL_Rect{0, s->height() - 1, 1, 1});
    clearColourKey(px.rgba, key.rgba[0], key.rgba[1], key.rgba[2]);
  }
  auto image = std::make_shared<SdlImage>(backend_, "surface");
  image->setOwned(px, 1);
  image->setOrigin(xorigin, yorigin);
  return image;
}

ImageRef SdlGraphics::imageFromPixels(const Pixels& pixels, double xorigin, double yorigin) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    return nullptr;
  }
  auto image = std::make_shared<SdlImage>(backend_, "pixels");
  image->setOwned(pixels, 1);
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
  px.rgba.assign(static_cast<std::size_t>(px.width) * px.height * 4, 0);
  if (const Frame* f = img->pixelsOf(frame)) {
    placePixels(f->pixels.data(), f->width, f->height, px, f->left, f->top);
  }
  return savePngPixels(px, path);
}

std::shared_ptr<SdlSurface> SdlGraphics::makeSurface(int width, int height) {
  if (width <= 0 || height <= 0 || backend_->renderer == nullptr) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(backend_->renderer, SDL_PIXELFORMAT_RGBA32,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
  if (tex == nullptr) return nullptr;
  auto surface = std::make_shared<SdlSurface>(backend_, tex, width, height);
  // A new surface starts transparent.
  SDL_Renderer* r = backend_->renderer;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, tex);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetRenderTarget(r, previous);
  return surface;
}

SdlSurface* SdlGraphics::currentTarget() const {
  return targets_.empty() ? nullptr : static_cast<SdlSurface*>(targets_.back().get());
}

void SdlGraphics::bindTarget() {
  SdlSurface* s = currentTarget();
  SDL_SetRenderTarget(backend_->renderer, s != nullptr ? s->texture() : nullptr);
}

SdlSurface* SdlGraphics::surfaceOf(const SurfaceRef& surface) const {
  auto* s = surface != nullptr ? dynamic_cast<SdlSurface*>(surface.get()) : screen_.get();
  return s != nullptr && s->texture() != nullptr ? s : nullptr;
}

Pixels SdlGraphics::readPixels(SdlSurface* s, const SDL_Rect& rect) {
  Pixels px;
  px.width = rect.w, px.height = rect.h;
  px.rgba.assign(static_cast<std::size_t>(rect.w) * rect.h * 4, 0);
  SDL_Renderer* r = backend_->renderer;
  SDL_SetRenderTarget(r, s->texture());
  if (SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), rect.w * 4) != 0) {
    logLine("graphics: cannot read pixels: " + sdlError());
  }
  bindTarget();
  return px;
}

}  // namespace tv::sdl
