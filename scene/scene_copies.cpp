#include "scene/scene_copies.hpp"

#include <string>

#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/background_scene.hpp"

namespace tv {

ImageRef sceneArt(std::string_view name) {
  return Graphics::available() ? gfx().art(name) : nullptr;
}

ImageRef holderImage(std::string_view name) {
  return sceneArt(name);
}

bool isPictureName(std::string_view name) {
  if (name == "Other/nolicencedchars.png") return true;
  constexpr std::string_view prefix = "Allfusions/", suffix = ".png";
  if (name.size() != prefix.size() + 32 + suffix.size()) return false;
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return false;
  for (char c : name.substr(prefix.size(), 32)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool reloadHolder(std::string_view holder, std::string_view name) {
  if (name.empty()) return false;
  if (!isPictureName(name)) {
    logLine("holder " + std::string(holder) + ": not a picture name: " + std::string(name));
    return false;
  }
  ImageRef image = holderImage(holder);
  if (!image) return false;
  if (!gfx().replaceImageFromFile(image, workPath(name))) {
    logLine("holder " + std::string(holder) + ": cannot read " + std::string(name));
    return false;
  }
  return true;
}

namespace {

void writeTint(FieldWriter& w, const Object& o) {
  w.field("image_blend", double(o.image_blend));
}

// Is the shown background sprBack2?
bool onMaskedBackground(const Runtime& r) {
  auto* bg = r.first<objBG2>("objBG2");
  return bg && bg->background() == "sprBack2";
}

// Frame 0 drawn only over pixels already drawn.
void drawMasked(const Object& o, Colour tint, double alpha) {
  if (!o.sprite) return;
  gfx().setBlend(BlendMode::DrawOver);
  gfx().drawImage(o.sprite, 0, o.x, o.y, o.image_xscale, o.image_yscale, o.image_angle, tint,
                  alpha);
  gfx().setBlend(BlendMode::Normal);
}

// Shows a copy at scale 1, untinted and opaque, centred by its image on (cx, cy).
void centreCopy(Object& o, double cx, double cy) {
  const double w = o.sprite ? o.sprite->width() : 0, h = o.sprite ? o.sprite->height() : 0;
  o.visible = true;
  o.image_xscale = o.image_yscale = 1;
  o.image_blend = kWhite;
  o.image_alpha = 1;
  o.x = cx - w / 2;
  o.y = cy - h / 2;
}

}  // namespace

// [SECTION] objFinalSprite0 ---------------------------------------------------

void objFinalSprite0::onCreate() {
  sprite = holderImage("sprFspriteHold0");
}

void objFinalSprite0::onNotify(int n) {
  if (n == 0) centreCopy(*this, runtime().roomWidth() / 2.0 - 30, 520);
}

void objFinalSprite0::onDraw() {
  if (onMaskedBackground(runtime())) {
    drawMasked(*this, makeColour(0, 190, 0), 0.4);
  } else {
    drawSelf();
  }
}

void objFinalSprite0::dumpFields(FieldWriter& w) const {
  writeTint(w, *this);
}

// [SECTION] objFinalSprite2 ---------------------------------------------------

void objFinalSprite2::onCreate() {
  x = 1000000;
}

void objFinalSprite2::onNotify(int n) {
  if (n != 0) return;
  const double w = sprite ? sprite->width() : 0, h = sprite ? sprite->height() : 0;
  x = xstart - w / 2;
  y = ystart - h / 2;
}

void objFinalSprite2::onDraw() {
  drawMasked(*this, kWhite, 1);
}

void objFinalSprite2::dumpFields(FieldWriter& w) const {
  writeTint(w, *this);
}

}  // namespace tv
