// Text in the program's fonts: sizes, line breaks, alignment and colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "platform/graphics.hpp"
#include "support/graphics_probe.hpp"

namespace tv {
namespace {

// Columns and rows of the pixels brighter than the background.
struct Ink {
  // The starting bounds lie outside any surface used here, so the first bright pixel replaces all
  // four. A surface without ink keeps right at -1, which the unknown font check relies on.
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  // Peaks are taken over all pixels, including those too dim to count for the bounds.
  int maxRed = 0, maxGreen = 0, maxBlue = 0;
};

Ink inkOf(const SurfaceRef& s) {
  Ink ink;
  const std::vector<Rgba> px = gfx().readRegion(s, 0, 0, s->width(), s->height());
  for (int y = 0; y < s->height(); ++y) {
    for (int x = 0; x < s->width(); ++x) {
      // Rows lie one after another: on a surface 400 wide, the pixel at 10,2 has index 2 * 400 +
      // 10 = 810.
      const Rgba& p = px[static_cast<std::size_t>(y) * s->width() + x];
      ink.maxRed = std::max<int>(ink.maxRed, p.r);
      ink.maxGreen = std::max<int>(ink.maxGreen, p.g);
      ink.maxBlue = std::max<int>(ink.maxBlue, p.b);
      // The limit is on the sum of the channels, so the faintest edge pixels do not widen the
      // bounds: 32,32,32 sums to 96 and is left out, 33,32,32 counts.
      if (p.r + p.g + p.b > 96) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

// Draws on a fresh black surface at a fixed y of 10, so the bounds of two calls can be compared
// directly. Pushing and popping the target must stay paired, because gfx() is shared by the tests.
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
  // An unknown font measures as zero wide.
  EXPECT_EQ(g.textWidth("noSuchFont", "Vindle"), 0);
}

TEST(GraphicsText, HashIsALineBreak) {
  Graphics& g = gfx();
  EXPECT_EQ(g.textHeight("font0", "one#two"), 2 * g.textHeight("font0", "one"));
  // A lone break makes two empty lines, so it is twice as high as the empty text.
  EXPECT_EQ(g.textHeight("font0", "#"), 2 * g.textHeight("font0", ""));
  // The width is that of the widest line, neither the sum of the lines nor the last one.
  EXPECT_EQ(g.textWidth("font0", "wide line#a"), g.textWidth("font0", "wide line"));
  const Ink one = drawnText("font0", 10, "Hello", kWhite, HAlign::Left);
  const Ink two = drawnText("font0", 10, "Hello#Hello", kWhite, HAlign::Left);
  // Both lines hold the same word, so the side edges must not move, and the lowest ink must move
  // down by exactly one line height.
  EXPECT_EQ(two.left, one.left);
  EXPECT_EQ(two.right, one.right);
  EXPECT_EQ(two.bottom - one.bottom, g.textHeight("font0", "Hello"));
}

TEST(GraphicsText, AlignmentAndColour) {
  Graphics& g = gfx();
  const int width = g.textWidth("font0", "Hello");
  // The anchor 200 is the middle of the surface, which leaves room on either side for each
  // alignment. Only this draw is coloured; its peaks are checked below.
  const Ink left = drawnText("font0", 200, "Hello", makeColour(255, 128, 0), HAlign::Left);
  const Ink centre = drawnText("font0", 200, "Hello", kWhite, HAlign::Centre);
  const Ink right = drawnText("font0", 200, "Hello", kWhite, HAlign::Right);
  EXPECT_GE(left.left, 200);
  EXPECT_LE(left.right, 200 + width);
  // The ink need not fill the measured width evenly, so its middle may lie a few pixels off the
  // anchor.
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 200, 4);
  EXPECT_LE(right.right, 200);
  EXPECT_GE(right.left, 200 - width);
  EXPECT_GT(left.maxRed, 250);
  EXPECT_NEAR(left.maxGreen, 128, 3);
  // Neither the black background nor the text colour has any blue, so this can be exact.
  EXPECT_EQ(left.maxBlue, 0);
  const Ink none = drawnText("noSuchFont", 200, "Hello", kWhite, HAlign::Left);
  EXPECT_EQ(none.right, -1);
}

// The largest channel difference between two equally sized surfaces.
int largestDifference(const SurfaceRef& a, const SurfaceRef& b) {
  const std::vector<Rgba> pa = gfx().readRegion(a, 0, 0, a->width(), a->height());
  const std::vector<Rgba> pb = gfx().readRegion(b, 0, 0, b->width(), b->height());
  int most = 0;
  // The index runs over the first picture and is used for both, hence the need for equal sizes.
  for (std::size_t i = 0; i < pa.size(); ++i) {
    // Alpha is compared as well, so a difference that shows only in the target's opacity also
    // counts.
    most = std::max({most, std::abs(pa[i].r - pb[i].r), std::abs(pa[i].g - pb[i].g),
                     std::abs(pa[i].b - pb[i].b), std::abs(pa[i].a - pb[i].a)});
  }
  return most;
}

// Outlined text, drawn from its one picture, shows what its passes drawn one
// by one show, up to the rounding of the picture's colours; again and again,
// at other whole-pixel places too, and in every blend mode.
TEST(GraphicsText, OutlinedTextDrawsAsItsPasses) {
  Graphics& g = gfx();
  // The ring leaves out 1,-1 and so is not symmetric: a mirrored outline would not match.
  constexpr TextOffset kRing[] = {{1, 1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  constexpr TextOffset kWide[] = {{0, 2}, {0, -2}, {2, 0}, {-2, 0}};
  const Colour ink = makeColour(34, 34, 34);
  // The cases vary one thing at a time where they can: the second moves the first by 50,1, the
  // third turns filtering off. The fourth combines a fractional position, a scale below 1 and two
  // lines.
  const struct {
    double x, y, scale;
    HAlign align;
    std::string_view text;
    std::span<const TextOffset> offsets;
    BlendMode mode;
    bool linear;
  } cases[] = {
      {200, 40, 1, HAlign::Centre, "Fenwick Nestor", kRing, BlendMode::Normal, true},
      {250, 41, 1, HAlign::Centre, "Fenwick Nestor", kRing, BlendMode::Normal, true},  // moved
      {200, 40, 1, HAlign::Centre, "Fenwick Nestor", kRing, BlendMode::Normal, false},
      {20.5, 30.25, 0.8, HAlign::Left, "Two#lines", kWide, BlendMode::Normal, true},
      {380, 40, 1.3, HAlign::Right, "Right", kRing, BlendMode::Normal, true},
      {380, 40, 1.3, HAlign::Right, "Right", kRing, BlendMode::Normal, false},
      {200, 40, 1, HAlign::Centre, "Added", kRing, BlendMode::Add, true},
  };
  // The second round repeats every case, so whatever the first round left behind is put to the
  // test too.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      // Both surfaces start from the same colour, with no channel at 0 or 255, so that added or
      // blended colour shows in each channel.
      SurfaceRef passes = test::filledSurface(400, 160, makeColour(90, 40, 160), 1);
      SurfaceRef once = test::filledSurface(400, 160, makeColour(90, 40, 160), 1);
      g.setInterpolation(c.linear);
      g.pushTarget(passes);
      // The mode is set once and has to last through the change of target, since the outlined draw
      // below uses it too. It goes back to Normal only after both surfaces are drawn.
      g.setBlend(c.mode);
      // Offsets are added in target pixels and not multiplied by the scale: at scale 1.3 an offset
      // of 1 still moves the text by one pixel.
      for (const TextOffset& o : c.offsets) {
        g.drawTextScaled("fontBigName", c.x + o.dx, c.y + o.dy, c.text, c.scale, kWhite, 1,
                         c.align);
      }
      // The ink pass comes last, so that it lies over the white outline.
      g.drawTextScaled("fontBigName", c.x, c.y, c.text, c.scale, ink, 1, c.align);
      g.popTarget();
      g.pushTarget(once);
      g.drawTextOutlined("fontBigName", c.x, c.y, c.text, c.scale, c.offsets, kWhite, ink, c.align);
      g.setBlend(BlendMode::Normal);
      g.popTarget();
      // Normal blending may differ by 2 per channel through rounding; the Add case must match
      // exactly.
      EXPECT_LE(largestDifference(passes, once), c.mode == BlendMode::Normal ? 2 : 0)
          << c.text << " at " << c.x << "," << c.y << (c.linear ? " filtered" : " nearest")
          << " round " << round;
    }
  }
}

}  // namespace
}  // namespace tv
