// The real program, run headlessly on a script: every developer key shows its
// scene as the table says, the pair change lays out the hidden scene, a key
// pressed twice leaves one scene, and the shots show each background in its
// band with the fused picture standing in front, unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/main_screen.hpp"
#include "content/roster_data.hpp"
#include "core/kind_names.hpp"
#include "platform/graphics.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_expect.hpp"
#include "share/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

// The script's timetable. The hidden scene is recorded first, then comes the random tap, then one
// key every four frames, and last the double press. The frames must keep this order, as each dump
// shows the state that the steps before it left.
constexpr int kHiddenFrame = 40;
constexpr int kRandomTapFrame = 42;  // the tap acts one frame later
constexpr int kFirstKeyFrame = 80;
// A key takes two frames, one for the press and one for the dump and shot, which leaves two spare
// before the next. From frame 80 there is room for 20 keys: the twentieth is pressed at 156 and
// recorded at 157, while one more would fall on kTwiceFrame.
constexpr int kKeyStep = 4;
constexpr int kTwiceFrame = 160;
// The fused picture on screen (twice the 256-unit art at the rest place).
constexpr int kPictureLeft = 128, kPictureTop = 256, kPictureRight = 640, kPictureBottom = 768;

std::string keyScript(char key) {
  return std::string("key ") + key;
}

// Keeps the table's order. The position of a row in this list ties together its key press, its
// dump and its shot, so the script and the checks must both take their rows from here.
std::vector<SceneWant> keyRows(const SceneInputs& in) {
  std::vector<SceneWant> rows;
  for (const SceneWant& w : wantedScenes(in)) {
    if (w.key) rows.push_back(w);
  }
  return rows;
}

// The pointers lead into `dump`, so the caller must keep that object alive while it uses the list.
std::vector<const json*> objectsOf(const json& dump, std::string_view kind) {
  std::vector<const json*> list;
  for (const auto& o : dump.at("objects")) {
    if (o.at("kind") == kind) list.push_back(&o);
  }
  return list;
}

