/*
 * Fills roster cells and the row list that the live loaders also fill, but from other content
 * tables or by another filter. Running one replaces live values where its table has an entry and
 * keeps the rest.
 */
#include "core/roster_variants.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/roster_data.hpp"
#include "core/globals.hpp"
#include "core/roster.hpp"

namespace tv {

namespace {

void setText(Table& table, int row, int column, const char* text) {
  if (text != nullptr) table.set(row, column, std::string_view(text));
}

void writeOriginSize(const content::OriginSize (&rows)[content::kRosterRows + 2]) {
  // This table reaches one row past kRosterRows, where the live loaders stop. The hair box's
  // height is not written and keeps its value.
  for (int row = 0; row <= content::kRosterRows + 1; ++row) {
    const auto& r = rows[row];
    if (!r.present) continue;
    global.vrn.set(row, vrncol::kHair + boxcol::kSize, r.size);
    global.vrn.set(row, vrncol::kHair + boxcol::kX, r.x);
    global.vrn.set(row, vrncol::kHair + boxcol::kY, r.y);
  }
}

}  // namespace

void scrActiveCharactersOLD() {
  global.charcodes.clear();
  for (int row = 0; row <= kLastRow; ++row) {
    const auto notOffered = rowsNotOffered();
    // binary_search needs rowsNotOffered in ascending order. Rows 28 and 58 are kept even when
    // listed there.
    const bool left_out =
        row != 28 && row != 58 && std::binary_search(notOffered.begin(), notOffered.end(), row);
    if (!left_out) global.charcodes.emplace_back(row, std::string());
  }
  // The options, mastarcharlist and letter globals are not rebuilt here and keep their earlier
  // contents.
  global.charcount = static_cast<int>(global.charcodes.size());
}

void scrVRN_new() {
  for (int row = kFirstRow; row <= content::kRosterRows; ++row) {
    setText(global.vrn, row, vrncol::kName, content::kDisplayNamesNew[row]);
  }
}

void scrVRNHalfNames_new() {
  for (int row = kFirstRow; row <= content::kRosterRows; ++row) {
    setText(global.vrn, row, vrncol::kHalf1, content::kHalvesNew[row][0]);
    setText(global.vrn, row, vrncol::kHalf2, content::kHalvesNew[row][1]);
  }
}

void scrVornelOriginXSize() {
  writeOriginSize(content::kOriginXSize);
}

void scrVornelOriginXSizeFIXED() {
  writeOriginSize(content::kOriginXSizeFixed);
}

}  // namespace tv
