/*
 * Computes where the left character's hair, tail, wing, cape and facial hair go on the right
 * character, and at what scale. Each part has a source box from the left row and a target box from
 * the right; the scale is target size over source size, and the offset makes the two origins
 * coincide. hairInputs gathers the hair and head boxes first, since placeHair works from them and
 * placeOthers needs them for some wing adjustments. Cells are read through a callback, and rows
 * outside the roster count as 0.
 */
#include "core/rules/placement_rules.hpp"

#include <array>
#include <string>

#include "core/rules/roster_rules.hpp"

namespace tv::rules {

namespace {

// Cells of roster rows only.
double cell(const RosterCells& cells, int row, int column) {
  return isRosterRow(row) ? cells(row, column) : 0;
}

// A box of the mapping: size, origin x, origin y.
struct PartBox {
  double size = 0, x = 0, y = 0;
};
// The box of `row` with its size in one column and its origin in the next two
// (the origin's x column first).
PartBox boxAt(const RosterCells& cells, int row, int sizeColumn, int xColumn) {
  return {cell(cells, row, sizeColumn), cell(cells, row, xColumn), cell(cells, row, xColumn + 1)};
}

enum class Part { Tail, Wing, FacialHair };
enum class Side { Source, Target };
enum class Slot { Size, X, Y };
enum class Op { Add, HairInput, HairBoxes };

// One adjustment of a source or target value, applied before the scale is
// taken. leftRow / rightRow 0 match any row. HairInput sets the value from the
// hair mapping's inputs; HairBoxes replaces both boxes by the hair boxes
// (size, left x, top y) of the left and the right row.
struct Adjustment {
  // An entry applies when its part and both row conditions match. Matching entries are applied one
  // after another, so additions to the same value add up.
  Part part;
  int leftRow, rightRow;
  Side side;
  Slot slot;
  Op op;
  double value;  // Add: the amount
  double HairInputs::*input = nullptr;
};

constexpr Adjustment add(Part p, int l, int r, Side s, Slot sl, double v) {
  return {p, l, r, s, sl, Op::Add, v, nullptr};
}
constexpr Adjustment fromHair(Part p, int l, int r, Side s, Slot sl, double HairInputs::*in) {
  return {p, l, r, s, sl, Op::HairInput, 0, in};
}
constexpr Adjustment hairBoxes(Part p, int l, int r) {
  // Side and slot are only fillers here, as this operation replaces both boxes whole.
  return {p, l, r, Side::Source, Slot::Size, Op::HairBoxes, 0, nullptr};
}

using P = Part;
using S = Side;
using L = Slot;
// Order matters: hairBoxes overwrites what earlier entries did, so the additions for right row 90
// must follow it. With left row 70 and right row 90 the source size becomes the left's hair size +
// 7 + 30. With left 70 and right 32 the target wing size grows by 30 twice, 60 in all.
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
    fromHair(P::Wing, 0, 84, S::Target, L::Size, &HairInputs::rightW),
    fromHair(P::Wing, 0, 84, S::Target, L::X, &HairInputs::rightX),
    fromHair(P::Wing, 0, 84, S::Source, L::X, &HairInputs::leftX),
    fromHair(P::Wing, 0, 84, S::Source, L::Y, &HairInputs::leftY),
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

// Maps the source box onto the target box with one scale for both axes, after
// the part's adjustments.
PartPlace mapPart(Part part, const char* what, PartBox source, PartBox target,
                  const RosterCells& cells, int left, int right, const HairInputs& hair,
                  const Diagnostic& diagnostic) {
  // source and target are copies, so the adjustments last for this call only and the roster cells
  // stay unchanged.
  for (const Adjustment& a : kAdjustments) {
    if (a.part != part) continue;
    if (a.leftRow != 0 && a.leftRow != left) continue;
    if (a.rightRow != 0 && a.rightRow != right) continue;
    double& v = slotOf(a.side == Side::Source ? source : target, a.slot);
    switch (a.op) {
      case Op::Add:
        v += a.value;
        break;
      case Op::HairInput:
        v = hair.*(a.input);
        break;
      case Op::HairBoxes:
        // Both boxes are read afresh from the hair columns, the right one too, unlike the hair
        // mapping, which uses the right's head box.
        source = boxAt(cells, left, vrncol::kHair, vrncol::kHair + boxcol::kX);
        target = boxAt(cells, right, vrncol::kHair, vrncol::kHair + boxcol::kX);
        break;
    }
  }
  const double s = scaleOf(target.size, source.size, what, left, right, diagnostic);
  // Scaling moves the source origin to source.x * s, and the offset makes up the distance to the
  // target origin. For a tail with source size 40 and x 10, target size 60 and x 30, and right row
  // 70, the target becomes size 45 and x 34, so s is 1.125 and x is 34 - 11.25 = 22.75.
  return {target.x - source.x * s, target.y - source.y * s, s, s};
}

}  // namespace

double scaleOf(double target, double source, std::string_view what, int left, int right,
               const Diagnostic& diagnostic) {
  // A zero source would make the division infinite or NaN and spoil the offsets too. With scale 0
  // the part lands on the target origin with no extent. An empty diagnostic is allowed and skips
  // the message.
  if (source != 0) return target / source;
  if (diagnostic) {
    diagnostic(std::string(what) + ": source size 0 (left row " + std::to_string(left) +
               ", right row " + std::to_string(right) + "), scale 0");
  }
  return 0;
}

HairInputs hairInputs(const RosterCells& cells, int left, int right) {
  using namespace boxcol;
  const int hair = vrncol::kHair, head = vrncol::kHead;
  // The values fill HairInputs by position, so this order must follow the order of its fields: the
  // left's hair box, then the right's head box.
  return {cell(cells, left, hair + kSize),  cell(cells, left, hair + kX),
          cell(cells, left, hair + kY),     cell(cells, left, hair + kHeight),
          cell(cells, right, head + kSize), cell(cells, right, head + kX),
          cell(cells, right, head + kY),    cell(cells, right, head + kHeight)};
}

PartPlace placeHair(const HairInputs& in, int left, int right, const Diagnostic& diagnostic) {
  // The widths alone set the scale for both axes, so the hair can end up taller than the head box;
  // the heights only matter for the correction below.
  const double scale = scaleOf(in.rightW, in.leftW, "scrCalcHeadPos hair", left, right, diagnostic);
  PartPlace p{in.rightX - in.leftX * scale, in.rightY - in.leftY * scale, scale, scale};
  if (scale != 0) {
    const double hairBottom = in.rightY + in.leftH * scale;
    const double headBottom = in.rightY + in.rightH;
    // Hair reaching below the head box is moved up by the excess, without changing its scale or x.
    // With widths 40 and 60, hair height 50, rightY 20 and rightH 70, the scale is 1.5, the hair
    // ends at 95 and the head at 90, so y drops by 5.
    if (hairBottom > headBottom) p.y -= hairBottom - headBottom;
  }
  return p;
}

OtherPlaces placeOthers(const RosterCells& cells, int left, int right, const HairInputs& hair,
                        const Diagnostic& diagnostic) {
  using namespace vrncol;
  using namespace boxcol;
  OtherPlaces o;
  const auto capeCell = [&](int row, int slot) { return cell(cells, row, kCape + slot); };
  // The cape is stretched separately in width and height, so it can change its proportions, and it
  // takes no adjustments from the table. Each axis may report its own zero source.
  o.cape.xscale = scaleOf(capeCell(right, kSize), capeCell(left, kSize), "scrCalcOtherPos cape x",
                          left, right, diagnostic);
  o.cape.yscale = scaleOf(capeCell(right, kHeight), capeCell(left, kHeight),
                          "scrCalcOtherPos cape y", left, right, diagnostic);
  o.cape.x = capeCell(right, kX) - capeCell(left, kX) * o.cape.xscale;
  o.cape.y = capeCell(right, kY) - capeCell(left, kY) * o.cape.yscale;

  // The hair inputs are passed to each mapPart call, but only the wing entries for right row 84
  // read them.
  o.tail = mapPart(Part::Tail, "scrCalcOtherPos tail", boxAt(cells, left, kTail, kTail + kX),
                   boxAt(cells, right, kTail, kTail + kX), cells, left, right, hair, diagnostic);
  o.wing = mapPart(Part::Wing, "scrCalcOtherPos wing", boxAt(cells, left, kWing, kWing + kX),
                   boxAt(cells, right, kWing, kWing + kX), cells, left, right, hair, diagnostic);
  // Facial hair scales like the hair: right head width over left hair width.
  o.facial =
      mapPart(Part::FacialHair, "scrCalcOtherPos facial hair", boxAt(cells, left, kHair, kFacial),
              boxAt(cells, right, kHead, kFacial), cells, left, right, hair, diagnostic);
  return o;
}

}  // namespace tv::rules
