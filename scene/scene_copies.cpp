/*
 * Loads pre-rendered pictures into the holder images, and places and draws the scene copies of
 * slots 0 and 2. reloadHolder checks the name, finds the holder and has its image replaced from a
 * file under pictureFolder. objFinalSprite0 takes its holder at creation, while objFinalSprite2
 * waits far off to the side; notice 0 puts either in place. Both can draw through drawMasked,
 * which objFinalSprite0 does just on backgrounds flagged kSceneMaskedCopy.
 */
#include "scene/scene_copies.hpp"

#include <string>

#include "core/screen_objects.hpp"
#include "platform/art_loader.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"

namespace tv {

ImageRef holderImage(std::string_view name) {
  return coreArt(name);
}

namespace {
std::string& pictureFolderOverride() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string pictureFolder() {
  if (!pictureFolderOverride().empty()) return pictureFolderOverride();
  // Cuts the last four characters off the art folder's path, so "data/art" gives "data". This
  // relies on the path ending in "/art" with no slash after it.
  std::string art = artFolder("");
  return art.substr(0, art.size() - std::string_view("/art").size());
}

void setPictureFolder(const std::string& folder) {
  pictureFolderOverride() = folder;
}

bool isPictureName(std::string_view name) {
  if (name == "Other/nolicencedchars.png") return true;
  constexpr std::string_view prefix = "Allfusions/", suffix = ".png";
  // An accepted name is 11 + 32 + 4 = 47 characters long. With the length settled first, the 32
  // characters taken below lie exactly between prefix and suffix.
  if (name.size() != prefix.size() + 32 + suffix.size()) return false;
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return false;
  for (char c : name.substr(prefix.size(), 32)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool reloadHolder(std::string_view holder, std::string_view name) {
  if (name.empty()) return false;
  // The name becomes part of a file path, so just the two accepted shapes get past here.
  if (!isPictureName(name)) {
    logLine("holder " + std::string(holder) + ": not a picture name: " + std::string(name));
    return false;
  }
  ImageRef image = holderImage(holder);
  if (!image) return false;
  if (!gfx().replaceImageFromFile(image, pictureFolder() + "/" + std::string(name))) {
    logLine("holder " + std::string(holder) + ": cannot read " + std::string(name));
    return false;
  }
  return true;
}

namespace {

// Does the scene's background (shown or hidden) mask the slot-0 copy?
bool onMaskedBackground(const Runtime& r) {
  auto* bg = r.first<objBG2>(kinds::objBG2);
  const SceneRow* row = bg ? findSceneRow(bg->background()) : nullptr;
  return row && row->has(kSceneMaskedCopy);
}

// Frame 0 drawn only over pixels already drawn.
void drawMasked(const Object& o, Colour tint, double alpha) {
  if (!o.sprite) return;
  gfx().setBlend(BlendMode::DrawOver);
  gfx().drawImage(o.sprite, 0, o.x, o.y, o.image_xscale, o.image_yscale, o.image_angle, tint,
                  alpha);
  // The blend mode is shared drawing state, so it goes back to Normal for whatever draws next.
  gfx().setBlend(BlendMode::Normal);
}

// Puts a copy's image centre (at scale 1) on (cx, cy).
void centreOn(Object& o, double cx, double cy) {
  o.x = cx - imageWidth(o) / 2;
  o.y = cy - imageHeight(o) / 2;
}

// Shows a copy at scale 1, untinted and opaque, centred by its image on (cx, cy).
void centreCopy(Object& o, double cx, double cy) {
  o.visible = true;
  o.image_xscale = o.image_yscale = 1;
  o.image_blend = kWhite;
  o.image_alpha = 1;
  centreOn(o, cx, cy);
}

}  // namespace

void DrawnSlotCopy::dumpFields(FieldWriter& w) const {
  w.field("image_blend", double(image_blend));
}

// [SECTION] objFinalSprite0 ---------------------------------------------------

void objFinalSprite0::onCreate() {
  sprite = holderImage("sprFspriteHold0");
}

void objFinalSprite0::onNotify(int n) {
  // In a room 1280 wide the picture's centre lands on (610, 520).
  if (n == 0) centreCopy(*this, runtime().roomWidth() / 2.0 - 30, 520);
}

void objFinalSprite0::onDraw() {
  if (onMaskedBackground(runtime())) {
    drawMasked(*this, makeColour(0, 190, 0), 0.4);
  } else {
    drawSelf();
  }
}

// [SECTION] objFinalSprite2 ---------------------------------------------------

void objFinalSprite2::onCreate() {
  x = 1000000;
}

void objFinalSprite2::onNotify(int n) {
  // The sprite must be set before this notice arrives, because centring reads the image size.
  if (n == 0) centreOn(*this, xstart, ystart);
}

void objFinalSprite2::onDraw() {
  drawMasked(*this, kWhite, 1);
}

}  // namespace tv
