// The list-tab icons: made from the shown pair as square crops around the
// head, placed on their pickers just in front of them, rebuilt on every pick.
#include "selection/icons.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/globals.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "selection/kind_names.hpp"
#include "selection/picks.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

objIcon& icon(MainRun& m, Side side) {
  auto* i = m.runtime().first<objIcon>(sideNames(side).icon);
  if (!i) throw std::runtime_error("no icon");
  return *i;
}

TEST(Icons, CropFiveHairWidthsAroundTheHairBoxOfTheShownPair) {
  MainRun m(12, 40);
  m.run(2);
  for (Side side : {Side::Left, Side::Right}) {
    const int row = side == Side::Left ? 12 : 40;
    const objIcon& i = icon(m, side);
    const double w = global.vrn.real(row, 6);
    ASSERT_GT(w, 0);
    EXPECT_EQ(i.image_index, row - 1);
    EXPECT_EQ(i.xoffset, global.vrn.real(row, 7) - 2 * w);
    EXPECT_EQ(i.yoffset, global.vrn.real(row, 8) - w);
    EXPECT_EQ(i.mywidth, 5 * w);
    EXPECT_EQ(i.myheight, 5 * w);
    EXPECT_EQ(i.depth, -1);
    EXPECT_EQ(i.y, 1106);
  }
  EXPECT_DOUBLE_EQ(icon(m, Side::Left).x, 48);
  EXPECT_DOUBLE_EQ(icon(m, Side::Right).x, 768 - 227.2);
}

TEST(Icons, EveryRowTapAndPairChangeRebuildsBothIcons) {
  MainRun m(12, 40);
  m.run(10);
  m.openList(Side::Left);
  const Handle before = icon(m, Side::Right).id();
  m.tap(m.rowPoint(Side::Left, 3));
  EXPECT_EQ(m.runtime().count(kinds::objMakeIcon1), 1);
  EXPECT_EQ(m.runtime().count(kinds::objIconL), 1);
  EXPECT_EQ(m.runtime().count(kinds::objIconR), 1);
  EXPECT_NE(icon(m, Side::Right).id(), before);
  EXPECT_EQ(icon(m, Side::Right).image_index, 39);
  EXPECT_EQ(icon(m, Side::Left).image_index, offeredRow(3) - 1);
  EXPECT_EQ(icon(m, Side::Left).depth, -3001) << "in front of the open picker";
}

// The first icons are made at start, before the lists exist; they stand on
// their picker, just in front of it, after every frame of an open and a close.
TEST(Icons, FollowTheirPickerOnEveryFrameFromTheStart) {
  for (Side side : {Side::Left, Side::Right}) {
    SCOPED_TRACE(side == Side::Left ? "left" : "right");
    MainRun m;  // the start's own first pair
    m.run(10);
    const auto check = [&](const char* when) {
      const Object& picker = m.picker(side);
      const objIcon& i = icon(m, side);
      EXPECT_DOUBLE_EQ(i.x, picker.x) << when << " at frame " << m.runtime().frame();
      EXPECT_DOUBLE_EQ(i.y, picker.y) << when;
      EXPECT_EQ(i.depth, picker.depth - 1) << when;
    };
    m.tap(side == Side::Left ? kLeftPickerClosed : kRightPickerClosed);
    for (int f = 0; f < 9; ++f) {
      check("opening");
      m.run();
    }
    ASSERT_EQ(m.list(side).open, kOpen);
    m.tap(side == Side::Left ? kLeftPickerOpen : kRightPickerOpen);
    for (int f = 0; f < 9; ++f) {
      check("closing");
      m.run();
    }
    ASSERT_EQ(m.list(side).open, kClosed);
    check("closed");
  }
}

// A 256 x 256 frame, transparent but for a red square at (100, 60) to (150, 110).
ImageRef fixtureSheet() {
  Graphics& g = gfx();
  SurfaceRef s = g.createSurface(256, 256);
  g.pushTarget(s);
  g.clear(kBlack, 0);
  g.drawRect(100, 60, 149, 109, makeColour(255, 0, 0), 1);
  g.popTarget();
  return g.imageFromSurface(s, 0, 0, 256, 256, false, 0, 0);
}

TEST(Icons, DrawTheCropScaledToTheIconSizeAndNothingBeyondTheFrame) {
  MainRun m(12, 40);
  m.run(2);
  objIcon& i = icon(m, Side::Left);
  i.sprite = fixtureSheet();
  i.image_index = 0;
  // A crop of side 200 that starts 50 left of the frame: its left quarter is empty.
  i.xoffset = -50;
  i.yoffset = 10;
  i.mywidth = 200;
  i.myheight = 200;
  i.x = 20;
  i.y = 30;
  Graphics& g = gfx();
  SurfaceRef target = g.createSurface(250, 250);
  g.pushTarget(target);
  g.clear(kBlack, 0);
  m.runtime().drawObject(i);
  g.popTarget();
  // The red square maps to x 20 + (100 + 50) * 0.855 = 148.25 ... 191, y 30 + 50 * 0.855 = 72.75
  // ...
  const double k = 171.0 / 200;
  const Rgba inside =
      g.readPixel(target, static_cast<int>(20 + 175 * k), static_cast<int>(30 + 75 * k));
  EXPECT_GT(inside.r, 200);
  EXPECT_GT(inside.a, 200);
  const Rgba beside =
      g.readPixel(target, static_cast<int>(20 + 140 * k), static_cast<int>(30 + 75 * k));
  EXPECT_EQ(beside.a, 0);
  const Rgba past = g.readPixel(target, 22, 100);  // left of the frame's edge
  EXPECT_EQ(past.a, 0);
  const Rgba outside = g.readPixel(target, 20 + 175, 100);  // right of the 171-unit icon
  EXPECT_EQ(outside.a, 0);
}

TEST(Icons, ARowWithoutAHairBoxDrawsNothing) {
  MainRun m(12, 40);
  m.run(2);
  global.vornarg1 = 0;  // no row: no hair box
  rebuildIcons(m.runtime(), 0, 0);
  objIcon& i = icon(m, Side::Left);
  EXPECT_EQ(i.mywidth, 0);
  Graphics& g = gfx();
  SurfaceRef target = g.createSurface(300, 300);
  g.pushTarget(target);
  g.clear(kBlack, 0);
  i.x = 0;
  i.y = 0;
  m.runtime().drawObject(i);
  g.popTarget();
  EXPECT_EQ(g.readPixel(target, 80, 80).a, 0);
}

}  // namespace
}  // namespace tv::testing
