/*
 * Builds and lays out the background scene: the background image, copies of the composed picture,
 * cover parts, effects and the logo's height. replaceBackgroundScene() removes the old scene and
 * creates objBG2, whose onCreate() moves the existing copies out of view and sets an alarm; that
 * alarm, or notification 0, runs layout(). layout() first removes what an earlier run made, sets
 * default places, and then applies the row of kRows named after the shown image. Its steps depend
 * on their order, since parts give sizes to the copies and the effects take the places where the
 * copies end up.
 */
#include "scene/background_scene.hpp"

#include <array>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_copies.hpp"
#include "share/kind_names.hpp"

// [SECTION] The background table
// [SECTION] objBG2

namespace tv {

// [SECTION] The background table ----------------------------------------------

namespace {

using T = SceneTerms;
constexpr Colour kCyan = makeColour(0, 255, 255);

// Copy of slot 0 at a fixed place and scale.
constexpr SceneCopy copy0At(double x, double y, double xscale, double yscale, Colour tint = kWhite,
                            double alpha = 1) {
  // The place is made of constant terms alone, so neither the picture nor the room moves this
  // copy. A negative xscale mirrors the image.
  SceneCopy c;
  c.kind = kinds::objFinalSprite0;
  c.place = true;
  c.x = T{.k = x};
  c.y = T{.k = y};
  c.scale = true;
  c.xscale = xscale;
  c.yscale = yscale;
  c.tint = tint;
  c.alpha = alpha;
  return c;
}

// Copy of slot 0 placed by terms.
constexpr SceneCopy copy0By(SceneTerms x, SceneTerms y, double xscale, double yscale) {
  SceneCopy c = copy0At(0, 0, xscale, yscale);
  c.x = x;
  c.y = y;
  return c;
}

// Copy of slot 0 moved from P.
constexpr SceneCopy copy0Moved(double dx, double dy, bool scale, double s, Colour tint = kWhite,
                               double alpha = 1) {
  SceneCopy c = copy0By(T{.k = dx, .p = 1}, T{.k = dy, .p = 1}, s, s);
  // With `scale` false the copy keeps the scale 1 that layout() passes on from the picture, and
  // `s` has no effect.
  c.scale = scale;
  c.tint = tint;
  c.alpha = alpha;
  return c;
}

// Overrides the depth a slot-0 copy takes from the picture, which layout() sets to 0.
constexpr SceneCopy withDepth(SceneCopy c, int depth) {
  c.depth = true;
  c.depthValue = depth;
  return c;
}

// Copy of slot 0 left at P, hidden, with an optional scale.
constexpr SceneCopy copy0Hidden(bool scale) {
  SceneCopy c;
  c.kind = kinds::objFinalSprite0;
  c.scale = scale;
  c.hide = true;
  return c;
}

// Copy of slot 2 showing its holder.
constexpr SceneCopy copy2At(double x, double y, double xscale, double yscale) {
  SceneCopy c = copy0At(x, y, xscale, yscale);
  c.kind = kinds::objFinalSprite2;
  c.image = "sprFspriteHold2";
  return c;
}

// The part is created at the row's place for the background, and as `sizesTerms` is set its image
// size can feed the pw and ph terms of the copies.
constexpr ScenePart part(const char* image, PartDepth rule, int depth, SceneHold hold) {
  ScenePart p;
  p.kind = kinds::objBackPart1;
  p.image = image;
  p.atBackground = true;
  p.depthRule = rule;
  p.depth = depth;
  p.hold = hold;
  p.sizesTerms = true;
  return p;
}

// Unlike part(), this takes a fixed place and its own scale, and a null image keeps the one the
// kind starts with.
constexpr ScenePart madeAt(std::string_view kind, const char* image, double x, double y,
                           double xscale, double yscale, SceneHold hold) {
  ScenePart p;
  p.kind = kind;
  p.image = image;
  p.x = x;
  p.y = y;
  p.xscale = xscale;
  p.yscale = yscale;
  p.hold = hold;
  return p;
}

constexpr SceneCopy kNoCopy{};
// An empty kind ends the list of parts in layout(), so this may stand only after the real ones.
constexpr ScenePart kNoPart{};

// background image, background place (x, y), scale and depth; the slot-0
// copy; the slot-2 copy; what the row makes; flags.
// clang-format off
const SceneRow kRows[] = {
    {"sprZoomBack01", 0, 254, 1, 0,
     copy0At(18, 199, 1.5, 1.5), kNoCopy, {}},
    {"sprTornyOPBack01", 0, 304, 1, 100,
     withDepth(copy0At(280, 504, -0.6, 0.6), -2), withDepth(copy2At(450, 504, 0.6, 0.6), -2),
     {madeAt(kinds::objFinalSprite3, "sprFspriteHold3", 430, 404, 0.35, 0.35, SceneHold::None),
      madeAt(kinds::objFinalSprite4, "sprFspriteHold4", 210, 404, -0.35, 0.35, SceneHold::Target2),
      kNoPart}},
    {"sprPellorBack01", 0, 304, 1, 100,
     copy0At(660, 324, 0.25, 0.25, kCyan, 0.4), kNoCopy, {}},
    {"sprZerv4Back01", 0, 304, 1, 100,
     copy0At(275, 504, -0.75, 0.75, makeColour(255, 0, 0), 0.4), kNoCopy, {}},
    {"sprThaskBack01", 0, 304, 1, 100,
     copy0At(350, 524, -0.75, 0.75, makeColour(25, 193, 112)), kNoCopy, {}},
    // Centred on (room width / 2 + 30, 654) by its drawn size.
    {"sprDragonBack01", 0, 304, 1, 100,
     copy0By(T{.k = 30, .room = 0.5, .drawn = -0.5}, T{.k = 654, .drawn = -0.5}, 0.5, 0.5),
     kNoCopy, {}},
    {"sprWenloBack01", 0, 304, 1, 100,
     copy0At(250, 479, -0.5, 0.5), copy2At(550, 479, 0.5, 0.5), {}},
    {"sprGVBack01", 0, 304, 1, 100,
     copy0By(T{.k = 314, .pw = 0.5}, T{.k = 499, .c2 = -1, .c3 = -1}, 0.5, 0.5),
     copy2At(420, 324, -1, 1),
     {part("sprGVBackCover", PartDepth::InFrontOfStart, 500, SceneHold::Target2)}},
    {"sprYandrelBack01", 0, 304, 1, 100,
     copy0By(T{.k = -223, .pw = 1}, T{.k = 447}, 1, 1), kNoCopy,
     {part("sprYandrelBackCover", PartDepth::InFrontOfStart, 100, SceneHold::Target2)}},
    {"sprNimbusBack01", 0, 304, 1, 100,
     copy0By(T{.k = 165, .pw = 0.5}, T{.k = 595, .c2 = -1, .c3 = -1}, 0.5, 0.5), kNoCopy,
     {part("sprNimbusCover", PartDepth::InFrontOfStart, 100, SceneHold::Target2)}},
    {"sprOrskBack01", 0, 304, 1, -150,
     copy0Hidden(false), kNoCopy,
     {part("sprOrskBackbit", PartDepth::Absolute, 200, SceneHold::Target2),
      madeAt(kinds::objOrskZoomSprite, nullptr, 200, 454, 1, 1, SceneHold::Target)},
     kSceneNoSlotEffects},
    {"sprDrevoBack01", 0, 304, 1, 100,
     copy0At(350, 524, -0.75, 0.75, makeColour(217, 179, 255), 0.7), kNoCopy,
     {part("sprDrevoBackCover", PartDepth::Absolute, -200, SceneHold::Target2)}},
    {"sprLumiraBack01", 0, 304, 1, 100,
     copy0At(275, 404, -0.75, 0.75, kCyan, 0.4), kNoCopy, {}},
    {"sprTornyBack1", 0, 304, 1, 100,
     copy0At(250, 604, -0.5, 0.5), copy2At(550, 604, 0.5, 0.5), {}},
    {"sprBackQuorb", 0, 304, 1, 100,
     copy0Hidden(true), kNoCopy,
     {madeAt(kinds::objSplitChar, "sprFspriteHold", 150, 504, 1, 1, SceneHold::Target),
      part("sprBackQuorbEffect", PartDepth::Absolute, -200, SceneHold::Target2)},
     kSceneNoSlotEffects},
    // The part's depth is the background's before the row changes it, plus 5.
    {"sprBackApe1", 0, 304, 1, -150,
     copy0By(T{.k = 283, .pw = 0.5, .h6 = -1, .h7 = -1}, T{.k = 598, .ph = 0.5, .h8 = -1},
             0.5, 0.5),
     kNoCopy, {part("sprBackApebit", PartDepth::BackgroundPlus, 5, SceneHold::Target)}},
    {"sprBackTM1", 0, 304, 1, -150,
     copy0By(T{.k = 700, .pw = 0.5, .h6 = -1, .h7 = -2},
             T{.k = 382, .ph = 0.5, .h6 = -1, .h8 = -2}, -1, 1),
     kNoCopy, {part("sprBackTMbit", PartDepth::BackgroundPlus, 5, SceneHold::Target)}},
    {"sprBack3", 0, 304, 2, 100, copy0Moved(220, -100, true, 0.75), kNoCopy, {},
     kSceneBattleTexts},
    {"sprBack2", 0, 304, 2.7, 100,
     copy0Moved(92.5, 160, true, 0.75, makeColour(0, 190, 0), 0.4), kNoCopy, {},
     kSceneMaskedCopy},
    {"sprBack4", 0, 304, 1.15, 100, copy0Moved(25, 220, true, 0.9), kNoCopy, {}},
    {"sprBack5", 0, 304, 3, 100, copy0Moved(25, 80, false, 1), kNoCopy, {}},
    {"sprBack8", 0, 374, 1.255, 100, copy0Moved(25, 30, true, 0.75), kNoCopy, {}},
    {"sprBack6", 0, 374, 2, 100, copy0Moved(0, 150, false, 1), kNoCopy, {}},
    {"sprBack7", 0, 316, 1.4, 100, copy0Moved(27, 20, true, 0.65), kNoCopy, {}},
};
// clang-format on

// History slots: scene copy, level, and the kinds of their effects.
struct SlotEffects {
  std::string_view copy;
  int Globals::*level;
  std::string_view aura;
  std::string_view glow;
  std::string_view lightning2;
  std::string_view lightning3;
};

const SlotEffects kSlots[] = {
    {kinds::objFinalSprite0, &Globals::FS0_zerv, kinds::objAuraImg_FS0, kinds::objAuraImg2_FS0,
     kinds::objZVLightning_FS0, kinds::objZV3L_FS0},
    {kinds::objFinalSprite2, &Globals::FS2_zerv, kinds::objAuraImg_FS2, kinds::objAuraImg2_FS2,
     kinds::objZVLightning_FS2, kinds::objZV3L_FS2},
    {kinds::objFinalSprite3, &Globals::FS3_zerv, kinds::objAuraImg_FS3, kinds::objAuraImg2_FS3,
     kinds::objZVLightning_FS3, kinds::objZV3L_FS3},
    {kinds::objFinalSprite4, &Globals::FS4_zerv, kinds::objAuraImg_FS4, kinds::objAuraImg2_FS4,
     kinds::objZVLightning_FS4, kinds::objZV3L_FS4},
};

// The same sixteen kinds as in kSlots, as one flat list. layout() creates from kSlots but destroys
// by this list, so a kind added to kSlots alone would pile up with each layout.
constexpr std::array<std::string_view, 16> kSlotEffectKinds = {
    kinds::objAuraImg_FS0, kinds::objAuraImg2_FS0, kinds::objZVLightning_FS0, kinds::objZV3L_FS0,
    kinds::objAuraImg_FS2, kinds::objAuraImg2_FS2, kinds::objZVLightning_FS2, kinds::objZV3L_FS2,
    kinds::objAuraImg_FS3, kinds::objAuraImg2_FS3, kinds::objZVLightning_FS3, kinds::objZV3L_FS3,
    kinds::objAuraImg_FS4, kinds::objAuraImg2_FS4, kinds::objZVLightning_FS4, kinds::objZV3L_FS4,
};

// Values the terms of a copy's place refer to.
struct TermValues {
  double p, room, drawn, pw, ph, h6, h7, h8, c2, c3;
};

// A weighted sum plus the constant k. For sprDragonBack01 in a room 720 wide, with the copy drawn
// 300 wide, x = 30 + 0.5 * 720 - 0.5 * 300 = 240.
double evaluate(const SceneTerms& t, const TermValues& v) {
  return t.k + t.p * v.p + t.room * v.room + t.drawn * v.drawn + t.pw * v.pw + t.ph * v.ph +
         t.h6 * v.h6 + t.h7 * v.h7 + t.h8 * v.h8 + t.c2 * v.c2 + t.c3 * v.c3;
}

}  // namespace

void setScale(Object& o, double xscale, double yscale) {
  o.image_xscale = xscale;
  o.image_yscale = yscale;
}

void placeDefault(Object& bg) {
  const double w = imageWidth(bg);
  // One factor for both axes brings the image to 200 wide: a width of 400 gives 0.5. Without an
  // image it is 2, which avoids dividing by 0.
  const double s = w > 0 ? 200 / w : 2;
  setScale(bg, s, s);
  bg.x = 0;
  bg.y = 504;
}

void makeBattleTexts(Runtime& r) {
  // Removed first so that repeated layouts leave one of each.
  r.destroyAll(kinds::objBGText);
  r.destroyAll(kinds::objBGText2);
  r.create(kinds::objBGText2, 56, 700);
  r.create(kinds::objBGText, 70, 373);
}

std::span<const SceneRow> backgroundTable() {
  return kRows;
}

// Compares whole names and returns the first match. An empty name, as background() gives without
// an image, finds nothing. The result points into kRows and stays valid for the whole run.
const SceneRow* findSceneRow(std::string_view background) {
  for (const SceneRow& row : kRows) {
    if (background == row.background) return &row;
  }
  return nullptr;
}

std::span<const std::string_view> slotEffectKinds() {
  return kSlotEffectKinds;
}

double imageWidth(const Object& o) {
  return o.sprite ? o.sprite->width() : 0;
}
double imageHeight(const Object& o) {
  return o.sprite ? o.sprite->height() : 0;
}

// Takes the sign of the scale: an image 300 wide at -0.5 gives -150.
double drawnWidth(const Object& o) {
  return imageWidth(o) * o.image_xscale;
}
double drawnHeight(const Object& o) {
  return imageHeight(o) * o.image_yscale;
}

// [SECTION] objBG2 ------------------------------------------------------------

void objBG2::onCreate() {
  Runtime& r = runtime();
  sprite = coreArt("sprSceneDefault");
  // Keeps the scene far out of view until layout() places it.
  y = 1000504;
  image_speed = 0;
  // Copies and effects left from the previous scene are moved away too, so they do not show at
  // their old places before the first layout.
  for (std::string_view kind : {kinds::objFinalSprite0, kinds::objFinalSprite2,
                                kinds::objFinalSprite3, kinds::objFinalSprite4}) {
    r.each(kind, [](Object& o) { o.y = 50000; });
  }
  for (std::string_view kind : kSlotEffectKinds) r.each(kind, [](Object& o) { o.y = 50000; });
  target = target2 = kNoone;
  // The delay lets replaceBackgroundScene() set the image and visibility before layout() reads
  // them.
  alarm[0] = 1;
}

void objBG2::onAlarm(int index) {
  if (index == 0) layout();
}

void objBG2::onNotify(int n) {
  if (n == 0) layout();
}

void objBG2::onDraw() {
  if (!sprite) return;
  gfx().drawImage(sprite, static_cast<int>(image_index), x, y, image_xscale, image_yscale, 0,
                  image_blend, image_alpha);
}

std::string_view objBG2::background() const {
  return sprite ? std::string_view(sprite->name()) : std::string_view();
}

void objBG2::dumpFields(FieldWriter& w) const {
  w.field("sprite_index", background());
  w.field("target", static_cast<double>(target));
  w.field("target2", static_cast<double>(target2));
  w.field("layouts", layouts);
}

void objBG2::layout() {
  Runtime& r = runtime();
  ++layouts;

  // 1. What the last layout made.
  for (std::string_view kind : {kinds::objBackPart1, kinds::objFinalSprite3, kinds::objFinalSprite4,
                                kinds::objSplitChar, kinds::objOrskZoomSprite}) {
    // objFinalSprite3 and objFinalSprite4 go too, so step 7 finds slots 3 and 4 only when the row
    // has made them again.
    r.destroyAll(kind);
  }
  for (std::string_view kind : kSlotEffectKinds) r.destroyAll(kind);

  // 2. Background default placement.
  depth = 100;
  placeDefault(*this);

  // 3. Park the slot-2 copy.
  r.each(kinds::objFinalSprite2, [](Object& o) {
    setScale(o, 1, 1);
    // Out of view unless the row has a slot-2 copy, which sets the place again.
    o.x = 1000000;
    o.depth = 0;
  });

  // 4. The composed picture at the centred place.
  double px = 0, py = 0;
  r.each(kinds::objFinalSprite, [&](Object& o) {
    o.visible = true;
    setScale(o, 1, 1);
    o.image_blend = kWhite;
    o.image_alpha = 1;
    o.depth = 0;
    o.x = r.roomWidth() / 2.0 - 30 - imageWidth(o) / 2;
    o.y = 520 - imageHeight(o) / 2;
  });
  // Without a composed picture px and py stay 0 and the slot-0 copies keep the state they had.
  if (Object* picture = r.first(kinds::objFinalSprite)) {
    px = picture->x;
    py = picture->y;
    // 5. The slot-0 copy takes the picture's place and look, keeping its image.
    r.each(kinds::objFinalSprite0, [&](Object& o) {
      o.visible = picture->visible;
      o.depth = picture->depth;
      o.x = picture->x;
      o.y = picture->y;
      o.image_blend = picture->image_blend;
      setScale(o, picture->image_xscale, picture->image_yscale);
      o.image_alpha = picture->image_alpha;
      o.image_angle = picture->image_angle;
    });
  }

  // 6. The row of the shown background.
  const SceneRow* row = visible ? findSceneRow(background()) : nullptr;
  // No row applies to a hidden scene or to an image the table does not list; then the background
  // and copies keep what the steps above gave them.
  if (row) {
    // Step 2 has just set this to 100, so BackgroundPlus with 5 gives 105, behind a background
    // that the row puts at -150.
    const int depthBefore = depth;
    x = row->x;
    y = row->y;
    setScale(*this, row->scale, row->scale);
    depth = row->depth;

    // These stay 0 when no part supplies a size, so pw and ph terms then add nothing.
    double pw = 0, ph = 0;
    bool sized = false;
    for (const ScenePart& p : row->parts) {
      if (p.kind.empty()) break;
      // x and y already hold the row's values here, so covers line up with the moved background.
      Object* o = r.create(p.kind, p.atBackground ? x : p.x, p.atBackground ? y : p.y);
      if (o == nullptr) continue;
      if (p.image) o->sprite = coreArt(p.image);
      setScale(*o, p.xscale, p.yscale);
      switch (p.depthRule) {
        case PartDepth::Kind:
          break;
        case PartDepth::Absolute:
          o->depth = p.depth;
          break;
        case PartDepth::InFrontOfStart:
          // Relative to the depth the object's own creation gave it; a lower depth is nearer the
          // front.
          o->depth -= p.depth;
          break;
        case PartDepth::BackgroundPlus:
          o->depth = depthBefore + p.depth;
          break;
      }
      // Ids are kept rather than pointers, so replaceBackgroundScene() can look up an object that
      // may be gone by then.
      if (p.hold == SceneHold::Target) target = o->id();
      if (p.hold == SceneHold::Target2) target2 = o->id();
      // The first such part counts. It is read after its image is set, and the size is unscaled.
      if (!sized && p.sizesTerms) {
        pw = imageWidth(*o);
        ph = imageHeight(*o);
        sized = true;
      }
    }

    const int right = global.vornarg2;
    for (const SceneCopy* c : {&row->copy0, &row->copy2}) {
      if (c->kind.empty()) continue;
      r.each(c->kind, [&](Object& o) {
        // Image and scale come before the place, because the drawn size in the terms depends on
        // both.
        if (c->image) o.sprite = coreArt(c->image);
        if (c->scale) setScale(o, c->xscale, c->yscale);
        if (c->place) {
          TermValues v{px,
                       double(r.roomWidth()),
                       drawnWidth(o),
                       pw,
                       ph,
                       global.vrn.real(right, vrncol::kHair + boxcol::kSize),
                       global.vrn.real(right, vrncol::kHair + boxcol::kX),
                       global.vrn.real(right, vrncol::kHair + boxcol::kY),
                       global.cape.real(right, boxcol::kY),
                       global.cape.real(right, boxcol::kHeight)};
          o.x = evaluate(c->x, v);
          // x is done, so the three values that differ by axis are replaced for y.
          v.p = py;
          v.room = r.roomHeight();
          v.drawn = drawnHeight(o);
          o.y = evaluate(c->y, v);
        }
        // Applied even to a copy the row does not place, over the values a slot-0 copy took from
        // the picture in step 5.
        o.image_blend = c->tint;
        o.image_alpha = c->alpha;
        if (c->hide) o.visible = false;
        if (c->depth) o.depth = c->depthValue;
      });
    }
    if (row->has(kSceneBattleTexts)) makeBattleTexts(r);
  }

  // 7. Effects of history slots above level 0, unless the image's row (shown
  // or hidden) goes without.
  const SceneRow* imageRow = findSceneRow(background());
  if (!imageRow || !imageRow->has(kSceneNoSlotEffects)) {
    // Runs after step 6 because the effects take the copies' final places.
    for (const SlotEffects& s : kSlots) {
      Object* copy = r.first(s.copy);
      if (!copy) continue;
      const int level = global.*s.level;
      if (level <= 0) continue;
      // Level 1 gives the aura alone, level 2 adds glow and lightning2, level 3 adds lightning3
      // instead; a higher level gets just the aura.
      r.create(s.aura, copy->x, copy->y);
      if (level == 2) {
        r.create(s.glow, copy->x, copy->y);
        r.create(s.lightning2, copy->x, copy->y);
      }
      if (level == 3) r.create(s.lightning3, copy->x, copy->y);
    }
  }

  // 8. The watermark logo under the scene band, or at the saved band's foot.
  const double bottom = visible ? y + drawnHeight(*this) : 880;
  // `bottom` needs the y and scale from step 6. With a bottom of 854 and a logo drawn 100 high, y
  // becomes 854 - 70 = 784.
  r.each(kinds::objLogoS, [&](Object& logo) { logo.y = bottom - (drawnHeight(logo) - 30); });
}

Object* replaceBackgroundScene(Runtime& r, std::string_view background, bool shown) {
  r.each(kinds::objBG2, [&](Object& o) {
    if (auto* scene = dynamic_cast<objBG2*>(&o)) {
      // The held objects are destroyed while the old scene still exists to name them; one that is
      // not found is skipped.
      if (Object* t = r.find(scene->target)) t->destroy();
      if (Object* t = r.find(scene->target2)) t->destroy();
    }
  });
  r.destroyAll(kinds::objBG2);
  r.destroyAll(kinds::objBGText);
  r.destroyAll(kinds::objBGText2);
  Object* scene = r.create(kinds::objBG2, 0, 0);
  if (scene == nullptr) return nullptr;
  scene->visible = shown;
  // onCreate() has already set sprSceneDefault, which an empty name leaves in place.
  if (!background.empty()) scene->sprite = coreArt(background);
  return scene;
}

}  // namespace tv
