// The older sectioned list: its slides, its section buttons, the blocks of
// rows it wakes and puts to sleep, the older row, and the older favourites
// list read from savedata.ini.
#include "selection/older_list.hpp"

#include <gtest/gtest.h>

#include <build_settings.hpp>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "platform/files.hpp"
#include "selection/favourites_list.hpp"
#include "selection/kind_names.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

// Makes either variant of the older list, objScrollL_new or object81. It throws on a null result
// so that callers can hold a reference.
objScrollLNew& makeList(MainRun& m, std::string_view kind) {
  auto* list = m.runtime().create<objScrollLNew>(kind, 0, 0);
  if (!list) throw std::runtime_error("no older list");
  return *list;
}

// Runs frames until the list's state is `state`; returns how many it took.
int runUntil(MainRun& m, const objScrollLNew& list, int state) {
  // The limit keeps a list that never reaches the state from hanging the test; the longest slide
  // expected here takes 7 frames.
  for (int n = 1; n <= 20; ++n) {
    m.run();
    if (list.open == state) return n;
  }
  // No expected frame count is negative, so a timeout fails a comparison with one.
  return -1;
}

// The first opening has its own count because a list need not start where it comes to rest when
// closed. object81 starts at 326, right of its open place at 0, and is open after 1 frame; once
// closed to -326 it needs 7.
struct SlideCase {
  std::string_view kind;
  double startX;
  int firstOpening, opening, closing;
};

