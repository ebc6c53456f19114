// The favourite star, the favourites list and its rows, the notice and the
// migration at start, on the real main screen run frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "scene/kind_names.hpp"
#include "selection/favourites.hpp"
#include "selection/favourites_list.hpp"
#include "selection/favourites_store.hpp"
#include "selection/kind_names.hpp"
#include "selection/selection_support.hpp"

namespace tv::testing {
namespace {

// Screen points the tests tap: kStar hits the star that switches the current pair on or off,
// kStarGet hits the control that opens the favourites list.
constexpr Point kStar{620, 104};
constexpr Point kStarGet{716, 104};

// The temporary stream closes at the end of the statement, so the contents are on disk before the
// next frame can read them. Binary mode keeps the newlines as written.
void writeFile(const std::string& name, const std::string& contents) {
  std::ofstream(workPath(name), std::ios::binary) << contents;
}

// A missing file reads as an empty string, so a comparison with exact contents also fails when
// nothing was written.
std::string readFile(const std::string& name) {
  std::ifstream in(workPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int analyticsEvents() {
  int n = 0;
  for (const ServiceEvent& e : serviceEvents()) n += e.service == "analytics";
  return n;
}

class Favourites : public ::testing::Test {
 protected:
  // GoogleTest calls this after the fixture's members are built, so the reset comes after m exists
  // and before the test's first tap.
  void SetUp() override { resetServices(); }
  // Looks the star up anew on each call, because a screen start or an apply can replace or refresh
  // objects. A missing star throws, which ends the test as a failure where a null reference would
  // crash it.
  objStar& star() {
    auto* s = m.runtime().first<objStar>(kinds::objStar);
    if (!s) throw std::runtime_error("no star");
    return *s;
  }
  // Finds a row by its place in the list, counted from 1, and not by the order in which the
  // runtime holds the objects. The reference is good only until the list closes and its rows go.
  objScrollBarFav& favRow(int posnum) {
    for (Object* o : m.runtime().all(kinds::objScrollBarFav)) {
      auto* row = dynamic_cast<objScrollBarFav*>(o);
      if (row && row->posnum == posnum) return *row;
    }
    throw std::runtime_error("no favourites row");
  }
  // The middle of a row: its top is the list's y plus 54 for each place, and 27 is half a row.
  // With the list at 0, row 2 gives 108 + 27 = 135. It needs an open list, so take the point
  // before a tap that closes it.
  Point favRowPoint(int posnum) {
    const Object* list = m.runtime().first(kinds::objFavScroll);
    if (!list) throw std::runtime_error("no favourites list");
    return {384, list->y + kFavRowPitch * posnum + 27};
  }
  // Opens the favourites list on `n` favourites, each a pair of offered rows.
  void openManyFavourites(int n) {
    std::string contents = "[fav]\n";
    // Remainder and quotient by 100 pick the two rows, so no pair repeats: k = 60 and k = 160
    // share the left row but differ in the right one. No count section is written, as the list
    // does not need one.
    for (int k = 1; k <= n; ++k)
      contents += "num" + std::to_string(k) + "=" + std::to_string(offeredRow(k % 100)) + "@" +
                  std::to_string(offeredRow(k / 100)) + "@on\n";
    writeFile(kFavouritesFile, contents);
    m.settle();
    m.tap(kStarGet);
    m.run(3);
  }
  // The pair on screen at the start is 12 and 34, which is why a first tap on the star stores
  // 12@34.
  MainRun m{12, 34};
};

TEST_F(Favourites, StarRoundTrip) {
  m.settle();
  EXPECT_EQ(star().image_index, 0);
  m.tap(kStar);
  EXPECT_EQ(star().image_index, 1);
  EXPECT_EQ(star().mynumber, 1);
  // The whole file is compared, so the order of sections and the absence of blank lines are part
  // of what is checked.
  EXPECT_EQ(readFile("savedata2.ini"), "[fav]\nnum1=12@34@on\n[favcount]\ncount=1\n");
  ASSERT_FALSE(serviceEvents().empty());
  EXPECT_EQ(serviceEvents().back().args.at(0), "Favorited 12 x 34");

  m.tap(kStar);
  EXPECT_EQ(star().image_index, 0);
  EXPECT_EQ(star().mynumber, 1);  // kept when nothing is found
  // Switching off keeps the record and changes only its state, yet the count still rises to 2. The
  // count therefore numbers star taps that were stored, not favourites.
  EXPECT_EQ(readFile("savedata2.ini"), "[fav]\nnum1=12@34@off\n[favcount]\ncount=2\n");
  EXPECT_EQ(analyticsEvents(), 2);

  // The other order is another pair; a same-character pair can be a favourite.
  m.applyPair(34, 12);
  m.settle();
  EXPECT_EQ(star().image_index, 0);
  m.applyPair(5, 5);
  m.settle();
  m.tap(kStar);
  EXPECT_EQ(star().image_index, 1);
}

// Two different blockers are tried in turn. Back and ten frames remove the first, so that the
// second tap is refused because of the overlay alone.
TEST_F(Favourites, StarIgnoresTapsWhileAListOrAnAnimationHoldsTheScreen) {
  m.settle();
  m.openList(Side::Left);
  m.tap(kStar);
  EXPECT_EQ(star().image_index, 0);
  m.key(Key::Back);
  m.run(10);
  m.runtime().create(kinds::objDarkOverlayQ, 0, 0);
  m.tap(kStar);
  EXPECT_EQ(star().image_index, 0);
  // No event and no file mean that the taps were refused before anything was stored. An accepted
  // tap is reported even when its write fails.
  EXPECT_EQ(analyticsEvents(), 0);
  EXPECT_FALSE(fileExists("savedata2.ini"));
}

TEST_F(Favourites, TheStarShowsWhatTheFileHoldsAfterAFailedWrite) {
  m.settle();
  // A folder under the file's name makes the write fail for every user, which file permissions
  // would not do for a privileged one.
  std::filesystem::create_directory(workPath("savedata2.ini"));  // cannot be written
  m.tap(kStar);
  EXPECT_EQ(star().image_index, 0);
  EXPECT_EQ(analyticsEvents(), 1);  // the tap was accepted
}

TEST_F(Favourites, ListRowsAndApply) {
  // A row that has a transformed form, paired below with row 1, which has none, so that one badge
  // of the pair is lit and the other is not.
  const int transformable = transformedForms()[0].base;
  // Record numbers have a gap and one record is off. The two that are on, num0 and num3, become
  // rows 1 and 2 of the list.
  writeFile("savedata2.ini", "[fav]\nnum0=12@34@on\nnum2=5@6@off\nnum3=" +
                                 std::to_string(transformable) + "@1@on\n[favcount]\ncount=3\n");
  m.applyPair(12, 34);  // a pair change refreshes the star from the file
  m.settle();
  EXPECT_EQ(star().image_index, 1);
  // Zero is a real record number here, from num0. Whether the pair is a favourite shows in
  // image_index and not in this number.
  EXPECT_EQ(star().mynumber, 0);
  m.tap(kStarGet);
  Runtime& r = m.runtime();
  EXPECT_EQ(r.count(kinds::objOverlay), 1);
  ASSERT_EQ(r.count(kinds::objFavScroll), 1);
  ASSERT_EQ(r.count(kinds::objScrollBarFav), 2);
  // The lowest position is 54 for each listed row: two rows give -108, and the record that is off
  // adds nothing.
  EXPECT_EQ(r.first<objFavScroll>(kinds::objFavScroll)->drag.maxup, -108);
  m.run(2);  // the badges' flags are set two frames after creation

  const objScrollBarFav& first = favRow(1);
  EXPECT_EQ(first.y, 54);
  EXPECT_EQ(first.vrnnum1, 12);
  EXPECT_EQ(first.mytext, global.vrn.str(12, vrncol::kHalf1) + global.vrn.str(34, vrncol::kHalf2));
  const objScrollBarFav& second = favRow(2);
  EXPECT_EQ(second.y, 108);
  EXPECT_EQ(second.vrnnum1, transformable);
  EXPECT_EQ(second.vrnnum2, 1);
  // A row holds its caption and badges by handle, so each is looked up in the runtime and checked
  // for null before use.
  auto* caption = r.find<objBarText>(second.caption);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->mytext, second.mytext);
  EXPECT_EQ(caption->cen, 1);
  const Object* list = r.first(kinds::objFavScroll);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(caption->x, list->x);
  EXPECT_EQ(caption->y, second.y);
  const Object* badgeLeft = r.find(second.badgeLeft);
  const Object* badgeRight = r.find(second.badgeRight);
  ASSERT_TRUE(badgeLeft && badgeRight && second.sprite);
  EXPECT_EQ(badgeLeft->image_index, 1);
  EXPECT_EQ(badgeRight->image_index, 0);
  // The right badge is placed from the right edge of the row's picture, which is why the sprite
  // has to be checked first.
  EXPECT_EQ(badgeRight->x, second.x + second.sprite->width() - 50);
  EXPECT_EQ(r.count(kinds::objVRNSSprite), 4);

  // Each applied pair adds one to this counter, so the difference from here tells how many applies
  // took place.
  const int changes = global.count4ad;
  m.tap(favRowPoint(2));  // frame T
  EXPECT_EQ(favRow(2).image_index, 1);
  // The point is computed before the tap's frames run, while the list still exists. The apply
  // falls within those frames.
  m.tap(favRowPoint(2));  // pressed again in T+1 and T+2: no second apply
  EXPECT_EQ(global.count4ad, changes + 1);
  EXPECT_EQ(global.currenp1, transformable);
  EXPECT_EQ(global.currenp2, 1);
  EXPECT_EQ(global.zerv, 0);
  EXPECT_EQ(global.vorn1, transformable);
  for (std::string_view kind :
       {kinds::objFavScroll, kinds::objScrollBarFav, kinds::objBarText, kinds::objVRNSSprite})
    EXPECT_EQ(r.count(kind), 0) << kind;
  EXPECT_EQ(r.count(kinds::objOverlay), 1);  // it goes one frame after the apply
  EXPECT_EQ(star().image_index, 1);
  // The star takes the number from the file's key num3, not the row's place in the list, which was
  // 2.
  EXPECT_EQ(star().mynumber, 3);
  m.run();
  EXPECT_EQ(r.count(kinds::objOverlay), 0);
  EXPECT_EQ(global.count4ad, changes + 1);
}

TEST_F(Favourites, ARowTappedAfterAnotherInItsPressedFramesDoesNotApply) {
  writeFile("savedata2.ini", "[fav]\nnum1=12@34@on\nnum2=5@6@on\n[favcount]\ncount=2\n");
  m.settle();
  m.tap(kStarGet);
  m.run(3);
  const int changes = global.count4ad;
  m.tap(favRowPoint(2));
  // Called directly because a full tap takes two frames, and by then the first row would have
  // applied. Both rows look pressed, but only the one tapped first may apply.
  favRow(1).onTap();  // accepted in the frame after
  EXPECT_EQ(favRow(1).image_index, 1);
  m.run(4);
  EXPECT_EQ(global.count4ad, changes + 1);
  EXPECT_EQ(global.currenp1, 5);
  EXPECT_EQ(global.currenp2, 6);
}

TEST_F(Favourites, DraggingScrollsTheRowsWithinBounds) {
  std::string contents = "[fav]\n";
  for (int k = 1; k <= 20; ++k)
    contents += "num" + std::to_string(k) + "=12@" + std::to_string(k) + "@on\n";
  writeFile("savedata2.ini", contents);
  m.settle();
  m.tap(kStarGet);
  m.run(2);
  Runtime& r = m.runtime();
  ASSERT_NE(r.first<objFavScroll>(kinds::objFavScroll), nullptr);
  const Object& list = *r.first(kinds::objFavScroll);
  // All twenty records are listed, so the list may rise by 54 * 20 = 1080.
  EXPECT_EQ(r.first<objFavScroll>(kinds::objFavScroll)->drag.maxup, -54 * 20);
  // Drag up by 300: the list follows at half the gap a frame.
  m.move(384, 700);
  m.press();
  m.run();
  m.move(384, 400);
  // The gap of 300 halves each frame, so ten halvings leave about 0.3, within the tolerance of 1.
  m.run(12);
  EXPECT_NEAR(list.y, -300, 1);
  EXPECT_EQ(favRow(1).y, list.y + 54);
  // A release far from where the list rests is no tap.
  m.move(384, 300);
  m.run();
  // One frame after the finger jumps by 100 the list still trails it by more than the tap limit,
  // so the release below must press no row.
  EXPECT_GE(global.speedF, kTapGap);
  m.release();
  m.run();
  for (Object* o : r.all(kinds::objScrollBarFav)) EXPECT_EQ(o->image_index, 0);
  // Dragged down past the top, it stops at 0 and lets go.
  m.run(20);
  m.move(384, 100);
  m.press();
  m.run();
  m.move(384, 1200);
  m.run(12);
  EXPECT_EQ(list.y, 0);
  ASSERT_EQ(r.count(kinds::objFavScroll), 1);
  EXPECT_EQ(r.first<objFavScroll>(kinds::objFavScroll)->drag.grab, 0);
}

// With many favourites only the rows near the screen are drawn (and awake),
// wherever the list stands; every row stands where the list puts it.
TEST_F(Favourites, ManyFavouritesDrawOnlyTheRowsInSight) {
  openManyFavourites(300);
  Runtime& r = m.runtime();
  ASSERT_EQ(r.count(kinds::objScrollBarFav), 300);
  auto* list = r.first<objFavScroll>(kinds::objFavScroll);
  ASSERT_NE(list, nullptr);
  // Run at two positions of the list; the trace adds the position's name to each failure.
  const auto check = [&](const char* where) {
    SCOPED_TRACE(where);
    int drawn = 0;
    for (std::string_view kind : {kinds::objScrollBarFav, kinds::objBarText, kinds::objVRNSSprite})
      for (const Object* o : r.all(kind)) drawn += !o->asleep() && o->visible;
    // A row draws four objects: bar, caption and two badges. At a pitch of 54, at most 25 rows
    // touch a screen 1280 high, so 32 rows leave some margin.
    EXPECT_LE(drawn, 4 * 32);
    for (Object* o : r.all(kinds::objScrollBarFav)) {
      const auto& row = dynamic_cast<const objScrollBarFav&>(*o);
      // Sleeping rows are checked too: their y has to stay right while they are not drawn, or a
      // row would wake in the wrong place.
      ASSERT_EQ(row.y, list->y + kFavRowPitch * row.posnum) << row.posnum;
      if (row.y > -kFavRowPitch && row.y < 1280) {
        EXPECT_TRUE(!row.asleep() && row.visible) << row.posnum;
        const Object* caption = r.find(row.caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(!caption->asleep() && caption->visible);
        EXPECT_EQ(caption->y, row.y);
      }
    }
  };
  check("at the top");
  // Dragged half way down the list.
  m.move(384, 1200);
  m.press();
  m.run();
  // The finger goes to -6900, far off the screen, to pull the list by 8100 in one drag; forty
  // frames close the gap.
  m.move(384, 1200 - 54 * 150);
  m.run(40);
  m.release();
  m.run(20);
  EXPECT_NEAR(list->y, -54 * 150, 1);
  check("half way");
  // A row that came into sight takes its tap.
  const objScrollBarFav& row = favRow(160);
  // Copied before the tap, because the apply destroys the row and the reference with it. With the
  // list at -8100 this row stands at 540, while at the top it stood at 8640, out of sight.
  const int left = row.vrnnum1, right = row.vrnnum2;
  m.tap(favRowPoint(160));
  m.run(3);
  EXPECT_EQ(global.currenp1, left);
  EXPECT_EQ(global.currenp2, right);
  EXPECT_EQ(r.count(kinds::objScrollBarFav), 0);
}

// The rows not drawn would have left no pixel: the screen is the same as
// with every row, caption and badge placed and drawn.
TEST_F(Favourites, RowsOutOfSightLeaveThePictureAsItWas) {
  openManyFavourites(120);
  m.move(384, 1200);
  m.press();
  m.run();
  // The list comes to rest at -2234. Row 41 then starts at -20 and row 65 at 1276, so both edges
  // of the screen cut through a row.
  m.move(384, 1200 - 54 * 41 - 20);  // rows cut by both edges of the screen
  m.run(40);
  m.drawing = true;
  m.run();
  Graphics& g = testGraphics();
  const std::vector<Rgba> shown = g.readRegion(nullptr, 0, 0, 768, 1280);
  Runtime& r = m.runtime();
  for (Object* o : r.all(kinds::objScrollBarFav)) {
    auto& row = dynamic_cast<objScrollBarFav&>(*o);
    // Waking comes first, then onEndStep places the row and its parts, and the visible flags come
    // last so that nothing decided in between can hide them again.
    row.setAsleepWithParts(false);
    row.onEndStep();
    for (Handle h : {row.caption, row.badgeLeft, row.badgeRight}) r.find(h)->visible = true;
    row.visible = true;
  }
  // Draws without running a frame, so nothing moves between the two pictures and a difference can
  // come only from the rows added.
  r.drawFrame();
  const std::vector<Rgba> everything = g.readRegion(nullptr, 0, 0, 768, 1280);
  ASSERT_EQ(shown.size(), everything.size());
  int differing = 0;
  for (std::size_t i = 0; i < shown.size(); ++i)
    differing += shown[i].r != everything[i].r || shown[i].g != everything[i].g ||
                 shown[i].b != everything[i].b || shown[i].a != everything[i].a;
  EXPECT_EQ(differing, 0);
}

TEST_F(Favourites, NoFavouritesShowsTheNoticeFor45Frames) {
  m.settle();
  m.tap(kStarGet);  // the tap acts in the second frame
  Runtime& r = m.runtime();
  EXPECT_EQ(r.count(kinds::objFavScroll), 0);
  ASSERT_EQ(r.count(kinds::obNoFavs), 1);
  EXPECT_EQ(r.count(kinds::objOverlay), 1);
  EXPECT_EQ(r.first(kinds::obNoFavs)->x, 768 / 2.0 - 20);
  m.run(10);
  m.key(Key::Back);  // does not close it early, and no quit prompt comes
  m.run();
  EXPECT_EQ(r.count(kinds::obNoFavs), 1);
  EXPECT_EQ(r.count(kinds::objQuitTXT), 0);
  // 10 + 1 + 33 = 44, as the key press itself runs no frame. The run after the next check is the
  // 45th, when the notice and its overlay go together.
  m.run(33);  // 44 frames after the tap
  EXPECT_EQ(r.count(kinds::obNoFavs), 1);
  m.run();
  EXPECT_EQ(r.count(kinds::obNoFavs), 0);
  EXPECT_EQ(r.count(kinds::objOverlay), 0);
}

// A file that exists but cannot be read is not shown as an empty list, and
// nothing is written to it.
TEST_F(Favourites, AFileThatCannotBeReadShowsItsOwnNotice) {
  m.settle();
  std::filesystem::create_directory(workPath("savedata2.ini"));
  m.tap(kStarGet);
  Runtime& r = m.runtime();
  EXPECT_EQ(r.count(kinds::objFavScroll), 0);
  auto* notice = r.first<obNoFavs>(kinds::obNoFavs);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->mytext, "Favourites could not be read");
  EXPECT_EQ(notice->x, 768 / 2.0 - 20);
  EXPECT_EQ(notice->y, 280);
  m.run(45);
  EXPECT_EQ(r.count(kinds::obNoFavs), 0);
  EXPECT_EQ(r.count(kinds::objOverlay), 0);
  m.tap(kStar);
  EXPECT_EQ(star().image_index, 0);
  // An empty folder shows that the refused tap left no partly written file inside it either.
  EXPECT_TRUE(std::filesystem::is_empty(workPath("savedata2.ini")));
  // Once readable again, the empty list shows the usual notice.
  std::filesystem::remove(workPath("savedata2.ini"));
  m.tap(kStarGet);
  ASSERT_NE(r.first<obNoFavs>(kinds::obNoFavs), nullptr);
  EXPECT_EQ(r.first<obNoFavs>(kinds::obNoFavs)->mytext, "You currently have#no favorites saved!");
}

TEST_F(Favourites, BackClosesTheListAndAPressedRowDoesNotApply) {
  writeFile("savedata2.ini", "[fav]\nnum1=5@6@on\n[favcount]\ncount=1\n");
  m.settle();
  m.tap(kStarGet);
  m.run(3);
  const int left = global.currenp1;
  m.tap(favRowPoint(1));
  // Back arrives while the row is pressed and its apply is still due. The three frames further
  // down give a leftover apply time to show itself: it would change the left row from 12 to 5.
  m.key(Key::Back);
  m.run();
  Runtime& r = m.runtime();
  for (std::string_view kind : {kinds::objFavScroll, kinds::objScrollBarFav, kinds::objBarText,
                                kinds::objVRNSSprite, kinds::objOverlay})
    EXPECT_EQ(r.count(kind), 0) << kind;
  EXPECT_EQ(r.count(kinds::objQuitTXT), 0);
  m.run(3);
  EXPECT_EQ(global.currenp1, left);
}

TEST_F(Favourites, BackButtonClosesTheList) {
  writeFile("savedata2.ini", "[fav]\nnum1=5@6@on\n[favcount]\ncount=1\n");
  m.settle();
  m.tap(kStarGet);
  m.run(2);
  Runtime& r = m.runtime();
  // The test puts the button in place itself, and the button has to go along with the list it
  // closes.
  r.create(kinds::objBackButtonFav, 700, 1000);
  m.tap({700, 1000});
  for (std::string_view kind : {kinds::objFavScroll, kinds::objScrollBarFav, kinds::objBarText,
                                kinds::objOverlay, kinds::objBackButtonFav})
    EXPECT_EQ(r.count(kind), 0) << kind;
}

TEST_F(Favourites, MigrationAtStartIsSeenByTheFirstRefresh) {
  constexpr unsigned long long kSeed = 11;
  // The starting pair is random. The first start only reveals which pair this seed gives, so that
  // the older file can name it; the same seed then brings that pair back.
  forceSeed(kSeed);
  m.runtime().startScreen("main");
  const int left = global.vornarg1, right = global.vornarg2;
  writeFile("savedata.ini",
            "[favs]\n" + std::to_string(left) + "and" + std::to_string(right) + "=1\n");
  forceSeed(kSeed);
  m.runtime().startScreen("main");
  ASSERT_EQ(global.vornarg1, left);
  EXPECT_EQ(star().image_index, 1);
  const std::string migrated = readFile("savedata2.ini");
  EXPECT_EQ(migrated, "[fav]\nnum1=" + std::to_string(left) + "@" + std::to_string(right) +
                          "@on\n[favcount]\ncount=1\n");
  // Another start must not copy again, whatever pair it picks, so the file stays the same to the
  // byte.
  m.runtime().startScreen("main");
  EXPECT_EQ(readFile("savedata2.ini"), migrated);
}

TEST_F(Favourites, UnfinishedWritesAreClearedAtStart) {
  // All four files get the same contents, so only the name can decide what is removed: leftovers
  // of the two save files go, while another file's leftover and the save file itself stay.
  for (const char* name : {"savedata2.ini.tmp.Xy12Ab", "savedata.ini.tmp.Qw34Er",
                           "notes.txt.tmp.Xy12Ab", "savedata2.ini"})
    writeFile(name, "[fav]\nnum1=1@2@on\n");
  m.runtime().startScreen("main");
  EXPECT_FALSE(fileExists("savedata2.ini.tmp.Xy12Ab"));
  EXPECT_FALSE(fileExists("savedata.ini.tmp.Qw34Er"));
  EXPECT_TRUE(fileExists("notes.txt.tmp.Xy12Ab"));
  EXPECT_EQ(readFile("savedata2.ini"), "[fav]\nnum1=1@2@on\n");
}

}  // namespace
}  // namespace tv::testing
