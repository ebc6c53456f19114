/*
 * Moves pictures between PNG files and tightly packed RGBA bytes by way of SDL surfaces. Loading
 * converts to one byte order and drops row padding. Saving lends the pixels to a surface, encodes
 * to a temporary file and renames that over the target, so a failed encode leaves an existing
 * target as it was.
 */
#include "platform/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>

#include "platform/files.hpp"
#include "platform/log.hpp"

namespace tv {

bool loadPngPixels(const std::string& path, Pixels& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return false;
  // Pictures with opacity mostly decode as RGBA already: no conversion then.
  SDL_Surface* rgba = loaded;
  // RGBA32 means the bytes R, G, B, A in memory order on any machine, which is the layout of
  // Pixels.
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The decoded surface is finished with whether or not the conversion worked.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return false;
  }
  out.width = rgba->w, out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may be larger than width * 4.
    std::memcpy(
        out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool savePngPixels(const Pixels& px, const std::string& path) {
  namespace fs = std::filesystem;
  if (px.width <= 0 || px.height <= 0) return false;
  const fs::path target = workPath(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) {
    logLine("graphics: cannot make folder for " + target.string() + ": " + ec.message());
    return false;
  }
  // The process id and this counter keep the temporary names of different processes and threads
  // apart.
  static std::atomic<unsigned> counter{0};
  const fs::path temp =
      target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(getpid()) +
                              "-" + std::to_string(counter++));
  // The surface borrows the bytes of `px` without copying them, and freeing it leaves them alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.rgba.data()), px.width,
                                         px.height, 32, px.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, temp.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) {
    logLine("graphics: cannot write " + temp.string() + ": " + std::string(SDL_GetError()));
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    logLine("graphics: cannot rename into " + target.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace tv
