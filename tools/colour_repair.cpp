/*
 * Repairs and converts 22-shade palettes in which a shade still equal to its key colour counts as
 * missing. presenceOf turns that rule into role flags, which steer roleFallbacks and the older
 * repair, while the newer repair keeps base flags of its own and updates them as it goes. Both
 * repairs fill shades through fillRole and mergeTowards, so they round alike. valuesText and
 * parseValuesText write and read the same comma-joined form.
 */
#include "tools/colour_repair.hpp"

#include <charconv>

namespace tv::palette {

namespace {

// Rows are indexed by Shade, so they must stay in the order of the enum. The keys must also differ
// from each other, or shadeOfKey would find only the first.
constexpr std::array<ShadeInfo, kShadeCount> kShades{{
    {"main", makeColour(255, 19, 252)},  {"mainL", makeColour(254, 167, 255)},
    {"mainD", makeColour(164, 0, 166)},  {"mainL2", makeColour(254, 209, 255)},
    {"mainD2", makeColour(123, 0, 124)}, {"mainD3", makeColour(77, 0, 78)},
    {"belly", makeColour(1, 231, 23)},   {"bellyL", makeColour(160, 252, 70)},
    {"bellyD", makeColour(17, 160, 6)},  {"bellyD2", makeColour(34, 73, 11)},
    {"shell", makeColour(0, 52, 246)},   {"shellL", makeColour(112, 141, 248)},
    {"shellD", makeColour(7, 14, 149)},  {"shellD2", makeColour(11, 14, 77)},
    {"color", makeColour(246, 197, 0)},  {"colorL", makeColour(248, 221, 112)},
    {"colorD", makeColour(148, 143, 8)}, {"colorD2", makeColour(76, 74, 12)},
    {"xcolor", makeColour(240, 0, 0)},   {"xcolorL", makeColour(247, 125, 125)},
    {"xcolorD", makeColour(146, 14, 8)}, {"xcolorD2", makeColour(71, 11, 11)},
}};

constexpr std::array<RoleShades, kRoleCount> kRoles{{
    {main, mainL, mainD, mainD2},
    {belly, bellyL, bellyD, bellyD2},
    {shell, shellL, shellD, shellD2},
    {color, colorL, colorD, colorD2},
    {xcolor, xcolorL, xcolorD, xcolorD2},
}};

// A captured colour that happens to equal the key cannot be told from a missing one.
bool missing(const Shades& my, Shade s) {
  return my[s] == kShades[s].key;
}

void copyRole(Shades& my, Role to, Role from) {
  const RoleShades t = kRoles[to], f = kRoles[from];
  my[t.base] = my[f.base];
  my[t.L] = my[f.L];
  my[t.D] = my[f.D];
  my[t.D2] = my[f.D2];
}

// Halves go towards the target because the distance is rounded as a positive number on both sides.
// From 255 to 0 by 3 tenths, num is -765, (765 + 5) / 10 is 77 and the result is 178; from 0 to
// 255 it is 77.
int mergeChannel(int c, int target, int tenths) {
  const int num = (target - c) * tenths;  // tenths of a unit
  if (num >= 0) return c + (num + 5) / 10;
  return c - (-num + 5) / 10;
}

// Fills one missing shade from the base: `tenths` towards white or black.
void fill(Shades& my, Shade s, Colour base, Colour towards, int tenths) {
  if (missing(my, s)) my[s] = mergeTowards(base, towards, tenths);
}

// The base must be settled before this call, as the other shades are derived from it. Shades that
// were captured are kept.
void fillRole(Shades& my, Role r) {
  const RoleShades rs = kRoles[r];
  const Colour base = my[rs.base];
  fill(my, rs.L, base, kWhite, 3);
  fill(my, rs.D, base, kBlack, 3);
  fill(my, rs.D2, base, kBlack, 6);
  if (r == kMain) {
    fill(my, mainL2, base, kWhite, 6);
    fill(my, mainD3, base, kBlack, 8);
  }
}

}  // namespace

std::span<const ShadeInfo, kShadeCount> shadeTable() {
  return kShades;
}

Shades keyColours() {
  Shades s{};
  for (int i = 0; i < kShadeCount; ++i) s[i] = kShades[i].key;
  return s;
}

int shadeOfKey(Colour c) {
  for (int i = 0; i < kShadeCount; ++i)
    if (kShades[i].key == c) return i;
  return -1;
}

RoleShades roleShades(Role r) {
  return kRoles[r];
}

Presence presenceOf(const Shades& my) {
  Presence p{};
  for (int r = kBelly; r < kRoleCount; ++r) {
    const RoleShades rs = kRoles[r];
    p[r] = !missing(my, rs.base) || !missing(my, rs.L) || !missing(my, rs.D) || !missing(my, rs.D2);
  }
  return p;
}

Colour mergeTowards(Colour c, Colour target, int tenths) {
  return makeColour(mergeChannel(colourRed(c), colourRed(target), tenths),
                    mergeChannel(colourGreen(c), colourGreen(target), tenths),
                    mergeChannel(colourBlue(c), colourBlue(target), tenths));
}

// The flags are not updated between the copies. With shell and color both absent, each takes main,
// whatever was copied a line earlier.
void roleFallbacks(Shades& my, const Presence& present) {
  if (!present[kBelly]) copyRole(my, kBelly, present[kShell] ? kShell : kMain);
  if (!present[kShell]) copyRole(my, kShell, present[kColor] ? kColor : kMain);
  if (!present[kColor]) copyRole(my, kColor, present[kShell] ? kShell : kMain);
  if (!present[kXcolor]) copyRole(my, kXcolor, kMain);
}

void scrFixMissingColoursOLD(Shades& my, const Presence& present) {
  for (int r = kMain; r < kRoleCount; ++r) {
    if (r != kMain && !present[r]) continue;
    const RoleShades rs = kRoles[r];
    // A present D2 counts as well, so a role is never filled from another's base.
    const bool anyShade =
        !missing(my, rs.L) || !missing(my, rs.D) || (r != kMain && !missing(my, rs.D2));
    if (missing(my, rs.base) && anyShade) my[rs.base] = kRepairRed;
    if (!missing(my, rs.base)) fillRole(my, static_cast<Role>(r));
  }
}

void scrFixMissingColours(Shades& my, std::string_view olderPalette, const LogSink& log) {
  auto say = [&](std::string_view line) {
    if (log) log(line);
  };
  constexpr std::array<Shade, kShadeCount> kMarkOrder{
      main,   mainL,  mainD,   mainD2, mainL2, mainD3, belly,   bellyL, bellyD,  bellyD2, shell,
      shellL, shellD, shellD2, color,  colorL, colorD, colorD2, xcolor, xcolorL, xcolorD, xcolorD2};
  // The marks are written before anything is repaired, so they describe the palette as captured.
  // Their order has mainD2 ahead of mainL2, unlike the enum.
  for (Shade s : kMarkOrder)
    if (missing(my, s)) say(std::string("my_") + kShades[s].name + " missing");
  std::array<bool, kRoleCount> hasBase{};
  for (int r = kMain; r < kRoleCount; ++r) {
    const RoleShades rs = kRoles[r];
    if (missing(my, rs.base)) {
      // A D channel of 100 gives a base of 100 + (465 + 5) / 10 = 147. A role with only its D2
      // captured gets no base here and is overwritten by the fallbacks below.
      if (!missing(my, rs.D)) {
        my[rs.base] = mergeTowards(my[rs.D], kWhite, 3);
      } else if (!missing(my, rs.L)) {
        my[rs.base] = mergeTowards(my[rs.L], kBlack, 3);
      }
    }
    hasBase[r] = !missing(my, rs.base);
    if (hasBase[r]) fillRole(my, static_cast<Role>(r));
  }
  // Setting the flag lets later fallbacks build on earlier ones: with neither shell nor color,
  // shell takes main's shades and color then takes them from shell.
  auto fallback = [&](Role to, Role from) {
    if (hasBase[to]) return;
    copyRole(my, to, from);
    hasBase[to] = true;
  };
  fallback(kBelly, hasBase[kShell] ? kShell : kMain);
  fallback(kShell, hasBase[kColor] ? kColor : kMain);
  fallback(kColor, kShell);
  fallback(kXcolor, kMain);
  if (!hasBase[kMain]) {
    // The text is read into a scratch palette because parseValuesText may have written some shades
    // before it fails.
    Shades older{};
    if (parseValuesText(olderPalette, older)) {
      for (int i = main; i <= mainD3; ++i) my[i] = older[i];
      say("resulted to using originals my_main ");
    } else {
      say("no older palette for my_main");
    }
  }
}

std::string valuesText(const Shades& my) {
  std::string out;
  for (int i = 0; i < kShadeCount; ++i) {
    if (i) out += ',';
    out += std::to_string(my[i]);
  }
  return out;
}

std::string triplesText(const Shades& my) {
  std::string out;
  for (int i = 0; i < kShadeCount; ++i) {
    if (i) out += '@';
    out += std::to_string(colourRed(my[i])) + ',' + std::to_string(colourGreen(my[i])) + ',' +
           std::to_string(colourBlue(my[i]));
  }
  return out;
}

// Reading stops after the 22nd number, so text behind that comma is ignored. On failure the shades
// read so far stay in `out`.
bool parseValuesText(std::string_view text, Shades& out) {
  int n = 0;
  std::size_t start = 0;
  while (n < kShadeCount && start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '@' || piece.back() == ';'))
      piece.remove_suffix(1);
    unsigned long v = 0;
    const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // The whole piece must be a number of at most 24 bits. An empty piece, as between two commas,
    // a minus sign or trailing letters fail the text.
    if (piece.empty() || ec != std::errc() || p != piece.data() + piece.size() || v > 0xFFFFFF)
      return false;
    out[n++] = static_cast<Colour>(v);
    start = end + 1;
  }
  return n == kShadeCount;
}

}  // namespace tv::palette
