// Drawing worked out on the CPU: an image drawn plainly over a transparent
// clear, with normal blending rounded as this renderer rounds it, learnt once
// per clear colour by drawing every value at every opacity and reading back.
#include <cmath>
#include <cstring>

#include "platform/graphics_sdl.hpp"

namespace tv::sdl {

namespace {

bool onGrid(double v) {
  return std::isfinite(v) && std::floor(v) == v && std::fabs(v) < (1 << 24);
}

}  // namespace

const SdlGraphics::BlendTable* SdlGraphics::blendTableOver(Colour clearColour) {
  if (auto it = blendTables_.find(clearColour); it != blendTables_.end()) return &it->second;
  // Value v across, opacity a down: the texel (v, v, v, a).
  Pixels probe;
  probe.width = probe.height = 256;
  probe.rgba.resize(256 * 256 * 4);
  for (std::size_t a = 0; a < 256; ++a) {
    for (std::size_t v = 0; v < 256; ++v) {
      std::uint8_t* p = probe.rgba.data() + (a * 256 + v) * 4;
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(v);
      p[3] = static_cast<std::uint8_t>(a);
    }
  }
  const ImageRef image = imageFromPixels(probe, 0, 0);
  const SurfaceRef surface = createSurface(256, 256);
  SdlSurface* s = surfaceOf(surface);
  if (image == nullptr || s == nullptr) return nullptr;
  const BlendMode mode = mode_;
  const bool linear = backend_->linear, colour = writeColour_, alpha = writeAlpha_;
  pushTarget(surface);
  clear(clearColour, 0);
  setBlend(BlendMode::Normal);
  setColourWrite(true, true, true, true);
  setInterpolation(false);
  drawImage(image, 0, 0, 0, 1, 1, 0, kWhite, 1);
  setInterpolation(linear);
  setColourWrite(colour, colour, colour, alpha);
  setBlend(mode);
  popTarget();
  const Pixels back = readPixels(s, SDL_Rect{0, 0, 256, 256});
  BlendTable table;
  for (auto& c : table.channel) c.resize(256 * 256);
  table.opacity.resize(256 * 256);
  for (std::size_t i = 0; i < 256 * 256; ++i) {
    for (int c = 0; c < 3; ++c) table.channel[c][i] = back.rgba[i * 4 + c];
    table.opacity[i] = back.rgba[i * 4 + 3];
  }
  return &blendTables_.emplace(clearColour, std::move(table)).first->second;
}

bool SdlGraphics::plainDrawingBox(const PlainDrawing& drawing, PixelBox& box) {
  box = PixelBox{};
  auto* img = dynamic_cast<SdlImage*>(drawing.image.get());
  if (img == nullptr || img->frameCount() == 0 || drawing.scale < 1) return false;
  const Frame& f = img->storedBox(wrapFrame(*img, drawing.frame));
  const double x0 = drawing.x + (f.left - img->xorigin) * drawing.scale;
  const double y0 = drawing.y + (f.top - img->yorigin) * drawing.scale;
  if (!onGrid(x0) || !onGrid(y0)) return false;
  if (f.width <= 0 || f.height <= 0) return true;
  box.left = static_cast<int>(x0), box.top = static_cast<int>(y0);
  box.right = box.left + f.width * drawing.scale - 1;
  box.bottom = box.top + f.height * drawing.scale - 1;
  return true;
}

bool SdlGraphics::pixelsDrawnOnClear(const PlainDrawing& drawing, Colour clear, int left, int top,
                                     int width, int height, Pixels& out) {
  out = Pixels{};
  // Where the frame's stored part lands, as the drawing places it.
  PixelBox reach;
  if (width < 0 || height < 0 || !plainDrawingBox(drawing, reach)) return false;
  const int scale = drawing.scale;
  auto* img = static_cast<SdlImage*>(drawing.image.get());
  const Frame* f = img->pixelsOf(wrapFrame(*img, drawing.frame));
  if (f == nullptr) return false;
  const BlendTable* table = blendTableOver(clear);
  if (table == nullptr) return false;
  const int px0 = reach.left, py0 = reach.top;
  const int drawnW = f->width * scale, drawnH = f->height * scale;
  const std::uint8_t undrawn[4] = {static_cast<std::uint8_t>(colourRed(clear)),
                                   static_cast<std::uint8_t>(colourGreen(clear)),
                                   static_cast<std::uint8_t>(colourBlue(clear)), 0};
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  // Unfiltered, each texel covers a scale x scale block: a row that reads the
  // same texel row as the one above is that row again, and a pixel that
  // reads the texel of the one before it is that pixel again.
  int rowAbove = -2;  // the texel row the row above read; -1: none
  for (int row = 0; row < height; ++row) {
    const int fy = top + row - py0;
    const int texelRow = fy >= 0 && fy < drawnH ? fy / scale : -1;
    std::uint8_t* to = out.rgba.data() + static_cast<std::size_t>(row) * rowBytes;
    if (texelRow == rowAbove) {
      std::memcpy(to, to - rowBytes, rowBytes);
      continue;
    }
    rowAbove = texelRow;
    int texelBefore = -1;
    for (int col = 0; col < width; ++col, to += 4) {
      const int fx = left + col - px0;
      if (texelRow < 0 || fx < 0 || fx >= drawnW) {
        std::copy(undrawn, undrawn + 4, to);
        texelBefore = -1;
        continue;
      }
      const int texelColumn = fx / scale;
      if (texelColumn == texelBefore) {
        std::memcpy(to, to - 4, 4);
        continue;
      }
      texelBefore = texelColumn;
      const std::uint8_t* texel =
          f->pixels.data() +
          (static_cast<std::size_t>(texelRow) * f->width + static_cast<std::size_t>(texelColumn)) *
              4;
      const std::size_t at = static_cast<std::size_t>(texel[3]) * 256;
      for (int c = 0; c < 3; ++c) to[c] = table->channel[c][at + texel[c]];
      to[3] = table->opacity[at + texel[0]];
    }
  }
  return true;
}

}  // namespace tv::sdl
