// Composition rules of the roster rows: the rows and columns of the roster
// table, the rows that are never offered, the transformable rows and their
// forms, the bald list and the look-alike pairs. Plain data and functions;
// the program and the art generator both read them.
#pragma once

#include <array>
#include <span>

namespace tv::rules {

// [SECTION] Rows and columns --------------------------------------------------

constexpr int kFirstRow = 1;
constexpr int kLastRow = 136;  // rows 1 to 136; row 0 is never used

// Is `row` a roster row (1 to 136)?
constexpr bool isRosterRow(int row) {
  return row >= kFirstRow && row <= kLastRow;
}

// Columns of the roster table.
namespace vrncol {
constexpr int kName = 0;      // display name
constexpr int kHalf1 = 4;     // first name half
constexpr int kHalf2 = 5;     // second name half
constexpr int kHair = 6;      // 6-9 hair box: width, left x, top y, height
constexpr int kHead = 10;     // 10-13 head box: width, left x, top y, height
constexpr int kTail = 14;     // 14-16 tail box: size, left x, top y
constexpr int kWing = 18;     // 18-20 wing box: size, left x, top y
constexpr int kFacial = 22;   // 22-23 facial-hair origin: x, y
constexpr int kCape = 24;     // 24-27 cape box: x size, left x, top y, y size
constexpr int kPalette = 28;  // palette text
}  // namespace vrncol

// Columns of a box: size (or width), left x, top y, height (or y size).
namespace boxcol {
constexpr int kSize = 0;
constexpr int kX = 1;
constexpr int kY = 2;
constexpr int kHeight = 3;
}  // namespace boxcol

// [SECTION] Offered rows ------------------------------------------------------

// The 31 rows that are never offered, ascending.
std::span<const int> rowsNotOffered();
// Is `row` one of the 105 offered rows?
bool isOfferedRow(int row);

// [SECTION] Transformable rows ------------------------------------------------

struct TransformedForm {
  int base;        // the offered row
  int form;        // the row that replaces it in the composition
  int firstLevel;  // the lowest level at which the form is used (levels to 3)
};
// The 17 transformable rows in ascending order.
std::span<const TransformedForm> transformedForms();
// Is `row` one of the 17 transformable rows?
bool isTransformable(int row);
// Is `row` the form of a transformable row?
bool isFormRow(int row);
// The transformable row whose form `row` is; 0 when it is no form.
int baseOfForm(int row);
// The row the composition draws for `row` at `level`: its form or itself.
int formRowAt(int row, int level);

// The rows a pair draws at a level, and whether the left took its form.
struct FormPair {
  int left, right;
  int korvani;  // 1 when the left row was replaced by its form
};
FormPair substituteForms(int left, int right, int level);

// [SECTION] Bald list ---------------------------------------------------------

// Row 84 counts as bald only on the left.
constexpr int kLeftOnlyBaldRow = 84;
// Is `row` in the bald list (row 84 is bald only on the left, not listed)?
bool isBaldRow(int row);

// Bald flags of a drawn pair (after the form substitution): 0 or 1.
struct BaldFlags {
  int bald1, bald2;
};
BaldFlags baldFlags(int left, int right);

// [SECTION] Look-alike pairs --------------------------------------------------

// Ordered look-alike pairs: each left row with the right rows it looks like.
struct LookAlikes {
  int left;
  std::array<int, 5> rights;  // 0 ends the list
};
std::span<const LookAlikes> lookAlikeTable();
// Is (left, right) an ordered look-alike pair?
bool isLookAlike(int left, int right);

}  // namespace tv::rules
