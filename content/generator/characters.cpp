// Row rules and figure geometry shared by the drawing and the roster data.
#include "content/generator/characters.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "content/generator/compose.hpp"
#include "core/rules/roster_rules.hpp"

namespace tv::artgen {

namespace {

// Build proportions: head radii and centre, shoulders, hips, feet, limbs.
struct Proportions {
  // The two head radii are half sizes, while the shoulder, hip, arm and leg values are full
  // widths. The Y values count down from the top of the 256-unit frame.
  double headRx, headRy, headCy, shoulderY, shoulderW, hipY, hipW, footY, armW, legW;
};
// figureFor indexes this by the numeric value of Build, so the order here has to match the enum. A
// new build needs its line at the same position.
constexpr Proportions kProportions[] = {
    /*Small*/ {46, 43, 92, 140, 52, 194, 46, 236, 13, 15},
    /*Slim*/ {38, 38, 80, 122, 54, 180, 44, 238, 11, 13},
    /*Average*/ {41, 40, 84, 128, 62, 186, 54, 238, 13, 16},
    /*Stocky*/ {42, 40, 86, 132, 82, 192, 76, 238, 17, 21},
    /*Tall*/ {35, 35, 76, 114, 60, 178, 50, 240, 12, 15},
    /*Beast*/ {44, 40, 86, 130, 92, 190, 78, 238, 20, 22},
    /*Robot*/ {40, 36, 78, 120, 72, 184, 62, 238, 16, 18},
};

// Small deterministic per-row variation, in [-1, 1].
double jitter(int row, int salt) {
  // Unsigned arithmetic wraps, so the mixing cannot overflow and a row and salt give the same
  // result on each run. The salt separates the measures of one row: figureFor uses 1 to 7.
  unsigned h = static_cast<unsigned>(row) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The remainder runs from 0 to 2000: 0 gives -1, 1000 gives 0 and 2000 gives 1.
  return static_cast<double>(h % 2001u) / 1000.0 - 1.0;
}

int iround(double v) {
  return static_cast<int>(std::lround(v));
}

// Same order as the roles array in paletteText, which picks entry i when role i is kAbsent.
constexpr std::uint32_t kPlaceholders[7] = {0xFF13FC, 0x01E717, 0x0034F6, 0xF6C500,
                                            0xF00000, 0xFF8813, 0x000000};

}  // namespace

bool isDrawable(int row) {
  return rules::isOfferedRow(row) || rules::isFormRow(row);
}
bool hasTintedHair(int row) {
  return rules::baldFlags(row, row).bald1 == 0;
}

// The result depends on the row alone, so separate calls for the boxes, the icon and the art agree
// without passing a Figure around.
Figure figureFor(int row) {
  const Traits& t = traits(row);
  const Proportions& p = kProportions[static_cast<int>(t.build)];
  Figure f{};
  f.row = row;
  f.strong = rules::isFormRow(row);
  f.cx = 128;
  f.headRx = p.headRx + 2 * jitter(row, 1);
  f.headRy = p.headRy + 2 * jitter(row, 2);
  f.headCy = p.headCy + 2 * jitter(row, 3);
  f.headCx = f.cx;
  f.shoulderY = p.shoulderY + 2 * jitter(row, 4);
  f.shoulderW = p.shoulderW + 4 * jitter(row, 5);
  f.hipY = p.hipY + 2 * jitter(row, 6);
  f.hipW = p.hipW + 4 * jitter(row, 7);
  f.footY = p.footY;
  f.armW = p.armW;
  f.legW = p.legW;
  // Applied after the jitter, so the cap holds for the final width. Without jitter, Stocky
  // shoulders go from 82 to 93.48, while Beast's 92 would reach 104.88 and stops at 100.
  if (f.strong) {
    f.shoulderW = std::min(100.0, f.shoulderW * 1.14);
    f.hipW *= 1.06;
    f.armW += 3;
    f.legW += 2;
  }
  if (t.build == Build::Beast) {
    f.lean = 2;
  }
  f.floating = row == 70;
  // These hang off the jittered and strengthened measures, so they come last. An Average head
  // without jitter (centre 84, radius 40) puts the neck at 116, the mouth at 107.2 and the chin at
  // 124.
  f.neckY = f.headCy + f.headRy * 0.8;
  f.waistY = f.shoulderY + (f.hipY - f.shoulderY) * 0.6;
  f.eyeY = f.headCy + f.headRy * 0.14;
  f.eyeDx = f.headRx * 0.42;
  f.eyeR = f.headRx * (t.build == Build::Robot ? 0.17 : 0.21);
  f.mouthY = f.headCy + f.headRy * 0.58;
  f.chinY = f.headCy + f.headRy;
  return f;
}

Box headBox(const Figure& f) {
  // Both edges are rounded before subtracting, so x plus w lands exactly on the rounded right
  // edge. Rounding the width by itself could miss it by one.
  const int x0 = iround(f.headCx - f.headRx), x1 = iround(f.headCx + f.headRx);
  const int y0 = iround(f.headCy - f.headRy), y1 = iround(f.headCy + f.headRy);
  return {x1 - x0, x0, y0, y1 - y0};
}

Box hairBox(const Figure& f) {
  return headBox(f);
}

Box tailBox(const Figure& f) {
  // A square centred 10 units above the hips. Hips 54 wide at 186 give size 43, x 107, y 155.
  const int size = iround(f.hipW * 0.8);
  return {size, iround(f.cx - size / 2.0), iround(f.hipY - 10 - size / 2.0), size};
}

Box wingBox(const Figure& f) {
  const int size = iround(f.shoulderW);
  // Wings on row 84 are placed from the left's hair box onto this row's head,
  // so its wing top is its head top.
  if (f.row == 84) return {size, iround(f.cx - size / 2.0), headBox(f).y, size};
  return {size, iround(f.cx - size / 2.0), iround(f.shoulderY - size * 0.1), size};
}

Box capeBox(const Figure& f) {
  const int w = iround(f.shoulderW + 8);
  // Starts 4 above the shoulders and ends 8 above the feet, or 20 above when floating. The height
  // is the difference of the two rounded ends.
  const int y = iround(f.shoulderY - 4);
  const int bottom = iround(f.floating ? f.footY - 20 : f.footY - 8);
  return {w, iround(f.cx - w / 2.0), y, bottom - y};
}

Point facialOrigin(const Figure& f) {
  return {static_cast<double>(iround(f.headCx)), static_cast<double>(iround(f.mouthY))};
}

Box bodyBox(const Figure& f) {
  // The floating row gets an empty box at the frame's far corner.
  if (f.row == 70) return {0, 256, 256, 0};
  const int w = std::min(104, iround(std::max(f.shoulderW, f.hipW)));
  const int x = iround(f.cx - w / 2.0);
  const int y = iround(f.shoulderY);
  return {w, x, y, iround(f.footY) - y};
}

void paletteText(int row, char* out, int size) {
  const Traits& t = traits(row);
  std::uint32_t roles[7] = {t.main, t.belly, t.shell, t.color, t.xcolor, t.eye, 0};
  // Hair that is never tinted needs no main colour unless facial hair takes it.
  if (rules::isBaldRow(row) && t.face == Face::Shaven) roles[0] = kAbsent;
  roles[6] = t.accent;
  int n = 0;
  for (int i = 0; i < 7; ++i) {
    // An absent role still fills its group, so the text keeps seven groups and positions stay
    // meaningful. Row 2 has no eye colour and gets 255,136,19 there.
    const std::uint32_t c = roles[i] == kAbsent ? kPlaceholders[i] : roles[i];
    n += std::snprintf(out + n, static_cast<std::size_t>(std::max(0, size - n)), "%s%u,%u,%u",
                       i ? "@" : "", (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
  }
}

RowBoxes figureBoxes(int row) {
  const Figure f = figureFor(row);
  const Box hair = hairBox(f), head = headBox(f), tail = tailBox(f), wing = wingBox(f),
            cape = capeBox(f);
  const Point fo = facialOrigin(f);
  // The longest text is seven groups of 11 characters plus six separators, 83 in all, and the
  // terminator still fits.
  char palette[160];
  // A form takes its base's colours, yet its boxes come from its own row, with its own jitter and
  // bulk.
  paletteText(rules::isFormRow(row) ? rules::baseOfForm(row) : row, palette, sizeof palette);
  return {{hair.w, hair.x, hair.y, hair.h},
          {head.w, head.x, head.y, head.h},
          {tail.w, tail.x, tail.y},
          {wing.w, wing.x, wing.y},
          {static_cast<int>(fo.x), static_cast<int>(fo.y)},
          {cape.w, cape.x, cape.y, cape.h},
          palette};
}

}  // namespace tv::artgen
