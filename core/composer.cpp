#include "core/composer.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/composer_earlier.hpp"
#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/placement.hpp"
#include "core/roster.hpp"
#include "core/rules/drawing_order.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/kind_names.hpp"

// [SECTION] Art of the composition
// [SECTION] Layered drawing
// [SECTION] Rebuild: proxies, bars, reveal
// [SECTION] Kinds

namespace tv {

// [SECTION] Art of the composition --------------------------------------------

namespace {
ArtLookup& artLookup() {
  static ArtLookup lookup;
  return lookup;
}
}  // namespace

void setCompositionArt(ArtLookup lookup) {
  artLookup() = std::move(lookup);
}

ImageRef compositionArt(std::string_view name) {
  if (artLookup()) return artLookup()(name);
  return gfx().art(name);
}

void dumpCompositionState(const CompositionState& s, FieldWriter& out) {
  out.field("cm_main", static_cast<double>(s.cm_main));
  out.field("cm_belly", static_cast<double>(s.cm_belly));
  out.field("cm_shell", static_cast<double>(s.cm_shell));
  out.field("cm_color", static_cast<double>(s.cm_color));
  out.field("cm_xcolor", static_cast<double>(s.cm_xcolor));
  out.field("cm_eye", static_cast<double>(s.cm_eye));
  out.field("bald1", s.bald1);
  out.field("bald2", s.bald2);
  const std::pair<const char*, double> reals[] = {
      {"xoffset", s.xoffset},
      {"yoffset", s.yoffset},
      {"xsize", s.xsize},
      {"ysize", s.ysize},
      {"Txoffset", s.Txoffset},
      {"Tyoffset", s.Tyoffset},
      {"Txsize", s.Txsize},
      {"Tysize", s.Tysize},
      {"Wxoffset", s.Wxoffset},
      {"Wyoffset", s.Wyoffset},
      {"Wxsize", s.Wxsize},
      {"Wysize", s.Wysize},
      {"Cxoffset", s.Cxoffset},
      {"Cyoffset", s.Cyoffset},
      {"Cxsize", s.Cxsize},
      {"Cysize", s.Cysize},
      {"FHxoffset", s.FHxoffset},
      {"FHyoffset", s.FHyoffset},
      {"FHxsize", s.FHxsize},
      {"FHysize", s.FHysize},
      {"VRN1posSizeW", s.VRN1posSizeW},
      {"VRN1posOX", s.VRN1posOX},
      {"VRN1posOY", s.VRN1posOY},
      {"VRN1posSizeH", s.VRN1posSizeH},
      {"VRN2posSizeW", s.VRN2posSizeW},
      {"VRN2posOX", s.VRN2posOX},
      {"VRN2posOY", s.VRN2posOY},
      {"VRN2posSizeH", s.VRN2posSizeH},
  };
  for (const auto& [name, value] : reals) out.field(name, value);
  out.field("new_sprite0",
            s.new_sprite0 ? std::string_view(s.new_sprite0->name()) : std::string_view());
}

namespace {

// [SECTION] Layered drawing ---------------------------------------------------

// A frame of a character's row: nothing is drawn for a row outside the roster
// or a frame the image does not have.
bool drawableFrame(const ImageRef& image, int frame) {
  return image && frame >= 0 && frame < image->frameCount() && isRosterRow(frame + 1);
}

rules::DrawnPair drawnPair(const CompositionState& s) {
  rules::DrawnPair p;
  p.left = global.VRNNum1 + 1;
  p.right = global.VRNNum2 + 1;
  p.level = global.zerv;
  p.bald = {s.bald1, s.bald2};
  p.korvani = global.korvani;
  p.hair = {s.xoffset, s.yoffset, s.xsize, s.ysize};
  p.tail = {s.Txoffset, s.Tyoffset, s.Txsize, s.Tysize};
  p.wing = {s.Wxoffset, s.Wyoffset, s.Wxsize, s.Wysize};
  p.cape = {s.Cxoffset, s.Cyoffset, s.Cxsize, s.Cysize};
  p.facial = {s.FHxoffset, s.FHyoffset, s.FHxsize, s.FHysize};
  return p;
}

void drawLayers(std::span<const rules::Step> order, const Object& runner,
                const CompositionState& s) {
  Graphics& g = gfx();
  const rules::RoleColours colours{s.cm_main,  s.cm_belly,  s.cm_shell,
                                   s.cm_color, s.cm_xcolor, s.cm_eye};
  // The frames are decoded together first, not one by one as they are drawn.
  std::vector<rules::PlacedLayer> placed;
  std::vector<ArtFrame> frames;
  rules::eachLayer(order, drawnPair(s), [&](const rules::PlacedLayer& layer) {
    ImageRef image = compositionArt(layer.image);
    if (!drawableFrame(image, layer.frame)) return;
    placed.push_back(layer);
    frames.push_back({std::move(image), layer.frame});
  });
  g.prepareFrames(frames);
  std::vector<PlannedDraw> draws;
  draws.reserve(placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const rules::PlacedLayer& layer = placed[i];
    draws.push_back({frames[i].image, layer.frame, runner.x + layer.at.x, runner.y + layer.at.y,
                     layer.at.xscale, layer.at.yscale, 0, layer.alpha});
  }
  g.readyForDraws(draws);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const PlannedDraw& d = draws[i];
    g.drawImage(d.image, d.frame, d.x, d.y, d.xscale, d.yscale, d.angle,
                rules::tintColour(placed[i].tint, colours), d.alpha);
  }
}

}  // namespace

