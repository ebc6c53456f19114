// 2D drawing over SDL2's renderer: art images, drawing with tint and opacity,
// blend modes, off-screen surfaces, images made from surfaces, text, PNG files.
//
// The room is drawn into a room-sized target (the screen surface); the window
// shows it scaled to fit. Headless runs draw the same way without a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.hpp"
#include "platform/image.hpp"
#include "platform/pixels.hpp"

namespace tv {

enum class BlendMode {
  Normal,    // src x src opacity + dst x (1 - src opacity)
  Add,       // src x src opacity + dst
  DrawOver,  // src x dst opacity + dst x (1 - src opacity): only over drawn pixels
  Subtract,  // dst - src x src opacity (opacity kept)
};

enum class HAlign { Left, Centre, Right };

// A whole-pixel offset of one pass of outlined text.
struct TextOffset {
  int dx, dy;
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Surface {
 public:
  virtual ~Surface() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};
using SurfaceRef = std::shared_ptr<Surface>;

struct GraphicsOptions {
  int roomWidth = 768;
  int roomHeight = 1280;
  bool headless = false;
  std::string title = "Tessaro Vindle";
  std::string contentDir;  // generated art; empty uses the build's own
};

// One frame of an image.
struct ArtFrame {
  ImageRef image;
  int frame = 0;
};

// A drawImage call to come: the frame, where it lands and at what opacity.
struct PlannedDraw {
  ImageRef image;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
};

// One frame of an image drawn at (x, y), scaled by a whole factor, untinted
// at full opacity.
struct PlainDrawing {
  ImageRef image;
  int frame = 0;
  double x = 0, y = 0;
  int scale = 1;
};

class Graphics {
 public:
  virtual ~Graphics() = default;
  // Opens the window (or the headless renderer) and makes it current. Returns
  // null and fills `error` when no GLES2 renderer is available.
  static std::unique_ptr<Graphics> open(const GraphicsOptions& options, std::string& error);
  static Graphics& current();
  static bool available();

  // Art by image name (for example "sprBackHair"); null when there is none.
  virtual ImageRef art(std::string_view name) = 0;
  // Takes art from another content folder (holding "art/") from now on.
  virtual void setContentDir(const std::string& dir) = 0;
  // Decoded art frames are kept up to this many bytes (pixels and textures),
  // least recently used dropped first; images made at run time do not count.
  virtual void setImageCacheLimit(std::size_t bytes) = 0;
  virtual std::size_t imageCacheLimit() const = 0;
  virtual std::size_t imageCacheBytes() const = 0;
  // Decodes the art frames of the list that are not decoded yet, several at
  // once, so that drawing them next waits on no file.
  virtual void prepareFrames(std::span<const ArtFrame> frames) = 0;
  // Starts decoding art frames on other threads and returns: frames needed
  // only later are decoded while other work goes on. Drawing or testing one
  // of them first waits for its decoding.
  virtual void prefetchFrames(std::span<const ArtFrame> frames) { prepareFrames(frames); }
  // Readies the current target for these draws at once, as each would ready
  // it by itself: a surface cleared lazily fills all the box they reach in
  // one go, not piece by piece as they come.
  virtual void readyForDraws(std::span<const PlannedDraw> draws) = 0;
  // A PNG file as an image of `frames` frames side by side; null on failure.
  virtual ImageRef loadPng(const std::string& path, int frames, double xorigin, double yorigin) = 0;
  // Replaces an image's picture from a PNG file; a missing or broken file
  // keeps the old picture and returns false.
  virtual bool replaceImageFromFile(const ImageRef& image, const std::string& path) = 0;
  // Replaces every pixel of one colour by another in every frame, keeping opacity.
  virtual void replaceColour(const ImageRef& image, Colour from, Colour to) = 0;

