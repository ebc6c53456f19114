// Composes a fusion from layer frames by the composition rules, for the
// list-tab icons and the review sheets.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "core/rules/placement_rules.hpp"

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

// The roster-table cell of `column` that the boxes hold (0 for other columns).
double boxCell(const RowBoxes& boxes, int column);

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

// Where the wings (and the halo) of the left row land on the right row's
// frame, from the figure boxes.
rules::PartPlace wingPlace(int left, int right);

// Draws the fused picture with the art's top-left at (x, y), unscaled. Levels
// 2 and 3 take the level-1 main colour, as the levels are reached one by one.
void composeFusion(cairo_t* cr, const ComposeInput& in, double x, double y);

}  // namespace tv::artgen
