// The 22-shade palette: its shades, key colours and roles, the colour merge
// with its rounding, the presence of roles, the role fallbacks and the two
// colour-repair steps. Depends on nothing but the colour values, so that any
// table builder can derive shades exactly as the developer tools do.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/colour.hpp"

namespace tv::palette {

// Shades in the order of the 22-shade palette text.
enum Shade : int {
  main,
  mainL,
  mainD,
  mainL2,
  mainD2,
  mainD3,
  belly,
  bellyL,
  bellyD,
  bellyD2,
  shell,
  shellL,
  shellD,
  shellD2,
  color,
  colorL,
  colorD,
  colorD2,
  xcolor,
  xcolorL,
  xcolorD,
  xcolorD2,
};
inline constexpr int kShadeCount = 22;
using Shades = std::array<Colour, kShadeCount>;

struct ShadeInfo {
  const char* name;  // "main", "mainL", ...
  Colour key;        // its key colour in the templates
};
std::span<const ShadeInfo, kShadeCount> shadeTable();
// The key colours as a palette (every shade at its key).
Shades keyColours();
// The shade whose key colour is `c`, or -1.
int shadeOfKey(Colour c);

// Roles and the four shades a fallback copies (main's: main, mainL, mainD, mainD2).
enum Role : int { kMain, kBelly, kShell, kColor, kXcolor };
inline constexpr int kRoleCount = 5;
struct RoleShades {
  Shade base, L, D, D2;
};
RoleShades roleShades(Role r);

// Presence flags of belly, shell, color and xcolor (index by Role; main's
// entry is unused): a role is present when one of its four shades differs
// from its key colour.
using Presence = std::array<bool, kRoleCount>;
Presence presenceOf(const Shades& my);

// A colour moved `tenths` tenths of the way towards `target`, per channel;
// each channel is rounded to the nearest whole number, an exact half towards
// the target. Integer arithmetic only.
Colour mergeTowards(Colour c, Colour target, int tenths);
inline constexpr Colour kRepairRed = makeColour(205, 0, 0);

// Role fallbacks of the exporters, with the flags as captured: belly absent
// from shell (when present) or main; shell absent from color or main; color
// absent from shell or main; xcolor absent from main. Each copy takes the
// source shades as they stand.
void roleFallbacks(Shades& my, const Presence& present);

// The older repair: a missing base with any shade of its role present becomes
// the fixed red (205,0,0); then every missing shade of main, and of each role
// flagged present, is made from its base (L 0.3 and L2 0.6 towards white; D
// 0.3, D2 0.6, D3 0.8 towards black). Roles flagged absent are left alone.
void scrFixMissingColoursOLD(Shades& my, const Presence& present);

// The newer repair: missing marks in the log, base rebuilt from L (0.3 to
// black) or D (0.3 to white, D decides), shades filled from the base, its own
// base fallbacks, and, when main's base is still missing, main's six shades
// from `olderPalette` (a 22-shade palette text). Text that is missing or
// holds fewer than 22 numbers leaves main as it is and logs that.
using LogSink = std::function<void(std::string_view)>;
void scrFixMissingColours(Shades& my, std::string_view olderPalette, const LogSink& log);

// Output forms: decimal colour values joined by ",", or "r,g,b" triples
// joined by "@".
std::string valuesText(const Shades& my);
std::string triplesText(const Shades& my);
// Splits a text at "," into up to 22 whole numbers; false when it holds
// fewer than 22 numbers.
bool parseValuesText(std::string_view text, Shades& out);

}  // namespace tv::palette
