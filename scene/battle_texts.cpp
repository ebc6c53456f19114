/*
 * Draws the two battle texts, building each string from global.fusedname at every draw, so a
 * changed name shows without a new object. The level is picked once, at creation. With developer
 * tools on, creating objBGText in a frame with a pointer release also renders background, picture
 * and level text to a PNG.
 */
#include "scene/battle_texts.hpp"

#include <algorithm>
#include <string>

#include "build_settings.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"

namespace tv {

namespace {

std::string levelText(int level) {
  return global.fusedname + " Lv" + numberText(level);
}

// Draws the text at (x, y) with a shadow 2 units down and right.
void drawShadowed(std::string_view font, double x, double y, const std::string& text, Colour shadow,
                  Colour colour) {
  gfx().drawText(font, x + 2, y + 2, text, shadow);
  gfx().drawText(font, x, y, text, colour);
}

// The background at (95, 0), the composed picture 200 units above its place
// and the level text, saved 400 units wide and as high as the scene band.
void writeTestPicture(objBGText& text) {
  Runtime& r = text.runtime();
  auto* bg = r.first<objBG2>(kinds::objBG2);
  SurfaceRef surface = gfx().createSurface(500, 400);
  // Returns before pushTarget, so pushes and pops stay paired.
  if (!surface) return;
  gfx().pushTarget(surface);
  gfx().clear(kBlack, 0);
  if (bg && bg->sprite) {
    gfx().drawImage(bg->sprite, 0, 95, 0, bg->image_xscale, bg->image_yscale, 0, bg->image_blend,
                    bg->image_alpha);
  }
  if (Object* picture = r.first(kinds::objFinalSprite)) {
    // Moved for this one draw and put back at once: a picture at y 520 is drawn at 320, inside the
    // 400-high surface.
    picture->y -= 200;
    r.drawObject(*picture);
    picture->y += 200;
  }
  r.drawObject(text);
  gfx().popTarget();
  // The drawn height is signed, and 0 without an image, so it is held to 1 to 400, the surface's
  // own height.
  const int height = bg ? std::clamp(static_cast<int>(drawnHeight(*bg)), 1, 400) : 400;
  if (!gfx().saveSurfacePng(surface, 95, 0, 400, height, workPath(kBattleTestPicture))) {
    logLine(std::string("cannot write ") + kBattleTestPicture);
  }
}

}  // namespace

void objBGText::onCreate() {
  // Picked before the test picture is written, since that picture includes this text with its
  // level.
  ranlvl = irandom(99);
  if (settings::kDevTools && runtime().pointer().released && Graphics::available()) {
    writeTestPicture(*this);
  }
}

void objBGText::onDraw() {
  drawShadowed("font2", x, y, levelText(ranlvl), makeColour(216, 208, 176), makeColour(64, 64, 64));
}

void objBGText::dumpFields(FieldWriter& w) const {
  w.field("ranlvl", ranlvl);
}

void objBGText2::onDraw() {
  drawShadowed("fontBottomTXT", x, y, "Wild " + global.fusedname + " appeared!",
               makeColour(104, 88, 112), kWhite);
}

}  // namespace tv
