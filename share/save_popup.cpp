/*
 * Saves what the room shows as a PNG and then presents it in a popup, in steps spread over frames.
 * A countdown or a key leads to onNotify(0), which renders the visible objects, starts a
 * background write and arms a second countdown. That one runs previewStep, which collects the
 * result through `pending_`, reloads the file into `preview_` and sets `ready` and `saved`.
 * Sharing needs both flags, closing with Back only `ready`. A failed picture takes the same steps,
 * so the popup still appears and can be closed.
 */
#include "share/save_popup.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/depths.hpp"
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
#include "share/save_objects.hpp"

namespace tv {

namespace {

// Kinds whose draw steps stay out of a saved picture.
constexpr std::array<std::string_view, 5> kLeftOutOfCapture = {
    kinds::objScrollBar, kinds::objScrollBarR, kinds::objBarText, kinds::objVRNSSprite,
    kinds::objSavingTXT};

constexpr double kNamesShift = 50;

const Object* visibleScene(const Runtime& runtime) {
  const Object* scene = runtime.first(kinds::objBG2);
  return scene != nullptr && scene->visible ? scene : nullptr;
}

// Rounds the two edges rather than the size, then clips them: x = -10.4 and w = 100 give edges 0
// and 90, so width 90. A rectangle wholly outside the room can get a negative size, which
// PixelRect::empty() catches.
PixelRect clipToRoom(const Runtime& runtime, double x, double y, double w, double h) {
  const auto x0 = std::max(0L, std::lround(x)), y0 = std::max(0L, std::lround(y));
  const auto x1 = std::min<long>(runtime.roomWidth(), std::lround(x + w));
  const auto y1 = std::min<long>(runtime.roomHeight(), std::lround(y + h));
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

// The pixels of a rectangle of a surface.
Pixels readPixels(const SurfaceRef& surface, const PixelRect& r) {
  static_assert(sizeof(Rgba) == 4);
  const std::vector<Rgba> read = gfx().readRegion(surface, r.x, r.y, r.width, r.height);
  Pixels px;
  px.width = r.width;
  px.height = r.height;
  px.rgba.resize(read.size() * 4);
  std::memcpy(px.rgba.data(), read.data(), px.rgba.size());
  return px;
}

// An object as its image, less (dx, dy).
void drawAsImage(const Object& o, double dx, double dy) {
  // Bypasses the object's own draw step. Passing the object's own position as (dx, dy) puts it at
  // the surface's origin.
  if (o.sprite) {
    gfx().drawImage(o.sprite, o.frameIndex(), o.x - dx, o.y - dy, o.image_xscale, o.image_yscale,
                    o.image_angle, o.image_blend, o.image_alpha);
  }
}

// Ignores `visible`; a caller that wants hidden objects left out has to test for that itself, as
// olderRender does for objFinalSprite0.
void drawKindAsImage(Runtime& runtime, std::string_view kind, double dx, double dy) {
  runtime.each(kind, [&](Object& o) { drawAsImage(o, dx, dy); });
}

std::shared_ptr<PendingPng> writeLater(Pixels pixels, const std::string& path) {
  if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
  return writePngInBackground(std::move(pixels), workPath(path));
}

// Shows or hides every object of the kinds.
void showKinds(Runtime& runtime, std::initializer_list<std::string_view> kinds, bool shown) {
  for (std::string_view kind : kinds) runtime.each(kind, [&](Object& o) { o.visible = shown; });
}

}  // namespace

// [SECTION] Capture -----------------------------------------------------------

PixelRect savedBand(const Runtime& runtime) {
  if (const Object* scene = visibleScene(runtime))
    return clipToRoom(runtime, scene->x, scene->y, drawnWidth(*scene), drawnHeight(*scene));
  return clipToRoom(runtime, 0, 0, runtime.roomWidth(), kHiddenSceneBandHeight);
}

Pixels captureVisibleObjects(Runtime& runtime, const PixelRect& band) {
  // Both early returns come before the logo is shown, so neither can leave it visible.
  if (band.empty()) return {};
  Graphics& g = gfx();
  SurfaceRef surface = g.createSurface(runtime.roomWidth(), runtime.roomHeight());
  if (!surface) return {};
  const bool sceneShown = visibleScene(runtime) != nullptr;
  // The logo has to be visible before the loop below, which skips hidden objects; it is hidden
  // again once the drawing is done.
  showKinds(runtime, {kinds::objLogoS}, true);

  std::vector<Object*> drawn;
  for (Object* o : runtime.all()) {
    if (o->asleep() || !o->visible || !o->hasDraw()) continue;
    if (std::find(kLeftOutOfCapture.begin(), kLeftOutOfCapture.end(), o->kind()) !=
        kLeftOutOfCapture.end())
      continue;
    if (sceneShown && o->kind() == kinds::objNameTxt) continue;
    drawn.push_back(o);
  }
  // Larger depths are drawn first and so end up behind: 100 comes before -1000. Objects of equal
  // depth keep the order of runtime.all().
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Object* a, const Object* b) { return a->depth > b->depth; });

