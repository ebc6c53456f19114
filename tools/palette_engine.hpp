// The palette exporters as one engine: the older numbering's sections, the
// scan of a template against the real art, the order of repair and fallbacks,
// and the output line of each exporter variant. Pure: pixels in, text out.
#pragma once

#include <array>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics.hpp"
#include "tools/colour_repair.hpp"

namespace tv::tools {

// Section ends of a variant, ascending; an open last section has no end.
inline constexpr int kOpenEnd = INT_MAX;
struct SectionScheme {
  std::array<int, 5> ends{};
  int count = 0;
};
struct EntryPlace {
  int section = 0;  // 1 to 5
  int frame = 0;    // the entry minus the end of the section before, minus 1
};
// Where `entry` lies in `scheme`; none below 1 or beyond the last section.
std::optional<EntryPlace> placeOf(int entry, const SectionScheme& scheme);
// The schemes of the tools, from the build settings.
SectionScheme fiveSections();   // 1 to 5, the fifth open
SectionScheme threeSections();  // 1 to 3, the third open

// The scan: points whose coordinates are multiples of `step`, up to `limit`
// inclusive, row by row, (0, 0) never; a point at or beyond `side` reads
// nothing. Where the template shows a key colour and the real pixel differs,
// that shade takes the real colour (the last such point wins). Opacity is
// ignored. Pixels are row by row, `side` x `side`.
struct ScanRule {
  int side = 96;
  int limit = 96;
  int step = 2;
};
void scanShades(std::span<const Rgba> templ, std::span<const Rgba> real, const ScanRule& rule,
                palette::Shades& my);

enum class LineForm {
  Values,           // decimal values joined by ",", then "@ "
  ValuesSemicolon,  // decimal values joined by ",", then "; "
  Triples,          // "r,g,b" joined by "@", then "; "
  TriplesBare,      // "r,g,b" joined by "@"
};

// One exporter: a row of the variant table.
struct ExporterVariant {
  std::string_view name;
  const char* file;
  int last;  // last entry
  SectionScheme sections;
  int side, scale, limit;
  bool removesOld;      // removes earlier originals and composers first
  bool menuPictures;    // gives the pickers the menu picture
  bool repairFirst;     // colour repair before the fallbacks
  int originalOffset;   // the original stands this far right of the body
  bool bodyFromNoFace;  // the body shows a capture of the body without face
  LineForm form;
  bool markerIsText;  // the marker written as text (else a number)
  int marker;
  bool wholeRangePerCall;  // passes entry after entry within one call
  bool advanceFirst;       // adds 1 to the counter before the pass (else after)
};
std::span<const ExporterVariant> exporterVariants();
// The variant by its script name; the first one when none has it.
const ExporterVariant& exporterVariant(std::string_view name);

// The shades of one entry from its captured template and real pixels: the
// scan, the presence flags, the older repair and the fallbacks in the
// variant's order.
struct EntryPalette {
  palette::Shades shades{};
  palette::Presence present{};
};
EntryPalette entryPalette(const ExporterVariant& v, std::span<const Rgba> templ,
                          std::span<const Rgba> real);
// The INI key of an entry (the whole assignment line).
std::string exportKey(const ExporterVariant& v, int entry, const palette::Shades& shades);

}  // namespace tv::tools
