// Drag-scrolled list: a press anywhere grabs the list, a release anywhere lets
// it go; each end-of-frame step measures the drag gap (how far the list trails
// the point the finger would put it at), moves a grabbed list towards that
// point at half the gap a frame, lets a released list coast with friction and
// clamps it between its bounds. A release is a tap only while the gap is below
// kTapGap.
//
// Usage in a list kind:
//   onGlobalPress()   -> drag.press(*this)
//   onGlobalRelease() -> drag.release()
//   onEndStep()       -> gap = drag.follow(*this); ...; drag.clamp(*this)
#pragma once

namespace tv {

class FieldWriter;
class Object;

// A release counts as a tap only while the drag gap is below this.
constexpr double kTapGap = 5;
// Speed a released list loses per frame.
constexpr double kDragFriction = 3;

struct DragList {
  int grab = 0;        // 1 while a press holds the list
  double yy = 0;       // grab offset: list y minus pointer y at the press
  double yoffset = 0;  // upper bound of the list's y
  double maxup = 0;    // lower bound of the list's y

  // grab := 1 and yy := list y - pointer y.
  void press(const Object& list);
  // grab := 0.
  void release() { grab = 0; }
  // Returns the drag gap, the distance from the list to (list x, pointer y + yy).
  // A grabbed list is set moving straight towards that point at gap / 2 units
  // a frame; otherwise its friction becomes kDragFriction (and stays so).
  double follow(Object& list) const;
  // Keeps y within [maxup, yoffset]; at a bound the list stops (speed 0) and
  // the grab ends.
  void clamp(Object& list);
  // Dumps grab, yy, yoffset and maxup.
  void dump(FieldWriter& w) const;
};

}  // namespace tv
