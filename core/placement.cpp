#include "core/placement.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/globals.hpp"
#include "core/roster.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"

// [SECTION] Roster reads
// [SECTION] Bald list
// [SECTION] Part adjustments
// [SECTION] Palette
// [SECTION] Earlier hair placement
// [SECTION] Steps

namespace tv {

namespace {

// [SECTION] Roster reads ------------------------------------------------------

// Roster reads by row: a row outside the roster reads as 0 or "".
double vrnReal(int row, int column) {
  return isRosterRow(row) ? global.vrn.real(row, column) : 0;
}
const std::string& vrnText(int row, int column) {
  static const std::string kNone;
  return isRosterRow(row) ? global.vrn.str(row, column) : kNone;
}

// A scale target / source; a source of 0 gives 0 and a diagnostic line.
double scaleOf(double target, double source, std::string_view what, int leftRow, int rightRow) {
  if (source != 0) return target / source;
  logLine(std::string(what) + ": source size 0 (left row " + std::to_string(leftRow) +
          ", right row " + std::to_string(rightRow) + "), scale 0");
  return 0;
}

// [SECTION] Bald list ---------------------------------------------------------

// Rows whose characters are bald (row 84 counts only on the left).
constexpr std::array<int, 61> kBaldRows{
    1,  3,  6,  7,  9,  10, 11, 12, 13, 15,  16,  17,  19,  20,  21,  22,  23,  24,  25,  26, 27,
    28, 35, 37, 41, 42, 45, 49, 51, 52, 53,  54,  57,  58,  59,  60,  62,  63,  64,  67,  69, 70,
    72, 73, 74, 76, 77, 80, 83, 85, 93, 101, 104, 105, 106, 108, 116, 117, 118, 119, 125,
};
constexpr int kLeftOnlyBaldRow = 84;

// [SECTION] Part adjustments --------------------------------------------------

// A box of the mapping: size, origin x, origin y.
struct PartBox {
  double size = 0, x = 0, y = 0;
};
// The box of `row` with its size in one column and its origin in the next two
// (the origin's x column first).
PartBox boxAt(int row, int sizeColumn, int xColumn) {
  return {vrnReal(row, sizeColumn), vrnReal(row, xColumn), vrnReal(row, xColumn + 1)};
}
enum class Part { Tail, Wing, FacialHair };
enum class Side { Source, Target };
enum class Slot { Size, X, Y };
enum class Op { Add, StateField, HairBoxes };

// One adjustment of a source or target value, applied before the scale is
// taken. leftRow / rightRow 0 match any row. HairBoxes replaces both boxes by
// the hair boxes (size, left x, top y) of the left and the right row.
struct Adjustment {
  Part part;
  int leftRow, rightRow;
  Side side;
  Slot slot;
  Op op;
  double value;  // Add: the amount
  double CompositionState::*field = nullptr;
};

constexpr Adjustment add(Part p, int l, int r, Side s, Slot sl, double v) {
  return {p, l, r, s, sl, Op::Add, v, nullptr};
}
constexpr Adjustment fromField(Part p, int l, int r, Side s, Slot sl, double CompositionState::*f) {
  return {p, l, r, s, sl, Op::StateField, 0, f};
}
constexpr Adjustment hairBoxes(Part p, int l, int r) {
  return {p, l, r, Side::Source, Slot::Size, Op::HairBoxes, 0, nullptr};
}

using P = Part;
using S = Side;
using L = Slot;
constexpr std::array kAdjustments{
    // Tails.
    add(P::Tail, 0, 70, S::Target, L::X, 4),
    add(P::Tail, 0, 70, S::Target, L::Y, 4),
    add(P::Tail, 0, 70, S::Target, L::Size, -15),
    // Wings.
    add(P::Wing, 0, 32, S::Target, L::Size, 30),
    add(P::Wing, 0, 32, S::Target, L::X, -7),
    add(P::Wing, 0, 32, S::Target, L::Y, -7),
    add(P::Wing, 0, 32, S::Source, L::X, 25),
    add(P::Wing, 0, 32, S::Source, L::Y, 15),
    fromField(P::Wing, 0, 84, S::Target, L::Size, &CompositionState::VRN2posSizeW),
    fromField(P::Wing, 0, 84, S::Target, L::X, &CompositionState::VRN2posOX),
    fromField(P::Wing, 0, 84, S::Source, L::X, &CompositionState::VRN1posOX),
    fromField(P::Wing, 0, 84, S::Source, L::Y, &CompositionState::VRN1posOY),
    hairBoxes(P::Wing, 0, 69),
    hairBoxes(P::Wing, 0, 90),
    add(P::Wing, 0, 90, S::Source, L::Size, 7),
    add(P::Wing, 0, 90, S::Source, L::X, -7),
    add(P::Wing, 0, 90, S::Source, L::Y, -10),
    add(P::Wing, 70, 0, S::Source, L::Size, 30),
    add(P::Wing, 70, 0, S::Target, L::Size, 30),
    add(P::Wing, 0, 107, S::Target, L::X, 2),
    add(P::Wing, 0, 107, S::Target, L::Y, 2),
    add(P::Wing, 0, 107, S::Target, L::Size, -5),
    // Facial hair.
    add(P::FacialHair, 0, 53, S::Target, L::Y, -1),
    add(P::FacialHair, 0, 53, S::Target, L::X, 2),
    add(P::FacialHair, 0, 41, S::Target, L::Y, -2),
    add(P::FacialHair, 0, 41, S::Target, L::X, -1),
    add(P::FacialHair, 50, 41, S::Source, L::Y, 5),
    add(P::FacialHair, 50, 41, S::Source, L::X, -2),
};

double& slotOf(PartBox& box, Slot slot) {
  switch (slot) {
    case Slot::Size:
      return box.size;
    case Slot::X:
      return box.x;
    case Slot::Y:
      break;
  }
  return box.y;
}

void adjust(Part part, int left, int right, const CompositionState& state, PartBox& source,
            PartBox& target) {
  for (const Adjustment& a : kAdjustments) {
    if (a.part != part) continue;
    if (a.leftRow != 0 && a.leftRow != left) continue;
    if (a.rightRow != 0 && a.rightRow != right) continue;
    double& v = slotOf(a.side == Side::Source ? source : target, a.slot);
    switch (a.op) {
      case Op::Add:
        v += a.value;
        break;
      case Op::StateField:
        v = state.*(a.field);
        break;
      case Op::HairBoxes:
        source = boxAt(left, vrncol::kHair, vrncol::kHair + 1);
        target = boxAt(right, vrncol::kHair, vrncol::kHair + 1);
        break;
    }
  }
}

// Maps the source box onto the target box with one scale for both axes.
void mapPart(Part part, const char* what, PartBox source, PartBox target, int left, int right,
             const CompositionState& state, double& xoffset, double& yoffset, double& xsize,
             double& ysize) {
  adjust(part, left, right, state, source, target);
  const double s = scaleOf(target.size, source.size, what, left, right);
  xsize = ysize = s;
  xoffset = target.x - source.x * s;
  yoffset = target.y - source.y * s;
}

// [SECTION] Palette -----------------------------------------------------------

// Reads one group "r,g,b"; false when it is not three numbers 0-255.
bool parseGroup(const std::string& group, Colour& out) {
  const auto pieces = splitText(group, ',');
  if (pieces.size() != 3) return false;
  int c[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::string& p = pieces[static_cast<std::size_t>(i)];
    const char* end = p.data() + p.size();
    auto [ptr, ec] = std::from_chars(p.data(), end, c[i]);
    if (p.empty() || ec != std::errc() || ptr != end || c[i] < 0 || c[i] > 255) return false;
  }
  out = makeColour(c[0], c[1], c[2]);
  return true;
}

Palette readPalette(int row) {
  bool malformed = false;
  Palette p = parsePalette(vrnText(row, vrncol::kPalette), malformed);
  if (malformed) {
    logLine("scrSortColors: malformed palette at row " + std::to_string(row) +
            ", missing roles read as placeholders");
  }
  return p;
}

constexpr Colour kLevel1Main = makeColour(255, 255, 114);
constexpr Colour kLevelEye = makeColour(25, 255, 160);
constexpr Colour kNoMain = makeColour(24, 24, 24);
constexpr Colour kNoEye = makeColour(12, 12, 12);

// Roles that fall back to the right's colour at every level.
struct Fallback {
  Colour CompositionState::*resolved;
  Colour Palette::*right;
  Colour placeholder;
};
constexpr std::array<Fallback, 4> kFallbacks{{
    {&CompositionState::cm_belly, &Palette::belly, kPlaceholderBelly},
    {&CompositionState::cm_shell, &Palette::shell, kPlaceholderShell},
    {&CompositionState::cm_color, &Palette::color, kPlaceholderColor},
    {&CompositionState::cm_xcolor, &Palette::xcolor, kPlaceholderXColor},
}};

// [SECTION] Earlier hair placement --------------------------------------------

// Rows whose characters are bald in the earlier list.
constexpr std::array<int, 61> kBaldRowsOld{
    1,  3,  6,  7,  9,  10, 11, 12, 13, 15,  16,  19,  20,  21,  22,  23,  24,  25,  26,  27, 28,
    35, 37, 39, 41, 42, 45, 49, 51, 52, 53,  54,  57,  58,  59,  60,  62,  63,  64,  67,  69, 70,
    72, 73, 74, 76, 77, 80, 83, 85, 93, 101, 104, 105, 106, 108, 116, 117, 118, 119, 125,
};
enum class NudgeSide { kRight, kLeft };
using enum NudgeSide;
// Target-origin nudges of the earlier placement, by the right or left row.
struct Nudge {
  NudgeSide side;
  int row;
  int dx, dy;
};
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
  int dsize, dx, dy;
};
constexpr SourceNudge kSourceNudgesOld[] = {
    {18, 4, -2, 0},
    {54, 0, 3, -2},
    {90, -6, 0, 5},
};

}  // namespace

