// Graphics over SDL2's renderer (GLES2 back end), SDL2_image and SDL2_ttf.
//
// [SECTION] Backend: the renderer, the frame cache and the live images/surfaces
// [SECTION] Images: frames, lazy art decoding, textures and masks
// [SECTION] Surfaces
// [SECTION] PNG files
// [SECTION] Fonts and text
// [SECTION] SdlGraphics: the Graphics interface
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/art_loader.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"

namespace tv {
namespace {

// Draws pictures, text and rectangles through an SDL renderer into textures, and puts the
// room-sized screen texture into the window. Graphics::open runs init, which must succeed before
// drawing; a frame then goes beginFrame, draws, present. Image, surface and text draws meet in
// copy(), which takes blend mode and sampling from the shared Backend and draws into the target on
// top of a stack. Art frames are decoded on first use and charged to a least-recently-used cache,
// which drops old ones when its byte limit is passed. Images and surfaces share ownership of the
// Backend, so they may outlive the graphics object, whose destructor takes their textures away
// first.
constexpr std::size_t kDefaultCacheLimit = 256u << 20;
// Rendered text lines kept; a pair change adds about three (names are large).
constexpr std::size_t kTextCacheLines = 256;

// Call it right after the failing SDL call: SDL keeps one message, which a later failure
// overwrites.
std::string sdlError() {
  return SDL_GetError();
}

// ---------------------------------------------------------------------------
// [SECTION] Backend
// ---------------------------------------------------------------------------

class SdlImage;
class SdlSurface;

// The sum of bytes over the list equals Backend::cacheBytes, so a change to one must change the
// other. The image pointer does not own: an image removes its entries before it dies or replaces
// its frames.
struct CacheEntry {
  SdlImage* image;
  int frame;
  std::size_t bytes;
};

// Shared by the graphics object and everything it made, so an image or a
// surface that outlives the graphics object finds the renderer gone.
struct Backend {
  // Null before init and again once the graphics object is gone. destroyTextures, ~SdlSurface and
  // clearTextCache test it, because SDL_DestroyRenderer frees the renderer's textures and
  // destroying one a second time would be invalid.
  SDL_Renderer* renderer = nullptr;
  // Pointers that do not own, entered by the constructors and erased by the destructors.
  // ~SdlGraphics walks both sets to take the textures from objects that others still hold.
  std::set<SdlImage*> images;
  std::set<SdlSurface*> surfaces;
  std::list<CacheEntry> lru;  // front: most recently used
  std::size_t cacheBytes = 0;
  // In bytes. One frame larger than the limit still stays while it is in use, so cacheBytes can
  // stand above it.
  std::size_t cacheLimit = kDefaultCacheLimit;
  // Read at the moment of each copy, so a change affects later draws and not textures already
  // drawn.
  bool linear = false;
  // Worked out by updateBlend from the blend mode and the write mask; copy and drawRect only read
  // it.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

  void evict(const SdlImage* keep, int keepFrame);
};

// ---------------------------------------------------------------------------
// [SECTION] Images
// ---------------------------------------------------------------------------

struct Pixels {
  // Four bytes a pixel with no padding between rows: pixel (x, y) starts at byte (y * width + x) *
  // 4.
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // non-premultiplied, rows top to bottom
};

// One picture of an image. The pixels hold only the stored part, so frame coordinates must have
// left and top taken off before indexing: with left 10, frame column 12 is column 2 of the pixels.
// A frame neither loaded nor failed has yet to be decoded.
struct Frame {
  // The stored part of the frame, in frame coordinates (trimmed art).
  int left = 0, top = 0, width = 0, height = 0;
  // Opaque box, right and bottom inclusive; valid when hasOpaque.
  int oLeft = 0, oTop = 0, oRight = -1, oBottom = -1;
  bool hasOpaque = false;
  bool owned = false;   // pixels made at run time: kept, never evicted
  bool loaded = false;  // pixels present
  // Stops pixelsOf from trying the file again, and logging again, at each draw.
  bool failed = false;  // art file could not be read
  std::vector<std::uint8_t> pixels;
  SDL_Texture* texture = nullptr;
  // The frame's alpha with white colour, so that a colour modulation gives exactly the wanted flat
  // colour. Made only when a flat draw asks for it.
  SDL_Texture* mask = nullptr;
  // Valid only while cached is true. List iterators survive splices and the erasure of other
  // entries, which is why one can be stored here.
  std::list<CacheEntry>::iterator entry;
  bool cached = false;
};

// Starts from an inside-out box and widens it at each pixel with non-zero alpha. If opaque pixels
// lie only in columns 1 and 2 of row 0, l is 1, r is 2 and t and b are 0; adding left and top
// turns that into frame coordinates. With no such pixel r stays -1, hasOpaque is false and the box
// means nothing.
void computeOpaqueBox(Frame& f) {
  int l = f.width, t = f.height, r = -1, b = -1;
  for (int y = 0; y < f.height; ++y) {
    const std::uint8_t* row = f.pixels.data() + static_cast<std::size_t>(y) * f.width * 4;
    for (int x = 0; x < f.width; ++x) {
      if (row[x * 4 + 3] != 0) {
        l = std::min(l, x), r = std::max(r, x);
        t = std::min(t, y), b = std::max(b, y);
      }
    }
  }
  f.hasOpaque = r >= 0;
  f.oLeft = f.left + l, f.oTop = f.top + t, f.oRight = f.left + r, f.oBottom = f.top + b;
}

// Matches red, green and blue exactly and keeps alpha, so blended edge pixels of another shade
// stay as they are. Repeated calls build on each other: red to blue, then blue to green, turns red
// pixels green.
void applyRecolour(std::vector<std::uint8_t>& px, Colour from, Colour to) {
  const auto fr = static_cast<std::uint8_t>(colourRed(from));
  const auto fg = static_cast<std::uint8_t>(colourGreen(from));
  const auto fb = static_cast<std::uint8_t>(colourBlue(from));
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    if (px[i] == fr && px[i + 1] == fg && px[i + 2] == fb) {
      px[i] = static_cast<std::uint8_t>(colourRed(to));
      px[i + 1] = static_cast<std::uint8_t>(colourGreen(to));
      px[i + 2] = static_cast<std::uint8_t>(colourBlue(to));
    }
  }
}

bool loadPngPixels(const std::string& path, Pixels& out);

// Holds either art frames, which can be dropped and read again from their files, or frames made at
// run time, whose pixels exist nowhere else. artDir_ tells the two apart, and Frame::owned does so
// for each frame.
class SdlImage final : public Image {
 public:
  SdlImage(std::shared_ptr<Backend> backend, std::string name)
      : backend_(std::move(backend)), name_(std::move(name)) {
    backend_->images.insert(this);
  }
  // Dropping the frames takes their entries out of the cache list; an entry left behind would give
  // evict a pointer to a dead image.
  ~SdlImage() override {
    for (int i = 0; i < frameCount(); ++i) dropFrame(i, true);
    backend_->images.erase(this);
  }
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;

  const std::string& name() const override { return name_; }
  int frameCount() const override { return static_cast<int>(frames_.size()); }
  int width() const override { return width_; }
  int height() const override { return height_; }

