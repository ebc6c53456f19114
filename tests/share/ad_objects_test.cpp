// Each advert object placed alone on a screen: which ad unit it uses, the SDK
// calls it makes frame by frame and the lines it writes to the diagnostic log.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/services.hpp"
#include "share/ad_units.hpp"
#include "share/ad_variants.hpp"
#include "share/kind_names.hpp"
#include "share/kinds.hpp"
#include "support/temp_folder.hpp"
#include "tools/kind_names.hpp"

namespace tv {
namespace {

// A distinct value per role, so each call names the object's role.
const AdUnits kUnits{"unit-live", "unit-banner", "unit-older-preload", "unit-older-pacer",
                     "unit-banner-test"};

struct Row {
  std::string_view kind;
  const char* policy;
  int frames;
  std::vector<int> presses;        // frames of a press anywhere
  std::vector<std::string> calls;  // "frame call args" of every SDK call
  std::vector<std::string> lines;  // the object's own log lines, in order
  int particles = 0;               // test particles made
};

class AdObjects : public ::testing::Test {
 protected:
  void SetUp() override { setAdUnits(kUnits); }
  void TearDown() override {
    openLogFile("");
    setAdUnits(buildAdUnits());
    adsConfigure("instant");
    clear();
  }
  static void clear() {
    resetServices();
    resetGlobals();
    splashloaded() = 0;
  }

  // A fresh runtime with `kind` placed alone at (10, 20), started with the
  // counter at `count4ad` and the SDK stand-in's `policy`.
  void start(std::string_view kind, const char* policy, int count4ad = 1000) {
    clear();
    openLogFile(folder.file("log.txt"));
    ASSERT_TRUE(adsConfigure(policy));
    runtime.emplace();
    frame = 0;
    registerShareKinds(*runtime);
    runtime->registerKind<Object>(kinds::object7);  // the test particle: a plain object
    runtime->addScreen(Screen{std::string(kind), 768, 1280, kBlack, {{kind, 10, 20}}});
    runtime->startScreen(kind);
    global.count4ad = count4ad;
    runtime->runProgramStart();
  }
  // Runs frames as the shell does, with a press anywhere in `presses`.
  void frames(int n, const std::vector<int>& presses = {}) {
    for (int end = frame + n; frame < end; ++frame) {
      const int f = frame;
      setServiceFrame(f);
      for (int p : presses) {
        if (p == f) runtime->pressPointer();
      }
      runtime->runFrameLogic();
      adsTick();
    }
  }

  static std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const ServiceEvent& e : serviceEvents()) {
      std::string call = std::to_string(e.frame) + " " + e.call;
      for (const std::string& arg : e.args) call += " " + arg;
      out.push_back(call);
    }
    return out;
  }
  // The log lines but the stand-in's own records of the calls.
  std::vector<std::string> lines() const {
    std::istringstream in(folder.read("log.txt"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("[ads] ", 0) != 0) out.push_back(line);
    }
    return out;
  }

  test::TempFolder folder;
  std::optional<Runtime> runtime;
  int frame = 0;
};