// [SECTION] Steps -------------------------------------------------------------

Palette parsePalette(const std::string& text, bool& malformed) {
  Palette p{kPlaceholderMain,
            kPlaceholderBelly,
            kPlaceholderShell,
            kPlaceholderColor,
            kPlaceholderXColor,
            kPlaceholderEye,
            kBlack};
  Colour* roles[7] = {&p.main, &p.belly, &p.shell, &p.color, &p.xcolor, &p.eye, &p.ncolor};
  const auto groups = splitText(text, '@');
  malformed = groups.size() != 7;
  for (std::size_t i = 0; i < 7 && i < groups.size(); ++i) {
    if (!parseGroup(groups[i], *roles[i])) malformed = true;
  }
  return p;
}

bool isBaldRow(int row) {
  return std::binary_search(kBaldRows.begin(), kBaldRows.end(), row);
}

void scrSortColors(CompositionState& s) {
  const int left = global.VRNNum1 + 1;
  const int right = global.VRNNum2 + 1;
  const Palette l = readPalette(left);
  const Palette r = readPalette(right);
  const int level = global.zerv;

  s.cm_belly = l.belly;
  s.cm_shell = l.shell;
  s.cm_color = l.color;
  s.cm_xcolor = l.xcolor;
  s.cm_eye = l.eye;
  if (level == 0) s.cm_main = l.main;
  // Levels 2 and 3 keep the main colour of this state's previous resolve.
  if (level == 1) s.cm_main = kLevel1Main;
  if (level >= 1 && level <= 3) s.cm_eye = kLevelEye;

  for (const Fallback& f : kFallbacks) {
    if (s.*f.resolved == f.placeholder) s.*f.resolved = r.*f.right;
  }
  if (level == 0) {
    if (s.cm_main == kPlaceholderMain) s.cm_main = r.main;
    if (s.cm_main == kPlaceholderMain) s.cm_main = kNoMain;
    if (s.cm_eye == kPlaceholderEye) s.cm_eye = kNoEye;
  }
}

