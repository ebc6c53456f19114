// Images: frames of art decoded on first use and kept in a byte-limited cache,
// pictures made at run time, textures and white masks.
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/files.hpp"
#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"
#include "platform/png_file.hpp"
#include "platform/processors.hpp"

namespace tv::sdl {

namespace {

// Art files read at once by prepareFrames, at most.
constexpr unsigned kDecodeWorkers = 8;

// Solid means every pixel is opaque and has the same colour; alpha is part of the comparison.
// Needs the RGBA pixels, so textured calls it before giving them up.
void findSolidColour(Frame& f) {
  f.solid = false;
  const std::vector<std::uint8_t>& px = f.pixels;
  if (px.size() < 4 || px[3] != 255) return;
  for (std::size_t i = 4; i < px.size(); i += 4) {
    if (std::memcmp(&px[i], px.data(), 4) != 0) return;
  }
  f.solid = true;
  f.solidRed = px[0], f.solidGreen = px[1], f.solidBlue = px[2];
}

// Moves the box from stored coordinates to those of the whole image, edges included: columns 2 to
// 5 of a frame stored from 10 on become 12 to 15.
void computeOpaqueBox(Frame& f) {
  const PixelBox box = opaqueBoxOf(f.pixels.data(), f.width, f.height);
  f.hasOpaque = !box.empty();
  f.oLeft = f.left + box.left, f.oTop = f.top + box.top;
  f.oRight = f.left + box.right, f.oBottom = f.top + box.bottom;
}

}  // namespace

// The backend keeps a plain pointer to the image, taken out again by the destructor. Sharing
// ownership of the backend keeps it alive until then.
SdlImage::SdlImage(std::shared_ptr<Backend> backend, std::string name)
    : backend_(std::move(backend)), name_(std::move(name)) {
  backend_->images.insert(this);
}

SdlImage::~SdlImage() {
  // Takes the frames out of the cache list, whose entries point at this image.
  for (int i = 0; i < frameCount(); ++i) dropFrame(i, true);
  backend_->images.erase(this);
}

// The box is tried first, so a point outside it costs no decoding. Points are in image coordinates
// and opacities are stored from the box's corner, hence the subtraction.
bool SdlImage::opaqueAt(int frame, int px, int py) const {
  if (frame < 0 || frame >= frameCount()) return false;
  const Frame& box = frames_[static_cast<std::size_t>(frame)];
  if (!box.hasOpaque || px < box.oLeft || px > box.oRight || py < box.oTop || py > box.oBottom) {
    return false;
  }
  const Frame* f = opacitiesOf(frame);
  return f != nullptr && f->opacityAt(px - f->left, py - f->top) != 0;
}

// On false the four outputs are left untouched.
bool SdlImage::opaqueBox(int frame, int& left, int& top, int& right, int& bottom) const {
  if (frame < 0 || frame >= frameCount()) return false;
  const Frame& f = frames_[static_cast<std::size_t>(frame)];
  if (!f.hasOpaque) return false;
  left = f.oLeft, top = f.oTop, right = f.oRight, bottom = f.oBottom;
  return true;
}

// Takes sizes and boxes from the index without reading any frame, so placing and box tests work
// before decoding.
void SdlImage::setArt(const std::string& artDir, const ArtIndex& index) {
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
    // Right and bottom are the last pixels inside: left 3 and width 5 give 7.
    f.oRight = b.left + b.width - 1, f.oBottom = b.top + b.height - 1;
    // An empty frame has no pixels to read and counts as loaded from the start.
    f.loaded = b.width == 0;
  }
}

