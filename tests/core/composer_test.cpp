// The layered drawing and the composer on small fixture art made at run time.
#include "core/composer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/composer_earlier.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "scene/kind_names.hpp"
#include "support/graphics_probe.hpp"
#include "support/unregistered_kinds.hpp"

// [SECTION] Fixture art
// [SECTION] Layered drawing
// [SECTION] The composer object

namespace tv {
namespace {

using test::colourNear;

// Draws pairs through the layered drawing and the composer object, using tiny images that the
// tests paint themselves. A hook installed by the fixture answers art requests from a map and logs
// the names in order; some tests compare that log, others read pixels of the picture left in the
// composition state. Pair, level and status travel through the global state, so they must be set
// before a drawing or rebuild. The object tests extend the same fixture: they create the composer,
// set the status, notify it and then inspect the objects and measurements that result.
constexpr std::string_view kViewer = "objViewer";
constexpr int kFrames = 136;  // one frame per roster row
constexpr int kFrameSize = 16;
constexpr int kLeft = 4;   // frame 3, not bald, no extras
constexpr int kRight = 5;  // frame 4, not bald
// The rest place works out as (128, 256). A 256-pixel frame at twice its size is 512 wide, which
// leaves 128 free on both sides of the 768-wide room.
constexpr double kRestX = 768 / 2 - 256;
constexpr double kRestY = 1280 / 2 - 384;

// One box to paint. The frame counts from zero, so roster row 5 is frame 4, and x and y count from
// that frame's own top-left corner.
struct Paint {
  int frame;
  int x, y, w, h;
  Colour colour;
};

// [SECTION] Fixture art -------------------------------------------------------

// A folder for the fixture files of this test program, removed at its end.
struct FixtureFolder {
  // The process id keeps test programs that run at the same time from sharing, and deleting, each
  // other's files.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tv_composer_test_" + std::to_string(::getpid()));
  FixtureFolder() { std::filesystem::create_directories(path); }
  ~FixtureFolder() {
    // With an error code a failed removal is not thrown; an exception leaving a destructor would
    // end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& fixtureFolder() {
  // Made on first use and destroyed at program exit, so the files outlive each single test.
  static const FixtureFolder folder;
  return folder.path;
}

// An image of one 16 x 16 frame per row, transparent but for the painted boxes.
ImageRef fixtureArt(const std::string& name, const std::vector<Paint>& paints) {
  Graphics& g = gfx();
  const int width = kFrames * kFrameSize;
  SurfaceRef s = g.createSurface(width, kFrameSize);
  g.pushTarget(s);
  g.clear(kBlack, 0);
  for (const Paint& p : paints) {
    const double x = p.frame * kFrameSize + p.x;
    g.drawRect(x, p.y, x + p.w - 1, p.y + p.h - 1, p.colour, 1);
  }
  g.popTarget();
  const std::string path = (fixtureFolder() / (name + ".png")).string();
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
  // function that returns an image.
  EXPECT_TRUE(g.saveSurfacePng(s, 0, 0, width, kFrameSize, path));
  return g.loadPng(path, kFrames, 0, 0);
}

// The composed picture's pixel at room (x, y), as it was drawn into its surface.
Rgba composedPixel(const ImageRef& picture, int x, int y) {
  Graphics& g = gfx();
  SurfaceRef s = g.createSurface(768, 1280);
  g.pushTarget(s);
  g.clear(kBlack, 0);
  // Interpolation is off so that the pixel read back is one picture pixel and not a blend with its
  // neighbours. It is switched on again afterwards, as the graphics object is shared.
  g.setInterpolation(false);
  // Drawing the picture at its own origin cancels that origin out, so picture pixel (0, 0) lands
  // on room pixel (0, 0) and room coordinates can be used for reading.
  g.drawImage(picture, 0, picture->xorigin, picture->yorigin);
  g.setInterpolation(true);
  g.popTarget();
  return g.readPixel(s, x, y);
}

// [SECTION] Layered drawing ---------------------------------------------------

class ComposerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    global = Globals{};
    registerComposerKinds(runtime);
    testing::registerPlainKinds(runtime, {kViewer, kinds::objOverlay});
    runtime.addScreen(Screen{"test", 768, 1280, kBlack, {}});
    runtime.startScreen("test");
    // Measuring bars one unit thick that cross the whole room from their origin.
    art["sprV"] = test::solidImage(1, 2 * 1280, kWhite, 1, 0, 1280);
    art["sprH"] = test::solidImage(2 * 768, 1, kWhite, 1, 768, 0);
    // Each request is logged before the lookup, so layers without a fixture image still show up in
    // the order tests. A missing image is answered with null, which leaves that layer out.
    setCompositionArt([this](std::string_view name) -> ImageRef {
      looked.emplace_back(name);
      auto it = art.find(std::string(name));
      return it == art.end() ? nullptr : it->second;
    });
    setPair(kLeft, kRight, 0);
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture and must be gone before the fixture is destroyed.
    setCompositionArt({});
    global = Globals{};
  }

