// Surfaces, images made from them, PNG files and the art folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/art_loader.hpp"
#include "platform/graphics.hpp"
#include "support/graphics_probe.hpp"
#include "support/temp_folder.hpp"

namespace tv {
namespace {

using test::filledSurface;
using test::pixelNear;
using test::solidImage;

constexpr Colour kRed = makeColour(255, 0, 0);
constexpr Colour kBlue = makeColour(0, 0, 255);
constexpr Colour kKey = makeColour(1, 0, 0);

TEST(GraphicsSurface, ReadsPixelsAndRegionsCutAtTheEdge) {
  Graphics& g = gfx();
  SurfaceRef s = filledSurface(8, 6, makeColour(10, 20, 30), 0.5);
  EXPECT_EQ(s->width(), 8);
  EXPECT_EQ(s->height(), 6);
  EXPECT_TRUE(pixelNear(g.readPixel(s, 7, 5), 10, 20, 30, 128, 0));
  const std::vector<Rgba> region = g.readRegion(s, 6, 4, 4, 4);
  ASSERT_EQ(region.size(), 16u);
  EXPECT_TRUE(pixelNear(region[0], 10, 20, 30, 128, 0));
  EXPECT_TRUE(pixelNear(region[1 * 4 + 1], 10, 20, 30, 128, 0));
  EXPECT_TRUE(pixelNear(region[2 * 4 + 0], 0, 0, 0, 0, 0));  // below the surface
  EXPECT_TRUE(pixelNear(region[0 * 4 + 2], 0, 0, 0, 0, 0));  // right of it
}

TEST(GraphicsSurface, TargetsStackOverTheScreen) {
  Graphics& g = gfx();
  g.beginFrame(makeColour(0, 40, 0));
  SurfaceRef outer = filledSurface(4, 4, kBlack, 1);
  SurfaceRef inner = filledSurface(4, 4, kBlack, 1);
  g.pushTarget(outer);
  g.pushTarget(inner);
  g.clear(kRed, 1);
  g.popTarget();
  g.clear(kBlue, 1);
  g.popTarget();
  g.popTarget();  // an extra pop keeps the screen as the target
  g.drawRect(0, 0, 0, 0, kRed, 1);
  EXPECT_TRUE(pixelNear(g.readPixel(inner, 1, 1), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(outer, 1, 1), 0, 0, 255, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(nullptr, 0, 0), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(nullptr, 5, 5), 0, 40, 0, 255));
  EXPECT_EQ(g.screenSurface()->width(), 768);
  EXPECT_EQ(g.screenSurface()->height(), 1280);
}

// A key-coloured surface with a black square and a (2,0,0) square.
SurfaceRef keyedPicture() {
  Graphics& g = gfx();
  SurfaceRef s = filledSurface(10, 10, kKey, 1);
  g.pushTarget(s);
  g.drawRect(1, 1, 3, 3, kBlack, 1);
  g.drawRect(5, 5, 7, 7, makeColour(2, 0, 0), 1);
  g.popTarget();
  return s;
}

TEST(GraphicsSurface, BackgroundRemovalTakesExactlyTheKeyColour) {
  Graphics& g = gfx();
  SurfaceRef s = keyedPicture();
  const ImageRef removed = g.imageFromSurface(s, 0, 0, 10, 10, true, 0, 0);
  const ImageRef kept = g.imageFromSurface(s, 0, 0, 10, 10, false, 0, 0);
  EXPECT_FALSE(removed->opaqueAt(0, 0, 0));
  EXPECT_FALSE(removed->opaqueAt(0, 9, 9));
  EXPECT_TRUE(removed->opaqueAt(0, 2, 2));  // black stays
  EXPECT_TRUE(removed->opaqueAt(0, 6, 6));  // a near colour stays
  EXPECT_TRUE(kept->opaqueAt(0, 0, 0));
  int l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(removed->opaqueBox(0, l, t, r, b));
  EXPECT_EQ(l, 1);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(b, 7);
  const Rgba over =
      test::drawAndProbe(kBlue, 1, 10, 10, [&](Graphics& gr) { gr.drawImage(removed, 0, 10, 10); });
  EXPECT_TRUE(pixelNear(over, 0, 0, 255, 255));
  const Rgba square =
      test::drawAndProbe(kBlue, 1, 12, 12, [&](Graphics& gr) { gr.drawImage(removed, 0, 10, 10); });
  EXPECT_TRUE(pixelNear(square, 0, 0, 0, 255));
}

TEST(GraphicsSurface, KeyIsTheSurfacesBottomLeftPixelNotTheRegions) {
  Graphics& g = gfx();
  SurfaceRef s = keyedPicture();
  // The region holds no key-coloured corner of its own.
  const ImageRef image = g.imageFromSurface(s, 1, 1, 6, 6, true, 2, 3);
  EXPECT_EQ(image->width(), 6);
  EXPECT_EQ(image->xorigin, 2);
  EXPECT_EQ(image->yorigin, 3);
  EXPECT_TRUE(image->opaqueAt(0, 0, 0));
  EXPECT_FALSE(image->opaqueAt(0, 3, 0));
}

// A surface cleared and then drawn on in one small part: its image keeps the
// whole size and origin and draws, scaled, turned and filtered, exactly as
// the image of the same picture read whole does.
TEST(GraphicsSurface, ImageOfAPartlyDrawnSurfaceDrawsAsTheWhole) {
  Graphics& g = gfx();
  const ImageRef spot = solidImage(6, 5, makeColour(200, 120, 40), 0.75, 3, 2);
  auto picture = [&](Colour clear, double clearAlpha) {
    SurfaceRef s = g.createSurface(64, 48);
    g.pushTarget(s);
    g.clear(clear, clearAlpha);
    g.drawImage(spot, 0, 20, 14, 1.5, 1, 30, kWhite, 1);
    g.drawRect(30, 30, 33, 31, kBlue, 0.5);
    g.popTarget();
    return s;
  };
  const struct {
    Colour clear;
    double clearAlpha;
    bool removeBackground;
  } cases[] = {{kKey, 0, true}, {kKey, 1, true}, {kBlack, 0, false}};
  for (const auto& c : cases) {
    SurfaceRef fresh = picture(c.clear, c.clearAlpha);
    SurfaceRef whole = picture(c.clear, c.clearAlpha);
    (void)g.readRegion(whole, 0, 0, 64, 48);  // the whole picture is in the texture now
    const ImageRef part = g.imageFromSurface(fresh, 2, 0, 60, 48, c.removeBackground, 7, 9);
    const ImageRef full = g.imageFromSurface(whole, 2, 0, 60, 48, c.removeBackground, 7, 9);
    ASSERT_TRUE(part && full);
    EXPECT_EQ(part->width(), 60);
    EXPECT_EQ(part->height(), 48);
    EXPECT_EQ(part->xorigin, 7);
    EXPECT_EQ(part->yorigin, 9);
    int pl = 0, pt = 0, pr = 0, pb = 0, fl = 0, ft = 0, fr = 0, fb = 0;
    ASSERT_TRUE(part->opaqueBox(0, pl, pt, pr, pb));
    ASSERT_TRUE(full->opaqueBox(0, fl, ft, fr, fb));
    EXPECT_EQ(std::vector<int>({pl, pt, pr, pb}), std::vector<int>({fl, ft, fr, fb}));
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 60; ++x) ASSERT_EQ(part->opaqueAt(0, x, y), full->opaqueAt(0, x, y));
    }
    for (const double angle : {0.0, 20.0}) {
      SurfaceRef a = filledSurface(200, 160, makeColour(30, 90, 60), 1);
      SurfaceRef b = filledSurface(200, 160, makeColour(30, 90, 60), 1);
      for (const SurfaceRef& target : {a, b}) {
        g.pushTarget(target);
        g.setInterpolation(true);
        g.drawImage(target == a ? part : full, 0, 40, 30, 2, 2.5, angle, kWhite, 1);
        g.popTarget();
      }
      const std::vector<Rgba> pa = g.readRegion(a, 0, 0, 200, 160);
      const std::vector<Rgba> pb2 = g.readRegion(b, 0, 0, 200, 160);
      int differing = 0;
      for (std::size_t i = 0; i < pa.size(); ++i) {
        differing += pa[i].r != pb2[i].r || pa[i].g != pb2[i].g || pa[i].b != pb2[i].b ||
                     pa[i].a != pb2[i].a;
      }
      EXPECT_EQ(differing, 0) << "clear alpha " << c.clearAlpha << ", angle " << angle;
    }
  }
}

