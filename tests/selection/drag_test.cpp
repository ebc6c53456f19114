// Dragging, flicking and catching an open list, its bounds, and the rule that
// a release is a tap only while the list no longer trails the finger.
#include <gtest/gtest.h>

#include <vector>

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "selection/picks.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

class Drag : public ::testing::Test {
 protected:
  void SetUp() override {
    m.run(10);
    m.openList(Side::Left);
    ASSERT_EQ(m.list(Side::Left).y, 0);
    pickBefore = global.vorn1;
  }
  double y() { return m.list(Side::Left).y; }
  MainRun m{12, 40};
  int pickBefore = 0;
};

TEST_F(Drag, AGrabbedListHalvesItsGapEachFrameAndATrailingReleaseIsNoTap) {
  m.move(200, 600);
  m.press();
  m.run();  // N
  m.move(200, 400);
  m.run();  // N+1
  const std::vector<double> expected{-100, -150, -175, -187.5, -193.75};
  for (double e : expected) {
    m.run();
    EXPECT_DOUBLE_EQ(y(), e);
  }
  EXPECT_DOUBLE_EQ(global.speed, 6.25);
  m.release();
  m.run();  // N+7: the gap measured last was 6.25
  EXPECT_DOUBLE_EQ(y(), -196.875);
  EXPECT_EQ(global.vorn1, pickBefore) << "a release at a gap of 5 or more picks no row";
  EXPECT_EQ(m.list(Side::Left).drag.grab, 0);
}

TEST_F(Drag, AReleaseOverAListAtRestUnderTheFingerPicksTheRowThere) {
  m.move(200, 600);
  m.press();
  m.run();
  m.move(200, 400);
  m.run(7);  // N+1 .. N+7: the gap falls to 3.125
  EXPECT_DOUBLE_EQ(global.speed, 3.125);
  m.release();
  m.run();  // N+8
  EXPECT_EQ(global.vorn1, offeredRow(11));
  EXPECT_EQ(global.vornarg1, offeredRow(11));
}

TEST_F(Drag, ABoundStopsTheListAndEndsTheGrab) {
  m.move(200, 600);
  m.press();
  m.run();
  m.move(200, 800);  // pulls the list down past its top
  m.run(3);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(m.list(Side::Left).drag.grab, 0);
  m.move(200, 400);  // the finger goes back up, still pressed
  m.run(4);
  EXPECT_EQ(y(), 0) << "the list follows again only after a new press";
  m.release();
  m.run();

  m.move(200, 1200);
  m.press();
  m.run();
  m.move(200, -9000);
  m.run(12);
  EXPECT_EQ(y(), -5400);
  EXPECT_EQ(m.list(Side::Left).drag.grab, 0);
  EXPECT_EQ(m.list(Side::Left).speed(), 0);
}

TEST_F(Drag, AFlickCoastsWithFrictionThreeAndAPressCatchesIt) {
  m.move(200, 600);
  m.press();
  m.run();  // N
  m.move(200, 540);
  m.run();  // N+1: the list is sent after the finger at 30 a frame
  m.release();
  const std::vector<double> coast{-30, -57, -81, -102, -120, -135, -147, -156, -162, -165};
  for (double e : coast) {
    m.run();
    EXPECT_DOUBLE_EQ(y(), e);
  }
  m.run(3);
  EXPECT_DOUBLE_EQ(y(), -165) << "a coasting list stops";
}

TEST_F(Drag, APressCatchesACoastingListWhichFollowsTheFingerAgain) {
  m.move(200, 600);
  m.press();
  m.run();
  m.move(200, 540);
  m.run();
  m.release();
  m.run(2);  // N+2, N+3: coasting, y -57
  ASSERT_DOUBLE_EQ(y(), -57);
  m.press();  // at (200, 540): the grab offset is taken before this frame's move
  const std::vector<double> caught{-81, -69, -63, -60, -58.5};
  for (double e : caught) {
    m.run();
    EXPECT_DOUBLE_EQ(y(), e);
  }
  EXPECT_EQ(m.list(Side::Left).drag.grab, 1);
}

TEST_F(Drag, APressAnywhereGrabsTheOpenList) {
  // A press anywhere grabs the open list, wherever it lands.
  m.move(700, 300);
  m.press();
  m.run();
  EXPECT_EQ(m.list(Side::Left).drag.grab, 1);
  EXPECT_DOUBLE_EQ(m.list(Side::Left).drag.yy, -300);
  m.release();
  m.run();
  EXPECT_EQ(m.list(Side::Left).drag.grab, 0);
}

}  // namespace
}  // namespace tv::testing
