// Palette rules: the seven colours of a palette text and the resolve of the
// six tint roles of a fused picture from the left and right rows' palettes.
#pragma once

#include <string_view>

#include "platform/colour.hpp"

namespace tv::rules {

// Placeholder colours: a palette role holding its placeholder counts as absent.
constexpr Colour kPlaceholderMain = makeColour(255, 19, 252);
constexpr Colour kPlaceholderBelly = makeColour(1, 231, 23);
constexpr Colour kPlaceholderShell = makeColour(0, 52, 246);
constexpr Colour kPlaceholderColor = makeColour(246, 197, 0);
constexpr Colour kPlaceholderXColor = makeColour(240, 0, 0);
constexpr Colour kPlaceholderEye = makeColour(255, 136, 19);

// Colours the resolve puts in place of absent or powered-up roles.
constexpr Colour kLevel1Main = makeColour(255, 255, 114);
constexpr Colour kLevelEye = makeColour(25, 255, 160);
constexpr Colour kNoMain = makeColour(24, 24, 24);
constexpr Colour kNoEye = makeColour(12, 12, 12);

// The seven colours of a palette text (main, belly, shell, color, xcolor, eye,
// ncolor). A group that is missing or not three whole numbers 0 to 255 reads
// as its role's placeholder (ncolor: black) and `malformed` is set.
struct Palette {
  Colour main, belly, shell, color, xcolor, eye, ncolor;
};
Palette parsePalette(std::string_view text, bool& malformed);

// The six tint roles of a fused picture.
struct RoleColours {
  Colour main, belly, shell, color, xcolor, eye;
};

// Resolves the roles from the left's palette, the right's standing in for
// roles the left lacks. Level 1 turns the main colour gold and levels 1 to 3
// the eyes green; levels 2 and 3 keep `previousMain`, the main colour of the
// resolve before.
RoleColours resolveColours(const Palette& left, const Palette& right, int level,
                           Colour previousMain);

}  // namespace tv::rules
