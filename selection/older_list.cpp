#include "selection/older_list.hpp"

#include <cstdio>
#include <memory>

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "selection/kind_names.hpp"
#include "selection/lists.hpp"
#include "selection/picks.hpp"

// [SECTION] List
// [SECTION] Rows
// [SECTION] Section buttons

namespace tv {

namespace {

// The slides: x while closed, x once open, the speed, and the edges whose
// passing ends the opening and the closing slide.
struct OlderSlide {
  double startX, closedX, openX, speed, openEdge, closedEdge;
};
constexpr OlderSlide kSectioned{-326, -326, 0, 60, -60, -266};
constexpr OlderSlide kEarly{326, -326, 0, 60, 0, -326};

// Section buttons: x offset from the list and y of each, by variant.
constexpr double kSectionedButtonY[kSectionButtons] = {430, 540, 650, 760, 870};
constexpr double kEarlyButtonY[kSectionButtons] = {430, 540, 650, 760, 440};
constexpr double kButtonsOpenDx = 450, kButtonsAwayDx = -3550;

// A block spans 50 rows of 54 units.
constexpr double kBlockSpan = kOlderBlockRows * kRowPitch;

objScrollLNew* olderList() {
  return rt().first<objScrollLNew>(kinds::objScrollL_new);
}

}  // namespace

int olderSectionFrame(int row) {
  const int ends[] = {settings::kOlderSection1End, settings::kOlderSection2End,
                      settings::kOlderSection3End, settings::kOlderSection4End};
  for (int k = 0; k < 4; ++k) {
    if (row <= ends[k]) return k + 1;
  }
  return 5;
}

std::string olderCaption(int row) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", row);
  // Rows past the roster read as an empty name.
  return std::string("#") + number + " " + global.vrn.str(row, 0);
}

// [SECTION] List --------------------------------------------------------------

void objScrollLNew::onCreate() {
  const OlderSlide& s = early_ ? kEarly : kSectioned;
  open = kClosed;
  drag.grab = 0;
  global.speed = 0;
  x = s.startX;
  y = 0;
  Runtime& r = runtime();
  for (int pos = 0; pos < kOlderRosterSize; ++pos) {
    if (early_) {
      if (auto* row = r.create<objScrollBar>(kinds::objScrollBar, 0, kRowPitch * pos)) {
        row->posnum = pos + 1;
      }
    } else if (auto* row = r.create<objOlderRow>(kinds::kOlderBlockRows[pos / kOlderBlockRows], x,
                                                 kRowPitch * pos)) {
      row->posnum = pos + 1;
    }
  }
  for (int k = 0; k < kSectionButtons; ++k) {
    const double bx = early_ ? 0 : x + 100;
    const double by = early_ ? kEarlyButtonY[k] : kSectionedButtonY[0] + 110 * k;
    if (Object* b = r.create(kinds::objGENButton, bx, by)) {
      b->image_index = k;
      buttons[static_cast<std::size_t>(k)] = b->id();
    }
  }
  drag.yoffset = 0;
  drag.maxup = -kRowPitch * kOlderRosterSize;
  if (!early_) {
    for (std::string_view kind : kinds::kOlderBlockRows) r.sleep(kind);
  }
}

void objScrollLNew::slide() {
  const OlderSlide& s = early_ ? kEarly : kSectioned;
  if (open == kOpening) {
    hspeed = s.speed;
    if (x > s.openEdge) {
      open = kOpen;
      hspeed = 0;
      x = s.openX;
    }
  }
  if (open == kClosing) {
    hspeed = -s.speed;
    if (x < s.closedEdge) {
      open = kClosed;
      hspeed = 0;
      x = s.closedX;
      if (!early_) {
        tactive.fill(0);
        Runtime& r = runtime();
        for (std::string_view kind :
             {kinds::objScrollBar, kinds::objScrollBarR, kinds::objBarText, kinds::objVRNSSprite}) {
          r.sleep(kind);
        }
      }
    }
  }
}

void objScrollLNew::onEndStep() {
  slide();
  if (open == kOpen) global.speed = drag.follow(*this);
  Runtime& r = runtime();
  for (Handle h : buttons) {
    if (Object* b = r.find(h)) b->x = x + (open == kOpen ? kButtonsOpenDx : kButtonsAwayDx);
  }
  if (!early_ && open != kClosed) wakeAndSleepBlocks();
  drag.clamp(*this);
}

