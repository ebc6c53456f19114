// The save: the picture counter and its file names, the guards of the save
// button, Back and close before and after the preview, the data-loss cases,
// the share sheet per operating-system type, a capture again by Ctrl, what the
// capture leaves out, and the preview arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "platform/files.hpp"
#include "platform/png_file.hpp"
#include "platform/png_writer.hpp"
#include "platform/services.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "selection/selection_support.hpp"
#include "share/kind_names.hpp"
#include "share/picture_store.hpp"
#include "share/save_objects.hpp"
#include "share/save_popup.hpp"

namespace tv::testing {
namespace {

namespace fs = std::filesystem;

// Most tests drive a settled main screen through SaveRun: a tap on save, the capture one frame
// later, and 60 frames after that the preview step that makes the popup ready. They check object
// counts, the popup's fields, the file name in `global`, the counter in savedata2.ini and the
// pictures under SharedFusions. Pictures are written in the background, so a test that looks at a
// file right after a capture first calls finishBackgroundPngWrites. The capture, band and layout
// tests call those functions directly.
constexpr Point kSave{130, 940}, kClose{654, 352}, kShare{578, 660}, kLink{500, 104};

// Reads bytes unchanged, so pictures can be compared exactly. A file that cannot be opened gives
// an empty string, so a test comparing two reads must first know that one is not empty.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
// The temporary stream closes at the end of the statement, so the text is written out before the
// call returns. The parent folder must exist already.
void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

fs::path work(const std::string& name) {
  return fs::path(workingFolder()) / name;
}
// The first save in a fresh folder has number 2: a missing counter reads as 1, and the save takes
// the next number.
fs::path pictureFile(int n) {
  return work("SharedFusions/sharedimage" + std::to_string(n) + ".png");
}

// Reads through the same conversion as the save, so a missing file or entry gives 1 and not an
// error. Opening the file anew each time shows what is stored at that moment.
long long storedCounter() {
  IniFile ini;
  ini.open("savedata2.ini");
  const long long n = storedPictureCounter(ini);
  ini.close();
  return n;
}

// With several calls `args` ends up with those of the last one; with none it is left as it was.
int shareCalls(std::vector<std::string>* args = nullptr) {
  int n = 0;
  for (const ServiceEvent& e : serviceEvents()) {
    if (e.service == "share" && e.call == "shareFile") {
      ++n;
      if (args != nullptr) *args = e.args;
    }
  }
  return n;
}

// A settled main screen of the pair (12, 40).
struct SaveRun {
  explicit SaveRun(const std::vector<std::pair<std::string, std::string>>& files = {}) : m(12, 40) {
    // The files are put in place before the screen's first frames run, so it starts with them as
    // if left by an earlier run. A name may also be a plain file standing where a folder is
    // expected.
    for (const auto& [name, text] : files) {
      fs::create_directories(work(name).parent_path());
      writeFile(work(name), text);
    }
    m.run(40);
    m.settle();
    clearServiceEvents();
  }
  Obj_SharePictureImage_New* popup() {
    return m.runtime().first<Obj_SharePictureImage_New>(kinds::Obj_SharePictureImage_New);
  }
  // Looks at the first object of the kind and is false when there is none, so a false result alone
  // does not prove that the object exists.
  bool visible(std::string_view kind) {
    const Object* o = m.runtime().first(kind);
    return o != nullptr && o->visible;
  }
  int count(std::string_view kind) { return m.runtime().count(kind); }
  // Taps save and runs until the preview step has run.
  void saveAndPreview() {
    m.tap(kSave);
    // One frame for the capture and 60 more to the preview step.
    m.run(61);
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on; the
    // macro also requires the function to return void.
    ASSERT_NE(popup(), nullptr);
    ASSERT_EQ(popup()->ready, 1);
  }
  // Every object of a save.
  int saveObjects() {
    // objOverlay counts whoever made it, so a sum of 0 also means that no dimming layer is left to
    // block the buttons.
    int n = 0;
    for (std::string_view kind :
         {kinds::Obj_SharePictureImage_New, kinds::objShareButtonNew, kinds::objCloseButtonShare,
          kinds::objSavingTXT, kinds::objImageSavedTXT, kinds::objLoadingImage, kinds::objOverlay})
      n += count(kind);
    return n;
  }