TEST(GraphicsSurface, ImageFromARegionIsCutAtTheSurfacesEdge) {
  Graphics& g = gfx();
  SurfaceRef s = filledSurface(10, 10, kRed, 1);
  const ImageRef image = g.imageFromSurface(s, 6, 7, 10, 10, false, 0, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 4);
  EXPECT_EQ(image->height(), 3);
  EXPECT_EQ(image->frameCount(), 1);
  EXPECT_EQ(g.imageFromSurface(s, 10, 0, 5, 5, false, 0, 0), nullptr);
}

TEST(GraphicsSurface, ImageOutlivesItsMakerWhileAnotherHolderKeepsIt) {
  Graphics& g = gfx();
  ImageRef shown;
  {
    SurfaceRef s = filledSurface(8, 8, kRed, 1);
    ImageRef owned = g.imageFromSurface(s, 0, 0, 8, 8, false, 0, 0);
    shown = owned;
  }  // the maker's surface and its own reference are gone
  const Rgba got =
      test::drawAndProbe(kBlack, 1, 12, 12, [&](Graphics& gr) { gr.drawImage(shown, 0, 8, 8); });
  EXPECT_TRUE(pixelNear(got, 255, 0, 0, 255));
  std::weak_ptr<Image> watch = shown;
  shown.reset();
  EXPECT_TRUE(watch.expired());
}

