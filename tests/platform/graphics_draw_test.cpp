// Drawing and blend modes, probed at interior pixels with a tolerance of 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics.hpp"
#include "support/graphics_probe.hpp"

namespace tv {
namespace {

using test::drawAndProbe;
using test::pixelNear;
using test::solidImage;

// Draws onto surfaces or the screen through the one shared renderer, reads pixels back and
// compares them. Simple cases give drawAndProbe a background and a drawing function and get one
// pixel. Longer ones push a surface as target, draw, pop it and then read. The later tests draw
// the same scene in two ways and demand identical bytes, so that a faster way of drawing cannot
// change the picture. Blend mode and interpolation are state of the renderer, so tests set them
// before the draws that depend on them.
constexpr Colour kRed = makeColour(255, 0, 0);
constexpr Colour kGreen = makeColour(0, 255, 0);
constexpr Colour kBlue = makeColour(0, 0, 255);

TEST(GraphicsDraw, RendererIsGles2) {
  EXPECT_EQ(gfx().rendererName(), "opengles2");
}

TEST(GraphicsOpenDeathTest, HeadlessRunStopsWithoutGles2) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no renderer open yet
  // The block runs in a child process, so the changed environment does not reach the other tests.
  // It exits with 0 if a renderer opens and with 3 if not, after printing the error that the
  // pattern is matched against.
  EXPECT_EXIT(
      {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        GraphicsOptions options;
        options.headless = true;
        std::string error;
        const bool opened = Graphics::open(options, error) != nullptr;
        std::fprintf(stderr, "%s\n", error.c_str());
        std::_Exit(opened ? 0 : 3);
      },
      ::testing::ExitedWithCode(3), "renderer is \"software\", not \"opengles2\"");
}

TEST(GraphicsDraw, TintAndOpacity) {
  const ImageRef white = solidImage(8, 8, kWhite);
  // Opacity 0.3 of white over 64 gives 0.3 * 255 + 0.7 * 64, about 121, which is within the
  // tolerance of 122. A tint of (0, 200, 100) at opacity 0.5 over black gives (0, 100, 50).
  struct Case {
    const char* what;
    Colour background;
    Colour tint;
    double alpha;
    int r, g, b;
  } cases[] = {
      {"tinted white takes the tint", kBlack, makeColour(255, 128, 0), 1, 255, 128, 0},
      {"opacity 0.3 over a shadow", makeColour(64, 64, 64), kWhite, 0.3, 122, 122, 122},
      {"opacity above 1 draws as 1", makeColour(64, 64, 64), kWhite, 2.5, 255, 255, 255},
      {"opacity 0 draws nothing", makeColour(64, 64, 64), kWhite, 0, 64, 64, 64},
      {"tint and opacity multiply", kBlack, makeColour(0, 200, 100), 0.5, 0, 100, 50},
  };
  for (const Case& c : cases) {
    const Rgba got = drawAndProbe(c.background, 1, 10, 10, [&](Graphics& g) {
      g.drawImage(white, 0, 8, 8, 1, 1, 0, c.tint, c.alpha);
    });
    EXPECT_TRUE(pixelNear(got, c.r, c.g, c.b, 255)) << c.what;
  }
}

TEST(GraphicsDraw, FlatColourKeepsEachPixelsOpacity) {
  // The image's own red must vanish while its opacity of 0.5 stays. Over black, blue gives 128 at
  // full opacity. Over a transparent surface, white gives 128 in colour and opacity alike.
  const ImageRef halfRed = solidImage(8, 8, kRed, 0.5);
  const Rgba onBlack = drawAndProbe(kBlack, 1, 10, 10, [&](Graphics& g) {
    g.drawImageFlat(halfRed, 0, 8, 8, 1, 1, 0, kBlue, 1);
  });
  EXPECT_TRUE(pixelNear(onBlack, 0, 0, 128, 255));
  const Rgba onClear = drawAndProbe(kBlack, 0, 10, 10, [&](Graphics& g) {
    g.drawImageFlat(halfRed, 0, 8, 8, 1, 1, 0, kWhite, 1);
  });
  EXPECT_TRUE(pixelNear(onClear, 128, 128, 128, 128));
}

TEST(GraphicsDraw, BlendModes) {
  // Half-opaque red over blue 200 gives red 128 and blue 100. Adding 100 at opacity 0.5 to 100
  // gives 150, and subtracting 50 from 200 also gives 150. Sums stop at 255 and differences at 0.
  struct Case {
    const char* what;
    BlendMode mode;
    Colour background;
    double backgroundAlpha;
    Colour src;
    // Draw-over weighs the source by the opacity already in the target and the old colour by one
    // minus the source's opacity. Red at opacity 0 over opaque green therefore adds up to yellow
    // (255, 255, 0), while a transparent pixel stays empty.
    double alpha;
    int r, g, b, a;
  } cases[] = {
      {"normal", BlendMode::Normal, makeColour(0, 0, 200), 1, kRed, 0.5, 128, 0, 100, 255},
      {"normal into transparent", BlendMode::Normal, kBlack, 0, kRed, 0.5, 128, 0, 0, 128},
      {"add", BlendMode::Add, makeColour(100, 50, 0), 1, makeColour(100, 100, 100), 0.5, 150, 100,
       50, 255},
      {"add saturates", BlendMode::Add, makeColour(200, 50, 0), 1, makeColour(100, 100, 100), 1,
       255, 150, 100, 255},
      {"subtract", BlendMode::Subtract, makeColour(200, 200, 200), 1, makeColour(50, 100, 150), 1,
       150, 100, 50, 255},
      {"subtract stops at 0", BlendMode::Subtract, makeColour(20, 200, 200), 1,
       makeColour(50, 0, 0), 1, 0, 200, 200, 255},
      {"draw-over on a drawn pixel", BlendMode::DrawOver, kGreen, 1, kRed, 1, 255, 0, 0, 255},
      {"draw-over keeps transparent pixels", BlendMode::DrawOver, kBlack, 0, kRed, 1, 0, 0, 0, 0},
      // At no opacity a draw changes nothing, except over drawn pixels in draw-over.
      {"normal at no opacity", BlendMode::Normal, makeColour(0, 0, 200), 1, kRed, 0, 0, 0, 200,
       255},
      {"add at no opacity", BlendMode::Add, makeColour(100, 50, 0), 1, makeColour(100, 100, 100), 0,
       100, 50, 0, 255},
      {"subtract at no opacity", BlendMode::Subtract, makeColour(200, 200, 200), 1,
       makeColour(50, 100, 150), 0, 200, 200, 200, 255},
      {"draw-over at no opacity", BlendMode::DrawOver, kGreen, 1, kRed, 0, 255, 255, 0, 255},
  };
  for (const Case& c : cases) {
    const ImageRef src = solidImage(8, 8, c.src);
    const Rgba got = drawAndProbe(c.background, c.backgroundAlpha, 10, 10, [&](Graphics& g) {
      g.setBlend(c.mode);
      g.drawImage(src, 0, 8, 8, 1, 1, 0, kWhite, c.alpha);
    });
    EXPECT_TRUE(pixelNear(got, c.r, c.g, c.b, c.a)) << c.what;
  }
}

// The green square makes pixels 0 to 9 opaque, and the red draw-over covers far more. The probe at
// 5 turns red and the one at 20 stays transparent, so rectangles obey the mode as images do.
TEST(GraphicsDraw, RectanglesFollowTheBlendMode) {
  const Rgba over = drawAndProbe(kBlack, 0, 5, 5, [](Graphics& g) {
    g.drawRect(0, 0, 9, 9, kGreen, 1);
    g.setBlend(BlendMode::DrawOver);
    g.drawRect(0, 0, 31, 31, kRed, 1);
  });
  EXPECT_TRUE(pixelNear(over, 255, 0, 0, 255));
  const Rgba outside = drawAndProbe(kBlack, 0, 20, 20, [](Graphics& g) {
    g.drawRect(0, 0, 9, 9, kGreen, 1);
    g.setBlend(BlendMode::DrawOver);
    g.drawRect(0, 0, 31, 31, kRed, 1);
  });
  EXPECT_TRUE(pixelNear(outside, 0, 0, 0, 0));
}

TEST(GraphicsDraw, RectangleCornersAreInclusiveAndOutlinesHollow) {
  Graphics& g = gfx();
  SurfaceRef s = test::filledSurface(16, 16, kBlack, 1);
  g.pushTarget(s);
  g.drawRect(2, 2, 5, 5, kWhite, 1);
  // The last argument asks for an outline: the border pixels at 8 and 13 are white and the inside
  // at (10, 10) stays black. The filled square before it includes pixel 5 and ends before 6.
  g.drawRect(8, 8, 13, 13, kWhite, 1, true);
  g.popTarget();
  EXPECT_TRUE(pixelNear(g.readPixel(s, 2, 2), 255, 255, 255, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 5, 5), 255, 255, 255, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 6, 6), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 8, 10), 255, 255, 255, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 13, 13), 255, 255, 255, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 10, 10), 0, 0, 0, 255));
}

