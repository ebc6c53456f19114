// Composes a fusion from layer frames in the composer's layer order, for the
// list-tab icons and the review sheets.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace tv::artgen {

struct RowBoxes {
  int hair[4];  // width, left x, top y, height
  int head[4];
  int tail[3];  // size, left x, top y
  int wing[3];
  int facial[2];
  int cape[4];  // x size, left x, top y, y size
  std::string palette;
};

struct ComposeInput {
  int left = 1, right = 1, level = 0;
  std::function<RowBoxes(int row)> boxes;
  // The frame of an image, 256 x 256 with its origin at the top-left; null
  // where the frame is empty.
  std::function<cairo_surface_t*(const std::string& image, int frame)> frame;
};

// The boxes and palette of a row measured from its figure geometry, as the
// roster data holds them (forms take their base's palette).
RowBoxes figureBoxes(int row);

// Where an image of the left row lands on the right row's frame: offset and
// scale.
struct Place {
  double x = 0, y = 0, sx = 1, sy = 1;
};
Place wingPlace(const RowBoxes& L, const RowBoxes& R, int left, int right);

// Draws the fused picture with the art's top-left at (x, y), unscaled.
void composeFusion(cairo_t* cr, const ComposeInput& in, double x, double y);

bool isTransformable(int row);
int transformedForm(int row, int level);  // the substituted row

}  // namespace tv::artgen
