// The 22-shade palette: merge rounding, presence, fallbacks and both repairs.
#include "tools/colour_repair.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv::palette {
namespace {

TEST(ColourRepair, KeyColoursAreDistinctAndBaseKeysArePlaceholders) {
  const Shades keys = keyColours();
  for (int i = 0; i < kShadeCount; ++i)
    for (int j = i + 1; j < kShadeCount; ++j) EXPECT_NE(keys[i], keys[j]) << i << " " << j;
  EXPECT_EQ(keys[main], 16520191u);
  EXPECT_EQ(keys[color], 50678u);
  EXPECT_EQ(keys[xcolorD2], 723783u);
  EXPECT_EQ(shadeOfKey(makeColour(112, 141, 248)), shellL);
  EXPECT_EQ(shadeOfKey(makeColour(1, 2, 3)), -1);
}

TEST(ColourRepair, MergeRoundsToNearestWithHalvesTowardsTheTarget) {
  struct Case {
    Colour from, to;
    int tenths;
    Colour want;
  };
  const Case cases[] = {
      {kRepairRed, kWhite, 3, 5066204},  // (220,77,77): 76.5 goes up
      {kRepairRed, kBlack, 3, 143},      // 143.5 goes down
      {kRepairRed, kBlack, 6, 82},
      {kRepairRed, kWhite, 6, 10066411},  // (235,153,153)
      {kRepairRed, kBlack, 8, 41},
      {makeColour(10, 20, 30), kBlack, 0, makeColour(10, 20, 30)},
      {makeColour(10, 20, 30), kWhite, 10, kWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(mergeTowards(c.from, c.to, c.tenths), c.want);
}

// A palette with the given shades set to colours that are no key colour.
Shades withShades(const std::vector<std::pair<Shade, Colour>>& set) {
  Shades s = keyColours();
  for (auto [shade, colour] : set) s[shade] = colour;
  return s;
}

TEST(ColourRepair, PresenceAndFallbacks) {
  const Colour m = makeColour(1, 1, 1), c = makeColour(2, 2, 2), sh = makeColour(3, 3, 3);
  struct Case {
    const char* what;
    std::vector<std::pair<Shade, Colour>> shown;
    // Expected base of belly, shell, color, xcolor after the fallbacks.
    Colour belly, shell, color, xcolor;
  };
  const Shades keys = keyColours();
  const Case cases[] = {
      {"nothing shown: all from main's keys", {}, keys[main], keys[main], keys[main], keys[main]},
      {"belly and shell absent, color present",
       {{main, m}, {colorD, c}},
       m,
       keys[color],
       keys[color],
       m},
      {"color absent, shell present",
       {{main, m}, {shellL, sh}},
       keys[shell],
       keys[shell],
       keys[shell],
       m},
  };
  for (const Case& k : cases) {
    Shades s = withShades(k.shown);
    const Presence p = presenceOf(s);
    roleFallbacks(s, p);
    EXPECT_EQ(s[belly], k.belly) << k.what;
    EXPECT_EQ(s[shell], k.shell) << k.what;
    EXPECT_EQ(s[color], k.color) << k.what;
    EXPECT_EQ(s[xcolor], k.xcolor) << k.what;
  }
  // A copy takes all four shades, main's D2 into the role's D2.
  Shades s = withShades({{main, m}, {mainL, 7}, {mainD, 8}, {mainD2, 9}});
  roleFallbacks(s, presenceOf(s));
  EXPECT_EQ(s[xcolorL], 7u);
  EXPECT_EQ(s[xcolorD], 8u);
  EXPECT_EQ(s[xcolorD2], 9u);
}

TEST(ColourRepair, OlderRepairMakesRedBaseAndDerivesTheMissingShades) {
  const Colour light = makeColour(250, 200, 200);
  Shades s = withShades({{mainL, light}});
  scrFixMissingColoursOLD(s, presenceOf(s));
  EXPECT_EQ(s[main], 205u);
  EXPECT_EQ(s[mainL], light);  // present shades stay
  EXPECT_EQ(s[mainL2], 10066411u);
  EXPECT_EQ(s[mainD], 143u);
  EXPECT_EQ(s[mainD2], 82u);
  EXPECT_EQ(s[mainD3], 41u);

  // Nothing of main shown: main is left alone; absent roles too.
  Shades none = keyColours();
  scrFixMissingColoursOLD(none, presenceOf(none));
  EXPECT_EQ(none, keyColours());

  // A role showing only D2 takes the red base and fills from it, never from
  // another role's base.
  Shades d2 = withShades({{main, makeColour(0, 90, 0)}, {shellD2, makeColour(5, 5, 60)}});
  scrFixMissingColoursOLD(d2, presenceOf(d2));
  EXPECT_EQ(d2[shell], kRepairRed);
  EXPECT_EQ(d2[shellL], mergeTowards(kRepairRed, kWhite, 3));
  EXPECT_EQ(d2[shellD], mergeTowards(kRepairRed, kBlack, 3));
  EXPECT_EQ(d2[shellD2], makeColour(5, 5, 60));
  EXPECT_EQ(d2[belly], keyColours()[belly]);  // absent: left for the fallbacks
}

TEST(ColourRepair, NewerRepairRebuildsBaseAndFallsBackOnTheOlderPalette) {
  std::vector<std::string> log;
  auto sink = [&](std::string_view line) { log.emplace_back(line); };
  const Colour light = makeColour(200, 100, 50);
  Shades s = withShades({{mainL, light}});
  scrFixMissingColours(s, "", sink);
  EXPECT_EQ(s[main], mergeTowards(light, kBlack, 3));
  EXPECT_EQ(s[mainD], mergeTowards(s[main], kBlack, 3));
  EXPECT_EQ(s[belly], s[main]);  // fallback to main
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "my_main missing");

  // Main all missing: the older palette's first six values, if it is whole.
  Shades older = keyColours();
  for (int i = 0; i < kShadeCount; ++i) older[i] = static_cast<Colour>(i + 1);
  Shades t = keyColours();
  log.clear();
  scrFixMissingColours(t, valuesText(older), sink);
  for (int i = main; i <= mainD3; ++i) EXPECT_EQ(t[i], static_cast<Colour>(i + 1));
  EXPECT_EQ(log.back(), "resulted to using originals my_main ");

  Shades u = keyColours();
  scrFixMissingColours(u, "1,2,3", sink);
  EXPECT_EQ(u[main], keyColours()[main]);
  EXPECT_EQ(log.back(), "no older palette for my_main");
}

TEST(ColourRepair, TextForms) {
  const Shades keys = keyColours();
  EXPECT_EQ(valuesText(keys).substr(0, 18), "16520191,16754686,");
  EXPECT_EQ(triplesText(keys).substr(0, 24), "255,19,252@254,167,255@1");
  Shades back{};
  ASSERT_TRUE(parseValuesText(valuesText(keys), back));
  EXPECT_EQ(back, keys);
  EXPECT_FALSE(parseValuesText("1,2,x", back));
}

}  // namespace
}  // namespace tv::palette