// Cuts a strip into frames side by side. A width of 100 in 3 frames gives 33 each, and the last
// column is left out. These pixels have no art file to come back from, so the frames are marked
// owned, which keeps them out of the cache.
void SdlImage::setOwned(const Pixels& pixels, int count) {
  clearFrames();
  artDir_.clear();
  recolours_.clear();
  count = std::max(1, count);
  width_ = pixels.width / count, height_ = pixels.height;
  frames_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Frame& f = frames_[static_cast<std::size_t>(i)];
    f.owned = true, f.loaded = true;
    f.width = width_, f.height = height_;
    f.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
      std::memcpy(
          f.pixels.data() + static_cast<std::size_t>(y) * width_ * 4,
          pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + i * width_) * 4,
          static_cast<std::size_t>(width_) * 4);
    }
    computeOpaqueBox(f);
  }
}

// The pixels cover only a part of the image, placed at left, top; width and height are those of
// the whole image.
void SdlImage::setOwnedPart(Pixels part, int left, int top, int width, int height) {
  clearFrames();
  artDir_.clear();
  recolours_.clear();
  width_ = width, height_ = height;
  frames_.resize(1);
  Frame& f = frames_.front();
  f.owned = true, f.loaded = true;
  f.left = left, f.top = top, f.width = part.width, f.height = part.height;
  f.pixels = std::move(part.rgba);
  computeOpaqueBox(f);
}

void SdlImage::replaceColour(Colour from, Colour to) {
  // Art can be evicted and read again, so the change is remembered and takeDecoded repeats the
  // list in order.
  if (!artDir_.empty()) recolours_.emplace_back(from, to);
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    Frame& f = frames_[i];
    if (!f.loaded) continue;
    if (f.pixels.empty()) {
      // Only the opacities are kept: the colours come again from the file.
      dropFrame(static_cast<int>(i), false);
      continue;
    }
    recolourPixels(f.pixels, from, to);
    // The textures still show the old colours; textured makes them anew from the changed pixels.
    destroyTextures(f);
  }
}

Frame* SdlImage::pixelsOf(int frame) const {
  if (frame < 0 || frame >= frameCount()) return nullptr;
  auto* self = const_cast<SdlImage*>(this);
  Frame& f = self->frames_[static_cast<std::size_t>(frame)];
  // Waits for the whole background batch, not just this frame. Taking that batch can evict this
  // frame again, so the pixels are checked afterwards.
  if (backend_->prefetching(this, frame)) backend_->finishPrefetch();
  // Also reads a loaded frame again when only its opacities were kept.
  if (f.pixels.empty() && f.width > 0 && !f.failed) self->decode(frame);
  if (!f.loaded || (f.pixels.empty() && f.width > 0)) return nullptr;
  self->touch(frame);
  return &f;
}

// Enough for hit tests and masks: a loaded frame is returned even if its colours are gone, so the
// file is not read again for them.
Frame* SdlImage::opacitiesOf(int frame) const {
  if (frame < 0 || frame >= frameCount()) return nullptr;
  const Frame& f = frames_[static_cast<std::size_t>(frame)];
  if (!f.loaded) return pixelsOf(frame);
  const_cast<SdlImage*>(this)->touch(frame);
  return const_cast<Frame*>(&f);
}

// Null means there is nothing to draw: no renderer, an empty frame, or one that could not be read
// or given a texture.
Frame* SdlImage::textured(int frame, bool mask) {
  if (frame < 0 || frame >= frameCount() || backend_->renderer == nullptr) return nullptr;
  Frame& f = frames_[static_cast<std::size_t>(frame)];
  if (f.width == 0 || f.height == 0) return nullptr;
  SDL_Texture*& tex = mask ? f.mask : f.texture;
  if (tex != nullptr) {
    touch(frame);
    return &f;
  }
  if ((mask ? opacitiesOf(frame) : pixelsOf(frame)) == nullptr) return nullptr;
  std::vector<std::uint8_t> white;
  if (mask) white = whiteOfOpacities(f.alpha.empty() ? opacities(f.pixels) : f.alpha);
  tex = SDL_CreateTexture(backend_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          f.width, f.height);
  if (tex == nullptr) {
    logLine("graphics: texture for " + name_ + ": " + sdlError());
    return nullptr;
  }
  SDL_UpdateTexture(tex, nullptr, mask ? white.data() : f.pixels.data(), f.width * 4);
  // Has to happen before the pixels are cleared below.
  if (!mask) findSolidColour(f);
  // Owned frames keep their pixels, since no file could restore them.
  if (!mask && !f.owned) {
    // The texture holds the colours now; the opacities stay for hit tests.
    f.alpha = opacities(f.pixels);
    f.pixels.clear();
    f.pixels.shrink_to_fit();
  }
  // Counted after the texture exists and the pixels are gone, so the cache sees the new size.
  account(frame);
  return &f;
}

