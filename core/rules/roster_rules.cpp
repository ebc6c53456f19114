/*
 * Answers questions about roster rows from constant tables and keeps no state. A pair goes through
 * substituteForms first, and the rows it returns are the ones baldFlags expects. The offered and
 * bald lists are searched by bisection, so they must stay ascending; the form and look-alike
 * tables are scanned from the front and the first match decides.
 */
#include "core/rules/roster_rules.hpp"

#include <algorithm>

namespace tv::rules {

namespace {

constexpr std::array<int, 31> kNotOffered = {23,  28,  30,  37,  41,  58,  86,  87,  89,  98,  107,
                                             110, 111, 112, 113, 115, 122, 123, 124, 125, 126, 127,
                                             128, 129, 130, 131, 132, 133, 134, 135, 136};

// Each form row is also in kNotOffered, so a form can be drawn but is not an offered row. No form
// is itself a base, so replacing a row a second time changes nothing.
constexpr std::array<TransformedForm, 17> kForms = {{
    {31, 126, 1},
    {32, 130, 1},
    {33, 133, 1},
    {36, 134, 1},
    {38, 128, 1},
    {61, 124, 1},
    {78, 127, 1},
    {79, 131, 1},
    {96, 107, 1},
    {97, 98, 1},
    {100, 132, 1},
    {103, 136, 1},
    {109, 110, 1},
    {114, 115, 2},
    {118, 125, 1},
    {120, 123, 1},
    {121, 122, 1},
}};

// Rows whose characters are bald (row 84 counts only on the left).
constexpr std::array<int, 61> kBaldRows{
    1,  3,  6,  7,  9,  10, 11, 12, 13, 15,  16,  17,  19,  20,  21,  22,  23,  24,  25,  26, 27,
    28, 35, 37, 41, 42, 45, 49, 51, 52, 53,  54,  57,  58,  59,  60,  62,  63,  64,  67,  69, 70,
    72, 73, 74, 76, 77, 80, 83, 85, 93, 101, 104, 105, 106, 108, 116, 117, 118, 119, 125,
};

// Deliberately not symmetric: 19 looks like 22, 62 and 119, not the reverse.
constexpr std::array<LookAlikes, 14> kLookAlikes = {{
    {6, {104, 117}},
    {19, {22, 62, 119}},
    {32, {33, 36, 79, 100, 109}},
    {33, {32, 36, 79, 100, 109}},
    {36, {32, 33, 79, 100, 109}},
    {78, {96}},
    {79, {32, 33, 36, 100, 109}},
    {81, {82}},
    {82, {81}},
    {96, {78}},
    {100, {32, 33, 36, 79, 109}},
    {104, {6, 117}},
    {109, {32, 33, 36, 79, 100}},
    {117, {6, 104}},
}};

}  // namespace

std::span<const int> rowsNotOffered() {
  return kNotOffered;
}

bool isOfferedRow(int row) {
  // The range test must stay: 0 and 137 are not in the list and would otherwise count as offered.
  return isRosterRow(row) && !std::binary_search(kNotOffered.begin(), kNotOffered.end(), row);
}

std::span<const TransformedForm> transformedForms() {
  return kForms;
}

bool isTransformable(int row) {
  return std::any_of(kForms.begin(), kForms.end(),
                     [row](const TransformedForm& f) { return f.base == row; });
}

bool isFormRow(int row) {
  return baseOfForm(row) != 0;
}

int baseOfForm(int row) {
  for (const auto& f : kForms) {
    if (f.form == row) return f.base;
  }
  // Rows start at 1, so 0 cannot be a real base; isFormRow relies on this.
  return 0;
}

int formRowAt(int row, int level) {
  // Outside levels 1 to 3 nothing is replaced. Within them, row 114 stays 114 at level 1 and
  // becomes 115 at levels 2 and 3.
  if (level < 1 || level > 3) return row;
  for (const auto& f : kForms) {
    if (f.base == row && level >= f.firstLevel) return f.form;
  }
  return row;
}

FormPair substituteForms(int left, int right, int level) {
  const int l = formRowAt(left, level);
  // The flag follows the left side alone: (31, 1) at level 1 gives {126, 1, 1}, while (1, 31)
  // gives {1, 126, 0}.
  return {l, formRowAt(right, level), l != left ? 1 : 0};
}

bool isBaldRow(int row) {
  return std::binary_search(kBaldRows.begin(), kBaldRows.end(), row);
}

BaldFlags baldFlags(int left, int right) {
  return {(isBaldRow(left) || left == kLeftOnlyBaldRow) ? 1 : 0, isBaldRow(right) ? 1 : 0};
}

std::span<const LookAlikes> lookAlikeTable() {
  return kLookAlikes;
}

bool isLookAlike(int left, int right) {
  for (const auto& entry : kLookAlikes) {
    if (entry.left != left) continue;
    // Short lists are filled up with 0, so without this test a right row of 0 would match the
    // filler.
    return right != 0 &&
           std::find(entry.rights.begin(), entry.rights.end(), right) != entry.rights.end();
  }
  return false;
}

}  // namespace tv::rules
