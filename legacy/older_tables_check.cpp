/*
 * Checks what the older loaders write, both as filled tables and as write lists, against fixed
 * counts, spans and orders. A check returns its fault texts and leaves its inputs unchanged. The
 * name, palette and box checks read their rows first and return early if one is unusable, because
 * the later steps index into texts and compare rows without testing them again. Palettes and boxes
 * are then compared between two versions, with the row shifts between them built into the loops.
 * The write-order checks cover what a filled table cannot show, such as an entry written twice.
 */
#include "legacy/older_tables_check.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace tv::legacy {

namespace {

namespace pal = tv::palette;

std::string rowText(std::string_view what, int row) {
  return std::string(what) + " (row " + std::to_string(row) + ")";
}

// Only the field that isText selects is compared, so a leftover value in the other one does not
// matter. A text never equals a number, even if it spells the same digits.
bool sameCell(const Cell& a, const Cell& b) {
  return a.isText == b.isText && (a.isText ? a.text == b.text : a.number == b.number);
}

// UTF-8 code points of a text.
std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For the
    // bytes C3 A9 extra is 1, C3 & 1F gives 3, and 3 * 64 + 29 (hex) gives E9, one code point.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    // The size test stops a sequence cut off by the end of the text from reading past it.
    for (int k = 1; k <= extra && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

bool isCapital(char32_t c) {
  return c >= 'A' && c <= 'Z';
}
bool isSmall(char32_t c) {
  return c >= 'a' && c <= 'z';
}
bool isAccentedSmall(char32_t c) {
  // F7 is the division sign amid the accented letters, so it is left out here and isSymbol counts
  // it as a symbol.
  return (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x100 && c <= 0x17F && c % 2 == 1);
}
// Anything that is no letter and none of the listed marks.
bool isSymbol(char32_t c) {
  if (isCapital(c) || isSmall(c) || isAccentedSmall(c)) return false;
  if (c == ' ' || c == '-' || c == '.' || c == ':' || c == '\'' || (c >= '0' && c <= '9'))
    return false;
  return true;
}

// --- Palette texts ----------------------------------------------------------

constexpr int kRoles = pal::kRoleCount;

// Counts the positions that hold their own shade's key. Another shade's key at a position does not
// count here; checkRepairedText looks at those.
int ownKeyCount(const pal::Shades& s) {
  int n = 0;
  for (int i = 0; i < pal::kShadeCount; ++i) n += s[i] == pal::shadeTable()[i].key;
  return n;
}

// The four shades of role r, in the order base, L, D, D2.
std::array<int, 4> roleShadeList(int r) {
  const pal::RoleShades rs = pal::roleShades(static_cast<pal::Role>(r));
  return {rs.base, rs.L, rs.D, rs.D2};
}

// Finds the role by searching the role lists. The two shades that stand in no list fall through to
// main, and positionInRole then gives -1 for them.
int roleOfShade(int shade) {
  for (int r = 0; r < kRoles; ++r)
    for (int s : roleShadeList(r))
      if (s == shade) return r;
  return pal::kMain;  // mainL2, mainD3
}

// The result is 0 to 3 for base, L, D and D2, so equal results mean the same shade of two roles. A
// shade outside the lists gives -1.
int positionInRole(int shade) {
  const auto list = roleShadeList(roleOfShade(shade));
  for (int k = 0; k < 4; ++k)
    if (list[k] == shade) return k;
  return -1;
}

// Roles a role without shades of its own copies from.
bool mayCopyFrom(int to, int from) {
  switch (to) {
    case pal::kBelly:
      return from == pal::kShell || from == pal::kMain;
    case pal::kShell:
      return from == pal::kColor || from == pal::kMain;
    case pal::kColor:
      return from == pal::kShell || from == pal::kMain;
    case pal::kXcolor:
      return from == pal::kMain;
    default:
      return false;
  }
}

int differingShades(const pal::Shades& a, const pal::Shades& b) {
  int n = 0;
  for (int i = 0; i < pal::kShadeCount; ++i) n += a[i] != b[i];
  return n;
}

// Repaired-form rules that a text must keep on its own.
void checkRepairedText(const pal::Shades& s, int row, std::string_view table, Faults& out) {
  for (int i = 0; i < pal::kShadeCount; ++i) {
    const int key = pal::shadeOfKey(s[i]);
    if (key < 0) continue;
    // A position's own key means that the shade is still unfilled, which a repair must not leave
    // behind.
    if (key == i) {
      out.push_back(rowText(std::string(table) + ": a repaired text holds its own key", row));
      continue;
    }
    // Another shade's key may stay only where a role was copied together with its source's gaps.
    // Belly's L may hold shell's L key, but not shell's D key, nor any key of xcolor. The two
    // shades outside the role lists have position -1, so a foreign key there is a fault.
    const int pos = positionInRole(i);
    if (pos < 0 || positionInRole(key) != pos || !mayCopyFrom(roleOfShade(i), roleOfShade(key)))
      out.push_back(
          rowText(std::string(table) + ": a key outside a copied role's same shade", row));
  }
  if (s[pal::main] == pal::kRepairRed)
    out.push_back(rowText(std::string(table) + ": placeholder red as main's base", row));
}

// Looks at the base shade alone, entry 0 of the role's list, so a role adds at most 1 however many
// of its shades are red.
int placeholderBases(const pal::Shades& s) {
  int n = 0;
  for (int r = pal::kBelly; r < kRoles; ++r) n += s[roleShadeList(r)[0]] == pal::kRepairRed;
  return n;
}

// --- Head boxes -------------------------------------------------------------

struct Box {
  int size = 0, left = 0, top = 0;
  bool operator==(const Box&) const = default;
  // The ordering lets a Box be a map key, which is how checkBoxes finds rows with equal boxes.
  auto operator<=>(const Box&) const = default;
};

// The values expected of one table. checkHeadBoxes fills this by position, so a change in the
// order of the fields must be made in its two lists as well.
struct BoxBounds {
  int leftMin, leftMax, topMin, topMax, rightMin, rightMax, bottomMin, bottomMax;
  int inBand, belowForty, duplicatePairs;
};

// Rejects texts, fractions and values beyond a million either way before the cast, so the cast
// stays within the range of int. On false, out keeps its old value.
bool wholeNumber(const Cell& c, int& out) {
  if (c.isText || c.number != std::floor(c.number) || std::abs(c.number) > 1e6) return false;
  out = static_cast<int>(c.number);
  return true;
}

// Index 0 stays an unused default box so that an index equals its row number. Searches over the
// result therefore start at begin() + 1. A zero in one of the three columns counts as a fault.
std::vector<Box> readBoxes(const Table& t, int lastRow, std::string_view name, Faults& out) {
  std::vector<Box> boxes(static_cast<std::size_t>(lastRow) + 1);
  for (int r = 1; r <= lastRow; ++r) {
    Box& b = boxes[r];
    if (!wholeNumber(t.at(r, kBoxSizeColumn), b.size) ||
        !wholeNumber(t.at(r, kBoxLeftColumn), b.left) ||
        !wholeNumber(t.at(r, kBoxTopColumn), b.top) || b.size == 0 || b.left == 0 || b.top == 0)
      out.push_back(rowText(std::string(name) + ": a box entry is no non-zero whole number", r));
  }
  return boxes;
}

void checkBoxes(const std::vector<Box>& boxes, const BoxBounds& want, std::string_view name,
                Faults& out) {
  const auto say = [&](std::string_view what) {
    out.push_back(std::string(name) + ": " + std::string(what));
  };
  std::set<int> sizes;
  int inBand = 0, belowForty = 0;
  // The starting values lie outside the expected spans, so the first row replaces them. sizeMin
  // can start at 0 because the sizes are expected to be negative.
  int sizeMin = 0, sizeMax = -1000, leftMin = 1000, leftMax = -1000, topMin = 1000, topMax = -1000,
      rightMin = 1000, rightMax = -1000, bottomMin = 1000, bottomMax = -1000;
  std::map<Box, std::vector<int>> rowsOf;
  for (std::size_t r = 1; r < boxes.size(); ++r) {
    const Box& b = boxes[r];
    sizes.insert(b.size);
    inBand += b.size >= -25 && b.size <= -16;
    belowForty += b.size < -40;
    sizeMin = std::min(sizeMin, b.size);
    sizeMax = std::max(sizeMax, b.size);
    leftMin = std::min(leftMin, b.left);
    leftMax = std::max(leftMax, b.left);
    topMin = std::min(topMin, b.top);
    topMax = std::max(topMax, b.top);
    // Sizes are negative, so subtracting one moves right or down: left 10 with size -25 puts the
    // right edge at 35.
    rightMin = std::min(rightMin, b.left - b.size);
    rightMax = std::max(rightMax, b.left - b.size);
    bottomMin = std::min(bottomMin, b.top - b.size);
    bottomMax = std::max(bottomMax, b.top - b.size);
    rowsOf[b].push_back(static_cast<int>(r));
  }
  if (sizeMin != -59 || sizeMax != -14) say("sizes do not span -59 to -14");
  if (leftMin != want.leftMin || leftMax != want.leftMax) say("left x out of its span");
  if (topMin != want.topMin || topMax != want.topMax) say("top y out of its span");
  if (rightMin != want.rightMin || rightMax != want.rightMax) say("right edge out of its span");
  if (bottomMin != want.bottomMin || bottomMax != want.bottomMax)
    say("bottom edge out of its span");
  if (sizes.size() != 32) say("sizes take " + std::to_string(sizes.size()) + " values, not 32");
  if (inBand != want.inBand) say(std::to_string(inBand) + " sizes from -25 to -16");
  if (belowForty != want.belowForty) say(std::to_string(belowForty) + " sizes below -40");
  int pairs = 0;
  for (const auto& [box, rows] : rowsOf) {
    if (rows.size() > 2) say("three rows hold one box");
    if (rows.size() == 2) {
      ++pairs;
      // Rows were added in ascending order, so the second one being one higher than the first
      // means that they are neighbours.
      if (rows[1] == rows[0] + 1) say("two neighbouring rows hold one box");
    }
  }
  if (pairs != want.duplicatePairs) say(std::to_string(pairs) + " pairs of equal boxes");
}

}  // namespace

// Counts code points rather than bytes, so an accented letter stored in two bytes counts once in
// the length limits.
int characterCount(std::string_view text) {
  return static_cast<int>(codePoints(text).size());
}

// --- Name halves ------------------------------------------------------------

Faults checkNameHalves(const Table& t, const Table& live) {
  Faults out;
  const auto say = [&](std::string_view what, int row) { out.push_back(rowText(what, row)); };
  std::vector<std::string> first(kOlderNameHalvesRows + 1), second(kOlderNameHalvesRows + 1);
  for (int r = 1; r <= kOlderNameHalvesRows; ++r) {
    const Cell& a = t.at(r, kHalf1Column);
    const Cell& b = t.at(r, kHalf2Column);
    if (!a.isText || !b.isText || a.text.empty() || b.text.empty()) say("a half is missing", r);
    first[r] = a.str();
    second[r] = b.str();
  }
  // The steps below take the first and last character of both halves, which needs texts that are
  // not empty.
  if (!out.empty()) return out;

  int blankLed = 0, hyphenLed = 0, symbolEnds = 0, accentedRows = 0;
  std::map<char32_t, int> marks;
  std::set<std::string> wholeNames;
  for (int r = 1; r <= kOlderNameHalvesRows; ++r) {
    const auto a = codePoints(first[r]);
    const auto b = codePoints(second[r]);
    // Rows up to 96 hold a name cut in two. The later ones, up to 152, hold a whole name that must
    // stand the same in both columns.
    const bool split = r <= kOlderSplitNameRows;
    if (split) {
      if (a.size() < 2 || a.size() > 7 || !isCapital(a[0])) say("first half out of form", r);
      if (b.size() < 2 || b.size() > 8) say("second half length", r);
      if (first[r] == second[r]) say("second half equals the first", r);
      if (b[0] == ' ') {
        ++blankLed;
        // The length test comes first because b[1] exists only in a half of two or more
        // characters. A pair such as "Ab." and " Cd" passes.
        if (b.size() < 2 || !isCapital(b[1]) || a.back() != '.') say("two-word seam", r);
      } else if (b[0] == '-') {
        ++hyphenLed;
        if (b.size() < 2 || !isCapital(b[1]) || a.back() != '-') say("hyphen seam", r);
      } else if (!isSmall(b[0])) {
        say("second half begins with no small letter", r);
      }
      // The last character is left out because a symbol is allowed there; such endings are counted
      // next and must come to two.
      for (std::size_t k = 0; k + 1 < b.size(); ++k)
        if (isSymbol(b[k])) say("a symbol not at the end of a second half", r);
      if (isSymbol(b.back())) ++symbolEnds;
      for (char32_t c : a)
        if (isSymbol(c) || isAccentedSmall(c)) say("a symbol or accent in a first half", r);
      for (char32_t c : b)
        if (isAccentedSmall(c)) say("an accent in a split name", r);
    } else {
      if (first[r] != second[r]) say("a whole name differs between its columns", r);
      if (a.size() < 4 || a.size() > 12 || !isCapital(a[0])) say("whole name out of form", r);
      // insert reports false for a name that is already in the set, which marks the second row
      // holding it.
      if (!wholeNames.insert(first[r]).second) say("a whole name stands twice", r);
      bool accented = false;
      for (char32_t c : a) {
        if (isSymbol(c)) say("a symbol in a whole name", r);
        accented = accented || isAccentedSmall(c);
      }
      accentedRows += accented;
    }
    // Both columns are counted, so a hyphen in a whole name adds 2 to its mark. Digits share one
    // count under '0'.
    for (const std::string* text : {&first[r], &second[r]}) {
      if (text->back() == ' ') say("a text ends with a blank", r);
      if (text->find("  ") != std::string::npos) say("a double blank", r);
      if (text->find('#') != std::string::npos) say("a line break", r);
      for (char32_t c : codePoints(*text))
        if (c == ' ' || c == '-' || c == '.' || c == ':' || c == '\'' || (c >= '0' && c <= '9'))
          ++marks[(c >= '0' && c <= '9') ? U'0' : c];
    }
  }
  if (blankLed != 1) out.push_back("not exactly one second half led by a blank");
  if (hyphenLed != 1) out.push_back("not exactly one second half led by a hyphen");
  if (symbolEnds != 2) out.push_back("not exactly two second halves ending with a symbol");
  if (accentedRows != 1) out.push_back("accented letters not in exactly one whole name");
  const std::array<std::pair<char32_t, int>, 6> wanted{
      {{U' ', 13}, {U'-', 10}, {U'.', 3}, {U':', 2}, {U'\'', 1}, {U'0', 1}}};
  // Looking up a mark that was never met creates it with a count of 0, so a missing mark is
  // reported too.
  for (const auto& [c, n] : wanted)
    if (marks[c] != n)
      out.push_back("mark " + std::to_string(static_cast<int>(c)) + " stands " +
                    std::to_string(marks[c]) + " times");

  // Any first half joined to the second half of another row.
  for (int a = 1; a <= kOlderNameHalvesRows; ++a) {
    const int la = characterCount(first[a]);
    for (int b = 1; b <= kOlderNameHalvesRows; ++b) {
      if (a == b) continue;
      const int n = la + characterCount(second[b]);
      const std::string joined = first[a] + second[b];
      // The shortest join is 2 + 2 = 4. Two whole names of 12 characters would make 24, so at most
      // one name may be that long. The first fault ends the check, since one bad half would
      // otherwise be reported with many partners.
      if (n < 4 || n > 23) {
        say("joined halves out of length", a);
        return out;
      }
      if (joined.find("  ") != std::string::npos) {
        say("joined halves hold a double blank", a);
        return out;
      }
    }
  }
  // None of the live halves' entries holds the same text.
  for (int r = 1; r <= 122; ++r) {
    // Row 89 is exempt, so equal texts there are no fault.
    if (r == 89) continue;
    if (first[r] == live.str(r, kHalf1Column) || second[r] == live.str(r, kHalf2Column))
      say("an older half equals the live one", r);
  }
  return out;
}

// --- Palettes -----------------------------------------------------------------

bool parsePaletteText(std::string_view text, pal::Shades& out) {
  // Accepts exactly kShadeCount decimal numbers up to FFFFFF, parted by single commas. On false,
  // out may already hold the numbers read before the failure.
  int n = 0;
  std::size_t start = 0;
  while (true) {
    // After the last comma find returns npos, and min turns that into the end of the text. A
    // trailing comma leaves an empty last piece, which is refused, as is an empty text.
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    if (piece.empty() || n >= pal::kShadeCount) return false;
    // "0" passes but "07" does not, so a value has one spelling only.
    if (piece.size() > 1 && piece[0] == '0') return false;
    unsigned long v = 0;
    const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // from_chars takes no leading blank or plus sign and stops at the first character that is no
    // digit. Comparing p with the end of the piece therefore refuses "12 " as well.
    if (ec != std::errc() || p != piece.data() + piece.size() || v > 0xFFFFFF) return false;
    out[n++] = static_cast<Colour>(v);
    if (end == text.size()) break;
    start = end + 1;
  }
  return n == pal::kShadeCount;
}

pal::Shades repairedForm(pal::Shades raw) {
  // Presence is taken before anything is filled in, and both repair steps get that same record.
  // Taken after the fallbacks, it could count copied roles as captured.
  const pal::Presence present = pal::presenceOf(raw);
  pal::roleFallbacks(raw, present);
  pal::scrFixMissingColoursOLD(raw, present);
  return raw;
}

Faults checkPalettes(const Table& oldT, const Table& s19T) {
  Faults out;
  constexpr int P = kOlderPaletteRows, S = kOlderPaletteSplitRow;
  // The loops below index rows up to S + 33 and rely on P being even and S odd. With P = 430 and S
  // = 361 the highest such row is 394.
  if (P % 2 != 0 || S % 2 != 1 || S + 33 > P || S < 193) {
    out.push_back("palette settings out of form");
    return out;
  }
  std::vector<pal::Shades> oldP(P + 1), s19(P + 1);
  bool zero = false;
  for (const auto& [t, v, name] :
       {std::tuple{&oldT, &oldP, "OLDscrVornelColours"}, std::tuple{&s19T, &s19, "script19"}}) {
    for (int r = 1; r <= P; ++r) {
      const Cell& c = t->at(r, kPaletteColumn);
      const int len = characterCount(c.str());
      if (!c.isText || len < 152 || len > 196 || !parsePaletteText(c.text, (*v)[r])) {
        out.push_back(rowText(std::string(name) + ": no 22-shade palette text", r));
        continue;
      }
      for (Colour x : (*v)[r]) zero = zero || x == 0;
    }
  }
  // A row that failed to parse may be partly filled, so comparing it would only produce misleading
  // faults.
  if (!out.empty()) return out;
  if (!zero) out.push_back("the value 0 stands in no text");

  // The raw rows are those that the last two runs of a loader's list write, as
  // checkPaletteWriteOrder lays them out. In OLDscrVornelColours these are rows 1 to 189 and the
  // even rows up to 360; in script19 they are rows 1 to 361.
  const auto oldRaw = [](int r) { return r <= 189 || (r % 2 == 0 && r < S); };
  const auto s19Raw = [](int r) { return r <= S; };
  std::array<int, kRoles> absent{};
  int oldRed = 0, s19Red = 0, oldMainKey = 0, s19MainKey = 0;
  for (int r = 1; r <= P; ++r) {
    for (const auto& [v, raw, name, red, mainKey] :
         {std::tuple{&oldP, oldRaw(r), "OLDscrVornelColours", &oldRed, &oldMainKey},
          std::tuple{&s19, s19Raw(r), "script19", &s19Red, &s19MainKey}}) {
      const pal::Shades& s = (*v)[r];
      const int keys = ownKeyCount(s);
      if (raw) {
        if (keys < 5 || keys > 19)
          out.push_back(
              rowText(std::string(name) + ": raw text with " + std::to_string(keys) + " keys", r));
        const pal::Presence present = pal::presenceOf(s);
        // Absences are summed over the raw rows of both tables, while the counts of red bases and
        // of main's key are kept per table.
        for (int role = pal::kBelly; role < kRoles; ++role) absent[role] += !present[role];
        *mainKey += s[pal::main] == pal::shadeTable()[pal::main].key;
        if (placeholderBases(s) != 0)
          out.push_back(rowText(std::string(name) + ": placeholder red in a raw text", r));
      } else {
        if (keys != 0) out.push_back(rowText(std::string(name) + ": repaired text holds a key", r));
        checkRepairedText(s, r, name, out);
        *red += placeholderBases(s);
      }
    }
  }
  if (oldMainKey != 1 || s19MainKey != 1)
    out.push_back("main's base is not captured in all raw texts but one");
  // A tie is a fault too: xcolor must be absent strictly more often than the other roles compared.
  for (int role = pal::kBelly; role < pal::kXcolor; ++role)
    if (absent[role] >= absent[pal::kXcolor])
      out.push_back("xcolor is not the role most often absent");
  if (oldRed != 20)
    out.push_back("OLDscrVornelColours: " + std::to_string(oldRed) + " placeholder bases");
  if (s19Red != 10) out.push_back("script19: " + std::to_string(s19Red) + " placeholder bases");

  // How the two versions differ.
  int exact = 0;
  for (int r = 1; r <= P; ++r) {
    if (oldRaw(r) && oldP[r] != s19[r]) out.push_back(rowText("raw rows differ", r));
  }
  // The odd rows 191 to 359 are raw in script19 but repaired in OLDscrVornelColours, so the raw
  // text is repaired here before comparing. Of these 85 rows 72 must match exactly, which leaves
  // 13 that differ in one to seven shades.
  for (int r = 191; r <= S - 2; r += 2) {
    if (oldP[r][pal::main] != s19[r][pal::main]) out.push_back(rowText("main's base differs", r));
    const pal::Shades filled = repairedForm(s19[r]);
    const int d = differingShades(filled, oldP[r]);
    if (d == 0)
      ++exact;
    else if (d > 7)
      out.push_back(rowText("the two captures differ in more than 7 shades", r));
  }
  if (exact != 72) out.push_back(std::to_string(exact) + " rows exactly the raw text repaired");
  if (s19[S] != s19[S - 1]) out.push_back("script19's split row is not the row below it");
  // In this block script19 lies one row lower than OLDscrVornelColours: its row 362 holds the
  // other's row 363, and so on to row 393. Row 394 has a text of its own, and from row 395 the two
  // agree row for row again.
  for (int r = S + 1; r <= S + 32; ++r)
    if (s19[r] != oldP[r + 1]) out.push_back(rowText("script19 does not hold the next row up", r));
  for (int r = 1; r <= P; ++r)
    if (s19[S + 33] == oldP[r]) out.push_back(rowText("script19's odd text stands in OLD", r));
  for (int r = S + 34; r <= P; ++r)
    if (s19[r] != oldP[r]) out.push_back(rowText("repaired block rows differ", r));
  return out;
}

Faults checkPaletteWriteOrder(std::span<const TextWrite> oldW, std::span<const TextWrite> s19W) {
  Faults out;
  constexpr int P = kOlderPaletteRows, S = kOlderPaletteSplitRow;
  // Builds the expected row order in four runs: even rows from P down to e, odd rows from o up,
  // odd rows from o down to 1, then even rows from 2 up to S - 1. Rows reached by two runs appear
  // twice. For script19 these are rows 360 and 361; for OLDscrVornelColours they are row 189 and
  // the even rows 190 to 360.
  const auto runs = [](int e, int o) {
    std::vector<int> rows;
    for (int r = P; r >= e; r -= 2) rows.push_back(r);
    for (int r = o; r <= P - 1; r += 2) rows.push_back(r);
    for (int r = o; r >= 1; r -= 2) rows.push_back(r);
    for (int r = 2; r <= S - 1; r += 2) rows.push_back(r);
    return rows;
  };
  for (const auto& [writes, e, o, name] : {std::tuple{oldW, 190, 189, "OLDscrVornelColours"},
                                           std::tuple{s19W, S - 1, S, "script19"}}) {
    const std::vector<int> rows = runs(e, o);
    // Equal lengths are needed before the loop, which reads writes[i] for each expected row.
    if (writes.size() != rows.size()) {
      out.push_back(std::string(name) + ": wrong number of writes");
      continue;
    }
    std::map<int, std::size_t> firstAt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (writes[i].row != rows[i] || writes[i].column != kPaletteColumn) {
        out.push_back(std::string(name) + ": write " + std::to_string(i) + " out of order");
        break;
      }
      // emplace keeps the first index of a row and reports false when the row comes again. The
      // later write is the one that stays in the table, so it must be a raw text that really
      // differs from the one it replaces.
      const auto [it, fresh] = firstAt.emplace(rows[i], i);
      if (fresh) continue;
      pal::Shades before{}, after{};
      if (!parsePaletteText(writes[it->second].text, before) ||
          !parsePaletteText(writes[i].text, after) || ownKeyCount(after) == 0) {
        out.push_back(rowText(std::string(name) + ": a later write is no raw text", rows[i]));
        continue;
      }
      const int d = differingShades(before, after);
      if (d < 6 || d > 22)
        out.push_back(rowText(
            std::string(name) + ": a replaced write differs in " + std::to_string(d) + " positions",
            rows[i]));
    }
  }
  // Both end with the odd rows from 189 down and the even rows up to the split row.
  const std::size_t tail = 95 + (S - 1) / 2;
  // The tail is 95 odd rows plus 180 even rows, 275 writes. It is compared from the end backwards
  // because the two lists have different lengths, 517 and 432.
  if (oldW.size() >= tail && s19W.size() >= tail) {
    for (std::size_t k = 1; k <= tail; ++k) {
      const TextWrite& a = oldW[oldW.size() - k];
      const TextWrite& b = s19W[s19W.size() - k];
      // The string_view makes this compare the characters; two bare pointers would compare
      // addresses.
      if (a.row != b.row || std::string_view(a.text) != b.text) {
        out.push_back("the two palette loaders do not end with the same writes");
        break;
      }
    }
  }
  return out;
}