  g.pushTarget(surface);
  g.clear(kWhite, 0);
  for (Object* o : drawn) {
    const bool name = o->kind() == kinds::objPNameL || o->kind() == kinds::objPNameR;
    if (name) o->y += kNamesShift;
    runtime.drawObject(*o);
    if (name) o->y -= kNamesShift;
  }
  g.popTarget();
  showKinds(runtime, {kinds::objLogoS}, false);
  return readPixels(surface, band);
}

// [SECTION] Preview arithmetic -------------------------------------------------

PreviewLayout previewLayout(double W, double H, double pw, double ph) {
  PreviewLayout l;
  if (W <= 0 || H <= 0) return l;
  l.boxWidth = 228 * 600 / W;
  l.boxHeight = 141 * 400 / H;
  l.frameXScale = l.boxWidth / W;
  if (pw <= 0 || ph <= 0) {
    l.frameYScale = l.boxHeight / H;
    return l;
  }
  l.pictureScale = l.boxHeight / ph;
  if (l.pictureScale * pw > 600) l.pictureScale = l.boxWidth / pw;
  l.frameYScale = ph * l.pictureScale / H;
  return l;
}

// [SECTION] The popup ---------------------------------------------------------

void Obj_SharePictureImage_New::onCreate() {
  sprite = coreArt("sprSharePopup");
  image_speed = 0;
  depth = kDepthSavePopup;
  // Hidden until previewStep shows it, which also keeps the popup out of its own first picture,
  // since the capture skips hidden objects.
  visible = false;
  path = global.imgfilename.empty()
             ? std::string()
             : picturePath(pictureBaseFolder(runtime().osType), global.imgfilename);
  ready = 0;
  preview_.reset();
  alarm[1] = 1;
}

void Obj_SharePictureImage_New::onAlarm(int index) {
  if (index == 1) onNotify(0);
  if (index == 0) previewStep();
}

void Obj_SharePictureImage_New::onNotify(int n) {
  if (n == 0) {
    if (!takePicture()) logLine("save: no picture could be taken for " + path);
    // Armed even when no picture was taken, because previewStep is what removes the saving notice
    // and the spinner, reports the failure and sets `ready`.
    armPreview();
  } else if (n == 1) {
    share();
  } else if (n == 2) {
    olderRender();
  }
}

void Obj_SharePictureImage_New::onKey(Key key) {
  if (key == Key::Ctrl) {
    onNotify(0);
  } else if (key == Key::Back && ready == 1 && listsClosed()) {
    closeSave(runtime());
  }
}

bool Obj_SharePictureImage_New::takePicture() {
  // Dropped before the path test, so a failed attempt leaves no handle of an earlier write, which
  // previewStep would otherwise take for the result of this one.
  pending_.reset();
  if (path.empty()) return false;
  Runtime& r = runtime();
  pending_ = writeLater(captureVisibleObjects(r, savedBand(r)), path);
  return pending_ != nullptr;
}

void Obj_SharePictureImage_New::armPreview() {
  // Counted in frames, so a target of 60 gives 120; arming again during the countdown starts it
  // over.
  alarm[0] = 2 * runtime().targetFps;
}

void Obj_SharePictureImage_New::previewStep() {
  Runtime& r = runtime();
  // The writer has had two seconds; this waits only when it is late.
  saved = pending_ != nullptr && pending_->wait();
  pending_.reset();
  preview_.reset();
  // Read back from disk, so the popup shows the file itself rather than the captured pixels.
  if (saved) preview_ = gfx().loadPng(path, 1, 0, 0);
  if (!saved) logLine("save: the picture could not be saved at " + path);
  // Set after a failed save too, so that Back can close the popup; share() tests `saved` for
  // itself.
  ready = 1;
  r.destroyAll(kinds::objSavingTXT);
  r.destroyAll(kinds::objLoadingImage);
  if (auto* notice = r.create<SaveNotice>(kinds::objImageSavedTXT, 0, 0); notice && !saved)
    notice->mytext = kSaveFailedText;
  showKinds(r,
            {kinds::objTwitteButton, kinds::Logo, kinds::Obj_SharePictureImage_New,
             kinds::objCloseButtonShare, kinds::objShareButtonNew, kinds::objNameTxt},
            true);
  r.each(kinds::objOverlay, [](Object& o) { o.depth = kDepthOverlayPreview; });
}

void Obj_SharePictureImage_New::share() const {
  if (ready != 1 || !saved) return;
  const std::string& os = runtime().osType;
  if (os == "android") {
    shareFile(path, kShareTitle);
  } else if (os == "ios") {
    shareFile(path, "");
  }
}

