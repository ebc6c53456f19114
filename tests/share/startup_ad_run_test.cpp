// Headless runs of the start-up screen and the ad pacer: the timelines of each
// readiness of the advertising stand-in, the pacing by pair changes, a restart
// and the screen of the advert variants.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_screen.hpp"
#include "build_settings.hpp"
#include "core/kind_names.hpp"
#include "scene/kind_names.hpp"
#include "share/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

// The swap button's middle: each tap there is one pair change.
constexpr int kSwapX = 330, kSwapY = 1050;
// The power-up button's middle (shown for a transformable row).
constexpr int kPowerUpX = 704, kPowerUpY = 950;

json dumpOf(const HeadlessRun& run, const std::string& name) {
  auto d = run.dump(name);
  if (!d || d->is_discarded()) throw std::runtime_error("no dump " + name);
  return *d;
}

// Frames of the advertising calls named `call` before frame `before`, with
// the first argument when it has one ("60 shown").
std::vector<std::string> adCalls(const json& dump, const std::string& call, int before) {
  std::vector<std::string> out;
  for (const auto& e : dump.at("events")) {
    if (e.at("service") != "ads" || e.at("call") != call || e.at("frame") >= before) continue;
    std::string entry = std::to_string(e.at("frame").get<int>());
    if (!e.at("args").empty()) entry += " " + e.at("args").at(0).get<std::string>();
    out.push_back(entry);
  }
  return out;
}

