// The picture bot, the test viewers and the table-driven test start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "support/headless_run.hpp"
#include "tools/kind_names.hpp"
#include "tools/picture_bot.hpp"
#include "tools/table_test.hpp"
#include "tools/tools_support.hpp"
#include "tools/viewers.hpp"

namespace tv::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> botFiles(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    if (n.rfind("VRN_", 0) == 0) names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PictureBot, SavesEveryPairOfItsPassesThenStops) {
  ToolRun run("picture-bot");
  Runtime& r = run.runtime();
  auto* bot = r.first<objSaveBot>(kinds::objSaveBot);
  ASSERT_NE(bot, nullptr);
  bot->bound = 3;
  const int zerv = global.zerv;
  run.drawing = false;
  // Each pass: 10 frames, then one pair a frame; the bot ends itself.
  for (int f = 0; f < 200 && !bot->done; ++f) run.run();
  ASSERT_TRUE(bot->done);
  EXPECT_EQ(botFiles(run.folder().path()),
            (std::vector<std::string>{"VRN_1x1.png", "VRN_1x2.png", "VRN_1x3.png", "VRN_2x1.png",
                                      "VRN_2x2.png", "VRN_2x3.png"}));
  EXPECT_EQ(global.zerv, zerv);
  run.run(30);
  EXPECT_EQ(botFiles(run.folder().path()).size(), 6u);

  // VRN_1x2 shows left row 2 and right row 1: render that pair independently.
  auto* globals = r.first<PairRunner>(kinds::objGLOBALS);
  globals->vorn1 = 2;
  globals->vorn2 = 1;
  r.notify(kinds::objGLOBALS, 0);
  run.run();  // the composer's end step puts it back at its place
  const Object* composer = r.first(kinds::objFinalSprite);
  ASSERT_TRUE(composer && composer->sprite);
  Graphics& g = gfx();
  const SurfaceRef s = g.createSurface(800, 800);
  g.pushTarget(s);
  g.clear(kBlack, 0);
  g.drawImage(composer->sprite, 0, composer->x, composer->y - 200, composer->image_xscale,
              composer->image_yscale);
  g.popTarget();
  const auto want = g.readRegion(s, 155, 10, 550, 550);
  const auto saved = readShot(run.folder().path() / "VRN_1x2.png");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->width, 550);
  ASSERT_EQ(saved->height, 550);
  int differ = 0, drawn = 0;
  for (int y = 0; y < 550; ++y)
    for (int x = 0; x < 550; ++x) {
      const auto& w = want[static_cast<std::size_t>(y * 550 + x)];
      const std::uint8_t* p = saved->at(x, y);
      if (w.a > 0) ++drawn;
      if (std::abs(p[3] - w.a) > 2 || (w.a > 0 && std::abs(p[0] - w.r) > 2)) ++differ;
    }
  EXPECT_GT(drawn, 10000);
  EXPECT_EQ(differ, 0);
}

