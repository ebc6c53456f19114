// Pick state of the two sides and the one way every pick is applied.
#pragma once

#include "selection/side.hpp"

namespace tv {

// The side's drag gap (`global.speed`, `global.speedR`).
double& sideGap(Side side);
// The side's pending pick (`global.vorn1`, `global.vorn2`).
int& sidePending(Side side);
// The side's half of the shown pair (`global.vornarg1`, `global.vornarg2`).
int& sideShown(Side side);
// The side's last applied row (`global.currenp1`, `global.currenp2`).
int sideApplied(Side side);

// The roster row of offered entry i (its row text as a number); 0 when there
// is no such entry or its text is no roster row.
int offeredRow(int i);
// The row of a uniformly drawn offered entry; 0 when nothing is offered.
int randomOfferedRow();

// The pair to apply, `objGLOBALS.vorn1` (left) and `objGLOBALS.vorn2` (right).
int pairToApply(Side side);
void setPairToApply(Side side, int row);
// The pair change on the pair to apply (`objGLOBALS` notification 0), then the
// scene layout (`objBG2` notification 0).
void applyPairAndLayout();

// Rebuilds the list-tab icons from the shown pair: removes every icon maker
// and icon when a maker exists, then creates a new maker at (x, y).
void rebuildIcons(double x, double y);

}  // namespace tv
