// The generated roster data keeps every fact the rest of the program relies on.
#include "content/roster_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tv::content::kCharacters;
using tv::content::kRosterRows;

// Checks the roster tables row by row against facts written out here: which rows are offered,
// which are forms, and where names, halves, boxes, palettes and title words must stand. The tests
// change no shared state and can run in any order; what joins them are the two row lists below,
// read through small helpers. A row has boxes exactly when it is offered or a form, and offered
// rows must pass further checks of names, palettes and body boxes. A row that changes its standing
// in the data must therefore change in these lists too.
constexpr int kNotOffered[] = {23,  28,  30,  37,  41,  58,  86,  87,  89,  98,  107,
                               110, 111, 112, 113, 115, 122, 123, 124, 125, 126, 127,
                               128, 129, 130, 131, 132, 133, 134, 135, 136};
// Pairs of a base row and its form's row: {31, 126} makes 126 the form of 31. All 17 form rows
// also stand in kNotOffered, so no row is both offered and a form.
constexpr int kForms[][2] = {{31, 126},  {32, 130},  {33, 133},  {36, 134},  {38, 128},  {61, 124},
                             {78, 127},  {79, 131},  {96, 107},  {97, 98},   {100, 132}, {103, 136},
                             {109, 110}, {114, 115}, {118, 125}, {120, 123}, {121, 122}};

bool offered(int row) {
  // The range test is needed because row 0 and rows past the end are not in the list and would
  // otherwise count as offered.
  return row >= 1 && row <= kRosterRows &&
         std::find(std::begin(kNotOffered), std::end(kNotOffered), row) == std::end(kNotOffered);
}
bool form(int row) {
  for (const auto& f : kForms)
    if (f[1] == row) return true;
  return false;
}
std::vector<int> offeredRows() {
  std::vector<int> rows;
  for (int r = 1; r <= kRosterRows; ++r)
    if (offered(r)) rows.push_back(r);
  return rows;
}

// The cast matters: std::isalnum is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool nameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '(' || c == ')' ||
         c == '-' || c == '.';
}

// No leading, trailing or doubled blank.
bool tidyBlanks(const std::string& s) {
  return !s.empty() && s.front() != ' ' && s.back() != ' ' && s.find("  ") == std::string::npos;
}

TEST(RosterData, NamesFillTheirRowsInTheirForm) {
  // Row 89 is the one gap in the names, so the loop skips it and wants a name everywhere else.
  EXPECT_EQ(kCharacters[89].displayName, nullptr);
  for (int r = 1; r <= kRosterRows; ++r) {
    if (r == 89) continue;
    const char* name = kCharacters[r].displayName;
    ASSERT_NE(name, nullptr) << r;
    const std::string s = name;
    EXPECT_GE(s.size(), 3u) << r;
    EXPECT_LE(s.size(), 19u) << r;
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), nameChar)) << r << " " << s;
    EXPECT_TRUE(tidyBlanks(s)) << r << " '" << s << "'";
  }
}

TEST(RosterData, HalvesFillRowsUpTo122) {
  for (int r = 1; r <= kRosterRows; ++r) {
    const auto& c = kCharacters[r];
    // Row 89 lies below the limit but has no name to split, so it must be empty like the rows
    // above 122.
    if (r > 122 || r == 89) {
      EXPECT_EQ(c.half1, nullptr) << r;
      EXPECT_EQ(c.half2, nullptr) << r;
      continue;
    }
    // Both pointers are asserted before the loop below builds strings from them, since a
    // std::string made from null is undefined.
    ASSERT_NE(c.half1, nullptr) << r;
    ASSERT_NE(c.half2, nullptr) << r;
    for (const std::string h : {c.half1, c.half2}) {
      EXPECT_GE(h.size(), 2u) << r;
      EXPECT_LE(h.size(), 19u) << r;
      EXPECT_EQ(h.find('#'), std::string::npos) << r;
      EXPECT_TRUE(tidyBlanks(h)) << r;
    }
  }
}

