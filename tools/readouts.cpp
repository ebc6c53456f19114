/*
 * Holds small, mostly independent developer objects: a screen switcher, value readouts, outline
 * overlays, screenshots and drawing experiments. They read live state from `global` and the
 * runtime and draw or save it. The overlays share gDrawColour, which keeps its value between
 * draws, so the colour of an object that only reads it depends on which overlay drew before. Image
 * experiments prepare their sprite at creation.
 */
#include "tools/readouts.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "tools/capture.hpp"
#include "tools/display_objects.hpp"
#include "tools/kind_names.hpp"

namespace tv {

namespace {

// The order here is the order in which the Right key visits the screens.
constexpr std::array<std::string_view, 9> kChain{
    "main",        "readouts",       "draw-tests",   "table-test", "older-compose",
    "size-export", "palette-export", "palette-html", "viewer",
};

// objDrawcape sets this to red and objBG2CoverTest to yellow; objBoxSizer and the aura readout
// draw with whatever was left.
Colour gDrawColour = kBlack;

constexpr const char* kFont = "font0";

}  // namespace

std::span<const std::string_view> screenChain() {
  return kChain;
}

Colour currentDrawColour() {
  return gDrawColour;
}

void objNextRoom::onKey(Key key) {
  if (key != Key::Right) return;
  Runtime& r = runtime();
  const std::string& current = r.screen().name;
  const auto at = std::find(kChain.begin(), kChain.end(), current);
  // A screen outside the chain has no successor, so the key does nothing there.
  if (at == kChain.end()) return;
  // Screens that are not registered are passed over: from "draw-tests" without "table-test" the
  // next is "older-compose". The last screen does not wrap round to the first.
  for (auto next = at + 1; next != kChain.end(); ++next) {
    if (r.hasScreen(*next)) {
      r.startScreen(*next);
      return;
    }
  }
}

void objFPS::onDraw() {
  const Runtime& r = runtime();
  // The cast cuts decimals: 59.9 frames and 125 objects read "59#125".
  const std::string text = std::to_string(static_cast<int>(r.measuredFps)) + "#" +
                           std::to_string(static_cast<int>(r.all().size()));
  drawOutlinedText("fontBigName", x, y, text, nameOutline(), kWhite, makeColour(34, 34, 34));
}

void objAuraControler::onCreate() {
  global.ccolor = 44;
  global.asize = 10;
}

// Held keys change the values by 1 a step, so going from the starting colour 44 to 0 takes 44
// steps. The colour stays within 0 to 256 and the size within 1 to 256.
void objAuraControler::onStep() {
  const Runtime& r = runtime();
  if (r.keyHeld(Key::Down) && global.ccolor > 0) global.ccolor -= 1;
  if (r.keyHeld(Key::Up) && global.ccolor < 256) global.ccolor += 1;
  if (r.keyHeld(Key::Left) && global.asize > 1) global.asize -= 1;
  if (r.keyHeld(Key::Right) && global.asize < 256) global.asize += 1;
}

void objAuraControler::onDraw() {
  Graphics& g = gfx();
  const auto whole = [](double v) { return std::to_string(static_cast<int>(v)); };
  g.drawText(kFont, 16, 16, "Colour: " + whole(global.ccolor), gDrawColour);
  g.drawText(kFont, 16, 40, "Aura Size: " + whole(global.asize), gDrawColour);
  g.drawText(kFont, 16, 65, "FPS: " + whole(runtime().measuredFps), gDrawColour);
}

void objDrawcape::onDraw() {
  const Object* picture = runtime().first(kinds::objFinalSprite);
  if (picture == nullptr) return;
  const double px = picture->x, py = picture->y, s = picture->image_xscale;
  const int row = global.vornarg2;
  // Columns 0 and 3 serve as width and height, 1 and 2 as the offset from the picture, all scaled
  // by its horizontal scale. For a picture at (100, 50) with scale 2 and values 40, 10, 20, 30,
  // the corners are (120, 90) and (200, 150).
  const double c0 = global.cape.real(row, 0), c1 = global.cape.real(row, 1),
               c2 = global.cape.real(row, 2), c3 = global.cape.real(row, 3);
  gDrawColour = makeColour(255, 0, 0);
  gfx().drawRect(px + c1 * s, py + c2 * s, px + (c1 + c0) * s, py + (c2 + c3) * s, gDrawColour, 1);
}

void objBoxSizer::onDraw() {
  // bw and bh are passed where the other overlays pass the right and bottom edges, so they act as
  // a second corner and not as a size.
  gfx().drawRect(global.bx, global.by, global.bw, global.bh, gDrawColour, 1, true);
}

void objBG2CoverTest::onDraw() {
  const Object* scene = runtime().first(kinds::objBG2);
  if (scene == nullptr) return;
  // A scene without a sprite gives height 0, and the outline shrinks to a line at its y. Otherwise
  // the outline spans the room's full width, whatever the sprite's width.
  const double h = scene->sprite ? scene->sprite->height() * scene->image_yscale : 0;
  gDrawColour = makeColour(255, 255, 0);
  gfx().drawRect(0, scene->y, runtime().roomWidth(), scene->y + h, gDrawColour, 1, true);
}

void objScreenCap::onKey(Key key) {
  if (key != letterKey('s')) return;
  const std::string name = "Screens/Screen_" + std::to_string(n) + ".png";
  // The number rises even when saving fails, so a failed shot leaves a gap in the names.
  ++n;
  if (!Graphics::available() ||
      !gfx().saveSurfacePng(gfx().screenSurface(), 0, 0, 100, 100, workPath(name))) {
    logLine("cannot save " + name);
  }
}

void objScreenCap::dumpFields(FieldWriter& w) const {
  w.field("n", n);
}

void object35::onCreate() {
  const SurfaceRef surface = captureFrame(toolArt("sprite42"), 0, 96, 1);
  ImageRef image = captureImage(surface);
  // Must come before the pixel access below, which needs at least one captured pixel.
  if (!image) return;
  const std::vector<Rgba> pixels = capturePixels(surface);
  // The top-left pixel is taken as the background, so every pixel of that colour turns blue, also
  // inside the figure.
  const Colour background = makeColour(pixels[0].r, pixels[0].g, pixels[0].b);
  const Colour blue = makeColour(0, 0, 255);
  gfx().replaceColour(image, background, blue);
  gfx().replaceColour(image, makeColour(254, 167, 255), blue);
  sprite = image;
  image_speed = 0;
}

void objTextureTest::onCreate() {
  // This sprite only supplies the size of the surface in onDraw and is not drawn there itself.
  sprite = toolArt("sprTextureCard");
  visible = true;
}

void objTextureTest::onDraw() {
  if (!sprite) return;
  Graphics& g = gfx();
  const SurfaceRef surface = g.createSurface(sprite->width(), sprite->height());
  if (!surface) return;
  g.pushTarget(surface);
  // Starts with zero opacity, and the texture is drawn with opacity writes off, so nothing is
  // visible until the next drawing adds a shape.
  g.clear(kBlack, 0);
  g.setColourWrite(true, true, true, false);
  g.drawImage(toolArt("spr_texture"), Texture, 0, 0);
  // Only opacity is written now, which cuts the texture to the outline of spr_dog.
  g.setColourWrite(false, false, false, true);
  g.drawImage(toolArt("spr_dog"), Sprite, 0, 0);
  g.setColourWrite(true, true, true, false);
  // The same image is then subtracted from the colours, darkening the texture by its shading while
  // the opacity stays.
  g.setBlend(BlendMode::Subtract);
  g.drawImage(toolArt("spr_dog"), Sprite, 0, 0);
  // Blend mode and write mask belong to the shared graphics state; left changed, they would affect
  // the surface drawn below and everything after it.
  g.setBlend(BlendMode::Normal);
  g.setColourWrite(true, true, true, true);
  g.popTarget();
  g.drawSurface(surface, x, y);
}

void object6::onCreate() {
  alarm[0] = 30;
}

void object6::onAlarm(int index) {
  if (index != 0) return;
  runtime().create(kinds::object7, x, y);
  // The first object7 appears after 30 steps, then one every 5 without end.
  alarm[0] = 5;
}

void object7::onCreate() {
  sprite = toolArt("sprSpark");
  // The direction is 0 to 359 and the speed 5 to 14.
  setMotion(irandom(359), 5 + irandom(9));
}

void object10::onCreate() {
  sprite = toolArt("sprTestBall");
}

void object10::onStep() {
  Runtime& r = runtime();
  for (Object* viewer : r.all(kinds::objFResult)) {
    // Viewers already marked as removed may still be listed and must not stop the ball. One
    // overlap is enough, so the search ends there.
    if (!viewer->removed() && overlaps(*viewer)) {
      setSpeed(0);
      return;
    }
  }
}

void testglobal::onKey(Key key) {
  if (key != Key::Space) return;
  const std::string file = "fusions/1X6X0.png";
  const bool exists = fileExists(file);
  logLine(file + (exists ? " exists" : " does not exist"));
  if (const ImageRef holder = toolArt("sprFspriteHold"); holder && exists) {
    // The origin is reset only after a successful replacement; a failed one leaves the holder's
    // origin as it was.
    if (gfx().replaceImageFromFile(holder, workPath(file))) holder->setOrigin(0, 0);
  }
  // Sent whether or not the file was found, so the composer is notified on every press.
  runtime().notify(kinds::objFinalSprite, 0);
}

void registerReadoutKinds(Runtime& runtime) {
  runtime.registerKind<objNextRoom>(kinds::objNextRoom);
  runtime.registerKind<objFPS>(kinds::objFPS);
  runtime.registerKind<objAuraControler>(kinds::objAuraControler);
  runtime.registerKind<objDrawcape>(kinds::objDrawcape);
  runtime.registerKind<objBoxSizer>(kinds::objBoxSizer);
  runtime.registerKind<objBG2CoverTest>(kinds::objBG2CoverTest);
  runtime.registerKind<objScreenCap>(kinds::objScreenCap);
  runtime.registerKind<object35>(kinds::object35);
  runtime.registerKind<objTextureTest>(kinds::objTextureTest);
  runtime.registerKind<object6>(kinds::object6);
  runtime.registerKind<object7>(kinds::object7);
  runtime.registerKind<object10>(kinds::object10);
  runtime.registerKind<testglobal>(kinds::testglobal);
}

}  // namespace tv
