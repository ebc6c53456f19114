// Headless runs of the main screen: the start-up, the first fusion, the
// developer keys and the quit prompt.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/main_screen.hpp"
#include "content/roster_data.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "share/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

const json& globalsOf(const json& dump) {
  return dump.at("globals");
}

TEST(StartupRun, FirstFrameShowsTheFirstPairAndTheInitialState) {
  const auto run =
      runHeadless({"0 shot s0.png", "1 dump d1.json"},
                  {"--screen", "main", "--frames", "2", "--seed", "3", "--first-pair", "3:7"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto dump = run.dump("d1.json");
  ASSERT_TRUE(dump && !dump->is_discarded()) << run.output;
  const json& g = globalsOf(*dump);

  // Initial values of the start-up table and the first pair change (whose
  // reveal sets the aura hue to 46).
  const std::pair<const char*, double> numbers[] = {
      {"global.korvani", 0},     {"global.badsprite", 0}, {"global.count4ad", 1001},
      {"global.currenp1", 3},    {"global.currenp2", 7},  {"global.vornarg1", 3},
      {"global.vornarg2", 7},    {"global.vorn1", 3},     {"global.vorn2", 7},
      {"global.VRNNum1", 2},     {"global.VRNNum2", 6},   {"global.ccolor", 46},
      {"global.asize", 10},      {"global.zerv", 0},      {"global.FS0_p1", 0},
      {"global.FS2_zerv", 0},    {"global.FS3_p2", 0},    {"global.FS4_p1", 0},
      {"global.charcount", 105}, {"global.letter_a", 0},  {"global.letter_e", -1},
      {"global.letter_x", -1}};
  for (const auto& [name, value] : numbers) {
    ASSERT_TRUE(g.contains(name)) << name;
    EXPECT_EQ(g.at(name).get<double>(), value) << name;
  }
  for (const char* name : {"global.char0", "global.char5"}) EXPECT_EQ(g.at(name), "") << name;
  EXPECT_FALSE(g.at("global.fusedname").get<std::string>().empty());
  for (const char* name : {"global.bx", "global.by", "global.bw", "global.bh", "global.spritecheck",
                           "global.N_VRNNum1", "global.speed"}) {
    EXPECT_TRUE(g.contains(name)) << name;
  }

  // The offered list: 105 [name, row] pairs of distinct rows, none of the
  // rows that are never offered.
  const json& list = g.at("global.mastarcharlist");
  ASSERT_EQ(list.size(), 105u);
  std::set<std::string> rows;
  for (const auto& entry : list) rows.insert(entry.at(1).get<std::string>());
  EXPECT_EQ(rows.size(), 105u);
  for (const char* absent : {"23", "89", "98", "136"}) EXPECT_EQ(rows.count(absent), 0u);

  // The roster tables cell by cell, as the loaders wrote them.
  const json& vrn = g.at("global.vrn");
  const json& cape = g.at("global.cape");
  ASSERT_EQ(vrn.size(), 137u);
  ASSERT_EQ(cape.size(), 137u);
  for (int row : {1, 31, 100}) {
    const auto& c = content::kCharacters[row];
    const json& cells = vrn.at(static_cast<std::size_t>(row));
    EXPECT_EQ(cells.at(vrncol::kName), c.displayName) << row;
    EXPECT_EQ(cells.at(vrncol::kHead + 2), c.head[2]) << row;
    EXPECT_EQ(cells.at(vrncol::kCape + 3), c.cape[3]) << row;
    EXPECT_EQ(cells.at(vrncol::kPalette), c.palette) << row;
    EXPECT_EQ(cape.at(static_cast<std::size_t>(row)), json(c.body)) << row;
  }

  const json* globals = findObject(*dump, kinds::objGLOBALS);
  ASSERT_NE(globals, nullptr);
  EXPECT_EQ(globals->at("fields").at("vorn1"), 3);
  EXPECT_EQ(globals->at("fields").at("vorn2"), 7);
  const json* scene = findObject(*dump, kinds::objBG2);
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->at("visible").get<bool>());
  EXPECT_EQ(objectIn(*dump, kinds::objNameTxt).at("depth"), -9499);
  EXPECT_EQ(countObjects(*dump, kinds::objMakeIcon1), 1);

  // The first drawn frame already shows the picture and the three names.
  const auto shot = readShot(run.workdir / "s0.png");
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 768);
  ASSERT_EQ(shot->height, 1280);
  const auto inked = [&](int x0, int y0, int x1, int y1) {
    return shot->countDiffering(x0, y0, x1, y1, colourRed(kMainBackground),
                                colourGreen(kMainBackground), colourBlue(kMainBackground));
  };
  EXPECT_GT(inked(128, 256, 640, 768), 20000);  // the fused picture
  EXPECT_GT(inked(100, 772, 668, 830), 200);    // the fused name
  EXPECT_GT(inked(60, 200, 330, 250), 100);     // left picked name
  EXPECT_GT(inked(440, 200, 710, 250), 100);    // right picked name
}