TEST(RosterData, OfferedNamesAreDifferentAndCoverTheLetters) {
  const auto rows = offeredRows();
  // 136 rows less the 31 in kNotOffered leave 105; the set of names below must reach the same
  // size, which a single duplicate would prevent.
  ASSERT_EQ(rows.size(), 105u);
  std::set<std::string> names;
  std::set<char> initials;
  for (int r : rows) {
    names.insert(kCharacters[r].displayName);
    initials.insert(kCharacters[r].displayName[0]);
  }
  EXPECT_EQ(names.size(), 105u);
  for (char c = 'A'; c <= 'Z'; ++c) {
    // No offered name may begin with one of these six letters, and each other letter needs at
    // least one name.
    const bool none = std::strchr("EHILQX", c) != nullptr;
    EXPECT_EQ(initials.count(c), none ? 0u : 1u) << c;
  }
}

// Compares each ordered pair of offered rows. If one name were "Ann" and another "Ann Lee", the
// character at index 3 of the longer one must be the blank; "Anna" beside "Ann" would fail.
TEST(RosterData, ANamePrefixOfAnotherGoesOnWithABlank) {
  int pairs = 0;
  for (int a : offeredRows()) {
    const std::string s = kCharacters[a].displayName;
    for (int b : offeredRows()) {
      const std::string t = kCharacters[b].displayName;
      if (a == b || t.size() <= s.size() || t.compare(0, s.size(), s) != 0) continue;
      EXPECT_EQ(t[s.size()], ' ') << s << " / " << t;
      ++pairs;
    }
  }
  // Without a single such pair the loop would check nothing and still pass.
  EXPECT_GT(pairs, 0);
}

TEST(RosterData, DrawableRowsHoldUsableBoxes) {
  for (int r = 1; r <= kRosterRows; ++r) {
    const auto& c = kCharacters[r];
    const bool drawable = offered(r) || form(r);
    EXPECT_EQ(c.hasBoxes, drawable) << r;
    if (!drawable) continue;
    // The placement divides by these.
    EXPECT_GT(c.hair[0], 0) << r;
    EXPECT_GT(c.tail[0], 0) << r;
    EXPECT_GT(c.wing[0], 0) << r;
    EXPECT_GT(c.cape[0], 0) << r;
    EXPECT_GT(c.cape[3], 0) << r;
    EXPECT_GT(c.head[0], 0) << r;
    // Hair and head areas lie in the frame.
    for (const int* b : {c.hair, c.head}) {
      // A box is stored as width, left, top, height, so the right edge is b[1] + b[0] and the
      // bottom edge b[2] + b[3].
      EXPECT_GE(b[1], 0) << r;
      EXPECT_GE(b[2], 0) << r;
      EXPECT_LE(b[1] + b[0], 256) << r;
      EXPECT_LE(b[2] + b[3], 256) << r;
    }
    // The tail must stay positive after the row-70 adjustment.
    if (r == 70) {
      EXPECT_GT(c.tail[0], 15);
    }
  }
}

TEST(RosterData, FormsHoldTheirOwnBoxes) {
  for (const auto& f : kForms) {
    const auto& base = kCharacters[f[0]];
    const auto& own = kCharacters[f[1]];
    ASSERT_TRUE(own.hasBoxes) << f[1];
    // One differing number in wing, cape or hair is enough; a form that merely copies all three
    // from its base fails.
    const bool same = std::equal(std::begin(base.wing), std::end(base.wing), own.wing) &&
                      std::equal(std::begin(base.cape), std::end(base.cape), own.cape) &&
                      std::equal(std::begin(base.hair), std::end(base.hair), own.hair);
    EXPECT_FALSE(same) << f[1];
  }
}