// A channel that is switched off keeps the target's value. Without opacity writes, red lands with
// opacity still 0; with only opacity writes, blue stays and becomes opaque. The mask holds for
// subtraction too, where the opacity stays at 128.
TEST(GraphicsDraw, ColourWriteMasks) {
  const ImageRef red = solidImage(8, 8, kRed);
  const Rgba colourOnly = drawAndProbe(kBlack, 0, 10, 10, [&](Graphics& g) {
    g.setColourWrite(true, true, true, false);
    g.drawImage(red, 0, 8, 8);
  });
  EXPECT_TRUE(pixelNear(colourOnly, 255, 0, 0, 0));
  const Rgba opacityOnly = drawAndProbe(kBlue, 0, 10, 10, [&](Graphics& g) {
    g.setColourWrite(false, false, false, true);
    g.drawImage(red, 0, 8, 8);
  });
  EXPECT_TRUE(pixelNear(opacityOnly, 0, 0, 255, 255));
  const Rgba subtractColour =
      drawAndProbe(makeColour(255, 255, 255), 0.5, 10, 10, [&](Graphics& g) {
        g.setColourWrite(true, true, true, false);
        g.setBlend(BlendMode::Subtract);
        g.drawImage(red, 0, 8, 8);
      });
  EXPECT_TRUE(pixelNear(subtractColour, 0, 255, 255, 128));
}

