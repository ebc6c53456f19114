// The swap and random buttons: they apply a new pair at once, at level 0, and
// only while nothing is animated, no popup is open and both lists are closed.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "selection/picks.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

std::set<int> offeredRows() {
  std::set<int> rows;
  for (int i = 0; i < global.charcount; ++i) rows.insert(offeredRow(i));
  return rows;
}

// Every pick state of both sides equals (left, right).
void expectPair(MainRun& m, int left, int right) {
  // ASSERT_NE returns from this helper alone, so after a missing runner the calling test still
  // goes on to its own checks.
  auto* globals = m.runtime().first<PairRunner>(kinds::objGLOBALS);
  ASSERT_NE(globals, nullptr);
  EXPECT_EQ(globals->vorn1, left);
  EXPECT_EQ(globals->vorn2, right);
  EXPECT_EQ(global.vorn1, left);
  EXPECT_EQ(global.vorn2, right);
  EXPECT_EQ(global.vornarg1, left);
  EXPECT_EQ(global.vornarg2, right);
  EXPECT_EQ(global.currenp1, left);
  EXPECT_EQ(global.currenp2, right);
}

TEST(Swap, ExchangesTheSidesAtLevelZero) {
  MainRun m(12, 40);
  m.run(10);
  // A non-zero start value makes the reset to 0 below visible. The two counters are compared as
  // differences because the constructor has already applied a pair.
  global.zerv = 3;
  const int ads = global.count4ad;
  const int layouts = m.sceneLayouts();
  m.tap(kSwap);
  expectPair(m, 40, 12);
  EXPECT_EQ(global.zerv, 0);
  EXPECT_EQ(global.count4ad, ads + 1);
  EXPECT_EQ(m.sceneLayouts(), layouts + 1);
}

// Exchanging 12 and 12 changes no pick, so the rise of count4ad is what shows that the tap was
// taken.
TEST(Swap, OnASameCharacterPairAppliesTheSamePairAgain) {
  MainRun m(12, 12);
  m.run(10);
  const int ads = global.count4ad;
  m.tap(kSwap);
  expectPair(m, 12, 12);
  EXPECT_EQ(global.count4ad, ads + 1);
  EXPECT_EQ(global.badsprite, kPairSameRow);
}

struct RandomCase {
  std::string_view name;
  Point button;
  bool left, right;  // the sides it draws
};
void PrintTo(const RandomCase& c, std::ostream* os) {
  *os << c.name;
}

class Random : public ::testing::TestWithParam<RandomCase> {};

TEST_P(Random, DrawsOfferedRowsForItsSidesOnly) {
  const RandomCase& c = GetParam();
  MainRun m(12, 40, 99);
  m.run(10);
  const std::set<int> offered = offeredRows();
  std::set<int> drawnLeft, drawnRight;
  for (int i = 0; i < 12; ++i) {
    global.zerv = 2;
    const int ads = global.count4ad;
    const int left = global.currenp1, right = global.currenp2;
    // The pair applied by the previous tap can still be under its reveal, which would make the
    // buttons ignore this tap and leave the count unchanged.
    m.settle();
    m.tap(c.button);
    EXPECT_EQ(global.zerv, 0);
    EXPECT_EQ(global.count4ad, ads + 1) << "every tap runs the pair change";
    // The current picks are passed as the expected pair, so this checks that the other states
    // agree with them, not which rows were drawn.
    expectPair(m, global.currenp1, global.currenp2);
    if (!c.left) {
      EXPECT_EQ(global.currenp1, left);
    }
    if (!c.right) {
      EXPECT_EQ(global.currenp2, right);
    }
    // A side the button leaves alone adds its starting row, so 12 and 40 must be offered rows
    // themselves for the checks after the loop.
    drawnLeft.insert(global.currenp1);
    drawnRight.insert(global.currenp2);
  }
  for (int row : drawnLeft) EXPECT_TRUE(offered.count(row)) << row;
  for (int row : drawnRight) EXPECT_TRUE(offered.count(row)) << row;
  if (c.left) {
    // Twelve taps must give at least four different rows, which a button stuck on one row would
    // fail; the fixed seed keeps the draws the same on each run.
    EXPECT_GT(drawnLeft.size(), 3u);
  }
  if (c.right) {
    EXPECT_GT(drawnRight.size(), 3u);
  }
}

