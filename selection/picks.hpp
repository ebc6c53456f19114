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

// No reveal animation (objDarkOverlay, objDarkOverlayQ) and no popup
// (objOverlay) is on.
bool noAnimationOrPopup();
// Nor is a list open: only then do the pair buttons and the favourites
// button take taps.
bool selectionIdle();

// The pair to apply, `objGLOBALS.vorn1` (left) and `objGLOBALS.vorn2` (right).
int pairToApply(Side side);
void setPairToApply(Side side, int row);
// The pair change on the pair to apply (`objGLOBALS` notification 0), then the
// scene layout (`objBG2` notification 0).
void applyPairAndLayout();

}  // namespace tv