  // May decode the frame and moves it to the front of the cache. The box test is also the bounds
  // check: the box lies within the stored part, so the index below stays inside the pixels. A
  // missing or unreadable frame counts as transparent.
  bool opaqueAt(int frame, int px, int py) const override {
    Frame* f = pixelsOf(frame);
    if (f == nullptr || !f->hasOpaque) return false;
    if (px < f->oLeft || px > f->oRight || py < f->oTop || py > f->oBottom) return false;
    const int x = px - f->left, y = py - f->top;
    return f->pixels[(static_cast<std::size_t>(y) * f->width + x) * 4 + 3] != 0;
  }

  // Answers from the box already in the Frame, so unlike opaqueAt it reads no art file. The
  // outputs are left untouched when it returns false.
  bool opaqueBox(int frame, int& left, int& top, int& right, int& bottom) const override {
    if (frame < 0 || frame >= frameCount()) return false;
    const Frame& f = frames_[static_cast<std::size_t>(frame)];
    if (!f.hasOpaque) return false;
    left = f.oLeft, top = f.oTop, right = f.oRight, bottom = f.oBottom;
    return true;
  }

  // Art: frames read from artDir/NAME/I.png on first use.
  void setArt(const std::string& artDir, const ArtIndex& index) {
    // Must come before frames_ changes: cache entries name frames by index and would point at the
    // wrong ones or past the end.
    clearFrames();
    artDir_ = artDir;
    width_ = index.width, height_ = index.height;
    xorigin = index.xorigin, yorigin = index.yorigin;
    frames_.resize(index.boxes.size());
    for (std::size_t i = 0; i < index.boxes.size(); ++i) {
      Frame& f = frames_[i];
      const ArtFrameBox& b = index.boxes[i];
      f.left = b.left, f.top = b.top, f.width = b.width, f.height = b.height;
      // The index box is the box of the non-transparent pixels.
      f.hasOpaque = b.width > 0;
      f.oLeft = b.left, f.oTop = b.top;
      // Inclusive edges: a box with left 5 and width 8 ends at column 12.
      f.oRight = b.left + b.width - 1, f.oBottom = b.top + b.height - 1;
      // An empty box has nothing to decode, so the frame counts as loaded and no file is looked
      // for; textured then gives null for it because its width is 0.
      f.loaded = b.width == 0;
    }
  }

  // Run-time pictures: `count` frames side by side in `pixels`.
  void setOwned(const Pixels& pixels, int count) {
    clearFrames();
    artDir_.clear();
    // Recolours are replayed when an art frame is decoded. These frames are never decoded again,
    // so old ones must not stay.
    recolours_.clear();
    count = std::max(1, count);
    // Whole-number division: a picture 100 wide with 3 frames gives frames 33 wide and leaves out
    // the last column. The count was raised to at least 1 above, so there is no division by zero.
    width_ = pixels.width / count, height_ = pixels.height;
    frames_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      Frame& f = frames_[static_cast<std::size_t>(i)];
      f.owned = true, f.loaded = true;
      f.width = width_, f.height = height_;
      f.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
      for (int y = 0; y < height_; ++y) {
        // The source row is as long as the whole strip, the target row as one frame. For a strip
        // 96 wide with 3 frames, row 1 of frame 2 starts at source pixel 96 + 2 * 32 = 160.
        std::memcpy(
            f.pixels.data() + static_cast<std::size_t>(y) * width_ * 4,
            pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + i * width_) * 4,
            static_cast<std::size_t>(width_) * 4);
      }
      computeOpaqueBox(f);
    }
  }

  void replaceColour(Colour from, Colour to) {
    // Remembered for art, so frames decoded later, or again after eviction, get the same colours.
    // Run-time frames need no record, as their changed pixels are kept.
    if (!artDir_.empty()) recolours_.emplace_back(from, to);
    for (Frame& f : frames_) {
      if (!f.loaded || f.pixels.empty()) continue;
      applyRecolour(f.pixels, from, to);
      // The textures still show the old colours; the next textured() call uploads the changed
      // pixels.
      destroyTextures(f);
    }
  }

  // The frame's pixels, decoded if needed; null for a missing frame.
  Frame* pixelsOf(int frame) const {
    if (frame < 0 || frame >= frameCount()) return nullptr;
    // Lets const questions such as opaqueAt fill the cache. The pointer returned leads into
    // frames_, and the pixels behind it may be freed when another frame is decoded and evicts this
    // one, so use it before asking for the next.
    auto* self = const_cast<SdlImage*>(this);
    Frame& f = self->frames_[static_cast<std::size_t>(frame)];
    if (!f.loaded && !f.failed) self->decode(frame);
    if (!f.loaded) return nullptr;
    self->touch(frame);
    return &f;
  }

  // The frame's texture (or white mask), made if needed; null when empty.
  Frame* textured(int frame, bool mask) {
    Frame* f = pixelsOf(frame);
    if (f == nullptr || f->width == 0 || f->height == 0 || backend_->renderer == nullptr) {
      return nullptr;
    }
    // A reference, so the texture made below is stored in the frame and found again by the next
    // call.
    SDL_Texture*& tex = mask ? f->mask : f->texture;
    if (tex == nullptr) {
      std::vector<std::uint8_t> white;
      const std::uint8_t* src = f->pixels.data();
      if (mask) {
        // Works on a copy, because f->pixels must keep the real colours for the ordinary texture
        // and for opaqueAt.
        white = f->pixels;
        for (std::size_t i = 0; i + 3 < white.size(); i += 4) {
          white[i] = white[i + 1] = white[i + 2] = 255;
        }
        src = white.data();
      }
      tex = SDL_CreateTexture(backend_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              f->width, f->height);
      if (tex == nullptr) {
        logLine("graphics: texture for " + name_ + ": " + sdlError());
        return nullptr;
      }
      SDL_UpdateTexture(tex, nullptr, src, f->width * 4);
      // The frame now weighs more, which may evict others; account names this frame as the one to
      // keep, so f and its new texture survive.
      account(frame);
    }
    return f;
  }

  // Frees a frame's decoded data (art frames only unless `all`).
  void dropFrame(int frame, bool all) {
    Frame& f = frames_[static_cast<std::size_t>(frame)];
    // The entry goes first. With cached already false, destroyTextures leaves the byte count alone
    // instead of following an erased iterator.
    if (f.cached) {
      backend_->cacheBytes -= f.entry->bytes;
      backend_->lru.erase(f.entry);
      f.cached = false;
    }
    destroyTextures(f);
    // Pixels of owned frames stay whatever `all` says, as no file could bring them back. Empty
    // frames stay loaded, having nothing to read.
    if (!f.owned && (all || !artDir_.empty()) && f.width > 0) {
      f.pixels.clear();
      // clear() alone keeps the capacity, and the memory is what eviction is meant to give back.
      f.pixels.shrink_to_fit();
      f.loaded = false;
    }
  }

  // Called by ~SdlGraphics while the renderer still exists. The pixels stay, so an image that
  // lives on can still answer opaqueAt.
  void releaseTextures() {
    for (Frame& f : frames_) destroyTextures(f);
  }

 private:
  void clearFrames() {
    for (int i = 0; i < frameCount(); ++i) dropFrame(i, true);
    frames_.clear();
  }

  // The pointers are cleared even when the renderer is gone, since the textures went with it. A
  // cached frame is then charged for its pixels alone: a 100 by 50 frame with one texture falls
  // from 40000 bytes to 20000.
  void destroyTextures(Frame& f) {
    if (backend_->renderer != nullptr) {
      if (f.texture != nullptr) SDL_DestroyTexture(f.texture);
      if (f.mask != nullptr) SDL_DestroyTexture(f.mask);
    }
    f.texture = f.mask = nullptr;
    if (f.cached) {
      backend_->cacheBytes -= f.entry->bytes;
      f.entry->bytes = f.pixels.size();
      backend_->cacheBytes += f.entry->bytes;
    }
  }

  void decode(int frame) {
    Frame& f = frames_[static_cast<std::size_t>(frame)];
    Pixels px;
    const std::string path = artFramePath(artDir_, name_, frame);
    // The size must equal the index box, because opaqueAt and saveImagePng index the pixels by the
    // frame's width and height. A file of another size is refused like an unreadable one.
    if (!loadPngPixels(path, px) || px.width != f.width || px.height != f.height) {
      logLine("graphics: cannot read art frame " + path);
      f.failed = true;
      return;
    }
    f.pixels = std::move(px.rgba);
    // In the order they were asked for, since a later recolour may match the result of an earlier
    // one.
    for (const auto& [from, to] : recolours_) applyRecolour(f.pixels, from, to);
    f.loaded = true;
    // Comes after the pixels are in place, because the charge is taken from their size.
    account(frame);
  }

  // The pixels stay in memory beside the textures, so each is counted: a 100 by 50 frame is 20000
  // bytes decoded, 40000 with its texture and 60000 with the mask too.
  std::size_t frameBytes(const Frame& f) const {
    const std::size_t texBytes = static_cast<std::size_t>(f.width) * f.height * 4;
    return f.pixels.size() + (f.texture != nullptr ? texBytes : 0) +
           (f.mask != nullptr ? texBytes : 0);
  }

  // Updates the cache entry of an art frame after its data changed.
  void account(int frame) {
    Frame& f = frames_[static_cast<std::size_t>(frame)];
    // Run-time frames never enter the list, so they neither count towards the limit nor get
    // evicted.
    if (f.owned) return;
    if (!f.cached) {
      // Enters with 0 bytes, so the subtraction below holds for a new entry as well as for an old
      // one.
      backend_->lru.push_front(CacheEntry{this, frame, 0});
      f.entry = backend_->lru.begin();
      f.cached = true;
    }
    backend_->cacheBytes -= f.entry->bytes;
    f.entry->bytes = frameBytes(f);
    backend_->cacheBytes += f.entry->bytes;
    touch(frame);
    // Last, when the total is up to date. It can drop other frames of this same image, but not
    // this one.
    backend_->evict(this, frame);
  }

  void touch(int frame) {
    Frame& f = frames_[static_cast<std::size_t>(frame)];
    if (f.cached && f.entry != backend_->lru.begin()) {
      // splice moves the node itself, so f.entry and the iterators held by other frames stay
      // valid.
      backend_->lru.splice(backend_->lru.begin(), backend_->lru, f.entry);
    }
  }

  // Keeps the Backend alive, not the renderer in it; after the graphics object is gone,
  // backend_->renderer is null.
  std::shared_ptr<Backend> backend_;
  std::string name_;
  std::string artDir_;  // empty for images made at run time
  int width_ = 0, height_ = 0;
  std::vector<Frame> frames_;
  std::vector<std::pair<Colour, Colour>> recolours_;  // applied to art frames on decode
};