void scrZervOnChecker() {
  global.korvani = 0;
  global.N_VRNNum1 = global.VRNNum1;
  global.N_VRNNum2 = global.VRNNum2;
  const int left = global.VRNNum1 + 1;
  const int right = global.VRNNum2 + 1;
  if (const int form = formRowAt(left, global.zerv); form != left) {
    global.N_VRNNum1 = form - 1;
    global.korvani = 1;
  }
  if (const int form = formRowAt(right, global.zerv); form != right) {
    global.N_VRNNum2 = form - 1;
  }
}

void scrCalcHeadPos(CompositionState& s) {
  scrZervOnChecker();
  global.VRNNum1 = global.N_VRNNum1;
  global.VRNNum2 = global.N_VRNNum2;
  const int left = global.VRNNum1 + 1;
  const int right = global.VRNNum2 + 1;

  s.bald2 = isBaldRow(right) ? 1 : 0;
  s.bald1 = (isBaldRow(left) || left == kLeftOnlyBaldRow) ? 1 : 0;

  s.VRN1posSizeW = vrnReal(left, 6);
  s.VRN1posOX = vrnReal(left, 7);
  s.VRN1posOY = vrnReal(left, 8);
  s.VRN1posSizeH = vrnReal(left, 9);
  s.VRN2posSizeW = vrnReal(right, 10);
  s.VRN2posOX = vrnReal(right, 11);
  s.VRN2posOY = vrnReal(right, 12);
  s.VRN2posSizeH = vrnReal(right, 13);

  const double scale = scaleOf(s.VRN2posSizeW, s.VRN1posSizeW, "scrCalcHeadPos hair", left, right);
  s.xsize = s.ysize = scale;
  s.xoffset = s.VRN2posOX - s.VRN1posOX * scale;
  s.yoffset = s.VRN2posOY - s.VRN1posOY * scale;
  if (scale != 0) {
    const double hairBottom = s.VRN2posOY + s.VRN1posSizeH * scale;
    const double headBottom = s.VRN2posOY + s.VRN2posSizeH;
    if (hairBottom > headBottom) s.yoffset -= hairBottom - headBottom;
  }
}

