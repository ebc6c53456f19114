// The exporter engine: sections, the scan rules and the variants' lines.
#include "tools/palette_engine.hpp"

#include <gtest/gtest.h>

#include <build_settings.hpp>
#include <vector>

namespace tv::tools {
namespace {

using palette::Shades;

// Template and real frames of side `side`, transparent black.
struct Frames {
  int side;
  std::vector<Rgba> templ, real;
  explicit Frames(int s)
      : side(s), templ(static_cast<std::size_t>(s * s)), real(static_cast<std::size_t>(s * s)) {}
  void put(int x, int y, Colour t, Colour r) {
    const std::size_t i = static_cast<std::size_t>(y * side + x);
    templ[i] = {static_cast<std::uint8_t>(colourRed(t)), static_cast<std::uint8_t>(colourGreen(t)),
                static_cast<std::uint8_t>(colourBlue(t)), 255};
    real[i] = {static_cast<std::uint8_t>(colourRed(r)), static_cast<std::uint8_t>(colourGreen(r)),
               static_cast<std::uint8_t>(colourBlue(r)), 255};
  }
};

TEST(PaletteEngine, SectionsAndFrames) {
  using namespace settings;
  struct Case {
    int entry;
    SectionScheme scheme;
    int section, frame;  // section 0: none
  };
  const Case cases[] = {
      {1, fiveSections(), 1, 0},
      {kOlderSection1End, fiveSections(), 1, kOlderSection1End - 1},
      {kOlderSection1End + 1, fiveSections(), 2, 0},
      {kToolSection4End + 1, fiveSections(), 5, 0},
      {kToolSection4End + 1000, fiveSections(), 5, 999},
      {kOlderSection3End + 5, threeSections(), 3, kOlderSection3End + 5 - kOlderSection2End - 1},
      {0, fiveSections(), 0, 0},
      {-3, threeSections(), 0, 0},
  };
  for (const Case& c : cases) {
    const auto place = placeOf(c.entry, c.scheme);
    if (c.section == 0) {
      EXPECT_FALSE(place) << c.entry;
      continue;
    }
    ASSERT_TRUE(place) << c.entry;
    EXPECT_EQ(place->section, c.section) << c.entry;
    EXPECT_EQ(place->frame, c.frame) << c.entry;
  }
  // The closed fourth section of the dead whole-range exporter ends there.
  EXPECT_FALSE(placeOf(kToolSection4End + 1, exporterVariant("script17").sections));
}

TEST(PaletteEngine, ScanRules) {
  const Shades keys = palette::keyColours();
  const Colour a = makeColour(10, 20, 30), b = makeColour(40, 50, 60);
  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, Colour, Colour>> points;  // x, y, template, real
    int step;
    Colour wantMain;
  };
  const Case cases[] = {
      {"later point in scan order wins", {{2, 4, keys[0], a}, {4, 2, keys[0], b}}, 2, a},
      {"same row: further right wins", {{6, 2, keys[0], b}, {2, 2, keys[0], a}}, 2, b},
      {"corner is never visited", {{0, 0, keys[0], a}}, 2, keys[0]},
      {"odd points unseen at step 2", {{3, 5, keys[0], a}}, 2, keys[0]},
      {"odd points seen at step 1", {{3, 5, keys[0], a}}, 1, a},
      {"first point at step 1 is (1, 0)", {{1, 0, keys[0], a}}, 1, a},
      {"real equal to its key leaves it", {{2, 2, keys[0], keys[0]}}, 2, keys[0]},
      {"a non-key template colour is ignored", {{2, 2, a, b}}, 2, keys[0]},
  };
  for (const Case& c : cases) {
    Frames f(16);
    for (auto [x, y, t, r] : c.points) f.put(x, y, t, r);
    Shades my = keys;
    scanShades(f.templ, f.real, ScanRule{16, 16, c.step}, my);
    EXPECT_EQ(my[palette::main], c.wantMain) << c.what;
  }
  // Points at or beyond the side read nothing, even with a larger limit.
  Frames f(8);
  Shades my = keys;
  scanShades(f.templ, f.real, ScanRule{8, 192, 2}, my);
  EXPECT_EQ(my, keys);
}

TEST(PaletteEngine, VariantLinesAndOrderOfRepair) {
  Shades s = palette::keyColours();
  const std::string values = palette::valuesText(s), triples = palette::triplesText(s);
  struct Case {
    const char* variant;
    std::string want;
  };
  const Case cases[] = {
      {"scrColourToFile2", "global.vrn[19,9]=" + values + "@ "},
      {"script17", "global.vrn[19,9]=" + values + "; "},
      {"scrColourToFile2HTML", "global.vrn[19,9]=" + triples + "; "},
      {"scrColourToFile2HTML2", "global.vrn[19,9]=" + triples},  // its own row, not the next
  };
  for (const Case& c : cases) EXPECT_EQ(exportKey(exporterVariant(c.variant), 19, s), c.want);

  // Main shows only mainL: with the fallbacks first (scrColourToFile2) the
  // absent roles copy main's keys before the repair; with the repair first
  // they copy the repaired red.
  Frames f(96);
  f.put(2, 2, palette::keyColours()[palette::mainL], makeColour(250, 200, 200));
  const EntryPalette after = entryPalette(exporterVariant("scrColourToFile2"), f.templ, f.real);
  EXPECT_EQ(after.shades[palette::main], palette::kRepairRed);
  EXPECT_EQ(after.shades[palette::belly], palette::keyColours()[palette::main]);
  EXPECT_FALSE(after.present[palette::kBelly]);
  const EntryPalette before =
      entryPalette(exporterVariant("scrColourToFile2HTML2"), f.templ, f.real);
  EXPECT_EQ(before.shades[palette::belly], palette::kRepairRed);
}

}  // namespace
}  // namespace tv::tools
