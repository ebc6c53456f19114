/*
 * Sets up a headless 768 x 1280 screen for the scene tests and steps it by whole frames. The
 * constructor registers the kinds, starts the screen, fills the shown row's boxes in the globals
 * and leaves one object listening for keys. Each later change goes through that listener: an
 * action is stored, a key is pressed and a single frame runs it.
 */
#include <stdexcept>

#include "core/kind_names.hpp"
#include "scene/kind_names.hpp"
#include "scene/kinds.hpp"
#include "scene/scene_fixture.hpp"
#include "share/kind_names.hpp"
#include "share/save_objects.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::testing {

namespace {
constexpr std::string_view kKeyAction = "objKeyAction";

// Runs the fixture's key action when a key reaches it.
class KeyAction : public Object {
 public:
  std::function<void()>* action = nullptr;
  void onKey(Key) override {
    // The key's value is ignored, and an empty action does nothing.
    if (action && *action) (*action)();
  }
};
}  // namespace

SceneFixture::SceneFixture(bool placeScreenObjects) {
  gfx();  // headless graphics for the art
  registerSceneKinds(runtime_);
  runtime_.registerKind<KeyAction>(kKeyAction);
  runtime_.registerKind<objLogoS>(kinds::objLogoS);
  registerPlainKinds(runtime_, {kinds::objFinalSprite});  // the picture, composed by hand
  Screen screen;
  screen.name = "scene";
  screen.width = 768;
  screen.height = 1280;
  if (placeScreenObjects) {
    screen.placements = {{kinds::objFinalSprite0, 0, 0, {}},
                         {kinds::objFinalSprite2, 0, 0, {}},
                         {kinds::objLogoS, 536, 820, {}}};
  }
  runtime_.addScreen(screen);
  runtime_.startScreen("scene");
  // The globals outlive a test, so they are reset before the shown row is written; the other order
  // would wipe the row.
  global = Globals{};
  global.vornarg2 = kRightRow;
  for (int i = 0; i < 3; ++i) global.vrn.set(kRightRow, 6 + i, kHair[i]);
  for (int i = 0; i < 4; ++i) global.cape.set(kRightRow, i, kBody[i]);
  runtime_.create<KeyAction>(kKeyAction, 0, 0)->action = &keyAction_;
  if (placeScreenObjects) {
    picture_ = runtime_.create(kinds::objFinalSprite, 128, 256);
    picture_->sprite = blankImage(768, 1280);
  }
}

ImageRef SceneFixture::blankImage(int w, int h) {
  SurfaceRef s = gfx().createSurface(w, h);
  gfx().pushTarget(s);
  gfx().clear(kBlack, 0);
  gfx().popTarget();
  return gfx().imageFromSurface(s, 0, 0, w, h, false, 0, 0);
}

void SceneFixture::inFrame(std::function<void()> action) {
  keyAction_ = std::move(action);
  runtime_.pressKey(Key::Space);
  runtime_.runFrame();
  // Dropped at once, because callers capture their locals by reference and a later key must not
  // run the action again.
  keyAction_ = nullptr;
}

Object& SceneFixture::one(std::string_view kind) {
  Object* o = runtime_.first(kind);
  if (!o) throw std::runtime_error("no " + std::string(kind));
  return *o;
}

objBG2& SceneFixture::showScene(const std::string& background, bool shown) {
  Object* made = nullptr;
  inFrame([&] { made = replaceBackgroundScene(runtime_, background, shown); });
  auto* scene = dynamic_cast<objBG2*>(made);
  if (!scene) throw std::runtime_error("no scene made");
  return *scene;
}

SceneInputs SceneFixture::inputs() const {
  SceneInputs in;
  // The top-left of a 768 x 1280 picture centred on (354, 520): x is 354 - 384 = -30, y is 520 -
  // 640 = -120.
  in.px = 768 / 2.0 - 30 - 768 / 2.0;
  in.py = 520 - 1280 / 2.0;
  in.roomWidth = 768;
  in.h6 = kHair[0];
  in.h7 = kHair[1];
  in.h8 = kHair[2];
  in.c2 = kBody[2];
  in.c3 = kBody[3];
  for (const std::string& name : sizedParts()) {
    // Art that cannot be found counts as 0 x 0.
    ImageRef image = gfx().art(name);
    in.sizes.push_back({name, {image ? image->width() : 0.0, image ? image->height() : 0.0}});
  }
  return in;
}

}  // namespace tv::testing
