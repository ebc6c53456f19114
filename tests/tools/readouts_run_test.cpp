// Readouts and drawing tests on their tool screens, and the way between the
// screens.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/globals.hpp"
#include "platform/graphics.hpp"
#include "support/headless_run.hpp"
#include "tools/capture.hpp"
#include "tools/kind_names.hpp"
#include "tools/readouts.hpp"
#include "tools/tools_support.hpp"

namespace tv::testing {
namespace {

// A dump that cannot be had gives an empty name, so the caller's comparison fails with a readable
// mismatch instead of reading an empty result.
std::string screenOf(const HeadlessRun& run, const std::string& dump) {
  const auto d = run.dump(dump);
  return d ? d->at("screen").get<std::string>() : "";
}

TEST(ToolScreens, ListedAndChainedByTheNextScreenKey) {
  const auto list = runHeadless({}, {"--list-screens"});
  ASSERT_EQ(list.status, 0);
  for (std::string_view name : screenChain()) {
    // The chain holds main too, but this test makes no demand that the list names it.
    if (name == "main") continue;
    // The line break is part of the search, so a name that is only the start of a longer one, as
    // "palette" is of "palette-html", does not count as listed.
    EXPECT_NE(list.output.find(std::string(name) + "\n"), std::string::npos) << name;
  }
  // Right walks main -> readouts -> draw-tests -> ...; each press one screen.
  const auto run = runHeadless({"3 key right", "4 dump a.json", "6 key right", "7 dump b.json"},
                               {"--frames", "8", "--screen", "main"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(screenOf(run, "a.json"), "readouts");
  EXPECT_EQ(screenOf(run, "b.json"), "draw-tests");
}

// One press from palette-html must reach the last name of screenChain(), and a second press must
// change nothing. A screen added behind palette-html needs a new starting screen here.
TEST(ToolScreens, TheChainEndsOnTheViewerWhereTheKeyStaysOnTheScreen) {
  const auto run = runHeadless({"1 key right", "3 dump a.json", "4 key right", "6 dump b.json"},
                               {"--frames", "7", "--screen", "palette-html"});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(screenOf(run, "a.json"), std::string(screenChain().back()));
  EXPECT_EQ(screenOf(run, "b.json"), std::string(screenChain().back()));
}

// The longest way is ccolor from 256 down to 0. At one unit a frame that takes 256 frames, so 400
// leave some over in which a value without a bound would run past it. Only logic frames are run,
// as nothing drawn is checked.
TEST(Readouts, AuraTunerStopsAtItsBoundsHoweverLongAKeyIsHeld) {
  ToolRun run("draw-tests");
  run.drawing = false;
  Runtime& r = run.runtime();
  r.create(kinds::objAuraControler, 0, 0);
  EXPECT_EQ(global.ccolor, 44);
  EXPECT_EQ(global.asize, 10);
  r.holdKey(Key::Up, true);
  r.holdKey(Key::Left, true);
  run.run(400);
  EXPECT_EQ(global.ccolor, 256);
  EXPECT_EQ(global.asize, 1);
  // The first pair is released before the opposite keys go down, so that the two directions never
  // pull on a value at once.
  r.holdKey(Key::Up, false);
  r.holdKey(Key::Left, false);
  r.holdKey(Key::Down, true);
  r.holdKey(Key::Right, true);
  run.run(400);
  EXPECT_EQ(global.ccolor, 0);
  EXPECT_EQ(global.asize, 256);
}

// The presses on frames 2 and 3 follow each other directly and must still give a file each.
// Numbers start at 0, so after Screen_2.png the field n stands at 3.
TEST(Readouts, ScreenCornersAreNumberedInPressOrder) {
  const auto run = runHeadless({"2 key s", "3 key s", "5 key s", "6 dump d.json"},
                               {"--frames", "7", "--screen", "draw-tests"});
  ASSERT_EQ(run.status, 0) << run.output;
  for (int n = 0; n < 3; ++n) {
    const auto shot = readShot(run.workdir / "Screens" / ("Screen_" + std::to_string(n) + ".png"));
    ASSERT_TRUE(shot) << n;
    EXPECT_EQ(shot->width, 100);
    EXPECT_EQ(shot->height, 100);
  }
  EXPECT_EQ(objectIn(*run.dump("d.json"), kinds::objScreenCap).at("fields").at("n"), 3);
}

TEST(Readouts, ScreenCornerFailureIsLoggedAndCounted) {
  ToolRun run("draw-tests");
  // A file where the folder should be: the saves cannot be written.
  std::ofstream(run.folder().path() / "Screens") << "in the way";
  auto* cap = run.runtime().first<objScreenCap>(kinds::objScreenCap);
  ASSERT_NE(cap, nullptr);
  run.run(2);
  for (int i = 0; i < 3; ++i) {
    run.runtime().pressKey(letterKey('s'));
    run.run();
  }
  EXPECT_EQ(cap->n, 3);
  // The third press is the one numbered 2, which shows that n moves on after a failed save and the
  // number is not tried again.
  EXPECT_NE(run.log().find("cannot save Screens/Screen_2.png"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(run.folder().path() / "Screens" / "Screen_0.png"));
}

TEST(Readouts, ColourReplacementTurnsTheBackgroundAndOneColourBlue) {
  ToolRun run("draw-tests");
  const Object* o = run.runtime().first(kinds::object35);
  ASSERT_TRUE(o && o->sprite);
  const auto before = framePixels(gfx().art("sprite42"), 0, 96);
  const auto after = framePixels(o->sprite, 0, 96);
  int blue = 0, kept = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Colour c = makeColour(before[i].r, before[i].g, before[i].b);
    const Colour now = makeColour(after[i].r, after[i].g, after[i].b);
    // The second of these colours is the key colour of mainL in the shade table. A pixel of any
    // other colour has to come through unchanged, and alpha is compared for both cases.
    if (c == makeColour(46, 139, 87) || c == makeColour(254, 167, 255)) {
      ASSERT_EQ(now, makeColour(0, 0, 255)) << i;
      ++blue;
    } else {
      ASSERT_EQ(now, c) << i;
      ++kept;
    }
    EXPECT_EQ(after[i].a, before[i].a);
  }
  // The frame has 96 x 96 = 9216 pixels. These lower limits make the test fail when the capture is
  // empty, where the loop would compare nothing, or when one of the two cases hardly occurs.
  EXPECT_GT(blue, 4000);
  EXPECT_GT(kept, 100);
}

}  // namespace
}  // namespace tv::testing
