// Opening the graphics, the window, frames and present.
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics_sdl.hpp"
#include "platform/log.hpp"
#include "platform/png_file.hpp"

namespace tv::sdl {

SdlGraphics* g_current = nullptr;

namespace {

constexpr unsigned kGlVersion = 0x1F02;
constexpr unsigned kGlSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kGlSyncFlushCommandsBit = 0x1;
constexpr std::uint64_t kFrameWaitNanoseconds = 2'000'000'000;

}  // namespace

SdlGraphics::~SdlGraphics() {
  if (g_current == this) g_current = nullptr;
  backend_->screenDraws.clear();  // a frame never presented
  backend_->finishPrefetch();
  artCache_.clear();
  destroyAtlas();
  clearOutlinedTexts();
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
  if (frameInFlight_ != nullptr && gl_.deleteSync != nullptr) gl_.deleteSync(frameInFlight_);
  for (const Backend::Spare& spare : backend_->spares) SDL_DestroyTexture(spare.texture);
  backend_->spares.clear();
  if (backend_->renderer != nullptr) SDL_DestroyRenderer(backend_->renderer);
  backend_->renderer = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (ttfStarted_) TTF_Quit();
  // The video subsystem and the GL driver stay loaded until the process
  // ends: unloading the driver leaves its allocations without symbols, and
  // a later open would load it again for nothing.
}

bool SdlGraphics::init(const GraphicsOptions& options, std::string& error) {
  // Decoded art and its textures come and go with every pair change; blocks
  // this large mapped on their own go back to the system when freed instead
  // of leaving holes in the heap. Smaller ones, like the driver's per-frame
  // blocks, stay in the heap and are reused.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  options_ = options;
  headless_ = options.headless;
  artDir_ = artFolder(options.contentDir);
  if (headless_) {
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
    winW = static_cast<int>(std::lround(options.roomWidth * fit));
    winH = static_cast<int>(std::lround(options.roomHeight * fit));
  }
  const Uint32 flags = headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             winW, winH, flags);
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
  loadGlCalls();
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) logLine("graphics: no fonts: " + std::string(TTF_GetError()));
  IMG_Init(IMG_INIT_PNG);
  screen_ = makeSurface(options.roomWidth, options.roomHeight);
  if (screen_ == nullptr) {
    error = "cannot make the screen surface: " + sdlError();
    return false;
  }
  targets_.push_back(screen_);
  bindTarget();
  clear(kBlack, 1);
  return true;
}

void SdlGraphics::beginFrame(Colour background) {
  if (++framesBegun_ % 256 == 0) dropOldAtlasEntries();
  targets_.resize(1);
  bindTarget();
  mode_ = BlendMode::Normal;
  writeColour_ = writeAlpha_ = true;
  updateBlend();
  clear(background, 1);
}

void SdlGraphics::loadGlCalls() {
  auto call = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  gl_.flush = reinterpret_cast<void (*)()>(call("glFlush"));
  gl_.finish = reinterpret_cast<void (*)()>(call("glFinish"));
  // Fences are part of OpenGL ES 3 and desktop OpenGL 3.2.
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(call("glGetString"));
  const unsigned char* version = getString != nullptr ? getString(kGlVersion) : nullptr;
  int major = 0;
  if (version != nullptr) {
    std::string text(reinterpret_cast<const char*>(version));
    const bool es = text.rfind("OpenGL ES ", 0) == 0;
    if (es) text = text.substr(10);
    major = std::atoi(text.c_str());
    const int minor = text.size() > 2 ? std::atoi(text.c_str() + 2) : 0;
    if (!es && (major < 3 || (major == 3 && minor < 2))) major = 0;
  }
  if (major >= 3) {
    gl_.fenceSync = reinterpret_cast<void* (*)(unsigned, unsigned)>(call("glFenceSync"));
    gl_.clientWaitSync =
        reinterpret_cast<unsigned (*)(void*, unsigned, std::uint64_t)>(call("glClientWaitSync"));
    gl_.deleteSync = reinterpret_cast<void (*)(void*)>(call("glDeleteSync"));
  }
}

