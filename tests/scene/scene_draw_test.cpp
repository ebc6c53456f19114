// What the scene draws: the background in its band, the glowing covers, the
// copies drawn only over drawn pixels, the split and zoomed views of the
// holder, and the holder reloads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "scene/history_slots.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_copies.hpp"
#include "scene/scene_fixture.hpp"
#include "selection/kind_names.hpp"
#include "support/graphics_probe.hpp"
#include "support/temp_folder.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::testing {
namespace {

using test::pixelNear;

// A well-formed picture name: the Allfusions folder, 32 lower-case hex digits and .png.
// isPictureName refuses upper-case digits.
const std::string kPicture = "Allfusions/0123456789abcdef0123456789abcdef.png";

// Pictures written into folder_ are loaded back by the same relative name, because the fixture
// makes folder_ the picture folder.
class SceneDrawTest : public SceneFixture {
 protected:
  SceneDrawTest() {
    // Made up front, since writePicture saves straight into this subfolder.
    std::filesystem::create_directories(folder_.path() / "Allfusions");
    setPictureFolder(folder_.path().string());
  }
  // The order matters: the clear picture is written and loaded into every holder while the picture
  // folder still points at folder_, and only then is the setting put back. folder_ itself goes
  // after this body has ended.
  ~SceneDrawTest() override {
    // Holders are shared art: leave them transparent again.
    writePicture("Allfusions/ffffffffffffffffffffffffffffffff.png", false);
    for (const char* holder : kHolderImages) {
      reloadHolder(holder, "Allfusions/ffffffffffffffffffffffffffffffff.png");
    }
    setPictureFolder("");
  }

  // A 512 x 512 picture: red top half, blue bottom half (or all clear).
  void writePicture(const std::string& name, bool coloured = true) {
    // Drawing goes to an offscreen surface, and each pushTarget needs its popTarget or later
    // drawing would land on it as well. Clearing at opacity 0 is what makes the uncoloured picture
    // fully transparent.
    SurfaceRef s = gfx().createSurface(512, 512);
    gfx().pushTarget(s);
    gfx().clear(kBlack, 0);
    if (coloured) {
      // Rectangle corners are inclusive: rows 0 to 255 are red and rows 256 to 511 blue, with no
      // gap or overlap at the middle.
      gfx().drawRect(0, 0, 511, 255, makeColour(255, 0, 0), 1);
      gfx().drawRect(0, 256, 511, 511, makeColour(0, 0, 255), 1);
    }
    gfx().popTarget();
    // ASSERT_TRUE returns from this helper only, so after a failed save the calling test still
    // runs on and its reload checks fail too.
    ASSERT_TRUE(gfx().saveSurfacePng(s, 0, 0, 512, 512, (folder_.path() / name).string()));
  }

  // A transparent surface with an opaque green square at (0, 0) to (255, 255).
  SurfaceRef greenSquare() {
    SurfaceRef s = gfx().createSurface(768, 768);
    gfx().pushTarget(s);
    gfx().clear(kBlack, 0);
    gfx().drawRect(0, 0, 255, 255, makeColour(0, 255, 0), 1);
    gfx().popTarget();
    return s;
  }

  // The null surface stands for the screen itself.
  Rgba screenAt(int x, int y) { return gfx().readPixel(nullptr, x, y); }