// A 2 x 1 image: red at x 0, blue at x 1, origin top-left.
ImageRef redBluePair() {
  Graphics& g = gfx();
  SurfaceRef s = test::filledSurface(2, 1, kRed, 1);
  g.pushTarget(s);
  // Both corners are the same pixel, and since corners are inclusive exactly that one turns blue.
  g.drawRect(1, 0, 1, 0, kBlue, 1);
  g.popTarget();
  return g.imageFromSurface(s, 0, 0, 2, 1, false, 0, 0);
}

TEST(GraphicsDraw, ScaleMirrorAndRotationAboutTheOrigin) {
  const ImageRef pair = redBluePair();
  // The position is the pixel's top-left corner, so a mirrored pixel lands on the other side of
  // it: red goes from x 10 to x 9 and blue from 11 to 8. At scale 2 red fills 10 and 11, and blue
  // starts at 12.
  struct Case {
    const char* what;
    double xscale, yscale, angle;
    int redX, redY, blueX, blueY;
  } cases[] = {
      {"plain", 1, 1, 0, 10, 10, 11, 10},
      {"scale 2", 2, 2, 0, 11, 11, 12, 11},
      {"mirrored", -1, 1, 0, 9, 10, 8, 10},
      {"flipped", 1, -1, 0, 10, 9, 11, 9},
      {"90 degrees turns up the screen", 1, 1, 90, 10, 9, 10, 8},
      {"180 degrees", 1, 1, 180, 9, 9, 8, 9},
  };
  for (const Case& c : cases) {
    Graphics& g = gfx();
    SurfaceRef s = test::filledSurface(32, 32, kBlack, 1);
    g.pushTarget(s);
    g.drawImage(pair, 0, 10, 10, c.xscale, c.yscale, c.angle);
    g.popTarget();
    EXPECT_TRUE(pixelNear(g.readPixel(s, c.redX, c.redY), 255, 0, 0, 255)) << c.what;
    EXPECT_TRUE(pixelNear(g.readPixel(s, c.blueX, c.blueY), 0, 0, 255, 255)) << c.what;
  }
}

TEST(GraphicsDraw, OriginIsPlacedAtThePosition) {
  const ImageRef pair = redBluePair();
  // With the origin on the second pixel, blue and not red lands at the drawing position.
  pair->setOrigin(1, 0);
  const Rgba blue =
      drawAndProbe(kBlack, 1, 10, 10, [&](Graphics& g) { g.drawImage(pair, 0, 10, 10); });
  EXPECT_TRUE(pixelNear(blue, 0, 0, 255, 255));
}

TEST(GraphicsDraw, PartOfAFrameIsCutAtTheFramesEdge) {
  Graphics& g = gfx();
  SurfaceRef pic = test::filledSurface(4, 4, kRed, 1);
  g.pushTarget(pic);
  g.drawRect(2, 2, 3, 3, kBlue, 1);
  g.popTarget();
  const ImageRef image = g.imageFromSurface(pic, 0, 0, 4, 4, false, 0, 0);
  SurfaceRef s = test::filledSurface(32, 32, kBlack, 1);
  g.pushTarget(s);
  // Ten by ten pixels are asked for, but only two by two remain from (2, 2) on. Pixels 5 and 6
  // turn blue and 7 keeps the background.
  g.drawImagePart(image, 0, 2, 2, 10, 10, 5, 5);   // only the blue quarter exists
  // The two columns left of the frame stay empty but still take up room. The frame's first column
  // therefore lands at x 22, not 20, and the part ends before 24.
  g.drawImagePart(image, 0, -2, 0, 4, 1, 20, 20);  // starts left of the frame
  // Two pixels at scale 2 fill x 20 to 23 and y 25 to 28. The yellow tint leaves red as it is.
  g.drawImagePart(image, 0, 0, 0, 2, 2, 20, 25, 2, 2, makeColour(255, 255, 0), 1);
  g.popTarget();
  EXPECT_TRUE(pixelNear(g.readPixel(s, 5, 5), 0, 0, 255, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 6, 6), 0, 0, 255, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 7, 7), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 21, 20), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 22, 20), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 23, 20), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 24, 20), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 23, 28), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 24, 28), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 23, 29), 0, 0, 0, 255));
}

