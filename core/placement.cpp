#include "core/placement.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "core/globals.hpp"
#include "core/placement_reads.hpp"
#include "core/roster.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"

// [SECTION] Roster reads
// [SECTION] Bald list
// [SECTION] Part adjustments
// [SECTION] Palette
// [SECTION] Steps

namespace tv {

// [SECTION] Roster reads ------------------------------------------------------

double vrnReal(int row, int column) {
  return isRosterRow(row) ? global.vrn.real(row, column) : 0;
}

const std::string& vrnText(int row, int column) {
  static const std::string kNone;
  return isRosterRow(row) ? global.vrn.str(row, column) : kNone;
}

double scaleOf(double target, double source, std::string_view what, int leftRow, int rightRow) {
  if (source != 0) return target / source;
  logLine(std::string(what) + ": source size 0 (left row " + std::to_string(leftRow) +
          ", right row " + std::to_string(rightRow) + "), scale 0");
  return 0;
}

PartBox boxAt(int row, int sizeColumn, int xColumn) {
  return {vrnReal(row, sizeColumn), vrnReal(row, xColumn), vrnReal(row, xColumn + 1)};
}

namespace {

// [SECTION] Bald list ---------------------------------------------------------

// Rows whose characters are bald (row 84 counts only on the left).
constexpr std::array<int, 61> kBaldRows{
    1,  3,  6,  7,  9,  10, 11, 12, 13, 15,  16,  17,  19,  20,  21,  22,  23,  24,  25,  26, 27,
    28, 35, 37, 41, 42, 45, 49, 51, 52, 53,  54,  57,  58,  59,  60,  62,  63,  64,  67,  69, 70,
    72, 73, 74, 76, 77, 80, 83, 85, 93, 101, 104, 105, 106, 108, 116, 117, 118, 119, 125,
};

// [SECTION] Part adjustments --------------------------------------------------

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

}  // namespace tv