// The cache entry goes first, so destroyTextures does not adjust bytes already subtracted. Box and
// size stay, and the frame can be decoded again later; owned pixels are not cleared.
void SdlImage::dropFrame(int frame, bool all) {
  Frame& f = frames_[static_cast<std::size_t>(frame)];
  if (f.cached) {
    backend_->cacheBytes -= f.entry->bytes;
    backend_->lru.erase(f.entry);
    f.cached = false;
  }
  destroyTextures(f);
  if (!f.owned && (all || !artDir_.empty()) && f.width > 0) {
    f.pixels.clear();
    f.pixels.shrink_to_fit();
    f.alpha.clear();
    f.alpha.shrink_to_fit();
    f.loaded = false;
  }
}

// Art frames that kept only opacities will read their file again when next drawn in colour.
void SdlImage::releaseTextures() {
  for (Frame& f : frames_) destroyTextures(f);
}

void SdlImage::clearFrames() {
  // Must precede frames_.clear(), or the cache list would keep entries for frames that no longer
  // exist.
  for (int i = 0; i < frameCount(); ++i) dropFrame(i, true);
  frames_.clear();
}

void SdlImage::destroyTextures(Frame& f) {
  f.coreKnown = f.coreAsked = false;
  // Without a renderer the pointers are only forgotten, since SDL destroys a renderer's textures
  // along with it.
  if (backend_->renderer != nullptr) {
    if (f.texture != nullptr) backend_->destroyTexture(f.texture);
    if (f.mask != nullptr) backend_->destroyTexture(f.mask);
  }
  f.texture = f.mask = nullptr;
  // frameBytes goes by the texture pointers, so they are cleared before the frame is counted
  // again.
  if (f.cached) {
    backend_->cacheBytes -= f.entry->bytes;
    f.entry->bytes = frameBytes(f);
    backend_->cacheBytes += f.entry->bytes;
  }
}

// An empty string means there is nothing to read. A failed frame is among those, so it is not
// tried again and again.
std::string SdlImage::pendingFile(int frame) const {
  if (frame < 0 || frame >= frameCount() || artDir_.empty()) return {};
  const Frame& f = frames_[static_cast<std::size_t>(frame)];
  if (f.loaded || f.failed || f.width == 0) return {};
  return artFramePath(artDir_, name_, frame);
}

void SdlImage::decode(int frame) {
  Pixels px;
  const std::string path = artFramePath(artDir_, name_, frame);
  // A failed read becomes empty pixels, which takeDecoded refuses and marks as failed.
  if (!loadPngPixels(path, px)) px = Pixels{};
  if (!takeDecoded(frame, std::move(px))) logLine("graphics: cannot read art frame " + path);
}

bool SdlImage::takeDecoded(int frame, Pixels&& px) {
  Frame& f = frames_[static_cast<std::size_t>(frame)];
  // The size must match the box from the index, because the frame is placed and its texture sized
  // by that box.
  if (px.width != f.width || px.height != f.height || px.rgba.empty()) {
    f.failed = true;
    return false;
  }
  f.pixels = std::move(px.rgba);
  for (const auto& [from, to] : recolours_) recolourPixels(f.pixels, from, to);
  // The pixels carry the opacities too, so a separate copy would only count twice.
  f.alpha.clear();
  f.alpha.shrink_to_fit();
  f.loaded = true;
  account(frame);
  return true;
}

