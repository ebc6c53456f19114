/*
 * Builds the favourites list from the stored records, applies the pair of a tapped row and puts
 * rows far off the screen to sleep. The list makes the rows and each row makes its caption and
 * badges; they hold each other by handle and look it up on use, since the other may be gone. Each
 * frame the list moves first and leaves its drag gap in global.speedF, by which a row tells a tap
 * from a drag. Awake rows place themselves from the list's y, while the list places the sleeping
 * ones.
 */
#include "selection/favourites_list.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "selection/favourites_store.hpp"
#include "selection/kind_names.hpp"
#include "selection/picks.hpp"

// [SECTION] List
// [SECTION] Row
// [SECTION] Caption and badge
// [SECTION] Notice and back button

namespace tv {

namespace {

// A missing image counts as 0 wide, so whatever is centred by it starts at the centre line.
double imageWidth(const ImageRef& image) {
  return image ? image->width() : 0;
}

// A row's caption: the left row's first name half, then the right row's second.
std::string favCaption(int left, int right) {
  return global.vrn.str(left, vrncol::kHalf1) + global.vrn.str(right, vrncol::kHalf2);
}

void removeRowsAndList(Runtime& r) {
  r.destroyAll(kinds::objScrollBarFav);
  r.destroyAll(kinds::objFavScroll);
}

}  // namespace

// [SECTION] List --------------------------------------------------------------

void objFavScroll::onCreate() {
  Runtime& r = runtime();
  sprite = coreArt("sprFavScroll");
  image_speed = 0;
  depth = kFavListDepth;
  // A large gap left over from an earlier list would make the rows refuse taps until the first end
  // step.
  global.speedF = 0;
  drag.grab = 0;
  y = 0;
  x = r.roomWidth() / 2.0 - imageWidth(sprite) / 2;
  bool readable = true;
  int rows = 0;
  for (const FavRecord& record : records(readable)) {
    // The first row stands at 54, the second at 108. A row that could not be made takes no number,
    // so rows_[i] holds the row with posnum i + 1, which restRows relies on.
    auto* row = r.create<objScrollBarFav>(kinds::objScrollBarFav, x, y + kFavRowPitch * (rows + 1));
    if (!row) continue;
    ++rows;
    rows_.push_back(row->id());
    row->madeBy = id();
    row->posnum = rows;
    row->vrnnum1 = record.left;
    row->vrnnum2 = record.right;
    row->mytext = caption(record.left, record.right);
  }
  drag.yoffset = 0;
  // With 10 rows the list can rise to -540, where the last row stands at -540 + 540 = 0, the top
  // of the screen.
  drag.maxup = -kFavRowPitch * rows;
  if (rows == 0) {
    // The dimming layer stays; the notice removes it. A file that cannot be
    // read is not shown as an empty one.
    auto* notice = r.create<obNoFavs>(kinds::obNoFavs, 0, 0);
    if (notice && !readable) {
      notice->mytext = kFavouritesUnreadableText;
      logLine(std::string("Favourites list not shown: ") + kFavouritesFile + " cannot be read");
    }
    destroy();
  }
}

std::vector<FavRecord> objFavScroll::records(bool& readable) const {
  // An empty result alone does not tell a file without favourites from an unreadable one; onCreate
  // chooses the notice by this flag.
  readable = favouritesReadable();
  return readable ? listFavourites() : std::vector<FavRecord>{};
}

std::string objFavScroll::caption(int left, int right) const {
  return favCaption(left, right);
}

void objFavScroll::onEndStep() {
  // The order matters: clamp corrects the position and speed, and restRows chooses the awake rows
  // from the corrected y.
  global.speedF = drag.follow(*this);
  drag.clamp(*this);
  restRows();
}

// Works by difference: it compares the range of rows to be awake with that of the frame before and
// changes only the rows that crossed its ends.
void objFavScroll::restRows() {
  Runtime& r = runtime();
  const int n = static_cast<int>(rows_.size());
  auto row = [&](int i) { return r.find<objScrollBarFav>(rows_[static_cast<std::size_t>(i)]); };
  // Until the rows have set their flags, all of them stay awake.
  if (!resting_) {
    // The first row speaks for all, as they were made in one loop with the same alarm count.
    objScrollBarFav* first = n > 0 ? row(0) : nullptr;
    if (first && first->busy()) return;
    resting_ = true;
    // NaN is unequal to every number, so the comparison with y below is sure to succeed.
    placedY_ = std::nan("");  // place every sleeping row once
  }
  // Awake: the rows that can be seen, one more on either side.
  const double above = (-kFavSeenMargin - y) / kFavRowPitch - 1;
  const double below = (r.roomHeight() + kFavSeenMargin - y) / kFavRowPitch - 1;
  // Index i stands at y + 54 * (i + 1). With y at -540, above is 432 / 54 - 1 = 7 and first is 6:
  // that row, at -162, is awake before it comes into sight. Without rows the range is 0 to -1,
  // which is empty.
  const int first = std::clamp(static_cast<int>(std::floor(above)) - 1, 0, n);
  const int last = std::clamp(static_cast<int>(std::ceil(below)) + 1, -1, n - 1);
  const auto setAsleep = [&](objScrollBarFav* o, bool asleep) {
    if (!asleep || !o->busy()) {
      o->setAsleepWithParts(asleep);
    } else {
      // A tapped row can scroll out of sight before its alarm applies the pair, so it stays awake
      // and is tried again next frame.
      stillBusy_.push_back(o->id());
    }
  };
  // The handles are moved out first because setAsleep may add to stillBusy_ during the loop; the
  // clear is needed as a moved-from vector has no promised content.
  std::vector<Handle> busy = std::move(stillBusy_);
  stillBusy_.clear();
  for (Handle h : busy) {
    if (auto* o = r.find<objScrollBarFav>(h)) {
      const int i = o->posnum - 1;
      setAsleep(o, i < first || i > last);
    }
  }
  if (awakeLast_ < awakeFirst_) {  // the first time: every row
    for (int i = 0; i < n; ++i)
      if (auto* o = row(i)) setAsleep(o, i < first || i > last);
  } else {
    // Going from rows 0 to 9 to rows 2 to 11, this puts 0 and 1 to sleep and wakes 10 and 11; the
    // rest are passed over.
    for (int i = std::min(first, awakeFirst_); i <= std::max(last, awakeLast_); ++i) {
      const bool asleep = i < first || i > last;
      const bool wasAsleep = i < awakeFirst_ || i > awakeLast_;
      if (asleep == wasAsleep) continue;
      if (auto* o = row(i)) setAsleep(o, asleep);
    }
  }
  awakeFirst_ = first;
  awakeLast_ = last;
  // Rows asleep still stand where the list puts them.
  if (y != placedY_) {
    placedY_ = y;
    // Awake rows are left out, since their own onEndStep puts them in the same place by the same
    // sum.
    for (int i = 0; i < n; ++i) {
      if (i >= first && i <= last) continue;
      if (auto* o = row(i)) {
        o->y = y + kFavRowPitch * o->posnum;
        o->x = x - imageWidth(o->sprite) / 2;
      }
    }
  }
}

// The list has no slide: presses and releases are taken at any time.
void objFavScroll::onGlobalPress() {
  drag.press(*this);
}

void objFavScroll::onGlobalRelease() {
  drag.release();
}

// Closes the list without applying a pair.
void objFavScroll::onKey(Key key) {
  if (key != Key::Back) return;
  Runtime& r = runtime();
  r.destroyAll(kinds::objOverlay);
  r.each(kinds::objScrollBarFav, [&](Object& row) {
    if (auto* fav = dynamic_cast<objScrollBarFav*>(&row)) {
      if (Object* text = r.find(fav->caption)) text->destroy();
    }
    row.destroy();
  });
  r.destroyAll(kinds::objBackButtonFav);
  destroy();
}

void objFavScroll::dumpFields(FieldWriter& w) const {
  drag.dump(w);
}

// [SECTION] Row ---------------------------------------------------------------

void objScrollBarFav::onCreate() {
  sprite = coreArt("sprScrollBarFav");
  image_speed = 0;
  image_index = 0;
  depth = kFavRowDepth;
  Runtime& r = runtime();
  if (auto* text = r.create<objBarText>(kinds::objBarText, x, y)) {
    text->cen = 1;
    caption = text->id();
  }
  if (Object* b = r.create(kinds::objVRNSSprite, x, y)) badgeLeft = b->id();
  if (Object* b = r.create(kinds::objVRNSSprite, x, y)) badgeRight = b->id();
  // The list fills in the row numbers only after create has returned, so the flags that depend on
  // them wait for this alarm.
  alarm[0] = 2;
}

void objScrollBarFav::onAlarm(int index) {
  if (index == 0) {
    transformable2 = isTransformable(vrnnum2) ? 1 : 0;
    transformable1 = isTransformable(vrnnum1) ? 1 : 0;
  } else if (index == 1) {
    apply();
  }
}

void objScrollBarFav::onEndStep() {
  Runtime& r = runtime();
  const Object* list = r.find(madeBy);
  // A row whose maker is gone follows the first list found; without one it stays as it is.
  if (!list) list = r.first(kinds::objFavScroll);
  if (!list) return;
  const double width = imageWidth(sprite);
  y = list->y + kFavRowPitch * posnum;
  x = list->x - width / 2;
  // Rows well outside the screen, with their caption and badges, are not
  // drawn: with many favourites almost all of them are.
  const bool seen = y > -kFavSeenMargin && y < r.roomHeight() + kFavSeenMargin;
  visible = seen;
  if (auto* text = r.find<objBarText>(caption)) {
    text->x = x + width / 2;
    text->y = y;
    text->mytext = mytext;
    text->visible = seen;
  }
  if (Object* b = r.find(badgeLeft)) {
    b->x = x;
    b->y = y;
    // The flags are set by an alarm after the badge is made, so its frame is refreshed on every
    // step.
    b->image_index = transformable1 == 1 ? 1 : 0;
    b->visible = seen;
  }
  if (Object* b = r.find(badgeRight)) {
    b->x = x + width - 50;
    b->y = y;
    b->image_index = transformable2 == 1 ? 1 : 0;
    b->visible = seen;
  }
}

void objScrollBarFav::onTap() {
  // A gap of 5 or more means the finger was dragging. A row already pressed ignores further taps,
  // which would otherwise restart its alarm and delay the pair.
  if (global.speedF >= kTapGap || image_index != 0) return;
  image_index = 1;  // pressed; the pair is applied two frames later
  alarm[1] = 2;
}

void objScrollBarFav::apply() {
  Runtime& r = runtime();
  setPairToApply(Side::Right, vrnnum2);
  setPairToApply(Side::Left, vrnnum1);
  global.zerv = 0;
  global.vorn2 = vrnnum2;
  global.vorn1 = vrnnum1;
  global.vornarg2 = vrnnum2;
  global.vornarg1 = vrnnum1;
  applyPairAndLayout();
  // The star looks up global.vornarg1 and global.vornarg2, so it is told only once they hold the
  // new pair.
  r.notify(kinds::objStar, 0);
  // The dimming layer goes in the next frame.
  r.each(kinds::objOverlay, [](Object& overlay) { overlay.alarm[0] = 1; });
  r.destroyAll(kinds::objBackButtonFav);
  // By handle this reaches the maker even if it is of another kind than the one removed below.
  if (Object* list = r.find(madeBy)) list->destroy();
  // This destroys the row itself too, so it comes last.
  removeRowsAndList(r);
}

// The parts have to follow the row, because its onEndStep is what places them and decides whether
// they show.
void objScrollBarFav::setAsleepWithParts(bool asleep) {
  setAsleep(asleep);
  Runtime& r = runtime();
  for (Handle h : {caption, badgeLeft, badgeRight}) {
    if (Object* o = r.find(h)) o->setAsleep(asleep);
  }
}

// However the row is removed, its caption and badges go with it, so callers need to destroy only
// the row.
void objScrollBarFav::onDestroy() {
  Runtime& r = runtime();
  for (Handle h : {caption, badgeLeft, badgeRight}) {
    if (Object* o = r.find(h)) o->destroy();
  }
}

void objScrollBarFav::dumpFields(FieldWriter& w) const {
  w.field("posnum", posnum);
  w.field("vrnnum1", vrnnum1);
  w.field("vrnnum2", vrnnum2);
  w.field("mytext", mytext);
  w.field("transformable1", transformable1);
  w.field("transformable2", transformable2);
}

// [SECTION] Caption and badge -------------------------------------------------

void objBarText::onCreate() {
  depth = kFavCaptionDepth;
}

void objBarText::onDraw() {
  // With cen at 1, x is the middle of the text, which is why the row passes x + width / 2;
  // otherwise it is the left end.
  gfx().drawText("font0", x, y, mytext, kBlack, 1, cen == 1 ? HAlign::Centre : HAlign::Left);
}

void objBarText::dumpFields(FieldWriter& w) const {
  w.field("mytext", mytext);
  w.field("cen", cen);
}

void objVRNSSprite::onCreate() {
  sprite = coreArt("sprVRNSSprite");
  image_speed = 0;
  depth = kFavCaptionDepth;
}

// [SECTION] Notice and back button --------------------------------------------

void obNoFavs::onCreate() {
  x = runtime().roomWidth() / 2.0 - 20;
  y = 280;
  depth = kNoFavsDepth;
  // The notice stays for 45 frames; its alarm then also removes the dimming layer, which the list
  // left in place when it closed itself.
  alarm[0] = 45;
}

void obNoFavs::onAlarm(int index) {
  if (index != 0) return;
  runtime().destroyAll(kinds::objOverlay);
  destroy();
}

void obNoFavs::onDraw() {
  gfx().drawText("font0", x, y, mytext, kWhite, 1, HAlign::Centre);
}

void obNoFavs::dumpFields(FieldWriter& w) const {
  w.field("mytext", mytext);
}

void objBackButtonFav::onCreate() {
  sprite = coreArt("sprBackButtonFav");
  image_speed = 0;
}

void objBackButtonFav::onTap() {
  if (global.speed >= kTapGap) return;
  Runtime& r = runtime();
  r.destroyAll(kinds::objOverlay);
  r.destroyAll(kinds::objScrollBarFav);
  r.destroyAll(kinds::objBarText);
  // Both list kinds are removed, so the button closes whichever one is open.
  r.destroyAll(kinds::objFavScroll);
  r.destroyAll(kinds::objFavScroll_new);
  destroy();
}

}  // namespace tv