void scrCalcOtherPos(CompositionState& s) {
  const int left = global.N_VRNNum1 + 1;
  const int right = global.N_VRNNum2 + 1;

  s.Cxsize = scaleOf(vrnReal(right, 24), vrnReal(left, 24), "scrCalcOtherPos cape x", left, right);
  s.Cysize = scaleOf(vrnReal(right, 27), vrnReal(left, 27), "scrCalcOtherPos cape y", left, right);
  s.Cxoffset = vrnReal(right, 25) - vrnReal(left, 25) * s.Cxsize;
  s.Cyoffset = vrnReal(right, 26) - vrnReal(left, 26) * s.Cysize;

  using namespace vrncol;
  mapPart(Part::Tail, "scrCalcOtherPos tail", boxAt(left, kTail, kTail + 1),
          boxAt(right, kTail, kTail + 1), left, right, s, s.Txoffset, s.Tyoffset, s.Txsize,
          s.Tysize);
  mapPart(Part::Wing, "scrCalcOtherPos wing", boxAt(left, kWing, kWing + 1),
          boxAt(right, kWing, kWing + 1), left, right, s, s.Wxoffset, s.Wyoffset, s.Wxsize,
          s.Wysize);
  // Facial hair scales like the hair: right head width over left hair width.
  mapPart(Part::FacialHair, "scrCalcOtherPos facial hair", boxAt(left, kHair, kFacial),
          boxAt(right, kHead, kFacial), left, right, s, s.FHxoffset, s.FHyoffset, s.FHxsize,
          s.FHysize);
}

void scrCalcHeadPosOLD(CompositionState& s) {
  const int left = global.VRNNum1 + 1;
  const int right = global.VRNNum2 + 1;
  const auto baldOld = [](int row) {
    return std::binary_search(kBaldRowsOld.begin(), kBaldRowsOld.end(), row);
  };
  s.bald2 = baldOld(right) ? 1 : 0;
  s.bald1 = (baldOld(left) || left == kLeftOnlyBaldRow) ? 1 : 0;

  PartBox source = boxAt(left, vrncol::kHair, vrncol::kHair + 1);
  PartBox target = boxAt(right, vrncol::kHair, vrncol::kHair + 1);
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
  const double scale = scaleOf(target.size, source.size, "scrCalcHeadPosOLD hair", left, right);
  s.xsize = s.ysize = scale;
  s.xoffset = target.x - source.x * scale;
  s.yoffset = target.y - source.y * scale;
  if (s.bald2 == 1 && target.size != 0) s.yoffset -= source.size / target.size / 2;
}

}  // namespace tv
