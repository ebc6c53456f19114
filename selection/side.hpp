// The two sides of the character selection. The names cross: the left list
// `objScrollL` belongs to the picker `objPart2`, the right list `objScrollR`
// to `objPart1`. Everything that differs between the sides is in this table.
#pragma once

namespace tv {

enum class Side { Left, Right };

struct SideNames {
  const char* picker;
  const char* list;
  const char* row;
  const char* icon;
  const char* pickerImage;
};

inline const SideNames& sideNames(Side side) {
  static const SideNames kLeft{"objPart2", "objScrollL", "objScrollBar", "objIconL", "sprPart2"};
  static const SideNames kRight{"objPart1", "objScrollR", "objScrollBarR", "objIconR", "sprPart1"};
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
