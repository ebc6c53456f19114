// Roster content that comes with the generated art: names, name halves, part
// boxes, palettes, body boxes, title words and numbered rows. The tables are
// generated with the art (roster_data.cpp in the build tree).
#pragma once

namespace tv::content {

constexpr int kRosterRows = 136;

struct CharacterData {
  const char* displayName;  // column 0; null where the row has none
  const char* half1;        // column 4; null where the row has none
  const char* half2;        // column 5
  bool hasBoxes;            // columns 6 to 27 are filled
  int hair[4];              // columns 6-9: width, left x, top y, height
  int head[4];              // columns 10-13: width, left x, top y, height
  int tail[3];              // columns 14-16: size, left x, top y
  int wing[3];              // columns 18-20: size, left x, top y
  int facial[2];            // columns 22-23: x, y
  int cape[4];              // columns 24-27: x size, left x, top y, y size
  const char* palette;      // column 28; null where the row has none
  bool hasBody;             // body box is written
  int body[4];              // body box: width, left x, top y, height
};

// Index = roster row (0 to 136); row 0 holds only a body box (row 1's).
extern const CharacterData kCharacters[kRosterRows + 1];

struct TitleWords {
  const char* outerPrefix;  // "" where the slot is empty
  const char* prefix;
  const char* suffix;
  const char* outerSuffix;
};
extern const TitleWords kRightTitleWords[kRosterRows + 1];
extern const TitleWords kLeftTitleWords[kRosterRows + 1];

// Numbered rows carry a positive number of their own; 0 elsewhere.
extern const int kRowNumbers[kRosterRows + 1];
extern const char* const kNumberedNameWord;

// Variant tables kept beside the live ones.
// Differently worded display names (rows 1 to 135 except 89; null elsewhere).
extern const char* const kDisplayNamesNew[kRosterRows + 1];
// Differently spelled name halves (same rows as the live halves).
extern const char* const kHalvesNew[kRosterRows + 1][2];
// Older meaning of columns 6 to 8 (size, left x, top y of the head area);
// rows 0 to 137, `present` false where a row is not written.
struct OriginSize {
  bool present;
  int size, x, y;
};
extern const OriginSize kOriginXSize[kRosterRows + 2];
extern const OriginSize kOriginXSizeFixed[kRosterRows + 2];

}  // namespace tv::content