  test::TempFolder folder_;  // the working folder while the test runs
};

TEST_F(SceneDrawTest, ShownSceneDrawsItsBackgroundInsideItsBandOnly) {
  // A frame run before any scene is shown gives the colour to expect wherever the background must
  // not draw.
  runtime_.runFrame();
  const Rgba clearColour = screenAt(20, 400);

  showScene("sprPellorBack01");
  runtime_.runFrame();
  runtime_.runFrame();
  // The art is drawn alone on its own surface as the reference, so the test needs no fixed colours
  // from the image.
  ImageRef art = gfx().art("sprPellorBack01");
  SurfaceRef alone = gfx().createSurface(art->width(), art->height());
  gfx().pushTarget(alone);
  gfx().clear(kBlack, 0);
  gfx().drawImage(art, 0, 0, 0);
  gfx().popTarget();
  // The band starts at y 304, so screen row 310 is compared with art row 6. The steps of 37 and 53
  // sample the image instead of reading every pixel.
  for (int y = 310; y < 304 + art->height(); y += 37) {
    for (int x = 5; x < 768; x += 53) {
      const Rgba want = gfx().readPixel(alone, x, y - 304);
      ASSERT_TRUE(pixelNear(screenAt(x, y), want.r, want.g, want.b)) << x << "," << y;
    }
  }
  // Row 290 lies 14 pixels above the band, so it must still show the colour from before the scene.
  const Rgba above = screenAt(20, 290);
  EXPECT_TRUE(pixelNear(above, clearColour.r, clearColour.g, clearColour.b, clearColour.a));

  // The hidden scene draws nothing.
  replaceBackgroundScene(runtime_, "", false);
  runtime_.runFrame();
  runtime_.runFrame();
  const Rgba hidden = screenAt(20, 400);
  EXPECT_TRUE(pixelNear(hidden, clearColour.r, clearColour.g, clearColour.b, clearColour.a));
}

TEST_F(SceneDrawTest, GlowingCoversAddASecondPass) {
  for (const char* cover : {"sprYandrelBackCover", "sprBackQuorbEffect"}) {
    SCOPED_TRACE(cover);
    Object* part = runtime_.create(kinds::objBackPart1, 0, 0);
    part->sprite = gfx().art(cover);
    // Draws the same part either through its kind's own draw step or plainly with drawSelf, and
    // returns the summed colour. The surface starts opaque black, so all brightness comes from the
    // cover.
    auto brightness = [&](bool ownDraw) {
      SurfaceRef s = gfx().createSurface(768, 660);
      gfx().pushTarget(s);
      gfx().clear(kBlack, 1);
      if (ownDraw) {
        runtime_.drawObject(*part);
      } else {
        part->drawSelf();
      }
      gfx().popTarget();
      long sum = 0;
      // At most the sum is 768 x 660 x 765 = 387763200, and three times that still fits a 32-bit
      // long.
      for (const Rgba& p : gfx().readRegion(s, 0, 0, 768, 660)) sum += p.r + p.g + p.b;
      return sum;
    };
    // The kind's own drawing must be more than one and a half times as bright, so a plain sum of
    // 1000 needs over 1500. A single pass would give equal sums.
    EXPECT_GT(brightness(true), brightness(false) * 3 / 2);
    part->destroy();
  }
}

TEST_F(SceneDrawTest, HolderReloadTakesOnlyAPictureThatIsThere) {
  writePicture(kPicture);
  // The four refusals differ: an empty name, a path that climbs out of the folder, an absolute
  // path, and a well-formed name with no file behind it.
  EXPECT_FALSE(reloadHolder("sprFspriteHold2", ""));
  EXPECT_FALSE(reloadHolder("sprFspriteHold2", "Allfusions/../../../etc/passwd"));
  EXPECT_FALSE(reloadHolder("sprFspriteHold2", "/tmp/x.png"));
  EXPECT_FALSE(reloadHolder("sprFspriteHold2", "Allfusions/00000000000000000000000000000000.png"));
  // The handle is fetched once, and the reload replaces the image behind it, so the later checks
  // see the new picture without fetching it again.
  ImageRef hold = gfx().art("sprFspriteHold2");
  EXPECT_FALSE(hold->opaqueAt(0, 10, 10));  // still the transparent start
  EXPECT_TRUE(reloadHolder("sprFspriteHold2", kPicture));
  EXPECT_TRUE(hold->opaqueAt(0, 10, 10));
  EXPECT_FALSE(reloadHolder("sprFspriteHold2", ""));
  EXPECT_TRUE(hold->opaqueAt(0, 10, 10));  // an empty name keeps the picture
  EXPECT_TRUE(isPictureName("Other/nolicencedchars.png"));
  EXPECT_FALSE(isPictureName("Allfusions/0123456789ABCDEF0123456789abcdef.png"));
}

TEST_F(SceneDrawTest, HistoryPairChangeReloadsTheHoldersAndKeepsThemWithoutAFile) {
  runtime_.registerKind<PairRunner>(kinds::objGLOBALS);
  registerPlainKinds(runtime_, {kinds::objMakeIcon1, kinds::objIconL, kinds::objIconR});
  auto* caller = runtime_.create<PairRunner>(kinds::objGLOBALS, 0, 0);
  // Only the picture of (1, 2) at level 0 exists on disk, so the second pick finds no file.
  writePicture(pictureName(1, 2, 0));
  ImageRef hold0 = gfx().art("sprFspriteHold0"), hold2 = gfx().art("sprFspriteHold2");
  ImageRef current = gfx().art("sprFspriteHold");
  script47(*caller, 1, 2);
  EXPECT_TRUE(hold0->opaqueAt(0, 10, 10));
  EXPECT_TRUE(current->opaqueAt(0, 10, 10));
  // After one pick slot 1 has no pair yet, so its holder, sprFspriteHold2, is still transparent.
  EXPECT_FALSE(hold2->opaqueAt(0, 10, 10));
  // No picture of (3, 4): slot 0's holders keep (1, 2), which moved to slot 2.
  script47(*caller, 3, 4);
  // The slot takes the new pair's name even though its picture could not be loaded, so name and
  // holder can disagree until a file is found.
  EXPECT_EQ(global.char_[0], pictureName(3, 4, 0));
  EXPECT_TRUE(hold0->opaqueAt(0, 10, 10));
  EXPECT_TRUE(current->opaqueAt(0, 10, 10));
  EXPECT_TRUE(hold2->opaqueAt(0, 10, 10));
  // A name from outside that is not a picture's is refused.
  global.char_[0] = "../../outside.png";
  EXPECT_FALSE(reloadHolder("sprFspriteHold0", global.char_[0]));
  EXPECT_TRUE(hold0->opaqueAt(0, 10, 10));
}

TEST_F(SceneDrawTest, SplitPictureStandsInTwoHalvesApart) {
  writePicture(kPicture);
  ASSERT_TRUE(reloadHolder("sprFspriteHold", kPicture));
  runtime_.create(kinds::objSplitChar, 150, 504);
  runtime_.runFrame();
  // Top half at (90, 344), bottom half at (210, 664), both 512 x 256.
  EXPECT_TRUE(pixelNear(screenAt(95, 350), 255, 0, 0));
  // The top half ends at (602, 600), so this point lies 4 pixels inside its far corner.
  EXPECT_TRUE(pixelNear(screenAt(598, 596), 255, 0, 0));
  // Row 630 falls in the gap between the top half's end at 600 and the bottom half's start at 664.
  EXPECT_FALSE(pixelNear(screenAt(95, 630), 255, 0, 0));
  EXPECT_TRUE(pixelNear(screenAt(215, 670), 0, 0, 255));
  // The bottom half ends at (722, 920), again 4 pixels beyond this point, while x 205 in the next
  // check is just left of its start at 210.
  EXPECT_TRUE(pixelNear(screenAt(718, 916), 0, 0, 255));
  EXPECT_FALSE(pixelNear(screenAt(205, 670), 0, 0, 255));
}

TEST_F(SceneDrawTest, ZoomShowsTheHeadAreaTwiceEnlarged) {
  writePicture(kPicture);
  ASSERT_TRUE(reloadHolder("sprFspriteHold", kPicture));
  // Columns 7 and 8 of the right row give the head's place in half picture pixels, hence the
  // doubling in the sum below.
  global.vrn.set(kRightRow, 7, 70);
  global.vrn.set(kRightRow, 8, 80);
  // The area from (2 x 70 - 100, 2 x 80 - 100) = (40, 60) drawn at (140, 294)
  // at scale 2: holder row 256, where blue starts, lands at y 294 + 2 x 196.
  runtime_.create(kinds::objOrskZoomSprite, 200, 454);
  runtime_.runFrame();
  EXPECT_TRUE(pixelNear(screenAt(145, 300), 255, 0, 0));
  // The colour changes at y 294 + 392 = 686. Row 680 shows holder row 60 + 386 / 2 = 253, still
  // red, and row 692 shows row 259, already blue.
  EXPECT_TRUE(pixelNear(screenAt(145, 680), 255, 0, 0));
  EXPECT_TRUE(pixelNear(screenAt(145, 692), 0, 0, 255));
  EXPECT_TRUE(pixelNear(screenAt(145, 800), 0, 0, 255));
  // The view's lower edge lies between rows 800 and 812, and its left edge at x 140 leaves x 134
  // outside.
  EXPECT_FALSE(pixelNear(screenAt(145, 812), 0, 0, 255));
  EXPECT_FALSE(pixelNear(screenAt(134, 300), 255, 0, 0));
}

TEST_F(SceneDrawTest, CopiesDrawOnlyOverDrawnPixels) {
  writePicture(kPicture);
  ASSERT_TRUE(reloadHolder("sprFspriteHold2", kPicture));
  ASSERT_TRUE(reloadHolder("sprFspriteHold0", kPicture));
  // The copy is moved to the origin so that its picture overlaps the green square; an unplaced
  // copy 2 is parked far off to the right.
  Object& copy2 = one(kinds::objFinalSprite2);
  copy2.sprite = gfx().art("sprFspriteHold2");
  copy2.x = copy2.y = 0;
  SurfaceRef s = greenSquare();
  gfx().pushTarget(s);
  runtime_.drawObject(copy2);
  gfx().popTarget();
  EXPECT_TRUE(pixelNear(gfx().readPixel(s, 100, 100), 255, 0, 0));
  // The picture covers this point too, but the target was clear there, so the copy must leave it
  // clear.
  EXPECT_EQ(gfx().readPixel(s, 400, 100).a, 0);

  // Slot 0 is masked and tinted only on sprBack2.
  Object& copy0 = one(kinds::objFinalSprite0);
  copy0.x = copy0.y = 0;
  // Every draw gets a fresh square, because the one before has already been painted over.
  s = greenSquare();
  gfx().pushTarget(s);
  runtime_.drawObject(copy0);
  gfx().popTarget();
  // With no masking scene shown, copy 0 paints red outside the square as well.
  EXPECT_TRUE(pixelNear(gfx().readPixel(s, 400, 100), 255, 0, 0));

  showScene("sprBack2");
  copy0.x = copy0.y = 0;  // the new scene parked it
  s = greenSquare();
  gfx().pushTarget(s);
  runtime_.drawObject(copy0);
  gfx().popTarget();
  EXPECT_EQ(gfx().readPixel(s, 400, 100).a, 0);
  const Rgba over = gfx().readPixel(s, 100, 100);
  // Red tinted (0, 190, 0) is black, at opacity 0.4 over green: 255 x 0.6.
  EXPECT_TRUE(pixelNear(over, 0, 153, 0));
}

TEST_F(SceneDrawTest, MadeCopiesShowOnScreenButHaveNoDrawStepOfTheirOwn) {
  writePicture(kPicture);
  ASSERT_TRUE(reloadHolder("sprFspriteHold4", kPicture));
  showScene("sprTornyOPBack01");
  runtime_.runFrame();
  Object* copy4 = runtime_.first(kinds::objFinalSprite4);
  ASSERT_NE(copy4, nullptr);
  // The copy has no draw step, so the red pixels read from the screen below must be drawn on its
  // behalf by something else in the frame.
  EXPECT_FALSE(copy4->hasDraw());
  // Mirrored: the 179-unit copy stands to the left of its x (210).
  EXPECT_TRUE(pixelNear(screenAt(205, 410), 255, 0, 0));
  // 512 x 0.35 is about 179, so the copy spans x 31 to 210, and 35 and 205 lie just inside its two
  // ends. Row 410 is 6 below its top, well within the red half.
  EXPECT_TRUE(pixelNear(screenAt(35, 410), 255, 0, 0));
  SurfaceRef s = gfx().createSurface(768, 768);
  gfx().pushTarget(s);
  gfx().clear(kBlack, 0);
  runtime_.drawObject(*copy4);
  gfx().popTarget();
  // Drawing the copy by itself leaves the same point clear, although the screen showed red there.
  EXPECT_EQ(gfx().readPixel(s, 205, 410).a, 0);
}

}  // namespace
}  // namespace tv::testing