TEST(GraphicsDraw, InterpolationOffAndOn) {
  Graphics& g = gfx();
  SurfaceRef pic = test::filledSurface(2, 1, kBlack, 1);
  g.pushTarget(pic);
  g.drawRect(1, 0, 1, 0, kWhite, 1);
  g.popTarget();
  const ImageRef image = g.imageFromSurface(pic, 0, 0, 2, 1, false, 0, 0);
  // Eight times enlarged, the black pixel covers x 0 to 7, so the probe at 7 is still pure black
  // without interpolation.
  const Rgba nearest = drawAndProbe(kBlack, 1, 7, 2, [&](Graphics& gr) {
    gr.setInterpolation(false);
    gr.drawImage(image, 0, 0, 0, 8, 8);
  });
  EXPECT_TRUE(pixelNear(nearest, 0, 0, 0, 255));
  const Rgba linear = drawAndProbe(kBlack, 1, 7, 2, [&](Graphics& gr) {
    gr.setInterpolation(true);
    gr.drawImage(image, 0, 0, 0, 8, 8);
  });
  // The middle of pixel 7 lies at 7.5 / 8 = 0.94 source pixels, between the centres at 0.5 and
  // 1.5. That mixes in about 44 percent white, near 112, and the wide limits leave room for
  // differences between drivers.
  EXPECT_GT(linear.r, 40);
  EXPECT_LT(linear.r, 215);
}

// Small pictures drawn unscaled on the screen frame after frame are drawn from
// a shared texture after a few frames: every frame reads as the first, and
// each picture as its own pixels, whole, mirrored or in part.
TEST(GraphicsDraw, PicturesDrawnOnTheScreenEveryFrameKeepTheirPixels) {
  Graphics& g = gfx();
  auto picture = [](int width, int height, int seed) {
    Pixels px;
    px.width = width, px.height = height;
    for (int i = 0; i < width * height; ++i) {
      // The casts wrap modulo 256. Neighbouring pixels and the two pictures get different colours,
      // so a shifted or swapped picture shows up.
      px.rgba.insert(px.rgba.end(), {static_cast<std::uint8_t>(seed + 37 * i),
                                     static_cast<std::uint8_t>(seed * 3 + 11 * i),
                                     static_cast<std::uint8_t>(200 - 13 * i), 255});
    }
    return px;
  };
  const Pixels pa = picture(5, 4, 7), pb = picture(3, 6, 90);
  const ImageRef a = g.imageFromPixels(pa, 0, 0), b = g.imageFromPixels(pb, 0, 0);
  auto texel = [](const Pixels& px, int x, int y) {
    // Pixels are stored row by row with four bytes each, so (x, y) starts at byte (y * width + x)
    // * 4.
    const std::uint8_t* p = px.rgba.data() + (static_cast<std::size_t>(y) * px.width + x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  auto same = [](const Rgba& got, const Rgba& want) {
    return got.r == want.r && got.g == want.g && got.b == want.b && got.a == want.a;
  };
  // Unscaled draws at whole positions sample pixel centres, so even with interpolation on the
  // colours must stay exact. A neighbour bleeding in from the shared texture would show.
  g.setInterpolation(true);
  std::vector<Rgba> first;
  for (int frame = 0; frame < 6; ++frame) {
    g.beginFrame(kBlack);
    g.drawImage(a, 0, 10, 20);
    g.drawImage(a, 0, 30, 20, -1, 1, 0, kWhite, 1);  // mirrored: x 25 to 29
    g.drawImage(b, 0, 40, 20);
    g.drawImagePart(b, 0, 1, 2, 2, 3, 50, 20, 1, 1, kWhite, 1);
    // The null surface stands for the screen, which is read before the frame is presented.
    const std::vector<Rgba> got = g.readRegion(nullptr, 0, 0, 60, 30);
    g.present();
    if (frame == 0) {
      first = got;
      continue;
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
      ASSERT_TRUE(same(got[i], first[i]))
          << "frame " << frame << ", pixel " << i % 60 << "," << i / 60;
    }
  }
  g.setInterpolation(false);
  auto at = [&](int x, int y) { return first[static_cast<std::size_t>(y) * 60 + x]; };
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_TRUE(same(at(10 + x, 20 + y), texel(pa, x, y))) << x << "," << y;
      // A mirrored picture ends just left of x 30, so its column x appears at 29 - x.
      EXPECT_TRUE(same(at(29 - x, 20 + y), texel(pa, x, y))) << "mirrored " << x << "," << y;
    }
  }
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(same(at(40 + x, 20 + y), texel(pb, x, y)));
  }
  for (int y = 0; y < 3; ++y) {
    // The part began at column 1 and row 2 of the picture, hence the offsets in the expected
    // pixel.
    for (int x = 0; x < 2; ++x) EXPECT_TRUE(same(at(50 + x, 20 + y), texel(pb, 1 + x, 2 + y)));
  }
  EXPECT_TRUE(same(at(52, 20), Rgba{0, 0, 0, 255}));  // the part ends with its second column
}