void composeLayers(std::span<const rules::Step> order, Object& runner, CompositionState& state) {
  Graphics& g = gfx();
  const int width = runner.runtime().roomWidth();
  const int height = runner.runtime().roomHeight();
  SurfaceRef surface = g.createSurface(width, height);
  g.pushTarget(surface);
  g.clear(makeColour(1, 0, 0), 0);
  g.setInterpolation(false);
  drawLayers(order, runner, state);
  g.setInterpolation(true);
  g.popTarget();
  state.new_sprite0 = g.imageFromSurface(surface, 0, 0, width, height, true, runner.x, runner.y);
  runner.sprite = state.new_sprite0;
  runner.image_index = 0;
  global.spritecheck = 1;
}

void drawResultLayers(const Object& runner, const CompositionState& state) {
  gfx().setInterpolation(false);
  drawLayers(rules::drawOrder(), runner, state);
  gfx().setInterpolation(true);
}

void scrDrawResult(Object& runner, CompositionState& state) {
  state.new_sprite0.reset();
  composeLayers(rules::drawOrder(), runner, state);
}

// [SECTION] Rebuild: proxies, bars, reveal ------------------------------------

double composerRestX() {
  return rt().roomWidth() / 2.0 - 256;
}
double composerRestY() {
  return rt().roomHeight() / 2.0 - 384;
}