// One run of the program for all the checks below.
class SceneRun : public ::testing::Test {
 protected:
  // Runs the program once for the whole suite; the tests then just read what it wrote. The whole
  // script is built before the start, so nothing in it can depend on what the run shows.
  static void SetUpTestSuite() {
    std::vector<std::string> script = {
        std::to_string(kHiddenFrame) + " dump hidden.json",
        std::to_string(kHiddenFrame) + " shot hidden.png",
        std::to_string(kRandomTapFrame) + " tap 438 1052",
        std::to_string(kRandomTapFrame + 2) + " dump paired.json",
        std::to_string(kFirstKeyFrame - 2) + " shot plain.png",
    };
    // Two inputs of the table that the roster decides are read from the
    // dump; the key order does not depend on them.
    const auto rows = keyRows(SceneInputs{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The third row, i = 2, is pressed at frame 88 and recorded at 89 as key2.json and key2.png.
      const int f = kFirstKeyFrame + kKeyStep * static_cast<int>(i);
      script.push_back(std::to_string(f) + " " + keyScript(rows[i].key));
      // One frame after the press, because a new scene lays itself out in the frame after the one
      // that made it.
      script.push_back(std::to_string(f + 1) + " dump key" + std::to_string(i) + ".json");
      script.push_back(std::to_string(f + 1) + " shot key" + std::to_string(i) + ".png");
    }
    // The second press falls in the very frame in which the first scene would be laid out. The
    // dump of that frame shows the new scene still waiting, and the dump one frame later shows it
    // laid out.
    script.push_back(std::to_string(kTwiceFrame) + " key 3");
    script.push_back(std::to_string(kTwiceFrame + 1) + " key 3");
    script.push_back(std::to_string(kTwiceFrame + 1) + " dump twice1.json");
    script.push_back(std::to_string(kTwiceFrame + 2) + " dump twice2.json");
    script.push_back(std::to_string(kTwiceFrame + 3) + " quit");
    run_ = new HeadlessRun(runHeadless(script, {"--screen", "main", "--seed", "5"}));
  }
  static void TearDownTestSuite() {
    // The suite owns the run through a raw pointer, so it is deleted here, after the last test.
    delete run_;
    run_ = nullptr;
  }

  static json dump(const std::string& name) {
    auto d = run_->dump(name);
    // A dump that is absent or does not parse comes back as a null value. Tests either check for
    // that or fail when they look up a key in it.
    if (!d || d->is_discarded()) return json();
    return *d;
  }

  // The table's inputs for the pair shown in `d`.
  static SceneInputs inputsOf(const json& d) {
    SceneInputs in;
    // The centred picture's offset from the origin: x is 384 - 30 - 384 = -30 and y is 520 - 640 =
    // -120.
    in.px = 768 / 2.0 - 30 - 768 / 2.0;
    in.py = 520 - 1280 / 2.0;
    in.roomWidth = 768;
    // The row shown on the right picks the character whose hair and body boxes go into the table.
    // It has to come from the same dump as the objects under test, as a pair change alters it.
    const int right = d.at("globals").at("global.vornarg2").get<int>();
    const auto& c = content::kCharacters[right];
    in.h6 = c.hair[0];
    in.h7 = c.hair[1];
    in.h8 = c.hair[2];
    in.c2 = c.body[2];
    in.c3 = c.body[3];
    for (const std::string& name : sizedParts()) {
      ImageRef image = gfx().art(name);
      in.sizes.push_back({name, {image ? image->width() : 0.0, image ? image->height() : 0.0}});
    }
    return in;
  }

  static HeadlessRun* run_;
};

HeadlessRun* SceneRun::run_ = nullptr;

// Same checks as for a live object, but on dumped values, so the places and scales are allowed a
// tiny difference. The blend sits among the dumped fields as a plain number, hence the comparison
// as double.
void expectCopy(const json& o, const CopyWant& want) {
  EXPECT_NEAR(o.at("x").get<double>(), want.x, 1e-9);
  EXPECT_NEAR(o.at("y").get<double>(), want.y, 1e-9);
  EXPECT_NEAR(o.at("xscale").get<double>(), want.xscale, 1e-9);
  EXPECT_NEAR(o.at("yscale").get<double>(), want.yscale, 1e-9);
  EXPECT_NEAR(o.at("alpha").get<double>(), want.alpha, 1e-9);
  EXPECT_EQ(o.at("visible").get<bool>(), want.visible);
  EXPECT_EQ(o.at("depth").get<int>(), want.depth);
  EXPECT_EQ(o.at("fields").at("image_blend").get<double>(), double(want.tint));
  if (!want.sprite.empty()) {
    EXPECT_EQ(o.at("sprite"), want.sprite);
  }
}

// Tells a run that failed as a whole from a wrong layout, and prints the program's output in that
// case.
TEST_F(SceneRun, ProgramRanTheScript) {
  ASSERT_EQ(run_->status, 0) << run_->output;
  ASSERT_FALSE(dump("hidden.json").is_null());
}

// Both dumps must show the same places, since a pair change lays out the hidden scene again but
// does not move it.
TEST_F(SceneRun, HiddenSceneLeavesTheCopyAtTheCentredPlace) {
  for (const char* name : {"hidden.json", "paired.json"}) {
    SCOPED_TRACE(name);
    const json d = dump(name);
    ASSERT_FALSE(d.is_null());
    ASSERT_EQ(countObjects(d, kinds::objBG2), 1);
    const json& bg = objectIn(d, kinds::objBG2);
    EXPECT_FALSE(bg.at("visible").get<bool>());
    CopyWant copy0;
    copy0.x = -30;
    copy0.y = -120;
    expectCopy(objectIn(d, kinds::objFinalSprite0), copy0);
    EXPECT_EQ(objectIn(d, kinds::objFinalSprite2).at("x").get<double>(), 1000000);
    const json* logo = findObject(d, kinds::objLogoS);
    ASSERT_NE(logo, nullptr);
    // The logo is 90 high and stands 30 below the band's foot at 880, which gives y = 820.
    EXPECT_DOUBLE_EQ(logo->at("y").get<double>(), 880 - (90 - 30));
    EXPECT_EQ(countObjects(d, kinds::objBackPart1), 0);
  }
  // A pair change from the interface lays the scene out again.
  const json before = dump("hidden.json"), after = dump("paired.json");
  const int ads = before.at("globals").at("global.count4ad").get<int>();
  // The counter tells whether the tap changed the pair. Without a change there is no second layout
  // to look for, so the rest is skipped and not failed.
  if (after.at("globals").at("global.count4ad").get<int>() == ads) {
    GTEST_SKIP() << "the random button made no pair change";
  }
  // Asks for more layouts and not for exactly one more, as the number of layouts that a pair
  // change causes is not fixed here.
  EXPECT_GT(objectIn(after, kinds::objBG2).at("fields").at("layouts").get<int>(),
            objectIn(before, kinds::objBG2).at("fields").at("layouts").get<int>());
}

TEST_F(SceneRun, EveryDeveloperKeyShowsItsSceneAsTheTableSays) {
  // These rows serve for their number, keys and names. The places are worked out again for each
  // dump below.
  const auto rows = keyRows(inputsOf(dump("hidden.json")));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SceneWant& want = rows[i];
    SCOPED_TRACE(std::string("key ") + want.key + " " + want.background);
    const json d = dump("key" + std::to_string(i) + ".json");
    ASSERT_FALSE(d.is_null());
    // The table's inputs are those of the pair shown at the key.
    const SceneWant w = keyRows(inputsOf(d))[i];
    ASSERT_EQ(countObjects(d, kinds::objBG2), 1);
    const json& bg = objectIn(d, kinds::objBG2);
    EXPECT_EQ(bg.at("sprite"), w.background);
    EXPECT_TRUE(bg.at("visible").get<bool>());
    // Exactly one layout shows that the scene in the dump is the one this key made, and not an
    // older one that was laid out again.
    EXPECT_EQ(bg.at("fields").at("layouts").get<int>(), 1);
    EXPECT_DOUBLE_EQ(bg.at("x").get<double>(), w.x);
    EXPECT_DOUBLE_EQ(bg.at("y").get<double>(), w.y);
    EXPECT_DOUBLE_EQ(bg.at("xscale").get<double>(), w.scale);
    EXPECT_EQ(bg.at("depth").get<int>(), w.depth);

    expectCopy(objectIn(d, kinds::objFinalSprite0), w.copy0);
    if (w.copy2.placed) {
      expectCopy(objectIn(d, kinds::objFinalSprite2), w.copy2);
    } else {
      EXPECT_EQ(objectIn(d, kinds::objFinalSprite2).at("x").get<double>(), 1000000);
    }
    std::map<std::string, int> made;
    for (const PartWant& p : w.parts) {
      SCOPED_TRACE(p.kind + " " + p.sprite);
      const auto list = objectsOf(d, p.kind);
      // A part left by the key before would make two of its kind here.
      ASSERT_EQ(list.size(), 1u);
      const json& o = *list[0];
      if (!p.sprite.empty()) {
        EXPECT_EQ(o.at("sprite"), p.sprite);
      }
      EXPECT_DOUBLE_EQ(o.at("x").get<double>(), p.x);
      EXPECT_DOUBLE_EQ(o.at("y").get<double>(), p.y);
      EXPECT_DOUBLE_EQ(o.at("xscale").get<double>(), p.xscale);
      EXPECT_EQ(o.at("depth").get<int>(), p.depth);
      const double id = o.at("id").get<double>();
      // For a part that is not held this name is picked all the same, but the check below does not
      // use it.
      const char* held = p.held == Held::Target ? "target" : "target2";
      if (p.held != Held::None) {
        EXPECT_EQ(bg.at("fields").at(held).get<double>(), id);
      }
    }
    // The logo's foot 30 units below the band's foot.
    const double bandBottom = w.y + gfx().art(w.background)->height() * w.scale;
    EXPECT_DOUBLE_EQ(objectIn(d, kinds::objLogoS).at("y").get<double>(), bandBottom - 60);
  }
}

