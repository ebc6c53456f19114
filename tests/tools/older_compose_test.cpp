// The older pixel-scan composition: recolouring by colour replacement, the
// heads set by the probes, the result on a new composer.
#include "tools/older_compose.hpp"

#include <gtest/gtest.h>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "tools/capture.hpp"
#include "tools/kind_names.hpp"
#include "tools/tools_support.hpp"

namespace tv::testing {
namespace {

Colour colourAt(const std::vector<Rgba>& px, int side, int x, int y) {
  const Rgba& p = px[static_cast<std::size_t>(y * side + x)];
  return makeColour(p.r, p.g, p.b);
}

TEST(OlderCompose, RecoloursTheBodyWithTheScannedShadesAndSetsTheHead) {
  ToolRun run("older-compose");
  Runtime& r = run.runtime();
  // The copy of entry 1's body without face, recoloured from entry 1's own
  // palette, shows the real art wherever the body has pixels.
  const Object* body = r.first(kinds::objVornelBody);
  ASSERT_NE(body, nullptr);
  ASSERT_TRUE(body->sprite);
  const auto copy = framePixels(body->sprite, 0, 96);
  const auto real = framePixels(gfx().art("sprGen1"), 0, 96);
  const auto noFace = framePixels(gfx().art("sprGen1NF"), 0, 96);
  int compared = 0;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const auto i = static_cast<std::size_t>(y * 96 + x);
      EXPECT_EQ(copy[i].a, noFace[i].a) << x << "," << y;  // opacity kept
      if (noFace[i].a == 0) continue;
      ASSERT_EQ(colourAt(copy, 96, x, y), colourAt(real, 96, x, y)) << x << "," << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 2000);

  // A = B: scale 1, both markers on one anchor, a composer with the result at
  // the runner, the display objects hidden and the name only cleared.
  const Object* head = r.first(kinds::objVornelHead);
  EXPECT_DOUBLE_EQ(head->image_xscale, 1);
  const Object* a = r.first(kinds::object61);
  const Object* b = r.first(kinds::object60);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->x, b->x);
  EXPECT_EQ(a->y, b->y);
  const Object* composer = r.first(kinds::objFinalSprite);
  ASSERT_NE(composer, nullptr);
  ASSERT_TRUE(composer->sprite);
  EXPECT_EQ(composer->sprite->width(), 96);
  EXPECT_EQ(composer->sprite->xorigin, 48);
  EXPECT_FALSE(body->visible);
  EXPECT_FALSE(head->visible);
  EXPECT_EQ(global.fusedname, "");
  // The result holds the real art's body and head (the face circle region too).
  const auto result = framePixels(composer->sprite, 0, 96);
  const auto realHead = framePixels(gfx().art("sprGen1H"), 0, 96);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const auto i = static_cast<std::size_t>(y * 96 + x);
      if (realHead[i].a == 255) {
        ASSERT_EQ(colourAt(result, 96, x, y), colourAt(real, 96, x, y));
      }
    }
}

TEST(OlderCompose, RecolouringIsChainedAndExact) {
  ToolRun run("draw-tests");
  Graphics& g = gfx();
  const palette::Shades keys = palette::keyColours();
  // Three pixels: main's key, mainL's key, and a colour that is no key.
  const SurfaceRef s = g.createSurface(4, 1);
  g.pushTarget(s);
  g.clear(kBlack, 0);
  g.drawRect(0, 0, 0, 0, keys[palette::main], 1);
  g.drawRect(1, 0, 1, 0, keys[palette::mainL], 1);
  g.drawRect(2, 0, 2, 0, makeColour(9, 9, 9), 1);
  g.popTarget();
  const ImageRef image = captureImage(s);
  palette::Shades shades = keys;
  shades[palette::main] = keys[palette::mainL];  // replaced again by mainL's shade
  shades[palette::mainL] = makeColour(1, 2, 3);
  recolourWithShades(image, shades);
  const auto px = framePixels(image, 0, 4);
  EXPECT_EQ(colourAt(px, 4, 0, 0), makeColour(1, 2, 3));
  EXPECT_EQ(colourAt(px, 4, 1, 0), makeColour(1, 2, 3));
  EXPECT_EQ(colourAt(px, 4, 2, 0), makeColour(9, 9, 9));
  EXPECT_EQ(px[3].a, 0);
}

}  // namespace
}  // namespace tv::testing