class OlderSlide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(OlderSlide, OpensAndClosesInItsFrames) {
  const SlideCase& c = GetParam();
  MainRun m(12, 40);
  objScrollLNew& list = makeList(m, c.kind);
  EXPECT_EQ(list.x, c.startX);
  EXPECT_EQ(list.drag.maxup, -54.0 * kOlderRosterSize);
  // The state is set directly instead of through a tap: 1 is opening, 2 open, -1 closing and 0
  // closed.
  list.open = 1;
  EXPECT_EQ(runUntil(m, list, 2), c.firstOpening);
  EXPECT_EQ(list.x, 0);
  list.open = -1;
  EXPECT_EQ(runUntil(m, list, 0), c.closing);
  EXPECT_EQ(list.x, -326);
  list.open = 1;
  EXPECT_EQ(runUntil(m, list, 2), c.opening);
  EXPECT_EQ(list.x, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, OlderSlide,
                         ::testing::Values(SlideCase{kinds::objScrollL_new, -326, 6, 6, 6},
                                           SlideCase{kinds::object81, 326, 1, 7, 7}));

TEST(OlderList, MakesItsRowsInBlocksAndItsEarlyCopyLiveRows) {
  MainRun m(12, 40);
  Runtime& r = m.runtime();
  makeList(m, kinds::objScrollL_new);
  int rows = 0;
  // The rows of each block have a kind of their own, so the roster size is the sum over all the
  // block kinds. A full block has 50 rows, which at 54 units each makes it 2700 high.
  for (std::string_view kind : kinds::kOlderBlockRows) rows += r.count(kind);
  EXPECT_EQ(rows, kOlderRosterSize);
  EXPECT_EQ(r.count(kinds::kOlderBlockRows[0]), 50);
  EXPECT_EQ(r.count(kinds::objGENButton), 5);
  for (Object* row : r.all(kinds::kOlderBlockRows[0])) EXPECT_TRUE(row->asleep());

  // The main lists' rows may share this kind, so the early copy's rows are counted as an increase.
  const int liveRows = r.count(kinds::objScrollBar);
  makeList(m, kinds::object81);
  EXPECT_EQ(r.count(kinds::objScrollBar), liveRows + kOlderRosterSize);
  std::vector<double> buttonY;
  for (Object* b : r.all(kinds::objGENButton)) buttonY.push_back(b->y);
  EXPECT_EQ(buttonY.back(), 440) << "the early copy's fifth button";
}

// The live left list is opened first so that its rows are awake. Closing the older list then puts
// those live rows to sleep, while the older list's first block stays awake with its flag cleared.
// After a close, a flag of 0 therefore does not mean that the block sleeps.
TEST(OlderList, ClosingClearsTheFlagsAndPutsTheLiveRowsToSleep) {
  MainRun m(12, 40);
  m.openList(Side::Left);
  objScrollLNew& list = makeList(m, kinds::objScrollL_new);
  list.open = 1;
  runUntil(m, list, 2);
  EXPECT_EQ(list.tactive[0], 1);
  EXPECT_FALSE(m.row(Side::Left, 0).asleep());
  list.open = -1;
  runUntil(m, list, 0);
  for (int f : list.tactive) EXPECT_EQ(f, 0);
  EXPECT_TRUE(m.row(Side::Left, 0).asleep());
  EXPECT_FALSE(m.runtime().all(kinds::kOlderBlockRows[0]).front()->asleep())
      << "its own blocks are not put to sleep on closing";
}

struct BlockCase {
  double y;
  // Character b, counted from zero, stands for block b + 1, and '1' means awake.
  const char* awake;  // the flags of blocks 1 to 14
};

class OlderBlocks : public ::testing::TestWithParam<BlockCase> {};

// A block wakes when its top enters the room: at y -1421 block 2 starts at -1421 + 2700 = 1279,
// just inside 1280. It sleeps once its end is more than 55 units above the top: block 1 ends at
// -2755 + 2700 = -55 and is still awake, but at -2756 it ends at -56 and sleeps.
TEST_P(OlderBlocks, WakeWhileOnScreenAndSleepFarAbove) {
  const BlockCase& c = GetParam();
  MainRun m(12, 40);
  objScrollLNew& list = makeList(m, kinds::objScrollL_new);
  list.open = 1;
  runUntil(m, list, 2);
  list.y = c.y;
  // The flags follow the new y during the list's step, so a frame must run before they are read.
  m.run();
  std::string flags;
  for (int f : list.tactive) flags += f ? '1' : '0';
  EXPECT_EQ(flags, c.awake) << "y " << c.y;
  // The flags are only the list's own record; this compares them with the sleep state of every row
  // in the 14 blocks.
  for (int b = 0; b < kOlderBlocks; ++b) {
    for (Object* row : m.runtime().all(kinds::kOlderBlockRows[b])) {
      EXPECT_EQ(row->asleep(), c.awake[b] == '0') << "block " << b + 1;
    }
  }
}

// The room is 1280 high; block b starts 2700 (b - 1) below the list's top.
INSTANTIATE_TEST_SUITE_P(
    Places, OlderBlocks,
    ::testing::Values(BlockCase{0, "10000000000000"}, BlockCase{-1421, "11000000000000"},
                      BlockCase{-2755, "11000000000000"}, BlockCase{-2756, "01000000000000"},
                      BlockCase{-4121, "01100000000000"}, BlockCase{-16000, "00000110000000"}));

struct ButtonCase {
  int frame;
  double y;  // of the open live list after the tap and its clamp
};

// The buttons belong to the older list but move the live one. Buttons 1 and 2 stop at -54 * 6 + 30
// = -294 and -54 * 10 + 30 = -510, 30 units short of a full 6 and 10 rows; buttons 3 and 4 end at
// the live list's lowest position, -5400.
class SectionButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(SectionButton, JumpsTheOpenLiveList) {
  const ButtonCase& c = GetParam();
  MainRun m(12, 40);
  Runtime& r = m.runtime();
  objScrollLNew& older = makeList(m, kinds::objScrollL_new);
  m.run();
  auto buttons = r.all(kinds::objGENButton);
  ASSERT_EQ(buttons.size(), 5u);
  Object& button = *buttons[static_cast<std::size_t>(c.frame)];
  EXPECT_FALSE(button.visible) << "hidden while no live list is open";
  EXPECT_EQ(button.x, older.x - 3550);
  // Calling onTap directly skips any hit test, so this checks that the handler itself does nothing
  // while no live list is open.
  button.onTap();
  EXPECT_EQ(m.list(Side::Left).y, 0);