TEST(TestViewers, KeysStepLevelsAndCharacters) {
  ToolRun run("viewer");
  Runtime& r = run.runtime();
  auto* viewer = r.first<TestViewer>(kinds::objFResult);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(global.VRNNum1, 5);
  // The aura prototype holds a glow of the viewer's snapshot.
  const auto* aura = r.first<object2>(kinds::object2);
  ASSERT_TRUE(aura && aura->glow && aura->snapshot);
  EXPECT_EQ(aura->depth, viewer->depth + 2);
  ASSERT_TRUE(r.first(kinds::object8)->sprite);
  struct Step {
    Key key;
    int zerv, num1, num2, auras;
  };
  global.zerv = 3;
  const Step steps[] = {
      {letterKey('s'), 0, 5, 1, 1},
      {Key::Up, 0, 6, 1, 1},
      {Key::Right, 0, 6, 2, 0},
      {letterKey('s'), 1, 6, 2, 0},
  };
  for (const Step& s : steps) {
    r.pressKey(s.key);
    run.run();
    EXPECT_EQ(global.zerv, s.zerv);
    EXPECT_EQ(global.VRNNum1, s.num1);
    EXPECT_EQ(global.VRNNum2, s.num2);
    EXPECT_EQ(r.count(kinds::object2), s.auras);
  }
  EXPECT_NE(run.log().find("#6\n#2\n"), std::string::npos);
  // Past the last row the index wraps to the first.
  global.VRNNum1 = kLastRow - 1;
  global.zerv = 0;
  r.pressKey(Key::Up);
  run.run();
  EXPECT_EQ(global.VRNNum1, 0);
  // Ctrl toggles the switch; Space sends four movers that stop on the viewer.
  r.pressKey(Key::Ctrl);
  run.run();
  EXPECT_EQ(global.capswitch, 1);
  EXPECT_NE(run.log().find("capswitch=1"), std::string::npos);
  r.pressKey(Key::Space);
  run.run();
  r.pressKey(Key::Space);
  run.run();
  run.drawing = false;  // the viewer's last picture stays its mask
  run.run(120);
  const auto movers = r.all(kinds::object10);
  EXPECT_EQ(movers.size(), 8u);
  for (const Object* m : movers) {
    EXPECT_EQ(m->speed(), 0);
    EXPECT_TRUE(m->overlaps(*viewer));
  }
  ASSERT_TRUE(viewer->sprite);  // rebuilt and drawn every frame
}

TEST(TableTest, ComposesTheOlderFusionOnTheThirdFrame) {
  ToolRun run("table-test");
  Runtime& r = run.runtime();
  const auto* test = r.first<objGLOBALSHTMLTest>(kinds::objGLOBALSHTMLTest);
  ASSERT_NE(test, nullptr);
  // Created before frame 0; the three countdowns fire in frames 1, 2 and 3.
  run.run(3);
  EXPECT_FALSE(r.exists(kinds::objFinalSprite));
  run.run();
  ASSERT_EQ(r.count(kinds::objFinalSprite), 1);
  const Object* composer = r.first(kinds::objFinalSprite);
  ASSERT_TRUE(composer->sprite);
  EXPECT_EQ(global.fusedname, global.vrn.str(5, 4) + global.vrn.str(2, 5));
  for (std::string_view kind : {kinds::objVornelBody, kinds::objVornelHead,
                                kinds::objVornelFaceCircle, kinds::objVornelOriginal})
    EXPECT_FALSE(r.first(kind)->visible) << kind;
  // The head scale is the ratio of the two (negative) box sizes.
  loadOlderHeadBoxes();
  EXPECT_EQ(global.vrn.rows(), 137);  // the older entries above the roster stay out
  const double sA = global.vrn.real(2, 6), sB = global.vrn.real(5, 6);
  ASSERT_LT(sA, 0);
  ASSERT_LT(sB, 0);
  EXPECT_DOUBLE_EQ(test->headScale, sA / sB);
  // B's anchor lands on A's: the pixel of B's head under B's anchor offset
  // (its face's middle row, at the probe column) is where A's face is.
  const double k = test->headScale;
  const double ax = global.vrn.real(2, 7) + sA / 2, ay = global.vrn.real(2, 8) + sA / 2;
  const double bx = global.vrn.real(5, 7) + sB / 2, by = global.vrn.real(5, 8) + sB / 2;
  const int hx = 48, hy = 40;  // inside every face circle
  const int rx = static_cast<int>(kTableTestBodyX + ax + (hx - bx) * k);
  const int ry = static_cast<int>(kTableTestBodyY + ay + (hy - by) * k);
  const auto result = framePixels(composer->sprite, 0, 128);
  const auto head = framePixels(gfx().art("sprGen1H"), 4, 96);
  const auto& got = result[static_cast<std::size_t>(ry * 128 + rx)];
  const auto& want = head[static_cast<std::size_t>(hy * 96 + hx)];
  EXPECT_EQ(got.a, 255);
  EXPECT_EQ(makeColour(got.r, got.g, got.b), makeColour(want.r, want.g, want.b));
}

}  // namespace
}  // namespace tv::testing
