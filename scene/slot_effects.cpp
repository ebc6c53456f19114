/*
 * Draws the aura, glow and lightning that sit on the copies of the four history slots. A SlotRef
 * ties a place from 0 to 3 to its copy's kind and holder image, and reads level and row from the
 * history when asked. Aura and glow render their image once at creation and later follow just the
 * copy's depth; the lightning uses ready art and takes place, scale and depth from the copy at the
 * end of every frame.
 */
#include "scene/slot_effects.hpp"

#include <memory>

#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "scene/background_scene.hpp"
#include "scene/history_slots.hpp"
#include "scene/kind_names.hpp"
#include "scene/lasting_effects.hpp"
#include "scene/picture_snapshot.hpp"
#include "scene/scene_copies.hpp"

namespace tv {

namespace {

constexpr int kAuraSurface = 512;
// Indexed by place, not by the number in the kind's name: place 1 is objFinalSprite2.
constexpr std::string_view kCopies[4] = {kinds::objFinalSprite0, kinds::objFinalSprite2,
                                         kinds::objFinalSprite3, kinds::objFinalSprite4};

// Frame 0 of `image` tinted at opacity 1, added to what is drawn.
void drawAdded(const Object& o, const ImageRef& image, Colour tint) {
  gfx().setBlend(BlendMode::Add);
  gfx().drawImage(image, 0, o.x, o.y, o.image_xscale, o.image_yscale, 0, tint, 1);
  gfx().setBlend(BlendMode::Normal);
}

}  // namespace

SlotRef slotRef(int place) {
  return {place, kCopies[place], historySlot(place).holder};
}

int SlotRef::level() const {
  return historySlot(place).level;
}

int SlotRef::rightRow() const {
  return historySlot(place).right;
}

// [SECTION] Aura and tight glow -------------------------------------------------

void SlotAura::onCreate() {
  if (!glow_) {
    // Set before the rings are worked out below, which read global.asize; the glow uses fixed
    // values and leaves both globals as they are.
    global.ccolor = 46;
    global.asize = slot_.level() == 2 ? 19 : 14;
  }
  // The aura divides 0.6 by its size, so size 14 gives about 0.043 and size 19 about 0.032, and
  // the product stays 0.6.
  const AuraRings rings = glow_ ? AuraRings{2, 0.85, 0, auraColour()}
                                : AuraRings{global.asize, 0.6 / global.asize, 0.1, auraColour()};
  if (ImageRef holder = holderImage(slot_.holder)) {
    // If the holder or the surface is missing, made_ stays empty and onDraw returns at once.
    if (SurfaceRef surface = drawAuraRings(holder, rings, kAuraSurface, kAuraSurface)) {
      made_ = imageOfRegion(surface, kAuraSurface, kAuraSurface, false, 0, 0);
    }
  }
  sprite = made_;
  image_speed = 0;
  if (const Object* c = runtime().first(slot_.copy)) {
    image_xscale = c->image_xscale;
    image_yscale = c->image_yscale;
    x = c->x;
    y = c->y;
    if (!glow_) depth = c->depth + 2;
  }
}

void SlotAura::onEndStep() {
  // The glow follows the copy's depth from the end of its first frame on.
  if (const Object* c = runtime().first(slot_.copy)) depth = c->depth + 2;
}

void SlotAura::onDraw() {
  if (!made_) return;
  const Colour colour = auraColour();
  if (glow_ && slot_.place == 2) {  // slot 3: one pass, flat and added
    gfx().setBlend(BlendMode::Add);
    gfx().drawImageFlat(made_, 0, x, y, image_xscale, image_yscale, 0, colour, image_alpha);
    gfx().setBlend(BlendMode::Normal);
    return;
  }
  gfx().drawImageFlat(made_, 0, x, y, image_xscale, image_yscale, 0, colour, image_alpha);
  const bool blue = !glow_ && slot_.place == 1;  // slot 2's aura adds pure blue
  drawAdded(*this, made_, blue ? makeColour(0, 0, 255) : colour);
}

void SlotAura::onDestroy() {
  // Both members refer to the same image, so both must let go for this object to release it.
  sprite.reset();
  made_.reset();
}

// [SECTION] Lightning -----------------------------------------------------------

void SlotLightning::onCreate() {
  sprite = coreArt(level_ == 3 ? kLightningArt3 : kLightningArt2);
  image_speed = 0.5;
  // Gives the bolt its place, scale and depth at once, without waiting for the first end of frame.
  onEndStep();
}

void SlotLightning::onEndStep() {
  const Runtime& r = runtime();
  const Object* c = r.first(slot_.copy);
  if (!c) return;
  const int row = slot_.rightRow();
  const double c0 = global.cape.real(row, 0), c1 = global.cape.real(row, 1);
  const double c2 = global.cape.real(row, 2), c3 = global.cape.real(row, 3);
  const double sx = c->image_xscale, sy = c->image_yscale;
  const double w = sprite ? sprite->width() : 0, h = sprite ? sprite->height() : 0;
  const double k = level_ == 3 ? 1.2 : 0.7, m = level_ == 3 ? 3 : 2;
  // At copy scale 1 with c0 = 100 and c1 = 200, level 2 shifts x by 2 x (200 - 70) = 260 and makes
  // the bolt 400 wide; level 3 gives 160 and 600.
  x = c->x + 2 * sx * (c1 - k * c0);
  y = c->y + 2 * sy * (c2 - c3 / 3);
  // A missing or zero-sized image gives scale 0 in place of a division by zero.
  image_xscale = w > 0 ? 2 * sx * m * c0 / w : 0;
  image_yscale = h > 0 ? 2 * sy * 1.5 * c3 / h : 0;
  depth = c->depth - (slot_.place == 0 ? 5 : 1);
  visible = !r.exists(kinds::objSplitChar);
}

void SlotLightning::onDraw() {
  if (!sprite) return;
  gfx().drawImage(sprite, frameIndex(), x, y, image_xscale, image_yscale, 0, image_blend,
                  image_alpha);
  drawAdded(*this, sprite, auraColour());
}

// [SECTION] Kinds ---------------------------------------------------------------

void registerSlotEffectKinds(Runtime& runtime) {
  const auto kinds = slotEffectKinds();
  for (int place = 0; place < 4; ++place) {
    // Four kinds per place, in the order registered below: the level 3 lightning of place 2 is
    // entry 2 x 4 + 3 = 11.
    const auto at = [&](int i) { return kinds[static_cast<std::size_t>(place * 4 + i)]; };
    runtime.registerKind(at(0), [place] { return std::make_unique<SlotAura>(place, false); });
    runtime.registerKind(at(1), [place] { return std::make_unique<SlotAura>(place, true); });
    runtime.registerKind(at(2), [place] { return std::make_unique<SlotLightning>(place, 2); });
    runtime.registerKind(at(3), [place] { return std::make_unique<SlotLightning>(place, 3); });
  }
}

}  // namespace tv