TEST_F(AdObjects, EachUsesItsUnitAndWritesItsLines) {
  const Row rows[] = {
      {kinds::objStartUpAd,
       "never",
       61,
       {},
       {"0 interstitialStatus Not Ready", "0 init unit-live", "0 loadInterstitial",
        "60 interstitialStatus Not Ready", "60 init unit-live", "60 loadInterstitial"},
       {"--Ad STatus: Not Ready", "--Ad STatus: Not Ready"}},
      {kinds::objIngameSplash2,
       "instant",
       1,
       {},
       {"0 init unit-live", "0 interstitialStatus Not Ready"},
       {"adstatusNot Ready"}},
      // The banner at its place, then at the bottom centre for its 320 x 50.
      {kinds::obj_BannerAd,
       "instant",
       1,
       {},
       {"0 addBanner unit-banner 1 10 20", "0 bannerWidth 320", "0 bannerHeight 50",
        "0 moveBanner 224 1230"},
       {"--Moved banner to: 224,1230"}},
      // The size read before any banner exists is 0 x 0.
      {kinds::object78,
       "instant",
       1,
       {},
       {"0 bannerWidth 0", "0 bannerHeight 0", "0 addBanner unit-banner-test 1 384 1280"},
       {}},
      {kinds::obj_LoadAds, "instant", 1, {}, {"0 init unit-banner", "0 loadInterstitial"}, {}},
      {kinds::obj_LoadAds_newOLD,
       "instant",
       1,
       {},
       {"0 init unit-older-preload", "0 loadInterstitial"},
       {}},
      {kinds::object80, "instant", 1, {}, {"0 showInterstitial not shown"}, {}},
      // Ready at its first poll with the counter above 15: shown at once;
      // the forced attempt at 160 finds nothing ready.
      {kinds::objIngameSplash,
       "instant",
       161,
       {},
       {"0 init unit-live", "0 loadInterstitial", "80 interstitialStatus Ready",
        "80 interstitialStatus Ready", "80 showInterstitial shown",
        "80 interstitialStatus Not Ready", "160 interstitialStatus Not Ready"},
       {"--Splash Ad Game start ", "--Looping through alarm 0 ", "--global.splashloaded = 0",
        "--Ad STatus: (Int was READY) Ready", "--Will user be started",
        "--MAIN! Ad STatus: (USER EVENT 0 STARTED) Not Ready", "--Will user be started"}},
      // Its poll only marks the advert ready; the forced attempt shows it, and
      // after that a poll reloads and marks it again but never shows.
      {kinds::objIngameSplashOLD,
       "instant",
       321,
       {},
       {"0 init unit-older-pacer", "0 loadInterstitial", "80 interstitialStatus Ready",
        "160 interstitialStatus Ready", "160 showInterstitial shown",
        "160 interstitialStatus Not Ready", "200 interstitialStatus Not Ready",
        "200 init unit-older-pacer", "200 loadInterstitial", "320 interstitialStatus Ready"},
       {"--Splash Ad Game start ", "--Looping through alarm 0 ", "--global.splashloaded = 0",
        "--Ad STatus: (Int was READY) Ready", "--Will user be started",
        "--MAIN! Ad STatus: (USER EVENT 0 STARTED) Not Ready", "--Looping through alarm 0 ",
        "--global.splashloaded = 0", "--Ad STatus: (Int was not READY)Not Ready",
        "--Looping through alarm 0 ", "--global.splashloaded = 0",
        "--Ad STatus: (Int was READY) Ready"}},
      // A press polls one frame later: first it loads, then it finds the
      // advert loaded and makes a test particle; it never shows.
      {kinds::objSplashTest,
       "instant",
       12,
       {5, 10},
       {"0 init unit-live", "0 interstitialStatus Not Ready", "6 interstitialStatus Not Ready",
        "6 init unit-live", "6 loadInterstitial", "11 interstitialStatus Ready"},
       {"adstatusNot Ready", "adstatus=Not Ready", "Loading AD!", "adstatus=Ready",
        "Ad is already loaded"},
       1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.kind));
    start(row.kind, row.policy);
    frames(row.frames, row.presses);
    EXPECT_EQ(calls(), row.calls);
    EXPECT_EQ(lines(), row.lines);
    const auto particles = runtime->all(kinds::object7);
    EXPECT_EQ(static_cast<int>(particles.size()), row.particles);
    for (const Object* o : particles) {
      EXPECT_EQ(o->x, 10);
      EXPECT_EQ(o->y, 20);
    }
  }
}

TEST_F(AdObjects, VariantPacerWaitsForTheCounterButNotAtTheForcedAttempt) {
  // With the counter at 15 the poll marks the advert ready and shows nothing;
  // the attempt at 160 shows it whatever the counter and clears both.
  start(kinds::objIngameSplash, "instant", 15);
  frames(81);
  EXPECT_EQ(splashloaded(), 1);
  EXPECT_EQ(global.count4ad, 15);
  frames(80);
  int shown = 0;
  for (const ServiceEvent& e : serviceEvents()) {
    if (e.call == "showInterstitial") {
      EXPECT_EQ(e.frame, 160);
      ++shown;
    }
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(splashloaded(), 0);
  EXPECT_EQ(global.count4ad, 0);
}

}  // namespace
}  // namespace tv
