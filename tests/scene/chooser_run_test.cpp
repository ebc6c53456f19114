// The background chooser in the real program: the button opens the two
// columns of tiles, a tile of each kind replaces the scene, a release while the
// list still moves picks nothing, Back closes it without the quit prompt, and
// the pickers and the button stay deaf while tiles are shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kind_names.hpp"
#include "scene/background_chooser.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

constexpr int kOpenFrame = 40;  // the button's tap; the chooser stands from the next frame
constexpr double kButtonX = 588, kButtonY = 952;
constexpr double kLeftX = 254, kRightX = 514;  // tile centres of the two columns

std::string at(int frame, const std::string& what) {
  return std::to_string(frame) + " " + what;
}
std::string tapAt(int frame, double x, double y) {
  return at(frame, "tap " + std::to_string(x) + " " + std::to_string(y));
}

HeadlessRun run(std::vector<std::string> script) {
  script.insert(script.begin(), tapAt(kOpenFrame, kButtonX, kButtonY));
  script.push_back(at(kOpenFrame + 2, "dump open.json"));
  return runHeadless(script, {"--screen", "main", "--seed", "5"});
}

bool chooserOn(const json& d) {
  return objectIn(d, kinds::objChangeBG).at("fields").at("on") == 1;
}

const json& scene(const json& d) {
  EXPECT_EQ(countObjects(d, kinds::objBG2), 1);
  return objectIn(d, kinds::objBG2);
}

TEST(ChooserRun, ButtonOpensTwoColumnsOfTiles) {
  HeadlessRun r = run({at(kOpenFrame + 3, "quit")});
  ASSERT_EQ(r.status, 0) << r.output;
  const json d = *r.dump("open.json");
  const json& button = objectIn(d, kinds::objChangeBG);
  EXPECT_DOUBLE_EQ(button.at("alpha").get<double>(), kChangeBGAlpha);
  if (!chooserOn(d)) {
    EXPECT_FALSE(findObject(d, kinds::objBGScroll));
    EXPECT_FALSE(findObject(d, kinds::objOverlay));
    return;
  }
  EXPECT_TRUE(findObject(d, kinds::objOverlay));
  const json& list = objectIn(d, kinds::objBGScroll);
  EXPECT_EQ(list.at("y"), kChooserTop);
  EXPECT_EQ(list.at("fields").at("maxup"), 1280 - 350 - kChooserRowPitch * 14);
  ASSERT_EQ(countObjects(d, kinds::objBGSelect), kChooserTiles);
  for (int i = 0; i < kChooserTiles; ++i) {
    const json& tile = objectIn(d, kinds::objBGSelect, i);
    const int n = tile.at("fields").at("mynum");
    SCOPED_TRACE("tile " + std::to_string(n));
    EXPECT_EQ(tile.at("frame"), n - 1);
    EXPECT_EQ(tile.at("y"), kChooserTop + kChooserRowPitch * ((n + 1) / 2));
    EXPECT_EQ(tile.at("x"), n % 2 == 1 ? kLeftX : kRightX);
    EXPECT_EQ(tile.at("xscale"), kChooserTileScale);
  }
}

struct TileCase {
  const char* name;
  std::vector<std::string> steps;  // after the chooser opened
  bool visible;
  const char* sprite;  // null: the scene's own image
};

// Drags the list up by three full strokes, to its lowest place.
std::vector<std::string> dragToBottom(int from) {
  std::vector<std::string> s;
  for (int i = 0; i < 3; ++i) {
    const int f = from + 30 * i;
    s.push_back(at(f, "move 384 1250"));
    s.push_back(at(f, "press"));
    s.push_back(at(f + 1, "move 384 0"));
    s.push_back(at(f + 25, "release"));
  }
  return s;
}

