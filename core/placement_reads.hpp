// Roster reads of the placement steps, shared by the live placement and the
// earlier one kept beside it.
#pragma once

#include <string>
#include <string_view>

namespace tv {

// Roster reads by row: a row outside the roster reads as 0 or "".
double vrnReal(int row, int column);
const std::string& vrnText(int row, int column);

// A scale target / source; a source of 0 gives 0 and a diagnostic line.
double scaleOf(double target, double source, std::string_view what, int leftRow, int rightRow);

// A box of the mapping: size, origin x, origin y.
struct PartBox {
  double size = 0, x = 0, y = 0;
};
// The box of `row` with its size in one column and its origin in the next two
// (the origin's x column first).
PartBox boxAt(int row, int sizeColumn, int xColumn);

}  // namespace tv