  MainRun m;
};

TEST(Save, TapFrameCountsCreatesTheSaveAndHidesLinkAndLogo) {
  SaveRun r;
  r.m.tap(kSave);
  EXPECT_EQ(storedCounter(), 2);
  EXPECT_EQ(global.imgfilename, "sharedimage2");
  const struct {
    std::string_view kind;
    double x, y;
    bool shown;
  } made[] = {{kinds::objSavingTXT, 364, 280, true},
              {kinds::objLoadingImage, 400, 976, true},
              {kinds::Obj_SharePictureImage_New, 114, 384, false},
              {kinds::objShareButtonNew, 578, 660, false},
              {kinds::objCloseButtonShare, 654, 352, false}};
  for (const auto& w : made) {
    SCOPED_TRACE(w.kind);
    ASSERT_EQ(r.count(w.kind), 1);
    const Object* o = r.m.runtime().first(w.kind);
    EXPECT_DOUBLE_EQ(o->x, w.x);
    EXPECT_DOUBLE_EQ(o->y, w.y);
    EXPECT_EQ(o->visible, w.shown);
  }
  ASSERT_EQ(r.count(kinds::objOverlay), 1);
  // The layer is at depth 450 while saving and moves to -1000 at the preview step.
  EXPECT_EQ(r.m.runtime().first(kinds::objOverlay)->depth, 450);
  EXPECT_FALSE(r.visible(kinds::objTwitteButton));
  EXPECT_FALSE(r.visible(kinds::Logo));
  EXPECT_EQ(r.popup()->path,
            (fs::path(workingFolder()) / "SharedFusions/sharedimage2.png").string());
  EXPECT_FALSE(fs::exists(pictureFile(2)));  // the capture comes one frame later

  r.m.run();
  // The capture hands the picture to a background writer; without this wait the check below could
  // run before the file is there.
  finishBackgroundPngWrites();
  EXPECT_TRUE(fs::exists(pictureFile(2)));
  EXPECT_EQ(r.popup()->ready, 0);
  // The watermark belongs in the file only, so it must be hidden again once the capture's frame is
  // over.
  EXPECT_FALSE(r.visible(kinds::objLogoS));
}

TEST(Save, PreviewStepShowsThePopupTwoSecondsAfterTheCapture) {
  SaveRun r;
  r.m.tap(kSave);
  r.m.run(60);  // the capture ran in the first of these frames
  EXPECT_EQ(r.popup()->ready, 0);
  r.m.run();
  Obj_SharePictureImage_New* p = r.popup();
  EXPECT_EQ(p->ready, 1);
  // `ready` says that the preview step has run, `saved` that the file was written; after a failed
  // save the popup is ready but not saved.
  EXPECT_TRUE(p->saved);
  EXPECT_EQ(r.count(kinds::objSavingTXT), 0);
  EXPECT_EQ(r.count(kinds::objLoadingImage), 0);
  ASSERT_EQ(r.count(kinds::objImageSavedTXT), 1);
  EXPECT_EQ(r.m.runtime().first<SaveNotice>(kinds::objImageSavedTXT)->mytext, kSavedText);
  for (std::string_view kind :
       {kinds::Obj_SharePictureImage_New, kinds::objShareButtonNew, kinds::objCloseButtonShare,
        kinds::objTwitteButton, kinds::Logo, kinds::objNameTxt}) {
    EXPECT_TRUE(r.visible(kind)) << kind;
  }
  EXPECT_EQ(r.m.runtime().first(kinds::objOverlay)->depth, -1000);
  // The saved notice goes 90 frames later; the popup stays.
  r.m.run(89);
  EXPECT_EQ(r.count(kinds::objImageSavedTXT), 1);
  r.m.run();
  EXPECT_EQ(r.count(kinds::objImageSavedTXT), 0);
  EXPECT_EQ(r.count(kinds::Obj_SharePictureImage_New), 1);
}

TEST(Save, SecondSaveTakesTheNextNumberAndKeepsTheFirstFile) {
  SaveRun r;
  r.saveAndPreview();
  r.m.tap(kClose);
  // Every layer must be gone before the next save, since a remaining objOverlay would keep the
  // save button still.
  EXPECT_EQ(r.saveObjects(), 0);
  const std::string first = readFile(pictureFile(2));
  // Without this the last comparison could pass on two unreadable files, both read as empty
  // strings.
  ASSERT_FALSE(first.empty());
  r.saveAndPreview();
  EXPECT_EQ(storedCounter(), 3);
  EXPECT_EQ(global.imgfilename, "sharedimage3");
  EXPECT_TRUE(fs::exists(pictureFile(3)));
  EXPECT_EQ(readFile(pictureFile(2)), first);
}

// Each guard alone keeps the save button still: no number, no file, no objects.
struct GuardCase {
  const char* name;
  int guard;  // 0 list, 1 favourites list, 2 popup, 3 sequence, 4 reveal, 5 drag gap
};
std::ostream& operator<<(std::ostream& os, const GuardCase& c) {
  return os << c.name;
}
class SaveGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(SaveGuard, KeepsTheSaveButtonStill) {
  SaveRun r;
  Runtime& rt = r.m.runtime();
  switch (GetParam().guard) {
    case 0:
      r.m.openList(Side::Left);
      break;
    case 1:
      r.m.tap({716, 104});
      break;  // the favourites button
    case 2:
      rt.create(kinds::objOverlay, 0, 0);
      break;
    case 3:
      rt.create(kinds::objDarkOverlay, 0, 0);
      break;
    case 4:
      rt.create(kinds::objDarkOverlayQ, 0, 0);
      break;
    default:
      global.speed = 5;
      break;
  }
  // Counted after the guard is set up, because the popup case itself adds an objOverlay; only a
  // further one would come from the save.
  const int overlays = r.count(kinds::objOverlay);
  r.m.tap(kSave);
  // Two frames are enough for a capture to show, as it would come one frame after the tap.
  r.m.run(2);
  finishBackgroundPngWrites();
  EXPECT_EQ(r.count(kinds::Obj_SharePictureImage_New), 0);
  EXPECT_EQ(r.count(kinds::objSavingTXT), 0);
  EXPECT_EQ(r.count(kinds::objOverlay), overlays);
  // Passes when the file is absent, or when it exists but its counter still reads 1. A counted
  // save would have stored 2.
  EXPECT_FALSE(fs::exists(work("savedata2.ini")) && storedCounter() != 1);
  // Not even an empty folder may appear, so a blocked tap has to stop before the folder is made.
  EXPECT_FALSE(fs::exists(work("SharedFusions")));
}

INSTANTIATE_TEST_SUITE_P(Guards, SaveGuard,
                         ::testing::Values(GuardCase{"OpenList", 0}, GuardCase{"FavouritesList", 1},
                                           GuardCase{"Popup", 2}, GuardCase{"Sequence", 3},
                                           GuardCase{"Reveal", 4}, GuardCase{"DragGap", 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Save, BackDoesNothingWhileSavingAndClosesEverythingAfterThePreview) {
  SaveRun r;
  r.m.tap(kSave);
  const int during = r.saveObjects();
  r.m.run(5);
  r.m.key(Key::Back);
  r.m.run();
  EXPECT_EQ(r.saveObjects(), during - 0);
  EXPECT_EQ(r.count(kinds::objQuitTXT), 0);
  // With the 5 frames and the one after Back, this is past the 61 frames from the tap to the
  // preview: the ignored Back must not have stopped the countdown.
  r.m.run(60);
  ASSERT_EQ(r.popup()->ready, 1);
  r.m.key(Key::Back);
  r.m.run();
  EXPECT_EQ(r.saveObjects(), 0);
  // The same Back press must not both close the popup and bring up the quit text.
  EXPECT_EQ(r.count(kinds::objQuitTXT), 0);
  EXPECT_TRUE(r.visible(kinds::objTwitteButton));
  EXPECT_TRUE(r.visible(kinds::Logo));
  // The picture and its label return to their normal depths.
  r.m.run();
  EXPECT_EQ(r.m.runtime().first(kinds::objNameTxt)->depth, -9499);
}

TEST(Save, CloseWhileSavingShowsTheLinkButtonAndLogoAgain) {
  SaveRun r;
  r.m.tap(kSave);
  r.m.tap(kClose);  // the hidden close button takes taps
  EXPECT_EQ(r.saveObjects(), 0);
  EXPECT_TRUE(r.visible(kinds::objTwitteButton));
  EXPECT_TRUE(r.visible(kinds::Logo));
  finishBackgroundPngWrites();
  // Closing early drops the popup but not the picture: the file with the number already taken is
  // still written.
  EXPECT_TRUE(fs::exists(pictureFile(2)));
  // The buttons answer again.
  r.m.tap(kLink);
  EXPECT_EQ(serviceEvents().back().service, "web");
}

// The share sheet by operating-system type, only once the preview is ready.
struct ShareCase {
  // `os` is both the value put into the runtime's osType and the name of the case. The first
  // argument is a placeholder that the test replaces with the popup's real path.
  const char* os;
  std::vector<std::string> args;  // of the one call; empty for none
};
std::ostream& operator<<(std::ostream& os, const ShareCase& c) {
  return os << c.os;
}
class Share : public ::testing::TestWithParam<ShareCase> {};

TEST_P(Share, HandsTheSavedFileToTheShareSheetOfItsSystem) {
  SaveRun r;
  r.m.runtime().osType = GetParam().os;
  r.m.tap(kSave);
  r.m.tap(kShare);  // hidden and not ready yet
  EXPECT_EQ(shareCalls(), 0);
  // The early tap on share has used up the capture's frame, so 60 more reach the preview step.
  r.m.run(60);
  ASSERT_EQ(r.popup()->ready, 1);
  r.m.tap(kShare);
  std::vector<std::string> args;
  const int calls = shareCalls(&args);
  if (GetParam().args.empty()) {
    EXPECT_EQ(calls, 0);
    return;
  }
  ASSERT_EQ(calls, 1);
  std::vector<std::string> want = GetParam().args;
  // The path is known only at run time, so it is filled in here. On android a second argument
  // follows it; on ios the path stands alone.
  want[0] = r.popup()->path;
  EXPECT_EQ(args, want);
}

INSTANTIATE_TEST_SUITE_P(OperatingSystems, Share,
                         ::testing::Values(ShareCase{"android", {"path", "Tovrak!"}},
                                           ShareCase{"ios", {"path"}}, ShareCase{"linux", {}}),
                         [](const auto& p) { return std::string(p.param.os); });

// Saved pictures are never overwritten and a failed save shows as one.
TEST(SaveData, AGarbledCounterStepsOverTheExistingFile) {
  // "abc" reads as 1, so the next number would be 2. That file exists, so the save moves on to 3
  // and stores 3.
  SaveRun r({{"savedata2.ini", "[imgcount]\ncount=abc\n"},
             {"SharedFusions/sharedimage2.png", "earlier picture"}});
  r.saveAndPreview();
  EXPECT_EQ(global.imgfilename, "sharedimage3");
  EXPECT_EQ(storedCounter(), 3);
  EXPECT_EQ(readFile(pictureFile(2)), "earlier picture");
  EXPECT_TRUE(fs::exists(pictureFile(3)));
  EXPECT_TRUE(r.popup()->saved);
}

TEST(SaveData, AFileInThePlaceOfTheFolderFailsTheSaveVisibly) {
  const std::string favourites =
      "[fav]\nnum1=\"3@7@on\"\n[favcount]\ncount=1\n[imgcount]\ncount=4\n";
  SaveRun r({{"savedata2.ini", favourites}, {"SharedFusions", "not a folder"}});
  // Set to a system that does share, so the missing call further down is due to the failed save
  // and not to the system.
  r.m.runtime().osType = "android";
  r.saveAndPreview();
  Obj_SharePictureImage_New* p = r.popup();
  EXPECT_FALSE(p->saved);
  ASSERT_EQ(r.count(kinds::objImageSavedTXT), 1);
  EXPECT_EQ(r.m.runtime().first<SaveNotice>(kinds::objImageSavedTXT)->mytext, kSaveFailedText);
  EXPECT_TRUE(r.visible(kinds::Obj_SharePictureImage_New));
  r.m.drawing = true;
  r.m.run();  // the popup draws its frame without a picture
  r.m.tap(kShare);
  EXPECT_EQ(shareCalls(), 0);
  EXPECT_EQ(readFile(work("SharedFusions")), "not a folder");
  // Only the counter changed in the file.
  IniFile ini;
  ini.open("savedata2.ini");
  EXPECT_EQ(ini.readString("fav", "num1", ""), "3@7@on");
  EXPECT_EQ(ini.readReal("favcount", "count", 0), 1);
  // The number is used up although the save failed: 4 became 5, and the favourites beside it are
  // unchanged.
  EXPECT_EQ(ini.readReal("imgcount", "count", 0), 5);
  ini.close();
}

TEST(SaveData, ASaveLeavesTheFavouritesAsTheyWere) {
  const std::string favourites = "[fav]\nnum0=\"3@7@off\"\nnum1=\"3@7@on\"\n[favcount]\ncount=1\n";
  SaveRun r({{"savedata2.ini", favourites}});
  r.saveAndPreview();
  // Compares the whole text: the old lines keep their order and quotes, and the new section is
  // added at the end.
  EXPECT_EQ(readFile(work("savedata2.ini")), favourites + "[imgcount]\ncount=2\n");
}

TEST(SaveData, CounterReadsAsAWholeNumber) {
  // Text, negative or non-finite values and anything above 999999999 read as 1, like a missing
  // entry. Fractions are cut (3.7 gives 3), and 0 is kept.
  const struct {
    const char* stored;
    long long reads;
  } cases[] = {{nullptr, 1},
               {"", 1},
               {"abc", 1},
               {"-4", 1},
               {"3.7", 3},
               {"7", 7},
               {"1e40", 1},
               {"nan", 1},
               {"inf", 1},
               {"0", 0},
               {"999999999", 999999999},
               {"1000000000", 1}};
  for (const auto& c : cases) {
    IniFile ini;
    // A null pointer stands for a file without the counter's section, which differs from an entry
    // with nothing after the equals sign. The text is loaded from memory, so no file is needed.
    ini.load(c.stored == nullptr ? std::string("[fav]\n")
                                 : std::string("[imgcount]\ncount=") + c.stored + "\n");
    EXPECT_EQ(storedPictureCounter(ini), c.reads) << (c.stored ? c.stored : "(missing)");
  }
}

TEST(Save, CtrlCapturesAgainIntoTheSameFile) {
  SaveRun r;
  r.saveAndPreview();
  // Longer than the notice's 90 frames, so a notice seen later in this test can only come from the
  // second capture.
  r.m.run(100);  // the saved notice has gone
  const std::string first = readFile(pictureFile(2));
  r.m.key(Key::Ctrl);
  r.m.run();
  finishBackgroundPngWrites();
  // Ctrl repeats the capture but takes no number, so the counter stays at 2 and the first file is
  // replaced.
  EXPECT_EQ(storedCounter(), 2);
  EXPECT_FALSE(fs::exists(pictureFile(3)));
  // The visible popup is in the new picture.
  EXPECT_NE(readFile(pictureFile(2)), first);
  EXPECT_EQ(r.count(kinds::objImageSavedTXT), 0);
  // The new capture starts the wait for the preview step again, and with it comes another saved
  // notice.
  r.m.run(60);
  EXPECT_EQ(r.count(kinds::objImageSavedTXT), 1);
}

// The older renderer, which nothing raises: the scene alone, saved whole.
TEST(Save, OlderRendererSavesTheSceneAloneAndArmsThePreview) {
  SaveRun r;
  r.saveAndPreview();
  Runtime& rt = r.m.runtime();
  // Both passes share one screen, so the hidden case has to come first: the second pass shows the
  // scene and nothing hides it again.
  for (const bool sceneShown : {false, true}) {
    SCOPED_TRACE(sceneShown ? "scene shown" : "scene hidden");
    if (sceneShown) {
      r.m.key(letterKey('1'));
      r.m.run(3);
    }
    // Raises the popup's event 2 directly, since no key or button leads to it.
    rt.notify(kinds::Obj_SharePictureImage_New, 2);
    finishBackgroundPngWrites();
    EXPECT_EQ(r.popup()->alarm[0], 60);
    Pixels px;
    ASSERT_TRUE(loadPngPixels(pictureFile(2).string(), px));
    const Object* scene = rt.first(kinds::objBG2);
    // The hidden scene's width of 798 is more than the room's 768, so the picture is not clipped
    // to the room as the newer capture's band is.
    EXPECT_EQ(px.width, sceneShown ? std::lround(drawnWidth(*scene)) : 798);
    EXPECT_EQ(px.height, sceneShown ? std::lround(drawnHeight(*scene)) : 459);
  }
}

// What the capture leaves out: the fused-name label only while the scene is
// shown, and never a saving notice or the objects without a draw step.
TEST(Capture, LeavesOutTheFusedNameOnlyWhileTheSceneIsShown) {
  for (const bool sceneShown : {false, true}) {
    SCOPED_TRACE(sceneShown ? "scene shown" : "scene hidden");
    SaveRun r;
    Runtime& rt = r.m.runtime();
    if (sceneShown) {
      r.m.key(letterKey('1'));
      r.m.run(3);
    }
    // Computed once and used for every capture below, so the pictures have the same size and can
    // be compared byte by byte.
    const PixelRect band = savedBand(rt);
    const Pixels with = captureVisibleObjects(rt, band);
    Object* name = rt.first(kinds::objNameTxt);
    name->visible = false;
    const Pixels without = captureVisibleObjects(rt, band);
    name->visible = true;
    ASSERT_EQ(with.width, band.width);
    ASSERT_EQ(with.height, band.height);
    // Equal pictures mean that the label was left out of the first one too, which must be so
    // exactly when the scene is shown.
    EXPECT_EQ(with.rgba == without.rgba, sceneShown);
    // A saving notice over the picture changes nothing.
    rt.create(kinds::objSavingTXT, 0, 0);
    EXPECT_EQ(captureVisibleObjects(rt, band).rgba, with.rgba);
    // The capture must leave the label's visible flag as it found it, or the name would vanish
    // from the screen.
    EXPECT_TRUE(name->visible);
  }
}

// The notice picture of a same-character pair has no draw step of its own:
// the saved picture holds the names but no picture.
TEST(Capture, ASameCharacterPairSavesTheNamesWithoutAPicture) {
  // The second pair is the control: it shows that the measured area does hold a picture when the
  // two rows differ.
  for (const int right : {12, 40}) {
    SCOPED_TRACE("right row " + std::to_string(right));
    MainRun m(12, right);
    m.run(40);
    Runtime& rt = m.runtime();
    ASSERT_EQ(rt.exists(kinds::objBadSprite), right == 12);
    const Pixels px = captureVisibleObjects(rt, savedBand(rt));
    ASSERT_EQ(px.width, 768);
    int picture = 0, names = 0;
    for (int y = 0; y < px.height; ++y) {
      for (int x = 0; x < px.width; ++x) {
        // Pixels lie row by row with four bytes each, and the fourth is the opacity. The cast
        // makes the index arithmetic run in size_t.
        const bool opaque = px.rgba[(static_cast<std::size_t>(y) * px.width + x) * 4 + 3] > 0;
        // This area is 448 x 420, or 188160 pixels, so the 20000 asked for below is roughly a
        // tenth of it. The rows 250 to 299 are counted apart for the names.
        if (x >= 160 && x < 608 && y >= 320 && y < 740) picture += opaque;
        if (y >= 250 && y < 300) names += opaque;
      }
    }
    if (right == 12) {
      EXPECT_EQ(picture, 0);
    } else {
      EXPECT_GT(picture, 20000);
    }
    EXPECT_GT(names, 200);
  }
}

TEST(Capture, BandIsTheScenesRectangleClippedToTheRoom) {
  SaveRun r;
  Runtime& rt = r.m.runtime();
  const PixelRect hidden = savedBand(rt);
  EXPECT_EQ(hidden.x, 0);
  EXPECT_EQ(hidden.y, 0);
  EXPECT_EQ(hidden.width, 768);
  EXPECT_EQ(hidden.height, 880);
  Object* scene = rt.first(kinds::objBG2);
  // The fields are set by hand and no frame runs afterwards, so the scene's own step cannot change
  // them before the band is read.
  scene->visible = true;
  scene->x = -100;
  scene->y = 1200;
  const PixelRect clipped = savedBand(rt);
  EXPECT_EQ(clipped.x, 0);
  EXPECT_EQ(clipped.y, 1200);
  // Only the part inside the room counts: 1280 - 1200 leaves 80 rows.
  EXPECT_EQ(clipped.height, 80);
  scene->y = 1000504;  // parked away: nothing to save
  EXPECT_TRUE(savedBand(rt).empty());
  // An empty band must give an empty picture and not a failure.
  EXPECT_TRUE(captureVisibleObjects(rt, savedBand(rt)).rgba.empty());
}

// The first four numbers are previewLayout's inputs, the popup image's size and the picture's
// size; the last three are the expected frame scales and picture scale.
struct LayoutCase {
  const char* name;
  double W, H, pw, ph;
  double fx, fy, s;
};
std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
  return os << c.name;
}
class Preview : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Preview, ScalesTheFrameAndThePicture) {
  const LayoutCase& c = GetParam();
  const PreviewLayout l = previewLayout(c.W, c.H, c.pw, c.ph);
  // The expected values are rounded, such as 0.62667 for 188 / 300, so they are compared within a
  // tolerance.
  EXPECT_NEAR(l.frameXScale, c.fx, 1e-4);
  EXPECT_NEAR(l.frameYScale, c.fy, 1e-4);
  EXPECT_NEAR(l.pictureScale, c.s, 1e-4);
}

// In WidePicture the width gives the scale: 342 / 2000 = 0.171. The picture is then 400 x 0.171 =
// 68.4 high, and the frame shrinks to it: 68.4 / 300 = 0.228. Zero sizes must give zero scales and
// not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Preview,
    ::testing::Values(
        // Box 342 x 188; the picture's height fills it (its width 164 is not above 600).
        LayoutCase{"TallPicture", 400, 300, 768, 880, 0.855, 0.62667, 188.0 / 880},
        // 188 / 400 x 2000 = 940 is above 600: the width decides.
        LayoutCase{"WidePicture", 400, 300, 2000, 400, 0.855, 0.228, 0.171},
        LayoutCase{"NoPicture", 400, 300, 0, 0, 0.855, 188.0 / 300, 0},
        LayoutCase{"NoPopupImage", 0, 0, 768, 880, 0, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tv::testing
