// List-tab icons: the icon maker `objMakeIcon1` makes one icon per side of the
// shown pair, `objIconL` and `objIconR`, each a square crop around the
// character's head from the icon sheet, drawn 171 units wide on its picker.
#pragma once

#include "platform/runtime.hpp"
#include "selection/side.hpp"

namespace tv {

// Drawn size of an icon.
constexpr double kIconSize = 171;
constexpr int kIconDepth = -1, kIconOpenDepth = -3001;

class objMakeIcon1 : public Object {
 public:
  void onCreate() override;
};

class objIcon : public Object {
 public:
  explicit objIcon(Side side) : side_(side) {}
  void onCreate() override;
  void onEndStep() override { place(); }
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;
  // Onto its picker, just in front of it.
  void place();

  // Crop of the icon's frame: left, top, width and height.
  double xoffset = 0, yoffset = 0, mywidth = 0, myheight = 0;

 private:
  Side side_;
};

// Places the side's icons; the picker calls it after placing itself, so that
// icons made before the lists follow their picker in the same frame.
void placeIcons(Side side);

}  // namespace tv
