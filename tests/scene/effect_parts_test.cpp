// The effect pieces on their own: the aura rings and their copies, the cyan
// fade step, the growth of the front and back auras, where the lightning and
// the sequence controller stand, and that no silhouette or cover ever draws
// an image a rebuild has freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "core/composer.hpp"
#include "core/depths.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "platform/pixels.hpp"
#include "scene/kind_names.hpp"
#include "scene/lasting_effects.hpp"
#include "scene/picture_snapshot.hpp"
#include "scene/reveal.hpp"
#include "scene/scene_fixture.hpp"
#include "scene/sequence_parts.hpp"
#include "scene/sequences.hpp"
#include "support/temp_folder.hpp"

namespace tv::testing {
namespace {

// The cases fit twelve copies for each whole 2 units of reach: 19 holds nine such steps, so 108,
// and 1 holds none. Twelve is four straight offsets plus four diagonal ones drawn twice.
TEST(AuraRings, CopiesPerReach) {
  const struct {
    double reach;
    int copies;
  } cases[] = {{14, 84}, {19, 108}, {10, 60}, {2, 12}, {1, 0}};
  for (const auto& c : cases) EXPECT_EQ(auraRingCopies(c.reach), c.copies) << c.reach;
}

// A one-pixel source at (0, 0): each ring puts copies at its offsets at the
// ring's opacity, the outer ring faintest, the diagonals twice, none at 0.
TEST(AuraRings, RingsStandAtTheirOffsetsWithRisingOpacity) {
  gfx();
  SurfaceRef dot = gfx().createSurface(1, 1);
  gfx().pushTarget(dot);
  gfx().clear(kWhite, 1);
  gfx().popTarget();
  const ImageRef source = imageOfRegion(dot, 1, 1, false, 0, 0);
  ASSERT_TRUE(source);
  // Reach 10 puts rings at offsets 10, 8, 6, 4 and 2. Copies at negative offsets fall off this
  // surface, so the checks read only the quadrant with positive ones.
  const SurfaceRef rings = drawAuraRings(source, {10, 0.06, 0.1, kWhite}, 32, 32);
  ASSERT_TRUE(rings);
  EXPECT_EQ(gfx().readPixel(rings, 0, 0).a, 0) << "no copy at offset 0";
  // With a source of one pixel no two rings overlap at the places read here, so each value is the
  // opacity of a single ring: (10, 10) on the outermost, (2, 2) on the innermost.
  const int outer = gfx().readPixel(rings, 10, 10).a;
  const int inner = gfx().readPixel(rings, 2, 2).a;
  EXPECT_GT(outer, 0);
  EXPECT_GT(inner, outer) << "later rings are more opaque";
  const int straight = gfx().readPixel(rings, 10, 0).a;
  EXPECT_GT(straight, 0);
  EXPECT_GT(outer, straight) << "the diagonal offsets are drawn twice";
  EXPECT_EQ(gfx().readPixel(rings, 3, 3).a, 0) << "odd offsets stay clear at an even reach";
}

// The rings for flat drawing, worked out on the CPU, against the rings drawn
// on the GPU: the same opacities to within rounding, at every reach in use.
TEST(AuraRings, FlatRingsMatchTheDrawnRings) {
  gfx();
  PictureSnapshot shot;
  shot.pixels.width = 60;
  shot.pixels.height = 80;
  shot.pixels.rgba.assign(60 * 80 * 4, 0);
  // The test picture is an ellipse around (30, 40) with half axes 22 and 34. It covers columns 8
  // to 52 and rows 6 to 74, which leaves a clear margin for the crop below to remove.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 60; ++x) {
      const double dx = (x - 30) / 22.0, dy = (y - 40) / 34.0;
      if (dx * dx + dy * dy > 1) continue;
      std::uint8_t* p = &shot.pixels.rgba[(static_cast<std::size_t>(y) * 60 + x) * 4];
      p[0] = static_cast<std::uint8_t>(4 * x);
      p[1] = 200;
      p[2] = static_cast<std::uint8_t>(3 * y);
      // The right half is only partly opaque, so the comparison also covers sources whose own
      // opacity scales that of the rings.
      p[3] = x < 30 ? 255 : 160;
    }
  }
  shot.xorigin = -20;  // the picture's top-left stands 20 units right and down
  shot.yorigin = -20;
  const ImageRef source = gfx().imageFromPixels(shot.pixels, shot.xorigin, shot.yorigin);
  ASSERT_TRUE(source);
  // The same snapshot holding only the part with any opacity.
  PictureSnapshot part = shot;
  const PixelBox box = opaqueBoxOf(shot.pixels.rgba.data(), 60, 80);
  part.pixels = cropPixels(shot.pixels, box);
  // The crop's place within the whole picture goes along with it, while the origin stays that of
  // the whole. Without left and top the rings of the part would be shifted by the removed margin.
  part.left = box.left, part.top = box.top;
  // If the crop removed nothing, comparing part and whole further down would prove nothing.
  ASSERT_LT(part.pixels.width, 60);
  auto drawnFlat = [](const ImageRef& image) {
    SurfaceRef back = gfx().createSurface(100, 130);
    gfx().pushTarget(back);
    // Starting from opacity 0 means that whatever is read back comes from the image alone.
    gfx().clear(kBlack, 0);
    gfx().setBlend(BlendMode::Normal);
    gfx().drawImage(image, 0, 0, 0);
    gfx().popTarget();
    return gfx().readRegion(back, 0, 0, 100, 130);
  };
  for (double reach : {2.0, 10.0, 14.0, 19.0}) {
    SCOPED_TRACE(reach);
    // At reach 10 this gives an opacity of 0.06, as in the test above; the short reach 2 has a
    // single ring and a strong one.
    const AuraRings rings{reach, reach == 2 ? 0.85 : 0.6 / reach, 0.1, makeColourHsv(46, 145, 255)};
    const SurfaceRef drawn = drawAuraRings(source, rings, 120, 140);
    // Both ways describe a 120 by 140 surface, but the flat image holds only its 100 by 130
    // region, hence the width check. Even at reach 19 the rings fit in it: drawn 20 units in, the
    // ellipse spans columns 28 to 72, so its copies stay within 9 to 91.
    const ImageRef flat = flatAuraRings(shot, rings, {120, 140, 100, 130, 0, 0});
    ASSERT_TRUE(drawn && flat);
    ASSERT_EQ(flat->width(), 100);
    const std::vector<Rgba> want = gfx().readRegion(drawn, 0, 0, 100, 130);
    const std::vector<Rgba> got = drawnFlat(flat);
    const std::vector<Rgba> fromPart =
        drawnFlat(flatAuraRings(part, rings, {120, 140, 100, 130, 0, 0}));
    EXPECT_TRUE(std::equal(got.begin(), got.end(), fromPart.begin(), [](Rgba a, Rgba b) {
      return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    })) << "a part of the snapshot gives the rings of the whole";
    // Only opacity is compared with the GPU's result. Each of up to 108 layered copies may round
    // differently, so a difference of 6 out of 255 is allowed.
    int worst = 0, covered = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      worst = std::max(worst, std::abs(want[i].a - got[i].a));
      covered += want[i].a > 0 ? 1 : 0;
    }
    // Two empty results would agree perfectly, so enough pixels must be covered. The ellipse alone
    // has about 2350 (pi * 22 * 34).
    EXPECT_GT(covered, 2000);
    EXPECT_LE(worst, 6);
  }
}

