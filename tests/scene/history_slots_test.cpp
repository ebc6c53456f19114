// History slots: the picture names, the history-keeping pair change and the
// effects drawn on the slots' scene copies.
#include "scene/history_slots.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "platform/text.hpp"
#include "scene/background_scene.hpp"
#include "scene/kind_names.hpp"
#include "scene/lasting_effects.hpp"
#include "scene/scene_copies.hpp"
#include "scene/scene_fixture.hpp"
#include "selection/kind_names.hpp"
#include "support/temp_folder.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::testing {
namespace {

// The name worked out step by step beside the program's code: products,
// reversed, Base64, MD5.
std::string referenceName(long long left, long long right, long long level) {
  // For (9, 77, 2) with multipliers 7, 13 and 29 the joined text is "63X1001X58", which is then
  // reversed to "85X1001X36" before encoding.
  const std::string joined = std::to_string(left * kPictureNameMultipliers[0]) + "X" +
                             std::to_string(right * kPictureNameMultipliers[1]) + "X" +
                             std::to_string(level * kPictureNameMultipliers[2]);
  return md5Hex(base64Encode(std::string(joined.rbegin(), joined.rend())));
}

// The literal names hold only for these three multipliers, so a mismatch ends the test at once
// instead of reporting every name as wrong.
TEST(PictureName, EncodeHashMatchesTheReference) {
  // Fixed values for the multipliers 7, 13 and 29, shared with the picture makers.
  ASSERT_EQ(kPictureNameMultipliers, (std::array<long long, 3>{7, 13, 29}));
  struct Case {
    const char* key;
    const char* name;
  };
  // referenceName shares md5Hex and base64Encode with the rest of the program, so these literals
  // are what would show a change in either helper.
  for (const Case& c : {Case{"12X34X0", "e95227f6c2b505a69b3ba5c78a24982d"},
                        Case{"12X34X2", "0eb081a501a01edc944d645abace54cc"},
                        Case{"5X31X3", "b9e323924fca988b5d52f0356c5255e4"}}) {
    EXPECT_EQ(EncodeHash(c.key), c.name) << c.key;
  }
  // Level 0 turns the third product into 0, and the pairs vary the digit counts, so the 24
  // combinations cover joined texts of different lengths.
  for (int left : {1, 9, 120}) {
    for (int right : {2, 77}) {
      for (int level : {0, 1, 2, 3}) {
        EXPECT_EQ(EncodeHash(fusionKey(left, right, level)), referenceName(left, right, level));
      }
    }
  }
}

TEST(PictureName, LevelChangesTheNameAndOneCharacterHasOnePicture) {
  std::vector<std::string> names;
  for (int level = 0; level <= 3; ++level) names.push_back(pictureName(12, 34, level));
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(names[i].starts_with("Allfusions/") && names[i].ends_with(".png")) << names[i];
    // Starting at i + 1 compares each pair of the four names once, six comparisons in all, and
    // never a name with itself.
    for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
  }
  for (int level = 0; level <= 3; ++level) {
    EXPECT_EQ(pictureName(7, 7, level), "Other/nolicencedchars.png");
  }
}

TEST(PictureName, MalformedKeyGivesNoName) {
  // The keys cover missing, extra and empty parts, letters, a negative number, a fraction and a
  // value above the 64-bit range. Each gives an empty name instead of the hash of a misread key,
  // and reloadHolder refuses an empty name.
  for (const char* key : {"", "X", "12X34", "12X34X0X1", "aXbXc", "12X-3X0", "1.5X2X0",
                          "99999999999999999999X1X1", "XX"}) {
    EXPECT_EQ(EncodeHash(key), "") << key;
  }
}

