// The real program run headlessly on scripts: the star's round trip with the
// exact file contents, and the favourites list from a saved file, with the
// migration of an older file at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

class FavouritesRun : public ProgramRunTest {
 protected:
  // Returns void because ASSERT_EQ requires it; a failed run leaves this method, and the calling
  // test goes on from there.
  void run(const std::string& script, int frames, const std::string& pair) {
    ASSERT_EQ(start(script, frames, pair, 3), 0) << output();
  }
  // Counts the events a dump holds so far, not those since the last dump, so the same text after
  // two taps gives 2. The arguments are read only for analytics events.
  static int analytics(const json& d, const std::string& text) {
    int n = 0;
    for (const json& e : d["events"]) n += e["service"] == "analytics" && e["args"][0] == text;
    return n;
  }
};

TEST_F(FavouritesRun, StarRoundTripKeepsThePictureCounter) {
  // Another section with its own count key is there from the start. It must keep its 5 while the
  // favourites' count goes from 1 to 3.
  write("savedata2.ini", "[imgcount]\ncount=5\n");
  const std::string script =
      "60 tap 620 104\n"
      "62 dump on.json\n"
      "70 tap 620 104\n"
      "72 dump off.json\n"
      "80 tap 620 104\n"
      "82 dump again.json\n";
  // Frame 82 holds the last dump, so 83 frames are enough. Each dump comes two frames after its
  // tap, once the tap has acted.
  run(script, 83, "12:34");
  EXPECT_EQ(objectIn(dump("on.json"), kinds::objStar)["frame"], 1);
  EXPECT_EQ(analytics(dump("on.json"), "Favorited 12 x 34"), 1);
  EXPECT_EQ(objectIn(dump("off.json"), kinds::objStar)["frame"], 0);
  EXPECT_EQ(analytics(dump("off.json"), "Favorited 12 x 34"), 2);
  EXPECT_EQ(objectIn(dump("again.json"), kinds::objStar)["frame"], 1);
  // Switching off raised the count to 2 without a new record, so switching on again writes num3,
  // and num2 is never used.
  EXPECT_EQ(objectIn(dump("again.json"), kinds::objStar)["fields"]["mynumber"], 3);
  EXPECT_EQ(read("savedata2.ini"),
            "[imgcount]\ncount=5\n[fav]\nnum1=12@34@off\nnum3=12@34@on\n[favcount]\ncount=3\n");
}

TEST_F(FavouritesRun, MigratedFavouritesListAndApply) {
  // Three of the four old entries are valued 1. They are copied by right row, then left row, as
  // 5@2, 1@7 and 3@7, numbered after the record already in the new file.
  write("savedata.ini", "[favs]\n3and7=1\n5and2=1\n1and7=1\n2and2=0\n");
  write("savedata2.ini", "[fav]\nnum1=9@9@on\n[favcount]\ncount=1\n");
  const std::string script =
      "60 tap 716 104\n"
      "64 dump list.json\n"
      "64 shot list.png\n"
      // The third row, (1, 7), at y 162.
      "70 tap 384 189\n"
      "71 dump pressed.json\n"
      "73 dump applied.json\n"
      "74 dump closed.json\n";
  run(script, 75, "12:34");
  EXPECT_EQ(read("savedata2.ini"),
            "[fav]\nnum1=9@9@on\nnum2=5@2@on\nnum3=1@7@on\nnum4=3@7@on\n[favcount]\ncount=4\n");
  EXPECT_EQ(read("savedata.ini"),
            "[favs]\n3and7=1\n5and2=1\n1and7=1\n2and2=0\n[update]\nupdate=1\n");

  const json list = dump("list.json");
  ASSERT_EQ(countObjects(list, kinds::objScrollBarFav), 4);
  EXPECT_EQ(countObjects(list, kinds::objBarText), 4);
  EXPECT_EQ(countObjects(list, kinds::objVRNSSprite), 8);
  EXPECT_EQ(countObjects(list, kinds::objOverlay), 1);
  // Index 2 counts from zero, posnum from one. The third row stands at 3 * 54 = 162, and the
  // script taps its middle at 189.
  const json& third = objectIn(list, kinds::objScrollBarFav, 2);
  EXPECT_EQ(third["fields"]["posnum"], 3);
  EXPECT_EQ(third["fields"]["vrnnum1"], 1);
  EXPECT_EQ(third["fields"]["vrnnum2"], 7);
  EXPECT_EQ(third["y"], 162);
  EXPECT_TRUE(std::filesystem::exists(dir() / "list.png"));

  EXPECT_EQ(objectIn(dump("pressed.json"), kinds::objScrollBarFav, 2)["frame"], 1);
  // Two frames after the pressed picture the pair is applied and the rows are gone; the overlay
  // follows a frame later, in the last dump.
  const json applied = dump("applied.json");
  EXPECT_EQ(applied["globals"]["global.currenp1"], 1);
  EXPECT_EQ(applied["globals"]["global.currenp2"], 7);
  EXPECT_EQ(countObjects(applied, kinds::objScrollBarFav), 0);
  EXPECT_EQ(countObjects(applied, kinds::objFavScroll), 0);
  EXPECT_EQ(objectIn(applied, kinds::objStar)["frame"], 1);
  EXPECT_EQ(countObjects(dump("closed.json"), kinds::objOverlay), 0);
}

}  // namespace
}  // namespace tv::testing
