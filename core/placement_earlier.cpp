// The earlier hair placement scrCalcHeadPosOLD, kept beside the live one: its
// own bald list and per-row nudges of the hair boxes.
#include <algorithm>
#include <array>

#include "core/globals.hpp"
#include "core/placement.hpp"
#include "core/placement_reads.hpp"
#include "core/roster.hpp"

namespace tv {

namespace {

// Rows whose characters are bald in the earlier list.
constexpr std::array<int, 61> kBaldRowsOld{
    1,  3,  6,  7,  9,  10, 11, 12, 13, 15,  16,  19,  20,  21,  22,  23,  24,  25,  26,  27, 28,
    35, 37, 39, 41, 42, 45, 49, 51, 52, 53,  54,  57,  58,  59,  60,  62,  63,  64,  67,  69, 70,
    72, 73, 74, 76, 77, 80, 83, 85, 93, 101, 104, 105, 106, 108, 116, 117, 118, 119, 125,
};
// Tells which row of the pair a nudge is looked up by. Either way it is the target box that moves.
enum class NudgeSide { kRight, kLeft };
using enum NudgeSide;
// Target-origin nudges of the earlier placement, by the right or left row.
struct Nudge {
  NudgeSide side;
  int row;
  // Added to the target's origin in art units; a negative dy moves it up.
  int dx, dy;
};
// Each row occurs once, so at most one right and one left entry apply to a pair, and they add up.
// Right row 4 with left row 6 moves the target by -5 in x and by 4 - 3 = 1 in y.
constexpr Nudge kNudgesOld[] = {
    {kRight, 4, -5, 4},    {kRight, 5, 2, 7},     {kLeft, 6, 0, -3},    {kRight, 7, 8, 4},
    {kRight, 8, -3, 5},    {kRight, 9, -4, 2},    {kRight, 10, 5, -6},  {kLeft, 12, -2, 4},
    {kRight, 13, 5, 6},    {kRight, 14, -3, 2},   {kLeft, 16, 2, 6},    {kRight, 18, 0, 1},
    {kRight, 19, 2, 8},    {kRight, 20, -4, 6},   {kRight, 21, 3, 8},   {kRight, 25, -3, 4},
    {kRight, 31, 0, 6},    {kRight, 32, 8, -2},   {kRight, 33, -1, 5},  {kRight, 34, 10, 6},
    {kRight, 35, -3, 5},   {kRight, 39, -5, 3},   {kLeft, 40, 10, -3},  {kRight, 42, 3, 4},
    {kRight, 43, 3, -1},   {kRight, 45, 1, 3},    {kRight, 46, -1, 1},  {kRight, 47, 5, 3},
    {kRight, 49, 0, 3},    {kRight, 50, -2, 7},   {kRight, 51, 1, 10},  {kLeft, 52, 5, 8},
    {kRight, 56, 0, 6},    {kLeft, 57, 8, 8},     {kRight, 60, 3, 5},   {kRight, 61, 0, 6},
    {kRight, 62, 0, -1},   {kRight, 65, -1, 6},   {kRight, 67, -2, 7},  {kRight, 68, 0, 7},
    {kRight, 69, 0, 4},    {kRight, 70, 0, -1},   {kRight, 71, 1, 8},   {kRight, 72, -2, 7},
    {kRight, 73, 0, 2},    {kLeft, 75, -3, 6},    {kRight, 76, 0, 3},   {kRight, 77, -2, 10},
    {kRight, 78, 10, 10},  {kRight, 79, 0, -1},   {kLeft, 80, 4, 4},    {kRight, 81, 4, 1},
    {kRight, 83, 2, 8},    {kLeft, 85, 6, -2},    {kRight, 88, -5, 3},  {kRight, 90, -1, -3},
    {kRight, 92, 4, 4},    {kRight, 93, 5, -6},   {kRight, 95, 8, -1},  {kLeft, 99, 10, 5},
    {kRight, 101, -1, -1}, {kRight, 102, -2, 10}, {kRight, 103, 0, -6}, {kRight, 104, 2, -1},
    {kRight, 105, -2, 6},  {kLeft, 106, 6, 4},    {kLeft, 109, -2, 2},  {kRight, 117, -1, 6},
    {kRight, 119, -1, 6},  {kRight, 120, -5, 7},
};
// Source nudges of the earlier placement, by the left row.
struct SourceNudge {
  int row;
  // dsize changes the source size before the scale is computed, so it affects the scale as well as
  // the position.
  int dsize, dx, dy;
};
constexpr SourceNudge kSourceNudgesOld[] = {
    {18, 4, -2, 0},
    {54, 0, 3, -2},
    {90, -6, 0, 5},
};

}  // namespace

void scrCalcHeadPosOLD(CompositionState& s) {
  // Takes the rows as they stand in the globals, without running the form substitution first.
  const int left = global.VRNNum1 + 1;
  const int right = global.VRNNum2 + 1;
  const auto baldOld = [](int row) {
    // Binary search needs kBaldRowsOld in ascending order; a row added out of place could be
    // missed.
    return std::binary_search(kBaldRowsOld.begin(), kBaldRowsOld.end(), row);
  };
  s.bald2 = baldOld(right) ? 1 : 0;
  // One further row counts as bald on the left side only, so it is tested here and not added to
  // the shared list.
  s.bald1 = (baldOld(left) || left == rules::kLeftOnlyBaldRow) ? 1 : 0;

  PartBox source = boxAt(left, vrncol::kHair, vrncol::kHair + boxcol::kX);
  // The target is the right row's hair box, not its head box.
  PartBox target = boxAt(right, vrncol::kHair, vrncol::kHair + boxcol::kX);
  for (const Nudge& n : kNudgesOld) {
    if (n.row == (n.side == kRight ? right : left)) {
      target.x += n.dx;
      target.y += n.dy;
    }
  }
  for (const SourceNudge& n : kSourceNudgesOld) {
    if (n.row == left) {
      source.size += n.dsize;
      source.x += n.dx;
      source.y += n.dy;
    }
  }
  // Must follow both nudge loops, because the source size may have changed.
  const double scale = scaleOf(target.size, source.size, "scrCalcHeadPosOLD hair", left, right);
  s.xsize = s.ysize = scale;
  // Puts the scaled source origin on the target origin: with target x 50, source x 10 and scale 2
  // the offset is 30, and 30 + 10 * 2 is 50 again.
  s.xoffset = target.x - source.x * scale;
  s.yoffset = target.y - source.y * scale;
  // Lifts the hair slightly on a bald right character: source size 40 and target size 80 give 40 /
  // 80 / 2 = 0.25 units. The size test prevents a division by zero.
  if (s.bald2 == 1 && target.size != 0) s.yoffset -= source.size / target.size / 2;
}

}  // namespace tv
