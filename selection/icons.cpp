/*
 * Cuts a square head picture for each side of the shown pair out of one shared sheet and keeps it
 * on that side's picker. The maker reads the pair's rows from the globals, derives each crop from
 * the row's hair box and asks for the frames ahead of drawing. From then on an icon takes its x
 * from the side's list and its y from the picker, at its own end step and again whenever
 * placeIcons is called.
 */
#include "selection/icons.hpp"

#include <vector>

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/graphics.hpp"
#include "selection/lists.hpp"

namespace tv {

void objMakeIcon1::onCreate() {
  Runtime& r = runtime();
  std::vector<ArtFrame> shown;
  for (Side side : {Side::Left, Side::Right}) {
    const int n = side == Side::Left ? global.vornarg1 : global.vornarg2;
    auto* icon = r.create<objIcon>(sideNames(side).icon, x, y);
    if (!icon) continue;
    // A square of five hair-box widths: two left of the box, one above it.
    const double w = global.vrn.real(n, vrncol::kHair + boxcol::kSize);
    // Rows count from 1 and frames from 0: row 1 shows frame 0, and row 0 gives -1, which onDraw
    // skips.
    icon->image_index = n - 1;
    // A box of size 40 at x 100 gives a crop from 20 to 220, drawn at scale 171 / 200 = 0.855.
    icon->xoffset = global.vrn.real(n, vrncol::kHair + boxcol::kX) - 2 * w;
    icon->yoffset = global.vrn.real(n, vrncol::kHair + boxcol::kY) - w;
    icon->mywidth = 5 * w;
    icon->myheight = 5 * w;
    if (icon->sprite) shown.push_back({icon->sprite, static_cast<int>(icon->image_index)});
  }
  // Decoded while the pair's picture is composed, for the next frame.
  if (!shown.empty()) gfx().prefetchFrames(shown);
}

void objIcon::onCreate() {
  sprite = coreArt("sprCharIcons");
  image_speed = 0;
  depth = kIconDepth;
}

void objIcon::place() {
  if (const objScroll* list = sideList(side_)) x = list->x + list->geometry().pickerDx;
  if (const Object* picker = runtime().first(sideNames(side_).picker)) y = picker->y;
  depth = listState(side_) != kClosed ? kIconOpenDepth : kIconDepth;
}

void placeIcons(Side side) {
  rt().each(sideNames(side).icon, [](Object& o) {
    if (auto* icon = dynamic_cast<objIcon*>(&o)) icon->place();
  });
}

void objIcon::onDraw() {
  // A row without a hair box has no crop to show.
  if (!sprite || mywidth <= 0 || myheight <= 0 || image_index < 0) return;
  gfx().drawImagePart(sprite, static_cast<int>(image_index), xoffset, yoffset, mywidth, myheight, x,
                      y, kIconSize / mywidth, kIconSize / myheight);
}

void objIcon::dumpFields(FieldWriter& w) const {
  w.field("xoffset", xoffset);
  w.field("yoffset", yoffset);
  w.field("mywidth", mywidth);
  w.field("myheight", myheight);
}

}  // namespace tv