void SdlImage::takeJob(DecodeJob& job) {
  // A frame decoded meanwhile keeps what it has.
  if (pendingFile(job.frame).empty()) return;
  if (!job.read) job.px = Pixels{};
  if (!takeDecoded(job.frame, std::move(job.px))) {
    logLine("graphics: cannot read art frame " + job.path);
  }
}

// Each texture counts four bytes per pixel: a 64 x 64 frame with opacities, texture and mask is
// 4096 + 16384 + 16384 = 36864 bytes.
std::size_t SdlImage::frameBytes(const Frame& f) const {
  const std::size_t texBytes = static_cast<std::size_t>(f.width) * f.height * 4;
  return f.pixels.size() + f.alpha.size() + (f.texture != nullptr ? texBytes : 0) +
         (f.mask != nullptr ? texBytes : 0);
}

// Call after a change to what a frame holds. It corrects the total, moves the frame to the front
// and evicts others if needed, but not this frame.
void SdlImage::account(int frame) {
  Frame& f = frames_[static_cast<std::size_t>(frame)];
  if (f.owned) return;
  if (!f.cached) {
    // Starts at 0 bytes so that the subtraction below takes nothing off for a new entry.
    backend_->lru.push_front(CacheEntry{this, frame, 0});
    f.entry = backend_->lru.begin();
    f.cached = true;
  }
  backend_->cacheBytes -= f.entry->bytes;
  f.entry->bytes = frameBytes(f);
  backend_->cacheBytes += f.entry->bytes;
  touch(frame);
  backend_->evict(this, frame);
}

void SdlImage::touch(int frame) {
  Frame& f = frames_[static_cast<std::size_t>(frame)];
  if (f.cached && f.entry != backend_->lru.begin()) {
    // Splicing moves the entry without invalidating iterators, so f.entry stays good.
    backend_->lru.splice(backend_->lru.begin(), backend_->lru, f.entry);
  }
}

ImageRef SdlGraphics::art(std::string_view name) {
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
  // A failure is kept as a null image, so a missing name is looked up and logged once until the
  // content folder changes.
  artCache_.emplace(key, result);
  return result;
}

namespace {

// The frames of the list not decoded yet, each once, leaving out those that
// are being decoded in the background.
std::vector<DecodeJob> decodeJobs(const Backend& backend, std::span<const ArtFrame> frames) {
  std::vector<DecodeJob> jobs;
  for (const ArtFrame& a : frames) {
    auto* image = dynamic_cast<SdlImage*>(a.image.get());
    if (image == nullptr || backend.prefetching(image, a.frame)) continue;
    std::string path = image->pendingFile(a.frame);
    const bool listed = std::any_of(jobs.begin(), jobs.end(), [&](const DecodeJob& j) {
      return j.image == image && j.frame == a.frame;
    });
    if (!path.empty() && !listed) jobs.push_back({a.image, image, a.frame, std::move(path), {}});
  }
  return jobs;
}

}  // namespace

void SdlGraphics::prefetchFrames(std::span<const ArtFrame> frames) {
  // The running threads refer to elements of the old list, so they are joined before it is
  // replaced.
  backend_->finishPrefetch();
  backend_->prefetched = decodeJobs(*backend_, frames);
  for (DecodeJob& job : backend_->prefetched) {
    // Each thread writes only to its own job. The list must not grow or move until they are
    // joined.
    backend_->prefetchThreads.emplace_back([&job] { job.read = loadPngPixels(job.path, job.px); });
  }
}

bool Backend::prefetching(const SdlImage* image, int frame) const {
  return std::any_of(prefetched.begin(), prefetched.end(),
                     [&](const DecodeJob& j) { return j.image == image && j.frame == frame; });
}