  // Drawing into the current target. Opacity above 1 draws as 1.
  virtual void drawImage(const ImageRef& image, int frame, double x, double y, double xscale = 1,
                         double yscale = 1, double angle = 0, Colour tint = kWhite,
                         double alpha = 1) = 0;
  // Part (left, top, width, height in frame pixels) of a frame, cut at the frame's edge.
  virtual void drawImagePart(const ImageRef& image, int frame, double left, double top,
                             double width, double height, double x, double y, double xscale = 1,
                             double yscale = 1, Colour tint = kWhite, double alpha = 1) = 0;
  // A frame flat in one colour, keeping each pixel's opacity.
  virtual void drawImageFlat(const ImageRef& image, int frame, double x, double y, double xscale,
                             double yscale, double angle, Colour colour, double alpha) = 0;
  // A surface's picture with its top-left at (x, y).
  virtual void drawSurface(const SurfaceRef& surface, double x, double y, double xscale = 1,
                           double yscale = 1, Colour tint = kWhite, double alpha = 1) = 0;
  // Corners inclusive: covers the pixels from (x1, y1) to (x2, y2).
  virtual void drawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                        bool outline = false) = 0;
  // "#" is a line break.
  virtual void drawText(std::string_view font, double x, double y, std::string_view text,
                        Colour colour, double alpha = 1, HAlign align = HAlign::Left) = 0;
  // Text at a scale on both axes, aligned on x as drawText aligns it.
  virtual void drawTextScaled(std::string_view font, double x, double y, std::string_view text,
                              double scale, Colour colour, double alpha = 1,
                              HAlign align = HAlign::Left) = 0;
  // Text at a scale drawn in `outlineColour` at each offset and then in
  // `colour` on top, aligned on x as drawText aligns it: the picture of that
  // many drawTextScaled calls, drawn from a picture made once per text.
  virtual void drawTextOutlined(std::string_view font, double x, double y, std::string_view text,
                                double scale, std::span<const TextOffset> offsets,
                                Colour outlineColour, Colour colour,
                                HAlign align = HAlign::Centre) = 0;
  // Makes the picture that drawTextOutlined with the same arguments draws
  // from, if it is not made yet: made outside the drawing of a frame, drawing
  // it waits for nothing drawn before it.
  virtual void prepareTextOutlined(std::string_view /*font*/, double /*x*/, double /*y*/,
                                   std::string_view /*text*/, double /*scale*/,
                                   std::span<const TextOffset> /*offsets*/,
                                   Colour /*outlineColour*/, Colour /*colour*/,
                                   HAlign /*align*/ = HAlign::Centre) {}
  virtual int textWidth(std::string_view font, std::string_view text) = 0;
  virtual int textHeight(std::string_view font, std::string_view text) = 0;

  virtual void setBlend(BlendMode mode) = 0;
  // Colour channels are written all together or not at all.
  virtual void setColourWrite(bool red, bool green, bool blue, bool alpha) = 0;
  virtual void setInterpolation(bool linear) = 0;

  // Off-screen surfaces. Targets form a stack; the bottom is the screen surface.
  virtual SurfaceRef createSurface(int width, int height) = 0;
  virtual void pushTarget(const SurfaceRef& surface) = 0;
  virtual void popTarget() = 0;
  virtual void clear(Colour colour, double alpha) = 0;  // current target
  // Pixels of a surface (null: the screen surface).
  virtual Rgba readPixel(const SurfaceRef& surface, int x, int y) = 0;
  virtual std::vector<Rgba> readRegion(const SurfaceRef& surface, int x, int y, int width,
                                       int height) = 0;
  // One-frame image from a region of a surface (null: the screen surface), cut
  // at the surface's edge; with removeBackground every pixel of the colour of
  // the surface's bottom-left pixel becomes fully transparent.
  virtual ImageRef imageFromSurface(const SurfaceRef& surface, int x, int y, int width, int height,
                                    bool removeBackground, double xorigin, double yorigin) = 0;
  // One-frame image of non-premultiplied RGBA pixels; null when empty.
  virtual ImageRef imageFromPixels(const Pixels& pixels, double xorigin, double yorigin) = 0;
  // One-frame image of width x height, transparent but for `part`, whose
  // top-left pixel stands at (left, top) and which must lie inside; it holds
  // and uploads only the part. Null when the size is empty or the part does
  // not fit.
  virtual ImageRef imageFromPart(Pixels part, int left, int top, int width, int height,
                                 double xorigin, double yorigin) = 0;
  virtual SurfaceRef screenSurface() = 0;

  // The rectangle (left, top, width, height) of a surface cleared to `clear`
  // at opacity 0 on which `drawing` was then drawn unfiltered with normal
  // blending: the bytes drawing and reading back would give, worked out on
  // the CPU without a round trip to the GPU. False where that cannot be
  // worked out here (a corner off the pixel grid, a frame that holds no
  // pixels): then draw.
  virtual bool pixelsDrawnOnClear(const PlainDrawing& drawing, Colour clear, int left, int top,
                                  int width, int height, Pixels& out) = 0;
  // The pixels outside of which `drawing` leaves a surface as it is: its
  // frame's stored part as placed (empty for a frame of no pixels). False
  // where pixelsDrawnOnClear is for any rectangle.
  virtual bool plainDrawingBox(const PlainDrawing& drawing, PixelBox& box) = 0;

  // PNG files: written to a temporary file and renamed into place, parent
  // folders made; false on failure.
  virtual bool saveSurfacePng(const SurfaceRef& surface, int x, int y, int width, int height,
                              const std::string& path) = 0;
  virtual bool saveImagePng(const ImageRef& image, int frame, const std::string& path) = 0;
  // A rectangle of the window as displayed (the screen surface letterboxed
  // into the window), in window pixels.
  virtual bool saveWindowPng(int x, int y, int width, int height, const std::string& path) = 0;

  // Frame: begin clears the screen surface; present shows it in the window.
  virtual void beginFrame(Colour background) = 0;
  virtual void present() = 0;
  // Display, interface and window sizes.
  virtual int displayWidth() const = 0;
  virtual int displayHeight() const = 0;
  virtual int windowWidth() const = 0;
  virtual int windowHeight() const = 0;
  virtual std::string rendererName() const = 0;
};

inline Graphics& gfx() {
  return Graphics::current();
}

}  // namespace tv