TEST(RosterData, BodyBoxesKeepTheirRanges) {
  for (int r : offeredRows()) {
    const auto& c = kCharacters[r];
    ASSERT_TRUE(c.hasBody) << r;
    if (r == 70) continue;
    // Row 107 is the form of row 96. The last check of this test requires both rows to hold the
    // same body box.
    const int* b = r == 96 ? kCharacters[107].body : c.body;
    EXPECT_TRUE(b[0] >= 19 && b[0] <= 104) << r;
    EXPECT_TRUE(b[1] >= 55 && b[1] <= 152) << r;
    EXPECT_TRUE(b[2] >= 55 && b[2] <= 170) << r;
    EXPECT_TRUE(b[3] >= 25 && b[3] <= 181) << r;
    // The edge limits are tighter than the single ranges: left 152 and width 104 are each allowed,
    // but together they reach 256 and fail here.
    EXPECT_LE(b[1] + b[0], 203) << r;
    EXPECT_LE(b[2] + b[3], 241) << r;
  }
  const int* b70 = kCharacters[70].body;
  // Row 70 holds an empty box at the far corner of the frame, which breaks the ranges above; hence
  // its exact values are tested instead.
  EXPECT_EQ(std::vector<int>(b70, b70 + 4), (std::vector<int>{0, 256, 256, 0}));
  EXPECT_TRUE(std::equal(kCharacters[96].body, kCharacters[96].body + 4, kCharacters[107].body));
}

// Splits at '@' into groups and at ',' into numbers, so "1,2,3@4,5,6" gives two groups of three. A
// bad number empties the whole result, which the caller notices by the group count.
std::vector<std::vector<int>> palette(const char* text) {
  std::vector<std::vector<int>> groups;
  std::stringstream in(text);
  std::string group;
  while (std::getline(in, group, '@')) {
    std::vector<int> rgb;
    std::stringstream g(group);
    std::string n;
    while (std::getline(g, n, ',')) {
      if (n.empty() || !std::all_of(n.begin(), n.end(), ::isdigit)) return {};
      rgb.push_back(std::stoi(n));
    }
    groups.push_back(rgb);
  }
  return groups;
}

TEST(RosterData, PalettesHaveSevenColoursAndSomePlaceholders) {
  const std::vector<int> placeholders[6] = {{255, 19, 252}, {1, 231, 23}, {0, 52, 246},
                                            {246, 197, 0},  {240, 0, 0},  {255, 136, 19}};
  int held[6] = {};
  for (int r : offeredRows()) {
    ASSERT_NE(kCharacters[r].palette, nullptr) << r;
    const auto groups = palette(kCharacters[r].palette);
    ASSERT_EQ(groups.size(), 7u) << r << " " << kCharacters[r].palette;
    for (std::size_t i = 0; i < 7; ++i) {
      ASSERT_EQ(groups[i].size(), 3u) << r;
      for (int v : groups[i]) EXPECT_TRUE(v >= 0 && v <= 255) << r;
      // A colour that a dark tone could turn into the background key.
      if (i < 6) {
        // Red 0 to 3 with no green or blue is refused: (3,0,0) fails and (4,0,0) passes. The
        // seventh colour is exempt.
        EXPECT_FALSE(groups[i][1] == 0 && groups[i][2] == 0 && groups[i][0] < 4) << r;
      }
      // Counts, for each of the first six roles, the rows that still hold that role's placeholder.
      if (i < 6 && groups[i] == placeholders[i]) ++held[i];
    }
  }
  // The fallbacks run on real data.
  for (int i = 0; i < 6; ++i) EXPECT_GT(held[i], 0) << "role " << i;
}