void Obj_SharePictureImage_New::olderRender() {
  Runtime& r = runtime();
  Graphics& g = gfx();
  const Object* scene = r.first(kinds::objBG2);
  const double sx = scene != nullptr ? scene->x : 0, sy = scene != nullptr ? scene->y : 0;
  const bool shown = scene != nullptr && scene->visible;
  const int w = shown ? static_cast<int>(std::lround(std::fabs(drawnWidth(*scene)))) : 798;
  const int h = shown ? static_cast<int>(std::lround(std::fabs(drawnHeight(*scene)))) : 459;
  SurfaceRef surface = w > 0 && h > 0 ? g.createSurface(w, h) : nullptr;
  if (surface) {
    g.pushTarget(surface);
    g.clear(kWhite, 0);
    if (!shown) {
      const Object* picture = r.first(kinds::objFinalSprite);
      const Object* copy = r.first(kinds::objFinalSprite0);
      if (picture != nullptr && picture->sprite) {
        g.drawImage(picture->sprite, 0, picture->x - sx, picture->y - sy / 2, picture->image_xscale,
                    copy != nullptr ? copy->image_yscale : 1);
      }
    } else {
      // The cast is unchecked: it relies on objects of kind objBG2 being of class objBG2. `shown`
      // already rules out a null scene here.
      const std::string_view background = static_cast<const objBG2*>(scene)->background();
      if (background == "sprBackTM1" || background == "sprBackApe1" ||
          background == "sprDrevoBack01")
        drawKindAsImage(r, kinds::objBackPart1, sx, sy);
      const Colour aura = makeColourHsv(global.ccolor, 145, 255);
      // slotEffectKinds() is walked twice because later draws cover earlier ones: the aura kinds
      // go in here, behind the character images, and the remaining effects after those images.
      for (std::string_view kind : slotEffectKinds()) {
        if (!kind.starts_with(kinds::objAuraImg)) continue;
        r.each(kind, [&](Object& o) {
          if (o.sprite)
            g.drawImageFlat(o.sprite, o.frameIndex(), o.x - sx, o.y - sy, o.image_xscale,
                            o.image_yscale, o.image_angle, aura, o.image_alpha);
        });
      }
      r.each(kinds::objFinalSprite0, [&](Object& o) {
        if (o.visible) drawAsImage(o, sx, sy);
      });
      for (std::string_view kind :
           {kinds::objFinalSprite2, kinds::objFinalSprite3, kinds::objFinalSprite4})
        drawKindAsImage(r, kind, sx, sy);
      for (std::string_view kind : slotEffectKinds()) {
        if (!kind.starts_with(kinds::objAuraImg)) drawKindAsImage(r, kind, sx, sy);
      }
      drawKindAsImage(r, kinds::objSplitChar, sx, sy);
      // Subtracting the scene's own position draws it at (0, 0) of a surface made to its size.
      drawAsImage(*scene, scene->x, scene->y);
    }
    g.popTarget();
    pending_ = path.empty() ? nullptr : writeLater(readPixels(surface, {0, 0, w, h}), path);
  }
  armPreview();
}

void Obj_SharePictureImage_New::onDraw() {
  // Without a popup image W and H are 0, and previewLayout then returns zero scales instead of
  // dividing by them. The preview is drawn last, at the same offset as the popup image, so it lies
  // on top.
  const double W = sprite ? sprite->width() * image_xscale : 0;
  const double H = sprite ? sprite->height() * image_yscale : 0;
  const double pw = preview_ ? preview_->width() : 0, ph = preview_ ? preview_->height() : 0;
  const PreviewLayout l = previewLayout(W, H, pw, ph);
  Graphics& g = gfx();
  if (ImageRef frame = coreArt("sprite3_new"))
    g.drawImage(frame, 0, x, y, l.frameXScale, l.frameYScale);
  if (sprite) g.drawImage(sprite, 0, x + 8, y - 11, l.frameXScale, l.frameYScale);
  if (preview_ && l.pictureScale > 0)
    g.drawImage(preview_, 0, x + 8, y - 11, l.pictureScale, l.pictureScale);
}

void Obj_SharePictureImage_New::onDestroy() {
  preview_.reset();
  pending_.reset();  // a write in flight still completes
}

void Obj_SharePictureImage_New::dumpFields(FieldWriter& w) const {
  w.field("path", path);
  w.field("ready", ready);
  w.field("saved", saved);
  w.field("preview", preview_ != nullptr);
  // Repeats the calculation of onDraw, so the dumped scales are those drawn; a change to the
  // inputs there has to be made here too.
  const double W = sprite ? sprite->width() * image_xscale : 0;
  const double H = sprite ? sprite->height() * image_yscale : 0;
  const PreviewLayout l =
      previewLayout(W, H, preview_ ? preview_->width() : 0, preview_ ? preview_->height() : 0);
  w.field("frameXScale", l.frameXScale);
  w.field("frameYScale", l.frameYScale);
  w.field("pictureScale", l.pictureScale);
}

}  // namespace tv
