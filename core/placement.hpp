// Placement and palette: what the fused picture draws, where and in which
// colours. The steps read the pair's frame indices, the level `global.zerv`
// and the roster table `global.vrn`, and write the composition state of the
// object that runs them.
#pragma once

#include <string>

#include "core/composition_state.hpp"
#include "platform/colour.hpp"

namespace tv {

// Placeholder colours: a palette role holding its placeholder counts as absent.
constexpr Colour kPlaceholderMain = makeColour(255, 19, 252);
constexpr Colour kPlaceholderBelly = makeColour(1, 231, 23);
constexpr Colour kPlaceholderShell = makeColour(0, 52, 246);
constexpr Colour kPlaceholderColor = makeColour(246, 197, 0);
constexpr Colour kPlaceholderXColor = makeColour(240, 0, 0);
constexpr Colour kPlaceholderEye = makeColour(255, 136, 19);

// The seven colours of a palette text (main, belly, shell, color, xcolor, eye,
// ncolor). A group that is missing or not three whole numbers 0 to 255 reads
// as its role's placeholder (ncolor: black) and `malformed` is set.
struct Palette {
  Colour main, belly, shell, color, xcolor, eye, ncolor;
};
Palette parsePalette(const std::string& text, bool& malformed);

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

// Is `row` in the bald list (row 84 is bald only on the left, not listed)?
bool isBaldRow(int row);

}  // namespace tv
