/*
 * Runs the sliding character lists from opening to applying a pick. A tap on a picker wakes the
 * rows and starts the slide; the list's end step moves it, snaps it into place and, once open,
 * lets it follow the drag. A tap on a row only records a pending pick and refreshes the icons.
 * Closing the list, by the picker or the Back key, applies that pick if it differs from the
 * applied one. Rows, pickers and icons hold no position of their own but derive it from the list,
 * and both sides' state is reached through the side helpers.
 */
#include "selection/lists.hpp"

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "scene/kind_names.hpp"
#include "selection/icons.hpp"
#include "selection/kind_names.hpp"
#include "selection/letters.hpp"
#include "selection/picks.hpp"

// [SECTION] List
// [SECTION] Row
// [SECTION] objPart
// [SECTION] Shadow and badge

namespace tv {

namespace {

Side otherSide(Side side) {
  return side == Side::Left ? Side::Right : Side::Left;
}

}  // namespace

objScroll* sideList(Side side) {
  return rt().first<objScroll>(sideNames(side).list);
}

int listState(Side side) {
  const objScroll* list = sideList(side);
  return list ? list->open : kClosed;
}

// [SECTION] List --------------------------------------------------------------

SideGeometry objScroll::geometry() const {
  return sideGeometry(side_, runtime().roomWidth());
}

void objScroll::onCreate() {
  open = kClosed;
  drag.grab = 0;
  // The gap is stored per side, outside the list, so a new list must clear what an earlier one
  // left there.
  sideGap(side_) = 0;
  y = 0;
  x = geometry().closedX;
  Runtime& r = runtime();
  std::string_view rowKind = sideNames(side_).row;
  for (int i = 0; i < global.charcount; ++i) {
    auto* row = r.create<objScrollBar>(rowKind, x, kRowPitch * i);
    if (!row) continue;
    // ynum is the place in the list and sets the row's height; posnum is the roster row that a tap
    // picks. The two differ as soon as a row is not offered.
    row->ynum = i;
    row->posnum = offeredRow(i);
  }
  drag.yoffset = 0;
  // With 100 entries this is -54 * 95 = -5130, where the fifth row from the end sits at y 0.
  drag.maxup = -kRowPitch * (global.charcount - 5);
}

void objScroll::onEndStep() {
  const SideGeometry g = geometry();
  if (open == kOpening) {
    hspeed = g.openingSpeed();
    // A step can carry the list beyond the edge, so x is set to the exact resting place once the
    // edge is passed.
    if (g.passedOpenEdge(x)) {
      open = kOpen;
      hspeed = 0;
      x = g.openX;
    }
  }
  if (open == kClosing) {
    hspeed = -g.openingSpeed();
    if (g.passedClosedEdge(x)) {
      open = kClosed;
      hspeed = 0;
      x = g.closedX;
      // Sleeping rows cost no steps while the list is away; objPart::onTap wakes them before the
      // next opening. The letters serve both sides, which works because a list opens only while
      // the other one is closed.
      runtime().sleep(sideNames(side_).row);
      runtime().sleep(kLetterKind);
    }
  }
  // The gap is refreshed only while the list is fully open; in the other states it keeps its last
  // value, which still blocks taps if it is large.
  if (open == kOpen) sideGap(side_) = drag.follow(*this);
  drag.clamp(*this);
}

// Presses and releases are taken anywhere, but not while the list slides.
void objScroll::onGlobalPress() {
  if (hspeed == 0) drag.press(*this);
}

void objScroll::onGlobalRelease() {
  if (hspeed == 0) drag.release();
}

void objScroll::dumpFields(FieldWriter& w) const {
  w.field("open", open);
  drag.dump(w);
}

// [SECTION] Row ---------------------------------------------------------------

void objScrollBar::onCreate() {
  sprite = coreArt("sprScrollBar");
  badges_ = coreArt("sprAllSSprites");
  image_speed = 0;
  image_index = 1;
  depth = kRowDepth;
  // posnum and mytext are filled in after construction, by the list and by onEndStep, so the work
  // that needs them waits for this alarm.
  alarm[0] = 5;
}

void objScrollBar::onEndStep() {
  const objScroll* list = sideList(side_);
  if (!list) return;
  y = list->y + kRowPitch * ynum;
  x = list->x;
  if (ynum >= 0 && ynum < static_cast<int>(global.mastarcharlist.size())) {
    mytext = global.mastarcharlist[static_cast<std::size_t>(ynum)].first;
  }
  // Frame 0 marks the pending pick, so the mark moves on a tap, before the pair is applied.
  image_index = sidePending(side_) == posnum ? 0 : 1;
}

void objScrollBar::onAlarm(int index) {
  if (index != 0) return;
  transformable = isTransformable(posnum) ? 1 : 0;
  logLine(mytext + " " + std::to_string(posnum) + " " + std::to_string(ynum) + " " +
          std::to_string(transformable));
}

void objScrollBar::onTap() {
  // Only the rows of a list that is fully open and not being dragged take taps.
  if (sideGap(side_) >= kTapGap || listState(side_) != kOpen) return;
  // Changes the pending and shown rows but not the applied one; the difference is what onNotify
  // looks for when the list closes.
  sidePending(side_) = posnum;
  sideShown(side_) = posnum;
  rebuildIcons(runtime(), x, y);
}

void objScrollBar::onDraw() {
  // Rows outside the room cannot be seen; most of the list is.
  const Runtime& r = runtime();
  if (y + kRowPitch < 0 || y > r.roomHeight() || x > r.roomWidth()) return;
  Graphics& g = gfx();
  if (sprite) g.drawImage(sprite, static_cast<int>(image_index), x, y);
  if (badges_) g.drawImage(badges_, transformable == 1 ? 1 : 0, x, y, 1.8, 1.8);
  g.drawText("font0", x + 70, y + 6, mytext, kBlack);
}

void objScrollBar::dumpFields(FieldWriter& w) const {
  w.field("ynum", ynum);
  w.field("posnum", posnum);
  w.field("transformable", transformable);
  w.field("mytext", mytext);
}

// [SECTION] objPart -----------------------------------------------------------

void objPart::onCreate() {
  sprite = coreArt(sideNames(side_).pickerImage);
  image_speed = 0;
  Runtime& r = runtime();
  if (Object* s = r.create(kinds::objButtonShadow, x, y)) {
    if (side_ == Side::Right) s->image_index = 1;
    shadow = s->id();
  }
  if (Object* b = r.create(kinds::objNewicon, x, y)) badge = b->id();
}

void objPart::onEndStep() {
  if (const objScroll* list = sideList(side_)) x = list->x + list->geometry().pickerDx;
  // Any state but closed counts, so the picker stays in front during both slides. Its shadow then
  // lies at -3000 + 100 = -2900, behind the picker but still in front of the rows at -2500.
  depth = listState(side_) != kClosed ? kPickerOpenDepth : kPickerDepth;
  Runtime& r = runtime();
  // Shadow and badge are held by handle and looked up at each step, so one that no longer exists
  // is simply passed over.
  if (Object* s = r.find(shadow)) {
    s->x = x;
    s->y = y;
    s->depth = depth + 100;
  }
  if (Object* b = r.find(badge)) {
    if (sprite && sprite->name() == "sprMenuImgGEN5") {
      b->visible = visible;
      b->x = x + 140;
      b->y = y + 15;
    } else {
      b->visible = false;
    }
  }
  // Must come after x is set and after the list has moved, or the icons would trail their picker
  // by a frame.
  placeIcons(side_);
}

void objPart::onTap() {
  Runtime& r = runtime();
  if (r.exists(kinds::objDarkOverlay) || r.exists(kinds::objDarkOverlayQ)) return;
  if (sideGap(side_) >= kTapGap) return;
  if (listState(otherSide(side_)) != kClosed) return;
  if (r.exists(kinds::objBGSelect)) return;
  objScroll* list = sideList(side_);
  if (!list) return;
  // A list never opens over a popup, whose dimming layer it would remove on closing.
  if (list->open == kClosed && r.exists(kinds::objOverlay)) return;
  r.wake(sideNames(side_).row);
  r.wake(kLetterKind);
  // A tap during a slide matches neither branch, so a slide runs to its end before the direction
  // can change.
  if (list->open == kClosed) {
    r.create(kinds::objOverlay, 0, 0);
    list->open = kOpening;
  } else if (list->open == kOpen) {
    close(*list);
  }
}

void objPart::onKey(Key key) {
  if (key != Key::Back) return;
  objScroll* list = sideList(side_);
  if (!list || list->open != kOpen) return;
  // Back may arrive in the middle of a drag. Once the list leaves the open state the gap is no
  // longer refreshed, so a large value left here would make onTap refuse to open the list again.
  sideGap(side_) = 0;
  close(*list);
}

void objPart::close(objScroll& list) {
  list.open = kClosing;
  runtime().destroyAll(kinds::objOverlay);
  onNotify(0);
}

void objPart::onNotify(int n) {
  if (n != 0) return;
  // Closing without a new pick stops here, so the pair is not applied and laid out again for
  // nothing.
  if (sideApplied(side_) == sidePending(side_)) return;
  setPairToApply(side_, sidePending(side_));
  global.zerv = 0;
  applyPairAndLayout();
}

void objPart::dumpFields(FieldWriter& w) const {
  w.field("shadow", static_cast<double>(shadow));
  w.field("badge", static_cast<double>(badge));
}

// [SECTION] Shadow and badge --------------------------------------------------

void objButtonShadow::onCreate() {
  sprite = coreArt("sprButtonShadow");
  image_speed = 0;
}

void objButtonShadow::onDraw() {
  if (!sprite) return;
  Graphics& g = gfx();
  g.setBlend(BlendMode::DrawOver);
  g.drawImage(sprite, 0, x, y, image_xscale, image_yscale, image_angle);
  // The blend mode belongs to the shared graphics object, so it has to be put back or later
  // drawing would use it too.
  g.setBlend(BlendMode::Normal);
}

void objNewicon::onCreate() {
  sprite = coreArt("sprNewicon");
  image_speed = 0;
}

}  // namespace tv
