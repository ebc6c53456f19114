// The small shared objects: outlines, the name labels, the dimming layer, the
// pointer object.
#include "core/screen_objects.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"

namespace tv {
namespace {

// Exercises the small shared objects on a real Runtime with a single white screen. The kinds are
// registered before the screen starts, after which tests create objects by kind, change the
// globals those objects read, and step them with runFrameLogic. The last test also opens headless
// graphics, draws a frame and measures the dark pixels of the label. Creation, the next frame and
// the draw are separate moments, and several checks depend on which of them an effect belongs to.
class ScreenObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobals();
    runtime.registerKind<objMouse>(kinds::objMouse);
    runtime.registerKind<objOverlay>(kinds::objOverlay);
    runtime.registerKind<objNameTxt>(kinds::objNameTxt);
    // One class serves both sides, told apart by its constructor flag: false shows the row in
    // vornarg1, true the one in vornarg2. The argument is why these two kinds need a factory.
    runtime.registerKind(kinds::objPNameL, [] { return std::make_unique<objPName>(false); });
    runtime.registerKind(kinds::objPNameR, [] { return std::make_unique<objPName>(true); });
    Screen screen;
    screen.name = "test";
    // The ink test relies on a light background, since it takes every dark pixel for part of the
    // label.
    screen.background = kWhite;
    runtime.addScreen(screen);
    runtime.startScreen("test");
  }
  void TearDown() override { resetGlobals(); }
  Runtime runtime;
};

TEST_F(ScreenObjectsTest, OutlinesOfTheLabelsAndThePrompt) {
  const auto name = nameOutline();
  // A full ring of neighbours would have eight offsets; this one lacks (1, -1).
  ASSERT_EQ(name.size(), 7u);
  EXPECT_TRUE(
      std::none_of(name.begin(), name.end(), [](Offset o) { return o.dx == 1 && o.dy == -1; }));
  EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](Offset o) {
    return std::abs(o.dx) <= 1 && std::abs(o.dy) <= 1 && (o.dx != 0 || o.dy != 0);
  }));
  const auto prompt = promptOutline();
  ASSERT_EQ(prompt.size(), 8u);
  for (int dx : {-2, 0, 2}) {
    for (int dy : {-2, 0, 2}) {
      const bool listed = std::any_of(prompt.begin(), prompt.end(),
                                      [&](Offset o) { return o.dx == dx && o.dy == dy; });
      // Only the centre may be missing. The other eight combinations must all be listed, and with
      // a size of eight that leaves no room for a duplicate.
      EXPECT_EQ(listed, dx != 0 || dy != 0) << dx << "," << dy;
    }
  }
}

TEST_F(ScreenObjectsTest, FusedNameLabelMovesUnderThePopupFromItsNextStep) {
  auto* label = runtime.create<objNameTxt>(kinds::objNameTxt, 384, 772);
  EXPECT_EQ(label->depth, -9499);
  runtime.create(kinds::objOverlay, 0, 0);
  // Creating the layer does not touch the label, which picks its depth in its own step, so one
  // frame must pass first.
  EXPECT_EQ(label->depth, -9499);
  runtime.runFrameLogic();
  // A lower depth is nearer the front. The layer lies between -3000 and -999, so at -999 the label
  // is behind it, and at -9499 in front.
  EXPECT_EQ(label->depth, -999);
  runtime.destroyAll(kinds::objOverlay);
  runtime.runFrameLogic();
  EXPECT_EQ(label->depth, -9499);
}

TEST_F(ScreenObjectsTest, DimmingLayerCoversTheRoomAndGoesOnItsAlarm) {
  auto* overlay = runtime.create<objOverlay>(kinds::objOverlay, 10, 10);
  ASSERT_NE(overlay, nullptr);
  // The layer ignores the position it is given, here 10, 10, and starts from the corner of the
  // room.
  EXPECT_EQ(overlay->x, 0);
  EXPECT_EQ(overlay->y, 0);
  EXPECT_EQ(overlay->image_xscale, 50);
  EXPECT_EQ(overlay->image_yscale, 50);
  EXPECT_DOUBLE_EQ(overlay->image_alpha, 0.6);
  EXPECT_LT(overlay->depth, -999);
  EXPECT_GT(overlay->depth, -3000);
  overlay->alarm[0] = 1;  // set between frames: counts as set in the next one
  runtime.runFrameLogic();
  EXPECT_TRUE(runtime.exists(kinds::objOverlay));
  // An alarm of 1 counted as set in the first frame runs out in the second.
  runtime.runFrameLogic();
  EXPECT_FALSE(runtime.exists(kinds::objOverlay));
}