TEST(GraphicsDraw, SurfaceDrawnWithTintAndOpacity) {
  Graphics& g = gfx();
  SurfaceRef layer = test::filledSurface(8, 8, kWhite, 1);
  const Rgba got = drawAndProbe(kBlack, 1, 12, 12, [&](Graphics& gr) {
    gr.drawSurface(layer, 8, 8, 1, 1, makeColour(255, 0, 0), 0.5);
  });
  EXPECT_TRUE(pixelNear(got, 128, 0, 0, 255));
  (void)g;
}

// A frame of one opaque colour is drawn as a filled rectangle where that gives
// the same bytes: compared with a frame of the same colour but for its last
// pixel, which is drawn from its texture, away from that pixel.
TEST(GraphicsDraw, FramesOfOneColourDrawAsTheirTextureWould) {
  Graphics& g = gfx();
  // The speckled frame differs in the blue and opacity of its last pixel, which is enough for it
  // to no longer be one opaque colour.
  auto frame = [&](Colour colour, bool speckled) {
    Pixels px{6, 6, {}};
    for (int i = 0; i < 36; ++i) {
      const bool odd = speckled && i == 35;
      px.rgba.insert(px.rgba.end(), {static_cast<std::uint8_t>(colourRed(colour)),
                                     static_cast<std::uint8_t>(colourGreen(colour)),
                                     static_cast<std::uint8_t>(odd ? 7 : colourBlue(colour)),
                                     static_cast<std::uint8_t>(odd ? 200 : 255)});
    }
    return g.imageFromPixels(px, 0, 0);
  };
  struct Case {
    const char* what;
    Colour colour, tint;
    double alpha, x, y, scale;
    BlendMode mode;
    bool interpolate;
  } cases[] = {
      {"black dimming layer scaled", kBlack, kWhite, 0.6, 2, 3, 3, BlendMode::Normal, true},
      {"white tinted at a fractional place", kWhite, makeColour(200, 90, 3), 0.45, 1.5, 2.25, 1,
       BlendMode::Normal, false},
      {"mixed colour, untinted", makeColour(120, 33, 250), kWhite, 0.8, 4, 4, 2, BlendMode::Normal,
       false},
      {"mixed colour, tinted: drawn from the texture", makeColour(120, 33, 250),
       makeColour(128, 255, 0), 0.7, 4, 4, 2, BlendMode::Normal, true},
      {"added", makeColour(0, 255, 128), makeColour(77, 77, 77), 0.5, 3, 1, 2, BlendMode::Add,
       false},
      {"subtracted, mirrored", kWhite, makeColour(30, 60, 90), 1, 20, 4, -2, BlendMode::Subtract,
       false},
  };
  for (const Case& c : cases) {
    std::vector<Rgba> got[2];
    for (int speckled = 0; speckled < 2; ++speckled) {
      const ImageRef image = frame(c.colour, speckled == 1);
      // A target that is itself partly transparent lets the comparison catch differences in the
      // opacity channel as well as in colour.
      SurfaceRef target = test::filledSurface(32, 32, makeColour(90, 140, 200), 0.75);
      g.pushTarget(target);
      g.setInterpolation(c.interpolate);
      g.setBlend(c.mode);
      // A negative scale mirrors in x only, as the height uses the absolute value.
      g.drawImage(image, 0, c.x, c.y, c.scale, std::fabs(c.scale), 0, c.tint, c.alpha);
      // The renderer is shared, so the mode and interpolation go back to plain values before the
      // next case fills its target.
      g.setBlend(BlendMode::Normal);
      g.setInterpolation(false);
      g.popTarget();
      got[speckled] = g.readRegion(target, 0, 0, 32, 32);
    }
    // Pixels more than a source pixel away from the odd one.
    const double reach = 2 * std::fabs(c.scale);
    // The left edge of the odd pixel, which is column 5 of the frame. Mirrored, it spans from six
    // to five widths left of the position: at x 20 and scale -2 it starts at 8.
    const double oddX = c.scale > 0 ? c.x + 5 * c.scale : c.x + 6 * c.scale;
    // The bottom left pixel lies outside the drawn area in these cases, so it holds the untouched
    // background to compare with.
    const Rgba clear = got[0][31 * 32];
    int drawn = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // The odd pixel is in the last row, so the region left out needs an upper limit in y but
        // no lower one.
        const bool nearOdd = x + 1 > oddX - reach && x < oddX + reach + 1 &&
                             y + 1 > c.y + 5 * std::fabs(c.scale) - reach;
        if (nearOdd) continue;
        const Rgba& a = got[0][static_cast<std::size_t>(y) * 32 + x];
        const Rgba& b = got[1][static_cast<std::size_t>(y) * 32 + x];
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
            << c.what << " at (" << x << "," << y << "): " << int(a.r) << "," << int(a.g) << ","
            << int(a.b) << "," << int(a.a) << " against " << int(b.r) << "," << int(b.g) << ","
            << int(b.b) << "," << int(b.a);
        if (a.r != clear.r || a.g != clear.g || a.b != clear.b || a.a != clear.a) ++drawn;
      }
    }
    // Two empty results would also be equal. This makes sure that the compared region really
    // contains drawn pixels.
    EXPECT_GE(drawn, 12) << c.what;
  }
}

