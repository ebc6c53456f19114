// The two sides of the character selection. The names cross: the left list
// `objScrollL` belongs to the picker `objPart2`, the right list `objScrollR`
// to `objPart1`. Everything that differs between the sides is in this table.
#pragma once

#include "selection/kind_names.hpp"

namespace tv {

enum class Side { Left, Right };

struct SideNames {
  std::string_view picker;
  std::string_view list;
  std::string_view row;
  std::string_view icon;
  const char* pickerImage;
};

inline const SideNames& sideNames(Side side) {
  static const SideNames kLeft{kinds::objPart2, kinds::objScrollL, kinds::objScrollBar,
                               kinds::objIconL, "sprPart2"};
  static const SideNames kRight{kinds::objPart1, kinds::objScrollR, kinds::objScrollBarR,
                                kinds::objIconR, "sprPart1"};
  return side == Side::Left ? kLeft : kRight;
}

// Where a list stands and slides, for a room `roomWidth` wide. The left list
// opens rightwards (direction +1), the right list leftwards (-1).
struct SideGeometry {
  double direction;   // +1 left side, -1 right side
  double closedX;     // x while closed
  double openX;       // x once open
  double openEdge;    // opening ends once x has passed this in the opening direction
  double closedEdge;  // closing ends once x has passed this against it
  double pickerDx;    // picker x = list x + pickerDx

  double openingSpeed() const { return 60 * direction; }
  bool passedOpenEdge(double x) const { return direction * x > direction * openEdge; }
  bool passedClosedEdge(double x) const { return direction * x < direction * closedEdge; }
};

inline SideGeometry sideGeometry(Side side, double roomWidth) {
  if (side == Side::Left) return {+1, -489, 0, -60, -429, 537};
  return {-1, roomWidth, roomWidth - 443, roomWidth - 383, roomWidth - 60, -227.2};
}

}  // namespace tv