namespace {

void makeProxy(const char* image, int frame, double px, double py, double xscale, double yscale) {
  Object* o = rt().create(kinds::objDummy, px, py);
  if (!o) return;
  ImageRef art = compositionArt(image);
  o->sprite = drawableFrame(art, frame) ? art : nullptr;
  o->image_index = frame;
  o->image_speed = 0;
  o->image_xscale = xscale;
  o->image_yscale = yscale;
}

// Layer proxies at scale 1 from the composer's position, as the layers lie.
void makeProxies(const Object& c, const CompositionState& s) {
  rt().destroyAll(kinds::objDummy);
  const int left = global.VRNNum1;
  const char* backHair = "sprBackHair";
  if (global.zerv == 1 && global.korvani != 1) backHair = "sprZerv1BackHair";
  if (global.zerv == 2) backHair = "sprZerv2BackHair";
  if (global.zerv == 3) backHair = "sprZerv3BackHair";
  makeProxy("sprBackLeftovers", global.VRNNum2, c.x, c.y, 1, 1);
  makeProxy(backHair, left, c.x + s.xoffset, c.y + s.yoffset, s.xsize, s.ysize);
  makeProxy("sprTails", left, c.x + s.Txoffset, c.y + s.Tyoffset, s.Txsize, s.Tysize);
  makeProxy("sprWings", left, c.x + s.Wxoffset, c.y + s.Wyoffset, s.Wxsize, s.Wysize);
  makeProxy("sprCapes", left, c.x + s.Cxoffset, c.y + s.Cyoffset, s.Cxsize, s.Cysize);
}

struct Bar {
  const char* image;
  double x, y;     // start
  int dx, dy;      // direction of travel
  double* record;  // the global that takes the stop position
  bool recordsX;
};

// A proxy with its collision box, which stays put while the bars move.
struct Proxy {
  const Object* object;
  double left, top, right, bottom;
};

std::vector<Proxy> proxiesOf(const std::vector<Object*>& objects) {
  std::vector<Proxy> proxies;
  for (const Object* p : objects) {
    Proxy q{p, 0, 0, 0, 0};
    if (!p->removed() && p->bbox(q.left, q.top, q.right, q.bottom)) proxies.push_back(q);
  }
  return proxies;
}

// What a bar at (px, py) meets of the proxies: nothing, only their boxes, or
// a mask. The mask test runs only where the boxes meet: where they do not, it
// finds no overlap from the same boxes.
enum class Meets { Nothing, BoxOnly, Mask };

bool boxMeetsProxy(double l, double t, double r, double b, const Proxy& p) {
  return std::max(l, p.left) < std::min(r, p.right) && std::max(t, p.top) < std::min(b, p.bottom);
}

Meets meetsProxy(const Object& bar, double px, double py, const std::vector<Proxy>& proxies) {
  double l = 0, t = 0, r = 0, b = 0;
  if (!bar.bboxAt(px, py, l, t, r, b)) return Meets::Nothing;
  Meets meets = Meets::Nothing;
  for (const Proxy& p : proxies) {
    if (!boxMeetsProxy(l, t, r, b, p)) continue;
    if (bar.overlapsAt(px, py, *p.object)) return Meets::Mask;
    meets = Meets::BoxOnly;
  }
  return meets;
}

bool hitsProxy(const Object& bar, double px, double py, const std::vector<Proxy>& proxies) {
  return meetsProxy(bar, px, py, proxies) == Meets::Mask;
}

// Whether no place from (ax, ay) to (bx, by), along one axis, meets a
// proxy's box: a bar's box edges move with it monotonically, so the boxes at
// the two ends hold every box between them. A bar without a box meets nothing.
bool sweepMeetsNoProxy(const Object& bar, double ax, double ay, double bx, double by,
                       const std::vector<Proxy>& proxies) {
  double al = 0, at = 0, ar = 0, ab = 0, bl = 0, bt = 0, br = 0, bb = 0;
  if (!bar.bboxAt(ax, ay, al, at, ar, ab) || !bar.bboxAt(bx, by, bl, bt, br, bb)) return true;
  const double l = std::min(al, bl), t = std::min(at, bt);
  const double r = std::max(ar, br), b = std::max(ab, bb);
  return std::none_of(proxies.begin(), proxies.end(),
                      [&](const Proxy& p) { return boxMeetsProxy(l, t, r, b, p); });
}

// Unit steps of (dx, dy) from the bar's place, at most `limit`, while the step
// after meets no proxy. Runs of steps whose sweep meets no proxy's box are
// taken at once, and where boxes meet, one step at a time; the places are
// whole or half units, so the sums are exact.
int freeSteps(const Object& bar, int dx, int dy, int limit, const std::vector<Proxy>& proxies) {
  const double x0 = bar.x, y0 = bar.y;
  int done = 0, run = 64;
  while (done < limit) {
    run = std::min(run, limit - done);
    if (run > 1) {
      if (sweepMeetsNoProxy(bar, x0 + (done + 1) * dx, y0 + (done + 1) * dy, x0 + (done + run) * dx,
                            y0 + (done + run) * dy, proxies)) {
        done += run;
        run *= 2;
      } else {
        run /= 2;
      }
      continue;
    }
    const Meets meets = meetsProxy(bar, x0 + (done + 1) * dx, y0 + (done + 1) * dy, proxies);
    if (meets == Meets::Mask) break;
    ++done;
    run = meets == Meets::Nothing ? 2 : 1;
  }
  return done;
}

// Each bar moves only if, one unit right of its start, it meets no proxy;
// then in unit steps until one more step would meet one, at most to the
// room's far edge.
void measureBox() {
  Runtime& r = rt();
  r.destroyAll(kinds::objBars);
  const double w = r.roomWidth();
  const double h = r.roomHeight();
  const Bar bars[] = {
      {kBarVertical, 0, 500, 1, 0, &global.bx, true},
      {kBarVertical, w, 500, -1, 0, &global.bw, true},
      {kBarHorizontal, w / 2, h, 0, -1, &global.bh, false},
      {kBarHorizontal, w / 2, 0, 0, 1, &global.by, false},
  };
  const std::vector<Proxy> proxies = proxiesOf(r.all(kinds::objDummy));
  for (const Bar& b : bars) {
    Object* bar = r.create(kinds::objBars, b.x, b.y);
    if (!bar) continue;
    bar->sprite = compositionArt(b.image);
    bar->image_speed = 0;
    double travel = 0;
    if (b.dx > 0) travel = w - b.x;
    if (b.dx < 0) travel = b.x;
    if (b.dy > 0) travel = h - b.y;
    if (b.dy < 0) travel = b.y;
    if (!hitsProxy(*bar, b.x + 1, b.y, proxies)) {
      const int steps = freeSteps(*bar, b.dx, b.dy, static_cast<int>(travel), proxies);
      bar->x += steps * b.dx;
      bar->y += steps * b.dy;
    }
    *b.record = b.recordsX ? bar->x : bar->y;
  }
}

void startReveal(const Object& c) {
  Runtime& r = rt();
  r.createIfRegistered(kinds::objZervSpin, 256, 256);
  r.createIfRegistered(kinds::objZervGlow, c.x + 256, c.y + 256);
  r.createIfRegistered(kinds::objBlueCharCover, c.x, c.y);
  r.createIfRegistered(kinds::objBlueChar, c.x, c.y);
  for (std::string_view kind : {kinds::objBlueChar, kinds::objBlueCharCover}) {
    r.each(kind, [&](Object& o) {
      o.x = c.x;
      o.y = c.y;
    });
  }
  for (std::string_view kind : {kinds::objBlueCharCover, kinds::objZervSpin, kinds::objZervGlow}) {
    r.each(kind, [](Object& o) { o.visible = true; });
  }
}

// Every yellow silhouette shows the new picture, back up from where the tight
// glow's snapshot lowered it.
void retargetSilhouettes(const CompositionState& s) {
  for (std::string_view kind : {kinds::objYellowChar, kinds::objYellowCover}) {
    rt().each(kind, [&](Object& o) {
      o.visible = true;
      o.sprite = s.new_sprite0;
      o.y -= 200;
    });
  }
}

void putNotice() {
  const double w = rt().roomWidth();
  const double h = rt().roomHeight();
  Object* notice = rt().create(kinds::objBadSprite, w / 2, h / 2 - 100);
  if (notice) notice->image_index = global.badsprite == 1 ? 0 : 1;
}

void placeAtRest(Object& c) {
  c.x = composerRestX();
  c.y = composerRestY();
}

}  // namespace