TEST(GraphicsSurface, ImagesAndSurfacesMayOutliveTheirGraphics) {
  GraphicsOptions options;
  options.headless = true;
  std::string error;
  std::unique_ptr<Graphics> own = Graphics::open(options, error);
  ASSERT_NE(own, nullptr) << error;
  SurfaceRef surface = own->createSurface(4, 4);
  own->pushTarget(surface);
  own->clear(kRed, 1);
  own->popTarget();
  ImageRef image = own->imageFromSurface(surface, 0, 0, 4, 4, false, 0, 0);
  own->drawImage(image, 0, 0, 0);
  own.reset();
  EXPECT_TRUE(image->opaqueAt(0, 1, 1));
  image.reset();
  surface.reset();
  // The shared graphics is current again.
  EXPECT_TRUE(pixelNear(gfx().readPixel(filledSurface(2, 2, kBlue, 1), 0, 0), 0, 0, 255, 255));
}

TEST(GraphicsImage, ReplaceColourKeepsOpacity) {
  Graphics& g = gfx();
  SurfaceRef s = filledSurface(4, 4, kRed, 0.5);
  g.pushTarget(s);
  g.clear(kRed, 0.5);
  g.drawRect(0, 0, 1, 3, kBlue, 1);
  g.popTarget();
  const ImageRef image = g.imageFromSurface(s, 0, 0, 4, 4, false, 0, 0);
  g.replaceColour(image, kRed, makeColour(0, 255, 0));
  const Rgba changed = test::drawAndProbe(kBlack, 0, 3, 0, [&](Graphics& gr) {
    gr.setBlend(BlendMode::Normal);
    gr.drawImage(image, 0, 0, 0);
  });
  // Half-opaque green drawn into a clear surface.
  EXPECT_TRUE(pixelNear(changed, 0, 128, 0, 128));
  const Rgba untouched = test::imagePixel(image, 0, 0);
  EXPECT_TRUE(pixelNear(untouched, 0, 0, 255, 255));
}

