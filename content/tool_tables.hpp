// What the tool art of the older numbering was made from: per entry the
// 22-shade palette painted into its real art and the head box that the size
// probes measure on its face circle (generated with the art, tool_tables.cpp
// in the build tree).
#pragma once

#include <algorithm>

#include "build_settings.hpp"

namespace tv::content {

// Entries 1 to kOlderEntries; index 0 is unused.
constexpr int kOlderEntries = settings::kSizeExportAltLast;
// Frame side of every older-numbering image.
constexpr int kOlderFrame = 96;
// Where the face circle's probe row and the top probe's column cross every
// frame (frame coordinates).
constexpr int kProbeRow = 40;
constexpr int kProbeColumn = 48;

// Only the entries that some tool reads are drawn: sections 1 and 2 with the
// HTML export's range, and the size exports' range (which holds the palette
// export's). The frames of the others are empty.
constexpr bool isDrawn(int entry) {
  using namespace settings;
  return (entry >= 1 && entry <= std::max(kOlderSection2End, kPaletteHtmlExportLast)) ||
         (entry >= kSizeExportFirst && entry <= kOlderEntries);
}

struct OlderEntry {
  int section;           // 1 to 5
  const char* palette;   // the 22 decimal colour values joined by ","; "" if not drawn
  int headSize;          // the size exporter's head size (negative)
  int originX, originY;  // its origin with the face circle at (0, 0)
};
extern const OlderEntry kOlderTable[kOlderEntries + 1];

}  // namespace tv::content
