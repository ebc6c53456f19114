/*
 * Turns captured pixels into one palette line of text, without touching the screen or files. A
 * caller uses placeOf to find the section and frame whose art it must capture, passes the pixels
 * to entryPalette, and gives the resulting shades to exportKey. The variant row sets the scan
 * size, the order of repair and fallbacks, and the text form. No state is kept between calls.
 */
#include "tools/palette_engine.hpp"

#include <build_settings.hpp>

#include "tools/named_rows.hpp"

namespace tv::tools {

namespace {

using namespace settings;

constexpr SectionScheme kFive{
    {kOlderSection1End, kOlderSection2End, kOlderSection3End, kToolSection4End, kOpenEnd}, 5};
// The third section ends one entry earlier than in the five-section scheme, so the fourth begins
// one earlier and its frame numbers shift with it.
constexpr SectionScheme kFourShifted{
    {kOlderSection1End, kOlderSection2End, kOlderSection3End - 1, kOpenEnd, 0}, 4};
// Same shift, but the fourth section is closed: entries past its end have no place.
constexpr SectionScheme kFourShiftedClosed{
    {kOlderSection1End, kOlderSection2End, kOlderSection3End - 1, kToolSection4End, 0}, 4};
constexpr SectionScheme kThree{{kOlderSection1End, kOlderSection2End, kOpenEnd, 0, 0}, 3};

// name, file, last, sections, side, scale, limit, removesOld, menuPictures,
// repairFirst, originalOffset, bodyFromNoFace, form, markerIsText, marker,
// wholeRangePerCall, advanceFirst
constexpr std::array<ExporterVariant, 4> kVariants{{
    {"scrColourToFile2", "savedatatest2colour.ini", kPaletteExportLast, kFive, 96, 1, 96, false,
     false, false, 96, false, LineForm::Values, false, 20000, false, true},
    {"scrColourToFile2HTML2", "savedatatest2HTML.ini", kToolSection4End, kFourShifted, 96, 1, 192,
     false, true, true, 96, false, LineForm::TriplesBare, false, 10000, false, true},
    {"script17", "savedatatest2.ini", kToolSection4End, kFourShiftedClosed, 192, 2, 192, true, true,
     true, 192, true, LineForm::ValuesSemicolon, true, 20000, true, true},
    {"scrColourToFile2HTML", "savedatatest2HTML.ini", kPaletteHtmlExportLast, kThree, 192, 2, 192,
     true, true, true, 192, true, LineForm::Triples, false, 10000, false, false},
}};

Colour colourOf(const Rgba& p) {
  return makeColour(p.r, p.g, p.b);
}

}  // namespace

// Walks the ends in ascending order and counts the frame from the previous end. With ends 10 and
// 25, entry 10 is section 1, frame 9, and entry 12 is section 2, frame 12 - 10 - 1 = 1.
std::optional<EntryPlace> placeOf(int entry, const SectionScheme& scheme) {
  if (entry < 1) return std::nullopt;
  int before = 0;
  for (int k = 0; k < scheme.count; ++k) {
    const int end = scheme.ends[static_cast<std::size_t>(k)];
    if (entry <= end) return EntryPlace{k + 1, entry - before - 1};
    before = end;
  }
  return std::nullopt;
}

SectionScheme fiveSections() {
  return kFive;
}

SectionScheme threeSections() {
  return kThree;
}

void scanShades(std::span<const Rgba> templ, std::span<const Rgba> real, const ScanRule& rule,
                palette::Shades& my) {
  const auto keys = palette::keyColours();
  const std::size_t need =
      static_cast<std::size_t>(rule.side) * static_cast<std::size_t>(rule.side);
  // Too few pixels would be read out of range and a step below 1 would never finish the loops, so
  // both leave the shades as they were.
  if (templ.size() < need || real.size() < need || rule.step < 1) return;
  // The limit is inclusive, hence the cut to the last valid index: side 96 with limit 96 scans up
  // to 95.
  const int last = std::min(rule.limit, rule.side - 1);
  for (int y = 0; y <= last; y += rule.step) {
    // Only the first row starts at the step instead of 0, which leaves out the point (0, 0).
    for (int x = y == 0 ? rule.step : 0; x <= last; x += rule.step) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(rule.side) +
                            static_cast<std::size_t>(x);
      const Colour t = colourOf(templ[i]), r = colourOf(real[i]);
      // Equal colours teach nothing: the shade keeps its earlier value.
      if (t == r) continue;
      for (int s = 0; s < palette::kShadeCount; ++s) {
        if (keys[static_cast<std::size_t>(s)] == t) {
          my[static_cast<std::size_t>(s)] = r;
          break;
        }
      }
    }
  }
}

std::span<const ExporterVariant> exporterVariants() {
  return kVariants;
}

const ExporterVariant& exporterVariant(std::string_view name) {
  return namedOrFirst<ExporterVariant>(kVariants, name);
}

EntryPalette entryPalette(const ExporterVariant& v, std::span<const Rgba> templ,
                          std::span<const Rgba> real) {
  EntryPalette out;
  // Starting from the key colours means that a shade the scan does not find still equals its key
  // when the presence flags are worked out.
  out.shades = palette::keyColours();
  // With side 192 and step 2, x runs from 0 to 190, 96 points a row; with side 96 it is 48.
  scanShades(templ, real, ScanRule{v.side, v.limit, 2}, out.shades);
  out.present = palette::presenceOf(out.shades);
  if (v.repairFirst) palette::scrFixMissingColoursOLD(out.shades, out.present);
  palette::roleFallbacks(out.shades, out.present);
  // Repair and fallbacks both work on the same shades and flags, so whichever runs second sees the
  // changes of the first. Swapping them can change the exported colours.
  if (!v.repairFirst) palette::scrFixMissingColoursOLD(out.shades, out.present);
  return out;
}

std::string exportKey(const ExporterVariant& v, int entry, const palette::Shades& shades) {
  // Entry 7 begins as "global.vrn[7,9]=", followed by the colours and the ending of the chosen
  // form.
  std::string key = "global.vrn[" + std::to_string(entry) + ",9]=";
  switch (v.form) {
    case LineForm::Values:
      return key + palette::valuesText(shades) + "@ ";
    case LineForm::ValuesSemicolon:
      return key + palette::valuesText(shades) + "; ";
    case LineForm::Triples:
      return key + palette::triplesText(shades) + "; ";
    case LineForm::TriplesBare:
      return key + palette::triplesText(shades);
  }
  return key;
}

}  // namespace tv::tools
