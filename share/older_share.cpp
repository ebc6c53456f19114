/*
 * Takes pictures in three ways: grabbing window pixels, redrawing the visible objects of a room
 * area, or freezing the whole room for the pause screen. The popups choose the visible scene first
 * and the final sprite otherwise, clip the area, and leave the outcome of the write in pending_
 * for the preview step. The pause screen writes its still to the path of a placed objDrawPause,
 * then puts the other objects to sleep until resume wakes them.
 */
#include "share/older_share.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "share/kind_names.hpp"
#include "share/picture_store.hpp"

namespace tv {

namespace {

// The pause screen stands over everything but the skip button.
constexpr int kDepthPause = -91000000;
constexpr int kDepthPauseButton = -2300;
constexpr const char* kPausedText = "GAME PAUSED # Press SPACE to unpause";
constexpr const char* kPauseName = "test";
constexpr int kFixedPictureSize = 1024;

// Looks at the first scene object only: if that one is hidden the result is null, and the callers
// fall back to the final sprite.
const Object* visibleScene(const Runtime& r) {
  const Object* scene = r.first(kinds::objBG2);
  return scene != nullptr && scene->visible ? scene : nullptr;
}

// The rectangle within (0, 0, w, h), rounded to whole pixels.
PixelRect clipped(double x, double y, double w, double h, int width, int height) {
  // The edges are clipped, not the size: x = -10 and w = 50 on a width of 100 give x0 = 0 and x1 =
  // 40, so 40 pixels. A rectangle wholly outside ends up with a zero or negative size, which is
  // why both takePicture methods test empty() before they go on.
  const long x0 = std::max(0L, std::lround(x)), y0 = std::max(0L, std::lround(y));
  const long x1 = std::min<long>(width, std::lround(x + w));
  const long y1 = std::min<long>(height, std::lround(y + h));
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

std::string nameOrDefault() {
  return global.imgfilename.empty() ? pictureFileName(1) : global.imgfilename;
}

// The part r of `px` (r lies inside it).
Pixels crop(const Pixels& px, const PixelRect& r) {
  Pixels out;
  out.width = r.width;
  out.height = r.height;
  out.rgba.resize(static_cast<std::size_t>(r.width) * r.height * 4);
  for (int row = 0; row < r.height; ++row) {
    // Rows lie one after another at four bytes a pixel. In a picture 100 wide, r.x = 10 and r.y =
    // 2 start at (2 * 100 + 10) * 4 = byte 840. Nothing here checks the bounds, so r must lie
    // inside px.
    const auto* from =
        px.rgba.data() + ((static_cast<std::size_t>(r.y + row) * px.width + r.x) * 4);
    std::copy(from, from + static_cast<std::size_t>(r.width) * 4,
              out.rgba.data() + static_cast<std::size_t>(row) * r.width * 4);
  }
  return out;
}

}  // namespace

std::string olderPicturePath(std::string_view osType, const std::string& name) {
  if (osType == "android") return androidBaseFolder() + "/TessaroVindle/" + name + ".png";
  if (osType == "ios") return iosBaseFolder() + "/Tessaro Vindle/" + name + ".png";
  return workingFolder() + "/Tessaro Vindle/" + name + ".png";
}

std::string screenFilePath(std::string_view osType, const std::string& otherwise) {
  if (osType == "android" || osType == "ios")
    return pictureBaseFolder(osType) + "/Screens/Screen.png";
  return workPath(otherwise);
}

// object156 ------------------------------------------------------------------

void object156::onCreate() {
  Obj_SharePictureImage_New::onCreate();
  // Set after the base onCreate, so that this path stands whatever that step left there.
  path = olderPicturePath(runtime().osType, nameOrDefault());
}

bool object156::takePicture() {
  Runtime& r = runtime();
  Graphics& g = gfx();
  const double ww = g.windowWidth(), wh = g.windowHeight();
  const double rw = r.roomWidth(), rh = r.roomHeight();
  // The sizes are divisors and scale factors below, so a window or room without extent ends the
  // attempt here.
  if (ww <= 0 || wh <= 0 || rw <= 0 || rh <= 0) return false;
  PixelRect want;
  if (const Object* scene = visibleScene(r)) {
    // Room units become window pixels. With a room height of 1000 and a window height of 2000, a
    // scene at y = 100 starts at pixel 200, and a drawn height of 800 gives 1600 - 32 = 1568
    // pixels. The width is that of the whole window.
    const double c1 = scene->y / rh * wh;
    const double c2 = drawnHeight(*scene) / rh * wh - 32;
    logLine("calc1: " + std::to_string(c1));
    logLine("calc2 : " + std::to_string(c2));
    logLine("Window width: " + std::to_string(ww));
    logLine("Window height: " + std::to_string(wh));
    logLine("Window width: " + std::to_string(ww / rw));
    want = clipped(0, c1, ww, c2, static_cast<int>(ww), static_cast<int>(wh));
  } else if (const Object* pic = r.first(kinds::objFinalSprite)) {
    const double sx = ww / rw, sy = wh / rh;
    // Half of the picture's y comes off its height before scaling: y = 200 and a drawn height of
    // 600 leave 500 room units.
    want =
        clipped(pic->x * sx, pic->y * sy, drawnWidth(*pic) * sx,
                (drawnHeight(*pic) - pic->y / 2) * sy, static_cast<int>(ww), static_cast<int>(wh));
  }
  // Dropped before the empty test, so a failed attempt cannot pass off the result of an earlier
  // picture as its own.
  pending_.reset();
  if (want.empty()) return false;
  // The window grab is synchronous; the preview step finds its outcome at once.
  std::promise<bool> done;
  const bool written = g.saveWindowPng(want.x, want.y, want.width, want.height, workPath(path));
  done.set_value(written);
  pending_ = std::make_shared<PendingPng>(done.get_future().share());
  return written;
}

void objDrawPause::onCreate() {
  // Must come before object156::onCreate, which builds the path from this name through
  // nameOrDefault. The global keeps the name afterwards.
  global.imgfilename = kPauseName;
  object156::onCreate();
  alarm[1] = -1;  // saves only when notified
}

// Obj_SharePictureImage_Parent -------------------------------------------------

void Obj_SharePictureImage_Parent::onCreate() {
  Obj_SharePictureImage_New::onCreate();
  visible = true;
  path = screenFilePath(runtime().osType, "test.png");
  alarm[1] = 5;  // armed, with no step behind it
}

void Obj_SharePictureImage_Parent::onAlarm(int index) {
  if (index != 0) return;
  previewStep();
}

void Obj_SharePictureImage_Parent::onTap() {
  share();
}

// Works in room units, since the objects are drawn again rather than read from the window. True
// means that the write was handed over, not that it succeeded; pending_ brings that answer later.
bool Obj_SharePictureImage_Parent::takePicture() {
  Runtime& r = runtime();
  PixelRect band;
  if (const Object* scene = visibleScene(r)) {
    band = clipped(scene->x, scene->y, drawnWidth(*scene), drawnHeight(*scene), r.roomWidth(),
                   r.roomHeight());
  } else if (const Object* pic = r.first(kinds::objFinalSprite)) {
    band =
        clipped(pic->x, pic->y, drawnWidth(*pic), drawnHeight(*pic), r.roomWidth(), r.roomHeight());
  }
  pending_.reset();
  if (band.empty()) return false;
  Pixels px = captureVisibleObjects(r, band);
  if (px.width <= 0) return false;
  pending_ = writePngInBackground(std::move(px), workPath(path));
  return true;
}

// Draws frame 0, then the preview, then frame 1 if the sprite has one, so that frame lies over the
// preview.
void Obj_SharePictureImage_Parent::onDraw() {
  Graphics& g = gfx();
  if (sprite) g.drawImage(sprite, 0, x, y, image_xscale, image_yscale);
  if (preview_ && sprite && preview_->width() > 0) {
    // One scale serves both axes and keeps the proportions. A sprite 400 wide at scale 1 with
    // margin 45 and a preview 710 wide gives 355 / 710 = 0.5, drawn 22.5 in from the left and top.
    // A margin wider than the sprite makes s negative and skips the preview.
    const double s = (sprite->width() * image_xscale - previewMargin_) / preview_->width();
    if (s > 0) g.drawImage(preview_, 0, x + previewMargin_ / 2, y + previewMargin_ / 2, s, s);
  }
  if (sprite && sprite->frameCount() > 1) g.drawImage(sprite, 1, x, y, image_xscale, image_yscale);
}

void Obj_SharePictureImage_Parent_new::onCreate() {
  Obj_SharePictureImage_Parent::onCreate();
  previewMargin_ = 90;
  path = screenFilePath(runtime().osType, "Screens/Screen.png");
  // Cancels the alarm that the parent's onCreate has just armed.
  alarm[1] = -1;
  Runtime& r = runtime();
  Pixels screen = captureVisibleObjects(
      r, clipped(0, 0, r.roomWidth(), r.roomHeight(), r.roomWidth(), r.roomHeight()));
  if (screen.width > 0) writePngInBackground(std::move(screen), workPath(path));
  // The same file again, holding the fixed picture alone (the writer keeps the order).
  Graphics& g = gfx();
  if (SurfaceRef surface = g.createSurface(kFixedPictureSize, kFixedPictureSize)) {
    g.pushTarget(surface);
    // Alpha 0 leaves everything around the fixed picture transparent.
    g.clear(kBlack, 0);
    if (ImageRef fixed = coreArt("sprLogoS")) g.drawImage(fixed, 0, 0, 0);
    // Outside the test for the art, so the pushed target is taken off again even when the image is
    // missing.
    g.popTarget();
    const std::vector<Rgba> read =
        g.readRegion(surface, 0, 0, kFixedPictureSize, kFixedPictureSize);
    Pixels px;
    px.width = px.height = kFixedPictureSize;
    px.rgba.resize(read.size() * 4);
    // Copies raw bytes, which relies on Rgba being four bytes in the channel order that Pixels
    // uses.
    std::memcpy(px.rgba.data(), read.data(), px.rgba.size());
    // Only this second write is kept in pending_, so the preview waits for the file's final
    // content.
    pending_ = writePngInBackground(std::move(px), workPath(path));
  }
  armPreview();
}

void Obj_SharePictureImage_Parent_new::onKey(Key) {}

void Obj_SharePictureImage_Parent_new::onAlarm(int index) {
  if (index == 0) previewStep();
}

void Obj_SharePictureImage_Parent_new::onTap() {
  if (storagePermissionGranted()) {
    share();
  } else {
    permissionAsked = true;
    logLine("share: storage permission requested");
    alarm[1] = 1;
  }
}

void Obj_SharePictureImage_Parent_new::dumpFields(FieldWriter& w) const {
  Obj_SharePictureImage_New::dumpFields(w);
  w.field("permissionAsked", permissionAsked);
}

// The pause button ---------------------------------------------------------------

void object0_new_new::onCreate() {
  sprite = coreArt("sprCloseButtonShare");
  image_speed = 0;
  depth = kDepthPauseButton;
  alarm[0] = 60;  // armed, with no step behind it
}

void object0_new_new::pause() {
  // Several pause buttons may receive the same Space; the first creates the pause screen and the
  // others stop here.
  if (runtime().exists(kinds::obj_pause)) return;
  runtime().create(kinds::obj_pause, 0, 0);
}

void object0_new_new::onTap() {
  pause();  // the pointer's wait is set by the live pointer only; nothing reads it here
}

void object0_new_new::onKey(Key key) {
  // The Space that ends a pause may reach the woken button in the same frame and would pause again
  // at once. After a resume in frame 500, Space counts again from frame 501.
  if (key == Key::Space && resumedFrame != runtime().frame()) pause();
}

void object0_new_new::onDraw() {
  Graphics& g = gfx();
  // The sprite gives only the size and origin, with 64 by 64 as a fallback. The bars stand evenly
  // about the middle: at a width of 100 they span 30 to 43 and 57 to 70.
  const double w = sprite ? sprite->width() : 64, h = sprite ? sprite->height() : 64;
  const double left = x - (sprite ? sprite->xorigin : 0), top = y - (sprite ? sprite->yorigin : 0);
  g.drawRect(left, top, left + w, top + h, makeColour(40, 40, 56), 0.85);
  g.drawRect(left + w * 0.3, top + h * 0.25, left + w * 0.43, top + h * 0.75, kWhite, 1);
  g.drawRect(left + w * 0.57, top + h * 0.25, left + w * 0.7, top + h * 0.75, kWhite, 1);
}

// The pause screen ---------------------------------------------------------------

void obj_pause::onCreate() {
  Runtime& r = runtime();
  depth = kDepthPause;
  const PixelRect room =
      clipped(0, 0, r.roomWidth(), r.roomHeight(), r.roomWidth(), r.roomHeight());
  // Left out of the still: the list rows and captions, the picker parts and the fused name.
  std::vector<Object*> hidden;
  for (std::string_view kind :
       {kinds::objScrollBar, kinds::objScrollBarR, kinds::objPart1, kinds::objPart2,
        kinds::objBarText, kinds::objVRNSSprite, kinds::objNameTxt}) {
    for (Object* o : r.all(kind)) {
      // Only objects that were visible are noted, so the loop after the capture does not reveal
      // ones that were hidden already.
      if (o->visible) hidden.push_back(o), o->visible = false;
    }
  }
  Pixels screen = captureVisibleObjects(r, room);
  for (Object* o : hidden) o->visible = true;
  if (screen.width > 0) {
    still_ = gfx().imageFromPixels(screen, 0, 0);
    const PixelRect band = savedBand(r);
    const auto* target = r.first<objDrawPause>(kinds::objDrawPause);
    if (target == nullptr) {
      logLine("pause: no save target is placed; the still is not saved");
    } else if (!band.empty()) {
      // wait() holds up the creation until the file is written, so saved tells the real outcome.
      // It stays false when there is no target or no band.
      saved = writePngInBackground(crop(screen, band), workPath(target->path))->wait();
      if (!saved) logLine("pause: the still could not be saved at " + target->path);
    }
  }
  // This object is the exception because it must stay awake to receive the Space that ends the
  // pause.
  r.sleepAll(this);
}

void obj_pause::resume() {
  Runtime& r = runtime();
  still_.reset();
  r.wakeAll();
  // Stamps the current frame into each pause button so that its onKey ignores the key that ended
  // the pause.
  r.each(kinds::object0_new_new,
         [&](Object& o) { static_cast<object0_new_new&>(o).resumedFrame = r.frame(); });
  destroy();
}

void obj_pause::onKey(Key key) {
  if (key == Key::Space) resume();
}

void obj_pause::onGlobalPress() {
  const Object* mouse = runtime().first(kinds::objMouse_new);
  // A press resumes only while the first objMouse_new is awake; Space does not depend on it.
  if (mouse != nullptr && !mouse->asleep()) resume();
}

void obj_pause::onDraw() {
  Graphics& g = gfx();
  if (still_) g.drawImage(still_, 0, 0, 0);
  // A dimmed still, so the white notice reads on a light screen.
  g.drawRect(0, 0, runtime().roomWidth(), runtime().roomHeight(), kBlack, 0.45);
  g.drawText("font0", runtime().roomWidth() / 2.0, 50, kPausedText, kWhite, 1, HAlign::Centre);
}

// Also frees the still when the screen is destroyed by something other than resume.
void obj_pause::onDestroy() {
  still_.reset();
}

void obj_pause::dumpFields(FieldWriter& w) const {
  w.field("saved", saved);
  w.field("still", still_ != nullptr);
}

void objMouse_new::onEndStep() {
  x = runtime().pointer().x;
  y = runtime().pointer().y;
}

}  // namespace tv
