// The SDL2 graphics back end (GLES2 renderer, SDL2_image, SDL2_ttf): the types
// its files share. Each concern has a file of its own:
//   graphics_images.cpp    images, lazy art decoding, the art cache
//   graphics_surfaces.cpp  surfaces, render targets, reading pixels, PNG files
//   graphics_text.cpp      fonts and text
//   graphics_window.cpp    opening, the window, frames and present
//   graphics_drawing.cpp   drawing with tint, opacity and blend modes
//   graphics_screen.cpp    draws onto the screen, held and drawn uncovered
//   graphics_atlas.cpp     small static textures drawn from one texture
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/art_loader.hpp"
#include "platform/graphics.hpp"
#include "platform/occlusion.hpp"
#include "platform/pixels.hpp"

namespace tv::sdl {

// Decoded art kept: some twenty-five characters, within the program's memory
// goal (a character's layers take about 2.4 MiB as textures and opacities).
constexpr std::size_t kDefaultCacheLimit = 64u << 20;

inline std::string sdlError() {
  return SDL_GetError();
}

inline Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

class SdlImage;
class SdlSurface;

struct CacheEntry {
  SdlImage* image;
  int frame;
  std::size_t bytes;
};

// An art file read on another thread for a frame.
struct DecodeJob {
  ImageRef holder;  // keeps the image while its file is read
  SdlImage* image;
  int frame;
  std::string path;
  Pixels px;
  bool read = false;
};

// A draw onto the screen, with what it sets in the renderer.
struct ScreenDraw {
  SDL_Texture* texture = nullptr;  // null: a filled rectangle
  SDL_Rect from{};
  SDL_FRect dst{};
  double angle = 0;  // degrees, clockwise
  SDL_FPoint centre{};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  Uint8 red = 255, green = 255, blue = 255, alpha = 255;
  // A copy unscaled, unturned and unmirrored at a whole pixel: each pixel
  // takes the one texel its centre falls on.
  bool exact = false;
  OccludingDraw occlusion;
};

// Shared by the graphics object and everything it made, so an image or a
// surface that outlives the graphics object finds the renderer gone.
struct Backend {
  SDL_Renderer* renderer = nullptr;
  std::set<SdlImage*> images;
  std::set<SdlSurface*> surfaces;
  // Target textures of surfaces that are gone, taken again for a surface of
  // their size (a pair change makes one of the room's size each time).
  struct Spare {
    SDL_Texture* texture;
    int width, height;
  };
  std::vector<Spare> spares;
  std::list<CacheEntry> lru;  // front: most recently used
  std::size_t cacheBytes = 0;
  std::size_t cacheLimit = kDefaultCacheLimit;
  bool linear = false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  // Frames being decoded in the background, a thread for each.
  std::vector<DecodeJob> prefetched;
  std::vector<std::thread> prefetchThreads;
  // Draws onto the screen are held until the renderer is used otherwise
  // (another target, a texture destroyed, pixels read, present): by then it
  // is known which of their pixels opaque draws after them cover, and those
  // are not drawn.
  std::vector<ScreenDraw> screenDraws;