  // Takes roster rows, which count from 1, and stores them as frames, which count from 0: row 4
  // becomes 3.
  void setPair(int left, int right, int level) {
    global.VRNNum1 = left - 1;
    global.VRNNum2 = right - 1;
    global.zerv = level;
  }
  // A composing object of its own, as a test viewer has.
  Object& viewer() {
    // Created once per test at the rest place, so repeated drawings in one test use the same
    // object.
    if (!runner) runner = runtime.create(kViewer, kRestX, kRestY);
    return *runner;
  }
  // With each scale at 1 a fixture pixel (1, 1) lands one unit right of and below the viewer's
  // position, which keeps the expected coordinates simple.
  CompositionState plainState() {
    CompositionState s;
    s.xsize = s.ysize = s.Txsize = s.Tysize = s.Wxsize = s.Wysize = 1;
    s.Cxsize = s.Cysize = s.FHxsize = s.FHysize = 1;
    return s;
  }
  // The layers the drawing asked for, without the ones every picture draws.
  std::vector<std::string> groupLayers() const {
    static const char* const kEveryPicture[] = {
        "sprBackGroundImages", "sprWings",         "sprTails",         "sprCapes",
        "sprBackClothesR",     "sprBackClothesY",  "sprBackClothesB",  "sprBackSkin",
        "sprBackShadow",       "sprBackLeftovers", "sprClothesR",      "sprClothesY",
        "sprClothesB",         "sprShadow",        "sprLeftovers",     "sprEyes",
        "sprFrontClothesR",    "sprFrontClothesY", "sprFrontClothesB", "sprFrontSkin",
        "sprFrontHair",        "sprFrontShadow",   "sprFrontLeftovers"};
    std::vector<std::string> out;
    // Order and repeats are kept, since a second pass of the same layer is part of what the cases
    // compare.
    for (const std::string& name : looked) {
      bool every = false;
      for (const char* e : kEveryPicture) every = every || name == e;
      if (!every) out.push_back(name);
    }
    return out;
  }