// Drops frames from the least recently used end until the total fits. With a limit of 100 and
// entries of 60 in front and 50 behind, the 50 goes and 60 remains. The frame to keep is moved to
// the front when its turn comes; if it is the only one left the loop stops, even above the limit.
void Backend::evict(const SdlImage* keep, int keepFrame) {
  while (cacheBytes > cacheLimit && !lru.empty()) {
    // A copy, because dropFrame erases the list node it came from.
    CacheEntry last = lru.back();
    if (last.image == keep && last.frame == keepFrame) {
      if (lru.size() == 1) break;
      lru.splice(lru.begin(), lru, std::prev(lru.end()));
      continue;
    }
    last.image->dropFrame(last.frame, false);
  }
}

// ---------------------------------------------------------------------------
// [SECTION] Surfaces
// ---------------------------------------------------------------------------

class SdlSurface final : public Surface {
 public:
  // Takes ownership of the texture, which the destructor destroys if the renderer is still there.
  SdlSurface(std::shared_ptr<Backend> backend, SDL_Texture* texture, int w, int h)
      : backend_(std::move(backend)), texture_(texture), width_(w), height_(h) {
    backend_->surfaces.insert(this);
  }
  ~SdlSurface() override {
    if (backend_->renderer != nullptr && texture_ != nullptr) SDL_DestroyTexture(texture_);
    backend_->surfaces.erase(this);
  }
  SdlSurface(const SdlSurface&) = delete;
  SdlSurface& operator=(const SdlSurface&) = delete;
  int width() const override { return width_; }
  int height() const override { return height_; }
  SDL_Texture* texture() const { return texture_; }
  // Forgets the texture without destroying it. ~SdlGraphics has destroyed it just before, and this
  // keeps ~SdlSurface from doing it again.
  void release() { texture_ = nullptr; }

 private:
  std::shared_ptr<Backend> backend_;
  SDL_Texture* texture_;
  int width_, height_;
};

// ---------------------------------------------------------------------------
// [SECTION] PNG files
// ---------------------------------------------------------------------------