  ~Backend();
  // Draws what the screen draws held leave to see, in order.
  void flushScreen();
  void setTarget(SDL_Texture* texture);       // the held draws drawn first
  void destroyTexture(SDL_Texture* texture);  // the held draws drawn first
  void evict(const SdlImage* keep, int keepFrame);
  bool prefetching(const SdlImage* image, int frame) const;
  // Waits for the background decoding and gives the frames their pixels.
  void finishPrefetch();
};

struct Frame {
  // The stored part of the frame, in frame coordinates (trimmed art).
  int left = 0, top = 0, width = 0, height = 0;
  // Opaque box, right and bottom inclusive; valid when hasOpaque.
  int oLeft = 0, oTop = 0, oRight = -1, oBottom = -1;
  bool hasOpaque = false;
  // The largest rectangle of fully opaque pixels, in stored-part coordinates,
  // once worked out for the frame's texture: when it is asked for again, so
  // that what is drawn only once is not looked at.
  PixelArea core;
  bool coreKnown = false;
  bool coreAsked = false;
  bool owned = false;   // pixels made at run time: kept, never evicted
  bool loaded = false;  // pixels or opacities present
  // Every pixel the same opaque colour (known once the texture is made):
  // such a frame can be drawn as a filled rectangle.
  bool solid = false;
  std::uint8_t solidRed = 0, solidGreen = 0, solidBlue = 0;
  bool failed = false;  // art file could not be read
  // RGBA. Art keeps them only until its texture holds them, and then only
  // the opacities (for hit tests and flat drawing).
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> alpha;
  std::uint8_t opacityAt(int x, int y) const {
    const std::size_t i = static_cast<std::size_t>(y) * width + x;
    return alpha.empty() ? pixels[i * 4 + 3] : alpha[i];
  }
  SDL_Texture* texture = nullptr;
  SDL_Texture* mask = nullptr;
  std::list<CacheEntry>::iterator entry;
  bool cached = false;
};

class SdlImage final : public Image {
 public:
  SdlImage(std::shared_ptr<Backend> backend, std::string name);
  ~SdlImage() override;
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;
  const std::string& name() const override { return name_; }
  int frameCount() const override { return static_cast<int>(frames_.size()); }
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool opaqueAt(int frame, int px, int py) const override;
  bool opaqueBox(int frame, int& left, int& top, int& right, int& bottom) const override;
  // Art: frames read from artDir/NAME/I.png on first use.
  void setArt(const std::string& artDir, const ArtIndex& index);
  // Run-time pictures: `count` frames side by side in `pixels`.
  void setOwned(const Pixels& pixels, int count);
  // A run-time picture of one frame of width x height, transparent but for
  // `part` with its top-left at (left, top).
  void setOwnedPart(Pixels part, int left, int top, int width, int height);
  void replaceColour(Colour from, Colour to);
  // The frame with its RGBA pixels, decoded if needed; null for a missing frame.
  Frame* pixelsOf(int frame) const;
  // The frame with its opacities at least, decoded if needed.
  Frame* opacitiesOf(int frame) const;
  // The file of an art frame that is not decoded yet; empty otherwise.
  std::string pendingFile(int frame) const;
  // Takes the decoded pixels of an art frame (false: they do not fit it).
  bool takeDecoded(int frame, Pixels&& px);
  // Takes what a decode job read (a log line when it could not).
  void takeJob(DecodeJob& job);
  // The frame's texture (or white mask), made if needed; null when empty.
  Frame* textured(int frame, bool mask);
  // The frame's stored box (left, top, width, height), known without decoding.
  const Frame& storedBox(int frame) const { return frames_[static_cast<std::size_t>(frame)]; }
  // Frees a frame's decoded data (art frames only unless `all`).
  void dropFrame(int frame, bool all);
  void releaseTextures();

 private:
  void clearFrames();
  void destroyTextures(Frame& f);
  void decode(int frame);
  std::size_t frameBytes(const Frame& f) const;
  // Updates the cache entry of an art frame after its data changed.
  void account(int frame);
  void touch(int frame);
  std::shared_ptr<Backend> backend_;
  std::string name_;
  std::string artDir_;  // empty for images made at run time
  int width_ = 0, height_ = 0;
  std::vector<Frame> frames_;
  std::vector<std::pair<Colour, Colour>> recolours_;  // applied to art frames on decode
};

class SdlSurface final : public Surface {
 public:
  SdlSurface(std::shared_ptr<Backend> backend, SDL_Texture* texture, int w, int h);
  ~SdlSurface() override;
  SdlSurface(const SdlSurface&) = delete;
  SdlSurface& operator=(const SdlSurface&) = delete;
  int width() const override { return width_; }
  int height() const override { return height_; }
  SDL_Texture* texture() const { return texture_; }
  void release() { texture_ = nullptr; }

