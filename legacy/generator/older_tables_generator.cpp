// Writes the older tables' data (legacy/older_tables_data.cpp): texts and
// numbers drawn from a fixed seed that keep every rule the checks hold them
// to. Run by hand when the rules change; its output is committed.
//
//   tv_older_tables_generator OUTPUT.cpp
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "content/roster_data.hpp"
#include "legacy/older_tables_check.hpp"

namespace {

using namespace tv;
using namespace tv::legacy;
namespace pal = tv::palette;

constexpr int P = kOlderPaletteRows;
constexpr int S = kOlderPaletteSplitRow;
constexpr int F = kOlderHeadBoxFirstMeasured;

// splitmix64: the same numbers on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};

// --- Name halves --------------------------------------------------------------

// A word of exactly `length` small letters, consonants and vowels in turn.
std::string smallWord(Random& rng, int length) {
  static constexpr char kConsonants[] = "bdfgklmnprstvz";
  static constexpr char kVowels[] = "aeiouy";
  std::string w;
  bool vowel = rng.chance(30);
  while (static_cast<int>(w.size()) < length) {
    w += vowel ? kVowels[rng.below(6)] : kConsonants[rng.below(14)];
    if (!vowel && rng.chance(15) && static_cast<int>(w.size()) < length) w += 'r';
    vowel = !vowel;
  }
  return w.substr(0, static_cast<std::size_t>(length));
}

std::string capital(std::string w) {
  w[0] = static_cast<char>(w[0] - 'a' + 'A');
  return w;
}

struct Halves {
  std::vector<std::string> first, second;
};

Halves makeHalves(Random& rng) {
  Halves h;
  h.first.assign(kOlderNameHalvesRows + 1, "");
  h.second.assign(kOlderNameHalvesRows + 1, "");
  for (int r = 1; r <= kOlderSplitNameRows; ++r) {
    int a = rng.between(2, 7), b = rng.between(2, 8);
    if (r == 3) a = 2, b = 8;  // the shortest first half and the longest second half
    if (r == 4) a = 7, b = 2;
    h.first[r] = capital(smallWord(rng, a));
    do h.second[r] = smallWord(rng, b);
    while (h.second[r] == h.first[r]);
  }
  // Two-word and hyphenated names cut at their seam.
  h.first[40] = capital(smallWord(rng, 3)) + ".";
  h.second[40] = " " + capital(smallWord(rng, 4));
  h.first[58] = capital(smallWord(rng, 4)) + "-";
  h.second[58] = "-" + capital(smallWord(rng, 3));
  h.second[12] = smallWord(rng, 1) + "'" + smallWord(rng, 3);
  h.second[71] = smallWord(rng, 4) + "7";
  h.second[23] = smallWord(rng, 3) + "\u2605";
  h.second[84] = smallWord(rng, 4) + "\u2727";

  // Whole names: six with a blank, four with a hyphen, one with a full stop,
  // one with a colon, one with accents; one of 12 characters, one of 11, one of 4.
  std::set<std::string> used;
  for (int r = kOlderSplitNameRows + 1; r <= kOlderNameHalvesRows; ++r) {
    const int k = r - kOlderSplitNameRows;
    std::string name;
    do {
      if (k <= 6)
        name = capital(smallWord(rng, rng.between(2, 5))) + " " +
               capital(smallWord(rng, rng.between(2, 5)));
      else if (k <= 10)
        name = capital(smallWord(rng, rng.between(2, 4))) + "-" +
               capital(smallWord(rng, rng.between(2, 5)));
      else if (k == 11)
        name = capital(smallWord(rng, 3)) + "." + capital(smallWord(rng, 4));
      else if (k == 12)
        name = capital(smallWord(rng, 3)) + ":" + capital(smallWord(rng, 3));
      else if (k == 13)
        name = capital(smallWord(rng, 2)) + "\u00e9" + smallWord(rng, 2) + "\u00e0";
      else if (k == 14)
        name = capital(smallWord(rng, 12));
      else if (k == 15)
        name = capital(smallWord(rng, 11));
      else if (k == 16)
        name = capital(smallWord(rng, 4));
      else
        name = capital(smallWord(rng, rng.between(5, 10)));
    } while (!used.insert(name).second);
    h.first[r] = h.second[r] = name;
  }
  return h;
}

// --- Palettes -----------------------------------------------------------------

int digits(Colour v) {
  return static_cast<int>(std::to_string(v).size());
}

bool isKey(Colour v) {
  return pal::shadeOfKey(v) >= 0;
}

// A captured colour: no key colour and no placeholder red.
Colour capturedColour(Random& rng, int digitCount = 0) {
  while (true) {
    Colour v;
    if (digitCount == 0) {
      v = static_cast<Colour>(rng.below(0x1000000));
    } else {
      int lo = 1;
      for (int k = 1; k < digitCount; ++k) lo *= 10;
      const int hi = std::min(0xFFFFFF, lo * 10 - 1);
      if (digitCount == 1) lo = 0;
      v = static_cast<Colour>(rng.between(lo, hi));
    }
    if (!isKey(v) && v != pal::kRepairRed) return v;
  }
}

int textLength(const pal::Shades& s) {
  return static_cast<int>(pal::valuesText(s).size());
}

std::array<int, 4> roleList(int r) {
  const pal::RoleShades rs = pal::roleShades(static_cast<pal::Role>(r));
  return {rs.base, rs.L, rs.D, rs.D2};
}

struct RawOptions {
  bool mainBaseMissing = false;
  std::set<int> redRoles;  // present roles whose base the art does not show
};

int ownKeys(const pal::Shades& s) {
  int n = 0;
  for (int i = 0; i < pal::kShadeCount; ++i) n += s[i] == pal::shadeTable()[i].key;
  return n;
}

bool inLength(const pal::Shades& s) {
  const int n = textLength(s);
  return n >= 152 && n <= 196;
}

// A raw capture: shades the art shows hold captured colours, the rest their keys.
pal::Shades makeRaw(Random& rng, const RawOptions& o) {
  while (true) {
    pal::Shades s = pal::keyColours();
    if (!o.mainBaseMissing) s[pal::main] = capturedColour(rng);
    for (int shade : {pal::mainL, pal::mainD, pal::mainL2, pal::mainD2, pal::mainD3})
      if (rng.chance(65)) s[shade] = capturedColour(rng);
    if (o.mainBaseMissing) s[pal::mainL] = capturedColour(rng);
    for (int role = pal::kBelly; role < pal::kRoleCount; ++role) {
      const bool red = o.redRoles.count(role) > 0;
      if (!red && rng.chance(role == pal::kXcolor ? 45 : 15)) continue;  // absent
      const auto list = roleList(role);
      if (!red) s[list[0]] = capturedColour(rng);
      for (int k = 1; k < 4; ++k)
        if (rng.chance(60)) s[list[k]] = capturedColour(rng);
      if (red && s[list[1]] == pal::shadeTable()[list[1]].key &&
          s[list[2]] == pal::shadeTable()[list[2]].key)
        s[list[1 + rng.below(2)]] = capturedColour(rng);
    }
    const int keys = ownKeys(s);
    if (keys < 5 || keys > 19 || !inLength(s) || !inLength(repairedForm(s))) continue;
    return s;
  }
}

// Changes captured colours of `s` until its text is `target` characters long.
void fitLength(Random& rng, pal::Shades& s, int target) {
  for (int guard = 0; guard < 100000 && textLength(s) != target; ++guard) {
    const int i = rng.below(pal::kShadeCount);
    if (isKey(s[i])) continue;
    const int d = digits(s[i]), gap = textLength(s) - target;
    const int want = std::clamp(d - gap, 1, 8);
    s[i] = capturedColour(rng, want);
  }
}

// The same capture with 1 to 7 colours taken again: shades that are no base
// and that no absent role copies.
std::vector<int> recapturable(const pal::Shades& raw) {
  const pal::Presence present = pal::presenceOf(raw);
  std::set<int> sources;
  if (!present[pal::kBelly]) sources.insert(present[pal::kShell] ? pal::kShell : pal::kMain);
  if (!present[pal::kShell]) sources.insert(present[pal::kColor] ? pal::kColor : pal::kMain);
  if (!present[pal::kColor]) sources.insert(present[pal::kShell] ? pal::kShell : pal::kMain);
  if (!present[pal::kXcolor]) sources.insert(pal::kMain);
  std::vector<int> free;
  for (int role = 0; role < pal::kRoleCount; ++role) {
    if (sources.count(role) || (role != pal::kMain && !present[role])) continue;
    const auto list = roleList(role);
    for (int k = 1; k < 4; ++k)
      if (!isKey(raw[list[k]])) free.push_back(list[k]);
    if (role == pal::kMain)
      for (int shade : {pal::mainL2, pal::mainD3})
        if (!isKey(raw[shade])) free.push_back(shade);
  }
  return free;
}

pal::Shades recapture(Random& rng, const pal::Shades& raw) {
  const std::vector<int> free = recapturable(raw);
  while (true) {
    pal::Shades s = raw;
    const int n = std::min<int>(static_cast<int>(free.size()), rng.between(1, 7));
    for (int k = 0; k < n; ++k)
      s[free[k + rng.below(static_cast<int>(free.size()) - k)]] = capturedColour(rng);
    if (s != raw && inLength(repairedForm(s))) return s;
  }
}

// A first write that a later one replaces: 6 to 22 positions apart.
pal::Shades replacedWrite(Random& rng, const pal::Shades& later) {
  while (true) {
    pal::Shades s = later;
    const int n = rng.between(6, 12);
    for (int k = 0; k < n; ++k) s[rng.below(pal::kShadeCount)] = capturedColour(rng);
    int d = 0;
    for (int i = 0; i < pal::kShadeCount; ++i) d += s[i] != later[i];
    if (d >= 6 && inLength(s)) return s;
  }
}

struct Palettes {
  std::vector<TextWrite> oldWrites, s19Writes;
  std::vector<std::string> texts;  // owns the texts the writes point at
};

Palettes makePalettes(Random& rng) {
  // Placeholder red: 10 roles in the odd rows 191 to S, 5 in the rows script19
  // shifts, 5 in the shared end of the repaired block.
  std::vector<std::set<int>> red(P + 2);
  const auto addRed = [&](int row, int role) { red[row].insert(role); };
  for (int k = 0; k < 10; ++k) addRed(201 + 12 * k, pal::kBelly + k % 4);
  for (int k = 0; k < 5; ++k) addRed(S + 3 + 6 * k, pal::kBelly + (k + 1) % 4);
  for (int k = 0; k < 5; ++k) addRed(S + 36 + 6 * k, pal::kBelly + (k + 2) % 4);

  std::vector<pal::Shades> raw(P + 1);
  for (int r = 1; r <= P; ++r) {
    RawOptions o;
    o.mainBaseMissing = r == 50;
    o.redRoles = red[r];
    raw[r] = makeRaw(rng, o);
  }
  raw[7][pal::mainD3] = 0;  // the value 0, written "0"
  fitLength(rng, raw[30], 152);
  // The longest text: five keys of eight digits, every captured colour of eight but one.
  raw[31] = pal::keyColours();
  for (int i = 0; i < pal::kShadeCount; ++i)
    if (i != pal::mainL && i != pal::mainD && i != pal::mainL2 && i != pal::shell &&
        i != pal::shellL)
      raw[31][i] = capturedColour(rng, i == pal::xcolorD2 ? 7 : 8);

  std::vector<pal::Shades> oldF(P + 2), s19F(P + 1);
  std::set<int> recaptured;
  while (recaptured.size() < 13) {
    const int r = 191 + 2 * rng.below((S - 2 - 191) / 2 + 1);
    if (!recapturable(raw[r]).empty()) recaptured.insert(r);
  }
  for (int r = 1; r <= P; ++r) {
    const bool oldRaw = r <= 189 || (r % 2 == 0 && r < S);
    if (oldRaw)
      oldF[r] = raw[r];
    else if (recaptured.count(r))
      oldF[r] = repairedForm(recapture(rng, raw[r]));
    else
      oldF[r] = repairedForm(raw[r]);
  }
  pal::Shades odd;
  do odd = repairedForm(makeRaw(rng, {}));
  while (!inLength(odd));
  for (int r = 1; r <= P; ++r) {
    if (r < S)
      s19F[r] = raw[r];
    else if (r == S)
      s19F[r] = raw[S - 1];
    else if (r <= S + 32)
      s19F[r] = oldF[r + 1];
    else if (r == S + 33)
      s19F[r] = odd;
    else
      s19F[r] = oldF[r];
  }

  Palettes out;
  out.texts.reserve(4 * P);
  const auto write = [&](std::vector<TextWrite>& to, int row, const pal::Shades& s) {
    out.texts.push_back(pal::valuesText(s));
    to.push_back({row, kPaletteColumn, nullptr});
  };
  // Four runs; the first of two writes of a row is replaced by the second.
  for (const auto& [to, finals, e, o] :
       {std::tuple{&out.oldWrites, &oldF, 190, 189}, std::tuple{&out.s19Writes, &s19F, S - 1, S}}) {
    std::set<int> written;
    const auto put = [&](int r) {
      const bool again = [&] {
        int n = 0;
        for (int x = P; x >= e; x -= 2) n += x == r;
        for (int x = o; x <= P - 1; x += 2) n += x == r;
        for (int x = o; x >= 1; x -= 2) n += x == r;
        for (int x = 2; x <= S - 1; x += 2) n += x == r;
        return n > 1;
      }();
      if (again && !written.count(r))
        write(*to, r, replacedWrite(rng, (*finals)[r]));
      else
        write(*to, r, (*finals)[r]);
      written.insert(r);
    };
    for (int r = P; r >= e; r -= 2) put(r);
    for (int r = o; r <= P - 1; r += 2) put(r);
    for (int r = o; r >= 1; r -= 2) put(r);
    for (int r = 2; r <= S - 1; r += 2) put(r);
  }
  std::size_t k = 0;
  for (auto* list : {&out.oldWrites, &out.s19Writes})
    for (TextWrite& w : *list) w.text = out.texts[k++].c_str();
  return out;
}

// --- Head boxes ---------------------------------------------------------------

struct Box {
  int size, left, top;
  bool operator==(const Box&) const = default;
  auto operator<=>(const Box&) const = default;
};

Box randomBox(Random& rng, int size) {
  const int s = -size;
  return {size, rng.between(std::max(4, 25 - s), std::min(57, 76 - s)),
          rng.between(std::max(13, 33 - s), std::min(57, 85 - s))};
}

bool makeBoxes(Random& rng, std::vector<Box>& o, std::vector<Box>& b) {
  o.assign(P + 1, Box{});
  // Sizes: 8 below -40, 18 others, the rest from -25 to -16.
  const std::vector<int> below{-59, -55, -52, -49, -47, -45, -43, -41};
  // Beside -28 (the deepest box) and -30 (the first row the size export
  // drops), with -30 standing twice.
  const std::vector<int> others{-14, -15, -26, -31, -33, -34, -35, -36,
                                -37, -38, -39, -40, -30, -33, -35, -38};
  constexpr int kLeftLow = 10, kLeftHigh = 11, kBottomHigh = 12, kCopy = 100, kLeftOnly = 150;
  std::set<int> reserved{kLeftLow, kLeftHigh, kBottomHigh, kCopy, kCopy + 1, kCopy + 2, kLeftOnly};
  std::vector<int> rows;
  for (int r = 1; r < F; ++r)
    if (!reserved.count(r)) rows.push_back(r);
  for (std::size_t i = 0; i < rows.size(); ++i)
    std::swap(rows[i], rows[i + rng.below(static_cast<int>(rows.size() - i))]);
  std::size_t next = 0;
  std::vector<int> sized(P + 1, 0);
  for (int v : below) sized[rows[next++]] = v;
  for (int v : others) sized[rows[next++]] = v;
  sized[kBottomHigh] = -28;
  for (int r = 1; r <= P; ++r)
    if (sized[r] == 0) sized[r] = -16 - (r % 10);
  sized[F + 1] = -30;
  for (int r = 1; r <= P; ++r) o[r] = randomBox(rng, sized[r]);
  o[kLeftLow] = {-21, 4, rng.between(13, 57)};
  o[kLeftHigh] = {-19, 57, rng.between(14, 57)};
  o[kBottomHigh] = {-28, rng.between(4, 48), 57};
  o[P] = {-17, rng.between(8, 57), 10};
  o[F + 6] = {-20, rng.between(5, 56), 13};  // shifted to top 9, bottom 29

  // Every box once, but for 12 pairs of rows far apart.
  std::set<Box> seen;
  for (int r = 1; r <= P; ++r) {
    while (seen.count(o[r]) && r != P && r != F + 6 && r != kLeftLow && r != kLeftHigh &&
           r != kBottomHigh)
      o[r] = randomBox(rng, o[r].size);
    if (!seen.insert(o[r]).second) return false;
  }
  std::set<int> paired(reserved);
  for (int k = 0; k < 12; ++k) {
    int a, c;
    do {
      a = rng.between(1, F - 1);
      c = rng.between(1, F - 1);
    } while (paired.count(a) || paired.count(c) || std::abs(a - c) < 2 || o[a].size < -25 ||
             o[a].size > -16 || o[c].size != o[a].size);
    o[c] = o[a];
    paired.insert(a);
    paired.insert(c);
  }

  b.assign(P + 3, Box{});
  for (int r = 1; r < F; ++r) b[r] = o[r];
  b[kLeftOnly].left += b[kLeftOnly].left < 40 ? 1 : -1;
  do b[F] = randomBox(rng, o[F].size == -22 ? -23 : -22);
  while (b[F].left == o[F].left || b[F].top == o[F].top);
  std::set<int> same4;
  while (same4.size() < 4) {
    const int k = rng.between(1, 34);
    if (k != 5) same4.insert(k);
  }
  for (int k = 1; k <= 34; ++k) {
    b[F + k] = o[F + k + 1];
    if (!same4.count(k)) b[F + k].top -= 4;
  }
  b[F + 35] = randomBox(rng, -24);
  std::set<int> leftMoved, topOther;
  while (leftMoved.size() < 2) leftMoved.insert(rng.between(F + 36, P - 1));
  while (topOther.size() < 6) {
    const int r = rng.between(F + 36, P - 1);
    if (!leftMoved.count(r)) topOther.insert(r);
  }
  for (int r = F + 36; r <= P - 1; ++r) {
    b[r] = o[r];
    if (leftMoved.count(r)) b[r].left += b[r].left < 40 ? 2 : -2;
    b[r].top += topOther.count(r) ? -2 : -4;
  }
  b[P] = o[kCopy];
  b[P + 1] = o[kCopy + 1];
  b[P + 2] = o[kCopy + 2];
  return true;
}

Table boxTable(const std::vector<Box>& boxes) {
  Table t;
  for (std::size_t r = 1; r < boxes.size(); ++r) {
    t.set(static_cast<int>(r), kBoxSizeColumn, boxes[r].size);
    t.set(static_cast<int>(r), kBoxLeftColumn, boxes[r].left);
    t.set(static_cast<int>(r), kBoxTopColumn, boxes[r].top);
  }
  return t;
}

std::vector<NumberWrite> boxWrites(const std::vector<Box>& boxes) {
  std::vector<NumberWrite> out;
  for (int r = static_cast<int>(boxes.size()) - 1; r >= 1; --r) {
    out.push_back({r, kBoxSizeColumn, boxes[r].size});
    out.push_back({r, kBoxLeftColumn, boxes[r].left});
    out.push_back({r, kBoxTopColumn, boxes[r].top});
  }
  return out;
}

// --- Output -------------------------------------------------------------------

bool report(const Faults& faults, const char* what) {
  for (const std::string& f : faults) std::cerr << what << ": " << f << "\n";
  return faults.empty();
}

void writeTexts(std::ostream& out, const char* name, const std::vector<TextWrite>& writes) {
  out << "constexpr TextWrite " << name << "[] = {\n";
  for (const TextWrite& w : writes)
    out << "    {" << w.row << ", " << w.column << ", \"" << w.text << "\"},\n";
  out << "};\n\n";
}

void writeNumbers(std::ostream& out, const char* name, const std::vector<NumberWrite>& writes) {
  out << "constexpr NumberWrite " << name << "[] = {\n";
  for (const NumberWrite& w : writes)
    out << "    {" << w.row << ", " << w.column << ", " << w.value << "},\n";
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tv_older_tables_generator OUTPUT.cpp\n";
    return 2;
  }
  Table live;
  for (int r = 1; r <= content::kRosterRows; ++r) {
    const content::CharacterData& c = content::kCharacters[r];
    if (c.half1) live.set(r, kHalf1Column, c.half1);
    if (c.half2) live.set(r, kHalf2Column, c.half2);
  }