// Checks the numbers of the table itself and not the program's objects: with the pair of the
// hidden dump, each visible copy must stand on its background. The key test above ties the program
// to the same table.
TEST_F(SceneRun, EveryCopyLandsInsideItsScene) {
  const json d0 = dump("hidden.json");
  for (const SceneWant& w : keyRows(inputsOf(d0))) {
    SCOPED_TRACE(w.background);
    ImageRef art = gfx().art(w.background);
    const double left = w.x, top = w.y, right = w.x + art->width() * w.scale,
                 bottom = w.y + art->height() * w.scale;
    std::vector<CopyWant> copies{w.copy0};
    if (w.copy2.placed) copies.push_back(w.copy2);
    for (const PartWant& p : w.parts) {
      // These two kinds are further copies of the picture that a row lists among its parts, so
      // they are held to the same bounds as the first two.
      if (p.kind == kinds::objFinalSprite3 || p.kind == kinds::objFinalSprite4) {
        CopyWant c;
        c.x = p.x, c.y = p.y, c.xscale = p.xscale, c.yscale = p.yscale;
        copies.push_back(c);
      }
    }
    for (const CopyWant& c : copies) {
      if (!c.visible) continue;
      // The holder is 512 x 512 with its origin at the top-left; a negative
      // scale extends the copy to the left of its x.
      const double x0 = std::min(c.x, c.x + 512 * c.xscale),
                   x1 = std::max(c.x, c.x + 512 * c.xscale);
      const double y0 = c.y, y1 = c.y + 512 * c.yscale;
      const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
      EXPECT_TRUE(cx > left && cx < right && cy > top && cy < bottom) << cx << "," << cy;
      // The copy's foot must not hang below the band, though its head may rise above it.
      EXPECT_LE(y1, bottom);
      // The share of the copy's width that lies over the background. A copy from -100 to 412 on a
      // band that starts at 0 has 412 of 512 inside, about 0.8, and passes.
      const double inside = (std::min(x1, right) - std::max(x0, left)) / (x1 - x0);
      EXPECT_GT(inside, 0.6);
    }
  }
}

