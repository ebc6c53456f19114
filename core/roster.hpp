// The roster: the loaders that fill the roster table `global.vrn` and the body
// box table `global.cape` from the generated roster content, the transformable
// rows with their forms, the rows that are offered, and the builder of the
// offered list with its letter index.
//
// [SECTION] Rows and columns
// [SECTION] Transformable rows
// [SECTION] Loaders
#pragma once

#include <span>
#include <string_view>

namespace tv {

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

// The 31 rows that are never offered, ascending.
std::span<const int> rowsNotOffered();
// Is `row` one of the 105 offered rows?
bool isOfferedRow(int row);

// A row number read from a text or a number; 0 unless it is a whole number
// that is a roster row.
int rosterRowOf(std::string_view text);
int rosterRowOf(double value);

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
// The row the composition draws for `row` at `level`: its form or itself.
int formRowAt(int row, int level);

// [SECTION] Loaders -----------------------------------------------------------
// Each loader takes no arguments, returns nothing and writes the same values on
// every run.

void scrVRN();               // column 0: display names
void scrVRNHalfNames();      // columns 4 and 5: name halves
void scrQeldCapes();         // global.cape: body boxes
void scrColours();           // column 28: palette texts
void scrOtherPositioners();  // columns 14-16, 18-20, 22-23, 24-27
void scrHeadMask();          // columns 10-13
void scrHairMask();          // columns 6-9
// The offered list global.mastarcharlist, global.charcount and the letter
// index global.letter_a .. letter_z, from column 0.
void scrActiveCharacters();
// The roster row of offered entry i (its row text as a number); 0 when there
// is no such entry or its text is no roster row.
int offeredRow(int i);
// The row of a uniformly drawn offered entry; 0 when nothing is offered.
int randomOfferedRow();

// Runs the live loaders in start-up order: scrVRN, scrQeldCapes, scrColours,
// scrOtherPositioners, scrHeadMask, scrHairMask, scrActiveCharacters,
// scrVRNHalfNames.
void loadRoster();

}  // namespace tv