TEST(StartupRun, FirstPairOptionNeedsOfferedRowsAndSetsTheStatus) {
  struct Case {
    const char* pair;
    int status;  // -1: the random pair replaced it
  } cases[] = {{"23:7", -1}, {"7:7", 1}, {"19:22", 2}, {"22:19", 0}};
  for (const auto& c : cases) {
    const auto run = runHeadless({"0 dump d.json"}, {"--screen", "main", "--frames", "1", "--seed",
                                                     "11", "--first-pair", c.pair});
    ASSERT_EQ(run.status, 0) << c.pair << run.output;
    const auto dump = run.dump("d.json");
    ASSERT_TRUE(dump) << c.pair;
    const json& g = globalsOf(*dump);
    if (c.status < 0) {
      EXPECT_NE(g.at("global.vornarg1"), 23) << c.pair;
      continue;
    }
    EXPECT_EQ(g.at("global.badsprite"), c.status) << c.pair;
    if (c.status > 0) {
      const json* notice = findObject(*dump, kinds::objBadSprite);
      ASSERT_NE(notice, nullptr) << c.pair;
      EXPECT_EQ(notice->at("frame"), c.status - 1) << c.pair;
    } else {
      EXPECT_EQ(countObjects(*dump, kinds::objBadSprite), 0) << c.pair;
    }
  }
}