void SdlGraphics::paceHeadlessFrame() {
  // Without a swap nothing limits how far the program runs ahead of the
  // driver: unfinished frames pile up, in time and in memory.
  SDL_RenderFlush(backend_->renderer);
  if (gl_.fenceSync == nullptr || gl_.clientWaitSync == nullptr || gl_.deleteSync == nullptr) {
    if (gl_.finish != nullptr) gl_.finish();
    return;
  }
  void* done = gl_.fenceSync(kGlSyncGpuCommandsComplete, 0);
  if (gl_.flush != nullptr) gl_.flush();
  if (frameInFlight_ != nullptr) {
    gl_.clientWaitSync(frameInFlight_, kGlSyncFlushCommandsBit, kFrameWaitNanoseconds);
    gl_.deleteSync(frameInFlight_);
  }
  frameInFlight_ = done;
}

void SdlGraphics::present() {
  SDL_Renderer* r = backend_->renderer;
  backend_->flushScreen();
  if (headless_) {
    paceHeadlessFrame();
    return;
  }
  backend_->setTarget(nullptr);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  drawLetterboxed(outW, outH);
  SDL_RenderPresent(r);
  bindTarget();
}

bool SdlGraphics::saveWindowPng(int x, int y, int width, int height, const std::string& path) {
  const int ww = windowWidth(), wh = windowHeight();
  auto window = makeSurface(ww, wh);
  if (window == nullptr) return false;
  window->settle(backend_->renderer);
  backend_->setTarget(window->texture());
  drawLetterboxed(ww, wh);
  bindTarget();
  const SDL_Rect want{x, y, width, height}, whole{0, 0, ww, wh};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&want, &whole, &cut)) return false;
  return savePngPixels(readPixels(window.get(), cut), path);
}

int SdlGraphics::windowWidth() const {
  int w = options_.roomWidth, h = 0;
  if (!headless_ && window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int SdlGraphics::windowHeight() const {
  int w = 0, h = options_.roomHeight;
  if (!headless_ && window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
  return h;
}

void SdlGraphics::drawLetterboxed(int outW, int outH) {
  SDL_Renderer* r = backend_->renderer;
  screen_->settle(r);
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
  const SDL_FRect bars[4] = {
      {0, 0, left, fh}, {right, 0, fw - right, fh}, {0, 0, fw, top}, {0, bottom, fw, fh - bottom}};
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  for (const SDL_FRect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(r, &bar);
  }
  SDL_Texture* tex = screen_->texture();
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  // At one window pixel per room pixel nearest sampling gives the same
  // picture for less work.
  SDL_SetTextureScaleMode(tex, fit == 1 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderCopyF(r, tex, nullptr, &dst);
}

}  // namespace tv::sdl

namespace tv {

std::unique_ptr<Graphics> Graphics::open(const GraphicsOptions& options, std::string& error) {
  auto graphics = std::make_unique<sdl::SdlGraphics>();
  if (!graphics->init(options, error)) {
    logLine("graphics: " + error);
    return nullptr;
  }
  graphics->makeCurrent();
  return graphics;
}

Graphics& Graphics::current() {
  if (sdl::g_current == nullptr) {
    // No graphics opened (a test that draws without the shell): open a
    // headless one that lives to the end of the program.
    GraphicsOptions options;
    options.headless = true;
    std::string error;
    static Graphics* fallback = Graphics::open(options, error).release();
    if (fallback == nullptr) {
      logLine("graphics: " + error);
      std::fprintf(stderr, "graphics: %s\n", error.c_str());
      std::abort();
    }
    if (sdl::g_current == nullptr) sdl::g_current = static_cast<sdl::SdlGraphics*>(fallback);
  }
  return *sdl::g_current;
}

bool Graphics::available() {
  return sdl::g_current != nullptr;
}

}  // namespace tv
