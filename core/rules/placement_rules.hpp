// Placement rules: where the left character's hair, tails, wings, capes and
// facial hair land on the right character's frame, from the boxes of the two
// rows in the roster table and the per-row adjustments of the mapping.
#pragma once

#include <functional>
#include <string_view>

namespace tv::rules {

// Reads a number cell of the roster table: (row, column) -> value. Rows
// outside the roster read 0.
using RosterCells = std::function<double(int row, int column)>;
// Receives a diagnostic line (a part whose source size is 0).
using Diagnostic = std::function<void(std::string_view line)>;

// target / source; a source of 0 gives 0 and a diagnostic line naming `what`
// and the rows.
double scaleOf(double target, double source, std::string_view what, int left, int right,
               const Diagnostic& diagnostic);

// Where an image of the left row lands: offset from the right frame's
// top-left, and a scale for each axis.
struct PartPlace {
  double x = 0, y = 0, xscale = 0, yscale = 0;
};

// Inputs of the hair mapping: the left row's hair box and the right row's head
// box (width, left x, top y, height). The wing mapping reads them too.
struct HairInputs {
  double leftW = 0, leftX = 0, leftY = 0, leftH = 0;
  double rightW = 0, rightX = 0, rightY = 0, rightH = 0;
};
HairInputs hairInputs(const RosterCells& cells, int left, int right);

// The hair box of the left onto the head box of the right with one scale, its
// foot raised to the head's foot where it would hang below. Left and right
// name the rows in the diagnostic.
PartPlace placeHair(const HairInputs& in, int left, int right, const Diagnostic& diagnostic);

// Capes (a scale per axis), tails, wings and facial hair of the left onto the
// right, each with the adjustments of its rows; facial hair scales like the
// hair.
struct OtherPlaces {
  PartPlace cape, tail, wing, facial;
};
OtherPlaces placeOthers(const RosterCells& cells, int left, int right, const HairInputs& hair,
                        const Diagnostic& diagnostic);

}  // namespace tv::rules
