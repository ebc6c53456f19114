/*
 * Reads palette texts of '@'-separated "r,g,b" groups and merges the palettes of two rows into the
 * colours of one picture. Absent roles are marked by placeholder colours rather than flags:
 * parsing leaves them in place, and resolveColours compares against them to decide when the right
 * row stands in.
 */
#include "core/rules/palette_rules.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <vector>

namespace tv::rules {

namespace {

// Pieces between separators; an empty piece after the last one is dropped.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  // "a@@b" gives three pieces with an empty middle one, "a@" gives only "a", and an empty text
  // gives none. The views point into the text, which must outlive them.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    out.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

// Reads one group "r,g,b"; false when it is not three numbers 0-255.
bool parseGroup(std::string_view group, Colour& out) {
  const auto parts = pieces(group, ',');
  if (parts.size() != 3) return false;
  int c[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view p = parts[i];
    const char* end = p.data() + p.size();
    auto [ptr, ec] = std::from_chars(p.data(), end, c[i]);
    // Comparing ptr with end refuses trailing characters such as "12a". The output is written only
    // after all three numbers pass, so a bad group leaves its role's default standing.
    if (p.empty() || ec != std::errc() || ptr != end || c[i] < 0 || c[i] > 255) return false;
  }
  out = makeColour(c[0], c[1], c[2]);
  return true;
}

// Roles that fall back to the right's colour at every level.
struct Fallback {
  Colour RoleColours::*resolved;
  Colour Palette::*right;
  Colour placeholder;
};
constexpr std::array<Fallback, 4> kFallbacks{{
    {&RoleColours::belly, &Palette::belly, kPlaceholderBelly},
    {&RoleColours::shell, &Palette::shell, kPlaceholderShell},
    {&RoleColours::color, &Palette::color, kPlaceholderColor},
    {&RoleColours::xcolor, &Palette::xcolor, kPlaceholderXColor},
}};

}  // namespace

Palette parsePalette(std::string_view text, bool& malformed) {
  Palette p{kPlaceholderMain,
            kPlaceholderBelly,
            kPlaceholderShell,
            kPlaceholderColor,
            kPlaceholderXColor,
            kPlaceholderEye,
            kBlack};
  Colour* roles[7] = {&p.main, &p.belly, &p.shell, &p.color, &p.xcolor, &p.eye, &p.ncolor};
  const auto groups = pieces(text, '@');
  // Groups past the seventh are ignored but still mark the text as malformed.
  malformed = groups.size() != 7;
  for (std::size_t i = 0; i < 7 && i < groups.size(); ++i) {
    if (!parseGroup(groups[i], *roles[i])) malformed = true;
  }
  return p;
}

RoleColours resolveColours(const Palette& l, const Palette& r, int level, Colour previousMain) {
  RoleColours s{previousMain, l.belly, l.shell, l.color, l.xcolor, l.eye};
  if (level == 0) s.main = l.main;
  if (level == 1) s.main = kLevel1Main;
  if (level >= 1 && level <= 3) s.eye = kLevelEye;

  for (const Fallback& f : kFallbacks) {
    // If the right row holds the placeholder too, it stays in the result.
    if (s.*f.resolved == f.placeholder) s.*f.resolved = r.*f.right;
  }
  if (level == 0) {
    // The right's main is tried first, and the second test catches a right that lacks one as well.
    // The eye has no such step and goes straight to kNoEye.
    if (s.main == kPlaceholderMain) s.main = r.main;
    if (s.main == kPlaceholderMain) s.main = kNoMain;
    if (s.eye == kPlaceholderEye) s.eye = kNoEye;
  }
  return s;
}

}  // namespace tv::rules
