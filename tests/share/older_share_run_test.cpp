// The older save popups and the pause screen, run headlessly on their screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "share/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Both tests run the program headlessly with keys scripted by frame number, then compare the JSON
// dumps of its objects with the files it wrote. The popup test runs once per system name given to
// --os and follows the paths of three popups. The pause test presses space three times and takes a
// dump one frame after each press. The run's status is asserted first, so a failed start is
// reported with its output and not as a missing dump.
std::string field(const json& dump, std::string_view kind, const char* name) {
  return objectIn(dump, kind).at("fields").at(name).get<std::string>();
}

// The length test has to come first: with a tail longer than the string the unsigned subtraction
// would wrap round and compare would throw. An empty tail matches every string.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct OsCase {
  const char* os;
  const char* pictureTail;  // after the base folder
  // True where the two parent popups write separate files straight under the working folder; false
  // where both hold one and the same path ending in /Screens/Screen.png.
  bool screenFileInWorkdir;
};

class OlderPopupPaths : public ::testing::TestWithParam<OsCase> {};

TEST_P(OlderPopupPaths, EachPopupWritesItsFileWhereItsSystemKeepsIt) {
  const OsCase c = GetParam();
  // The dump comes 70 frames after the key, and the run's 92 frames reach past it.
  const HeadlessRun run = runHeadless({"20 key ctrl", "90 dump d.json"},
                                      {"--screen", "older-share", "--os", c.os, "--frames", "92"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto d = run.dump("d.json");
  ASSERT_TRUE(d) << run.output;

  const std::string picture = field(*d, kinds::object156, "path");
  // Just the end of the path is compared, because the base folder in front of it depends on the
  // system and the machine.
  EXPECT_TRUE(endsWith(picture, c.pictureTail)) << picture;
  EXPECT_TRUE(fs::exists(picture)) << picture << "\n" << run.output;
  EXPECT_EQ(objectIn(*d, kinds::object156).at("fields").at("saved"), 1);

  const std::string parent = field(*d, kinds::Obj_SharePictureImage_Parent, "path");
  const std::string parentNew = field(*d, kinds::Obj_SharePictureImage_Parent_new, "path");
  if (c.screenFileInWorkdir) {
    EXPECT_EQ(parent, (run.workdir / "test.png").string());
    EXPECT_EQ(parentNew, (run.workdir / "Screens/Screen.png").string());
  } else {
    EXPECT_TRUE(endsWith(parent, "/Screens/Screen.png")) << parent;
    EXPECT_EQ(parent, parentNew);
  }
  for (const std::string& p : {parent, parentNew}) EXPECT_TRUE(fs::exists(p)) << p;
  if (c.screenFileInWorkdir) {
    // The later write of the same file wins: the fixed 1024 x 1024 picture.
    const auto fixed = readShot(parentNew);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->width, 1024);
    EXPECT_EQ(fixed->height, 1024);
  }
  for (const std::string& p : {picture, parent, parentNew}) EXPECT_FALSE(p.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Systems, OlderPopupPaths,
    ::testing::Values(OsCase{"linux", "/Tessaro Vindle/sharedimage1.png", true},
                      OsCase{"android", "/TessaroVindle/sharedimage1.png", false},
                      OsCase{"ios", "/Tessaro Vindle/sharedimage1.png", false}),
    [](const auto& param) { return std::string(param.param.os); });

TEST(PauseScreen, OneSpaceEndsThePauseAndTheNextPausesAgain) {
  const HeadlessRun run =
      runHeadless({"20 key space", "21 dump paused.json", "22 shot paused.png", "30 key space",
                   "31 dump resumed.json", "40 key space", "41 dump again.json"},
                  {"--screen", "pause", "--frames", "43"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto paused = run.dump("paused.json"), resumed = run.dump("resumed.json"),
             again = run.dump("again.json");
  ASSERT_TRUE(paused && resumed && again) << run.output;

  ASSERT_EQ(countObjects(*paused, kinds::obj_pause), 1);
  EXPECT_EQ(objectIn(*paused, kinds::obj_pause).at("fields").at("saved"), 1);
  // The screen's object sleeps during the pause while obj_pause stays awake; after the second
  // space the object must be awake again and obj_pause gone.
  EXPECT_TRUE(objectIn(*paused, kinds::object0_new_new).at("asleep").get<bool>());
  EXPECT_FALSE(objectIn(*paused, kinds::obj_pause).at("asleep").get<bool>());
  const std::string still = field(*paused, kinds::objDrawPause, "path");
  EXPECT_EQ(still, (run.workdir / "Tessaro Vindle/test.png").string());
  EXPECT_TRUE(fs::exists(still));

  EXPECT_EQ(countObjects(*resumed, kinds::obj_pause), 0);
  EXPECT_FALSE(objectIn(*resumed, kinds::object0_new_new).at("asleep").get<bool>());
  EXPECT_EQ(countObjects(*again, kinds::obj_pause), 1);
}

}  // namespace
}  // namespace tv::testing
