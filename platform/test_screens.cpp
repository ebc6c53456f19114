/*
 * Builds a small screen that exercises the runtime: pointer, taps, keys, animation, alarms,
 * friction and custom drawing. Registration first draws the shared pictures, then registers the
 * object kinds and adds a screen that places them. Each object picks its picture from the shared
 * set when it is created, so registration has to come before any of them exists, and the graphics
 * must be open by then. The counters the objects keep are reported through dumpFields, where a
 * state dump can show what reached them.
 */
#include "platform/test_screens.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/graphics.hpp"
#include "platform/kind_names.hpp"
#include "platform/runtime.hpp"

namespace tv {

namespace {

struct TestArt {
  ImageRef pointer;  // 4 x 4
  ImageRef button;   // 128 x 128
  ImageRef strip;    // 4 frames of 64 x 64
};

TestArt& art() {
  static TestArt a;
  return a;
}

// The clear fills the new surface because it is the target between pushTarget and popTarget, which
// have to stay paired. `xo` and `yo` are passed on with the image; the callers give half its size.
ImageRef flatImage(int w, int h, Colour c, double xo, double yo) {
  Graphics& g = gfx();
  SurfaceRef s = g.createSurface(w, h);
  g.pushTarget(s);
  g.clear(c, 1);
  g.popTarget();
  return g.imageFromSurface(s, 0, 0, w, h, false, xo, yo);
}

// Four frames side by side, each in its own colour, loaded as one image.
ImageRef stripImage() {
  Graphics& g = gfx();
  SurfaceRef s = g.createSurface(256, 64);
  g.pushTarget(s);
  g.clear(kBlack, 0);
  const Colour colours[4] = {makeColour(230, 40, 40), makeColour(40, 200, 40),
                             makeColour(40, 80, 230), makeColour(230, 200, 40)};
  for (int i = 0; i < 4; ++i) {
    // Each 64-pixel frame keeps a transparent margin around its square: for i = 1 the square runs
    // from x = 72 to 119 inside the frame from 64 to 127.
    g.drawRect(64.0 * i + 8, 8, 64.0 * i + 55, 55, colours[i], 1);
  }
  g.popTarget();
  std::error_code ec;
  // The picture goes through a file because loadPng is what cuts it into four frames. The address
  // in the name helps to keep processes running at the same time from sharing one file.
  const auto path =
      std::filesystem::temp_directory_path(ec) /
      ("tv-runtime-strip-" + std::to_string(reinterpret_cast<std::uintptr_t>(&art())) + ".png");
  ImageRef image;
  // If saving fails, the returned reference stays empty and the set-up goes on without the strip.
  if (g.saveSurfacePng(s, 0, 0, 256, 64, path.string())) {
    image = g.loadPng(path.string(), 4, 32, 32);
  }
  // The error code version does not throw if the file was not written.
  std::filesystem::remove(path, ec);
  return image;
}

const char* keyName(Key k) {
  // Shared buffer for letters and digits: the next such call overwrites the text, so a caller must
  // copy it, as TestButton::onKey does by assigning it to a string.
  static char letter[2] = {0, 0};
  switch (k) {
    case Key::None:
      return "none";
    case Key::Back:
      return "back";
    case Key::Space:
      return "space";
    case Key::Ctrl:
      return "ctrl";
    case Key::Right:
      return "right";
    case Key::Left:
      return "left";
    case Key::Up:
      return "up";
    case Key::Down:
      return "down";
  }
  // Keys without a case above carry their character as their value, so the cast gives the name
  // directly; the second element stays zero and ends the string.
  letter[0] = static_cast<char>(k);
  return letter;
}

// The pointer object: follows the pointer at the end of every frame.
class TestMouse : public Object {
 public:
  void onCreate() override {
    sprite = art().pointer;
    box_collision = true;
    depth = -1000;
  }
  void onEndStep() override {
    x = runtime().pointer().x;
    y = runtime().pointer().y;
  }
};

// A button counting taps, presses, releases and keys.
class TestButton : public Object {
 public:
  void onCreate() override {
    sprite = art().button;
    box_collision = true;
  }
  void onTap() override {
    ++taps_;
    // Odd counts tint the button and even ones restore it, so each tap is visible in a shot:
    // tinted after 1, plain after 2.
    image_blend = taps_ % 2 == 1 ? makeColour(255, 160, 160) : kWhite;
  }
  void onGlobalPress() override { ++presses_; }
  void onGlobalRelease() override { ++releases_; }
  void onKey(Key k) override {
    ++keys_;
    lastKey_ = keyName(k);
  }
  void dumpFields(FieldWriter& w) const override {
    w.field("taps", taps_);
    w.field("presses", presses_);
    w.field("releases", releases_);
    w.field("keys", keys_);
    w.field("lastkey", lastKey_);
  }