// Readying a lazily cleared surface for draws at once leaves what the draws
// alone leave: the same pixels, and the same image made from the surface.
TEST(GraphicsDraw, ReadyingForDrawsAtOnceLeavesWhatTheDrawsWould) {
  Graphics& g = gfx();
  const ImageRef a = solidImage(5, 7, kRed, 1, 2, 3);
  const ImageRef b = solidImage(9, 4, kBlue, 0.5);
  // The list mixes plain, fractional, mirrored and rotated draws with one of opacity 0 and one
  // that lies off the 64 by 64 surface, so the area worked out in advance has to cope with all of
  // these.
  const std::vector<PlannedDraw> draws = {
      {a, 0, 10, 12, 1, 1, 0, 1}, {b, 0, 30.5, 8, 2, 1, 0, 0.7}, {a, 0, 22, 40, -1, 2, 0, 1},
      {b, 0, 5, 50, 1, 1, 0, 0},  {b, 0, 200, 9, 1, 1, 0, 1},    {a, 0, 44, 30, 1, 1, 30, 0.9},
  };
  std::vector<Rgba> pixels[2];
  int boxes[2][4] = {};
  for (int ready = 0; ready < 2; ++ready) {
    SurfaceRef s = g.createSurface(64, 64);
    g.pushTarget(s);
    g.clear(makeColour(1, 0, 0), 0);
    // The plan must be the draws that follow, and comes after the clear and before the first of
    // them. The first pass leaves it out and is the reference.
    if (ready == 1) g.readyForDraws(draws);
    for (const PlannedDraw& d : draws) {
      g.drawImage(d.image, d.frame, d.x, d.y, d.xscale, d.yscale, d.angle, kWhite, d.alpha);
    }
    g.popTarget();
    const ImageRef image = g.imageFromSurface(s, 0, 0, 64, 64, true, 0, 0);
    ASSERT_TRUE(image);
    // The opaque box is compared besides the pixels, because a wrong box could go unnoticed in a
    // picture that looks the same.
    ASSERT_TRUE(
        image->opaqueBox(0, boxes[ready][0], boxes[ready][1], boxes[ready][2], boxes[ready][3]));
    // The image is drawn onto an empty surface to get at its pixels, which are then read from
    // there.
    SurfaceRef back = test::filledSurface(64, 64, kBlack, 0);
    g.pushTarget(back);
    g.drawImage(image, 0, 0, 0);
    g.popTarget();
    pixels[ready] = g.readRegion(back, 0, 0, 64, 64);
  }
  EXPECT_TRUE(std::equal(std::begin(boxes[0]), std::end(boxes[0]), std::begin(boxes[1])));
  EXPECT_TRUE(std::equal(pixels[0].begin(), pixels[0].end(), pixels[1].begin(), [](Rgba p, Rgba q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
  }));
}

}  // namespace
}  // namespace tv

// [SECTION] Drawing worked out on the CPU