TEST_P(Random, IsDimmedAndIgnoredWhileARevealRuns) {
  const RandomCase& c = GetParam();
  MainRun m(12, 40);
  m.run(10);
  Object* reveal = m.runtime().create(kinds::objDarkOverlayQ, 0, 0);
  m.run();
  Object* button = m.runtime().first(c.name);
  ASSERT_NE(button, nullptr);
  EXPECT_DOUBLE_EQ(button->image_alpha, 0.65);
  const int ads = global.count4ad;
  m.tap(c.button);
  EXPECT_EQ(global.count4ad, ads);
  reveal->destroy();
  m.run();
  m.settle();
  EXPECT_DOUBLE_EQ(button->image_alpha, 1);
  m.tap(c.button);
  EXPECT_EQ(global.count4ad, ads + 1) << "the first tap after the reveal is taken";
}

// The kind names become test name suffixes, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, Random,
                         ::testing::Values(RandomCase{kinds::objRandomL, kRandomL, true, false},
                                           RandomCase{kinds::objRandomR, kRandomR, false, true},
                                           RandomCase{kinds::objRandomLR, kRandomLR, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The parameterised tests register as Buttons/Random, so this plain TEST can reuse the suite name
// without a fixture clash.
TEST(Random, TheSameSeedDrawsTheSameRows) {
  auto draws = [] {
    // Each call builds and destroys its own run, so both sequences start from seed 4242 on a fresh
    // screen.
    MainRun m(12, 40, 4242);
    m.run(10);
    std::vector<int> rows;
    for (int i = 0; i < 4; ++i) {
      m.settle();
      m.tap(kRandomLR);
      rows.push_back(global.currenp1);
      rows.push_back(global.currenp2);
    }
    return rows;
  };
  EXPECT_EQ(draws(), draws());
}

// Each guard alone makes all four buttons ignore taps.
struct GuardCase {
  const char* name;
  std::string_view kind;  // an object of this kind exists
  bool listOpen;
};
void PrintTo(const GuardCase& c, std::ostream* os) {
  *os << c.name;
}

class PairButtonGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(PairButtonGuard, IgnoresEveryPairButton) {
  const GuardCase& c = GetParam();
  MainRun m(12, 40);
  m.run(10);
  // An empty kind, as in the ListOpen case, creates nothing, which leaves the open list as the
  // single guard.
  if (!c.kind.empty()) m.runtime().create(c.kind, 0, 0);
  if (c.listOpen) m.openList(Side::Right);
  // Taken once the guard is up, so opening the list cannot count as a change; all four taps are
  // compared with this one value.
  const int ads = global.count4ad;
  for (Point p : {kSwap, kRandomL, kRandomR, kRandomLR}) {
    m.tap(p);
    EXPECT_EQ(global.count4ad, ads) << c.name << " at " << p.x;
  }
  const Object* swap = m.runtime().first(kinds::objSwap);
  ASSERT_NE(swap, nullptr);
  EXPECT_DOUBLE_EQ(swap->image_alpha, 1) << "the swap is never dimmed";
}

INSTANTIATE_TEST_SUITE_P(Guards, PairButtonGuard,
                         ::testing::Values(GuardCase{"Sequence", kinds::objDarkOverlay, false},
                                           GuardCase{"Reveal", kinds::objDarkOverlayQ, false},
                                           GuardCase{"Popup", kinds::objOverlay, false},
                                           GuardCase{"ListOpen", {}, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tv::testing