Faults checkHalvesWriteOrder(std::span<const TextWrite> halves) {
  Faults out;
  if (halves.size() != 2 * static_cast<std::size_t>(kOlderNameHalvesRows)) {
    out.push_back("script20: wrong number of writes");
    return out;
  }
  for (std::size_t i = 0; i < halves.size(); ++i) {
    // Two writes go to a row, first half before second. Write 5 gives 5 / 2 + 1 = row 3 and, being
    // odd, the second half.
    const int row = static_cast<int>(i / 2) + 1;
    const int column = i % 2 == 0 ? kHalf1Column : kHalf2Column;
    if (halves[i].row != row || halves[i].column != column) {
      out.push_back("script20: write " + std::to_string(i) + " out of order");
      break;
    }
  }
  return out;
}

Faults checkHeadBoxWriteOrder(std::span<const NumberWrite> writes, int lastRow) {
  Faults out;
  if (writes.size() != 3 * static_cast<std::size_t>(lastRow)) {
    out.push_back("head boxes: wrong number of writes");
    return out;
  }
  for (std::size_t i = 0; i < writes.size(); ++i) {
    // Rows run from the last to the first, with size, left and top in turn. With lastRow 430,
    // write 4 belongs to row 429 and column 7.
    const int row = lastRow - static_cast<int>(i / 3);
    const int column = kBoxSizeColumn + static_cast<int>(i % 3);
    if (writes[i].row != row || writes[i].column != column) {
      out.push_back("head boxes: write " + std::to_string(i) + " out of order");
      // One missing or extra write shifts those after it, so only the first mismatch is reported.
      break;
    }
  }
  return out;
}