  // What is known of the picture without reading it. A clear only records
  // its colour: the texture is filled with it where a draw is about to reach
  // (the drawn box grows to hold every pixel drawn since), and everywhere
  // before the texture is read or shown (settled).
  struct Content {
    bool lazy = false;  // false: the texture holds the picture everywhere
    std::uint8_t clear[4] = {0, 0, 0, 0};
    PixelBox drawn;  // with lazy: the texture holds the picture here only
  };
  const Content& content() const { return content_; }
  void cleared(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // Readies the texture, the current target, for a draw that reaches no
  // pixel outside the box from (x0, y0) to (x1, y1).
  void drawWithin(SDL_Renderer* renderer, double x0, double y0, double x1, double y1);
  // Fills in the clear colour wherever it is still only recorded.
  void settle(SDL_Renderer* renderer);
  void filled() { content_.lazy = false; }  // the texture was filled all over

 private:
  std::shared_ptr<Backend> backend_;
  SDL_Texture* texture_;
  int width_, height_;
  Content content_;
};

struct TextLine {
  SDL_Texture* texture = nullptr;  // white; null for an empty line
  int width = 0, height = 0;
  std::uint64_t used = 0;  // when last asked for: the oldest goes first
};

// Outlined text composed once: premultiplied, its top-left `left`, `top`
// from the whole pixel at or left of and above the text's position.
struct OutlinedText {
  SDL_Texture* texture = nullptr;
  int left = 0, top = 0, width = 0, height = 0;
  std::uint64_t used = 0;  // when last asked for: the oldest goes first
};

// Copies of small static textures drawn unscaled onto the screen frame after
// frame, side by side in one texture so that their draws share it: on a
// software GL a change of texture between two draws costs more than the
// pixels of a small draw. Static textures are filled once, when made.
struct Atlas {
  SDL_Texture* texture = nullptr;
  bool failed = false;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;  // packing: rows of places
  std::uint64_t packedSince = 0;                // the frame packing began anew
  std::uint64_t placesFrame = 0;                // the frame `places` counts in
  int places = 0;                               // textures taken in it
  struct Entry {
    SDL_Texture* source;
    std::uint64_t lastFrame;  // the last frame it was drawn in
    int streak;               // frames in a row it was drawn in
    bool placed;
    SDL_Rect place;  // where the atlas holds it, once placed
  };
  // By the id kept in the texture's user data: a texture made later at the
  // address of one destroyed starts without one.
  std::unordered_map<std::uintptr_t, Entry> entries;
  std::uintptr_t nextId = 1;
};

class SdlGraphics;
extern SdlGraphics* g_current;

class SdlGraphics final : public Graphics {
 public:
  SdlGraphics() : backend_(std::make_shared<Backend>()) {}
  ~SdlGraphics() override;
  bool init(const GraphicsOptions& options, std::string& error);
  void makeCurrent() { g_current = this; }
  ImageRef art(std::string_view name) override;
  void setContentDir(const std::string& dir) override;
  void setImageCacheLimit(std::size_t bytes) override;
  std::size_t imageCacheLimit() const override { return backend_->cacheLimit; }
  std::size_t imageCacheBytes() const override { return backend_->cacheBytes; }
  void prepareFrames(std::span<const ArtFrame> frames) override;
  void prefetchFrames(std::span<const ArtFrame> frames) override;
  ImageRef loadPng(const std::string& path, int frames, double xorigin, double yorigin) override;
  bool replaceImageFromFile(const ImageRef& image, const std::string& path) override;
  void replaceColour(const ImageRef& image, Colour from, Colour to) override;
  void drawImage(const ImageRef& image, int frame, double x, double y, double xscale, double yscale,
                 double angle, Colour tint, double alpha) override;
  void drawImageFlat(const ImageRef& image, int frame, double x, double y, double xscale,
                     double yscale, double angle, Colour colour, double alpha) override;
  void drawImagePart(const ImageRef& image, int frame, double left, double top, double width,
                     double height, double x, double y, double xscale, double yscale, Colour tint,
                     double alpha) override;
  void drawSurface(const SurfaceRef& surface, double x, double y, double xscale, double yscale,
                   Colour tint, double alpha) override;
  void drawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                bool outline) override;
  void drawText(std::string_view font, double x, double y, std::string_view text, Colour colour,
                double alpha, HAlign align) override;
  void drawTextScaled(std::string_view font, double x, double y, std::string_view text,
                      double scale, Colour colour, double alpha, HAlign align) override;
  void drawTextOutlined(std::string_view font, double x, double y, std::string_view text,
                        double scale, std::span<const TextOffset> offsets, Colour outlineColour,
                        Colour colour, HAlign align) override;
  void prepareTextOutlined(std::string_view font, double x, double y, std::string_view text,
                           double scale, std::span<const TextOffset> offsets, Colour outlineColour,
                           Colour colour, HAlign align) override;
  int textWidth(std::string_view font, std::string_view text) override;
  int textHeight(std::string_view font, std::string_view text) override;
  void setBlend(BlendMode mode) override;
  void setColourWrite(bool red, bool green, bool blue, bool alpha) override;
  void setInterpolation(bool linear) override { backend_->linear = linear; }
  SurfaceRef createSurface(int width, int height) override;
  void pushTarget(const SurfaceRef& surface) override;
  void popTarget() override;
  void clear(Colour colour, double alpha) override;
  Rgba readPixel(const SurfaceRef& surface, int x, int y) override;
  std::vector<Rgba> readRegion(const SurfaceRef& surface, int x, int y, int width,
                               int height) override;
  ImageRef imageFromSurface(const SurfaceRef& surface, int x, int y, int width, int height,
                            bool removeBackground, double xorigin, double yorigin) override;
  ImageRef imageFromPixels(const Pixels& pixels, double xorigin, double yorigin) override;
  ImageRef imageFromPart(Pixels part, int left, int top, int width, int height, double xorigin,
                         double yorigin) override;
  bool pixelsDrawnOnClear(const PlainDrawing& drawing, Colour clear, int left, int top, int width,
                          int height, Pixels& out) override;
  bool plainDrawingBox(const PlainDrawing& drawing, PixelBox& box) override;
  void readyForDraws(std::span<const PlannedDraw> draws) override;
  SurfaceRef screenSurface() override { return screen_; }
  bool saveSurfacePng(const SurfaceRef& surface, int x, int y, int width, int height,
                      const std::string& path) override;
  bool saveImagePng(const ImageRef& image, int frame, const std::string& path) override;
  void beginFrame(Colour background) override;
  void present() override;
  bool saveWindowPng(int x, int y, int width, int height, const std::string& path) override;
  int displayWidth() const override { return headless_ ? options_.roomWidth : displayW_; }
  int displayHeight() const override { return headless_ ? options_.roomHeight : displayH_; }
  int windowWidth() const override;
  int windowHeight() const override;
  std::string rendererName() const override { return rendererName_; }

