// Placement and palette on fixture rows written into the roster table.
#include "core/placement.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/globals.hpp"

// [SECTION] Fixture rows
// [SECTION] Forms, bald flags and hair
// [SECTION] Tails, wings, facial hair and capes
// [SECTION] Palette
// [SECTION] Earlier hair placement

namespace tv {
namespace {

// [SECTION] Fixture rows ------------------------------------------------------

// Boxes of a row used on the left: hair box, tail, wing, facial-hair origin, cape.
void writeLeftBoxes(int row) {
  // Each entry is a column and its value. The hair box uses columns 6 to 9 as width, x, y and
  // height; the tail has size, x and y in 14 to 16, the wing the same in 18 to 20. The facial-hair
  // origin is in 22 and 23, and the cape has width, x, y and height in 24 to 27.
  const int values[][2] = {{6, 40},   {7, 100}, {8, 50},   {9, 60},  {14, 20},  {15, 10},
                           {16, 150}, {18, 50}, {19, 30},  {20, 40}, {22, 120}, {23, 110},
                           {24, 60},  {25, 90}, {26, 100}, {27, 80}};
  for (const auto& [column, value] : values) global.vrn.set(row, column, value);
}

// Boxes of a row used on the right: hair box, head box, tail, wing, facial, cape.
void writeRightBoxes(int row) {
  // Columns 10 to 13 add the head box as width, x, y and height. The sizes differ from the left
  // row's, so the scales come out as easy numbers: tail 40 / 20 = 2, wing 100 / 50 = 2.
  const int values[][2] = {{6, 30},   {7, 90},  {8, 45},  {10, 40},  {11, 110},
                           {12, 60},  {13, 54}, {14, 40}, {15, 200}, {16, 160},
                           {18, 100}, {19, 60}, {20, 50}, {22, 130}, {23, 120},
                           {24, 120}, {25, 80}, {26, 90}, {27, 40}};
  for (const auto& [column, value] : values) global.vrn.set(row, column, value);
}

void setPair(int left, int right, int level) {
  // Tests name rows from 1, the globals hold indices from 0. The pair has to be set again before
  // each hair placement, because scrCalcHeadPos overwrites these indices with the substituted
  // ones.
  global.VRNNum1 = left - 1;
  global.VRNNum2 = right - 1;
  global.zerv = level;
}

class PlacementTest : public ::testing::Test {
 protected:
  // Starting from empty globals means only cells written by a test carry values.
  void SetUp() override { global = Globals{}; }
  void TearDown() override { global = Globals{}; }
  CompositionState state;
};

// [SECTION] Forms, bald flags and hair ----------------------------------------

TEST_F(PlacementTest, FormSubstitutionByLevelAndSide) {
  struct Case {
    int level, left, right;
    int n1, n2, korvani;
  };
  // The n1 and n2 values are indices, so row 32 turning into row 130 at level 1 reads as 129. In
  // these cases korvani is 1 exactly when the left index changes; a substitution on the right
  // alone leaves it 0.
  const Case cases[] = {
      {0, 31, 32, 30, 31, 0},     // level 0 substitutes nothing
      {1, 114, 31, 113, 125, 0},  // 114 waits for level 2; the right side alone
      {2, 114, 31, 114, 125, 1},  {3, 97, 5, 97, 4, 1},
      {1, 32, 100, 129, 131, 1},   // both sides independently
      {2, 115, 125, 114, 124, 0},  // forms are not substituted again
  };
  for (const Case& c : cases) {
    setPair(c.left, c.right, c.level);
    scrZervOnChecker();
    EXPECT_EQ(global.N_VRNNum1, c.n1) << c.level << " " << c.left << "x" << c.right;
    EXPECT_EQ(global.N_VRNNum2, c.n2) << c.level << " " << c.left << "x" << c.right;
    EXPECT_EQ(global.korvani, c.korvani) << c.level << " " << c.left << "x" << c.right;
    // The hair placement leaves the substituted indices in the frame indices.
    scrCalcHeadPos(state);
    EXPECT_EQ(global.VRNNum1, c.n1);
    EXPECT_EQ(global.VRNNum2, c.n2);
  }
}

TEST_F(PlacementTest, BaldFlagsOnSubstitutedRows) {
  struct Case {
    int level, left, right, bald1, bald2;
  };
  // Left and right are checked against different lists, as row 84 shows. The check sees the row
  // after substitution: 118 at level 1 counts as 125.
  const Case cases[] = {
      {0, 84, 2, 1, 0},                      // row 84 is bald on the left
      {0, 2, 84, 0, 0},                      // but not on the right
      {0, 2, 17, 0, 1},  {0, 125, 1, 1, 1},  // a form row in the list
      {1, 118, 5, 1, 0},                     // 118 becomes 125, bald as well
      {0, 39, 2, 0, 0},                      // only the earlier list has 39
  };
  for (const Case& c : cases) {
    setPair(c.left, c.right, c.level);
    scrCalcHeadPos(state);
    EXPECT_EQ(state.bald1, c.bald1) << c.left << "x" << c.right;
    EXPECT_EQ(state.bald2, c.bald2) << c.left << "x" << c.right;
  }
}

TEST_F(PlacementTest, HairMapsOntoHeadWithBottomClamp) {
  struct Case {
    const char* what;
    double hairW, hairX, hairY, hairH;
    double headW, headX, headY, headH;
    double xoffset, yoffset, scale;
  };
  // The scale is head width over hair width, and each offset is the head origin minus the scaled
  // hair origin. In the first case y is 60 - 50 = 10, so the hair ends at 10 + 50 + 60 = 120
  // against a head bottom of 60 + 54 = 114, and y drops to 4. At scale 2, y is 60 - 100 = -40, the
  // bottom is -40 + 80 * 2 = 120, and the same 6 gives -46.
  const Case cases[] = {
      {"ends 6 below the head: moved up by 6", 40, 100, 50, 60, 40, 110, 60, 54, 10, 4, 1},
      {"ends inside the head: not moved", 40, 100, 50, 50, 40, 110, 60, 54, 10, 10, 1},
      {"scaled 2, clamped by 6", 20, 100, 50, 30, 40, 110, 60, 54, -90, -46, 2},
      {"head width 0: scale 0, no clamp", 40, 100, 50, 60, 0, 110, 60, 54, 110, 60, 0},
      {"hair width 0: scale 0 instead of infinity", 0, 100, 50, 60, 40, 110, 60, 54, 110, 60, 0},
  };
  for (const Case& c : cases) {
    const double hair[] = {c.hairW, c.hairX, c.hairY, c.hairH};
    const double head[] = {c.headW, c.headX, c.headY, c.headH};
    for (int i = 0; i < 4; ++i) {
      // The hair box goes to the left row and the head box to the right row, since the left's hair
      // is placed on the right's head.
      global.vrn.set(3, 6 + i, hair[i]);
      global.vrn.set(4, 10 + i, head[i]);
    }
    setPair(3, 4, 0);
    scrCalcHeadPos(state);
    EXPECT_DOUBLE_EQ(state.xsize, c.scale) << c.what;
    EXPECT_DOUBLE_EQ(state.ysize, c.scale) << c.what;
    EXPECT_DOUBLE_EQ(state.xoffset, c.xoffset) << c.what;
    EXPECT_DOUBLE_EQ(state.yoffset, c.yoffset) << c.what;
    EXPECT_DOUBLE_EQ(state.VRN1posSizeH, c.hairH) << c.what;
    EXPECT_DOUBLE_EQ(state.VRN2posOY, c.headY) << c.what;
  }
}

// [SECTION] Tails, wings, facial hair and capes -------------------------------

struct PartCase {
  const char* what;
  int left, right, level;
  // Boxes are read from the substituted row. Row 32 at level 1 is read as row 130, so boxes
  // written to 32 would not be found there.
  int boxRow;  // the row that carries the right boxes (a form row at levels above 0)
  double xoffset, yoffset, scale;
};

void placeParts(const PartCase& c, CompositionState& state) {
  // Clearing the globals keeps boxes from an earlier case out of this one. The composition state
  // is not cleared and carries over between cases.
  global = Globals{};
  writeLeftBoxes(c.left);
  writeRightBoxes(c.boxRow);
  setPair(c.left, c.right, c.level);
  // The hair placement must come first: it substitutes the rows and computes the hair scale that
  // facial hair takes over.
  scrCalcHeadPos(state);
  scrCalcOtherPos(state);
}

using Field = double CompositionState::*;

// Places each case and checks one part's offsets and x scale.
template <class CheckYScale>
void expectPlacements(std::span<const PartCase> cases, CompositionState& state, Field xoffset,
                      Field yoffset, Field xsize, CheckYScale checkYScale) {
  // The x scale is compared with the case's number, while the y scale is left to the caller
  // because facial hair ties it to another field.
  for (const PartCase& c : cases) {
    placeParts(c, state);
    EXPECT_DOUBLE_EQ(state.*xoffset, c.xoffset) << c.what;
    EXPECT_DOUBLE_EQ(state.*yoffset, c.yoffset) << c.what;
    EXPECT_DOUBLE_EQ(state.*xsize, c.scale) << c.what;
    checkYScale(c);
  }
}

TEST_F(PlacementTest, TailAdjustments) {
  // In the plain case the scale is 40 / 20 = 2, giving x 200 - 10 * 2 = 180 and y 160 - 150 * 2 =
  // -140. The numbers for right 70 equal a scale of 1.25 with the target origin 4 further along
  // both axes: 204 - 12.5 = 191.5 and 164 - 187.5 = -23.5.
  const PartCase cases[] = {
      {"plain", 2, 5, 0, 5, 180, -140, 2},
      {"right 70", 2, 70, 0, 70, 191.5, -23.5, 1.25},
  };
  expectPlacements(cases, state, &CompositionState::Txoffset, &CompositionState::Tyoffset,
                   &CompositionState::Txsize,
                   [&](const PartCase& c) { EXPECT_DOUBLE_EQ(state.Tysize, c.scale) << c.what; });
}

TEST_F(PlacementTest, WingAdjustments) {
  // Plain wings scale by 100 / 50. Right 32 widens only the target, (100 + 30) / 50 = 2.6, whereas
  // left 70 widens both, 130 / 80 = 1.625. Right 69 uses hair boxes, 30 / 40 = 0.75 with x 90 -
  // 100 * 0.75 = 15. Right 90 does too, with the source width raised from 40 to 47 and its origin
  // moved from 100, 50 to 93, 40. Adjustments follow the substituted row, so 32 loses its own at
  // level 1 while 96 gains that of 107.
  const PartCase cases[] = {
      {"plain", 2, 5, 0, 5, 0, -30, 2},
      {"right 32 at level 0", 2, 32, 0, 32, -90, -100, 2.6},
      {"right 32 at level 1 is row 130: no adjustment", 2, 32, 1, 130, 0, -30, 2},
      {"right 84: head width over wing size, right wing y kept", 2, 84, 0, 84, 30, 10, 0.8},
      {"right 69: hair boxes", 2, 69, 0, 69, 15, 7.5, 0.75},
      {"right 90: hair boxes, then source nudged", 2, 90, 0, 90, 90 - 93 * 30.0 / 47,
       45 - 40 * 30.0 / 47, 30.0 / 47},
      {"left 70: both sizes + 30", 70, 5, 0, 5, 11.25, -15, 1.625},
      {"right 96 at level 1 is row 107: adjusted", 2, 96, 1, 107, 5, -24, 1.9},
  };
  expectPlacements(cases, state, &CompositionState::Wxoffset, &CompositionState::Wyoffset,
                   &CompositionState::Wxsize,
                   [&](const PartCase& c) { EXPECT_DOUBLE_EQ(state.Wysize, c.scale) << c.what; });
}

TEST_F(PlacementTest, FacialHairAdjustmentsAndHairScale) {
  // The plain offset is the difference of the origins at scale 1: 130 - 120 and 120 - 110. Left 50
  // changes the result only together with right 41, where 9, 8 becomes 11, 3; with row 5 it stays
  // at the plain 10, 10.
  const PartCase cases[] = {
      {"plain", 2, 5, 0, 5, 10, 10, 1},
      {"right 53", 2, 53, 0, 53, 12, 9, 1},
      {"right 41", 2, 41, 0, 41, 9, 8, 1},
      {"left 50 with right 41", 50, 41, 0, 41, 11, 3, 1},
      {"left 50 with another right", 50, 5, 0, 5, 10, 10, 1},
  };
  // The y scale is the hair's.
  expectPlacements(cases, state, &CompositionState::FHxoffset, &CompositionState::FHyoffset,
                   &CompositionState::FHxsize, [&](const PartCase& c) {
                     EXPECT_DOUBLE_EQ(state.FHysize, state.xsize) << c.what;
                   });
}

TEST_F(PlacementTest, CapesScaleEachAxis) {
  // Width and height give separate scales here, 120 / 60 = 2 and 40 / 80 = 0.5, so x is 80 - 90 *
  // 2 = -100 and y is 90 - 100 * 0.5 = 40. The expected values in the case are zero because this
  // test does not read them.
  placeParts({"plain", 2, 5, 0, 5, 0, 0, 0}, state);
  EXPECT_DOUBLE_EQ(state.Cxsize, 2);
  EXPECT_DOUBLE_EQ(state.Cysize, 0.5);
  EXPECT_DOUBLE_EQ(state.Cxoffset, -100);
  EXPECT_DOUBLE_EQ(state.Cyoffset, 40);
}

TEST_F(PlacementTest, ZeroSourceSizesGiveScaleZero) {
  writeRightBoxes(5);
  // These are the left row's divisors: tail size, wing size, cape width and cape height. A zero in
  // one of them must give scale 0 rather than an infinite or undefined value.
  for (int column : {14, 18, 24, 27}) global.vrn.set(2, column, 0);
  setPair(2, 5, 0);
  scrCalcHeadPos(state);
  scrCalcOtherPos(state);
  for (double scale : {state.Txsize, state.Wxsize, state.Cxsize, state.Cysize, state.FHxsize}) {
    EXPECT_EQ(scale, 0);
  }
  // At scale 0 the source origin drops out of the offset, so what remains is the right row's own
  // tail x and cape y.
  EXPECT_DOUBLE_EQ(state.Txoffset, 200);  // the target origin
  EXPECT_DOUBLE_EQ(state.Cyoffset, 90);
}

TEST_F(PlacementTest, RowsOutsideTheRosterReadNothing) {
  // The cell really holds 50, so the zero width expected below can only come from a check on the
  // row number, not from an empty cell.
  global.vrn.set(137, 10, 50);  // a written cell beyond the roster
  writeLeftBoxes(2);
  setPair(2, 137, 0);
  scrCalcHeadPos(state);
  scrCalcOtherPos(state);
  EXPECT_EQ(state.VRN2posSizeW, 0);
  EXPECT_EQ(state.xsize, 0);
  // The state still holds the values of row 2 from the previous placement, so the zero also shows
  // that a row below the roster overwrites them.
  setPair(-4, 5, 0);
  scrCalcHeadPos(state);
  EXPECT_EQ(state.VRN1posSizeW, 0);
}

// [SECTION] Palette -----------------------------------------------------------

// Palette texts: main, belly, shell, color, xcolor, eye, ncolor.
std::string paletteText(Colour main, Colour belly, Colour shell, Colour color, Colour xcolor,
                        Colour eye) {
  // Seven roles are joined by @, each as red, green and blue separated by commas. The last role is
  // fixed at 9,9,9, as no test here looks at it.
  std::string out;
  for (Colour c : {main, belly, shell, color, xcolor, eye, makeColour(9, 9, 9)}) {
    if (!out.empty()) out += "@";
    out += std::to_string(colourRed(c)) + "," + std::to_string(colourGreen(c)) + "," +
           std::to_string(colourBlue(c));
  }
  return out;
}

// The roles have different colours, and the right's main, belly, shell and eye differ from the
// left's, so a wrong result shows which entry it was taken from.
constexpr Colour kM = makeColour(10, 20, 30);
constexpr Colour kRightMain = makeColour(200, 100, 50);
constexpr Colour kB = makeColour(11, 21, 31);
constexpr Colour kS = makeColour(12, 22, 32);
constexpr Colour kC = makeColour(13, 23, 33);
constexpr Colour kX = makeColour(14, 24, 34);
constexpr Colour kE = makeColour(15, 25, 35);
constexpr Colour kRightB = makeColour(111, 121, 131);
constexpr Colour kRightS = makeColour(112, 122, 132);
constexpr Colour kRightE = makeColour(115, 125, 135);
// Expected as the main colour at levels 1, 2 and 3 alike, not only at level 1.
constexpr Colour kLevel1Main = makeColour(255, 255, 114);
constexpr Colour kLevelEye = makeColour(25, 255, 160);

// The texts go to column 28 of rows 3 and 4, so a test using them has to select the pair 3 x 4.
void setPalettes(const std::string& left, const std::string& right) {
  global.vrn.set(3, 28, left);
  global.vrn.set(4, 28, right);
}

TEST_F(PlacementTest, MainColourByLevel) {
  setPalettes(paletteText(kPlaceholderMain, kB, kS, kC, kX, kE),
              paletteText(kRightMain, kRightB, kRightS, kC, kX, kRightE));
  // Levels follow one another on the same state, as the power-up does.
  const Colour expected[] = {kRightMain, kLevel1Main, kLevel1Main, kLevel1Main};
  for (int level = 0; level <= 3; ++level) {
    setPair(3, 4, level);
    scrSortColors(state);
    EXPECT_EQ(state.cm_main, expected[level]) << "level " << level;
  }
  // The left's own main wins at level 0.
  setPalettes(paletteText(kM, kB, kS, kC, kX, kE),
              paletteText(kRightMain, kRightB, kRightS, kC, kX, kRightE));
  setPair(3, 4, 0);
  scrSortColors(state);
  EXPECT_EQ(state.cm_main, kM);
  // Both at the placeholder.
  setPalettes(paletteText(kPlaceholderMain, kB, kS, kC, kX, kE),
              paletteText(kPlaceholderMain, kRightB, kRightS, kC, kX, kRightE));
  // The pair and level 0 from the call above still apply. With no usable main on either side the
  // result is a fixed 24, 24, 24 rather than the placeholder.
  scrSortColors(state);
  EXPECT_EQ(state.cm_main, makeColour(24, 24, 24));
}

TEST_F(PlacementTest, EyeNeverFromTheRight) {
  setPalettes(paletteText(kM, kB, kS, kC, kX, kPlaceholderEye),
              paletteText(kRightMain, kRightB, kRightS, kC, kX, kRightE));
  // The right has a proper eye colour, yet a placeholder on the left gives a fixed dark eye at
  // level 0 and the level eye above it.
  const Colour expected[] = {makeColour(12, 12, 12), kLevelEye, kLevelEye, kLevelEye};
  for (int level = 0; level <= 3; ++level) {
    setPair(3, 4, level);
    scrSortColors(state);
    EXPECT_EQ(state.cm_eye, expected[level]) << "level " << level;
  }
}

TEST_F(PlacementTest, BodyRolesFallBackToTheRightAtEveryLevel) {
  setPalettes(paletteText(kM, kPlaceholderBelly, kPlaceholderShell, kC, kPlaceholderXColor, kE),
              paletteText(kRightMain, kPlaceholderBelly, kRightS, kPlaceholderColor,
                          kPlaceholderXColor, kRightE));
  // Belly, shell, color and xcolor ignore the level: the left's value wins, then the right's.
  // Unlike main and eye they have no fixed default, so a placeholder on both sides comes through
  // unchanged.
  for (int level = 0; level <= 3; ++level) {
    setPair(3, 4, level);
    scrSortColors(state);
    EXPECT_EQ(state.cm_belly, kPlaceholderBelly) << "both at the placeholder: kept as it is";
    EXPECT_EQ(state.cm_shell, kRightS);
    EXPECT_EQ(state.cm_color, kC);
    EXPECT_EQ(state.cm_xcolor, kPlaceholderXColor);
  }
}

TEST_F(PlacementTest, MalformedPaletteReadsPlaceholders) {
  struct Case {
    const char* text;
    Colour main, belly;
    bool malformed;
  };
  // Each role is parsed by itself, so one bad entry becomes its placeholder and the rest are still
  // read: 10,20 spoils the main but the belly stays 11,21,31. Too few or too many components, a
  // value of 256, a blank inside a number and missing roles all raise the flag.
  const Case cases[] = {
      {"10,20,30@11,21,31@0,0,0@0,0,0@0,0,0@0,0,0@0,0,0", kM, kB, false},
      {"10,20,30@bad", kM, kPlaceholderBelly, true},
      {"10,20@11,21,31@0,0,0@0,0,0@0,0,0@0,0,0@0,0,0", kPlaceholderMain, kB, true},
      {"10,20,30,40@11,21,256@0,0,0@0,0,0@0,0,0@0,0,0@0,0,0", kPlaceholderMain, kPlaceholderBelly,
       true},
      {"", kPlaceholderMain, kPlaceholderBelly, true},
      {"1 0,20,30@11,21,31@0,0,0@0,0,0@0,0,0@0,0,0@0,0,0", kPlaceholderMain, kB, true},
  };
  for (const Case& c : cases) {
    // Reset for each case, so that a flag raised by one text cannot be mistaken for the result of
    // the next.
    bool malformed = false;
    const Palette p = parsePalette(c.text, malformed);
    EXPECT_EQ(p.main, c.main) << c.text;
    EXPECT_EQ(p.belly, c.belly) << c.text;
    EXPECT_EQ(malformed, c.malformed) << c.text;
  }
  // In the resolve a missing role falls back to the right like a placeholder.
  setPalettes("10,20,30@bad", paletteText(kRightMain, kRightB, kRightS, kC, kX, kRightE));
  setPair(3, 4, 0);
  scrSortColors(state);
  EXPECT_EQ(state.cm_main, kM);
  EXPECT_EQ(state.cm_belly, kRightB);
  // The eye is missing from the left text too, but it takes the fixed level 0 colour instead of
  // the right's.
  EXPECT_EQ(state.cm_eye, makeColour(12, 12, 12));
}

TEST_F(PlacementTest, PaletteIsReadAtThePickedRows) {
  // The resolve runs before the substitution: row 31's palette colours its form.
  global.vrn.set(31, 28, paletteText(kM, kB, kS, kC, kX, kE));
  // Row 126 is the form of 31 at level 1. Its different belly would show up if the palette were
  // read after the substitution, so scrSortColors has to run before scrCalcHeadPos replaces the
  // indices.
  global.vrn.set(126, 28, paletteText(kRightMain, kRightB, kRightS, kC, kX, kRightE));
  global.vrn.set(4, 28, paletteText(kRightMain, kRightB, kRightS, kC, kX, kRightE));
  setPair(31, 4, 1);
  scrSortColors(state);
  EXPECT_EQ(state.cm_belly, kB);
}

// [SECTION] Earlier hair placement --------------------------------------------

TEST_F(PlacementTest, EarlierHairPlacementMapsHairBoxOntoHairBox) {
  writeLeftBoxes(2);    // hair box (40, 100, 50)
  writeRightBoxes(17);  // hair box (30, 90, 45); not bald in the earlier list
  // Level 2 is set to show that the level plays no part here.
  setPair(2, 17, 2);
  scrCalcHeadPosOLD(state);
  // Zero is the value left by the reset, not the index of row 2, which would be 1: this placement
  // does not write the substituted index at all.
  EXPECT_EQ(global.N_VRNNum1, 0) << "no substitution";
  EXPECT_EQ(state.bald2, 0);
  // The right's hair box is the target instead of its head box: 30 / 40 = 0.75, x 90 - 100 * 0.75
  // = 15 and y 45 - 50 * 0.75 = 7.5.
  EXPECT_DOUBLE_EQ(state.xsize, 0.75);
  EXPECT_DOUBLE_EQ(state.xoffset, 15);
  EXPECT_DOUBLE_EQ(state.yoffset, 7.5);
}

}  // namespace
}  // namespace tv
