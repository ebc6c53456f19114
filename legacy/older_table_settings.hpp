// Settings that come with the older tables' data.
#pragma once

namespace tv::legacy {

inline constexpr int kOlderNameHalvesRows = 152;   // the last row of name halves
inline constexpr int kOlderSplitNameRows = 96;     // the last row cut into two halves
inline constexpr int kOlderPaletteRows = 430;      // the last row of both palette tables
inline constexpr int kOlderPaletteSplitRow = 361;  // the last raw row of script19
// The first entry the size export measures, where the head-box versions part.
inline constexpr int kOlderHeadBoxFirstMeasured = kOlderPaletteRows - 109;

}  // namespace tv::legacy