// Compares each key's shot with the one taken before the first key, on a grid of samples sorted
// into three groups: the picture's square, the background's band and the rest. The band must
// change, the other two must stay nearly as they were. The limits are shares of the samples, so a
// few odd pixels do not fail the test.
TEST_F(SceneRun, ShotsShowTheBackgroundInItsBandWithThePictureInFront) {
  // The screen just before the first key, with the scene hidden.
  const json d0 = dump("key0.json");
  const auto hidden = readShot(run_->workdir / "plain.png");
  ASSERT_TRUE(hidden);
  const auto rows = keyRows(inputsOf(d0));
  // Places that the screen's other objects cover.
  struct Box {
    double l, t, r, b;
  };
  std::vector<Box> boxes;
  for (const auto& o : d0.at("objects")) {
    if (!o.at("visible").get<bool>() || o.at("bbox").is_null()) continue;
    const std::string kind = o.at("kind");
    // Left out of the covering boxes are the objects under test and the mouse. The first condition
    // matches the start of the name, so it takes in the numbered copies along with the picture.
    // The scene's own box would cover the whole band and leave no samples there.
    if (kind.rfind(kinds::objFinalSprite, 0) == 0 || kind == kinds::objMouse ||
        kind == kinds::objBG2)
      continue;
    const auto& b = o.at("bbox");
    // Widened by 2 on each side, so samples right at an object's edge are not counted.
    boxes.push_back({b[0].get<double>() - 2, b[1].get<double>() - 2, b[2].get<double>() + 2,
                     b[3].get<double>() + 2});
  }
  auto covered = [&](int x, int y) {
    for (const Box& b : boxes) {
      if (x >= b.l && x <= b.r && y >= b.t && y <= b.b) return true;
    }
    return false;
  };
  // Two colours count as the same when red, green and blue each differ by at most 3; a fourth
  // channel is not looked at.
  auto same = [](const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) <= 3 && std::abs(a[1] - b[1]) <= 3 && std::abs(a[2] - b[2]) <= 3;
  };
  const std::uint8_t plain[3] = {static_cast<std::uint8_t>(colourRed(kMainBackground)),
                                 static_cast<std::uint8_t>(colourGreen(kMainBackground)),
                                 static_cast<std::uint8_t>(colourBlue(kMainBackground))};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SceneWant& w = rows[i];
    SCOPED_TRACE(w.background);
    const auto shot = readShot(run_->workdir / ("key" + std::to_string(i) + ".png"));
    ASSERT_TRUE(shot);
    ImageRef art = gfx().art(w.background);
    const int top = static_cast<int>(w.y), bottom = static_cast<int>(w.y + art->height() * w.scale);
    int band = 0, bandChanged = 0, outside = 0, outsideSame = 0, picture = 0, pictureSame = 0;
    // Every fifth pixel in both directions gives 256 x 154 samples, of which 102 x 102 fall in the
    // picture's square.
    for (int y = 0; y < 1280; y += 5) {
      for (int x = 0; x < 768; x += 5) {
        const bool inPicture =
            x >= kPictureLeft && x < kPictureRight && y >= kPictureTop && y < kPictureBottom;
        const std::uint8_t* h = hidden->at(x, y);
        const std::uint8_t* s = shot->at(x, y);
        if (inPicture) {
          // A sample that shows the plain screen colour in the hidden shot is a see-through place
          // of the picture. The background will show there, so it cannot be expected to stay the
          // same.
          if (!same(h, plain) && !covered(x, y)) {
            ++picture;
            pictureSame += same(h, s);
          }
          continue;
        }
        if (covered(x, y)) continue;
        if (y >= top && y < bottom) {
          ++band;
          bandChanged += !same(h, s);
        } else {
          ++outside;
          outsideSame += same(h, s);
        }
      }
    }
    // The comparison is strict, so a band without samples fails too: 0 is not greater than 0. With
    // 1000 samples, at least 901 must have changed.
    EXPECT_GT(bandChanged, band * 9 / 10);
    EXPECT_GT(outsideSame, outside * 99 / 100);
    // Of the 10404 samples in the square, more than 1000 must show the picture; with fewer, the
    // share checked next would mean little.
    ASSERT_GT(picture, 1000);
    EXPECT_GT(pictureSame, picture * 8 / 10);
  }
}

// At the first dump the old scene has been replaced before its layout, so there is one scene with
// no layouts and no parts. One frame later the new scene has a single set. Two sets would mean
// that the first scene had been laid out as well.
TEST_F(SceneRun, KeyPressedTwiceLeavesOneSceneLaidOutAFrameAfterTheSecondPress) {
  const json first = dump("twice1.json"), second = dump("twice2.json");
  ASSERT_FALSE(first.is_null());
  ASSERT_FALSE(second.is_null());
  ASSERT_EQ(countObjects(first, kinds::objBG2), 1);
  EXPECT_EQ(objectIn(first, kinds::objBG2).at("fields").at("layouts").get<int>(), 0);
  EXPECT_EQ(countObjects(first, kinds::objSplitChar), 0);
  ASSERT_EQ(countObjects(second, kinds::objBG2), 1);
  EXPECT_EQ(objectIn(second, kinds::objBG2).at("fields").at("layouts").get<int>(), 1);
  EXPECT_EQ(countObjects(second, kinds::objSplitChar), 1);
  EXPECT_EQ(countObjects(second, kinds::objBackPart1), 1);
}

}  // namespace
}  // namespace tv::testing
