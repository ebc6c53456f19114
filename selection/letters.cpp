/*
 * Builds the letter buttons once, then shows them beside a fully open list and hides them while no
 * list is fully open, which includes both slides. The builder's step moves the columns to the side
 * of the open list, and a tap on a letter sets that list's y directly. The pickers wake the
 * buttons, and a list puts them to sleep when it has closed.
 */
#include "selection/letters.hpp"

#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "selection/lists.hpp"
#include "selection/picks.hpp"

namespace tv {

namespace {

bool anyListOpen() {
  return listState(Side::Left) == kOpen || listState(Side::Right) == kOpen;
}

}  // namespace

void objABCCreator::onCreate() {
  Runtime& r = runtime();
  for (int number = 1; number <= 26; ++number) {
    const int column = number <= 13 ? 0 : 1;
    // Restarts the count for the second column: letter 14 gets k = 1 and y = 340, level with
    // letter 1.
    const int k = column == 0 ? number : number - 13;
    auto* letter = r.create<objABCButton>(kLetterKind, 430, 280 + 60 * k);
    if (!letter) continue;
    letter->image_index = number - 1;
    letter->xoffset = column;
    letter->letterpos = global.letter[static_cast<std::size_t>(number - 1)];
  }
}

void objABCCreator::onStep() {
  const bool shown = anyListOpen();
  // Beside the open list: right of the left list, left of the right list.
  double columnX[2] = {0, 0};
  bool place = false;
  if (listState(Side::Left) == kOpen) {
    columnX[0] = 550;
    columnX[1] = 630;
    place = true;
  } else if (listState(Side::Right) == kOpen) {
    columnX[0] = 90;
    columnX[1] = 170;
    place = true;
  }
  runtime().each(kLetterKind, [&](Object& o) {
    if (o.asleep()) return;
    o.visible = shown;
    auto* letter = dynamic_cast<objABCButton*>(&o);
    if (place && letter) o.x = columnX[letter->xoffset == 0 ? 0 : 1];
  });
}

void objABCButton::onCreate() {
  sprite = coreArt("sprABCButton");
  image_speed = 0;
  depth = kLetterDepth;
}

void objABCButton::onStep() {
  visible = anyListOpen();
  // Letters without an entry stay visible but faded, and onTap ignores them.
  if (letterpos == -1) image_alpha = 0.3;
}

void objABCButton::onTap() {
  if (!visible || letterpos == -1) return;
  Side side;
  if (listState(Side::Left) == kOpen) {
    side = Side::Left;
  } else if (listState(Side::Right) == kOpen) {
    side = Side::Right;
  } else {
    return;
  }
  if (sideGap(side) >= kTapGap) return;
  // The list's own end step clamps this into its bounds.
  if (objScroll* list = sideList(side)) list->y = -kRowPitch * letterpos + 30;
}

void objABCButton::dumpFields(FieldWriter& w) const {
  w.field("xoffset", xoffset);
  w.field("letterpos", letterpos);
}

}  // namespace tv
