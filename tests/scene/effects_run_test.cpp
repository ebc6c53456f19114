// The real program, run headlessly: the reveal of a new fusion and the three
// transformation sequences frame by frame, the skip button, the guards, the
// power-up button's visibility and its level-3 page, a pick undoing a
// transformation, the depths under the dimming layer, and what the shots show.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.hpp"
#include "core/kind_names.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

constexpr const char* kPowerUp = "704 950";
constexpr const char* kSkip = "704 950";  // the skip button takes the power-up button's place
constexpr const char* kSwap = "330 1052";
constexpr const char* kLeftPicker = "130 1190";
constexpr const char* kLeftPickerOpen = "625 1190";

// One run of the main screen from a first pair, with taps that act in given
// frames and dumps written after given frames.
class ScriptedRun {
 public:
  struct Tap {
    int frame;  // the frame the tap acts in
    const char* at;
  };
  ScriptedRun(const std::string& pair, int frames, const std::vector<Tap>& taps,
              const std::set<int>& dumps, const std::vector<int>& shots = {},
              const std::vector<std::string>& options = {})
      : run_(start(pair, frames, taps, dumps, shots, options)) {}

  // The state after frame f.
  const json& at(int f) {
    auto it = dumps_.find(f);
    if (it == dumps_.end()) {
      auto d = run_.dump("d" + std::to_string(f) + ".json");
      if (!d) throw std::runtime_error("no dump after frame " + std::to_string(f));
      it = dumps_.emplace(f, std::move(*d)).first;
    }
    return it->second;
  }
  int count(int f, std::string_view kind) { return countObjects(at(f), kind); }
  bool has(int f, std::string_view kind) { return count(f, kind) > 0; }
  const json& one(int f, std::string_view kind) { return objectIn(at(f), kind); }
  double alpha(int f, std::string_view kind) { return one(f, kind).at("alpha").get<double>(); }
  int depth(int f, std::string_view kind) { return one(f, kind).at("depth").get<int>(); }
  double global(int f, const std::string& name) {
    return at(f).at("globals").at("global." + name).get<double>();
  }
  std::optional<Shot> shot(int f) {
    return readShot(run_.workdir / ("s" + std::to_string(f) + ".png"));
  }
  std::string log() {
    std::ifstream in(run_.workdir / "tessaro-vindle.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const HeadlessRun& program() const { return run_; }

 private:
  static HeadlessRun start(const std::string& pair, int frames, const std::vector<Tap>& taps,
                           const std::set<int>& dumps, const std::vector<int>& shots,
                           const std::vector<std::string>& options) {
    std::vector<std::string> script;
    // A scripted tap presses in its frame and acts in the next.
    for (const Tap& t : taps) script.push_back(std::to_string(t.frame - 1) + " tap " + t.at);
    for (int f : dumps)
      script.push_back(std::to_string(f) + " dump d" + std::to_string(f) + ".json");
    for (int f : shots)
      script.push_back(std::to_string(f) + " shot s" + std::to_string(f) + ".png");
    std::vector<std::string> args = {
        "--screen",     "main", "--seed", "1", "--frames", std::to_string(frames),
        "--first-pair", pair};
    args.insert(args.end(), options.begin(), options.end());
    return runHeadless(script, args);
  }

  HeadlessRun run_;
  std::map<int, json> dumps_;
};

// Pixels of a region near a colour (each channel within `tolerance`).
int countNear(const Shot& s, int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = s.at(x, y);
      if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
          std::abs(p[2] - b) <= tolerance) {
        ++n;
      }
    }
  }
  return n;
}

// [SECTION] Reveal -------------------------------------------------------------

class RevealTimeline : public ::testing::TestWithParam<int> {};