TEST_F(ScreenObjectsTest, PointerFollowsTheTouchAndHidesOnAndroid) {
  auto* mouse = runtime.create<objMouse>(kinds::objMouse, 0, 0);
  EXPECT_TRUE(mouse->visible);
  runtime.setPointer(120, 340);
  runtime.runFrameLogic();
  EXPECT_EQ(mouse->x, 120);
  EXPECT_EQ(mouse->y, 340);
  runtime.osType = "android";
  // Visibility is settled during creation, so the platform name has to be set before the pointer
  // is made.
  EXPECT_FALSE(runtime.create<objMouse>(kinds::objMouse, 0, 0)->visible);
}

TEST_F(ScreenObjectsTest, PickedNamesFollowTheShownPair) {
  global.vrn.set(3, vrncol::kName, "Left One");
  global.vrn.set(7, vrncol::kName, "Right One");
  global.vornarg1 = 3;
  global.vornarg2 = 7;
  auto* left = runtime.create<objPName>(kinds::objPNameL, 0, 0);
  auto* right = runtime.create<objPName>(kinds::objPNameR, 0, 0);
  EXPECT_EQ(left->text(), "Left One");
  EXPECT_EQ(right->text(), "Right One");
  global.vornarg1 = 7;
  // text() looks the row up at each call, so an existing label follows the new number without a
  // frame in between.
  EXPECT_EQ(left->text(), "Right One");
  global.vornarg2 = 0;  // before the first pair, and outside the roster: nothing
  EXPECT_EQ(right->text(), "");
  global.vornarg2 = 900;
  EXPECT_EQ(right->text(), "");
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

// Columns of the screen surface holding the label's ink in rows [top, bottom).
std::pair<int, int> inkColumns(int top, int bottom) {
  const auto pixels = gfx().readRegion(nullptr, 0, top, 768, bottom - top);
  // Both start beyond the opposite edge, so the first ink pixel replaces them. Without ink the
  // result is {768, -1}, which the caller catches by asserting left <= right.
  int left = 768, right = -1;
  for (int y = 0; y < bottom - top; ++y) {
    for (int x = 0; x < 768; ++x) {
      // Pixels are stored row by row: x 5 in row 2 is at 2 * 768 + 5 = 1541.
      const Rgba& p = pixels[static_cast<std::size_t>(y * 768 + x)];
      if (p.r < 100 && p.g < 100 && p.b < 100) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

TEST_F(ScreenObjectsTest, ALongFusedNameShrinksToFitTheRoomAndAShortOneDoesNot) {
  // Static, so the graphics are opened once, on first entry, and kept until the program ends.
  static std::unique_ptr<Graphics> graphics = [] {
    GraphicsOptions options;
    options.headless = true;
    std::string error;
    return Graphics::open(options, error);
  }();
  ASSERT_NE(graphics, nullptr);
  runtime.create(kinds::objNameTxt, 384, 772);
  const struct {
    const char* name;
    bool shrinks;
  } cases[] = {{"Delrel  the Sage of the Rising Tide and of Ages", true}, {"Zarda", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The label made above serves both cases, because it takes up the new name when the frame is
    // drawn.
    global.fusedname = c.name;
    runtime.drawFrame();
    const auto [left, right] = inkColumns(772, 840);
    ASSERT_LE(left, right);
    EXPECT_GE(left, 8);
    EXPECT_LE(right, 760);
    const int natural = gfx().textWidth("fontBigName", c.name);
    // Both columns are inclusive, hence the + 1. With a natural width of 1000, ink narrower than
    // 850 counts as shrunk; the slack allows for ink being a little narrower than the measured
    // text even at full size.
    EXPECT_EQ(right - left + 1 < 0.85 * natural, c.shrinks)
        << right - left + 1 << " of " << natural;
  }
}

}  // namespace
}  // namespace tv
