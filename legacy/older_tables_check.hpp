// Checks of every rule the older tables keep: form, bounds, counts, which rows
// stand raw or repaired, how the two versions of a table differ and the order
// of the loaders' writes. Each check returns the rules it found broken, one
// line each; an empty list means the table keeps them all.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/globals.hpp"
#include "legacy/older_tables.hpp"
#include "tools/colour_repair.hpp"

namespace tv::legacy {

using Faults = std::vector<std::string>;

// Length in characters (code points) of UTF-8 text.
int characterCount(std::string_view text);

// Columns 4 and 5 after script20 on a table whose rows 1 to 88 and 90 to 122
// held the live halves of `live`.
Faults checkNameHalves(const Table& halves, const Table& live);

// A 22-shade palette text in its strict form (no blank, sign or leading
// zero); false when it is not one.
bool parsePaletteText(std::string_view text, palette::Shades& out);
// The repaired form of a raw text: role copies, then the older repair.
palette::Shades repairedForm(palette::Shades raw);
// Column 9 after OLDscrVornelColours and after script19.
Faults checkPalettes(const Table& oldColours, const Table& colours19);

// Columns 6 to 8 after OLDscrVornelOriginXSize and after OLDSizeXScaleBAK.
Faults checkHeadBoxes(const Table& originXSize, const Table& sizeXScaleBak);

// The order of the palette loaders' writes: four runs, rows written twice, the
// common ending.
Faults checkPaletteWriteOrder(std::span<const TextWrite> oldColours,
                              std::span<const TextWrite> colours19);
// Name halves row by row ascending; head boxes row by row descending, columns
// 6, 7, 8 each.
Faults checkHalvesWriteOrder(std::span<const TextWrite> halves);
Faults checkHeadBoxWriteOrder(std::span<const NumberWrite> writes, int lastRow);

// Entries outside the given columns, or in them beyond `lastRow`, that differ
// between `before` and `after`.
Faults checkUntouched(const Table& before, const Table& after, int firstColumn, int lastColumn,
                      int lastRow);

}  // namespace tv::legacy