  Runtime runtime;
  Object* runner = nullptr;
  std::map<std::string, ImageRef> art;
  std::vector<std::string> looked;
};

// No layer has an image here, so the test is about requests alone. Names that come twice are
// second passes: the back clothes and skin are asked for again after their shadow, and the front
// ones after the front leftovers.
TEST_F(ComposerTest, DrawsTheLayersInOrder) {
  CompositionState s = plainState();
  scrDrawResult(viewer(), s);
  const std::vector<std::string> expected = {
      "sprBackGroundImages", "sprWings",         "sprTails",         "sprCapes",
      "sprBackClothesR",     "sprBackClothesY",  "sprBackClothesB",  "sprBackSkin",
      "sprBackShadow",       "sprBackLeftovers", "sprBackClothesR",  "sprBackClothesY",
      "sprBackClothesB",     "sprBackSkin",      "sprBackHair",      "sprBackHairShadow",
      "sprBackHair",         "sprHairToppers",   "sprClothesR",      "sprClothesY",
      "sprClothesB",         "sprShadow",        "sprFringeSkin",    "sprFringeHair",
      "sprFringeSkinShadow", "sprFringeSkin",    "sprLeftovers",     "sprEyes",
      "sprClothesR",         "sprClothesY",      "sprClothesB",      "sprFacialHair",
      "sprFacialHairShadow", "sprFrontClothesR", "sprFrontClothesY", "sprFrontClothesB",
      "sprFrontSkin",        "sprFrontHair",     "sprFrontShadow",   "sprFrontLeftovers",
      "sprFrontClothesR",    "sprFrontClothesY", "sprFrontClothesB", "sprFrontSkin",
      "sprFrontHair"};
  EXPECT_EQ(looked, expected);
  EXPECT_EQ(global.spritecheck, 1);
}

// Bald flags, level and special rows decide which hair, head and accessory layers are asked for.
// The left's bald flag swaps the fringe head for the bald one and adds full hair, each level from
// 2 up has its own set, and a left replaced by its form at level 1 skips sprZerv1BackHair.
TEST_F(ComposerTest, HairHeadAndExtrasByBaldFlagsLevelAndRows) {
  struct Case {
    const char* what;
    int left, right, level, bald1, bald2, korvani;
    std::vector<std::string> layers;
  };
  const Case cases[] = {
      {"bald left, level 0: own untinted hair over the right's bald head",
       kLeft,
       kRight,
       0,
       1,
       0,
       0,
       {"sprBackHair", "sprBackHairShadow", "sprBackHair", "sprHairToppers", "sprSkin",
        "sprBaldHair", "sprSkinShadow", "sprSkin", "sprBaldHair", "sprFullHair",
        "sprFullHairShadow", "sprFullHair", "sprHairToppers", "sprFacialHair",
        "sprFacialHairShadow"}},
      {"level 1, left replaced by its form",
       kLeft,
       kRight,
       1,
       0,
       0,
       1,
       {"sprBackHair", "sprBackHairShadow", "sprBackHair", "sprFringeSkin", "sprFringeHair",
        "sprFringeSkinShadow", "sprFringeSkin", "sprFringeHair", "sprFacialHair",
        "sprFacialHairShadow"}},
      {"level 1, left not replaced: level-1 art over the tinted back hair",
       kLeft,
       kRight,
       1,
       0,
       0,
       0,
       {"sprBackHair", "sprBackHairShadow", "sprBackHair", "sprZerv1BackHair", "sprFringeSkin",
        "sprFringeHair", "sprFringeSkinShadow", "sprFringeSkin", "sprFringeHair", "sprFacialHair",
        "sprFacialHairShadow"}},
      {"level 2, bald right",
       kLeft,
       kRight,
       2,
       0,
       1,
       0,
       {"sprZerv2BackHair", "sprZerv2FringeSkin", "sprZerv2FringeHair", "sprZerv2FringeShadow",
        "sprZerv2FringeSkin", "sprZerv2FringeHair", "sprZerv2FullHair", "sprZerv2FacialHair"}},
      {"level 3, bald left",
       kLeft,
       kRight,
       3,
       1,
       0,
       0,
       {"sprZerv3BackHair", "sprZerv3BaldSkin", "sprBaldHair", "sprZerv3BaldShadow",
        "sprZerv3BaldSkin", "sprBaldHair", "sprZerv3FullHair", "sprZerv3FacialHair"}},
      {"left 18 brings the cat",
       18,
       kRight,
       0,
       0,
       0,
       0,
       {"sprBackHair", "sprBackHairShadow", "sprBackHair", "sprHairToppers", "sprFringeSkin",
        "sprFringeHair", "sprFringeSkinShadow", "sprFringeSkin", "sprCat", "sprFacialHair",
        "sprFacialHairShadow"}},
      {"left 52 brings sunglasses",
       52,
       kRight,
       0,
       0,
       0,
       0,
       {"sprBackHair", "sprBackHairShadow", "sprBackHair", "sprHairToppers", "sprFringeSkin",
        "sprFringeHair", "sprFringeSkinShadow", "sprFringeSkin", "sprSunglasses", "sprFacialHair",
        "sprFacialHairShadow"}},
      {"left 90 brings the halo",
       90,
       kRight,
       0,
       0,
       0,
       0,
       {"sprBackHair", "sprBackHairShadow", "sprBackHair", "sprHairToppers", "sprFringeSkin",
        "sprFringeHair", "sprFringeSkinShadow", "sprFringeSkin", "sprOsselHalo", "sprFacialHair",
        "sprFacialHairShadow"}},
      {"right 69 gets the mask",
       kLeft,
       69,
       0,
       0,
       0,
       0,
       {"sprBackHair", "sprBackHairShadow", "sprBackHair", "sprHairToppers", "sprFringeSkin",
        "sprFringeHair", "sprFringeSkinShadow", "sprFringeSkin", "sprFacialHair",
        "sprFacialHairShadow", "sprGrampaMask"}},
  };
  for (const Case& c : cases) {
    CompositionState s = plainState();
    s.bald1 = c.bald1;
    s.bald2 = c.bald2;
    global.korvani = c.korvani;
    setPair(c.left, c.right, c.level);
    // The log grows over the whole test, so without this each case would also see the layers of
    // the cases before it.
    looked.clear();
    scrDrawResult(viewer(), s);
    EXPECT_EQ(groupLayers(), c.layers) << c.what;
  }
}

// The earlier drawing starts with the tails before the wings. For this pair at level 1 it asks for
// sprZerv1BackHair without the tinted back hair beneath it, and for no mask although the right row
// is 69.
TEST_F(ComposerTest, EarlierDrawingOrder) {
  CompositionState s = plainState();
  setPair(kLeft, 69, 1);
  scrDrawResult_new(viewer(), s);
  ASSERT_GE(looked.size(), 2u);
  EXPECT_EQ(looked[0], "sprTails");
  EXPECT_EQ(looked[1], "sprWings");
  EXPECT_EQ(groupLayers(),
            (std::vector<std::string>{"sprZerv1BackHair", "sprFringeSkin", "sprFringeHair",
                                      "sprFringeSkinShadow", "sprFringeSkin", "sprFringeHair",
                                      "sprFacialHair", "sprFacialHairShadow"}));
}

TEST_F(ComposerTest, TintsSecondPassesAndPlacement) {
  const Colour white = kWhite, black = makeColour(0, 0, 0);
  const int r = kRight - 1, l = kLeft - 1;
  // Each box is painted in one frame alone, r for the right row or l for the left, so a layer that
  // took its frame from the wrong side would come out empty.
  art["sprFringeSkin"] = fixtureArt("fringeSkin", {{r, 0, 0, 4, 4, white}});
  art["sprBackClothesR"] = fixtureArt("backClothesR", {{r, 8, 0, 4, 4, white}});
  art["sprBackShadow"] = fixtureArt("backShadow", {{r, 8, 0, 4, 4, black}});
  art["sprBackHair"] = fixtureArt("backHair", {{l, 0, 0, 2, 2, white}});
  CompositionState s = plainState();
  s.cm_belly = makeColour(40, 160, 90);
  s.cm_xcolor = makeColour(200, 100, 250);
  s.cm_main = makeColour(30, 60, 220);
  s.xoffset = 4;  // hair at (4, 8) from the position, twice its size
  s.yoffset = 8;
  s.xsize = s.ysize = 2;
  scrDrawResult(viewer(), s);
  ASSERT_TRUE(s.new_sprite0);
  // The viewer shows the new picture, whose origin is the viewer's position in the room.
  EXPECT_EQ(viewer().sprite, s.new_sprite0);
  EXPECT_EQ(s.new_sprite0->xorigin, kRestX);
  EXPECT_EQ(s.new_sprite0->yorigin, kRestY);
  const int x = static_cast<int>(kRestX), y = static_cast<int>(kRestY);
  EXPECT_TRUE(colourNear(composedPixel(s.new_sprite0, x + 1, y + 1), s.cm_belly)) << "tinted skin";
  // The opaque black shadow hides the first pass, then the clothes return at 0.3 over black: (200,
  // 100, 250) * 0.3 = (60, 30, 75).
  EXPECT_TRUE(colourNear(composedPixel(s.new_sprite0, x + 9, y + 1), makeColour(60, 30, 75)))
      << "shadow, then the clothes again at 0.3";
  // The 2 x 2 box at twice its size covers 4 x 4 pixels from (4, 8). Offset 3 is the last pixel
  // inside it, and offset 4, tested next, the first one outside.
  EXPECT_TRUE(colourNear(composedPixel(s.new_sprite0, x + 4 + 3, y + 8 + 3), s.cm_main))
      << "scaled, tinted back hair";
  EXPECT_EQ(composedPixel(s.new_sprite0, x + 4 + 4, y + 8 + 4).a, 0);

  s.bald1 = 1;  // a bald left character's own hair is drawn untinted
  scrDrawResult(viewer(), s);
  EXPECT_TRUE(colourNear(composedPixel(s.new_sprite0, x + 4 + 3, y + 8 + 3), kWhite));
}

// Two boxes share each tested place. The wings must hide the background image at (12, 12), and the
// front leftovers must hide the yellow clothes at (12, 0).
TEST_F(ComposerTest, LaterLayersCoverEarlierOnes) {
  const int r = kRight - 1, l = kLeft - 1;
  art["sprBackGroundImages"] = fixtureArt("backGround", {{r, 12, 12, 2, 2, makeColour(200, 0, 0)}});
  art["sprWings"] = fixtureArt("wings", {{l, 12, 12, 2, 2, makeColour(0, 200, 0)}});
  art["sprClothesR"] = fixtureArt("clothesR", {{r, 12, 0, 2, 2, kWhite}});
  art["sprFrontLeftovers"] =
      fixtureArt("frontLeftovers", {{r, 12, 0, 2, 2, makeColour(0, 0, 200)}});
  CompositionState s = plainState();
  s.cm_xcolor = makeColour(250, 250, 0);
  scrDrawResult(viewer(), s);
  const int x = static_cast<int>(kRestX), y = static_cast<int>(kRestY);
  EXPECT_TRUE(colourNear(composedPixel(s.new_sprite0, x + 12, y + 12), makeColour(0, 200, 0)));
  EXPECT_TRUE(colourNear(composedPixel(s.new_sprite0, x + 12, y), makeColour(0, 0, 200)));
}

// The match is exact: (1,0,0) is cut out, while its neighbours black and (2,0,0) stay opaque.
// Pixels that nothing was painted on are transparent too.
TEST_F(ComposerTest, BackgroundColourBecomesTransparent) {
  const int r = kRight - 1;
  art["sprLeftovers"] = fixtureArt("leftovers", {{r, 0, 8, 2, 2, makeColour(1, 0, 0)},
                                                 {r, 4, 8, 2, 2, makeColour(0, 0, 0)},
                                                 {r, 8, 8, 2, 2, makeColour(2, 0, 0)}});
  CompositionState s = plainState();
  scrDrawResult(viewer(), s);
  const int x = static_cast<int>(kRestX), y = static_cast<int>(kRestY);
  EXPECT_FALSE(s.new_sprite0->opaqueAt(0, x, y + 8)) << "(1,0,0) is the background";
  EXPECT_TRUE(s.new_sprite0->opaqueAt(0, x + 4, y + 8)) << "black stays";
  EXPECT_TRUE(s.new_sprite0->opaqueAt(0, x + 8, y + 8));
  EXPECT_FALSE(s.new_sprite0->opaqueAt(0, x + 14, y + 14));
}

TEST_F(ComposerTest, RowsOutsideTheArtDrawNothing) {
  // The last frame alone is painted, so a frame number that wrapped or was clamped would show: row
  // 0 gives frame -1 and row 137 frame 136, and both could end up on frame 135.
  art["sprFrontLeftovers"] = fixtureArt("frontAll", {{kFrames - 1, 0, 0, 4, 4, kWhite}});
  const struct {
    int right;
    bool drawn;
  } cases[] = {
      {kFrames, true},       // the last row, the image's last frame
      {kFrames + 1, false},  // beyond the roster and the image's frames
      {0, false},            // row 0
  };
  for (const auto& c : cases) {
    CompositionState s = plainState();
    setPair(kLeft, c.right, 0);
    scrDrawResult(viewer(), s);
    // A picture is made even when the right row has nothing to draw.
    ASSERT_TRUE(s.new_sprite0) << c.right;
    EXPECT_EQ(s.new_sprite0->opaqueAt(0, static_cast<int>(kRestX), static_cast<int>(kRestY)),
              c.drawn)
        << "right row " << c.right;
  }
}

// [SECTION] The composer object -----------------------------------------------

class ComposerObjectTest : public ComposerTest {
 protected:
  // Created on first use, so a test can register further kinds before the composer exists. The
  // pair is set on that first call and left alone later.
  objFinalSprite& composer() {
    if (!made) {
      made = runtime.create<objFinalSprite>(kinds::objFinalSprite, 0, 0);
      setPair(kLeft, kRight, 0);
    }
    return *made;
  }
  // Status 0 is a shown fusion, 1 a same-character pair and 2 a look-alike. The composer must
  // already exist, as a notification creates nothing, and the pair goes back to kLeft and kRight
  // on each call.
  void rebuild(int status, int level = 0) {
    global.badsprite = status;
    setPair(kLeft, kRight, level);
    runtime.notify(kinds::objFinalSprite, 0);
  }
  objFinalSprite* made = nullptr;
};

// Asked to appear at (0, 0), the composer moves itself to the rest place and takes scale 2 at
// once, without waiting for a frame.
TEST_F(ComposerObjectTest, CreatedAtItsRestPlace) {
  // The first picture is drawn where every later one is.
  EXPECT_EQ(composer().x, kRestX);
  EXPECT_EQ(composer().y, kRestY);
  EXPECT_EQ(composer().image_xscale, 2);
  EXPECT_FALSE(composer().sprite) << "no picture before the first rebuild";
  EXPECT_EQ(composer().comp.cm_main, kBlack);
}

TEST_F(ComposerObjectTest, MeasuresTheProxiesWithBars) {
  // An opaque box in the right's back leftovers at art (4..7, 2..9).
  art["sprBackLeftovers"] = fixtureArt("measureLeftovers", {{kRight - 1, 4, 2, 4, 8, kWhite}});
  composer();
  rebuild(0);
  EXPECT_EQ(runtime.count(kinds::objDummy), 5);
  EXPECT_EQ(runtime.count(kinds::objBars), 4);
  EXPECT_EQ(global.bx, kRestX + 3);  // one unit left of the box
  EXPECT_EQ(global.bw, kRestX + 8);  // one unit right of it
  EXPECT_EQ(global.by, kRestY + 1);
  EXPECT_EQ(global.bh, kRestY + 10);
  for (Object* proxy : runtime.all(kinds::objDummy)) {
    EXPECT_FALSE(proxy->visible);
    EXPECT_TRUE(proxy->solid);
    EXPECT_EQ(proxy->image_speed, 0);
  }
  // A same-character pair keeps the box and the proxies.
  art.erase("sprBackLeftovers");
  rebuild(1);
  EXPECT_EQ(global.bx, kRestX + 3);
  EXPECT_EQ(global.bh, kRestY + 10);
  EXPECT_EQ(runtime.count(kinds::objDummy), 5);
  // A shown fusion whose proxies are empty: the bars cross the room.
  rebuild(0);
  // With nothing to stop them the bars run to the opposite side, so the left edge ends at 768 and
  // the right edge at 0. Such a box is inside out, which is how an empty picture can be
  // recognised.
  EXPECT_EQ(global.bx, 768);
  EXPECT_EQ(global.bw, 0);
  EXPECT_EQ(global.by, 1280);
  EXPECT_EQ(global.bh, 0);
  // Measuring again leaves four bars, not eight.
  EXPECT_EQ(runtime.count(kinds::objBars), 4);
}

TEST_F(ComposerObjectTest, BackHairProxyByLevel) {
  struct Case {
    int level, left;
    const char* proxy;
  };
  const Case cases[] = {
      {0, kLeft, "sprBackHair"},      {1, kLeft, "sprZerv1BackHair"},
      {1, 32, "sprBackHair"},  // replaced by its form: the form's back hair
      {2, kLeft, "sprZerv2BackHair"}, {3, kLeft, "sprZerv3BackHair"},
  };
  for (const char* name :
       {"sprBackHair", "sprZerv1BackHair", "sprZerv2BackHair", "sprZerv3BackHair"}) {
    // Empty images are enough: the proxies are compared by which image they hold, not by its
    // pixels.
    art[name] = fixtureArt(name, {});
  }
  composer();
  for (const Case& c : cases) {
    // Written out instead of calling rebuild(), which would put the left row back to kLeft.
    global.badsprite = 0;
    setPair(c.left, kRight, c.level);
    runtime.notify(kinds::objFinalSprite, 0);
    const auto proxies = runtime.all(kinds::objDummy);
    ASSERT_EQ(proxies.size(), 5u);
    // The back hair is the second of the five proxies, so this index depends on the order in which
    // they are created.
    EXPECT_EQ(proxies[1]->sprite, art[c.proxy]) << "level " << c.level << " left " << c.left;
    EXPECT_EQ(proxies[1]->image_index, global.VRNNum1);
  }
}

TEST_F(ComposerObjectTest, RevealAtLevelZeroOnly) {
  // The four reveal kinds must be registered before the rebuild, because the composer leaves out
  // the reveal when they are not.
  testing::registerPlainKinds(runtime, {kinds::objZervSpin, kinds::objZervGlow, kinds::objBlueChar,
                                        kinds::objBlueCharCover});
  composer();
  rebuild(0);
  const Object* spin = runtime.first(kinds::objZervSpin);
  const Object* glow = runtime.first(kinds::objZervGlow);
  const Object* blue = runtime.first(kinds::objBlueChar);
  const Object* cover = runtime.first(kinds::objBlueCharCover);
  ASSERT_TRUE(spin && glow && blue && cover);
  EXPECT_EQ(spin->x, 256);
  EXPECT_EQ(spin->y, 256);
  EXPECT_EQ(glow->x, kRestX + 256);
  EXPECT_EQ(glow->y, kRestY + 256);
  EXPECT_EQ(blue->x, kRestX);
  EXPECT_EQ(cover->y, kRestY);
  EXPECT_TRUE(spin->visible && glow->visible && cover->visible);
  // The objects of the first rebuild are still there, so a count of one means that level 1 added
  // none.
  rebuild(0, 1);
  EXPECT_EQ(runtime.count(kinds::objZervSpin), 1);
  EXPECT_EQ(runtime.count(kinds::objBlueChar), 1);
}

TEST_F(ComposerObjectTest, NoRevealWhileItsKindsAreUnregistered) {
  // Records kinds that are asked for without being registered. The list must stay empty, so the
  // composer has to check for a kind before it tries to create it.
  testing::RecordUnregisteredKinds unregistered;
  composer();
  rebuild(0);
  EXPECT_EQ(runtime.count(kinds::objFinalSprite), 1);
  EXPECT_EQ(runtime.all().size(), 10u) << "the composer, five proxies and four bars";
  EXPECT_TRUE(unregistered.kinds().empty());
}

// A silhouette shares ownership of the picture it shows. A rebuild that leaves silhouettes alone
// must therefore not free the old picture, and the picture must go once its last holder does.
TEST_F(ComposerObjectTest, SilhouettesTakeTheNewPictureAndKeepTheOld) {
  testing::registerPlainKinds(runtime, {kinds::objYellowChar});
  composer();
  Object* yellow = runtime.create(kinds::objYellowChar, 0, 500);
  yellow->visible = false;
  rebuild(0, 2);
  EXPECT_TRUE(yellow->visible);
  EXPECT_EQ(yellow->y, 300);
  EXPECT_EQ(yellow->sprite, composer().comp.new_sprite0);
  // A weak pointer watches the picture without keeping it alive, so the ownership under test is
  // not disturbed.
  std::weak_ptr<Image> shown = yellow->sprite;
  // A same-character pair rebuilds the picture but leaves the silhouettes.
  rebuild(1);
  EXPECT_NE(composer().comp.new_sprite0, shown.lock());
  EXPECT_FALSE(shown.expired()) << "still shown by the silhouette";
  EXPECT_EQ(yellow->y, 300);
  yellow->destroy();
  // The destroyed object lets go of its picture by the end of the frame logic, so the check has to
  // come after it.
  runtime.runFrameLogic();
  EXPECT_TRUE(shown.expired());
}

TEST_F(ComposerObjectTest, NoticePictureForPairsNotShown) {
  art["sprBadSprite"] = fixtureArt("notice", {});
  composer();
  rebuild(1);
  Object* notice = runtime.first(kinds::objBadSprite);
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->x, 384);
  EXPECT_EQ(notice->y, 540);
  EXPECT_EQ(notice->image_index, 0);
  EXPECT_EQ(notice->image_speed, 0);
  EXPECT_EQ(notice->sprite, art["sprBadSprite"]);
  EXPECT_EQ(runtime.count(kinds::objDummy), 0) << "nothing measured";
  // The composer hides and shows itself in the frame logic, not during the rebuild, hence a frame
  // before each visibility check.
  runtime.runFrameLogic();
  EXPECT_FALSE(composer().visible);
  // Removes the first notice so that the lookup below can find no other than the new one, whose
  // image index is 1.
  runtime.destroyAll(kinds::objBadSprite);
  rebuild(2);
  const Object* lookAlike = runtime.first(kinds::objBadSprite);
  ASSERT_NE(lookAlike, nullptr);
  EXPECT_EQ(lookAlike->image_index, 1);
  rebuild(0);
  runtime.runFrameLogic();
  EXPECT_TRUE(composer().visible);
}

