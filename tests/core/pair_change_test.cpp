// The pair change: pair status, the fused name and change_vornel on a small
// screen of recording stand-ins.
#include "core/pair_change.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/roster_data.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "support/unregistered_kinds.hpp"

// [SECTION] Pair status
// [SECTION] Fused name
// [SECTION] change_vornel

namespace tv {
namespace {

// [SECTION] Pair status -------------------------------------------------------

TEST(PairStatus, MatrixOverTheOfferedPairs) {
  // Both orders of a pair are visited, because status depends on which row is on the left. Each
  // offered row meets itself once, so the same-row total of 105 moves with the number of offered
  // rows, and both totals need another look when rows are added or withdrawn.
  int same = 0, lookAlike = 0;
  for (int l = kFirstRow; l <= kLastRow; ++l) {
    for (int r = kFirstRow; r <= kLastRow; ++r) {
      if (!isOfferedRow(l) || !isOfferedRow(r)) continue;
      const int s = pairStatus(l, r);
      // Each comparison adds 0 or 1, so a pair whose status is neither constant leaves both
      // counters alone.
      same += s == kPairSameRow;
      lookAlike += s == kPairLookAlike;
    }
  }
  EXPECT_EQ(same, 105);
  EXPECT_EQ(lookAlike, 43);
}

// The look-alike relation is directional: 19 x 22 gives 2 while 22 x 19 gives 0. Some pairs hold
// both ways, such as 32 and 109, so both directions have to be stated separately.
TEST(PairStatus, SpotChecks) {
  struct Case {
    int left, right, status;
  } cases[] = {{19, 22, 2},  {22, 19, 0}, {19, 62, 2}, {119, 19, 0},  {32, 109, 2},
               {109, 32, 2}, {81, 82, 2}, {82, 81, 2}, {117, 104, 2}, {78, 96, 2},
               {96, 78, 2},  {6, 6, 1},   {1, 2, 0},   {32, 31, 0},   {22, 62, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(pairStatus(c.left, c.right), c.status) << c.left << " x " << c.right;
  }
}

// [SECTION] Fused name --------------------------------------------------------

TEST(FusedName, BlankPassHalvesEachRunOnce) {
  // One pass turns each pair of blanks into one and never rescans its own output, so a run of n
  // blanks keeps n / 2 rounded up: 3 become 2, 4 become 2 and 5 become 3. Repeating the pass until
  // nothing changed would collapse every run to one blank and fail here.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"a b", "a b"},       {"a  b", "a b"},  {"a   b", "a  b"}, {"a    b", "a  b"},
               {"a     b", "a   b"}, {"  x  ", " x "}, {"", ""},          {"   ", "  "}};
  for (const auto& c : cases) EXPECT_EQ(halveBlankPairs(c.in), c.out) << '"' << c.in << '"';
}

class FusedNameTest : public ::testing::Test {
 protected:
  // The reset comes first because the two calls after it prepare the roster names the tests read
  // back through global.vrn.
  void SetUp() override {
    resetGlobals();
    scrVRN();
    scrVRNHalfNames();
  }
  void TearDown() override { resetGlobals(); }
  // The expected halves come from the live table, so a renamed roster entry does not break these
  // tests; only the joining rule is fixed here.
  static std::string h1(int row) { return global.vrn.str(row, vrncol::kHalf1); }
  static std::string h2(int row) { return global.vrn.str(row, vrncol::kHalf2); }
};

TEST_F(FusedNameTest, JoinsTheHalvesBetweenTitleWords) {
  const auto& right = content::kRightTitleWords;
  const auto& left = content::kLeftTitleWords;
  // Two blanks stand on each side of the joined halves in the finished name, even when neither row
  // has title words.
  const std::string B2 = "  ";
  struct Case {
    int left, right;
    std::string name;
  } cases[] = {
      // No title words on either row.
      {1, 2, B2 + h1(1) + h2(2) + B2},
      // Only a right outer prefix.
      {1, 15, std::string(right[15].outerPrefix) + B2 + h1(1) + h2(15) + B2},
      // Row 48 carries an outer suffix in the left table only.
      {48, 1, B2 + h1(48) + h2(1) + B2 + left[48].outerSuffix},
      {1, 48, B2 + h1(1) + h2(48) + B2},
      // Three blanks before the right outer suffix become two, the last stays.
      {1, 34, B2 + h1(1) + h2(34) + B2 + right[34].outerSuffix + " "},
      {34, 1, B2 + h1(34) + h2(1) + B2 + left[34].outerSuffix},
      // One numbered row: the ordinary joined name.
      {39, 1, B2 + h1(39) + h2(1) + B2},
  };
  for (const auto& c : cases) {
    // The right row is the first argument and the left row the second. The name still starts with
    // the left row's first half, so 1 x 2 is h1(1) followed by h2(2).
    EXPECT_EQ(fusedNameOf(c.right, c.left), c.name) << c.left << " x " << c.right;
  }
}

TEST_F(FusedNameTest, NumberedRowsAndTheSameRow) {
  // When both rows are numbered, the name is the word and the sum of their numbers, which is why
  // swapping the two rows gives the same text. Row 39 beside the unnumbered row 1 is joined from
  // halves as usual.
  const std::string word = content::kNumberedNameWord;
  const int n39 = content::kRowNumbers[39], n45 = content::kRowNumbers[45];
  EXPECT_EQ(fusedNameOf(45, 39), word + " " + std::to_string(n39 + n45));
  EXPECT_EQ(fusedNameOf(39, 45), word + " " + std::to_string(n39 + n45));
  // The same row wins over the numbered rule and over title words.
  EXPECT_EQ(fusedNameOf(39, 39), global.vrn.str(39, vrncol::kName));
  EXPECT_EQ(fusedNameOf(15, 15), global.vrn.str(15, vrncol::kName));
  EXPECT_EQ(fusedNameOf(5, 5), global.vrn.str(5, vrncol::kName));
}

// A row outside the roster contributes an empty half and leaves the other half and the blanks in
// place. Row 500 is the right one here, so the first half of row 1 survives; with -3 on the left,
// its second half does.
TEST_F(FusedNameTest, RowsOutsideTheRosterReadAsEmpty) {
  EXPECT_EQ(fusedNameOf(500, 1), "  " + h1(1) + "  ");
  EXPECT_EQ(fusedNameOf(1, -3), "  " + h2(1) + "  ");
  // This call takes the right row first too, and puts the same text into global.fusedname.
  scrQeldMakeName(2, 1);
  EXPECT_EQ(global.fusedname, fusedNameOf(2, 1));
}

// [SECTION] change_vornel -----------------------------------------------------

std::vector<std::string>& calls() {
  // The log lives as long as the program and is shared by all recorders, so the fixture clears it
  // before each test; otherwise entries would carry over.
  static std::vector<std::string> log;
  return log;
}

class TestRunner : public PairRunner {};

// Records its notifications with what the pair change had set by then.
class Recorder : public Object {
 public:
  // The text is built during the notification, so it captures the globals at that moment. Checking
  // them only after change_vornel returned could not show what had been set before the objects
  // were told.
  void onNotify(int n) override {
    calls().push_back(kind() + ":" + std::to_string(n) + " currenp " +
                      std::to_string(global.currenp1) + " count " +
                      std::to_string(global.count4ad) + " name " + global.fusedname);
  }
};

class ChangeVornelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobals();
    calls().clear();
    // Kinds are registered before the screen starts, since starting it creates the runner from the
    // kind name objGLOBALS.
    runtime.registerKind<TestRunner>(kinds::objGLOBALS);
    for (std::string_view kind : {kinds::objFinalSprite, kinds::objPUButton2, kinds::objStar}) {
      runtime.registerKind<Recorder>(kind);
    }
    testing::registerPlainKinds(
        runtime, {kinds::objMakeIcon1, kinds::objIconL, kinds::objIconR, kinds::objBadSprite,
                  kinds::objAuraImg, kinds::objZVLightning, kinds::objZerv3Lightning,
                  kinds::objZerv2Thunder, kinds::objZerv3Thunder});
    // The runner stands at 40, 50 so that the icon maker's position can be recognised later as the
    // runner's own.
    runtime.addScreen(Screen{"test", 768, 1280, {}, {{kinds::objGLOBALS, 40, 50, {}}}});
    runtime.startScreen("test");
    for (std::string_view kind : {kinds::objFinalSprite, kinds::objPUButton2, kinds::objStar}) {
      runtime.create(kind, 0, 0);
    }
    runner = runtime.first<TestRunner>(kinds::objGLOBALS);
    scrVRN();
    scrVRNHalfNames();
    global.count4ad = 1000;
  }
  void TearDown() override { resetGlobals(); }