std::vector<std::string> logLines(const HeadlessRun& run) {
  std::ifstream in(run.workdir / "tessaro-vindle.log");
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The lines that the start-up screen's controller writes.
std::vector<std::string> startUpLines(const HeadlessRun& run) {
  std::vector<std::string> out;
  for (const std::string& line : logLines(run)) {
    if (line.rfind("--Ad STatus: ", 0) == 0) out.push_back(line);
  }
  return out;
}

// The lines that the ad pacer writes.
std::vector<std::string> pacerLines(const HeadlessRun& run) {
  const std::set<std::string> texts = {"Loading AD!", "Ad is READY! waiting for count", "Loaded =1",
                                       "Trying to show AD!", "Loaded =0"};
  std::vector<std::string> out;
  for (const std::string& line : logLines(run)) {
    if (line.rfind("adstatus", 0) == 0 || texts.count(line) != 0) out.push_back(line);
  }
  return out;
}

std::string tapSwap(int frame) {
  return std::to_string(frame) + " tap " + std::to_string(kSwapX) + " " + std::to_string(kSwapY);
}

TEST(StartUpAdRun, TimelineOfEachReadiness) {
  struct Case {
    const char* policy;
    std::vector<std::string> statusFrames;  // the controller's status queries
    std::vector<std::string> loadFrames;    // each with an initialisation just before
    std::vector<std::string> shows;
    std::size_t statusLines;
    int mainAt;       // first frame of the main screen
    int pacerShowAt;  // -1: none by then
  } cases[] = {
      {"never",
       {"0 Not Ready", "60 Not Ready", "120 Not Ready", "180 Not Ready", "240 Not Ready"},
       {"0", "60", "120", "180", "240"},
       {},
       5,
       300,
       -1},
      {"instant", {"0 Not Ready", "60 Ready", "60 Not Ready"}, {"0"}, {"60 shown"}, 2, 65, -1},
      // Initialising again with the same unit keeps the pending load.
      {"after:100",
       {"0 Not Ready", "60 Not Ready", "120 Ready", "120 Not Ready"},
       {"0", "60"},
       {"120 shown"},
       3,
       125,
       -1},
      // Ready at the deadline: the screen leaves first and the pacer shows it.
      {"after:300",
       {"0 Not Ready", "60 Not Ready", "120 Not Ready", "180 Not Ready", "240 Not Ready"},
       {"0", "60", "120", "180", "240"},
       {},
       5,
       300,
       335},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    const int frames = (c.pacerShowAt > 0 ? c.pacerShowAt : c.mainAt) + 2;
    const std::string last = std::to_string(frames - 1);
    const auto run =
        runHeadless({std::to_string(c.mainAt - 1) + " dump before.json",
                     std::to_string(c.mainAt) + " dump main.json", last + " dump last.json"},
                    {"--ads", c.policy, "--frames", std::to_string(frames)});
    ASSERT_EQ(run.status, 0) << run.output;
    const json before = dumpOf(run, "before.json"), main = dumpOf(run, "main.json"),
               end = dumpOf(run, "last.json");
    EXPECT_EQ(before.at("screen"), "startup");
    EXPECT_EQ(countObjects(before, kinds::objStartUpAd), 1);
    EXPECT_EQ(countObjects(before, kinds::objIngameSplash2), 0);
    EXPECT_EQ(main.at("screen"), "main");
    EXPECT_EQ(countObjects(main, kinds::objGLOBALS), 1);
    EXPECT_EQ(countObjects(main, kinds::objIngameSplash2), 1);
    EXPECT_EQ(countObjects(end, kinds::objIngameSplash2), 1);

    EXPECT_EQ(adCalls(end, "interstitialStatus", c.mainAt), c.statusFrames);
    // Nothing loads or shows in the frame of the change: the pacer's creation
    // only initialises.
    EXPECT_EQ(adCalls(end, "loadInterstitial", c.mainAt + 1), c.loadFrames);
    std::vector<std::string> inits;
    for (const auto& load : c.loadFrames)
      inits.push_back(load + " " + settings::kAdUnitInterstitial);
    EXPECT_EQ(adCalls(end, "init", c.mainAt), inits);
    EXPECT_EQ(adCalls(end, "showInterstitial", c.mainAt + 1), c.shows);
    // One line at program start and one at each poll, with the status as the
    // SDK gives it (after a show: used up).
    EXPECT_EQ(startUpLines(run), std::vector<std::string>(c.statusLines, "--Ad STatus: Not Ready"));

    const auto shows = adCalls(end, "showInterstitial", frames);
    if (c.pacerShowAt > 0) {
      ASSERT_FALSE(shows.empty());
      EXPECT_EQ(shows.back(), std::to_string(c.pacerShowAt) + " shown");
      EXPECT_EQ(end.at("globals").at("global.count4ad"), 0);
    } else {
      EXPECT_EQ(shows.size(), c.shows.size());
    }
  }
}

TEST(StartUpAdRun, StartUpScreenShowsTheLogoAndALoadingIndicatorAndTakesNoTaps) {
  const auto run = runHeadless({"10 tap 384 560", "20 shot s.png", "20 dump d.json"},
                               {"--ads", "never", "--frames", "21"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json d = dumpOf(run, "d.json");
  EXPECT_EQ(d.at("screen"), "startup");
  EXPECT_EQ(countObjects(d, kinds::objMouse), 0);
  EXPECT_EQ(d.at("objects").size(), 2u);
  const auto shot = readShot(run.workdir / "s.png");
  ASSERT_TRUE(shot);
  const int r = colourRed(kMainBackground), g = colourGreen(kMainBackground),
            b = colourBlue(kMainBackground);
  EXPECT_EQ(shot->countDiffering(0, 0, 768, 400, r, g, b), 0);
  EXPECT_EQ(shot->countDiffering(0, 880, 768, 1280, r, g, b), 0);
  EXPECT_GT(shot->countDiffering(80, 450, 690, 670, r, g, b), 40000);  // the logo
  EXPECT_GT(shot->countDiffering(344, 740, 424, 820, r, g, b), 100);   // the indicator
}

TEST(StartUpAdRun, PacerShowsAtItsFirstReadyPollThenAfterSixteenPairChanges) {
  // Start-up show at 60, main screen and pacer at 65; the pacer polls at 95,
  // 215, 335, ... and shows 5 frames after a ready poll with the counter
  // above 15. Fifteen swaps after the show at 220 are not enough at 815; the
  // sixteenth pair change is the transformation point of a power-up tapped
  // at 830 (46 frames later), and the poll at 935 shows at 940.
  std::vector<std::string> script = {"219 dump armed.json", "220 dump shown.json"};
  for (int k = 0; k < 15; ++k) script.push_back(tapSwap(230 + 35 * k));
  script.push_back("814 dump fifteen.json");
  script.push_back("830 tap " + std::to_string(kPowerUpX) + " " + std::to_string(kPowerUpY));
  script.push_back("875 dump before_point.json");
  script.push_back("876 dump point.json");
  script.push_back("940 dump end.json");
  const auto run = runHeadless(script, {"--frames", "941", "--first-pair", "31:7"});
  ASSERT_EQ(run.status, 0) << run.output;

  const json armed = dumpOf(run, "armed.json"), shown = dumpOf(run, "shown.json");
  EXPECT_EQ(objectIn(armed, kinds::objIngameSplash2).at("fields").at("loaded"), 1);
  EXPECT_EQ(objectIn(shown, kinds::objIngameSplash2).at("fields").at("loaded"), 0);
  EXPECT_EQ(shown.at("globals").at("global.count4ad"), 0);
  EXPECT_EQ(dumpOf(run, "fifteen.json").at("globals").at("global.count4ad"), 15);
  const json beforePoint = dumpOf(run, "before_point.json"), point = dumpOf(run, "point.json");
  EXPECT_EQ(beforePoint.at("globals").at("global.count4ad"), 15);
  EXPECT_EQ(point.at("globals").at("global.count4ad"), 16);
  EXPECT_EQ(point.at("globals").at("global.zerv"), 1);
  const json end = dumpOf(run, "end.json");
  EXPECT_EQ(end.at("globals").at("global.count4ad"), 0);
  EXPECT_EQ(countObjects(end, kinds::objIngameSplash2), 1);

  EXPECT_EQ(adCalls(end, "showInterstitial", 941),
            (std::vector<std::string>{"60 shown", "220 shown", "940 shown"}));
  // The pacer loads only after a poll that finds nothing ready: once at its
  // first poll and once after its first show; a ready advert stays loaded.
  std::vector<std::string> loads = adCalls(end, "loadInterstitial", 941);
  EXPECT_EQ(loads, (std::vector<std::string>{"0", "95", "335"}));

  const std::vector<std::string> ready = {"adstatusReady", "Ad is READY! waiting for count"};
  const std::vector<std::string> show = {"Loaded =1", "adstatusReady", "Trying to show AD!",
                                         "Loaded =0"};
  std::vector<std::string> expected = {"adstatusNot Ready", "adstatusNot Ready", "Loading AD!"};
  expected.insert(expected.end(), ready.begin(), ready.end());
  expected.insert(expected.end(), show.begin(), show.end());
  expected.insert(expected.end(), {"adstatusNot Ready", "Loading AD!"});
  for (int poll = 0; poll < 5; ++poll) expected.insert(expected.end(), ready.begin(), ready.end());
  expected.insert(expected.end(), show.begin(), show.end());
  EXPECT_EQ(pacerLines(run), expected);
}

TEST(StartUpAdRun, RestartGoesBackToTheStartUpScreenAndLeavesOnePacer) {
  // Z at 100 on the main screen: the start-up screen again from the end of
  // that frame, its show at 161 and the main screen at 166, built anew.
  const auto run = runHeadless(
      {"100 key z", "100 dump restarted.json", "166 dump main.json", "300 dump later.json"},
      {"--frames", "301"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json restarted = dumpOf(run, "restarted.json"), main = dumpOf(run, "main.json"),
             later = dumpOf(run, "later.json");
  EXPECT_EQ(restarted.at("screen"), "startup");
  EXPECT_EQ(countObjects(restarted, kinds::objIngameSplash2), 0);
  EXPECT_EQ(countObjects(restarted, kinds::objStartUpAd), 1);
  EXPECT_EQ(main.at("screen"), "main");
  EXPECT_EQ(main.at("globals").at("global.count4ad"), 1001);
  EXPECT_EQ(countObjects(main, kinds::objGLOBALS), 1);
  EXPECT_EQ(countObjects(main, kinds::objBG2), 1);
  EXPECT_FALSE(objectIn(main, kinds::objBG2).at("visible").get<bool>());
  EXPECT_EQ(countObjects(main, kinds::objIngameSplash2), 1);
  EXPECT_EQ(countObjects(later, kinds::objIngameSplash2), 1);
  EXPECT_EQ(adCalls(later, "showInterstitial", 301),
            (std::vector<std::string>{"60 shown", "161 shown"}));
}

TEST(StartUpAdRun, AdvertScreenPlacesTheBannerObjectAndTheVariants) {
  const std::set<std::string> units = {settings::kAdUnitInterstitial, settings::kAdUnitBanner,
                                       settings::kAdUnitOlderPreload, settings::kAdUnitOlderPacer,
                                       settings::kAdUnitBannerTest};
  ASSERT_EQ(units.size(), 5u) << "the ad unit settings must differ";
  const auto run = runHeadless({"0 dump d.json"}, {"--screen", "ads", "--frames", "1"});
  ASSERT_EQ(run.status, 0) << run.output;
  const json d = dumpOf(run, "d.json");
  for (std::string_view kind :
       {kinds::obj_BannerAd, kinds::obj_LoadAds, kinds::obj_LoadAds_newOLD, kinds::objIngameSplash,
        kinds::objIngameSplashOLD, kinds::objSplashTest, kinds::object78, kinds::object80}) {
    EXPECT_EQ(countObjects(d, kind), 1) << kind;
  }
  std::set<std::string> used;
  for (const auto& e : d.at("events")) {
    if (e.at("call") == "init" || e.at("call") == "addBanner") {
      used.insert(e.at("args").at(0).get<std::string>());
    }
  }
  EXPECT_EQ(used, units);
  const auto lines = logLines(run);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "--Moved banner to: 224,1230"), lines.end());
}

}  // namespace
}  // namespace tv::testing
