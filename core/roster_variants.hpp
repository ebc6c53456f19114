// Variants of the roster loaders kept beside the live ones; nothing calls
// them.
#pragma once

namespace tv {

// Earlier builder: row numbers only (108 of rows 0 to 136) in global.charcodes.
void scrActiveCharactersOLD();
void scrVRN_new();           // column 0, differently worded names
void scrVRNHalfNames_new();  // columns 4 and 5, differently spelled halves
// Columns 6 to 8 in the older meaning (size, left x, top y of the head area).
void scrVornelOriginXSize();
void scrVornelOriginXSizeFIXED();

}  // namespace tv
