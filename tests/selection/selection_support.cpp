/*
 * Builds a main screen in the test process and drives it frame by frame. The constructor prepares
 * the graphics, the seed and the kinds before the screen starts, then applies the wanted pair and
 * waits for its reveal. Taps spend two frames each, and openList() builds on them. The object
 * lookups that return a reference search the runtime at each call and throw when nothing matches.
 */
#include "selection/selection_support.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/program.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "selection/letters.hpp"
#include "selection/picks.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::testing {

Graphics& testGraphics() {
  static std::unique_ptr<Graphics> graphics = [] {
    GraphicsOptions options;
    options.headless = true;
    std::string error;
    auto g = Graphics::open(options, error);
    if (!g) throw std::runtime_error("no headless graphics: " + error);
    return g;
  }();
  return *graphics;
}

MainRun::MainRun(int left, int right, unsigned long long seed) {
  testGraphics();
  // The seed is set before the program is set up and the screen starts, so the random first pair
  // is already drawn from it.
  forceSeed(seed);
  runtime_ = std::make_unique<Runtime>();
  setupProgram(*runtime_);
  // Flags by existence that tests raise by hand.
  registerPlainKinds(*runtime_,
                     {kinds::objDarkOverlay, kinds::objDarkOverlayQ, kinds::objBGSelect});
  runtime_->startScreen("main");
  // Both sides must be above 0: MainRun(12) leaves right at 0 and so keeps the random first pair.
  if (left > 0 && right > 0) {
    applyPair(left, right);
    settle();
  }
}

// The applied pair and count4ad are not written here; they follow from the notification. The
// reveal can still stand on return, so call settle() before tapping a guarded button.
void MainRun::applyPair(int left, int right) {
  auto* globals = runtime_->first<PairRunner>(kinds::objGLOBALS);
  if (!globals) throw std::runtime_error("no objGLOBALS");
  globals->vorn1 = left;
  globals->vorn2 = right;
  global.vorn1 = left;
  global.vorn2 = right;
  runtime_->notify(kinds::objGLOBALS, 0);
}

MainRun::~MainRun() {
  runtime_.reset();  // before the working folder goes
}

void MainRun::run(int n) {
  for (int i = 0; i < n; ++i) {
    if (drawing) {
      runtime_->runFrame();
    } else {
      runtime_->runFrameLogic();
    }
  }
}

void MainRun::settle() {
  for (int i = 0; i < 300; ++i) {
    if (!runtime_->exists(kinds::objDarkOverlay) && !runtime_->exists(kinds::objDarkOverlayQ))
      return;
    run();
  }
  throw std::runtime_error("the screen did not settle");
}

void MainRun::tap(Point p) {
  move(p.x, p.y);
  press();
  run();
  release();
  run();
}

void MainRun::openList(Side side) {
  const long start = runtime_->frame();
  tap(side == Side::Left ? kLeftPickerClosed : kRightPickerClosed);
  // With the two frames of the tap this makes 10 frames for the left list and 9 for the right. A
  // tap given at frame 10 thus has the left list open after frame 19.
  run(side == Side::Left ? 8 : 7);
  ASSERT_EQ(list(side).open, kOpen) << "tapped at frame " << start;
}

objScroll& MainRun::list(Side side) {
  auto* l = runtime_->first<objScroll>(sideNames(side).list);
  if (!l) throw std::runtime_error("no list");
  return *l;
}

Object& MainRun::picker(Side side) {
  Object* p = runtime_->first(sideNames(side).picker);
  if (!p) throw std::runtime_error("no picker");
  return *p;
}

objScrollBar& MainRun::row(Side side, int entry) {
  for (Object* o : runtime_->all(sideNames(side).row)) {
    auto* r = dynamic_cast<objScrollBar*>(o);
    if (r && r->ynum == entry) return *r;
  }
  throw std::runtime_error("no row");
}

Point MainRun::rowPoint(Side side, int entry) {
  const objScroll& l = list(side);
  return {l.x + 200, l.y + kRowPitch * entry + 27};
}

Object& MainRun::letter(char c) {
  for (Object* o : runtime_->all(kinds::objABCButton)) {
    // The image index is the letter's place from 0, so 'C' matches 2; c must be a capital.
    if (static_cast<int>(o->image_index) == c - 'A') return *o;
  }
  throw std::runtime_error("no letter");
}

// Only valid while a list is fully open, since x is otherwise left at 0. With the left list open,
// 'P' is number 16, so column 1 and k = 3, which gives (660, 482).
Point MainRun::letterPoint(char c) {
  const int number = c - 'A' + 1;
  const int column = number <= 13 ? 0 : 1;
  const int k = column == 0 ? number : number - 13;
  double x = 0;
  if (list(Side::Left).open == kOpen) x = column == 0 ? 550 : 630;
  if (list(Side::Right).open == kOpen) x = column == 0 ? 90 : 170;
  return {x + 30, 280.0 + 60 * k + 22};
}

int MainRun::sceneLayouts() {
  auto* scene = runtime_->first<objBG2>(kinds::objBG2);
  // -1 marks a missing scene, which differs from a scene that has run no layout.
  return scene ? scene->layouts : -1;
}

Rgba MainRun::pixel(int x, int y) {
  return gfx().readPixel(nullptr, x, y);
}

}  // namespace tv::testing