void Backend::finishPrefetch() {
  if (prefetched.empty()) return;
  // Only after joining may the jobs' pixels be read; frames and cache are then changed on the
  // calling thread.
  for (std::thread& t : prefetchThreads) t.join();
  prefetchThreads.clear();
  // Emptied first: nothing that taking the pixels calls finds them still pending.
  std::vector<DecodeJob> jobs = std::move(prefetched);
  prefetched.clear();
  for (DecodeJob& job : jobs) job.image->takeJob(job);
}

Backend::~Backend() {
  // A joinable std::thread must not be destroyed. The pixels read are simply dropped.
  for (std::thread& t : prefetchThreads) t.join();
}

void SdlGraphics::prepareFrames(std::span<const ArtFrame> frames) {
  std::vector<DecodeJob> jobs = decodeJobs(*backend_, frames);
  if (jobs.empty()) return;
  // Files are read on worker threads; the frames take their pixels here.
  const unsigned workers =
      std::min<unsigned>({allowedProcessors(), kDecodeWorkers, static_cast<unsigned>(jobs.size())});
  // Each increment hands out a different index, so no job is read twice.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].read = loadPngPixels(jobs[i].path, jobs[i].px);
    }
  };
  std::vector<std::thread> threads;
  // Starts at 1 because the calling thread is a worker too: for 3 workers, 2 threads are started.
  for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  // Run after the joins and on one thread, since the cache list has no lock.
  for (DecodeJob& j : jobs) j.image->takeJob(j);
}

void SdlGraphics::setContentDir(const std::string& dir) {
  artDir_ = artFolder(dir);
  // Images already handed out keep the folder they were given.
  artCache_.clear();
}

void SdlGraphics::setImageCacheLimit(std::size_t bytes) {
  backend_->cacheLimit = bytes;
  // No frame is held back, so a lower limit takes effect at once.
  backend_->evict(nullptr, -1);
}

ImageRef SdlGraphics::loadPng(const std::string& path, int frames, double xorigin, double yorigin) {
  Pixels px;
  if (!loadPngPixels(workPath(path), px)) {
    logLine("graphics: cannot read " + path + ": " + IMG_GetError());
    return nullptr;
  }
  auto image = std::make_shared<SdlImage>(backend_, std::filesystem::path(path).stem().string());
  // No more frames than columns, so each is at least one pixel wide: 12 frames asked of a width of
  // 10 become 10.
  image->setOwned(px, std::clamp(frames, 1, std::max(1, px.width)));
  image->setOrigin(xorigin, yorigin);
  return image;
}

// Changes the image in place, so whoever holds it sees the new picture, with the origin unchanged.
// The file is read first, and a failure leaves the old pixels.
bool SdlGraphics::replaceImageFromFile(const ImageRef& image, const std::string& path) {
  auto* img = dynamic_cast<SdlImage*>(image.get());
  if (img == nullptr) return false;
  Pixels px;
  if (!loadPngPixels(workPath(path), px)) {
    logLine("graphics: cannot read " + path + ", keeping " + img->name());
    return false;
  }
  img->setOwned(px, 1);
  return true;
}

void SdlGraphics::replaceColour(const ImageRef& image, Colour from, Colour to) {
  if (auto* img = dynamic_cast<SdlImage*>(image.get())) img->replaceColour(from, to);
}

// Drops the frames unused for longest until the total fits. The frame to keep is moved to the
// front when its turn comes; if it is the only one left, the loop stops, even above the limit.
void Backend::evict(const SdlImage* keep, int keepFrame) {
  while (cacheBytes > cacheLimit && !lru.empty()) {
    // Copied, because dropFrame erases the entry from the list.
    CacheEntry last = lru.back();
    if (last.image == keep && last.frame == keepFrame) {
      if (lru.size() == 1) break;
      lru.splice(lru.begin(), lru, std::prev(lru.end()));
      continue;
    }
    last.image->dropFrame(last.frame, false);
  }
}

}  // namespace tv::sdl
