// The character description table and the figure geometry derived from it.
//
// Every row of the roster is described by a line of traits (name, halves,
// build, clothing, hair, extras, palette). The drawing code and the roster
// data writer both derive their geometry from `figureFor`, so the boxes in the
// roster data are the boxes of the drawn art.
#pragma once

#include <cstdint>

namespace tv::artgen {

constexpr int kRows = 136;
constexpr int kFrame = 256;

enum class Build : std::uint8_t { Small, Slim, Average, Stocky, Tall, Beast, Robot };
enum class Outfit : std::uint8_t { Tunic, Jacket, Armour, Robe, Suit, Hoodie, Overalls };
enum class Pattern : std::uint8_t { Plain, Stripes, Dots, Emblem, Zigzag, Checks };
enum class Hair : std::uint8_t {
  // Shapes of tintable hair.
  Spiky,
  Long,
  Ponytail,
  Crest,
  Buns,
  Short,
  Bob,
  Curly,
  Afro,
  Swept,
  Twintails,
  Braid,
  Shaggy,
  Topknot,
  Wavy,
  Flattop,
  Quiff,
  Bowl,
  // Head coverings and fixed-colour heads.
  Bald,
  Helmet,
  Hood,
  Flame,
  Leafy,
  Crystal
};
enum class Face : std::uint8_t { Shaven, Moustache, Beard, Goatee, Mutton, LongBeard };
enum class Tail : std::uint8_t { NoTail, Cat, Fox, Lizard, Devil, Cable };
enum class Wings : std::uint8_t { NoWings, Feather, Bat, Fairy, Jet };
enum class Cape : std::uint8_t { NoCape, ShortCape, LongCape, TatteredCape };
enum class Topper : std::uint8_t {
  NoTopper,
  Horns,
  Crown,
  Bow,
  Antenna,
  Ears,
  Flower,
  Goggles,
  Cap,
  Band,
  Star
};

// Colour 0xRRGGBB; kAbsent marks a palette role the art does not use.
constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;

struct Traits {
  const char* name;   // display name; null for row 89
  const char* half1;  // first name half; null where the row has none
  const char* half2;
  Build build;
  Outfit outfit;
  Pattern pattern;
  Hair hair;
  Face face;
  Tail tail;
  Wings wings;
  Cape cape;
  Topper topper;
  std::uint32_t main, belly, shell, color, xcolor, eye;
  std::uint32_t accent;  // colour of untinted parts: fixed hair, tail, wings, cape
};

// Row 1 to 136 (index 0 unused).
const Traits& traits(int row);

// Rows that have art: the offered rows and the forms.
bool isDrawable(int row);
// Hair drawn tinted when on the left: not bald (row 84 counts as bald there).
bool hasTintedHair(int row);

struct Point {
  double x, y;
};

// Geometry of one character in its own 256 x 256 frame. All derived from the
// traits; boxes are whole numbers written into the roster data.
struct Figure {
  int row;
  bool strong;  // a transformed form: bulkier, brighter, bolder
  double cx;    // body centre line
  // Head ellipse.
  double headCx, headCy, headRx, headRy;
  double eyeY, eyeDx, eyeR;  // eye centres at headCx +- eyeDx
  double mouthY;
  double chinY;
  // Torso: shoulders at top, hips at bottom.
  double neckY, shoulderY, shoulderW, waistY, hipY, hipW;
  double legW, footY, armW;
  bool floating;  // no legs (row 70)
  double lean;    // forward lean of the head, beasts only
};

Figure figureFor(int row);

struct Box {
  int w, x, y, h;
};
Box headBox(const Figure& f);  // head area in the body art
Box hairBox(const Figure& f);  // head area as its hair fits it
Box tailBox(const Figure& f);  // w = h = size
Box wingBox(const Figure& f);  // w = h = size
Box capeBox(const Figure& f);
Point facialOrigin(const Figure& f);
Box bodyBox(const Figure& f);

// Palette text of a row: seven "r,g,b" groups joined by "@".
void paletteText(int row, char* out, int size);

}  // namespace tv::artgen
