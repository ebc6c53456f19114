/*
 * Turns the pointer's position into list motion; clamp must run after follow in a step, so that
 * its stop overrides the speed follow has just set.
 */
#include "selection/drag_list.hpp"

#include <cmath>

#include "platform/runtime.hpp"

namespace tv {

void DragList::press(const Object& list) {
  grab = 1;
  yy = list.y - list.runtime().pointer().y;
}

double DragList::follow(Object& list) const {
  const double targetY = list.runtime().pointer().y + yy;
  const double gap = std::abs(list.y - targetY);
  if (grab == 1) {
    list.moveTowardsPoint(list.x, targetY, gap / 2);
  } else {
    list.friction = kDragFriction;
  }
  return gap;
}

void DragList::clamp(Object& list) {
  if (list.y > yoffset) {
    list.y = yoffset;
    list.setSpeed(0);
    // Ending the grab here means the finger has to press again before the list follows it.
    grab = 0;
  }
  if (list.y < maxup) {
    list.y = maxup;
    list.setSpeed(0);
    grab = 0;
  }
}

void DragList::dump(FieldWriter& w) const {
  w.field("grab", grab);
  w.field("yy", yy);
  w.field("yoffset", yoffset);
  w.field("maxup", maxup);
}

}  // namespace tv
