// The roster: the loaders that fill the roster table `global.vrn` and the body
// box table `global.cape` from the generated roster content, the transformable
// rows with their forms, the rows that are offered, and the builder of the
// offered list with its letter index.
//
// [SECTION] Rows and columns
// [SECTION] Transformable rows
// [SECTION] Loaders
#pragma once

#include <string_view>

#include "core/rules/roster_rules.hpp"

namespace tv {

// [SECTION] Rows and columns --------------------------------------------------

// Rows, columns, offered rows and forms are composition rules; the roster
// reads them from there.
using rules::isRosterRow;
using rules::kFirstRow;
using rules::kLastRow;
namespace vrncol = rules::vrncol;
namespace boxcol = rules::boxcol;
using rules::isOfferedRow;
using rules::rowsNotOffered;

// A row number read from a text or a number; 0 unless it is a whole number
// that is a roster row.
int rosterRowOf(std::string_view text);
int rosterRowOf(double value);

// [SECTION] Transformable rows ------------------------------------------------

using rules::formRowAt;
using rules::isTransformable;
using rules::TransformedForm;
using rules::transformedForms;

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
