// Two saves run headlessly in a fresh working folder: the first with the
// background scene hidden, the second with a scene shown. The files, the
// counter, and what the screen showed meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "app/main_screen.hpp"
#include "core/kind_names.hpp"
#include "platform/graphics.hpp"
#include "scene/kind_names.hpp"
#include "selection/selection_support.hpp"
#include "share/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

// The first row in [y0, y1) of the columns [x0, x1) where `inked` holds.
template <class F>
int firstRow(int x0, int x1, int y0, int y1, F inked) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (inked(x, y)) return y;
  return -1;
}

int opaqueCount(const Shot& s, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += s.at(x, y)[3] > 0;
  return n;
}

class TwoSaves : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new HeadlessRun(runHeadless(
        {"30 shot before.png", "40 tap 130 940", "41 dump tap.json", "42 dump capture.json",
         "50 shot saving.png", "102 dump preview.json", "110 tap 654 352", "115 key 1",
         "120 tap 130 940", "121 dump scenetap.json", "122 dump scenecapture.json",
         "122 shot scenecapture.png", "190 dump end.json"},
        {"--screen", "main", "--frames", "192", "--first-pair", "12:40", "--seed", "5"}));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }
  json dump(const std::string& name) const {
    const auto d = run_->dump(name);
    if (!d) throw std::runtime_error("no dump " + name + ": " + run_->output);
    return *d;
  }
  static HeadlessRun* run_;
};
HeadlessRun* TwoSaves::run_ = nullptr;

TEST_F(TwoSaves, CountsFromTwoAndNamesTheFiles) {
  ASSERT_EQ(run_->status, 0) << run_->output;
  EXPECT_EQ(dump("tap.json").at("globals").at("global.imgfilename"), "sharedimage2");
  EXPECT_EQ(dump("scenetap.json").at("globals").at("global.imgfilename"), "sharedimage3");
  std::ifstream ini(run_->workdir / "savedata2.ini");
  std::stringstream text;
  text << ini.rdbuf();
  EXPECT_EQ(text.str(), "[imgcount]\ncount=3\n");
  const json preview = dump("preview.json");
  const json& popup = objectIn(preview, kinds::Obj_SharePictureImage_New);
  EXPECT_EQ(popup.at("fields").at("ready"), 1);
  EXPECT_EQ(popup.at("fields").at("path"),
            (run_->workdir / "SharedFusions/sharedimage2.png").string());
}

TEST_F(TwoSaves, HiddenSceneSaveHoldsTheTopBandWithTheWatermarkAndLowerNames) {
  const auto file = readShot(run_->workdir / "SharedFusions/sharedimage2.png");
  const auto screen = readShot(run_->workdir / "before.png");
  ASSERT_TRUE(file && screen);
  ASSERT_EQ(file->width, 768);
  ASSERT_EQ(file->height, 880);
  // Where nothing was drawn: white at opacity 0.
  const std::uint8_t* corner = file->at(5, 5);
  EXPECT_EQ((std::array<int, 4>{corner[0], corner[1], corner[2], corner[3]}),
            (std::array<int, 4>{255, 255, 255, 0}));

  // The left picked name stands 50 units lower in the file than on screen.
  const int bg[3] = {colourRed(kMainBackground), colourGreen(kMainBackground),
                     colourBlue(kMainBackground)};
  const int onScreen = firstRow(60, 330, 150, 320, [&](int x, int y) {
    return screen->countDiffering(x, y, x + 1, y + 1, bg[0], bg[1], bg[2]) > 0;
  });
  const int inFile =
      firstRow(60, 330, 150, 320, [&](int x, int y) { return file->at(x, y)[3] > 0; });
  ASSERT_GT(onScreen, 0);
  EXPECT_EQ(inFile, onScreen + 50);

  // The watermark fills the band's lower right corner in the file only.
  EXPECT_GT(opaqueCount(*file, 545, 840, 745, 876), 4000);
  for (const char* shot : {"before.png", "saving.png"}) {
    const auto s = readShot(run_->workdir / shot);
    ASSERT_TRUE(s);
    const std::uint8_t* plain = s->at(540, 838);  // beside the corner, all one colour
    EXPECT_LT(s->countDiffering(545, 840, 745, 876, plain[0], plain[1], plain[2]), 10) << shot;
  }
  for (const char* name : {"tap.json", "capture.json", "preview.json", "end.json"}) {
    EXPECT_FALSE(objectIn(dump(name), kinds::objLogoS).at("visible").get<bool>()) << name;
  }
}

TEST_F(TwoSaves, ShownSceneSaveHoldsTheScenesBandWhileTheFusedNameStaysOnScreen) {
  const json d = dump("scenecapture.json");
  const json& scene = objectIn(d, kinds::objBG2);
  ASSERT_TRUE(scene.at("visible").get<bool>());
  const ImageRef art = testGraphics().art(scene.at("fields").at("sprite_index").get<std::string>());
  ASSERT_TRUE(art);
  const double x = scene.at("x"), y = scene.at("y");
  const double right = std::min(768.0, x + art->width() * scene.at("xscale").get<double>());
  const double bottom = std::min(1280.0, y + art->height() * scene.at("yscale").get<double>());
  const auto file = readShot(run_->workdir / "SharedFusions/sharedimage3.png");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width, std::lround(right - std::max(0.0, x)));
  EXPECT_EQ(file->height, std::lround(bottom - std::max(0.0, y)));
  EXPECT_NE(file->width * 1000 + file->height, 768 * 1000 + 880);
  // The watermark over the scene's lower right corner, in the file only.
  const auto shot = readShot(run_->workdir / "scenecapture.png");
  ASSERT_TRUE(shot);
  const int top = file->height - 54, left = 545, dy = static_cast<int>(std::max(0.0, y));
  int changed = 0;
  for (int py = top; py < file->height - 4; ++py) {
    for (int px = left; px < left + 200; ++px) {
      const std::uint8_t* a = file->at(px, py);
      const std::uint8_t* b = shot->at(px, py + dy);
      changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
    }
  }
  EXPECT_GT(changed, 4000);
  for (const char* name : {"scenetap.json", "scenecapture.json"}) {
    EXPECT_TRUE(objectIn(dump(name), kinds::objNameTxt).at("visible").get<bool>()) << name;
  }
  // The label is drawn on screen in the capture's own frame.
  EXPECT_GT(shot->countDiffering(100, 780, 668, 826, 255, 255, 255), 200);
}

}  // namespace
}  // namespace tv::testing