  Runtime runtime;
  // Stays null until the screen has started and the runtime has created the runner.
  TestRunner* runner = nullptr;
};

TEST_F(ChangeVornelTest, AppliesThePairThenNotifiesInOrder) {
  change_vornel(*runner, 3, 7);
  EXPECT_EQ(global.vornarg1, 3);
  EXPECT_EQ(global.vornarg2, 7);
  EXPECT_EQ(runner->vorn1, 3);
  EXPECT_EQ(runner->vorn2, 7);
  // The rows are passed counting from 1, while VRNNum1 and VRNNum2 hold the index counting from 0:
  // row 3 becomes 2 and row 7 becomes 6.
  EXPECT_EQ(global.VRNNum1, 2);
  EXPECT_EQ(global.VRNNum2, 6);
  EXPECT_EQ(global.currenp1, 3);
  EXPECT_EQ(global.currenp2, 7);
  EXPECT_EQ(global.badsprite, 0);
  EXPECT_EQ(global.fusedname, fusedNameOf(7, 3));
  EXPECT_EQ(global.count4ad, 1001);
  // The recorders must see the new pair and name but still the old count of 1000, although the
  // count is 1001 afterwards. This pins the increment behind the notifications.
  const std::string state = " currenp 3 count 1000 name " + fusedNameOf(7, 3);
  EXPECT_EQ(calls(), (std::vector<std::string>{"objFinalSprite:0" + state, "objPUButton2:0" + state,
                                               "objStar:0" + state}));
  const Object* maker = runtime.first(kinds::objMakeIcon1);
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->x, 40);
  EXPECT_EQ(maker->y, 50);
}