void startComposition(CompositionState& state) {
  global.VRNNum1 = 5;
  global.VRNNum2 = 1;
  state.cm_main = state.cm_belly = state.cm_shell = kBlack;
  state.cm_color = state.cm_xcolor = state.cm_eye = kBlack;
  scrCalcHeadPos(state);
  scrCalcOtherPos(state);
}

// [SECTION] Kinds -------------------------------------------------------------

void objFinalSprite::setUp(double scale) {
  // Already at the rest place, so that the first picture is drawn where every
  // later one is and no part of it falls off the surface's top or left edge.
  placeAtRest(*this);
  image_xscale = image_yscale = scale;
  scrOtherPositioners();
  scrColours();
  scrHairMask();
  scrHeadMask();
  startComposition(comp);
}

void objFinalSprite::onCreate() {
  setUp(2);
}

void objFinalSprite::recompose() {
  scrSortColors(comp);
  scrCalcHeadPos(comp);
  scrCalcOtherPos(comp);
  scrOtherPositioners();
  scrDrawResult(*this, comp);
}

void objFinalSprite::onNotify(int n) {
  if (n != 0) return;
  scrColours();
  recompose();
  if (global.badsprite != 0) {
    putNotice();
    return;
  }
  placeAtRest(*this);
  image_xscale = image_yscale = 2;
  makeProxies(*this, comp);
  measureBox();
  if (global.zerv == 0) startReveal(*this);
  retargetSilhouettes(comp);
}

void objFinalSprite::onEndStep() {
  placeAtRest(*this);
  image_xscale = image_yscale = 2;
  visible = global.badsprite != 1 && global.badsprite != 2;
  depth = kDepthPicture.at(runtime().exists(kinds::objOverlay));
}

void objFinalSprite::onDraw() {
  const PlainDrawing d = drawing();
  if (d.image) gfx().drawImage(d.image, d.frame, d.x, d.y, d.scale, d.scale, 0, kWhite, 1);
}

void objFinalSprite::onDestroy() {
  comp.new_sprite0.reset();
  sprite.reset();
}

void objFinalSprite::dumpFields(FieldWriter& out) const {
  dumpCompositionState(comp, out);
}

namespace {

// Layer proxies: solid and unseen; the bars stop at them.
class objDummy : public Object {
 public:
  void onCreate() override {
    solid = true;
    visible = false;
    image_speed = 0;
  }
};

// Measuring bars: unseen.
class objBars : public Object {
 public:
  void onCreate() override {
    visible = false;
    image_speed = 0;
  }
};

// Notice picture of a same-character (frame 0) or look-alike pair (frame 1).
class objBadSprite : public Object {
 public:
  void onCreate() override {
    sprite = compositionArt(kNoticeImage);
    image_speed = 0;
    depth = -500;
  }
};

}  // namespace

void registerComposerKinds(Runtime& runtime) {
  runtime.registerKind<objFinalSprite>(kinds::objFinalSprite);
  runtime.registerKind<objFinalSprite_new>(kinds::objFinalSprite_new);
  runtime.registerKind<objDummy>(kinds::objDummy);
  runtime.registerKind<objBars>(kinds::objBars);
  runtime.registerKind<objBadSprite>(kinds::objBadSprite);
}

}  // namespace tv
