// Pictures of an open list: the pending row's frame, the badges of
// transformable rows, and the dimmed screen behind the open picker.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "selection/kind_names.hpp"
#include "selection/picks.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

// The first offered entry that is transformable.
int firstTransformableEntry() {
  for (int i = 0; i < global.charcount; ++i) {
    if (isTransformable(offeredRow(i))) return i;
  }
  return -1;
}

bool near(std::uint8_t a, double b, double tolerance) {
  return std::abs(a - b) <= tolerance;
}

TEST(SelectionPixels, ThePendingRowIsHighlightedAndTransformableRowsCarryTheBadge) {
  MainRun m;
  m.drawing = true;
  m.applyPair(offeredRow(3), offeredRow(6));
  m.settle();
  m.openList(Side::Left);
  const int badged = firstTransformableEntry();
  ASSERT_GE(badged, 0);
  // Bring the badged row on screen, two rows below the top.
  m.list(Side::Left).y = -54.0 * badged + 108;
  m.run(6);  // rows follow; their flags are set five frames after waking
  const double top = m.list(Side::Left).y;
  for (int entry = 0; entry < global.charcount; ++entry) {
    const double rowY = top + 54 * entry;
    if (rowY < 0 || rowY + 54 > 1000) continue;
    SCOPED_TRACE(entry);
    // The right end of the row: gold for the pending pick, pale otherwise.
    const Rgba end = m.pixel(430, static_cast<int>(rowY) + 6);
    if (offeredRow(entry) == global.vorn1) {
      EXPECT_GT(end.r, 220);
      EXPECT_LT(end.b, 190);
    } else {
      EXPECT_GT(end.b, 220);
      EXPECT_GT(end.r, 220);
    }
    // The badge: a gold disk for transformable rows, the plain well otherwise.
    const Rgba badge = m.pixel(15, static_cast<int>(rowY) + 27);
    if (isTransformable(offeredRow(entry))) {
      EXPECT_GT(badge.r, 180);
      EXPECT_LT(badge.b, 120);
    } else {
      EXPECT_GT(badge.b, 170);
    }
  }
}

TEST(SelectionPixels, TheScreenBehindTheOpenPickerIsDimmedButThePickerIsNot) {
  MainRun m(12, 40);
  m.drawing = true;
  m.run(10);
  // The right tab's body beside its window, and the same height on the left tab.
  const Rgba closedRight = m.pixel(723, 1126);
  m.openList(Side::Left);
  m.run();
  const Rgba dimmedRight = m.pixel(723, 1126);
  const Rgba openLeft = m.pixel(463, 1126);
  for (int channel = 0; channel < 3; ++channel) {
    const std::uint8_t before = channel == 0   ? closedRight.r
                                : channel == 1 ? closedRight.g
                                               : closedRight.b;
    const std::uint8_t dimmed = channel == 0   ? dimmedRight.r
                                : channel == 1 ? dimmedRight.g
                                               : dimmedRight.b;
    const std::uint8_t open = channel == 0 ? openLeft.r : channel == 1 ? openLeft.g : openLeft.b;
    EXPECT_TRUE(near(dimmed, before * 0.4, 6)) << channel << ": " << int(dimmed);
    EXPECT_TRUE(near(open, before, 6)) << channel << ": " << int(open);
  }
}

TEST(SelectionPixels, TheShadowDarkensOnlyWhatIsAlreadyDrawn) {
  MainRun m(12, 40);
  m.run(2);
  Graphics& g = gfx();
  SurfaceRef surface = g.createSurface(300, 300);
  g.pushTarget(surface);
  g.clear(kBlack, 0);
  g.drawRect(150, 0, 300, 300, kWhite, 1);  // right half opaque white
  Object* shadow = m.runtime().create(kinds::objButtonShadow, 40, 40);
  ASSERT_NE(shadow, nullptr);
  m.runtime().drawObject(*shadow);
  g.popTarget();
  // Under the blob's middle: untouched where nothing was drawn, darker where white was.
  const Rgba empty = g.readPixel(surface, 100, 130);
  const Rgba darkened = g.readPixel(surface, 170, 130);
  EXPECT_EQ(empty.a, 0);
  EXPECT_EQ(darkened.a, 255);
  EXPECT_LT(darkened.r, 235);
  EXPECT_GT(darkened.r, 60);
  EXPECT_EQ(darkened.r, darkened.b) << "the shadow adds no colour";
}

}  // namespace
}  // namespace tv::testing
