// Picking in an open list: a row tap makes a pending pick that the icons and
// the picked name show at once; closing the list applies it, unless it equals
// the last applied row of that side.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "selection/icons.hpp"
#include "selection/kind_names.hpp"
#include "selection/picks.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

// Offered entries near the top of the list, so their rows stand on screen.
constexpr int kAppliedLeft = 2, kAppliedRight = 5, kPickA = 7, kPickB = 9;

// Starts each test from an applied pair at entries 2 and 5. The picks use entries 7 and 9, so a
// picked row is not mistaken for an applied one.
class ListPick : public ::testing::Test {
 protected:
  void SetUp() override {
    m.applyPair(offeredRow(kAppliedLeft), offeredRow(kAppliedRight));
    m.settle();
  }
  // Throws when no icon of the kind exists, so a missing icon fails the test instead of being read
  // through null. Icon frames count from zero and rows from one: row 12 has frame 11.
  int iconFrame(std::string_view kind) {
    const Object* icon = m.runtime().first(kind);
    if (!icon) throw std::runtime_error("no " + std::string(kind));
    return static_cast<int>(icon->image_index);
  }
  MainRun m;
};

TEST_F(ListPick, ARowTapIsOnlyAPendingPick) {
  m.openList(Side::Left);
  // These values are taken before the tap because a real pair change would move them; finding them
  // equal afterwards shows that the pick is still pending.
  const std::string fused = global.fusedname;
  const int ads = global.count4ad;
  const int layouts = m.sceneLayouts();
  const int rightIcon = iconFrame(kinds::objIconR);
  m.tap(m.rowPoint(Side::Left, kPickA));
  const int row = offeredRow(kPickA);
  EXPECT_EQ(global.vorn1, row);
  EXPECT_EQ(global.vornarg1, row);
  // vorn1 and vornarg1 already hold the picked row while currenp1 keeps the applied one. That
  // difference is what closing the list later applies.
  EXPECT_EQ(global.currenp1, offeredRow(kAppliedLeft));
  EXPECT_EQ(global.fusedname, fused);
  EXPECT_EQ(global.count4ad, ads);
  EXPECT_EQ(m.sceneLayouts(), layouts);
  EXPECT_EQ(iconFrame(kinds::objIconL), row - 1);
  EXPECT_EQ(iconFrame(kinds::objIconR), rightIcon) << "the other icon is rebuilt unchanged";
  EXPECT_EQ(m.runtime().count(kinds::objMakeIcon1), 1);
  EXPECT_EQ(m.runtime().count(kinds::objIconL), 1);
  // The row marks are read one frame after the tap. Frame 0 marks the picked row and frame 1 a
  // plain one, so the mark leaves the applied row while the pick is pending.
  m.run();
  EXPECT_EQ(m.row(Side::Left, kPickA).image_index, 0);
  EXPECT_EQ(m.row(Side::Left, kAppliedLeft).image_index, 1);
}

TEST_F(ListPick, ClosingAppliesTheLastOfTwoPicks) {
  m.openList(Side::Right);
  m.tap(m.rowPoint(Side::Right, kPickA));
  m.tap(m.rowPoint(Side::Right, kPickB));
  EXPECT_EQ(iconFrame(kinds::objIconR), offeredRow(kPickB) - 1);
  const int ads = global.count4ad;
  const int layouts = m.sceneLayouts();
  // A nonzero start makes the reset visible: applying a changed pair puts zerv back to 0.
  global.zerv = 2;
  m.tap(kRightPickerOpen);
  EXPECT_EQ(global.currenp2, offeredRow(kPickB));
  EXPECT_EQ(global.currenp1, offeredRow(kAppliedLeft)) << "the other side keeps its row";
  EXPECT_EQ(global.zerv, 0);
  EXPECT_EQ(global.count4ad, ads + 1) << "one pair change";
  EXPECT_EQ(m.sceneLayouts(), layouts + 1) << "one scene layout";
}

// What counts is the applied row, not the previous tap: going from entry 2 to 7 and back to 2
// leaves nothing to apply, so the close is a slide without a pair change and zerv keeps its 2.
TEST_F(ListPick, ClosingOnTheAppliedRowAppliesNothingAndKeepsTheLevel) {
  m.openList(Side::Left);
  m.tap(m.rowPoint(Side::Left, kPickA));
  m.tap(m.rowPoint(Side::Left, kAppliedLeft));
  EXPECT_EQ(global.vornarg1, offeredRow(kAppliedLeft));
  const int ads = global.count4ad;
  const int layouts = m.sceneLayouts();
  global.zerv = 2;
  m.tap(kLeftPickerOpen);
  EXPECT_EQ(m.list(Side::Left).open, kClosing);
  EXPECT_EQ(global.count4ad, ads);
  EXPECT_EQ(m.sceneLayouts(), layouts);
  EXPECT_EQ(global.zerv, 2);
}

TEST_F(ListPick, BackAppliesThePickLikeThePicker) {
  m.openList(Side::Left);
  m.tap(m.rowPoint(Side::Left, kPickA));
  const int ads = global.count4ad;
  m.key(Key::Back);
  // The key press needs a frame to take effect before the checks.
  m.run();
  EXPECT_EQ(global.currenp1, offeredRow(kPickA));
  EXPECT_EQ(global.count4ad, ads + 1);
  EXPECT_FALSE(m.runtime().exists(kinds::objQuitTXT));
}

TEST_F(ListPick, RowsTakeNoTapWhileTheirListSlides) {
  m.openList(Side::Left);
  m.tap(kLeftPickerOpen);  // closing starts and applies nothing
  ASSERT_EQ(m.list(Side::Left).open, kClosing);
  m.tap(m.rowPoint(Side::Left, kPickA));
  EXPECT_EQ(global.vornarg1, offeredRow(kAppliedLeft))
      << "the shown pair stays the applied one during the closing slide";
  EXPECT_EQ(global.vorn1, offeredRow(kAppliedLeft));
}

TEST_F(ListPick, RowsShowTheirNameAndMarkTransformableRows) {
  m.openList(Side::Left);
  m.run(5);  // the rows' flag is set five frames after they wake
  for (int entry = 0; entry < global.charcount; ++entry) {
    objScrollBar& row = m.row(Side::Left, entry);
    // An entry is a place in the offered list, while posnum is the roster row it stands for.
    // offeredRow maps the first to the second, so the two are not interchangeable.
    EXPECT_EQ(row.mytext, global.mastarcharlist[static_cast<std::size_t>(entry)].first);
    EXPECT_EQ(row.posnum, offeredRow(entry));
    EXPECT_EQ(row.transformable, isTransformable(row.posnum) ? 1 : 0) << row.mytext;
  }
}

}  // namespace
}  // namespace tv::testing
