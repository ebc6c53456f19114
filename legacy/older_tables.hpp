// The tables of the earlier, larger roster: name halves, two versions of the
// 22-shade palettes and two versions of the head boxes. Each loader writes a
// constant, ordered list of entries into the roster table and touches nothing
// else; nothing in the program runs them.
#pragma once

#include <span>

#include "core/globals.hpp"
#include "legacy/older_table_settings.hpp"

namespace tv::legacy {

// One write of a loader: a text or a whole number into (row, column).
struct TextWrite {
  int row;
  int column;
  const char* text;
};
struct NumberWrite {
  int row;
  int column;
  int value;
};

// The writes of each loader, in the order it makes them (generated data).
std::span<const TextWrite> script20Writes();
std::span<const TextWrite> oldVornelColoursWrites();
std::span<const TextWrite> script19Writes();
std::span<const NumberWrite> oldVornelOriginXSizeWrites();
std::span<const NumberWrite> oldSizeXScaleBakWrites();

inline void applyWrites(Table& table, std::span<const TextWrite> writes) {
  for (const TextWrite& w : writes) table.set(w.row, w.column, w.text);
}
inline void applyWrites(Table& table, std::span<const NumberWrite> writes) {
  for (const NumberWrite& w : writes) table.set(w.row, w.column, static_cast<double>(w.value));
}

// Columns the older tables write.
inline constexpr int kHalf1Column = 4;
inline constexpr int kHalf2Column = 5;
inline constexpr int kBoxSizeColumn = 6;
inline constexpr int kBoxLeftColumn = 7;
inline constexpr int kBoxTopColumn = 8;
inline constexpr int kPaletteColumn = 9;

// Older head boxes: OLDSizeXScaleBAK covers two rows more.
inline constexpr int kOriginXSizeLastRow = kOlderPaletteRows;
inline constexpr int kSizeXScaleBakLastRow = kOlderPaletteRows + 2;

}  // namespace tv::legacy

namespace tv {

// The loaders, on a given table and on global.vrn.
void script20(Table& vrn);
void OLDscrVornelColours(Table& vrn);
void script19(Table& vrn);
void OLDscrVornelOriginXSize(Table& vrn);
void OLDSizeXScaleBAK(Table& vrn);
void script20();
void OLDscrVornelColours();
void script19();
void OLDscrVornelOriginXSize();
void OLDSizeXScaleBAK();

}  // namespace tv
