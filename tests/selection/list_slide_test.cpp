// Opening and closing the lists with their pickers and the Back key: the
// frames of the slides, the places and depths of pickers, shadows, icons and
// letters, the sleeping rows, and the guards of the pickers.
#include <gtest/gtest.h>

#include <ostream>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "scene/kind_names.hpp"
#include "selection/icons.hpp"
#include "selection/letters.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

// The measures of one side's slide. The left list covers 420 units, from -489 to -69, by the last
// sliding frame, which is 7 steps of 60; the right covers 360, from 768 to 408, which is 6 such
// steps. The final frame then lands exactly on openX, so its step is longer: 69 units on the left
// and 83 on the right.
struct SlideCase {
  Side side;
  Point closedTap, openTap;
  double closedX, openX;
  int frames;           // from the tap to open, and to closed
  double lastSlidingX;  // x at the end of the frame before the list is open
  double pickerOpenX;
  // Index 0 is the column of A to M, index 1 that of N to Z.
  double letterColumns[2];
};
// GoogleTest finds this overload by argument lookup and prints the side's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const SlideCase& c, std::ostream* os) {
  *os << (c.side == Side::Left ? "left" : "right");
}

class ListSlide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(ListSlide, OpensAndClosesInTheSidesFrames) {
  const SlideCase& c = GetParam();
  MainRun m(12, 40);
  m.run(10);  // past the start's sleep of rows and letters
  objScroll& list = m.list(c.side);
  EXPECT_EQ(list.x, c.closedX);
  // The lowest position is 100 rows of 54 units up, although the list holds 105 rows.
  EXPECT_EQ(list.drag.maxup, -5400);
  EXPECT_EQ(m.runtime().count(sideNames(c.side).row), 105);
  EXPECT_TRUE(m.row(c.side, 0).asleep());

  m.tap(c.closedTap);  // frame T
  EXPECT_EQ(list.open, kOpening);
  EXPECT_EQ(m.runtime().count(kinds::objOverlay), 1);
  EXPECT_FALSE(m.row(c.side, 0).asleep());
  EXPECT_FALSE(m.letter('A').asleep());
  // A lower depth is drawn further in front. While the list is open or sliding, the icon at -3001
  // covers its picker at -3000, and the shadow at -2900 lies behind both.
  EXPECT_EQ(m.picker(c.side).depth, -3000);
  EXPECT_EQ(m.runtime().first(sideNames(c.side).icon)->depth, -3001);
  EXPECT_EQ(m.runtime().find(dynamic_cast<objPart&>(m.picker(c.side)).shadow)->depth, -2900);

  // Stopping one frame short and then running a single frame pins the slide's length from both
  // sides: a slide one frame faster fails here, one frame slower fails below.
  m.run(c.frames - 1);
  EXPECT_EQ(list.open, kOpening);
  EXPECT_DOUBLE_EQ(list.x, c.lastSlidingX);
  EXPECT_FALSE(m.letter('A').visible) << "letters stay hidden while the list slides";
  m.run();
  EXPECT_EQ(list.open, kOpen);
  EXPECT_DOUBLE_EQ(list.x, c.openX);
  EXPECT_DOUBLE_EQ(m.picker(c.side).x, c.pickerOpenX);
  EXPECT_DOUBLE_EQ(m.runtime().first(sideNames(c.side).icon)->x, c.pickerOpenX);
  m.run();  // the letters' step sees the open list
  // These are the first and last letters of both columns, so a wrong split between M and N shows
  // up.
  for (char ch : {'A', 'M', 'N', 'Z'}) {
    Object& letter = m.letter(ch);
    EXPECT_TRUE(letter.visible) << ch;
    EXPECT_EQ(letter.x, c.letterColumns[ch <= 'M' ? 0 : 1]) << ch;
  }
  EXPECT_EQ(m.letter('A').y, 340);
  EXPECT_EQ(m.letter('Z').y, 1060);

