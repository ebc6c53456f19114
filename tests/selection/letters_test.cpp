// Letter jumps: a letter moves the open list so that the first name with that
// initial stands 30 units below the top, clamped to the list's bounds.
#include "selection/letters.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

int letterIndex(char c) {
  return global.letter[static_cast<std::size_t>(c - 'A')];
}

// The list's y after a jump to offered entry `pos`.
double jumpY(int pos) {
  return std::clamp(-54.0 * pos + 30, -5400.0, 0.0);
}

class Letters : public ::testing::TestWithParam<Side> {
 protected:
  void SetUp() override {
    m.run(10);
    m.openList(GetParam());
    m.run();  // the letters show from the next step on
  }
  MainRun m{12, 40};
};

TEST_P(Letters, JumpTheOpenListToTheFirstNameWithTheInitial) {
  const Side side = GetParam();
  int tested = 0;
  for (char c = 'Z'; c >= 'A'; --c) {
    const int pos = letterIndex(c);
    if (pos < 0) continue;
    m.tap(m.letterPoint(c));
    EXPECT_DOUBLE_EQ(m.list(side).y, jumpY(pos)) << c;
    ++tested;
  }
  EXPECT_GT(tested, 10);
  EXPECT_EQ(m.list(side).y, 0) << "A shows the top of the list";
}

TEST_P(Letters, ALetterWithoutNamesIsDimmedAndIgnoresTaps) {
  const Side side = GetParam();
  m.tap(m.letterPoint('M'));  // away from the top
  const double y = m.list(side).y;
  int dimmed = 0;
  for (char c = 'A'; c <= 'Z'; ++c) {
    const Object& letter = m.letter(c);
    EXPECT_DOUBLE_EQ(letter.image_alpha, letterIndex(c) < 0 ? 0.3 : 1.0) << c;
    if (letterIndex(c) >= 0) continue;
    ++dimmed;
    m.tap(m.letterPoint(c));
    EXPECT_EQ(m.list(side).y, y) << c;
  }
  EXPECT_GT(dimmed, 0) << "the roster has initials without names";
}

INSTANTIATE_TEST_SUITE_P(Sides, Letters, ::testing::Values(Side::Left, Side::Right),
                         [](const auto& p) { return p.param == Side::Left ? "Left" : "Right"; });

TEST(LetterJump, LetterPositionsOfTheLastEntriesClampToTheLowestPosition) {
  EXPECT_EQ(jumpY(0), 0);
  EXPECT_EQ(jumpY(100), -5370);
  EXPECT_EQ(jumpY(101), -5400);
  EXPECT_EQ(jumpY(104), -5400);
}

TEST(LetterJump, AJumpAfterADragWaitsForTheGapToClose) {
  MainRun m(12, 40);
  m.run(10);
  m.openList(Side::Left);
  m.run();
  m.tap(m.letterPoint('T'));
  const double y = m.list(Side::Left).y;
  ASSERT_LT(y, -100);
  // A drag that still trails the finger: the release over a letter does nothing.
  m.move(300, 600);
  m.press();
  m.run();
  m.move(m.letterPoint('B').x, m.letterPoint('B').y);
  m.run();
  m.release();
  m.run();
  EXPECT_GE(global.speed, 5);
  EXPECT_NE(m.list(Side::Left).y, jumpY(letterIndex('B')));
}

TEST(LetterJump, LettersHideWhenTheListCloses) {
  MainRun m(12, 40);
  m.run(10);
  m.openList(Side::Right);
  m.run();
  EXPECT_TRUE(m.letter('Q').visible);
  m.tap(kRightPickerOpen);
  m.run();
  EXPECT_FALSE(m.letter('Q').visible) << "hidden from the step after the closing tap";
  m.run(7);
  EXPECT_TRUE(m.letter('Q').asleep());
}

}  // namespace
}  // namespace tv::testing