TEST_F(ComposerObjectTest, EndStepPlacesAndDepths) {
  composer();
  rebuild(0);
  // Another object may move or scale the composer; one frame must put position and scale back.
  composer().x = 3;
  composer().y = 7;
  composer().image_xscale = 1;
  runtime.runFrameLogic();
  EXPECT_EQ(composer().x, kRestX);
  EXPECT_EQ(composer().y, kRestY);
  EXPECT_EQ(composer().image_xscale, 2);
  EXPECT_EQ(composer().depth, -9160);
  // While an overlay exists the depth is -909. It is worked out anew in each frame, so it returns
  // to -9160 after the overlay is destroyed.
  runtime.create(kinds::objOverlay, 0, 0);
  runtime.runFrameLogic();
  EXPECT_EQ(composer().depth, -909);
  runtime.destroyAll(kinds::objOverlay);
  runtime.runFrameLogic();
  EXPECT_EQ(composer().depth, -9160);
}

TEST_F(ComposerObjectTest, DrawsThePictureAtTwiceItsSizeWhereItStands) {
  art["sprFrontLeftovers"] =
      fixtureArt("drawnTwice", {{kRight - 1, 4, 4, 3, 3, makeColour(20, 40, 200)}});
  composer();
  rebuild(0);
  Graphics& g = gfx();
  // Draws the composer alone into an empty room-sized surface and reads one pixel. No frame logic
  // runs in between, so changes made to the object by the test stay in force.
  const auto probe = [&](int px, int py) {
    SurfaceRef s = g.createSurface(768, 1280);
    g.pushTarget(s);
    g.clear(kBlack, 0);
    runtime.drawObject(composer());
    g.popTarget();
    return g.readPixel(s, px, py);
  };
  const int x = static_cast<int>(kRestX), y = static_cast<int>(kRestY);
  // Art pixel (5, 5), the box's centre, covers (x + 10 .. x + 11, y + 10 .. y + 11).
  EXPECT_TRUE(colourNear(probe(x + 10, y + 10), makeColour(20, 40, 200)));
  EXPECT_TRUE(colourNear(probe(x + 11, y + 11), makeColour(20, 40, 200)));
  // At twice its size the box from 4 to 6 covers offsets 8 to 13, so 16 lies outside. At scale 1
  // the next probe, offset 5, would fall inside the box.
  EXPECT_EQ(probe(x + 16, y + 16).a, 0);
  EXPECT_EQ(probe(x + 5, y + 5).a, 0) << "not at scale 1";
  // A snapshot after another object moved the composer: drawn where it stands.
  composer().y += 200;
  composer().image_xscale = 1;
  composer().image_alpha = 0.2;
  EXPECT_TRUE(colourNear(probe(x + 10, y + 210), makeColour(20, 40, 200)));
}

}  // namespace
}  // namespace tv
