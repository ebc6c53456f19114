/*
 * Runs the live composition steps on a viewer's own state and shows the result, with a glow and a
 * pointer-following copy beside it. Keys change the shared globals, and the viewer then recomputes
 * from them. The glow and the copy are made from a snapshot taken at their creation, so an
 * objFResult viewer must exist before them, and later changes to the viewer do not reach them.
 */
#include "tools/viewers.hpp"

#include <string>

#include "core/composer.hpp"
#include "core/globals.hpp"
#include "core/placement.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/picture_snapshot.hpp"
#include "tools/kind_names.hpp"

namespace tv {

namespace {

// One more frame index, wrapped to the first row after the last.
int nextIndex(int index) {
  // The index counts from zero and the rows from one: if the last row were 10, index 8 would go to
  // 9 and index 9 back to 0.
  return index + 2 > kLastRow ? 0 : index + 1;
}

// The viewer's draw step on a transparent view-sized surface, the background
// made transparent, the origin at the viewer's position; null without one.
ImageRef viewerSnapshot(Runtime& r) {
  Object* viewer = r.first(kinds::objFResult);
  if (viewer == nullptr) return nullptr;
  SnapshotSpec spec;
  spec.surfaceWidth = r.roomWidth();
  spec.surfaceHeight = r.roomHeight();
  spec.clear = kWhite;
  spec.regionWidth = r.roomWidth();
  spec.regionHeight = r.roomHeight();
  spec.removeBackground = true;
  spec.xorigin = viewer->x;
  spec.yorigin = viewer->y;
  return snapshotObject(*viewer, spec);
}

// "#" and the new index.
void logStep(int index) {
  std::string line = std::to_string(index);
  line.insert(line.begin(), '#');
  logLine(line);
}

void loadTables() {
  scrColours();
  scrHairMask();
  scrHeadMask();
}

}  // namespace

void TestViewer::onCreate() {
  image_xscale = image_yscale = 2;  // drawn, and touched, at twice the art's size
  // The two kinds differ in order: the newer one clears zerv and runs the positioners before the
  // composition starts, the older one keeps zerv and runs them afterwards.
  if (newer_) {
    global.zerv = 0;
    scrOtherPositioners();
  }
  loadTables();
  startComposition(comp);
  if (!newer_) scrOtherPositioners();
}

// Updates comp in place after a change of the globals; the tables are not loaded again and the
// composition is not restarted.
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
    // Cycles 0, 1, 2, 3 and back to 0.
    global.zerv = global.zerv < 3 ? global.zerv + 1 : 0;
  } else if (key == Key::Right) {
    global.VRNNum2 = nextIndex(global.VRNNum2);
    logStep(global.VRNNum2);
    // The glow was made from a snapshot of the earlier pair, so it is removed.
    r.destroyAll(newer_ ? kinds::EngineGlow : kinds::object2);
  } else if (key == Key::Up) {
    global.VRNNum1 = nextIndex(global.VRNNum1);
    logStep(global.VRNNum1);
  } else if (key == Key::Space && !newer_) {
    const double w = r.roomWidth(), h = r.roomHeight();
    struct Mover {
      double x, y, direction;
    };
    // One mover from the middle of each side, heading inward: in an 800 by 600 room they start at
    // (-32, 300), (800, 300), (400, 600) and (400, -32).
    const Mover movers[] = {{-32, h / 2, 0}, {w, h / 2, 180}, {w / 2, h, 90}, {w / 2, -32, 270}};
    for (const Mover& m : movers) {
      if (Object* o = r.create(kinds::object10, m.x, m.y)) o->setMotion(m.direction, 10);
    }
    // The movers change nothing in the composition, so the recompute below is skipped.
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

void object2::onCreate() {
  Runtime& r = runtime();
  snapshot = viewerSnapshot(r);
  global.ccolor = 46;
  global.asize = 14;
  const Object* viewer = r.first(kinds::objFResult);
  // Without a viewer the object stays but has no sprite, and onDraw then does nothing.
  if (!snapshot || viewer == nullptr) return;
  // Uses asize as set above, so the step is 0.6 / 14, about 0.043.
  const AuraRings rings{global.asize, 0.6 / global.asize, 0.1, auraColour()};
  const SurfaceRef surface = drawAuraRings(snapshot, rings, r.roomWidth(), r.roomHeight());
  glow = imageOfRegion(surface, r.roomWidth(), r.roomHeight(), false, 0, 0);
  sprite = glow;
  image_speed = 0;
  // The snapshot already holds the viewer's picture at its drawn size.
  x = viewer->x;
  y = viewer->y;
  depth = viewer->depth + 2;
}

void object2::onDraw() {
  if (!sprite) return;
  Graphics& g = gfx();
  const Colour c = auraColour();
  g.drawImageFlat(sprite, 0, x, y, image_xscale, image_yscale, 0, c, 1);
  g.setBlend(BlendMode::Add);
  g.drawImage(sprite, 0, x, y, image_xscale, image_yscale, 0, c, 1);
  // Blending must go back to normal, or whatever is drawn next would be added too.
  g.setBlend(BlendMode::Normal);
}

void object2::onDestroy() {
  // glow and sprite refer to the same image, so both must be reset to let it go.
  snapshot.reset();
  glow.reset();
  sprite.reset();
}

void object8::onCreate() {
  sprite = viewerSnapshot(runtime());
  image_speed = 0;
}

void object8::onStep() {
  // The snapshot's origin is the viewer's position, so that point of the picture sits under the
  // pointer.
  x = runtime().pointer().x;
  y = runtime().pointer().y;
}

void registerViewerKinds(Runtime& runtime) {
  runtime.registerKind<object2>(kinds::object2);
  runtime.registerKind<object8>(kinds::object8);
  runtime.registerKind(kinds::objFResult, [] { return std::make_unique<TestViewer>(false); });
  runtime.registerKind(kinds::objFResult_new, [] { return std::make_unique<TestViewer>(true); });
}

}  // namespace tv