// A swap at frame f (the scene exists by then) brings a reveal: its dark
// layer holds the guarded buttons from f to f + 30, and its pieces end on
// their frames; the cyan ring silhouette's fade follows the measured rate.
TEST_P(RevealTimeline, PiecesEndOnTheirFramesAndTheDarkLayerHoldsTheButtons) {
  const int fps = GetParam();
  constexpr int f = 40;
  std::set<int> dumps;
  for (int k : {0, 8, 9, 15, 16, 23, 24, 26, 27, 28, 29, 30, 31, 36, 37}) dumps.insert(f + k);
  ScriptedRun run("5:7", f + 40, {{f, kSwap}, {f + 15, kSwap}}, dumps, {f + 5},
                  {"--fps", std::to_string(fps)});
  ASSERT_EQ(run.program().status, 0) << run.program().output;

  EXPECT_EQ(run.global(f, "vornarg1"), 7);
  EXPECT_EQ(run.global(f, "count4ad"), 1002);
  for (std::string_view kind :
       {kinds::objZervSpin, kinds::objZervGlow, kinds::objBlueCharCover, kinds::objBlueChar}) {
    EXPECT_EQ(run.count(f, kind), 1) << kind;
  }
  ASSERT_TRUE(run.has(f, kinds::objDarkOverlayQ));
  EXPECT_FALSE(run.one(f, kinds::objDarkOverlayQ).at("visible").get<bool>())
      << "the scene is hidden";
  EXPECT_NEAR(run.alpha(f + 8, kinds::objDarkOverlayQ), 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(run.alpha(f + 8, kinds::objRandomL), 0.65);
  EXPECT_EQ(run.one(f + 9, kinds::objDarkOverlayQ).at("fields").at("fade"), 1);
  EXPECT_EQ(run.one(f + 9, kinds::objZervGlow).at("fields").at("fade"), 1);
  // The second swap at f + 15 meets the dark layer.
  EXPECT_EQ(run.global(f + 16, "vornarg1"), 7);
  EXPECT_EQ(run.global(f + 16, "count4ad"), 1002);

  const struct {
    std::string_view kind;
    int lastFrame;
  } ends[] = {{kinds::objZervGlow, 15},
              {kinds::objBlueCharCover, 23},
              {kinds::objBlueChar, fps == 60 ? 36 : 26},
              {kinds::objZervSpin, 28},
              {kinds::objDarkOverlayQ, 30}};
  for (const auto& e : ends) {
    EXPECT_TRUE(run.has(f + e.lastFrame, e.kind)) << e.kind;
    EXPECT_FALSE(run.has(f + e.lastFrame + 1, e.kind)) << e.kind;
  }
  const auto layouts = [&](int k) {
    return run.one(f + k, kinds::objBG2).at("fields").at("layouts").get<int>();
  };
  EXPECT_EQ(layouts(29), layouts(28) + 1) << "the spin lays the scene out as it ends";

  // Frame 5: the picture is cyan.
  const auto shot = run.shot(f + 5);
  ASSERT_TRUE(shot);
  EXPECT_GT(countNear(*shot, 128, 256, 640, 768, 0, 255, 255, 12), 30000);
}

INSTANTIATE_TEST_SUITE_P(MeasuredRates, RevealTimeline, ::testing::Values(30, 60));

// The first pair is applied before the scene exists: its reveal has no dark
// layer, and a swap two frames later is taken, rebuilding the picture while
// the first reveal's cover and silhouettes still show the old one.
TEST(RevealRun, TheFirstPairsRevealHoldsNoButton) {
  ScriptedRun run("5:7", 6, {{2, kSwap}}, {1, 2, 5});
  ASSERT_EQ(run.program().status, 0) << run.program().output;
  for (std::string_view kind :
       {kinds::objZervSpin, kinds::objZervGlow, kinds::objBlueCharCover, kinds::objBlueChar}) {
    EXPECT_EQ(run.count(1, kind), 1) << kind;
  }
  EXPECT_FALSE(run.has(1, kinds::objDarkOverlayQ));
  EXPECT_EQ(run.global(2, "vornarg1"), 7);
  EXPECT_EQ(run.global(2, "count4ad"), 1002);
  EXPECT_TRUE(run.has(2, kinds::objDarkOverlayQ));
  EXPECT_EQ(run.count(5, kinds::objBlueCharCover), 2) << "a new reveal beside the running one";
}

// [SECTION] Power-up button ------------------------------------------------------

TEST(PowerUpRun, ShowsOnlyForAShownPairWithATransformableRow) {
  const struct {
    const char* pair;
    bool shown;
  } cases[] = {{"31:5", true}, {"5:31", true},   {"5:114", true},
               {"5:7", false}, {"31:31", false}, {"32:33", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair);
    ScriptedRun run(c.pair, 5, {{3, kPowerUp}}, {1, 4});
    ASSERT_EQ(run.program().status, 0) << run.program().output;
    EXPECT_EQ(run.one(1, kinds::objPUButton2).at("visible").get<bool>(), c.shown);
    EXPECT_EQ(run.one(1, kinds::objPUButton2).at("frame"), 0);
    EXPECT_EQ(run.has(4, kinds::objAuraAnm02), c.shown) << "a tap starts level 1 only when shown";
  }
}

// [SECTION] Level 1 --------------------------------------------------------------

// A tap at f starts level 1; its point comes at T = f + 45. A skip tap before
// the skip button is ready and taps on the swap and power-up buttons while
// the dark layer lasts change nothing; a skip tap after the point only
// removes the button.
TEST(SequenceRun, LevelOneFromTheTapToTheTail) {
  constexpr int f = 41, T = f + 45;
  ScriptedRun run(
      "5:31", T + 126,
      {{f, kPowerUp}, {f + 8, kSkip}, {f + 30, kSwap}, {T + 5, kSkip}, {T + 40, kPowerUp}},
      {f, f + 8, f + 9, f + 31, T + 41, T - 1, T, T + 1, T + 2, T + 5, T + 50, T + 99, T + 100,
       T + 119, T + 120},
      {f - 2, T + 125});
  ASSERT_EQ(run.program().status, 0) << run.program().output;

  for (std::string_view kind :
       {kinds::objAuraAnm02, kinds::objSkipButton, kinds::objDarkOverlay, kinds::objWhiteChar}) {
    EXPECT_EQ(run.count(f, kind), 1) << kind;
  }
  EXPECT_EQ(run.one(f, kinds::objSkipButton).at("x"), 704);
  EXPECT_EQ(run.depth(f, kinds::objSkipButton), -91650000);
  EXPECT_LT(run.alpha(f + 8, kinds::objSkipButton), 0.8);
  EXPECT_EQ(run.global(f + 8, "skipit"), 0) << "the skip button is not ready yet";
  EXPECT_NEAR(run.alpha(f + 9, kinds::objDarkOverlay), 0.9, 1e-9);
  EXPECT_EQ(run.global(f + 31, "vornarg1"), 5) << "the swap waits for the sequence";

  EXPECT_EQ(run.global(T - 1, "zerv"), 0);
  const double ads = run.global(T - 1, "count4ad");
  EXPECT_EQ(run.global(T, "zerv"), 1);
  EXPECT_EQ(run.global(T, "count4ad"), ads + 1) << "the point's pair change";
  EXPECT_EQ(run.global(T, "asize"), 14);
  for (std::string_view kind : {kinds::objZervFront, kinds::objZervBack, kinds::objAuraImg2,
                                kinds::objYellowChar, kinds::objAuraImg}) {
    EXPECT_EQ(run.count(T, kind), 1) << kind;
  }
  EXPECT_FALSE(run.has(T, kinds::objWhiteChar));
  EXPECT_EQ(run.one(T, kinds::objAuraAnm02).at("fields").at("fade"), 1);
  EXPECT_FALSE(run.one(T + 1, kinds::objAuraImg).at("visible").get<bool>());
  EXPECT_TRUE(run.one(T + 2, kinds::objAuraImg).at("visible").get<bool>());
  EXPECT_EQ(run.one(T + 1, kinds::objPUButton2).at("frame"), 1);
  // The yellow silhouette stands on the new picture.
  EXPECT_EQ(run.one(T, kinds::objYellowChar).at("y"), run.one(T, kinds::objFinalSprite).at("y"));
  const json& label = run.one(T, kinds::objZervText);
  EXPECT_TRUE(label.at("visible").get<bool>());
  EXPECT_EQ(label.at("sprite"), "sprZervText");
  EXPECT_EQ(label.at("x"), 400);
  EXPECT_EQ(label.at("y"), 232);
  EXPECT_EQ(label.at("depth"), -9800);

  // The late skip tap: the button goes, nothing else changes.
  EXPECT_EQ(run.global(T + 5, "skipit"), 1);
  EXPECT_FALSE(run.has(T + 5, kinds::objSkipButton));
  EXPECT_EQ(run.global(T + 5, "count4ad"), ads + 1);
  EXPECT_LT(run.alpha(T + 50, kinds::objDarkOverlay), run.alpha(T + 1, kinds::objDarkOverlay));
  // The power-up button, uncovered, still waits for the dark layer.
  EXPECT_EQ(run.count(T + 41, kinds::objAuraAnm02), 1);
  EXPECT_FALSE(run.has(T + 41, kinds::objAuraAnm02Zerv2));

  for (std::string_view kind : {kinds::objDarkOverlay, kinds::objAuraImg2}) {
    EXPECT_TRUE(run.has(T + 99, kind)) << kind;
    EXPECT_FALSE(run.has(T + 100, kind)) << kind;
  }
  for (std::string_view kind :
       {kinds::objAuraAnm02, kinds::objZervFront, kinds::objZervBack, kinds::objYellowChar}) {
    EXPECT_TRUE(run.has(T + 119, kind)) << kind;
    EXPECT_FALSE(run.has(T + 120, kind)) << kind;
  }
  EXPECT_TRUE(run.has(T + 120, kinds::objAuraImg)) << "the golden aura lasts";

  // Gold around the picture once the sequence has gone, none before it.
  constexpr int gold[3] = {243, 255, 110};
  const auto before = run.shot(f - 2), after = run.shot(T + 125);
  ASSERT_TRUE(before && after);
  EXPECT_LT(countNear(*before, 128, 256, 640, 768, gold[0], gold[1], gold[2], 24), 50);
  EXPECT_GT(countNear(*after, 128, 256, 640, 768, gold[0], gold[1], gold[2], 24), 1500);
}

// The earliest skip, at frame 9 of the sequence: the point comes 2 frames
// later and the dark layer, the tight glow and the tail 2 after that.
TEST(SequenceRun, TheEarliestSkipBringsThePointAndTheEnd) {
  constexpr int f = 41, k = f + 9;
  ScriptedRun run("5:31", k + 6, {{f, kPowerUp}, {k, kSkip}}, {k, k + 1, k + 2, k + 3, k + 4});
  ASSERT_EQ(run.program().status, 0) << run.program().output;
  EXPECT_EQ(run.global(k, "skipit"), 1);
  EXPECT_FALSE(run.has(k, kinds::objSkipButton));
  EXPECT_EQ(run.global(k + 1, "zerv"), 0);
  EXPECT_EQ(run.global(k + 2, "zerv"), 1);
  for (std::string_view kind :
       {kinds::objDarkOverlay, kinds::objAuraImg2, kinds::objAuraAnm02, kinds::objYellowChar}) {
    EXPECT_TRUE(run.has(k + 3, kind)) << kind;
    EXPECT_FALSE(run.has(k + 4, kind)) << kind;
  }
  EXPECT_TRUE(run.has(k + 4, kinds::objAuraImg));
  EXPECT_FALSE(run.has(k + 2, kinds::objTEffect)) << "level 1 has no burst";
}

// [SECTION] Levels 2 and 3, the page, the dimming layer and a pick ---------------

TEST(SequenceRun, LevelsTwoAndThreeThenThePageAndAPick) {
  constexpr int f1 = 41, T1 = f1 + 45;
  constexpr int f2 = T1 + 101, T2 = f2 + 55;  // tapped while the old tail still runs
  constexpr int f3 = T2 + 101, T3 = f3 + 55;
  constexpr int open = T3 + 101, close = open + 10, page = close + 20, pick = page + 10;
  ScriptedRun run(
      "5:31", pick + 2,
      {{f1, kPowerUp},
       {f2, kPowerUp},
       {f3, kPowerUp},
       {open, kLeftPicker},
       {close, kLeftPickerOpen},
       {page, kPowerUp},
       {pick, kSwap}},
      {f2, T2 - 1, T2, T2 + 6, T2 + 7, f3, T3, T3 + 1, T3 + 90, open + 1, close + 15, page, pick},
      {f3 + 30});
  ASSERT_EQ(run.program().status, 0) << run.program().output;

  // Level 2 starts beside the fading level-1 controller.
  EXPECT_TRUE(run.has(f2, kinds::objAuraAnm02));
  EXPECT_TRUE(run.has(f2, kinds::objAuraAnm02Zerv2));
  EXPECT_TRUE(run.has(f2, kinds::objZerv2Thunder));
  EXPECT_NEAR(run.alpha(T2 - 1, kinds::objAuraAnm02Zerv2), 2.5, 0.06);
  EXPECT_EQ(run.global(T2, "zerv"), 2);
  EXPECT_EQ(run.global(T2, "asize"), 19);
  for (std::string_view kind :
       {kinds::objTEffect, kinds::objFlash, kinds::objZVLightning, kinds::objZerv2Front}) {
    EXPECT_TRUE(run.has(T2, kind)) << kind;
  }
  EXPECT_FALSE(run.has(T2, kinds::objZerv2Thunder)) << "the point's pair change removes it";
  EXPECT_TRUE(run.has(T2 + 6, kinds::objFlash));
  EXPECT_FALSE(run.has(T2 + 7, kinds::objFlash));

  // Level 3: the yellow screen, then one lightning, and the dark layer keeps
  // its opacity.
  for (std::string_view kind :
       {kinds::objZerv3BG, kinds::objZerv3Spin, kinds::objZerv3Thunder, kinds::objWhiteCharZerv3,
        kinds::objSkipButton, kinds::objDarkOverlay}) {
    EXPECT_TRUE(run.has(f3, kind)) << kind;
  }
  const auto yellow = run.shot(f3 + 30);
  ASSERT_TRUE(yellow);
  for (const auto& [x, y] : {std::pair{30, 600}, std::pair{740, 300}, std::pair{400, 1000}}) {
    const std::uint8_t* p = yellow->at(x, y);
    EXPECT_GT(p[0], 170) << x << "," << y;
    EXPECT_GT(p[1], 170) << x << "," << y;
    EXPECT_LT(p[2], 90) << x << "," << y;
  }
  EXPECT_EQ(run.global(T3, "zerv"), 3);
  EXPECT_EQ(run.count(T3, kinds::objZerv3Lightning), 1);
  EXPECT_FALSE(run.has(T3, kinds::objZVLightning));
  EXPECT_FALSE(run.has(T3, kinds::objSkipButton));
  EXPECT_DOUBLE_EQ(run.alpha(T3 + 90, kinds::objDarkOverlay),
                   run.alpha(T3 + 1, kinds::objDarkOverlay));
  const std::string log = run.log();
  EXPECT_NE(log.find("objZVLightning Created"), std::string::npos);
  EXPECT_NE(log.find("objZVLightning Deleted"), std::string::npos);

  // Under the dimming layer of an open list, and back.
  const struct {
    std::string_view kind;
    int normal, under;
  } depths[] = {{kinds::objAuraImg, -9155, -904},
                {kinds::objZerv3Lightning, -9230, -979},
                {kinds::objZervText, -9800, -999},
                {kinds::objFinalSprite, -9160, -909}};
  ASSERT_TRUE(run.has(open + 1, kinds::objOverlay));
  ASSERT_FALSE(run.has(close + 15, kinds::objOverlay));
  for (const auto& d : depths) {
    EXPECT_EQ(run.depth(open + 1, d.kind), d.under) << d.kind;
    EXPECT_EQ(run.depth(close + 15, d.kind), d.normal) << d.kind;
  }

  // At level 3 the button opens the profile page and raises nothing.
  EXPECT_EQ(run.global(page, "zerv"), 3);
  EXPECT_FALSE(run.has(page, kinds::objAuraAnm02Zerv3));
  bool opened = false;
  for (const auto& e : run.at(page).at("events")) {
    if (e.at("service") == "web" && e.at("frame") == page) {
      opened = e.at("args").at(0) == settings::kProfileUrl;
    }
  }
  EXPECT_TRUE(opened);

  // A pick returns to level 0 with a reveal and no lasting effects.
  EXPECT_EQ(run.global(pick, "zerv"), 0);
  for (std::string_view kind :
       {kinds::objAuraImg, kinds::objZVLightning, kinds::objZerv3Lightning}) {
    EXPECT_FALSE(run.has(pick, kind)) << kind;
  }
  EXPECT_TRUE(run.has(pick, kinds::objZervSpin));
  EXPECT_FALSE(run.one(pick + 0, kinds::objZervText).at("visible").get<bool>());
}

}  // namespace
}  // namespace tv::testing