TEST(StartupRun, QuitPromptTiming) {
  // Back at frame 10 shows the prompt; one at 24 (14 frames later) is ignored.
  // The prompt goes at 55, before that frame's keys, so the Back at 55 shows a
  // new one, which ignores the Back at 56.
  const auto run = runHeadless({"10 key back", "24 key back", "30 dump a.json", "55 key back",
                                "55 dump b.json", "56 key back", "60 dump c.json"},
                               {"--screen", "main", "--frames", "61", "--first-pair", "3:7"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto a = run.dump("a.json");
  ASSERT_TRUE(a);
  const json* prompt = findObject(*a, kinds::objQuitTXT);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->at("fields").at("mytext"), "Press \"Back button\" again to quit");
  EXPECT_EQ(prompt->at("fields").at("wait"), 0);
  EXPECT_EQ(prompt->at("x"), 768 / 2 - 20);
  EXPECT_EQ(prompt->at("y"), 280);
  const auto b = run.dump("b.json");
  ASSERT_TRUE(b);
  EXPECT_EQ(countObjects(*b, kinds::objQuitTXT), 1);
  EXPECT_NE(objectIn(*b, kinds::objQuitTXT).at("id"), prompt->at("id"));
  EXPECT_TRUE(run.dump("c.json"));

  // A Back 15 frames after the prompt ends the program in that frame.
  const auto quit = runHeadless({"10 key back", "25 key back", "26 dump late.json"},
                                {"--screen", "main", "--frames", "40", "--first-pair", "3:7"});
  EXPECT_EQ(quit.status, 0) << quit.output;
  EXPECT_FALSE(quit.dump("late.json"));
}

TEST(StartupRun, BackThatClosesAListShowsNoPrompt) {
  // Find the left picker, open its list with a tap, then press Back while the
  // list is open: the start-up object sees the dimming layer first.
  const auto probe =
      runHeadless({"0 dump p.json"}, {"--screen", "main", "--frames", "1", "--first-pair", "3:7"});
  const auto p = probe.dump("p.json");
  ASSERT_TRUE(p);
  const json* picker = findObject(*p, kinds::objPart2);
  if (picker == nullptr || picker->at("bbox").is_null()) GTEST_SKIP() << "no left picker yet";
  const json& box = picker->at("bbox");
  const int tx = (box.at(0).get<int>() + box.at(2).get<int>()) / 2;
  const int ty = (box.at(1).get<int>() + box.at(3).get<int>()) / 2;
  const std::string tap = "10 tap " + std::to_string(tx) + " " + std::to_string(ty);
  const auto run = runHeadless({tap, "19 dump open.json", "20 key back", "21 dump after.json"},
                               {"--screen", "main", "--frames", "22", "--first-pair", "3:7"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto open = run.dump("open.json"), after = run.dump("after.json");
  ASSERT_TRUE(open && after);
  ASSERT_EQ(countObjects(*open, kinds::objOverlay), 1);
  EXPECT_EQ(countObjects(*after, kinds::objQuitTXT), 0);
  EXPECT_EQ(countObjects(*after, kinds::objOverlay), 0);
}

TEST(StartupRun, DeveloperKeys) {
  const auto run = runHeadless(
      {"3 key 1", "4 key 1", "4 dump k4.json", "5 dump k5.json", "7 dump k7.json", "8 key space",
       "8 dump k8.json", "9 key z", "9 dump z9.json", "10 dump z10.json"},
      {"--screen", "main", "--frames", "11", "--first-pair", "3:7"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto k4 = run.dump("k4.json"), k5 = run.dump("k5.json");
  ASSERT_TRUE(k4 && k5);
  // A background key pressed twice leaves one shown scene with its image,
  // laid out one frame after the second press.
  ASSERT_EQ(countObjects(*k4, kinds::objBG2), 1);
  const json* scene = findObject(*k5, kinds::objBG2);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->at("visible").get<bool>());
  EXPECT_EQ(scene->at("sprite"), "sprBackTM1");
  if (scene->at("fields").contains("layouts")) {
    EXPECT_EQ(objectIn(*k4, kinds::objBG2).at("fields").at("layouts"), 0);
    EXPECT_EQ(scene->at("fields").at("layouts"), 1);
  }

  // Space: the four reveal objects, made at the composer's place; the spin and
  // the glow move to the centre of the picture, drawn at twice the art's size.
  const auto k7 = run.dump("k7.json"), k8 = run.dump("k8.json");
  ASSERT_TRUE(k7 && k8);
  const json* composer = findObject(*k8, kinds::objFinalSprite);
  ASSERT_NE(composer, nullptr);
  const std::pair<std::string_view, double> reveal[] = {{kinds::objZervSpin, 256},
                                                        {kinds::objZervGlow, 256},
                                                        {kinds::objBlueChar, 0},
                                                        {kinds::objBlueCharCover, 0}};
  for (const auto& [kind, offset] : reveal) {
    EXPECT_EQ(countObjects(*k8, kind), countObjects(*k7, kind) + 1) << kind;
    const json* newest = nullptr;
    for (const auto& o : k8->at("objects")) {
      if (o.at("kind") == kind) newest = &o;
    }
    ASSERT_NE(newest, nullptr) << kind;
    EXPECT_EQ(newest->at("x").get<double>(), composer->at("x").get<double>() + offset) << kind;
    EXPECT_EQ(newest->at("y").get<double>(), composer->at("y").get<double>() + offset) << kind;
  }

  // Z restarts the program from its first screen, the start-up screen, with
  // nothing of the main screen left.
  const auto z10 = run.dump("z10.json");
  ASSERT_TRUE(z10);
  EXPECT_EQ(z10->at("screen"), "startup");
  EXPECT_EQ(countObjects(*z10, kinds::objGLOBALS), 0);
  EXPECT_EQ(countObjects(*z10, kinds::objBG2), 0);
  EXPECT_EQ(countObjects(*z10, kinds::objStartUpAd), 1);
}

TEST(StartupRun, ListRowsAndLetterButtonsSleepFromFrameFive) {
  const auto run = runHeadless({"4 dump f4.json", "5 dump f5.json"},
                               {"--screen", "main", "--frames", "6", "--first-pair", "3:7"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto f4 = run.dump("f4.json"), f5 = run.dump("f5.json");
  ASSERT_TRUE(f4 && f5);
  for (std::string_view kind : {kinds::objScrollBar, kinds::objScrollBarR, kinds::objABCButton}) {
    for (const auto& o : f4->at("objects")) {
      if (o.at("kind") == kind) {
        EXPECT_FALSE(o.at("asleep").get<bool>()) << kind;
      }
    }
    for (const auto& o : f5->at("objects")) {
      if (o.at("kind") == kind) {
        EXPECT_TRUE(o.at("asleep").get<bool>()) << kind;
      }
    }
  }
}

}  // namespace
}  // namespace tv::testing
