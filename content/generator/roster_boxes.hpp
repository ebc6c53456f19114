// The boxes and palette of a row as the compiled roster data holds them, for
// composing fusions outside the generator (review sheets, art tests). A form
// without a palette of its own takes its base's.
#pragma once

#include "content/generator/compose.hpp"
#include "content/roster_data.hpp"
#include "core/rules/roster_rules.hpp"

namespace tv::artgen {

inline RowBoxes rosterBoxes(int row) {
  const auto& c = tv::content::kCharacters[row];
  const int base = rules::isFormRow(row) ? rules::baseOfForm(row) : row;
  const char* palette = c.palette ? c.palette : tv::content::kCharacters[base].palette;
  return {{c.hair[0], c.hair[1], c.hair[2], c.hair[3]},
          {c.head[0], c.head[1], c.head[2], c.head[3]},
          {c.tail[0], c.tail[1], c.tail[2]},
          {c.wing[0], c.wing[1], c.wing[2]},
          {c.facial[0], c.facial[1]},
          {c.cape[0], c.cape[1], c.cape[2], c.cape[3]},
          palette ? palette : ""};
}

}  // namespace tv::artgen