// The right table must have a word exactly in the rows listed for each slot, and the left table
// must repeat it, apart from four rows in the last slot. Row 0 is checked as well and must hold
// empty strings, not null.
TEST(RosterData, TitleWordsStandInTheirSlots) {
  using tv::content::TitleWords;
  const std::vector<int> outerPrefix = {15, 27, 28, 49, 71, 72, 74, 77, 80, 87, 96, 105, 107, 117};
  const std::vector<int> prefix = {4,  6,  18, 20, 22, 30, 32, 33, 37, 38, 42, 43,  51, 52,
                                   55, 56, 57, 59, 60, 62, 66, 68, 69, 84, 86, 104, 108};
  const std::vector<int> suffix = {11, 26, 27, 40};
  const std::vector<int> outerSuffix = {5,  10, 12, 23, 24,  29,  34,  52,
                                        54, 95, 97, 98, 102, 106, 114, 115};
  auto has = [](const std::vector<int>& v, int r) { return std::count(v.begin(), v.end(), r) > 0; };
  for (int r = 0; r <= kRosterRows; ++r) {
    const TitleWords& R = tv::content::kRightTitleWords[r];
    const TitleWords& L = tv::content::kLeftTitleWords[r];
    const std::pair<const char*, const char*> slots[] = {{R.outerPrefix, L.outerPrefix},
                                                         {R.prefix, L.prefix},
                                                         {R.suffix, L.suffix},
                                                         {R.outerSuffix, L.outerSuffix}};
    const bool wanted[] = {has(outerPrefix, r), has(prefix, r), has(suffix, r),
                           has(outerSuffix, r)};
    for (int s = 0; s < 4; ++s) {
      ASSERT_NE(slots[s].first, nullptr);
      ASSERT_NE(slots[s].second, nullptr);
      const std::string right = slots[s].first, left = slots[s].second;
      EXPECT_EQ(!right.empty(), wanted[s]) << "row " << r << " slot " << s;
      if (!right.empty()) {
        EXPECT_TRUE(tidyBlanks(right) && right.find('#') == std::string::npos);
      }
      // In these rows the left word is longer than the right one; row 48 below has a left word and
      // no right one, so it is missing from outerSuffix.
      if (s == 3 && (r == 34 || r == 95 || r == 98)) {
        EXPECT_GT(left.size(), right.size()) << r;
      } else if (s == 3 && r == 48) {
        EXPECT_TRUE(right.empty());
        EXPECT_FALSE(left.empty());
      } else {
        EXPECT_EQ(left, right) << "row " << r << " slot " << s;
      }
    }
  }
}

// Zero marks a row without a number, so each row outside the set, row 0 included, must hold
// exactly zero.
TEST(RosterData, NumberedRowsCarryPositiveNumbers) {
  const std::set<int> numbered = {39, 45, 46, 47, 48, 99};
  for (int r = 0; r <= kRosterRows; ++r) {
    if (numbered.count(r)) {
      EXPECT_GT(tv::content::kRowNumbers[r], 0) << r;
    } else {
      EXPECT_EQ(tv::content::kRowNumbers[r], 0) << r;
    }
  }
  const std::string word = tv::content::kNumberedNameWord;
  EXPECT_FALSE(word.empty());
  EXPECT_EQ(word.find(' '), std::string::npos);
}

TEST(RosterData, VariantTablesFillTheirRows) {
  int names = 0, halves = 0;
  for (int r = 0; r <= kRosterRows; ++r) {
    // The variant names end at row 135, although row 136 has a display name in the main table.
    const bool nameRow = r >= 1 && r <= 135 && r != 89;
    EXPECT_EQ(tv::content::kDisplayNamesNew[r] != nullptr, nameRow) << r;
    // The row test comes first so that strcmp is not reached for rows without a name.
    if (nameRow && std::strcmp(tv::content::kDisplayNamesNew[r], kCharacters[r].displayName))
      ++names;
    const bool halfRow = kCharacters[r].half1 != nullptr;
    EXPECT_EQ(tv::content::kHalvesNew[r][0] != nullptr, halfRow) << r;
    // A row counts once even if both of its halves differ.
    if (halfRow && (std::strcmp(tv::content::kHalvesNew[r][0], kCharacters[r].half1) ||
                    std::strcmp(tv::content::kHalvesNew[r][1], kCharacters[r].half2)))
      ++halves;
  }
  EXPECT_EQ(names, 11);
  EXPECT_EQ(halves, 16);
  const auto& o = tv::content::kOriginXSize;
  for (int r = 1; r <= kRosterRows; ++r) {
    EXPECT_EQ(o[r].present, r != 129) << r;
    if (o[r].present) {
      EXPECT_GT(o[r].size, 0) << r;
    }
  }
  EXPECT_EQ(o[37].size, 1000);
  EXPECT_EQ(o[37].x, 501);
  EXPECT_EQ(o[37].y, 763);
  EXPECT_EQ(o[135].size, o[114].size);
  EXPECT_EQ(o[136].x, o[103].x);
}

}  // namespace