TEST_F(ChangeVornelTest, StatusForSameRowAndLookAlikeStillCounts) {
  change_vornel(*runner, 19, 19);
  EXPECT_EQ(global.badsprite, 1);
  EXPECT_EQ(global.fusedname, global.vrn.str(19, vrncol::kName));
  change_vornel(*runner, 19, 22);
  EXPECT_EQ(global.badsprite, 2);
  change_vornel(*runner, 22, 19);
  EXPECT_EQ(global.badsprite, 0);
  // Three changes were made from 1000, and neither the same row nor a look-alike pair is left out
  // of the count.
  EXPECT_EQ(global.count4ad, 1003);
}

TEST_F(ChangeVornelTest, SamePairTwiceRebuildsAndRecreatesTheIconMaker) {
  runtime.create(kinds::objIconL, 0, 0);  // icons without a maker stay
  change_vornel(*runner, 5, 9);
  EXPECT_EQ(runtime.count(kinds::objIconL), 1);
  const Object* maker = runtime.first(kinds::objMakeIcon1);
  ASSERT_NE(maker, nullptr);
  // The id is copied because the second change replaces the maker, so the pointer must not be
  // relied on after it.
  const Handle firstMaker = maker->id();
  runtime.create(kinds::objIconR, 0, 0);
  change_vornel(*runner, 5, 9);
  EXPECT_EQ(global.count4ad, 1002);
  // Exactly one maker with a different id shows that the old one was removed before or while the
  // new one was made. Both icons go this time because a maker existed when the change began.
  ASSERT_EQ(runtime.count(kinds::objMakeIcon1), 1);
  EXPECT_NE(runtime.first(kinds::objMakeIcon1)->id(), firstMaker);
  EXPECT_EQ(runtime.count(kinds::objIconL), 0);
  EXPECT_EQ(runtime.count(kinds::objIconR), 0);
  // Three recorders notified in each of two changes: choosing the same pair again is not skipped.
  EXPECT_EQ(calls().size(), 6u);
}

TEST_F(ChangeVornelTest, ClearsTheEffectsOfThePreviousFusionByLevel) {
  const std::string_view effects[] = {kinds::objBadSprite,    kinds::objAuraImg,
                                      kinds::objZVLightning,  kinds::objZerv3Lightning,
                                      kinds::objZerv2Thunder, kinds::objZerv3Thunder};
  struct Case {
    int level;
    bool level2Lightning, level3Lightning;
  } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, false, true}};
  // Every case begins with one of each effect and sets the level before the change. Level 2 ends
  // with objZVLightning present, level 3 with objZerv3Lightning, and the other four kinds are gone
  // at every level.
  for (const auto& c : cases) {
    for (std::string_view kind : effects) runtime.create(kind, 0, 0);
    global.zerv = c.level;
    change_vornel(*runner, 31, 2);
    EXPECT_EQ(runtime.exists(kinds::objZVLightning), c.level2Lightning) << c.level;
    EXPECT_EQ(runtime.exists(kinds::objZerv3Lightning), c.level3Lightning) << c.level;
    for (std::string_view kind :
         {kinds::objBadSprite, kinds::objAuraImg, kinds::objZerv2Thunder, kinds::objZerv3Thunder}) {
      EXPECT_FALSE(runtime.exists(kind)) << kind << " at level " << c.level;
    }
    // The lightning that may outlast a change is removed by hand, so the next level does not start
    // with leftovers.
    runtime.destroyAll(kinds::objZVLightning);
    runtime.destroyAll(kinds::objZerv3Lightning);
  }
}

}  // namespace
}  // namespace tv