 private:
  // The screen surface fitted into the current target of the given size, on
  // black bars. Only the bars are filled: on a software GL every pixel written
  // costs, and the picture covers the rest.
  void drawLetterboxed(int outW, int outH);
  // Headless: hands the frame to the driver and waits for the one before it,
  // so that at most one frame is unfinished.
  void paceHeadlessFrame();
  void loadGlCalls();
  static int wrapFrame(const SdlImage& image, int frame);
  std::shared_ptr<SdlSurface> makeSurface(int width, int height);
  SdlSurface* currentTarget() const;
  void bindTarget();
  SdlSurface* surfaceOf(const SurfaceRef& surface) const;
  Pixels readPixels(SdlSurface* s, const SDL_Rect& rect);
  // Maps blend mode and write mask to an SDL blend mode. Colour and opacity
  // share one operation so that desktop GL takes the mode too.
  void updateBlend();
  void drawFrame(const ImageRef& image, int frame, bool flat, double x, double y, double xscale,
                 double yscale, double angle, Colour colour, double alpha);
  // True when a draw at this opacity changes no pixel in the current mode.
  bool drawsNothing(double alpha) const;
  // Where a copy lands: its quad and the box it can reach (turned, a square).
  struct Placed {
    SDL_FRect dst;
    double left, top;       // the quad's top-left before rounding
    double x0, y0, x1, y1;  // the box the draw can reach
  };
  static Placed placed(double ux, double uy, double uw, double uh, double x, double y,
                       double xscale, double yscale, double angle);
  // Where the stored part of a frame of `image` lands, drawn at (x, y).
  static Placed framePlaced(const SdlImage& image, const Frame& f, double x, double y,
                            double xscale, double yscale, double angle);
  // False when a draw that reaches no further than `p` leaves the current
  // target as it is.
  bool reachesTarget(const Placed& p) const;
  // Readies the current target for a draw that reaches no pixel outside the box.
  void drawWithin(double x0, double y0, double x1, double y1);
  // Draws `src` of a texture whose top-left stands at (ux, uy) from the anchor,
  // in unscaled units; the anchor lands on (x, y); scale, then rotate
  // (degrees, counter-clockwise on the screen) about the anchor.
  // The atlas's place holding a static texture drawn unscaled onto the
  // screen now; null until it has been drawn so in a few frames in a row.
  const SDL_Rect* atlasPlace(SDL_Texture* tex);
  // Lets the atlas take a texture whose picture stays as it is once made
  // (static textures it takes by itself).
  Atlas::Entry& admitToAtlas(SDL_Texture* tex);
  bool placeInAtlas(Atlas::Entry& e);
  void dropOldAtlasEntries();
  void destroyAtlas();
  // Fills the quad of `p` with what copying the solid frame `f` tinted and at
  // this opacity would draw: true when it could (each channel of the product
  // exact), false when the frame must be copied instead.
  bool fillSolid(const Frame& f, const Placed& p, Colour tint, double alpha);
  // `core`: the texture's fully opaque rectangle, if known.
  void copy(SDL_Texture* tex, const SDL_Rect& src, double ux, double uy, double uw, double uh,
            double x, double y, double xscale, double yscale, double angle, Colour tint,
            double alpha, const PixelArea* core = nullptr);
  // The frame's fully opaque rectangle when a draw of it at this opacity and
  // angle could cover what lies under it; null otherwise.
  const PixelArea* coverOf(Frame& f, double alpha, double angle);
  // Fills the rectangle in the current blend mode.
  void fill(const SDL_FRect& rect, Colour colour, Uint8 alpha);
  // True while draws go to the screen and are held.
  bool holdingScreenDraws() const;
  // Draws now, or holds the draw when it goes to the screen. `src`: the part
  // of the texture `core` is in (null for a fill).
  void submit(ScreenDraw& draw, const Placed& where, const SDL_Rect* src, const PixelArea* core);
  // What of the screen the draw can reach and what it covers.
  OccludingDraw occlusionOf(const ScreenDraw& draw, const Placed& where, const SDL_Rect* src,
                            const PixelArea* core) const;
  TTF_Font* fontOf(std::string_view name);
  static std::string lineKey(std::string_view fontName, std::string_view line);
  const TextLine* cachedLine(const std::string& key);
  // The rendered line, rendered and kept if needed.
  const TextLine& textLine(std::string_view fontName, TTF_Font* font, const std::string& line);
  const TextLine& makeLine(std::string key, TTF_Font* font, const std::string& line);
  void clearTextCache();
  // Draws the passes of outlined text with its position at (x, y) of the
  // current render target, as drawTextOutlined without its picture would.
  void drawTextPasses(std::string_view font, double x, double y, std::string_view text,
                      double scale, std::span<const TextOffset> offsets, Colour outlineColour,
                      Colour colour, HAlign align);
  // True when outlined text at this scale is drawn from its picture.
  bool outlinedFromPicture(double scale) const;
  void clearOutlinedTexts();
  // What normal blending gives over a transparent pixel of one colour, for
  // every source channel value and opacity, as this renderer rounds it.
  struct BlendTable {
    std::vector<std::uint8_t> channel[3];  // [opacity * 256 + value], per channel of the colour
    std::vector<std::uint8_t> opacity;     // [opacity * 256 + value]
  };
  const BlendTable* blendTableOver(Colour clear);
  const OutlinedText* outlinedText(std::string_view font, double x, double y, std::string_view text,
                                   double scale, std::span<const TextOffset> offsets,
                                   Colour outlineColour, Colour colour, HAlign align);
  std::shared_ptr<Backend> backend_;
  GraphicsOptions options_;
  bool headless_ = false;
  bool ttfStarted_ = false;
  SDL_Window* window_ = nullptr;
  // The renderer's GL context's calls that headless frames are paced with.
  struct GlCalls {
    void (*flush)() = nullptr;
    void (*finish)() = nullptr;
    void* (*fenceSync)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*clientWaitSync)(void* sync, unsigned flags, std::uint64_t timeout) = nullptr;
    void (*deleteSync)(void* sync) = nullptr;
  } gl_;
  void* frameInFlight_ = nullptr;  // fence after the last presented frame
  std::string rendererName_;
  int displayW_ = 0, displayH_ = 0;
  std::string artDir_;
  std::unordered_map<std::string, ImageRef> artCache_;  // null: no such art
  std::shared_ptr<SdlSurface> screen_;
  std::vector<SurfaceRef> targets_;
  BlendMode mode_ = BlendMode::Normal;
  bool writeColour_ = true, writeAlpha_ = true;
  std::map<std::string, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextLine> textCache_;
  std::size_t textCacheBytes_ = 0;
  std::uint64_t textUses_ = 0;
  std::unordered_map<std::string, OutlinedText> outlinedCache_;
  std::map<Colour, BlendTable> blendTables_;
  bool composing_ = false;  // drawing into a texture of our own, not the target
  Atlas atlas_;
  std::uint64_t framesBegun_ = 0;
};

}  // namespace tv::sdl