class HistorySlotsTest : public SceneFixture {
 protected:
  // objGLOBALS is registered as PairRunner before create asks for that type. The runtime makes the
  // caller, and caller_ is only a plain pointer to it, so nothing here deletes it.
  HistorySlotsTest() {
    runtime_.registerKind<PairRunner>(kinds::objGLOBALS);
    registerPlainKinds(runtime_, {kinds::objMakeIcon1, kinds::objIconL, kinds::objIconR});
    caller_ = runtime_.create<PairRunner>(kinds::objGLOBALS, 0, 0);
    // No pictures: the holders, shared art, stay as they are.
    setPictureFolder(pictures_.path().string());
  }
  // The picture folder is a program-wide setting, so it is put back for later tests. The
  // destructor body runs before pictures_ is destroyed, so the setting never names a folder that
  // is already gone.
  ~HistorySlotsTest() override { setPictureFolder(""); }
  // A detached copy of a slot's four values; the defaulted comparison lets one EXPECT_EQ check
  // them together.
  struct Slot {
    int left, right, level;
    std::string name;
    bool operator==(const Slot&) const = default;
  };
  static Slot slot(int place) {
    const HistorySlot s = historySlot(place);
    return {s.left, s.right, s.level, s.name};
  }
  // The name is derived from the same three numbers, so a slot whose name was not renewed along
  // with its pair or level fails the comparison.
  static Slot filled(int left, int right, int level) {
    return {left, right, level, pictureName(left, right, level)};
  }
  test::TempFolder pictures_;
  PairRunner* caller_ = nullptr;
};

TEST_F(HistorySlotsTest, PicksAtLevelZeroMoveTheSlotsOlder) {
  const int pairs[5][2] = {{1, 2}, {3, 4}, {5, 5}, {7, 8}, {9, 10}};
  for (const auto& p : pairs) script47(*caller_, p[0], p[1]);
  // The fifth pick dropped the first.
  EXPECT_EQ(slot(0), filled(9, 10, 0));
  // Each pick pushes the earlier ones one place on: (7, 8) was in slot 0 after the fourth pick and
  // is in slot 1 after the fifth.
  EXPECT_EQ(slot(1), filled(7, 8, 0));
  EXPECT_EQ(slot(2), filled(5, 5, 0));
  EXPECT_EQ(slot(3), filled(3, 4, 0));
  EXPECT_EQ(slot(2).name, "Other/nolicencedchars.png");
  EXPECT_EQ(caller_->vorn1, 9);
  EXPECT_EQ(caller_->vorn2, 10);
  EXPECT_EQ(global.vornarg1, 9);
  EXPECT_EQ(global.currenp2, 10);
  EXPECT_EQ(global.count4ad, 5);
  // fusedNameOf takes the right character first here, the reverse of the order in script47 and
  // pictureName.
  EXPECT_EQ(global.fusedname, fusedNameOf(10, 9));
  EXPECT_EQ(runtime_.count(kinds::objMakeIcon1), 1);
  EXPECT_EQ(runtime_.count(kinds::objBlueChar), 5);  // a reveal set per pick

  // A transformation point raises the level first: only slot 0 is rewritten.
  global.zerv = 2;
  // Picking the pair already in slot 0 with zerv at 2 changes that slot's level and name in place.
  // Nothing moves to an older slot, and the reveal count stays at 5.
  script47(*caller_, 9, 10);
  EXPECT_EQ(slot(0), filled(9, 10, 2));
  EXPECT_EQ(slot(1), filled(7, 8, 0));
  EXPECT_EQ(slot(2), filled(5, 5, 0));
  EXPECT_EQ(slot(3), filled(3, 4, 0));
  EXPECT_EQ(runtime_.count(kinds::objBlueChar), 5);
}

// Puts slot `place` at `level` with the shown right row.
void setSlot(int place, int level) {
  // The tests rely on assignments to this local reaching the stored slot, so the members of
  // HistorySlot must refer to the slot's own values, unlike the fixture's Slot.
  HistorySlot s = historySlot(place);
  s.level = level;
  s.right = kRightRow;
}

TEST_F(HistorySlotsTest, AuraReachAndHueStayAsTheLastAuraSetThem) {
  struct Case {
    int levels[4];
    double reach;
  };
  // Level 2 gives reach 19, and levels 1 and 3 give 14. When two slots have an aura the higher
  // slot decides: levels {2, 1} end at 14 and {1, 2} at 19.
  for (const Case& c : {Case{{2, 0, 0, 0}, 19}, Case{{1, 0, 0, 0}, 14}, Case{{3, 0, 0, 0}, 14},
                        Case{{2, 1, 0, 0}, 14}, Case{{1, 2, 0, 0}, 19}}) {
    for (int place = 0; place < 4; ++place) setSlot(place, c.levels[place]);
    // Reset for every case, so the 46 checked below comes from this case's frame and is not left
    // over from the one before.
    global.ccolor = 0;
    showScene("");
    runtime_.runFrame();
    EXPECT_EQ(global.asize, c.reach) << c.levels[0] << c.levels[1];
    EXPECT_EQ(global.ccolor, 46);
  }
}