 private:
  int taps_ = 0, presses_ = 0, releases_ = 0, keys_ = 0;
  std::string lastKey_;
};

// An animated object counting the ends of its animation.
class TestSpinner : public Object {
 public:
  void onCreate() override {
    sprite = art().strip;
    image_speed = 0.5;
    image_angle = 15;
  }
  void onAnimationEnd() override { ++loops_; }
  void dumpFields(FieldWriter& w) const override { w.field("loops", loops_); }

 private:
  int loops_ = 0;
};

// Slides right and comes to rest by friction; its alarm counts frames.
class TestMover : public Object {
 public:
  void onCreate() override {
    sprite = art().strip;
    image_speed = 0;
    hspeed = 12;
    friction = 1;
    alarm[0] = 10;
  }
  void onAlarm(int) override {
    ++alarms_;
    // Setting the alarm again lets the count go on growing over the run instead of stopping at
    // one.
    alarm[0] = 10;
  }
  void dumpFields(FieldWriter& w) const override { w.field("alarms", alarms_); }

 private:
  int alarms_ = 0;
};

// Own draw step, in front of everything else: a framed rectangle.
class TestPanel : public Object {
 public:
  void onCreate() override { depth = -100; }
  bool hasDraw() const override { return true; }
  void onDraw() override {
    // The translucent fill is drawn first so that the opaque frame lies on top of it.
    gfx().drawRect(x - 100, y - 20, x + 100, y + 20, makeColour(20, 20, 20), 0.7);
    gfx().drawRect(x - 100, y - 20, x + 100, y + 20, kWhite, 1, true);
  }
};

}  // namespace

void registerRuntimeTestScreens(Runtime& runtime) {
  TestArt& a = art();
  // The pictures are made once per process and shared by later runtimes, while the kinds and the
  // screen below are registered for each runtime passed in. The button picture stands for the
  // whole set.
  if (!a.button) {
    a.pointer = flatImage(4, 4, kWhite, 2, 2);
    a.button = flatImage(128, 128, makeColour(60, 160, 90), 64, 64);
    a.strip = stripImage();
  }
  // A pointer kind the program has already named is used on the test screen too. TestMouse is
  // registered under that name if no class is, so a program's own pointer class is not replaced.
  if (runtime.pointerKind().empty()) runtime.setPointerKind(kinds::rtPointer);
  const std::string pointer = runtime.pointerKind();
  if (!runtime.isRegistered(pointer)) runtime.registerKind<TestMouse>(pointer);
  runtime.registerKind<TestButton>(kinds::rtButton);
  runtime.registerKind<TestSpinner>(kinds::rtSpinner);
  runtime.registerKind<TestMover>(kinds::rtMover);
  runtime.registerKind<TestPanel>(kinds::rtPanel);
  Screen s;
  s.name = "runtime_test";
  s.background = makeColour(30, 30, 60);
  s.placements = {{pointer, 0, 0, {}},
                  {kinds::rtButton, 384, 640, {}},
                  {kinds::rtSpinner, 200, 300, {}},
                  {kinds::rtSpinner, 560, 300, {}},
                  {kinds::rtMover, 100, 1000, {}},
                  {kinds::rtPanel, 384, 120, {}}};
  runtime.addScreen(std::move(s));
}

}  // namespace tv
