// The atlas: small static textures drawn unscaled onto the screen every frame,
// drawn from one texture.
#include <algorithm>

#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"

namespace tv::sdl {

namespace {

constexpr int kAtlasSide = 1024;
// Textures larger than this on a side are drawn from their own.
constexpr int kLargestPlaced = 384;
// Frames in a row a texture is drawn in before the atlas takes it.
constexpr int kStreakToPlace = 3;
// Textures taken in one frame, at most: each switches the render target
// twice, which ends a batch of the driver's work.
constexpr int kPlacesPerFrame = 2;
// Textures not drawn for this many frames are forgotten; a full atlas packs
// anew once its packing is this old.
constexpr std::uint64_t kForgetFrames = 600;

}  // namespace

const SDL_Rect* SdlGraphics::atlasPlace(SDL_Texture* tex) {
  if (atlas_.failed) return nullptr;
  const auto id = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(tex));
  const auto it = id != 0 ? atlas_.entries.find(id) : atlas_.entries.end();
  const bool known = it != atlas_.entries.end() && it->second.source == tex;
  if (!known) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 ||
        access != SDL_TEXTUREACCESS_STATIC || w > kLargestPlaced || h > kLargestPlaced) {
      return nullptr;
    }
  }
  Atlas::Entry& e = known ? it->second : admitToAtlas(tex);
  if (e.lastFrame != framesBegun_) {
    e.streak = e.lastFrame + 1 == framesBegun_ ? e.streak + 1 : 1;
    e.lastFrame = framesBegun_;
  }
  if (e.placed) return &e.place;
  if (e.streak < kStreakToPlace || !placeInAtlas(e)) return nullptr;
  return &e.place;
}

Atlas::Entry& SdlGraphics::admitToAtlas(SDL_Texture* tex) {
  const std::uintptr_t next = atlas_.nextId++;
  SDL_SetTextureUserData(tex, reinterpret_cast<void*>(next));
  return atlas_.entries.emplace(next, Atlas::Entry{tex, framesBegun_, 1, false, {}}).first->second;
}

bool SdlGraphics::placeInAtlas(Atlas::Entry& e) {
  if (atlas_.placesFrame != framesBegun_) atlas_.placesFrame = framesBegun_, atlas_.places = 0;
  if (atlas_.places >= kPlacesPerFrame) return false;
  SDL_Renderer* r = backend_->renderer;
  int w = 0, h = 0;
  if (SDL_QueryTexture(e.source, nullptr, nullptr, &w, &h) != 0 || w > kAtlasSide ||
      h > kAtlasSide) {
    return false;
  }
  if (atlas_.texture == nullptr) {
    atlas_.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       kAtlasSide, kAtlasSide);
    if (atlas_.texture == nullptr) {
      logLine("graphics: no atlas: " + sdlError());
      atlas_.failed = true;
      return false;
    }
    atlas_.packedSince = framesBegun_;
  }
  if (atlas_.shelfX + w > kAtlasSide) {
    atlas_.shelfX = 0;
    atlas_.shelfY += atlas_.shelfHeight;
    atlas_.shelfHeight = 0;
  }
  if (atlas_.shelfY + h > kAtlasSide) {
    // Full: packed anew, from the textures drawn from now on, once the
    // packing is old enough that what it holds may have gone out of use.
    if (framesBegun_ - atlas_.packedSince < kForgetFrames) return false;
    for (auto& [id, entry] : atlas_.entries) entry.placed = false;
    atlas_.shelfX = atlas_.shelfY = atlas_.shelfHeight = 0;
    atlas_.packedSince = framesBegun_;
  }
  e.place = SDL_Rect{atlas_.shelfX, atlas_.shelfY, w, h};
  atlas_.shelfX += w;
  atlas_.shelfHeight = std::max(atlas_.shelfHeight, h);
  // A plain copy of the texels: no blending, colour and opacity unchanged.
  backend_->setTarget(atlas_.texture);
  SDL_SetTextureBlendMode(e.source, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(e.source, SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(e.source, 255, 255, 255);
  SDL_SetTextureAlphaMod(e.source, 255);
  const SDL_Rect whole{0, 0, w, h};
  SDL_RenderCopy(r, e.source, &whole, &e.place);
  bindTarget();
  e.placed = true;
  ++atlas_.places;
  return true;
}

void SdlGraphics::dropOldAtlasEntries() {
  std::erase_if(atlas_.entries, [&](const auto& item) {
    return item.second.lastFrame + kForgetFrames < framesBegun_;
  });
}

void SdlGraphics::destroyAtlas() {
  if (atlas_.texture != nullptr && backend_->renderer != nullptr) {
    backend_->destroyTexture(atlas_.texture);
  }
  atlas_ = Atlas{};
}

}  // namespace tv::sdl