namespace tv {
namespace {

// Every value at every opacity in a stored part off the frame's corner, drawn
// at whole scales and corners: the CPU gives the bytes the GPU does, and the
// clear where nothing is drawn.
TEST(PixelsDrawnOnClear, MatchDrawingAndReadingBack) {
  Pixels part;
  part.width = part.height = 64;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const int i = y * 64 + x;
      for (int c = 0; c < 3; ++c)
        part.rgba.push_back(static_cast<std::uint8_t>((i * (c + 3)) & 255));
      // Opacity counts from 0 to 255 and starts again, 16 times over the 4096 pixels, while the
      // colours step by 3, 4 and 5 so that they vary against it.
      part.rgba.push_back(static_cast<std::uint8_t>(i & 255));
    }
  }
  const ImageRef image = gfx().imageFromPart(part, 5, 3, 80, 70, 12, 9);
  ASSERT_TRUE(image);
  const struct {
    Colour clear;
    double x, y;
    int scale;
  } cases[] = {{makeColour(254, 255, 255), 40, 30, 2},
               {kWhite, 12, 9, 1},
               {makeColour(10, 120, 200), 0, -20, 3}};
  // The positions include one above the surface at scale 3, so the drawing is also compared where
  // the surface's edge cuts it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const PlainDrawing drawing{image, 0, c.x, c.y, c.scale};
    SurfaceRef s = gfx().createSurface(200, 160);
    gfx().pushTarget(s);
    gfx().clear(c.clear, 0);
    // The CPU result repeats whole pixels, so the reference is drawn without interpolation. It is
    // switched on again afterwards for whatever uses the shared renderer next.
    gfx().setInterpolation(false);
    gfx().drawImage(image, 0, c.x, c.y, c.scale, c.scale, 0, kWhite, 1);
    gfx().setInterpolation(true);
    gfx().popTarget();
    const std::vector<Rgba> want = gfx().readRegion(s, 0, 0, 200, 160);
    Pixels got;
    ASSERT_TRUE(gfx().pixelsDrawnOnClear(drawing, c.clear, 0, 0, 200, 160, got));
    ASSERT_EQ(got.rgba.size(), want.size() * 4);
    int differing = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      const Rgba w = want[i];
      const std::uint8_t* g = &got.rgba[i * 4];
      // Differences are counted, so a mismatch gives one failure per case and not one for each
      // pixel.
      differing += (w.r != g[0] || w.g != g[1] || w.b != g[2] || w.a != g[3]) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(PixelsDrawnOnClear, OffTheGridOrNoImageIsLeftToDrawing) {
  const ImageRef image = solidImage(8, 8, kRed);
  Pixels out;
  // An x of 10.5 falls between pixels, where the CPU way gives up: it returns false and leaves the
  // output empty, and the caller has to draw. The same request at x 10 succeeds below.
  EXPECT_FALSE(gfx().pixelsDrawnOnClear({image, 0, 10.5, 4, 2}, kWhite, 0, 0, 20, 20, out));
  EXPECT_TRUE(out.rgba.empty());
  EXPECT_FALSE(gfx().pixelsDrawnOnClear({nullptr, 0, 0, 0, 1}, kWhite, 0, 0, 20, 20, out));
  EXPECT_TRUE(gfx().pixelsDrawnOnClear({image, 0, 10, 4, 2}, kWhite, 0, 0, 20, 20, out));
}

}  // namespace
}  // namespace tv

// [SECTION] Screen draws held and cut

namespace tv {
namespace {

// Opaque but for a rim of partial opacity and clear corners, of varied colours.
ImageRef rimmedImage(int width, int height) {
  Pixels px{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The distance to the nearest edge sets the opacity: 0 on the outermost ring, 140 on the
      // next and 255 inside. At 40 by 12 that leaves an opaque middle of 36 by 8 pixels, starting
      // at (2, 2).
      const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
      const std::uint8_t alpha = edge == 0 ? 0 : edge == 1 ? 140 : 255;
      px.rgba.insert(px.rgba.end(), {static_cast<std::uint8_t>(x * 37 % 256),
                                     static_cast<std::uint8_t>(y * 53 % 256),
                                     static_cast<std::uint8_t>((x + y) * 11 % 256), alpha});
    }
  }
  return gfx().imageFromPixels(px, 0, 0);
}

ImageRef translucentImage(int width, int height) {
  Pixels px{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Opacity is 7x + 5y, at most 246 for the 24 by 18 image used here. No pixel is fully
      // opaque, so this image can never hide what lies under it.
      px.rgba.insert(px.rgba.end(),
                     {static_cast<std::uint8_t>(200 - x), 90, static_cast<std::uint8_t>(y * 9),
                      static_cast<std::uint8_t>((x * 7 + y * 5) % 256)});
    }
  }
  return gfx().imageFromPixels(px, 0, 0);
}