TEST(GraphicsPng, RoundTripAndReplaceFromFile) {
  test::TempFolder dir;
  Graphics& g = gfx();
  SurfaceRef s = filledSurface(6, 4, kRed, 1);
  g.pushTarget(s);
  g.drawRect(3, 0, 5, 3, makeColour(0, 0, 255), 0.5);
  g.popTarget();
  ASSERT_TRUE(g.saveSurfacePng(s, 0, 0, 6, 4, "out/sub/strip.png"));
  EXPECT_EQ(dir.listing("out/sub"), "strip.png ");  // no temporary file left
  const ImageRef strip = g.loadPng("out/sub/strip.png", 2, 1, 2);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->frameCount(), 2);
  EXPECT_EQ(strip->width(), 3);
  EXPECT_EQ(strip->height(), 4);
  EXPECT_EQ(strip->xorigin, 1);
  ASSERT_TRUE(g.saveImagePng(strip, 1, "frame1.png"));
  const ImageRef frame1 = g.loadPng("frame1.png", 1, 0, 0);
  ASSERT_NE(frame1, nullptr);
  SurfaceRef back = filledSurface(3, 4, kBlack, 0);
  g.pushTarget(back);
  g.setBlend(BlendMode::Normal);
  g.setColourWrite(true, true, true, true);
  g.clear(kBlack, 0);
  g.popTarget();
  const ImageRef red = solidImage(2, 2, kRed);
  EXPECT_TRUE(g.replaceImageFromFile(red, "frame1.png"));
  EXPECT_EQ(red->width(), 3);
  const Rgba px = test::imagePixel(red, 1, 1);
  // Blue at opacity 0.5 over red, stored opaque, then drawn over black.
  EXPECT_TRUE(pixelNear(px, 127, 0, 128, 255));
  // A missing or broken file keeps the old picture.
  dir.write("broken.png", "not a png");
  EXPECT_FALSE(g.replaceImageFromFile(red, "missing.png"));
  EXPECT_FALSE(g.replaceImageFromFile(red, "broken.png"));
  EXPECT_EQ(red->width(), 3);
  EXPECT_EQ(g.loadPng("broken.png", 1, 0, 0), nullptr);
}

TEST(GraphicsPng, WindowRectangleShowsTheScreen) {
  test::TempFolder dir;
  Graphics& g = gfx();
  g.beginFrame(kBlue);
  g.drawRect(10, 20, 19, 29, kRed, 1);
  ASSERT_TRUE(g.saveWindowPng(5, 15, 20, 20, "window.png"));
  const ImageRef shot = g.loadPng("window.png", 1, 0, 0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 20);
  const Rgba inside = test::imagePixel(shot, 6, 6);
  EXPECT_TRUE(pixelNear(inside, 255, 0, 0, 255));
  const Rgba outside = test::imagePixel(shot, 2, 2);
  EXPECT_TRUE(pixelNear(outside, 0, 0, 255, 255));
}

TEST(GraphicsPng, FailedSaveReportsFailureAndKeepsTheOldFile) {
  test::TempFolder dir;
  Graphics& g = gfx();
  SurfaceRef s = filledSurface(4, 4, kRed, 1);
  dir.write("blocker", "a plain file where a folder should be");
  EXPECT_FALSE(g.saveSurfacePng(s, 0, 0, 4, 4, "blocker/pic.png"));
  ASSERT_TRUE(g.saveSurfacePng(s, 0, 0, 4, 4, "pic.png"));
  const std::string before = dir.read("pic.png");
  std::filesystem::create_directory(dir.path() / "pic2.png");  // a folder in the way
  EXPECT_FALSE(g.saveSurfacePng(s, 0, 0, 4, 4, "pic2.png"));
  EXPECT_FALSE(g.saveSurfacePng(s, 8, 8, 4, 4, "pic.png"));  // nothing of the surface
  EXPECT_EQ(dir.read("pic.png"), before);
  EXPECT_EQ(dir.listing(), "blocker pic.png pic2.png ");
}

// Writes an image in the art folder's format: a 6 x 5 image of three frames
// whose frame 0 holds a 2 x 2 red box at (3, 1) and frame 2 a blue pixel.
void writeArtFixture(const test::TempFolder& dir) {
  Graphics& g = gfx();
  dir.write("art/sprFixture.txt",
            "frames 3\nsize 6 5\norigin 2 1\nframe 0 3 1 2 2\nframe 2 0 4 1 1\n");
  SurfaceRef red = filledSurface(2, 2, kRed, 1);
  SurfaceRef blue = filledSurface(1, 1, kBlue, 1);
  ASSERT_TRUE(g.saveSurfacePng(red, 0, 0, 2, 2, dir.file("art/sprFixture/0.png")));
  ASSERT_TRUE(g.saveSurfacePng(blue, 0, 0, 1, 1, dir.file("art/sprFixture/2.png")));
  dir.write("art/sprBroken.txt", "frames 2\nsize 4 4\nframe 0 0 0 4 4\nframe 1 0 0 4 4\n");
  dir.write("art/sprBroken/0.png", "not a png");
  dir.write("art/sprBad.txt", "frames x\n");
}

