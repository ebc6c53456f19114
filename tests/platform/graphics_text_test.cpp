// Text in the program's fonts: sizes, line breaks, alignment and colour.
#include <gtest/gtest.h>

#include "platform/graphics.hpp"
#include "support/graphics_probe.hpp"

namespace tv {
namespace {

// Columns and rows of the pixels brighter than the background.
struct Ink {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  int maxRed = 0, maxGreen = 0, maxBlue = 0;
};

Ink inkOf(const SurfaceRef& s) {
  Ink ink;
  const std::vector<Rgba> px = gfx().readRegion(s, 0, 0, s->width(), s->height());
  for (int y = 0; y < s->height(); ++y) {
    for (int x = 0; x < s->width(); ++x) {
      const Rgba& p = px[static_cast<std::size_t>(y) * s->width() + x];
      ink.maxRed = std::max<int>(ink.maxRed, p.r);
      ink.maxGreen = std::max<int>(ink.maxGreen, p.g);
      ink.maxBlue = std::max<int>(ink.maxBlue, p.b);
      if (p.r + p.g + p.b > 96) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

Ink drawnText(std::string_view font, double x, std::string_view text, Colour colour, HAlign align) {
  Graphics& g = gfx();
  SurfaceRef s = test::filledSurface(400, 200, kBlack, 1);
  g.pushTarget(s);
  g.drawText(font, x, 10, text, colour, 1, align);
  g.popTarget();
  return inkOf(s);
}

TEST(GraphicsText, EveryFontHasASize) {
  Graphics& g = gfx();
  for (const char* font : {"font0", "fontBigName", "fontLRName", "font2", "fontBottomTXT"}) {
    EXPECT_GT(g.textWidth(font, "Vindle"), 20) << font;
    EXPECT_GT(g.textHeight(font, "Vindle"), 10) << font;
  }
  EXPECT_GT(g.textHeight("fontBigName", "A"), g.textHeight("fontLRName", "A"));
  EXPECT_GT(g.textWidth("fontBigName", "Vindle"), g.textWidth("font0", "Vindle"));
  EXPECT_EQ(g.textWidth("noSuchFont", "Vindle"), 0);
}

TEST(GraphicsText, HashIsALineBreak) {
  Graphics& g = gfx();
  EXPECT_EQ(g.textHeight("font0", "one#two"), 2 * g.textHeight("font0", "one"));
  EXPECT_EQ(g.textHeight("font0", "#"), 2 * g.textHeight("font0", ""));
  EXPECT_EQ(g.textWidth("font0", "wide line#a"), g.textWidth("font0", "wide line"));
  const Ink one = drawnText("font0", 10, "Hello", kWhite, HAlign::Left);
  const Ink two = drawnText("font0", 10, "Hello#Hello", kWhite, HAlign::Left);
  EXPECT_EQ(two.left, one.left);
  EXPECT_EQ(two.right, one.right);
  EXPECT_EQ(two.bottom - one.bottom, g.textHeight("font0", "Hello"));
}

TEST(GraphicsText, AlignmentAndColour) {
  Graphics& g = gfx();
  const int width = g.textWidth("font0", "Hello");
  const Ink left = drawnText("font0", 200, "Hello", makeColour(255, 128, 0), HAlign::Left);
  const Ink centre = drawnText("font0", 200, "Hello", kWhite, HAlign::Centre);
  const Ink right = drawnText("font0", 200, "Hello", kWhite, HAlign::Right);
  EXPECT_GE(left.left, 200);
  EXPECT_LE(left.right, 200 + width);
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 200, 4);
  EXPECT_LE(right.right, 200);
  EXPECT_GE(right.left, 200 - width);
  EXPECT_GT(left.maxRed, 250);
  EXPECT_NEAR(left.maxGreen, 128, 3);
  EXPECT_EQ(left.maxBlue, 0);
  const Ink none = drawnText("noSuchFont", 200, "Hello", kWhite, HAlign::Left);
  EXPECT_EQ(none.right, -1);
}

}  // namespace
}  // namespace tv
