/*
 * Draws the extra parts that a background places around its copies. The split and the zoomed part
 * cut their pixels out of the sprFspriteHold holder, the first looking it up once at creation and
 * the second at each draw. The cover draws its own sprite and adds a second pass for two named
 * arts.
 */
#include "scene/scene_parts.hpp"

#include <string_view>

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "scene/scene_copies.hpp"

namespace tv {

// [SECTION] objBackPart1 ------------------------------------------------------

void objBackPart1::onCreate() {
  image_speed = 0;
}

void objBackPart1::onDraw() {
  drawSelf();
  if (!sprite) return;
  const std::string_view name = sprite->name();
  if (name == "sprYandrelBackCover" || name == "sprBackQuorbEffect") {
    gfx().setBlend(BlendMode::Add);
    gfx().drawImage(sprite, 0, x, y, image_xscale, image_yscale, image_angle, kWhite, 1);
    gfx().setBlend(BlendMode::Normal);
  }
}

// [SECTION] objSplitChar ------------------------------------------------------

void objSplitChar::onCreate() {
  image_speed = 0;
  sprite = holderImage("sprFspriteHold");
}

void objSplitChar::onDraw() {
  if (!sprite) return;
  // The upper half covers y - 160 to y + 96 and the lower one y + 160 to y + 416, which leaves a
  // gap of 64.
  gfx().drawImagePart(sprite, 0, 0, 0, 512, 256, x - 60, y - 160);
  gfx().drawImagePart(sprite, 0, 0, 256, 512, 256, x + 60, y + 160);
}

// [SECTION] objOrskZoomSprite -------------------------------------------------

void objOrskZoomSprite::onCreate() {
  image_speed = 0;
}

void objOrskZoomSprite::onDraw() {
  ImageRef hold = holderImage("sprFspriteHold");
  if (!hold) return;
  const int row = global.vornarg2;
  // Box positions are doubled and moved back by 100, so a stored 150 gives 200.
  const double left = 2 * global.vrn.real(row, vrncol::kHair + boxcol::kX) - 100,
               top = 2 * global.vrn.real(row, vrncol::kHair + boxcol::kY) - 100;
  gfx().drawImagePart(hold, 0, left, top, 512, 256, x - 60, y - 160, 2, 2, kWhite, 1);
}

}  // namespace tv