// --- Head boxes ---------------------------------------------------------------

Faults checkHeadBoxes(const Table& oT, const Table& bT) {
  Faults out;
  constexpr int P = kOlderPaletteRows, F = kOlderHeadBoxFirstMeasured;
  const std::vector<Box> o = readBoxes(oT, kOriginXSizeLastRow, "OLDscrVornelOriginXSize", out);
  const std::vector<Box> b = readBoxes(bT, kSizeXScaleBakLastRow, "OLDSizeXScaleBAK", out);
  if (!out.empty()) return out;
  // The numbers follow the field order of BoxBounds: the four spans, then the sizes from -25 to
  // -16, the sizes below -40 and the pairs of equal boxes.
  checkBoxes(o, {4, 57, 10, 57, 25, 76, 27, 85, 404, 8, 12}, "OLDscrVornelOriginXSize", out);
  checkBoxes(b, {4, 57, 9, 57, 25, 76, 29, 85, 407, 8, 15}, "OLDSizeXScaleBAK", out);

  int leftOnly = 0;
  // F is 430 - 109 = 321, so this covers rows 1 to 320, where the versions agree except for one
  // left x.
  for (int r = 1; r < F; ++r) {
    if (o[r] == b[r]) continue;
    if (o[r].size == b[r].size && o[r].top == b[r].top)
      ++leftOnly;
    else
      out.push_back(rowText("an early row differs beyond its left x", r));
  }
  if (leftOnly != 1) out.push_back("not exactly one early row differs in its left x");
  if (o[F].size == b[F].size || o[F].left == b[F].left || o[F].top == b[F].top)
    out.push_back("the first measured row does not differ in all three columns");
  int lessFour = 0;
  // Rows 322 to 355 of OLDSizeXScaleBAK hold the boxes of rows 323 to 356 of the other table. Size
  // and left x must match, and top y is 4 less in 30 of the 34 rows and equal in the other four.
  for (int k = 1; k <= 34; ++k) {
    const Box& from = o[F + k + 1];
    const Box& to = b[F + k];
    if (to.size != from.size || to.left != from.left) out.push_back(rowText("shifted row", F + k));
    if (to.top == from.top - 4)
      ++lessFour;
    else if (to.top != from.top)
      out.push_back(rowText("shifted row's top y", F + k));
  }
  if (lessFour != 30) out.push_back("shifted rows: top y 4 less in " + std::to_string(lessFour));
  // Row 356 ends the shift with a box found nowhere in the other table, so from row 357 on equal
  // row numbers are compared again.
  if (std::find(o.begin() + 1, o.end(), b[F + 35]) != o.end())
    out.push_back("the row after the shifted ones stands in OLDscrVornelOriginXSize");
  int leftEqual = 0, topLess = 0;
  // Covers the 73 rows 357 to 429. Sizes must agree, yet no row may be equal as a whole, so a row
  // with the same left x has to differ in top y.
  for (int r = F + 36; r <= P - 1; ++r) {
    if (o[r].size != b[r].size) out.push_back(rowText("aligned rows' sizes differ", r));
    leftEqual += o[r].left == b[r].left;
    topLess += b[r].top == o[r].top - 4;
    if (o[r] == b[r]) out.push_back(rowText("a measured row does not differ", r));
  }
  if (leftEqual != 71 || topLess != 67) out.push_back("aligned rows differ in the wrong counts");
  if (std::find(b.begin() + 1, b.end(), o[P]) != b.end())
    out.push_back("OLDscrVornelOriginXSize's last row stands in OLDSizeXScaleBAK");
  bool copied = false;
  // Looks for three early rows in succession that are equal in both tables and reappear as rows
  // 430 to 432 of OLDSizeXScaleBAK. These copies account for three of the 15 pairs of equal boxes
  // expected there.
  for (int j = 1; j + 2 < F && !copied; ++j)
    copied = o[j] == b[j] && o[j + 1] == b[j + 1] && o[j + 2] == b[j + 2] && b[P] == o[j] &&
             b[P + 1] == o[j + 1] && b[P + 2] == o[j + 2];
  if (!copied) out.push_back("the last three rows of OLDSizeXScaleBAK copy no early rows");
  return out;
}

Faults checkUntouched(const Table& before, const Table& after, int firstColumn, int lastColumn,
                      int lastRow) {
  Faults out;
  // The larger row and column counts are used so that entries lying in only one of the tables are
  // visited too.
  const int rows = std::max(before.rows(), after.rows());
  for (int r = 0; r < rows; ++r) {
    const int columns = std::max(before.columns(r), after.columns(r));
    for (int c = 0; c < columns; ++c) {
      // Skips the block that the loader may write. Row 0 is never part of it, so a change there is
      // a fault whatever the column.
      if (c >= firstColumn && c <= lastColumn && r >= 1 && r <= lastRow) continue;
      if (!sameCell(before.at(r, c), after.at(r, c))) {
        out.push_back("entry (" + std::to_string(r) + ", " + std::to_string(c) + ") changed");
        return out;
      }
    }
  }
  // Row 0 counts as a row, so holding lastRow takes lastRow + 1 rows.
  if (after.rows() < std::max(before.rows(), lastRow + 1)) out.push_back("the table did not grow");
  return out;
}

}  // namespace tv::legacy
