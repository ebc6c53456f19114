// Placement and palette: what the fused picture draws, where and in which
// colours. The steps read the pair's frame indices, the level `global.zerv`
// and the roster table `global.vrn`, and write the composition state of the
// object that runs them.
#pragma once

#include "core/composition_state.hpp"
#include "core/rules/palette_rules.hpp"
#include "core/rules/roster_rules.hpp"

namespace tv {

// Palettes, placeholders and the bald list are composition rules.
using rules::isBaldRow;
using rules::kPlaceholderBelly;
using rules::kPlaceholderColor;
using rules::kPlaceholderEye;
using rules::kPlaceholderMain;
using rules::kPlaceholderShell;
using rules::kPlaceholderXColor;
using rules::Palette;
using rules::parsePalette;

// Palette resolve: the six role colours from both rows' palette texts.
void scrSortColors(CompositionState& state);
// Form substitution: writes global.N_VRNNum1/2 and global.korvani.
void scrZervOnChecker();
// Hair placement: substitution, bald flags, hair box onto head box.
void scrCalcHeadPos(CompositionState& state);
// Capes, tails, wings and facial hair of the left onto the right.
void scrCalcOtherPos(CompositionState& state);
// Earlier hair placement (core/placement_earlier.cpp), kept beside the live
// one; nothing calls it.
void scrCalcHeadPosOLD(CompositionState& state);

}  // namespace tv
