#include "tools/viewers.hpp"

#include <string>

#include "core/composer.hpp"
#include "core/globals.hpp"
#include "core/placement.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "tools/kind_names.hpp"

namespace tv {

namespace {

// One more frame index, wrapped to the first row after the last.
int nextIndex(int index) {
  return index + 2 > kLastRow ? 0 : index + 1;
}

void loadTables() {
  scrColours();
  scrHairMask();
  scrHeadMask();
}

}  // namespace

void TestViewer::onCreate() {
  image_xscale = image_yscale = 2;  // drawn, and touched, at twice the art's size
  if (newer_) {
    global.zerv = 0;
    scrOtherPositioners();
  }
  loadTables();
  global.VRNNum1 = 5;
  global.VRNNum2 = 1;
  comp.cm_main = comp.cm_belly = comp.cm_shell = kBlack;
  comp.cm_color = comp.cm_xcolor = comp.cm_eye = kBlack;
  scrCalcHeadPos(comp);
  scrCalcOtherPos(comp);
  if (!newer_) scrOtherPositioners();
}

void TestViewer::recompute() {
  scrZervOnChecker();
  scrSortColors(comp);
  scrCalcHeadPos(comp);
  scrCalcOtherPos(comp);
  scrOtherPositioners();
}

void TestViewer::onNotify(int n) {
  if (n == 0) recompute();
}

void TestViewer::onKey(Key key) {
  Runtime& r = runtime();
  if (key == letterKey('s')) {
    global.zerv = global.zerv < 3 ? global.zerv + 1 : 0;
  } else if (key == Key::Right) {
    global.VRNNum2 = nextIndex(global.VRNNum2);
    logLine("#" + std::to_string(global.VRNNum2));
    r.destroyAll(newer_ ? kinds::EngineGlow : kinds::object2);
  } else if (key == Key::Up) {
    global.VRNNum1 = nextIndex(global.VRNNum1);
    logLine("#" + std::to_string(global.VRNNum1));
  } else if (key == Key::Space && !newer_) {
    const double w = r.roomWidth(), h = r.roomHeight();
    struct Mover {
      double x, y, direction;
    };
    const Mover movers[] = {{-32, h / 2, 0}, {w, h / 2, 180}, {w / 2, h, 90}, {w / 2, -32, 270}};
    for (const Mover& m : movers) {
      if (Object* o = r.create(kinds::object10, m.x, m.y)) o->setMotion(m.direction, 10);
    }
    return;
  } else if (key == Key::Ctrl && !newer_) {
    global.capswitch = global.capswitch == 0 ? 1 : 0;
    logLine("capswitch=" + std::to_string(global.capswitch));
    r.destroyAll(kinds::object2);
  } else {
    return;
  }
  recompute();
}

void TestViewer::onDraw() {
  scrDrawResult(*this, comp);
  if (sprite) gfx().drawImage(sprite, 0, x, y, image_xscale, image_yscale);
}

void TestViewer::onDestroy() {
  comp.new_sprite0.reset();
  sprite.reset();
}

void TestViewer::dumpFields(FieldWriter& w) const {
  dumpCompositionState(comp, w);
}

void registerViewerKinds(Runtime& runtime) {
  runtime.registerKind(kinds::objFResult, [] { return std::make_unique<TestViewer>(false); });
  runtime.registerKind(kinds::objFResult_new, [] { return std::make_unique<TestViewer>(true); });
}

}  // namespace tv