  m.openList(Side::Left);
  m.run();
  EXPECT_TRUE(button.visible);
  button.onTap();
  // The clamp to the list's bounds is applied in the frame after the tap, so y is read after it.
  m.run();
  EXPECT_DOUBLE_EQ(m.list(Side::Left).y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Frames, SectionButton,
                         ::testing::Values(ButtonCase{0, 0}, ButtonCase{1, -54.0 * 6 + 30},
                                           ButtonCase{2, -54.0 * 10 + 30}, ButtonCase{3, -5400},
                                           ButtonCase{4, -5400}));

TEST(OlderRow, CaptionFrameAndTapByRow) {
  MainRun m(12, 40);
  Runtime& r = m.runtime();
  struct Case {
    int row, frame;
  };
  // The rows sit on both sides of the section edges: frame 1 up to row 6, 2 up to 10, 3 up to 324,
  // 4 up to 327 and 5 from 328. Row 40 would fall in frame 3, but it is the right row of the shown
  // pair and gets frame 0.
  for (Case c : {Case{1, 1}, Case{6, 1}, Case{7, 2}, Case{10, 2}, Case{11, 3}, Case{324, 3},
                 Case{325, 4}, Case{327, 4}, Case{328, 5}, Case{40, 0}}) {
    auto* row = r.create<objOlderRow>(kinds::objScrollBar_new, 0, 0);
    ASSERT_NE(row, nullptr);
    row->posnum = c.row;
    m.run();
    EXPECT_EQ(row->image_index, c.frame) << "row " << c.row;
    EXPECT_EQ(row->y, m.list(Side::Left).y + 54.0 * c.row);
    row->destroy();
  }
  // The number is padded with zeros to three digits.
  EXPECT_EQ(olderCaption(7), "#007 " + global.vrn.str(7, 0));
  EXPECT_EQ(olderCaption(200), "#200 ") << "a row past the roster has no name";

  // A tap applies to the right side; a row past the roster is refused.
  auto* far = r.create<objOlderRow>(kinds::objScrollBar_new, 0, 0);
  far->posnum = 200;
  far->onTap();
  m.settle();
  EXPECT_EQ(global.currenp2, 40);
  auto* row = r.create<objOlderRow>(kinds::objScrollBar_new, 0, 0);
  row->posnum = offeredRow(3);
  // A nonzero level shows that an accepted tap resets zerv.
  global.zerv = 2;
  row->onTap();
  m.settle();
  EXPECT_EQ(global.currenp2, offeredRow(3));
  EXPECT_EQ(global.currenp1, 12);
  EXPECT_EQ(global.zerv, 0);
}

TEST(OlderFavourites, ListsTheOlderFileRightRowFirst) {
  MainRun m(12, 40);
  Runtime& r = m.runtime();
  const int a = offeredRow(2), b = offeredRow(9), c = offeredRow(20);
  // Of the five entries two are listed: a with b, and c with a. The others drop out for a value
  // other than 1, for row 700 past the roster, and for row 0.
  const std::string text = "[favs]\n" + std::to_string(a) + "and" + std::to_string(b) + "=1\n" +
                           std::to_string(c) + "and" + std::to_string(a) + "=1\n" +
                           std::to_string(b) + "and" + std::to_string(c) + "=2\n" +
                           "5and700=1\n0and" + std::to_string(a) + "=1\n";
  // The file must exist before the list is created, because the rows are already there right after
  // create, with no frame run.
  ASSERT_TRUE(writeFileAtomic("savedata.ini", text));
  r.create(kinds::objFavScroll_new, 0, 0);
  std::vector<objScrollBarFav*> rows;
  for (Object* o : r.all(kinds::objScrollBarFav)) rows.push_back(dynamic_cast<objScrollBarFav*>(o));
  ASSERT_EQ(rows.size(), 2u);
  // Ordered by right row.
  EXPECT_EQ(rows[0]->vrnnum2 < rows[1]->vrnnum2, rows[0]->posnum < rows[1]->posnum);
  // Offered order does not say whether row a or row b has the lower number, so the entry is found
  // by its right row instead of by position.
  const auto* first = rows[0]->vrnnum2 == a ? rows[0] : rows[1];
  EXPECT_EQ(first->vrnnum1, c);
  EXPECT_EQ(first->vrnnum2, a);
  // The key "c and a" gives left row c and right row a, and the caption joins the right row's
  // first half to the left row's second half.
  EXPECT_EQ(first->mytext, global.vrn.str(a, vrncol::kHalf1) + global.vrn.str(c, vrncol::kHalf2));
  m.run();
  EXPECT_EQ(rows[0]->y, 54.0 * rows[0]->posnum) << "rows follow the older list";

  // Back closes it.
  m.key(Key::Back);
  m.run();
  EXPECT_EQ(r.count(kinds::objFavScroll_new), 0);
  EXPECT_EQ(r.count(kinds::objScrollBarFav), 0);
}

// The list is gone and the notice is there as soon as create returns; no frame has to run.
TEST(OlderFavourites, WithoutTheOlderFileShowsTheNotice) {
  MainRun m(12, 40);
  Runtime& r = m.runtime();
  r.create(kinds::objFavScroll_new, 0, 0);
  EXPECT_EQ(r.count(kinds::objFavScroll_new), 0);
  EXPECT_EQ(r.count(kinds::obNoFavs), 1);
}

}  // namespace
}  // namespace tv::testing