// Asking for more than the surface holds is no error: 100 by 100 of a 40 by 30 surface gives 40 by
// 30. A caller must expect a null image when either side is 0.
TEST(AuraRings, RegionsAreCutAtTheSurfaceEdge) {
  gfx();
  SurfaceRef s = gfx().createSurface(40, 30);
  const ImageRef cut = imageOfRegion(s, 100, 100, false, 0, 0);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width(), 40);
  EXPECT_EQ(cut->height(), 30);
  EXPECT_FALSE(imageOfRegion(s, 0, 20, false, 0, 0)) << "an empty region makes no image";
}

// The step is 6 divided by the rate, so the fade takes the same time at any frame rate: 6 / 60 =
// 0.1 and 6 / 15 = 0.4. A measured rate of zero or below is replaced by the second argument, here
// 30, which gives 0.2.
TEST(BlueCharFade, StepFollowsTheMeasuredRateAndFallsBackToTheScreensOwn) {
  const struct {
    double measured;
    double step;
  } cases[] = {{30, 0.2}, {60, 0.1}, {15, 0.4}, {0, 0.2}, {-4, 0.2}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(blueCharFadeStep(c.measured, 30), c.step);
}

class PartsTest : public SceneFixture {
 protected:
  // Throwing on a refused creation fails the one test that asked, and no caller has to check for
  // null. The runtime can still destroy the object, so the reference must not be used after that.
  Object& make(std::string_view kind) {
    Object* o = runtime_.create(kind, 300, 600);
    if (!o) throw std::runtime_error("not made");
    return *o;
  }
  // Calls the step handler directly instead of running frames, so the number of steps is exact and
  // no alarm, end step or drawing comes in between.
  static void steps(Object& o, int n) {
    for (int i = 0; i < n; ++i) o.onStep();
  }
};

TEST_F(PartsTest, LevelOneBackAuraPassesItsTargetAfterThreeSteps) {
  // A cast to a reference throws if the kind is registered with another type, so a wrong type
  // fails the test.
  auto& back = dynamic_cast<GrowingAura&>(make(kinds::objZervBack));
  ASSERT_GT(back.my_xscale, 0);
  // my_xscale is the scale that the growth is measured in: at 1.0 times it the sprite is 1.8 * 3.2
  // = 5.76 body widths wide. The start is a fraction of it, 0.3 across and 0.1 down.
  EXPECT_NEAR(back.my_xscale * back.sprite->width(), 1.8 * 3.2 * kBody[0], 1e-9);
  EXPECT_NEAR(back.image_xscale, 0.3 * back.my_xscale, 1e-12);
  EXPECT_NEAR(back.image_yscale, 0.1 * back.my_yscale, 1e-12);
  steps(back, 3);
  EXPECT_NEAR(back.image_xscale, 1.2 * back.my_xscale, 1e-9);
  steps(back, 5);
  EXPECT_NEAR(back.image_xscale, 1.2 * back.my_xscale, 1e-9) << "never grows past one step";
}

// Ten steps are run but growth stops after seven. The end values fit starts of 0.3 and 0.1 with
// 0.4 added per step: 0.3 + 2.8 = 3.1 and 0.1 + 2.8 = 2.9.
TEST_F(PartsTest, LevelTwoBackAuraGrowsSevenStepsInBothAxes) {
  auto& back = dynamic_cast<GrowingAura&>(make(kinds::objZerv2Back));
  steps(back, 10);
  EXPECT_NEAR(back.image_xscale, 3.1 * back.my_xscale, 1e-9);
  EXPECT_NEAR(back.image_yscale, 2.9 * back.my_yscale, 1e-9);
}

TEST_F(PartsTest, LevelThreeAurasHaveOneSizeForEveryPairAndFallFromTheirStart) {
  auto& first = dynamic_cast<GrowingAura&>(make(kinds::objZerv3Front));
  // The body box must change after the first aura is made and before the second, so that equal
  // sizes show that neither depends on it.
  global.cape.set(kRightRow, 0, 20);
  global.cape.set(kRightRow, 3, 300);
  auto& second = dynamic_cast<GrowingAura&>(make(kinds::objZerv3Front));
  first.fade = kFalling;
  steps(first, 12);
  steps(second, 12);
  EXPECT_DOUBLE_EQ(first.image_xscale, second.image_xscale);
  EXPECT_DOUBLE_EQ(first.image_yscale, second.image_yscale);
  EXPECT_GE(first.image_xscale, 3.2);
  // Opacity starts at 3 and loses 0.05 a step, so it is 2.4 after twelve steps and needs forty to
  // come down to 1.
  EXPECT_NEAR(first.image_alpha, 3 - 12 * 0.05, 1e-9);
  EXPECT_DOUBLE_EQ(second.image_alpha, 3) << "only a falling aura fades";
}

// With an empty box the start size is 0, and a step taken as a share of it would stay 0 for good.
// The upper bound shows that growth still ends shortly after 3.2.
TEST_F(PartsTest, LevelTwoFrontAuraGrowsByItsFixedStepEvenOnAnEmptyBodyBox) {
  global.cape.set(kRightRow, 0, 0);
  global.cape.set(kRightRow, 3, 0);
  auto& front = dynamic_cast<GrowingAura&>(make(kinds::objZerv2Front));
  EXPECT_EQ(front.image_xscale, 0);
  steps(front, 20);
  EXPECT_GE(front.image_xscale, 3.2);
  EXPECT_LT(front.image_xscale, 3.5);
}

TEST_F(PartsTest, LightningStandsFromTheBodyBoxOnThePicture) {
  // The dimming layer by its existence only.
  if (!runtime_.isRegistered(kinds::objOverlay)) runtime_.registerKind<Object>(kinds::objOverlay);
  const struct {
    std::string_view kind;
    double left, width;  // in body widths
  } cases[] = {{kinds::objZVLightning, 0.7, 4}, {kinds::objZerv3Lightning, 1.2, 6}};
  for (const auto& c : cases) {
    // kBody holds the body's width, left, top and height, in that order. The bolt starts a third
    // of the body height above its top and is three body heights tall.
    auto& bolt = dynamic_cast<LightningEffect&>(make(c.kind));
    EXPECT_DOUBLE_EQ(bolt.t_x, kBody[1] - c.left * kBody[0]) << c.kind;
    EXPECT_DOUBLE_EQ(bolt.t_y, kBody[2] - kBody[3] / 3) << c.kind;
    ASSERT_TRUE(bolt.sprite) << c.kind;
    EXPECT_NEAR(bolt.image_xscale * bolt.sprite->width(), c.width * kBody[0], 1e-9) << c.kind;
    EXPECT_NEAR(bolt.image_yscale * bolt.sprite->height(), 3 * kBody[3], 1e-9) << c.kind;
    // The picture moves only after the bolt is made, so the bolt has to work out its place again
    // in its end step. Offsets within the picture count double on the screen.
    picture_->x = 128;
    picture_->y = 256;
    bolt.onEndStep();
    EXPECT_DOUBLE_EQ(bolt.x, 128 + 2 * bolt.t_x) << c.kind;
    EXPECT_DOUBLE_EQ(bolt.y, 256 + 2 * bolt.t_y) << c.kind;
    EXPECT_EQ(bolt.depth, kDepthLightning.normal) << c.kind;
    runtime_.create(kinds::objOverlay, 0, 0);
    bolt.onEndStep();
    EXPECT_EQ(bolt.depth, kDepthLightning.underPopup) << c.kind;
    // The next kind is expected at its normal depth first, so the dimming layer must be gone
    // before the loop goes on.
    runtime_.destroyAll(kinds::objOverlay);
  }
}

TEST_F(PartsTest, ControllerStandsOnTheBottomCentreOfTheBody) {
  picture_->x = 128;
  picture_->y = 256;
  Object* c = runtime_.create(kinds::objAuraAnm02, 128, 256);
  ASSERT_TRUE(c && c->sprite);
  // The controller is created at the picture's corner and moves itself: half the body width from
  // its left edge and the full height from its top, both doubled for the screen.
  EXPECT_DOUBLE_EQ(c->x, 128 + 2 * (kBody[1] + kBody[0] / 2));
  EXPECT_DOUBLE_EQ(c->y, 256 + 2 * (kBody[2] + kBody[3]));
  EXPECT_NEAR(c->image_xscale * c->sprite->width(), 8 * kBody[0], 1e-9);
  EXPECT_NEAR(c->image_yscale * c->sprite->height(), 5 * kBody[3], 1e-9);
  for (std::string_view kind : {kinds::objSkipButton, kinds::objDarkOverlay, kinds::objWhiteChar}) {
    EXPECT_EQ(count(std::string(kind)), 1) << kind;
  }
  // The countdown to the moment the level changes; the runs of the whole program expect level 1
  // exactly 45 frames after the tap.
  EXPECT_EQ(c->alarm[0], 45);
}

// The real program on its main screen, one frame in.
struct MainProgram {
  // The order of these members matters: the graphics are up before the runtime is built, and the
  // runtime is destroyed before the temporary folder.
  Graphics& graphics = gfx();
  test::TempFolder folder;
  Runtime runtime;
  MainProgram() {
    setupProgram(runtime);
    runtime.startScreen("main");
    runtime.runFrame();
  }
};

// The real program: every silhouette and cover keeps the picture it was made
// with alive through rebuilds that free the composer's result, and draws it.
TEST(SharedPictures, EffectsOutliveTheRebuildsThatFreeTheirPicture) {
  MainProgram program;
  Runtime& runtime = program.runtime;
  Object* composer = runtime.first(kinds::objFinalSprite);
  ASSERT_TRUE(composer);
  for (std::string_view kind : {kinds::objYellowChar, kinds::objYellowCover, kinds::objWhiteChar,
                                kinds::objWhiteCharZerv3, kinds::objBlueCharCover}) {
    runtime.create(kind, composer->x, composer->y);
  }
  runtime.create(kinds::objAuraImg2, composer->x, composer->y);
  // A weak pointer, because a shared one would itself keep the picture alive and the check below
  // would pass whatever the effects do.
  std::weak_ptr<Image> first = composer->sprite;
  auto* globals = runtime.first<PairRunner>(kinds::objGLOBALS);
  ASSERT_TRUE(globals);
  // A same-character pair rebuilds without handing the silhouettes the new
  // picture; a shown pair rebuilds again.
  for (const auto& [left, right] : {std::pair{31, 31}, std::pair{5, 31}}) {
    globals->vorn1 = left;
    globals->vorn2 = right;
    // Setting the two fields changes nothing on screen by itself; this notice makes the globals
    // object act on them.
    runtime.notify(kinds::objGLOBALS, 0);
    runtime.runFrame();
  }
  EXPECT_FALSE(first.expired()) << "the first picture lives on while effects show it";
  for (std::string_view kind : {kinds::objWhiteChar, kinds::objWhiteCharZerv3}) {
    const Object* o = runtime.first(kind);
    ASSERT_TRUE(o) << kind;
    // Compares the image object itself, not its pixels: the silhouettes must still hold the very
    // picture they were made with.
    EXPECT_EQ(o->sprite, first.lock()) << kind;
  }
  runtime.destroyAll(kinds::objWhiteChar);
  runtime.destroyAll(kinds::objWhiteCharZerv3);
  runtime.destroyAll(kinds::objBlueCharCover);
  // The covers that remain now draw without the silhouettes. There is no expectation here; the
  // test passes if these frames run through.
  for (int i = 0; i < 30; ++i) runtime.runFrame();
}

// The region a snapshot holds a part of: the clear colour at opacity 0 around it.
Pixels wholeRegion(const PictureSnapshot& shot, Colour clear, int width, int height) {
  Pixels region{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    // The colour matters even at opacity 0, since the regions are compared in all four bytes.
    region.rgba.insert(region.rgba.end(), {static_cast<std::uint8_t>(colourRed(clear)),
                                           static_cast<std::uint8_t>(colourGreen(clear)),
                                           static_cast<std::uint8_t>(colourBlue(clear)), 0});
  }
  const Pixels& part = shot.pixels;
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const int rx = shot.left + x, ry = shot.top + y;
      // A part may reach past the region, even to negative places, and those pixels are dropped.
      if (rx < 0 || ry < 0 || rx >= width || ry >= height) continue;
      std::copy_n(&part.rgba[(static_cast<std::size_t>(y) * part.width + x) * 4], 4,
                  &region.rgba[(static_cast<std::size_t>(ry) * width + rx) * 4]);
    }
  }
  return region;
}