// Draws of every kind under and over opaque ones that cover them in part or
// whole: rows with one-pixel gaps over a dimming fill, as the favourites
// list lies over the main screen.
void drawCoveredScene(Graphics& g, const ImageRef& rimmed, const ImageRef& translucent) {
  // The scene sets its own interpolation and blend modes from the start, since both ways of
  // drawing it must begin alike.
  g.setInterpolation(false);
  g.drawImage(translucent, 0, 4, 4, 1, 1, 0, kWhite, 1);
  // Position and scale are fractional, so the edges of the opaque middle do not fall on whole
  // pixels and what it covers must be judged with care.
  g.drawImage(rimmed, 0, 10.5, 6.25, 1.5, 1.5, 0, makeColour(200, 180, 255), 1);
  g.drawImage(translucent, 0, 44, 2, 1, 1, 0, kWhite, 1);
  g.drawImage(translucent, 0, 10, 56, 1, 1, 0, kWhite, 1);
  g.drawImage(translucent, 0, 56, 70, 1, 1, 0, kWhite, 1);
  g.setInterpolation(true);
  g.drawImage(rimmed, 0, 40.3, 3, 1, 1, 0, kWhite, 1);
  g.drawImage(translucent, 0, 60, 20, 2, 2, 25, kWhite, 0.8);
  g.drawImage(rimmed, 0, 12, 58, 0.6, 0.6, 0, kWhite, 1);
  g.drawImage(rimmed, 0, 50, 66, 1.25, 2, 0, kWhite, 1);
  g.setInterpolation(false);
  // Draw-over depends on what the target already holds, so a draw beneath it may not be dropped
  // just because something is drawn over it here.
  g.setBlend(BlendMode::DrawOver);
  g.drawImage(translucent, 0, 8, 30, 1, 1, 0, kRed, 1);
  g.setBlend(BlendMode::Normal);
  // The fill covers the whole 100 by 100 region that is compared, but at opacity 0.6 everything
  // under it still shows through.
  g.drawRect(0, 0, 99, 99, kBlack, 0.6, false);
  // The images are 12 high and 13 apart. One pixel row between them, and their clear and
  // half-clear rims, leave strips where the earlier draws remain visible.
  for (int k = 0; k < 6; ++k) g.drawImage(rimmed, 0, 3, 2 + 13 * k, 1, 1, 0, kWhite, 1);
  g.drawImage(rimmed, 0, 90, 40, -1, 1, 0, kWhite, 1);
  g.drawRect(20.5, 50.5, 60.2, 70.7, kGreen, 1, false);
  // An added draw needs the colour beneath it. Even the opaque image drawn in this mode hides
  // nothing.
  g.setBlend(BlendMode::Add);
  g.drawImage(translucent, 0, 30, 55, 1, 1, 0, kBlue, 0.5);
  g.drawImage(rimmed, 0, 30, 62, 1, 1, 0, makeColour(40, 40, 40), 1);
  g.setBlend(BlendMode::DrawOver);
  g.drawImage(rimmed, 0, 10, 84, 1, 1, 0, kWhite, 1);
  g.setBlend(BlendMode::Normal);
  // An outline at full opacity covers its border alone, so what lies inside it must still be
  // drawn.
  g.drawRect(5, 5, 90, 90, kWhite, 1, true);
  g.drawImage(translucent, 0, 50, 2, 1, 1, 0, kWhite, 0.9);
  g.drawImage(rimmed, 0, std::nan(""), 30, 1, 1, 0, kWhite, 1);  // reaches anywhere, covers nothing
}

// Onto the screen the draws are held and what later opaque draws cover is
// not drawn; the pixels are those of the same draws made at once into a
// surface, frame after frame (once the screen's textures share one).
TEST(GraphicsDraw, HeldScreenDrawsLeaveWhatDrawsMadeAtOnceWould) {
  Graphics& g = gfx();
  const ImageRef rimmed = rimmedImage(40, 12);
  const ImageRef translucent = translucentImage(24, 18);
  const Colour background = makeColour(30, 60, 90);
  const int width = g.screenSurface()->width(), height = g.screenSurface()->height();
  for (int frame = 0; frame < 5; ++frame) {
    SurfaceRef reference = g.createSurface(width, height);
    g.pushTarget(reference);
    // The clear uses the same colour as beginFrame below, so the two scenes start from equal
    // pixels.
    g.clear(background, 1);
    drawCoveredScene(g, rimmed, translucent);
    g.popTarget();
    const std::vector<Rgba> want = g.readRegion(reference, 0, 0, 100, 100);

    g.beginFrame(background);
    drawCoveredScene(g, rimmed, translucent);
    // Reading the screen has to bring out the draws still held, and it happens before the frame is
    // presented.
    const std::vector<Rgba> got = g.readRegion(g.screenSurface(), 0, 0, 100, 100);
    g.present();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      const Rgba& a = got[i];
      const Rgba& b = want[i];
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
          << "frame " << frame << " at (" << i % 100 << "," << i / 100 << "): " << int(a.r) << ","
          << int(a.g) << "," << int(a.b) << "," << int(a.a) << " against " << int(b.r) << ","
          << int(b.g) << "," << int(b.b) << "," << int(b.a);
    }
  }
}

// A held draw shows its texture as it was when drawn: a surface drawn into
// afterwards, or an image gone, before the frame is read.
TEST(GraphicsDraw, HeldScreenDrawsShowTheirTexturesAsTheyWereWhenDrawn) {
  Graphics& g = gfx();
  const Colour background = makeColour(30, 60, 90);
  SurfaceRef surface = test::filledSurface(8, 8, kRed, 1);
  ImageRef image = solidImage(8, 8, kGreen);
  g.beginFrame(background);
  g.drawSurface(surface, 0, 0, 1, 1, kWhite, 1);
  g.drawImage(image, 0, 10, 0);
  // The surface turns blue after a draw from it is already held. The pixel at x 4 must still be
  // red, and the one at x 24, drawn afterwards, blue.
  g.pushTarget(surface);
  g.clear(kBlue, 1);
  g.popTarget();
  // The test gives up its reference while the draw is held, so the green at x 14 shows that the
  // held draw does not depend on the caller keeping the image.
  image.reset();
  g.drawSurface(surface, 20, 0, 1, 1, kWhite, 1);
  EXPECT_TRUE(test::colourNear(g.readPixel(nullptr, 4, 4), kRed));
  EXPECT_TRUE(test::colourNear(g.readPixel(nullptr, 14, 4), kGreen));
  EXPECT_TRUE(test::colourNear(g.readPixel(nullptr, 24, 4), kBlue));
  g.present();
}

}  // namespace
}  // namespace tv