// A block is awake while its first row is above the bottom of the screen and
// its end has not passed far above the top. Waking is tested first, so that
// a block far above ends asleep.
void objScrollLNew::wakeAndSleepBlocks() {
  Runtime& r = runtime();
  const double h = r.roomHeight();
  for (int b = 1; b <= kOlderBlocks; ++b) {
    const double s = b == 1 ? 1 : kBlockSpan * (b - 1);
    const double margin = b <= 2 ? 54 : 51;
    int& flag = tactive[static_cast<std::size_t>(b - 1)];
    std::string_view kind = kinds::kOlderBlockRows[b - 1];
    if (y < h - s && flag == 0) {
      r.wake(kind);
      flag = 1;
    }
    if (flag == 1 && (y > h - s || y < -s - kBlockSpan - margin)) {
      r.sleep(kind);
      flag = 0;
    }
  }
}

void objScrollLNew::onGlobalPress() {
  if (hspeed == 0) drag.press(*this);
}

void objScrollLNew::onGlobalRelease() {
  if (hspeed == 0) drag.release();
}

void objScrollLNew::dumpFields(FieldWriter& w) const {
  w.field("open", open);
  drag.dump(w);
  std::string flags;
  for (int f : tactive) flags += f ? '1' : '0';
  w.field("tactive", flags);
}

// [SECTION] Rows --------------------------------------------------------------

void objOlderRow::onCreate() {
  sprite = coreArt("sprScrollBar");
  badges_ = coreArt("sprAllSSprites");
  image_speed = 0;
  image_index = 1;
  depth = kRowDepth;
}

void objOlderRow::onEndStep() {
  if (block_ == 0) {
    const objScroll* list = sideList(Side::Left);
    if (!list) return;
    x = list->x;
    y = list->y + kRowPitch * posnum;
  } else {
    const objScrollLNew* list = olderList();
    if (!list) return;
    x = list->x;
    y = list->y + kRowPitch * (posnum - 1);
  }
  mytext = olderCaption(posnum);
  image_index = posnum == global.vorn2 ? 0 : olderSectionFrame(posnum);
}

// Only the older row applies; a row past the roster, or not offered, does not.
void objOlderRow::onTap() {
  if (block_ != 0 || global.speed >= kTapGap) return;
  if (!isOfferedRow(posnum)) return;
  setPairToApply(Side::Right, posnum);
  global.zerv = 0;
  applyPairAndLayout();
}

void objOlderRow::onDraw() {
  const Runtime& r = runtime();
  if (y + kRowPitch < 0 || y > r.roomHeight() || x > r.roomWidth()) return;
  Graphics& g = gfx();
  if (sprite) g.drawImage(sprite, static_cast<int>(image_index) % sprite->frameCount(), x, y);
  // One picture per row where the badge sheet has one for every row; else the
  // plain badge (frame 1 is the transformable mark).
  if (badges_) {
    const bool perRow = badges_->frameCount() >= kOlderRosterSize;
    g.drawImage(badges_, perRow ? posnum - 1 : 0, x, y, 1.8, 1.8);
  }
  g.drawText("font0", x + 70, y - 31, mytext, kBlack);
}

void objOlderRow::dumpFields(FieldWriter& w) const {
  w.field("posnum", posnum);
  w.field("mytext", mytext);
}

// [SECTION] Section buttons ---------------------------------------------------

void objGENButton::onCreate() {
  sprite = coreArt("sprGENButton");
  image_speed = 0;
  depth = kRowDepth - 10;
}

void objGENButton::onStep() {
  visible = listState(Side::Left) == kOpen || listState(Side::Right) == kOpen;
}

// Jumps whichever live list is open to the start of this button's section.
void objGENButton::onTap() {
  if (!visible || global.speed >= kTapGap) return;
  objScroll* list = sideList(Side::Left);
  if (!list || list->open != kOpen) list = sideList(Side::Right);
  if (!list || list->open != kOpen) return;
  const double targets[kSectionButtons] = {50, -kRowPitch * settings::kOlderSection1End + 30,
                                           -kRowPitch * settings::kOlderSection2End + 30,
                                           -kRowPitch * (settings::kOlderSection3End + 1) + 30,
                                           -kRowPitch * (settings::kOlderSection4End + 1) + 30};
  list->y = targets[static_cast<int>(image_index) % kSectionButtons];
}

void registerOlderListKinds(Runtime& runtime) {
  runtime.registerKind(kinds::objScrollL_new,
                       [] { return std::make_unique<objScrollLNew>(false); });
  runtime.registerKind(kinds::object81, [] { return std::make_unique<objScrollLNew>(true); });
  for (int b = 1; b <= kOlderBlocks; ++b) {
    runtime.registerKind(kinds::kOlderBlockRows[b - 1],
                         [b] { return std::make_unique<objOlderRow>(b); });
  }
  runtime.registerKind(kinds::objScrollBar_new, [] { return std::make_unique<objOlderRow>(0); });
  runtime.registerKind<objGENButton>(kinds::objGENButton);
}

}  // namespace tv