  for (std::uint64_t seed = 1; seed < 200; ++seed) {
    Random rng(seed * 7919);
    const Halves h = makeHalves(rng);
    std::vector<TextWrite> halves;
    Table halvesTable;
    for (int r = 1; r <= kOlderNameHalvesRows; ++r) {
      halves.push_back({r, kHalf1Column, h.first[r].c_str()});
      halves.push_back({r, kHalf2Column, h.second[r].c_str()});
    }
    applyWrites(halvesTable, halves);
    if (!report(checkNameHalves(halvesTable, live), "halves")) continue;

    const Palettes p = makePalettes(rng);
    Table oldT, s19T;
    applyWrites(oldT, p.oldWrites);
    applyWrites(s19T, p.s19Writes);
    const bool palettesOk = report(checkPalettes(oldT, s19T), "palettes") &&
                            report(checkPaletteWriteOrder(p.oldWrites, p.s19Writes), "order");
    if (!palettesOk) continue;

    std::vector<Box> o, b;
    if (!makeBoxes(rng, o, b)) continue;
    if (!report(checkHeadBoxes(boxTable(o), boxTable(b)), "boxes")) continue;

    std::ofstream out(argv[1]);
    out << "// Generated by tv_older_tables_generator (seed " << seed << "); do not edit.\n"
        << "// clang-format off\n#include \"legacy/older_tables.hpp\"\n\n"
        << "namespace tv::legacy {\n\nnamespace {\n\n";
    writeTexts(out, "kScript20", halves);
    writeTexts(out, "kOldVornelColours", p.oldWrites);
    writeTexts(out, "kScript19", p.s19Writes);
    writeNumbers(out, "kOldVornelOriginXSize", boxWrites(o));
    writeNumbers(out, "kOldSizeXScaleBak", boxWrites(b));
    out << "}  // namespace\n\n"
        << "std::span<const TextWrite> script20Writes() { return kScript20; }\n"
        << "std::span<const TextWrite> oldVornelColoursWrites() { return kOldVornelColours; }\n"
        << "std::span<const TextWrite> script19Writes() { return kScript19; }\n"
        << "std::span<const NumberWrite> oldVornelOriginXSizeWrites() { return "
           "kOldVornelOriginXSize; }\n"
        << "std::span<const NumberWrite> oldSizeXScaleBakWrites() { return kOldSizeXScaleBak; }\n\n"
        << "}  // namespace tv::legacy\n";
    std::cout << "older tables written with seed " << seed << "\n";
    return out ? 0 : 1;
  }
  std::cerr << "no seed gave tables that keep every rule\n";
  return 1;
}