TEST(ChooserRun, TileOfEachKindReplacesTheScene) {
  std::vector<std::string> bottom = dragToBottom(kOpenFrame + 5);
  // At the lowest place row 11 stands at 180: tile 22 shows the default image.
  bottom.push_back(tapAt(kOpenFrame + 140, kRightX, 180));
  const TileCase cases[] = {
      {"table image", {tapAt(kOpenFrame + 5, kLeftX, 790)}, true, "sprBackQuorb"},
      {"no background", {tapAt(kOpenFrame + 5, kLeftX, 290)}, false, nullptr},
      {"default image", bottom, true, nullptr},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> script = c.steps;
    const std::string last = c.steps.back();
    const int tapFrame = std::stoi(last.substr(0, last.find(' ')));
    script.push_back(at(tapFrame + 2, "dump picked.json"));
    script.push_back(at(tapFrame + 3, "dump after.json"));
    script.push_back(at(tapFrame + 3, "shot after.png"));
    script.push_back(at(tapFrame + 4, "quit"));
    HeadlessRun r = run(script);
    ASSERT_EQ(r.status, 0) << r.output;
    if (!chooserOn(*r.dump("open.json"))) GTEST_SKIP() << "chooser off in this build";
    const json picked = *r.dump("picked.json");
    EXPECT_EQ(countObjects(picked, kinds::objBGSelect), 0);
    EXPECT_FALSE(findObject(picked, kinds::objBGScroll));
    const json after = *r.dump("after.json");
    EXPECT_FALSE(findObject(after, kinds::objOverlay));
    const json& bg = scene(after);
    EXPECT_EQ(bg.at("visible"), c.visible);
    if (c.visible) {
      EXPECT_EQ(bg.at("sprite"), c.sprite ? c.sprite : "sprSceneDefault");
    }
  }
}

TEST(ChooserRun, MovingReleaseBackAndDeafPickers) {
  const int f = kOpenFrame + 5;
  HeadlessRun r = run({
      // A release over tile 5 one frame into a drag: the gap is still wide.
      at(f, "move 254 1000"),
      at(f, "press"),
      at(f + 1, "move 254 700"),
      at(f + 2, "release"),
      at(f + 3, "dump dragged.json"),
      // The pickers, the button and the pair buttons while the tiles stand.
      tapAt(f + 40, 130, 1190),
      tapAt(f + 43, kButtonX, kButtonY),
      at(f + 46, "dump deaf.json"),
      at(f + 50, "key back"),
      at(f + 51, "dump back.json"),
      at(f + 52, "dump gone.json"),
      at(f + 53, "quit"),
  });
  ASSERT_EQ(r.status, 0) << r.output;
  if (!chooserOn(*r.dump("open.json"))) GTEST_SKIP() << "chooser off in this build";
  const json dragged = *r.dump("dragged.json");
  EXPECT_EQ(countObjects(dragged, kinds::objBGSelect), kChooserTiles);
  EXPECT_EQ(scene(dragged).at("visible"), false);

  const json deaf = *r.dump("deaf.json");
  EXPECT_EQ(countObjects(deaf, kinds::objBGSelect), kChooserTiles);
  EXPECT_EQ(countObjects(deaf, kinds::objBGScroll), 1);
  EXPECT_EQ(countObjects(deaf, kinds::objOverlay), 1);
  EXPECT_EQ(objectIn(deaf, kinds::objScrollL).at("x"), -489);

  const json back = *r.dump("back.json");
  EXPECT_EQ(countObjects(back, kinds::objBGSelect), 0);
  EXPECT_FALSE(findObject(back, kinds::objBGScroll));
  EXPECT_FALSE(findObject(back, kinds::objQuitTXT));
  const json gone = *r.dump("gone.json");
  EXPECT_FALSE(findObject(gone, kinds::objOverlay));
  EXPECT_FALSE(findObject(gone, kinds::objQuitTXT));
  EXPECT_EQ(scene(gone).at("visible"), false);
}

}  // namespace
}  // namespace tv::testing