bool loadPngPixels(const std::string& path, Pixels& out) {
  // Leaves `out` untouched when it returns false.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return false;
  // RGBA32 means the bytes red, green, blue, alpha in memory on any byte order, the layout Pixels
  // and the texture uploads use.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return false;
  out.width = rgba->w, out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Row by row, because the surface's pitch may be longer than width * 4 while Pixels has no
  // padding.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(
        out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// Writes through a temporary file in the same folder, renamed into place.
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
  // The process id and this counter keep two savers, in other threads or processes, from writing
  // the same temporary file. Saving out/a.png as process 4711 writes out/.a.png.tmp4711-0 first.
  static std::atomic<unsigned> counter{0};
  const fs::path temp =
      target.parent_path() / ("." + target.filename().string() + ".tmp" + std::to_string(getpid()) +
                              "-" + std::to_string(counter++));
  // Borrows the pixels instead of copying them, so px must live until SDL_FreeSurface. The
  // const_cast is only for SDL's signature; saving reads them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.rgba.data()), px.width,
                                         px.height, 32, px.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, temp.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) {
    logLine("graphics: cannot write " + temp.string() + ": " + sdlError());
    fs::remove(temp, ec);
    return false;
  }
  // Being in the same folder, the temporary file is renamed and not copied, so a reader finds the
  // old picture or the complete new one.
  fs::rename(temp, target, ec);
  if (ec) {
    logLine("graphics: cannot rename into " + target.string() + ": " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Fonts and text
// ---------------------------------------------------------------------------

struct FontSpec {
  // `name` is what callers of the text methods pass, and `size` is the point size given to
  // TTF_OpenFont.
  const char* name;
  const char* file;
  int size;
};

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
// A name missing from this table gets no font: fontOf logs it once, its text is not drawn and it
// measures 0.
constexpr FontSpec kFonts[] = {
    {"font0", "DejaVuSans-Bold.ttf", 30},    {"fontBigName", "DejaVuSans-Bold.ttf", 54},
    {"fontLRName", "DejaVuSans.ttf", 34},    {"font2", "DejaVuSans-Bold.ttf", 26},
    {"fontBottomTXT", "DejaVuSans.ttf", 24},
};

// One line of text in one font. Being white, the same texture serves for any colour, which copy()
// applies as a tint. It has no destructor, so clearTextCache must destroy the texture.
struct TextLine {
  SDL_Texture* texture = nullptr;  // white; null for an empty line
  int width = 0, height = 0;
};

// '#' starts a new line. There is at least one line, even for an empty text, and empty ones are
// kept: "a##b" gives "a", "" and "b", and a '#' at the end adds an empty last line.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '#') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// ---------------------------------------------------------------------------
// [SECTION] SdlGraphics
// ---------------------------------------------------------------------------

class SdlGraphics;
// Does not own. Set by makeCurrent and cleared by the destructor of the object it points to.
SdlGraphics* g_current = nullptr;

// From init on, the first element of targets_ is the screen, and between calls SDL's render target
// is the last element. Draws rely on this without checking, so a method that switches the target
// must end with bindTarget.
class SdlGraphics final : public Graphics {
 public:
  SdlGraphics() : backend_(std::make_shared<Backend>()) {}

  ~SdlGraphics() override {
    if (g_current == this) g_current = nullptr;
    // The order matters: whatever holds textures is let go while the renderer still exists, then
    // the renderer goes, then the window it draws to. Fonts are closed before TTF_Quit.
    artCache_.clear();
    clearTextCache();
    for (auto& [name, font] : fonts_) {
      if (font != nullptr) TTF_CloseFont(font);
    }
    targets_.clear();
    screen_.reset();
    for (SdlImage* image : backend_->images) image->releaseTextures();
    for (SdlSurface* surface : backend_->surfaces) {
      if (surface->texture() != nullptr) SDL_DestroyTexture(surface->texture());
      surface->release();
    }
    if (backend_->renderer != nullptr) SDL_DestroyRenderer(backend_->renderer);
    // Tells images and surfaces still held elsewhere that their textures are gone.
    backend_->renderer = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
    // The video subsystem and the GL driver stay loaded until the process
    // ends: unloading the driver leaves its allocations without symbols, and
    // a later open would load it again for nothing.
  }

  // On false the object is only partly built; the members set so far are enough for the destructor
  // to clean up.
  bool init(const GraphicsOptions& options, std::string& error) {
    options_ = options;
    headless_ = options.headless;
    artDir_ = artFolder(options.contentDir);
    if (headless_) {
      // The 0 keeps a value already in the environment, so a run can choose another driver.
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      setenv("SDL_RENDER_DRIVER", "opengles2", 0);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Android's Back button arrives as a key, the program's Back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = "cannot start video: " + sdlError();
      return false;
    }
    // Holds one extra reference to the GL library, so that closing a window does not unload it.
    // Static, so the reference is taken once however many graphics objects are opened.
    static const bool glKeptLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glKeptLoaded;
    int winW = options.roomWidth, winH = options.roomHeight;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
      displayW_ = mode.w, displayH_ = mode.h;
    } else {
      displayW_ = options.roomWidth, displayH_ = options.roomHeight;
    }
    if (!headless_ && displayH_ > 0) {
      // Fit the portrait room into 90% of the display height.
      const double fit = std::min(1.0, 0.9 * displayH_ / options.roomHeight);
      // A room of 1080 by 1920 on a display 1080 high gives fit = 0.9 * 1080 / 1920 = 0.50625 and
      // a window of 547 by 972. A room that already fits is not enlarged, as fit is at most 1.
      winW = static_cast<int>(std::lround(options.roomWidth * fit));
      winH = static_cast<int>(std::lround(options.roomHeight * fit));
    }
    const Uint32 flags = headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, winW, winH, flags);
    if (window_ == nullptr) {
      error = "cannot open a window: " + sdlError();
      return false;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
      error = "no GLES2 renderer: " + sdlError() +
              " (headless runs need SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengles2)";
      return false;
    }
    // Stored before the checks below, so the destructor frees the renderer if one of them fails.
    backend_->renderer = renderer;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    rendererName_ = info.name != nullptr ? info.name : "";
    if (rendererName_ != "opengles2") {
      if (headless_) {
        error = "the renderer is \"" + rendererName_ +
                "\", not \"opengles2\": headless runs need SDL_VIDEODRIVER=offscreen "
                "SDL_RENDER_DRIVER=opengles2";
        return false;
      }
      logLine("graphics: renderer " + rendererName_ + " in place of opengles2");
    }
    // Fetched through SDL, as this code does not link to GL itself. It may be null, which
    // present() allows for.
    glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    // Not fatal: without fonts the program runs on and text is left out.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) logLine("graphics: no fonts: " + std::string(TTF_GetError()));
    IMG_Init(IMG_INIT_PNG);
    screen_ = makeSurface(options.roomWidth, options.roomHeight);
    if (screen_ == nullptr) {
      error = "cannot make the screen surface: " + sdlError();
      return false;
    }
    // The bottom of the stack: popTarget never removes it and beginFrame cuts the stack back to
    // it.
    targets_.push_back(screen_);
    bindTarget();
    // makeSurface leaves the screen transparent; it starts as opaque black instead.
    clear(kBlack, 1);
    return true;
  }

  void makeCurrent() { g_current = this; }

  // --- Images ---------------------------------------------------------------

  ImageRef art(std::string_view name) override {
    const std::string key(name);
    if (auto it = artCache_.find(key); it != artCache_.end()) return it->second;
    ArtIndex index;
    std::string error;
    ImageRef result;
    if (readArtIndex(artDir_, key, index, error)) {
      auto image = std::make_shared<SdlImage>(backend_, key);
      image->setArt(artDir_, index);
      result = image;
    } else {
      logLine("graphics: " + error + " in " + artDir_);
    }
    // A null result is kept too, so missing art is looked up and logged once and not at each draw.
    // Only setContentDir clears this.
    artCache_.emplace(key, result);
    return result;
  }

  void setContentDir(const std::string& dir) override {
    artDir_ = artFolder(dir);
    // Images already handed out keep their own folder and go on decoding from it; only names asked
    // for from now on use the new one.
    artCache_.clear();
  }

  void setImageCacheLimit(std::size_t bytes) override {
    backend_->cacheLimit = bytes;
    // Spares no frame, so a limit of 0 empties the cache.
    backend_->evict(nullptr, -1);
  }
  std::size_t imageCacheBytes() const override { return backend_->cacheBytes; }

  ImageRef loadPng(const std::string& path, int frames, double xorigin, double yorigin) override {
    Pixels px;
    if (!loadPngPixels(workPath(path), px)) {
      logLine("graphics: cannot read " + path + ": " + IMG_GetError());
      return nullptr;
    }
    auto image = std::make_shared<SdlImage>(backend_, std::filesystem::path(path).stem().string());
    // At most one frame per pixel column, so no frame ends up 0 wide.
    image->setOwned(px, std::clamp(frames, 1, std::max(1, px.width)));
    image->setOrigin(xorigin, yorigin);
    return image;
  }

  bool replaceImageFromFile(const ImageRef& image, const std::string& path) override {
    auto* img = dynamic_cast<SdlImage*>(image.get());
    if (img == nullptr) return false;
    Pixels px;
    if (!loadPngPixels(workPath(path), px)) {
      logLine("graphics: cannot read " + path + ", keeping " + img->name());
      return false;
    }
    // Changes the image in place, so others holding the same ImageRef see the new picture. The
    // origin stays as it was.
    img->setOwned(px, 1);
    return true;
  }

  void replaceColour(const ImageRef& image, Colour from, Colour to) override {
    if (auto* img = dynamic_cast<SdlImage*>(image.get())) img->replaceColour(from, to);
  }

  // --- Drawing --------------------------------------------------------------

  void drawImage(const ImageRef& image, int frame, double x, double y, double xscale, double yscale,
                 double angle, Colour tint, double alpha) override {
    drawFrame(image, frame, false, x, y, xscale, yscale, angle, tint, alpha);
  }

  void drawImageFlat(const ImageRef& image, int frame, double x, double y, double xscale,
                     double yscale, double angle, Colour colour, double alpha) override {
    drawFrame(image, frame, true, x, y, xscale, yscale, angle, colour, alpha);
  }

  void drawImagePart(const ImageRef& image, int frame, double left, double top, double width,
                     double height, double x, double y, double xscale, double yscale, Colour tint,
                     double alpha) override {
    auto* img = dynamic_cast<SdlImage*>(image.get());
    if (img == nullptr || img->frameCount() == 0) return;
    Frame* f = img->textured(wrapFrame(*img, frame), false);
    if (f == nullptr) return;
    // The part cut at the frame's edge, then to the stored box.
    const double l = std::max({left, 0.0, static_cast<double>(f->left)});
    const double t = std::max({top, 0.0, static_cast<double>(f->top)});
    const double r = std::min(
        {left + width, static_cast<double>(img->width()), static_cast<double>(f->left + f->width)});
    const double b = std::min({top + height, static_cast<double>(img->height()),
                               static_cast<double>(f->top + f->height)});
    if (r <= l || b <= t) return;
    // From frame to texture coordinates: the texture holds only the stored box. Take left 5, width
    // 20 and a box from column 10 to beyond 25: l is 10 and r is 25, so src starts at 0 and is 15
    // wide.
    const SDL_Rect src{static_cast<int>(std::floor(l)) - f->left,
                       static_cast<int>(std::floor(t)) - f->top, static_cast<int>(std::ceil(r - l)),
                       static_cast<int>(std::ceil(b - t))};
    // The offsets l - left and t - top make up for what was cut: in that example the copy starts 5
    // units right of x, so the visible pixels land where the uncut part would have put them. The
    // image's origin plays no part here.
    copy(f->texture, src, l - left, t - top, r - l, b - t, x, y, xscale, yscale, 0, tint, alpha);
  }

  void drawSurface(const SurfaceRef& surface, double x, double y, double xscale, double yscale,
                   Colour tint, double alpha) override {
    auto* s = dynamic_cast<SdlSurface*>(surface.get());
    // A texture cannot be read while it is being drawn to, so a surface drawn onto itself is
    // skipped.
    if (s == nullptr || s->texture() == nullptr || s == currentTarget()) return;
    const SDL_Rect src{0, 0, s->width(), s->height()};
    copy(s->texture(), src, 0, 0, s->width(), s->height(), x, y, xscale, yscale, 0, tint, alpha);
  }

  void drawRect(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                bool outline) override {
    SDL_Renderer* r = backend_->renderer;
    // Both corners are part of the rectangle and may come in either order: x1 = 10 and x2 = 14
    // give 5 columns from 10.
    const float l = static_cast<float>(std::min(x1, x2)), t = static_cast<float>(std::min(y1, y2));
    const float w = static_cast<float>(std::fabs(x2 - x1) + 1);
    const float h = static_cast<float>(std::fabs(y2 - y1) + 1);
    SDL_SetRenderDrawBlendMode(r, backend_->blend);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(colourRed(colour)),
                           static_cast<Uint8>(colourGreen(colour)),
                           static_cast<Uint8>(colourBlue(colour)), alphaByte(alpha));
    // An outline this thin has no inside, so filling gives the same pixels.
    if (!outline || w <= 2 || h <= 2) {
      const SDL_FRect rect{l, t, w, h};
      SDL_RenderFillRectF(r, &rect);
      return;
    }
    // The side edges leave out the corner pixels, which would otherwise be blended twice and show
    // darker or brighter when translucent. A 5 by 4 outline is 5 + 5 + 2 + 2 = 14 pixels.
    const SDL_FRect edges[4] = {
        {l, t, w, 1}, {l, t + h - 1, w, 1}, {l, t + 1, 1, h - 2}, {l + w - 1, t + 1, 1, h - 2}};
    SDL_RenderFillRectsF(r, edges, 4);
  }

  void drawText(std::string_view font, double x, double y, std::string_view text, Colour colour,
                double alpha, HAlign align) override {
    drawTextScaled(font, x, y, text, 1, colour, alpha, align);
  }

  void drawTextScaled(std::string_view font, double x, double y, std::string_view text,
                      double scale, Colour colour, double alpha, HAlign align) override {
    TTF_Font* f = fontOf(font);
    if (f == nullptr || scale <= 0) return;
    const double skip = TTF_FontLineSkip(f) * scale;
    double lineY = y;
    for (const std::string& line : splitLines(text)) {
      // The reference and its texture last only until the next textLine call, which may empty the
      // cache.
      const TextLine& tl = textLine(font, f, line);
      if (tl.texture != nullptr) {
        const double w = tl.width * scale;
        double lx = x;
        if (align == HAlign::Centre) lx = x - std::floor(w / 2.0);
        if (align == HAlign::Right) lx = x - w;
        const SDL_Rect src{0, 0, tl.width, tl.height};
        copy(tl.texture, src, 0, 0, tl.width, tl.height, lx, lineY, scale, scale, 0, colour, alpha);
      }
      lineY += skip;
    }
  }

  // The widest line at scale 1. Measuring renders the lines into the text cache, so drawing them
  // afterwards finds them ready.
  int textWidth(std::string_view font, std::string_view text) override {
    TTF_Font* f = fontOf(font);
    if (f == nullptr) return 0;
    int widest = 0;
    for (const std::string& line : splitLines(text)) {
      widest = std::max(widest, textLine(font, f, line).width);
    }
    return widest;
  }

  int textHeight(std::string_view font, std::string_view text) override {
    TTF_Font* f = fontOf(font);
    if (f == nullptr) return 0;
    // Counts lines as splitLines does, so an empty text is one line high.
    return TTF_FontLineSkip(f) * static_cast<int>(splitLines(text).size());
  }

  // --- Blending -------------------------------------------------------------

  void setBlend(BlendMode mode) override {
    mode_ = mode;
    updateBlend();
  }

  void setColourWrite(bool red, bool green, bool blue, bool alpha) override {
    // One colour channel switched on switches on all three: (true, false, false) writes green and
    // blue as well, which is logged.
    writeColour_ = red || green || blue;
    writeAlpha_ = alpha;
    if ((red || green || blue) && !(red && green && blue)) {
      logLine("graphics: colour channels are written all together");
    }
    updateBlend();
  }

  void setInterpolation(bool linear) override { backend_->linear = linear; }

  // --- Surfaces -------------------------------------------------------------

  SurfaceRef createSurface(int width, int height) override {
    auto surface = makeSurface(width, height);
    if (surface == nullptr) logLine("graphics: cannot make a surface: " + sdlError());
    return surface;
  }

  void pushTarget(const SurfaceRef& surface) override {
    // Null stands for the screen. The stack shares ownership, so a pushed surface lives at least
    // until it is popped.
    targets_.push_back(surface != nullptr ? surface : screen_);
    bindTarget();
  }

  void popTarget() override {
    if (targets_.size() <= 1) {
      logLine("graphics: popTarget with no surface pushed");
      return;
    }
    targets_.pop_back();
    bindTarget();
  }

  void clear(Colour colour, double alpha) override {
    SDL_Renderer* r = backend_->renderer;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(colourRed(colour)),
                           static_cast<Uint8>(colourGreen(colour)),
                           static_cast<Uint8>(colourBlue(colour)), alphaByte(alpha));
    // Replaces the pixels of the whole target without blending, so an alpha of 0 makes it
    // transparent instead of leaving it as it was.
    SDL_RenderClear(r);
  }

  Rgba readPixel(const SurfaceRef& surface, int x, int y) override {
    const std::vector<Rgba> px = readRegion(surface, x, y, 1, 1);
    return px.empty() ? Rgba{} : px.front();
  }

  std::vector<Rgba> readRegion(const SurfaceRef& surface, int x, int y, int width,
                               int height) override {
    // The result is width * height whatever part lies on the surface; pixels outside it keep the
    // value of Rgba{}.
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
        const std::uint8_t* p =
            px.rgba.data() + (static_cast<std::size_t>(row) * px.width + col) * 4;
        // Moves from the cut region back to the one asked for: with x = -2 and width 4 the cut
        // starts at 0, so its column 0 goes to index 2 of the row.
        out[static_cast<std::size_t>(row + cut.y - y) * width + (col + cut.x - x)] =
            Rgba{p[0], p[1], p[2], p[3]};
      }
    }
    return out;
  }

  ImageRef imageFromSurface(const SurfaceRef& surface, int x, int y, int width, int height,
                            bool removeBackground, double xorigin, double yorigin) override {
    SdlSurface* s = surfaceOf(surface);
    if (s == nullptr) return nullptr;
    const SDL_Rect want{x, y, width, height}, whole{0, 0, s->width(), s->height()};
    SDL_Rect cut;
    // The image is as large as the part on the surface, which may be less than asked for; the
    // origin is not moved to match.
    if (!SDL_IntersectRect(&want, &whole, &cut)) return nullptr;
    Pixels px = readPixels(s, cut);
    if (removeBackground) {
      // The background colour is the bottom-left pixel of the whole surface, not of the region.
      // Any pixel of that exact colour becomes transparent, even when it is enclosed by the
      // picture.
      const Pixels key = readPixels(s, SDL_Rect{0, s->height() - 1, 1, 1});
      for (std::size_t i = 0; i + 3 < px.rgba.size(); i += 4) {
        if (px.rgba[i] == key.rgba[0] && px.rgba[i + 1] == key.rgba[1] &&
            px.rgba[i + 2] == key.rgba[2]) {
          px.rgba[i + 3] = 0;
        }
      }
    }
    auto image = std::make_shared<SdlImage>(backend_, "surface");
    image->setOwned(px, 1);
    image->setOrigin(xorigin, yorigin);
    return image;
  }

  SurfaceRef screenSurface() override { return screen_; }

  bool saveSurfacePng(const SurfaceRef& surface, int x, int y, int width, int height,
                      const std::string& path) override {
    SdlSurface* s = surfaceOf(surface);
    if (s == nullptr) return false;
    const SDL_Rect want{x, y, width, height}, whole{0, 0, s->width(), s->height()};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&want, &whole, &cut)) return false;
    return savePngPixels(readPixels(s, cut), path);
  }

  bool saveImagePng(const ImageRef& image, int frame, const std::string& path) override {
    auto* img = dynamic_cast<SdlImage*>(image.get());
    if (img == nullptr || frame < 0 || frame >= img->frameCount()) return false;
    Pixels px;
    px.width = img->width(), px.height = img->height();
    // The file shows the full frame, with the trimmed art put back at its place on transparency. A
    // frame that cannot be decoded is saved wholly transparent.
    px.rgba.assign(static_cast<std::size_t>(px.width) * px.height * 4, 0);
    if (const Frame* f = img->pixelsOf(frame)) {
      for (int row = 0; row < f->height; ++row) {
        std::memcpy(
            px.rgba.data() + (static_cast<std::size_t>(row + f->top) * px.width + f->left) * 4,
            f->pixels.data() + static_cast<std::size_t>(row) * f->width * 4,
            static_cast<std::size_t>(f->width) * 4);
      }
    }
    return savePngPixels(px, path);
  }

  // --- Frames and sizes -----------------------------------------------------

  void beginFrame(Colour background) override {
    // Drops targets still pushed from the last frame, so an unmatched pushTarget does not carry
    // over. Blend mode and write mask are reset below; the interpolation setting is not.
    targets_.resize(1);
    bindTarget();
    mode_ = BlendMode::Normal;
    writeColour_ = writeAlpha_ = true;
    updateBlend();
    clear(background, 1);
  }

  void present() override {
    SDL_Renderer* r = backend_->renderer;
    if (headless_) {
      // The screen surface is the picture. Hand the frame's drawing to the
      // driver: without a swap, Mesa keeps every frame's commands queued and
      // the memory of a long run grows without bound.
      SDL_RenderFlush(r);
      if (glFlush_ != nullptr) glFlush_();
      return;
    }
    SDL_SetRenderTarget(r, nullptr);
    int outW = 0, outH = 0;
    // Asked for at each frame, so the picture follows a resized window, and in real pixels, which
    // on a high-density display can differ from the window size.
    SDL_GetRendererOutputSize(r, &outW, &outH);
    drawLetterboxed(outW, outH);
    SDL_RenderPresent(r);
    // Without this, draws made after present() would go to the window and not to the surface.
    bindTarget();
  }

  bool saveWindowPng(int x, int y, int width, int height, const std::string& path) override {
    const int ww = windowWidth(), wh = windowHeight();
    auto window = makeSurface(ww, wh);
    if (window == nullptr) return false;
    // The letterboxed picture is drawn again into a surface, so nothing is read back from the
    // window and this works headless too.
    SDL_SetRenderTarget(backend_->renderer, window->texture());
    drawLetterboxed(ww, wh);
    // Needed before the early return below; readPixels binds the target again on its own.
    bindTarget();
    const SDL_Rect want{x, y, width, height}, whole{0, 0, ww, wh};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&want, &whole, &cut)) return false;
    return savePngPixels(readPixels(window.get(), cut), path);
  }

  // Headless runs report the room's size, so the result does not depend on the machine's display.
  int displayWidth() const override { return headless_ ? options_.roomWidth : displayW_; }
  int displayHeight() const override { return headless_ ? options_.roomHeight : displayH_; }
  int windowWidth() const override {
    int w = options_.roomWidth, h = 0;
    if (!headless_ && window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    return w;
  }
  int windowHeight() const override {
    int w = 0, h = options_.roomHeight;
    if (!headless_ && window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    return h;
  }
  std::string rendererName() const override { return rendererName_; }

 private:
  // The screen surface fitted into the current target of the given size, on
  // black bars. Only the bars are filled: on a software GL every pixel written
  // costs, and the picture covers the rest.
  void drawLetterboxed(int outW, int outH) {
    SDL_Renderer* r = backend_->renderer;
    // The tighter side decides. A room of 1080 by 1920 in a 1000 by 1000 window gives 1000 / 1920,
    // a picture 562.5 by 1000 from x = 218.75. The side bars then run from 0 to 219 and from 781
    // to 1000, and the top and bottom bars have no height and are skipped.
    const double fit = std::min(static_cast<double>(outW) / screen_->width(),
                                static_cast<double>(outH) / screen_->height());
    const float w = static_cast<float>(screen_->width() * fit);
    const float h = static_cast<float>(screen_->height() * fit);
    const float fw = static_cast<float>(outW), fh = static_cast<float>(outH);
    const SDL_FRect dst{(fw - w) / 2, (fh - h) / 2, w, h};
    // The bars reach one pixel into a picture edge that falls between
    // pixels; the copy then covers that pixel.
    const float left = std::ceil(dst.x), top = std::ceil(dst.y);
    const float right = std::floor(dst.x + w), bottom = std::floor(dst.y + h);
    const SDL_FRect bars[4] = {{0, 0, left, fh},
                               {right, 0, fw - right, fh},
                               {0, 0, fw, top},
                               {0, bottom, fw, fh - bottom}};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    for (const SDL_FRect& bar : bars) {
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(r, &bar);
    }
    SDL_Texture* tex = screen_->texture();
    // Copies the pixels as they are: draws may have left the screen's alpha below full, which must
    // not let the old window contents through.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    // At one window pixel per room pixel nearest sampling gives the same
    // picture for less work.
    SDL_SetTextureScaleMode(tex, fit == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // The modulation stays on a texture from its last draw, so a tint left by drawSurface would
    // colour the whole picture.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderCopyF(r, tex, nullptr, &dst);
  }

  // Clamps, then rounds to the nearest: 0.5 is 127.5 and becomes 128.
  static Uint8 alphaByte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
  }

  // Counts round in both directions: with 4 frames, 5 gives 1 and -1 gives 3. The image must have
  // a frame, which the callers check first, or this divides by zero.
  static int wrapFrame(const SdlImage& image, int frame) {
    const int n = image.frameCount();
    return ((frame % n) + n) % n;
  }

  std::shared_ptr<SdlSurface> makeSurface(int width, int height) {
    if (width <= 0 || height <= 0 || backend_->renderer == nullptr) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(backend_->renderer, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, width, height);
    if (tex == nullptr) return nullptr;
    auto surface = std::make_shared<SdlSurface>(backend_, tex, width, height);
    // A new surface starts transparent.
    SDL_Renderer* r = backend_->renderer;
    // Taken from SDL and not from targets_, because init makes the screen before any target is
    // pushed. Putting it back lets a surface be made in the middle of drawing.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, tex);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, previous);
    return surface;
  }

  SdlSurface* currentTarget() const {
    return targets_.empty() ? nullptr : static_cast<SdlSurface*>(targets_.back().get());
  }

  void bindTarget() {
    SdlSurface* s = currentTarget();
    SDL_SetRenderTarget(backend_->renderer, s != nullptr ? s->texture() : nullptr);
  }

  SdlSurface* surfaceOf(const SurfaceRef& surface) const {
    // A null reference means the screen. The result is null for a surface of another class or one
    // whose texture has been released.
    auto* s = surface != nullptr ? dynamic_cast<SdlSurface*>(surface.get()) : screen_.get();
    return s != nullptr && s->texture() != nullptr ? s : nullptr;
  }

  Pixels readPixels(SdlSurface* s, const SDL_Rect& rect) {
    Pixels px;
    px.width = rect.w, px.height = rect.h;
    // The rectangle must lie within the surface, which the callers see to by cutting it. The
    // buffer starts at zero and keeps its size if reading fails.
    px.rgba.assign(static_cast<std::size_t>(rect.w) * rect.h * 4, 0);
    SDL_Renderer* r = backend_->renderer;
    // SDL reads from the current target, so the surface is bound for the read and the drawing
    // target put back after it.
    SDL_SetRenderTarget(r, s->texture());
    if (SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), rect.w * 4) != 0) {
      logLine("graphics: cannot read pixels: " + sdlError());
    }
    bindTarget();
    return px;
  }

  // Maps blend mode and write mask to an SDL blend mode. Colour and opacity
  // share one operation so that desktop GL takes the mode too.
  void updateBlend() {
    using F = SDL_BlendFactor;
    // The source factors, cs and as, weigh the drawn pixel and cd and ad the one below. As they
    // stand they are normal blending: opacity 0.25 over 0.5 gives 0.25 + 0.5 * 0.75 = 0.625.
    F cs = SDL_BLENDFACTOR_SRC_ALPHA, cd = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    F as = SDL_BLENDFACTOR_ONE, ad = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    SDL_BlendOperation op = SDL_BLENDOPERATION_ADD;
    switch (mode_) {
      case BlendMode::Normal:
        break;
      case BlendMode::Add:
        // Adds the source, weighted by its alpha, to the full colour below, and leaves the
        // target's alpha alone.
        cd = SDL_BLENDFACTOR_ONE;
        as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
        break;
      case BlendMode::DrawOver:
        // Weighs the source by the target's alpha, so nothing of it shows where the target is
        // still transparent.
        cs = SDL_BLENDFACTOR_DST_ALPHA;
        as = SDL_BLENDFACTOR_DST_ALPHA;
        break;
      case BlendMode::Subtract:
        cd = SDL_BLENDFACTOR_ONE;
        as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
        // The target minus the source. Alpha uses the same operation with a source factor of 0, so
        // it stays unchanged.
        op = SDL_BLENDOPERATION_REV_SUBTRACT;
        break;
    }
    // Factors 0 and 1 keep the target's value under both operations used here: it plus 0 or it
    // minus 0. That is how a masked channel is left unwritten.
    if (!writeColour_) cs = SDL_BLENDFACTOR_ZERO, cd = SDL_BLENDFACTOR_ONE;
    if (!writeAlpha_) as = SDL_BLENDFACTOR_ZERO, ad = SDL_BLENDFACTOR_ONE;
    // SDL's own modes do the same sums for these two cases, so no custom mode is needed.
    if (mode_ == BlendMode::Normal && writeColour_ && writeAlpha_) {
      backend_->blend = SDL_BLENDMODE_BLEND;
    } else if (mode_ == BlendMode::Add && writeColour_ && writeAlpha_) {
      backend_->blend = SDL_BLENDMODE_ADD;
    } else {
      backend_->blend = SDL_ComposeCustomBlendMode(cs, cd, op, as, ad, op);
    }
  }

  void drawFrame(const ImageRef& image, int frame, bool flat, double x, double y, double xscale,
                 double yscale, double angle, Colour colour, double alpha) {
    auto* img = dynamic_cast<SdlImage*>(image.get());
    if (img == nullptr || img->frameCount() == 0) return;
    Frame* f = img->textured(wrapFrame(*img, frame), flat);
    if (f == nullptr) return;
    const SDL_Rect src{0, 0, f->width, f->height};
    // The stored box is placed relative to the origin: with the origin at 50 and the box at 10,
    // its left edge is 40 left of the anchor.
    copy(flat ? f->mask : f->texture, src, f->left - img->xorigin, f->top - img->yorigin, f->width,
         f->height, x, y, xscale, yscale, angle, colour, alpha);
  }

  // Draws `src` of a texture whose top-left stands at (ux, uy) from the anchor,
  // in unscaled units; the anchor lands on (x, y); scale, then rotate
  // (degrees, counter-clockwise on the screen) about the anchor.
  void copy(SDL_Texture* tex, const SDL_Rect& src, double ux, double uy, double uw, double uh,
            double x, double y, double xscale, double yscale, double angle, Colour tint,
            double alpha) {
    if (tex == nullptr || xscale == 0 || yscale == 0) return;
    // The smaller end is the left or top edge whatever the sign of the scale. With x = 100, ux =
    // -40, uw = 20 and xscale 2, the ends are -80 and -40 and x0 is 20; with xscale -2 they are 80
    // and 40 and x0 is 140. The width is 40 both times, and the mirroring is left to the flip
    // flag.
    const double x0 = x + std::min(ux * xscale, (ux + uw) * xscale);
    const double y0 = y + std::min(uy * yscale, (uy + uh) * yscale);
    const SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0),
                        static_cast<float>(uw * std::fabs(xscale)),
                        static_cast<float>(uh * std::fabs(yscale))};
    // These settings live on the texture, which other draws share, so they are set anew for each
    // copy.
    SDL_SetTextureBlendMode(tex, backend_->blend);
    SDL_SetTextureScaleMode(tex, backend_->linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(colourRed(tint)),
                           static_cast<Uint8>(colourGreen(tint)),
                           static_cast<Uint8>(colourBlue(tint)));
    SDL_SetTextureAlphaMod(tex, alphaByte(alpha));
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && flip == 0) {
      SDL_RenderCopyF(backend_->renderer, tex, &src, &dst);
      return;
    }
    // SDL wants the pivot relative to the corner of dst, and it may lie outside dst. SDL turns
    // clockwise for positive angles, hence the minus below.
    const SDL_FPoint centre{static_cast<float>(x - x0), static_cast<float>(y - y0)};
    SDL_RenderCopyExF(backend_->renderer, tex, &src, &dst, -angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }

  TTF_Font* fontOf(std::string_view name) {
    const std::string key(name);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    for (const FontSpec& spec : kFonts) {
      if (name == spec.name) {
        const std::string path = std::string(kFontDir) + spec.file;
        font = TTF_OpenFont(path.c_str(), spec.size);
        if (font == nullptr) logLine("graphics: cannot open " + path + ": " + TTF_GetError());
      }
    }
    if (font == nullptr) logLine("graphics: no font " + key);
    // Null is stored as well, so a font that cannot be opened is tried and logged once.
    fonts_.emplace(key, font);
    return font;
  }

  const TextLine& textLine(std::string_view fontName, TTF_Font* font, const std::string& line) {
    std::string key(fontName);
    // The line break keeps font name and text apart in the key.
    key += '\n';
    key += line;
    if (auto it = textCache_.find(key); it != textCache_.end()) return it->second;
    // A full cache is emptied as a whole rather than by age; lines still in use are rendered again
    // at their next draw.
    if (textCache_.size() >= kTextCacheLines) clearTextCache();
    TextLine tl;
    // An empty line, or one that fails to render, keeps the font's height, width 0 and a null
    // texture, which drawTextScaled passes over.
    tl.height = TTF_FontHeight(font);
    if (!line.empty()) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
      if (s != nullptr) {
        tl.width = s->w, tl.height = s->h;
        tl.texture = SDL_CreateTextureFromSurface(backend_->renderer, s);
        SDL_FreeSurface(s);
      }
    }
    return textCache_.emplace(std::move(key), tl).first->second;
  }

  void clearTextCache() {
    if (backend_->renderer != nullptr) {
      for (auto& [key, tl] : textCache_) {
        if (tl.texture != nullptr) SDL_DestroyTexture(tl.texture);
      }
    }
    textCache_.clear();
  }

  std::shared_ptr<Backend> backend_;
  GraphicsOptions options_;
  bool headless_ = false;
  bool ttfStarted_ = false;
  SDL_Window* window_ = nullptr;
  void (*glFlush_)() = nullptr;  // the renderer's GL context's
  std::string rendererName_;
  int displayW_ = 0, displayH_ = 0;
  std::string artDir_;
  std::unordered_map<std::string, ImageRef> artCache_;  // null: no such art
  // Everything for the room is drawn here first; present() then scales it into the window.
  std::shared_ptr<SdlSurface> screen_;
  // The last element is the current target.
  std::vector<SurfaceRef> targets_;
  BlendMode mode_ = BlendMode::Normal;
  bool writeColour_ = true, writeAlpha_ = true;
  std::map<std::string, TTF_Font*> fonts_;
  std::unordered_map<std::string, TextLine> textCache_;
};

}  // namespace