TEST(GraphicsArt, LoadsTrimmedFramesLazily) {
  test::TempFolder dir;
  writeArtFixture(dir);
  Graphics& g = gfx();
  g.setContentDir(dir.path().string());
  const ImageRef art = g.art("sprFixture");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art, g.art("sprFixture"));
  EXPECT_EQ(art->frameCount(), 3);
  EXPECT_EQ(art->width(), 6);
  EXPECT_EQ(art->height(), 5);
  EXPECT_EQ(art->xorigin, 2);
  EXPECT_EQ(art->yorigin, 1);
  int l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(art->opaqueBox(0, l, t, r, b));
  EXPECT_EQ(l, 3);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(r, 4);
  EXPECT_EQ(b, 2);
  EXPECT_FALSE(art->opaqueBox(1, l, t, r, b));
  EXPECT_TRUE(art->opaqueAt(0, 4, 2));
  EXPECT_FALSE(art->opaqueAt(0, 2, 2));
  EXPECT_FALSE(art->opaqueAt(1, 4, 2));
  EXPECT_TRUE(art->opaqueAt(2, 0, 4));
  EXPECT_FALSE(art->opaqueAt(0, 99, 2));
  // Frame 0 drawn at (10, 10): its box's top-left lands at (10 + 3 - 2, 10 + 1 - 1).
  Graphics& gr = g;
  SurfaceRef s = filledSurface(32, 32, kBlack, 1);
  gr.pushTarget(s);
  gr.drawImage(art, 0, 10, 10);
  gr.drawImage(art, 1, 10, 10);  // empty frame: nothing
  gr.drawImage(art, 5, 20, 20);  // frame numbers wrap: frame 2
  gr.popTarget();
  EXPECT_TRUE(pixelNear(gr.readPixel(s, 11, 10), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(gr.readPixel(s, 12, 11), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(gr.readPixel(s, 10, 10), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(gr.readPixel(s, 18, 23), 0, 0, 255, 255));
  g.setContentDir("");
}

TEST(GraphicsArt, ReplacedColoursSurviveAFramesReload) {
  test::TempFolder dir;
  writeArtFixture(dir);
  Graphics& g = gfx();
  g.setContentDir(dir.path().string());
  const ImageRef art = g.art("sprFixture");
  ASSERT_NE(art, nullptr);
  auto probe = [&](bool flat) {
    return test::drawAndProbe(kBlack, 1, 11, 10, [&](Graphics& gr) {
      if (flat) {
        gr.drawImageFlat(art, 0, 10, 10, 1, 1, 0, makeColour(9, 9, 9), 1);
      } else {
        gr.drawImage(art, 0, 10, 10);
      }
    });
  };
  EXPECT_TRUE(pixelNear(probe(false), 255, 0, 0, 255));
  g.replaceColour(art, kRed, makeColour(0, 200, 0));
  EXPECT_TRUE(pixelNear(probe(false), 0, 200, 0, 255));
  g.setImageCacheLimit(1);  // drops every decoded frame
  EXPECT_EQ(g.imageCacheBytes(), 0u);
  EXPECT_TRUE(pixelNear(probe(false), 0, 200, 0, 255));
  EXPECT_TRUE(pixelNear(probe(true), 9, 9, 9, 255));
  g.setImageCacheLimit(256u << 20);
  g.setContentDir("");
}

// The fixture's art folder as the content, nothing of any art decoded yet.
void useFixtureArtFromNothing(const test::TempFolder& dir) {
  writeArtFixture(dir);
  Graphics& g = gfx();
  g.setContentDir(dir.path().string());
  g.setImageCacheLimit(1);
  g.setImageCacheLimit(256u << 20);
}

// Frame 0's box lands at (x + 1, y) to (x + 3, y + 2), right and bottom
// exclusive: a draw whose box ends at or starts beyond an edge of the target
// changes nothing, and its art is not decoded for it.
TEST(GraphicsArt, ArtDrawnWhollyOutsideTheTargetIsNotDecoded) {
  test::TempFolder dir;
  Graphics& g = gfx();
  useFixtureArtFromNothing(dir);
  const ImageRef art = g.art("sprFixture");
  ASSERT_NE(art, nullptr);
  SurfaceRef s = filledSurface(32, 32, kBlack, 1);
  g.pushTarget(s);
  g.drawImage(art, 0, -3, 10);  // ends at the left edge
  g.drawImage(art, 0, 31, 10);  // starts at the right edge
  g.drawImage(art, 0, 10, -2);  // ends at the top edge
  g.drawImage(art, 0, 10, 32);  // starts at the bottom edge
  g.drawImagePart(art, 0, 0, 0, 6, 5, -5, 10, 1, 1, kWhite, 1);
  EXPECT_EQ(g.imageCacheBytes(), 0u);
  g.drawImage(art, 0, -2, 30);  // its last column on column 0, first row on row 30
  g.popTarget();
  EXPECT_GT(g.imageCacheBytes(), 0u);
  EXPECT_TRUE(pixelNear(g.readPixel(s, 0, 30), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(g.readPixel(s, 0, 31), 255, 0, 0, 255));
  for (const auto& [x, y] : {std::pair{0, 10}, {31, 10}, {10, 0}, {10, 31}, {1, 10}}) {
    EXPECT_TRUE(pixelNear(g.readPixel(s, x, y), 0, 0, 0, 255)) << x << "," << y;
  }
  g.setContentDir("");
}

// Once its texture holds a frame's colours, only its opacities stay on the
// CPU: the cache counts them and the texture, and hit tests still work.
TEST(GraphicsArt, ADrawnFrameKeepsOnlyItsOpacitiesBesideItsTexture) {
  test::TempFolder dir;
  Graphics& g = gfx();
  useFixtureArtFromNothing(dir);
  const ImageRef art = g.art("sprFixture");
  ASSERT_NE(art, nullptr);
  constexpr std::size_t kPixels = 2 * 2;  // frame 0's stored box
  EXPECT_TRUE(art->opaqueAt(0, 4, 2));
  EXPECT_EQ(g.imageCacheBytes(), kPixels * 4);  // decoded: RGBA
  EXPECT_TRUE(pixelNear(test::imagePixel(art, 1, 0), 255, 0, 0, 255));
  EXPECT_EQ(g.imageCacheBytes(), kPixels * 4 + kPixels);  // texture and opacities
  EXPECT_TRUE(art->opaqueAt(0, 4, 2));
  EXPECT_FALSE(art->opaqueAt(0, 2, 2));
  const Rgba flat = test::drawAndProbe(kBlack, 1, 11, 10, [&](Graphics& gr) {
    gr.drawImageFlat(art, 0, 10, 10, 1, 1, 0, makeColour(9, 9, 9), 1);
  });
  EXPECT_TRUE(pixelNear(flat, 9, 9, 9, 255));
  EXPECT_EQ(g.imageCacheBytes(), 2 * kPixels * 4 + kPixels);  // and the white mask
  EXPECT_TRUE(pixelNear(test::imagePixel(art, 2, 1), 255, 0, 0, 255));
  g.setContentDir("");
}

// Frames decoded ahead together: the readable ones are decoded (each once),
// a broken file is a frame that draws nothing, and drawing then reads no file.
TEST(GraphicsArt, PreparedFramesAreDecodedTogether) {
  test::TempFolder dir;
  Graphics& g = gfx();
  useFixtureArtFromNothing(dir);
  const ImageRef art = g.art("sprFixture");
  const ImageRef broken = g.art("sprBroken");
  ASSERT_TRUE(art && broken);
  const ArtFrame frames[] = {{art, 0}, {art, 2}, {art, 0}, {broken, 0}, {art, 1}, {art, 7}};
  g.prepareFrames(frames);
  EXPECT_EQ(g.imageCacheBytes(), (2 * 2 + 1 * 1) * 4u);  // frames 0 and 2 as RGBA
  std::filesystem::remove_all(dir.path() / "art" / "sprFixture");
  EXPECT_TRUE(pixelNear(test::imagePixel(art, 1, 0), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(test::imagePixel(broken, 0, 0), 0, 0, 0, 255));
  g.setContentDir("");
}

// Frames decoded in the background: a frame asked for waits for all of them,
// the others are then decoded too, a frame being decoded is not read again
// by prepareFrames, and a broken file is a frame that draws nothing.
TEST(GraphicsArt, PrefetchedFramesAreTakenWhenOneIsNeeded) {
  test::TempFolder dir;
  Graphics& g = gfx();
  useFixtureArtFromNothing(dir);
  const ImageRef art = g.art("sprFixture");
  const ImageRef broken = g.art("sprBroken");
  ASSERT_TRUE(art && broken);
  const ArtFrame frames[] = {{art, 0}, {art, 2}, {broken, 0}, {art, 0}};
  g.prefetchFrames(frames);
  g.prepareFrames(frames);
  EXPECT_EQ(g.imageCacheBytes(), 0u);  // still in the background
  EXPECT_TRUE(art->opaqueAt(0, 4, 2));
  EXPECT_EQ(g.imageCacheBytes(), (2 * 2 + 1 * 1) * 4u);  // frames 0 and 2 as RGBA
  std::filesystem::remove_all(dir.path() / "art" / "sprFixture");
  EXPECT_TRUE(pixelNear(test::imagePixel(art, 2, 1), 255, 0, 0, 255));
  EXPECT_FALSE(broken->opaqueAt(0, 1, 1));
  EXPECT_TRUE(pixelNear(test::imagePixel(broken, 0, 0), 0, 0, 0, 255));
  g.setContentDir("");
}

TEST(GraphicsArt, MissingAndBrokenArtDrawNothing) {
  test::TempFolder dir;
  writeArtFixture(dir);
  Graphics& g = gfx();
  g.setContentDir(dir.path().string());
  EXPECT_EQ(g.art("sprNoSuchImage"), nullptr);
  EXPECT_EQ(g.art("sprBad"), nullptr);
  const ImageRef broken = g.art("sprBroken");
  ASSERT_NE(broken, nullptr);
  EXPECT_FALSE(broken->opaqueAt(0, 1, 1));
  EXPECT_FALSE(broken->opaqueAt(1, 1, 1));  // frame file missing
  const Rgba px = test::drawAndProbe(kBlack, 1, 1, 1, [&](Graphics& gr) {
    gr.drawImage(broken, 0, 0, 0);
    gr.drawImage(broken, 1, 0, 0);
    gr.drawImage(nullptr, 0, 0, 0);
  });
  EXPECT_TRUE(pixelNear(px, 0, 0, 0, 255));
  g.setContentDir("");
}

TEST(GraphicsArt, DecodedFramesStayWithinTheCacheLimit) {
  test::TempFolder dir;
  Graphics& g = gfx();
  constexpr int kFrames = 40;
  std::string index = "frames " + std::to_string(kFrames) + "\nsize 64 64\norigin 0 0\n";
  SurfaceRef full = filledSurface(64, 64, kRed, 1);
  for (int i = 0; i < kFrames; ++i) {
    index += "frame " + std::to_string(i) + " 0 0 64 64\n";
    ASSERT_TRUE(g.saveSurfacePng(full, 0, 0, 64, 64,
                                 dir.file("art/sprMany/" + std::to_string(i) + ".png")));
  }
  dir.write("art/sprMany.txt", index);
  g.setContentDir(dir.path().string());
  const ImageRef many = g.art("sprMany");
  ASSERT_NE(many, nullptr);
  constexpr std::size_t kFrameBytes = 64 * 64 * 4 * 2;  // pixels and texture
  g.setImageCacheLimit(5 * kFrameBytes);
  const std::size_t before = g.imageCacheBytes();
  for (int i = 0; i < kFrames; ++i) {
    const Rgba px =
        test::drawAndProbe(kBlack, 1, 20, 20, [&](Graphics& gr) { gr.drawImage(many, i, 0, 0); });
    EXPECT_TRUE(pixelNear(px, 255, 0, 0, 255)) << i;
    EXPECT_LE(g.imageCacheBytes(), 5 * kFrameBytes + before);
  }
  // An evicted frame decodes again on its next use.
  EXPECT_TRUE(many->opaqueAt(0, 5, 5));
  g.setImageCacheLimit(256u << 20);
  g.setContentDir("");
}

TEST(GraphicsArt, IndexParsing) {
  ArtIndex index;
  std::string error;
  ASSERT_TRUE(parseArtIndex("frames 2\nsize 10 8\norigin 5 4\nframe 1 8 6 5 5\n", index, error));
  EXPECT_EQ(index.boxes[0].width, 0);
  EXPECT_EQ(index.boxes[1].left, 8);
  EXPECT_EQ(index.boxes[1].width, 2);  // cut to the frame
  EXPECT_EQ(index.boxes[1].height, 2);
  for (const char* bad : {"", "size 4 4\n", "frames 1\nsize 4 4\nframe 3 0 0 1 1\n",
                          "frames 1\nframe 0 0 0 1 1\nsize 4 4\n", "frames -1\nsize 1 1\n"}) {
    EXPECT_FALSE(parseArtIndex(bad, index, error)) << bad;
  }
}

}  // namespace
}  // namespace tv