  m.tap(c.openTap);  // frame U
  EXPECT_EQ(list.open, kClosing);
  EXPECT_EQ(m.runtime().count(kinds::objOverlay), 0);
  // The overlay goes with the closing tap, but the rows stay awake until the slide has ended,
  // because they are still on screen while it runs.
  m.run(c.frames - 1);
  EXPECT_EQ(list.open, kClosing);
  EXPECT_FALSE(m.row(c.side, 0).asleep());
  m.run();
  EXPECT_EQ(list.open, kClosed);
  EXPECT_EQ(list.x, c.closedX);
  EXPECT_TRUE(m.row(c.side, 0).asleep());
  EXPECT_TRUE(m.letter('A').asleep());
  EXPECT_EQ(m.picker(c.side).depth, 0);
  EXPECT_EQ(m.runtime().first(sideNames(c.side).icon)->depth, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ListSlide,
    ::testing::Values(
        SlideCase{Side::Left, kLeftPickerClosed, kLeftPickerOpen, -489, 0, 8, -69, 537, {550, 630}},
        SlideCase{Side::Right,
                  kRightPickerClosed,
                  kRightPickerOpen,
                  768,
                  325,
                  7,
                  768 - 360,
                  325 - 227.2,
                  {90, 170}}),
    [](const auto& p) { return p.param.side == Side::Left ? "Left" : "Right"; });

// Rows and letters start awake and are put to sleep by the sixth frame. Tests that check sleeping
// rows therefore run 10 frames first.
TEST(ListSlide, RowsAndLettersSleepFiveFramesAfterTheStart) {
  MainRun m;
  m.run(5);
  EXPECT_FALSE(m.row(Side::Left, 3).asleep());
  EXPECT_FALSE(m.letter('C').asleep());
  m.run();
  EXPECT_TRUE(m.row(Side::Left, 3).asleep());
  EXPECT_TRUE(m.row(Side::Right, 3).asleep());
  EXPECT_TRUE(m.letter('C').asleep());
}

TEST(ListSlide, BackClosesOnlyAFullyOpenListAndShowsNoQuitPrompt) {
  MainRun m(12, 40);
  m.run(10);
  m.tap(kLeftPickerClosed);
  m.key(Key::Back);
  m.run();
  EXPECT_EQ(m.list(Side::Left).open, kOpening) << "Back during the slide does nothing";
  EXPECT_FALSE(m.runtime().exists(kinds::objQuitTXT));
  // With the frame run for the key this makes 9 frames since the tap, enough for the left side's
  // 8.
  m.run(8);
  ASSERT_EQ(m.list(Side::Left).open, kOpen);
  // A small leftover gap, below the 5 that blocks a picker in the Dragged case, shows that closing
  // by Back clears it to 0.
  global.speed = 3;
  m.key(Key::Back);
  m.run();
  EXPECT_EQ(m.list(Side::Left).open, kClosing);
  EXPECT_EQ(m.runtime().count(kinds::objOverlay), 0);
  EXPECT_FALSE(m.runtime().exists(kinds::objQuitTXT));
  EXPECT_EQ(global.speed, 0);
  m.run(8);
  EXPECT_EQ(m.list(Side::Left).open, kClosed);
  m.key(Key::Back);
  m.run();
  EXPECT_TRUE(m.runtime().exists(kinds::objQuitTXT)) << "with nothing open Back shows the prompt";
}

TEST(ListSlide, OpeningAListRemovesTheQuitPrompt) {
  MainRun m(12, 40);
  m.run(10);
  m.key(Key::Back);
  m.run();
  ASSERT_TRUE(m.runtime().exists(kinds::objQuitTXT));
  m.tap(kRightPickerClosed);
  EXPECT_EQ(m.list(Side::Right).open, kOpening);
  EXPECT_FALSE(m.runtime().exists(kinds::objQuitTXT));
}

// Each guard alone keeps a closed picker from opening its list.
struct GuardCase {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char* name;
  // Empty when the case needs no extra object.
  std::string_view kind;  // an object of this kind exists
  bool otherListOpen;
  double gap;  // the side's drag gap
};
void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.name;
}

class PickerGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(PickerGuard, IgnoresTheTap) {
  const GuardCase& c = GetParam();
  MainRun m(12, 40);
  m.run(10);
  if (c.otherListOpen) m.openList(Side::Right);
  if (!c.kind.empty()) m.runtime().create(c.kind, 0, 0);
  // Counted after the setup, since an open right list and the Popup case bring an overlay of their
  // own. The tap must add none to that number.
  const int overlays = m.runtime().count(kinds::objOverlay);
  global.speed = c.gap;
  m.tap({60, 1190});  // on the closed left picker, clear of the open right one
  EXPECT_EQ(m.list(Side::Left).open, kClosed);
  EXPECT_EQ(m.runtime().count(kinds::objOverlay), overlays);
  EXPECT_TRUE(m.row(Side::Left, 0).asleep());
}

INSTANTIATE_TEST_SUITE_P(
    Guards, PickerGuard,
    ::testing::Values(GuardCase{"Sequence", kinds::objDarkOverlay, false, 0},
                      GuardCase{"Reveal", kinds::objDarkOverlayQ, false, 0},
                      GuardCase{"BackgroundChooser", kinds::objBGSelect, false, 0},
                      GuardCase{"Popup", kinds::objOverlay, false, 0},
                      GuardCase{"OtherListOpen", {}, true, 0}, GuardCase{"Dragged", {}, false, 5}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ListSlide, APickerTapWhileItsListSlidesChangesNothing) {
  MainRun m(12, 40);
  m.run(10);
  m.tap(kLeftPickerClosed);
  m.run(2);
  const double x = m.list(Side::Left).x;
  // The left picker stands 537 units right of its list and moves with it, so the tap is aimed from
  // the list's current x, 80 units into the picker. One overlay afterwards means that the list was
  // neither opened again nor closed.
  m.tap({x + 537 + 80, 1190});
  EXPECT_EQ(m.list(Side::Left).open, kOpening);
  EXPECT_EQ(m.runtime().count(kinds::objOverlay), 1);
}

// An overlay keeps a closed picker from opening its list, but it must not block closing: an open
// list has an overlay itself and could not be shut by its picker otherwise.
TEST(ListSlide, ThePickerOfAnOpenListClosesItEvenThoughItsOverlayExists) {
  MainRun m(12, 40);
  m.run(10);
  m.openList(Side::Left);
  m.runtime().create(kinds::objOverlay, 0, 0);  // a second layer: both go
  m.tap(kLeftPickerOpen);
  EXPECT_EQ(m.list(Side::Left).open, kClosing);
  EXPECT_EQ(m.runtime().count(kinds::objOverlay), 0);
}

}  // namespace
}  // namespace tv::testing