// The effects' snapshots of the picture, worked out on the CPU (only the part
// the picture reaches), against the picture drawn and read back, over pairs
// from the whole roster.
TEST(PictureSnapshots, WorkedOutAsDrawnForManyPairs) {
  MainProgram program;
  Runtime& runtime = program.runtime;
  auto* composer = runtime.first<objFinalSprite>(kinds::objFinalSprite);
  auto* globals = runtime.first<PairRunner>(kinds::objGLOBALS);
  ASSERT_TRUE(composer && globals);
  const int rows = static_cast<int>(global.mastarcharlist.size());
  int compared = 0;
  // Takes neighbouring roster rows, seven rows apart, and stops at 24 pairs. The i + 1 bound keeps
  // the right partner inside the list.
  for (int i = 0; i + 1 < rows && compared < 24; i += 7) {
    change_vornel(*globals, rosterRowOf(global.mastarcharlist[static_cast<std::size_t>(i)].second),
                  rosterRowOf(global.mastarcharlist[static_cast<std::size_t>(i + 1)].second));
    runtime.runFrame();
    // Pairs without a usable picture are skipped and not counted, which is why the end of the test
    // asks for at least ten real comparisons.
    if (global.badsprite != 0) continue;
    // The reveal's snapshot, and the auras' of the picture lowered by 200.
    const struct {
      double lowered;
      SnapshotSpec spec;
    } shots[] = {
        {0,
         {500, 500, makeColour(254, 255, 255), global.bw, global.bh, true, composer->x,
          composer->y}},
        {200,
         {static_cast<int>(global.bw + 100), static_cast<int>(global.bh + 100), kWhite,
          global.bw + 50, global.bh + 50, true, 0, 0}},
    };
    for (const auto& shot : shots) {
      // Both snapshots must see the same lowered picture. It is put back before the first
      // assertion, so the next one starts from the true position.
      composer->y += shot.lowered;
      const PictureSnapshot drawn = snapshotPixels(*composer, shot.spec);
      const PictureSnapshot worked = pictureSnapshot(*composer, shot.spec);
      composer->y -= shot.lowered;
      ASSERT_GT(drawn.pixels.width, 0);
      EXPECT_LE(worked.pixels.width, drawn.pixels.width);
      EXPECT_LE(worked.pixels.height, drawn.pixels.height);
      const Pixels region =
          wholeRegion(worked, shot.spec.clear, drawn.pixels.width, drawn.pixels.height);
      // Unlike the rings, the snapshot must match the drawn one byte for byte, including the
      // colour of fully clear pixels.
      EXPECT_TRUE(region.rgba == drawn.pixels.rgba)
          << "pair at " << i << ", lowered " << shot.lowered;
    }
    ++compared;
  }
  EXPECT_GE(compared, 10);
}

}  // namespace
}  // namespace tv::testing