std::unique_ptr<Graphics> Graphics::open(const GraphicsOptions& options, std::string& error) {
  auto graphics = std::make_unique<SdlGraphics>();
  // On failure the half-built object is destroyed here, and the caller gets null with the reason
  // in `error`.
  if (!graphics->init(options, error)) {
    logLine("graphics: " + error);
    return nullptr;
  }
  // The graphics opened last is the one current() returns.
  graphics->makeCurrent();
  return graphics;
}

Graphics& Graphics::current() {
  if (g_current == nullptr) {
    // No graphics opened (a test that draws without the shell): open a
    // headless one that lives to the end of the program.
    GraphicsOptions options;
    options.headless = true;
    std::string error;
    // Static, so it is opened at most once; release() gives up ownership, so no destructor runs
    // for it at exit.
    static Graphics* fallback = Graphics::open(options, error).release();
    if (fallback == nullptr) {
      logLine("graphics: " + error);
      std::fprintf(stderr, "graphics: %s\n", error.c_str());
      std::abort();
    }
    // Opening has already made the fallback current. This line serves a later call, after another
    // graphics object became current and was destroyed: the fallback still exists and is taken up
    // again.
    if (g_current == nullptr) g_current = static_cast<SdlGraphics*>(fallback);
  }
  return *g_current;
}

// Unlike current(), this never opens the fallback, so it can be asked without starting video.
bool Graphics::available() {
  return g_current != nullptr;
}

}  // namespace tv