TEST_F(HistorySlotsTest, EffectsStandOnTheirCopy) {
  // Slot 1 alone gets level 3. Slots 0 to 3 belong to copies 0, 2, 3 and 4, which is why only
  // objFinalSprite2 is paired with the level 3 lightning.
  for (int place = 0; place < 4; ++place) setSlot(place, place == 1 ? 3 : 2);
  // This scene's row lists copies 3 and 4 among its parts, so all four copies exist for the
  // lookups below.
  showScene("sprTornyOPBack01");
  runtime_.runFrame();
  runtime_.runFrame();
  struct Case {
    std::string_view copy, aura, lightning;
    int lightningLevel, below;
  };
  for (const Case& c :
       {Case{kinds::objFinalSprite0, kinds::objAuraImg_FS0, kinds::objZVLightning_FS0, 2, 5},
        Case{kinds::objFinalSprite2, kinds::objAuraImg_FS2, kinds::objZV3L_FS2, 3, 1},
        Case{kinds::objFinalSprite3, kinds::objAuraImg_FS3, kinds::objZVLightning_FS3, 2, 1},
        Case{kinds::objFinalSprite4, kinds::objAuraImg_FS4, kinds::objZVLightning_FS4, 2, 1}}) {
    SCOPED_TRACE(c.copy);
    const Object& copy = one(c.copy);
    const Object& aura = one(c.aura);
    // Depths are relative to the copy: with copy 0 at the scene table's depth of -2, its aura is
    // at 0 and its lightning, 5 below, at -7.
    EXPECT_EQ(aura.depth, copy.depth + 2);
    EXPECT_EQ(aura.x, copy.x);
    EXPECT_EQ(aura.image_xscale, copy.image_xscale);
    const Object& bolt = one(c.lightning);
    // k is how far the lightning starts before the body and m how wide it spans, both in units of
    // kBody[0]: 0.7 and 2 at level 2, 1.2 and 3 at level 3.
    const double k = c.lightningLevel == 3 ? 1.2 : 0.7, m = c.lightningLevel == 3 ? 3 : 2;
    const double sx = copy.image_xscale, sy = copy.image_yscale;
    ASSERT_TRUE(bolt.sprite);
    // The factor 2 turns kBody units into picture pixels, and sx scales them to the screen. On a
    // mirrored copy sx is negative, so the offset and the lightning's own scale flip together.
    EXPECT_DOUBLE_EQ(bolt.x, copy.x + 2 * sx * (kBody[1] - k * kBody[0]));
    EXPECT_DOUBLE_EQ(bolt.y, copy.y + 2 * sy * (kBody[2] - kBody[3] / 3));
    // Dividing by the image width makes the drawn width 2 x sx x m x kBody[0], whatever the size
    // of the lightning image.
    EXPECT_DOUBLE_EQ(bolt.image_xscale, 2 * sx * m * kBody[0] / bolt.sprite->width());
    EXPECT_DOUBLE_EQ(bolt.image_yscale, 2 * sy * 1.5 * kBody[3] / bolt.sprite->height());
    EXPECT_EQ(bolt.depth, copy.depth - c.below);
    EXPECT_TRUE(bolt.visible);
  }
  // The lightning hides while the split picture stands.
  runtime_.create(kinds::objSplitChar, 150, 504);
  // Visibility is brought up to date during a frame, so the new object takes effect only after
  // this one has run.
  runtime_.runFrame();
  EXPECT_FALSE(one(kinds::objZVLightning_FS0).visible);
  EXPECT_FALSE(one(kinds::objZV3L_FS2).visible);
}

}  // namespace
}  // namespace tv::testing
