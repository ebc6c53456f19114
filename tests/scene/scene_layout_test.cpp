// The scene layout: the hidden path, every row of the background table, the
// parts a layout makes and removes, replacing the scene, and the slot effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "build_settings.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "platform/files.hpp"
#include "scene/background_scene.hpp"
#include "scene/battle_texts.hpp"
#include "scene/kind_names.hpp"
#include "scene/scene_fixture.hpp"
#include "share/kind_names.hpp"
#include "support/temp_folder.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::testing {
namespace {

class SceneLayoutTest : public SceneFixture {};

// Compares a placed copy with one row's wish. The sprite is checked just when the row names one.
// The ASSERT leaves this helper alone, so the calling test goes on to its next check after a
// failure.
void expectCopy(const Object& o, const CopyWant& want) {
  EXPECT_DOUBLE_EQ(o.x, want.x);
  EXPECT_DOUBLE_EQ(o.y, want.y);
  EXPECT_DOUBLE_EQ(o.image_xscale, want.xscale);
  EXPECT_DOUBLE_EQ(o.image_yscale, want.yscale);
  EXPECT_EQ(o.image_blend, want.tint);
  EXPECT_DOUBLE_EQ(o.image_alpha, want.alpha);
  EXPECT_EQ(o.visible, want.visible);
  EXPECT_EQ(o.depth, want.depth);
  if (!want.sprite.empty()) {
    ASSERT_TRUE(o.sprite);
    EXPECT_EQ(o.sprite->name(), want.sprite);
  }
}

// Follows a hidden scene over two frames. In the frame that makes it, the scene and both copies
// are parked far off the screen and no layout has run; the next frame runs the first layout and
// brings the scene and the first copy to their places. The second copy stays parked, since the
// hidden scene has no use for it.
TEST_F(SceneLayoutTest, HiddenSceneParksTheCopiesThenLaysOutOneFrameLater) {
  objBG2* made = nullptr;
  inFrame([&] {
    made = runtime_.create<objBG2>(kinds::objBG2, 0, 0);
    made->visible = false;
    // A new scene starts a million units below its place: 1000504 is 504 + 1000000. The first
    // layout takes the offset away again.
    EXPECT_EQ(made->y, 1000504);
  });
  objBG2& bg = *made;
  EXPECT_EQ(bg.layouts, 0);
  EXPECT_EQ(one(kinds::objFinalSprite0).y, 50000);
  EXPECT_EQ(one(kinds::objFinalSprite2).x, 1000000);
  EXPECT_EQ(one(kinds::objFinalSprite2).y, 50000);

  runtime_.runFrame();
  EXPECT_EQ(bg.layouts, 1);
  // Default placement: 200 units wide at (0, 504), depth 100.
  EXPECT_DOUBLE_EQ(bg.x, 0);
  EXPECT_DOUBLE_EQ(bg.y, 504);
  EXPECT_DOUBLE_EQ(drawnWidth(bg), 200);
  EXPECT_EQ(bg.depth, 100);
  // The picture and its copy at the centred place: (354 - 768 / 2, 520 - 1280 / 2).
  EXPECT_DOUBLE_EQ(picture_->x, -30);
  EXPECT_DOUBLE_EQ(picture_->y, -120);
  EXPECT_DOUBLE_EQ(picture_->image_xscale, 1);
  CopyWant copy0;
  copy0.x = -30;
  copy0.y = -120;
  expectCopy(one(kinds::objFinalSprite0), copy0);
  EXPECT_EQ(one(kinds::objFinalSprite2).x, 1000000);
  // The logo's foot 30 units below the saved band's foot at 880.
  const Object& logo = one(kinds::objLogoS);
  ASSERT_NE(logo.sprite, nullptr);
  // The sprite is checked first because its height gives the expected place. For a logo 90 high
  // this is 880 - 60 = 820.
  EXPECT_DOUBLE_EQ(logo.y, 880 - (logo.sprite->height() - 30));
  EXPECT_EQ(
      count(kinds::objBackPart1) + count(kinds::objSplitChar) + count(kinds::objOrskZoomSprite), 0);
}

// Shows the table's scenes one after another on the same screen, so each row also checks that the
// replacement cleared what the row before it had made or moved. An ASSERT that fails ends the
// whole loop, not just its row.
TEST_F(SceneLayoutTest, EveryRowOfTheTableLaysOutItsScene) {
  const SceneInputs in = inputs();
  for (const SceneWant& want : wantedScenes(in)) {
    SCOPED_TRACE(want.background);
    objBG2& bg = showScene(want.background);
    // showScene has already run the frame that made the scene; this second frame is the one that
    // lays it out.
    runtime_.runFrame();
    ASSERT_EQ(bg.layouts, 1);
    EXPECT_EQ(bg.background(), want.background);
    EXPECT_DOUBLE_EQ(bg.x, want.x);
    EXPECT_DOUBLE_EQ(bg.y, want.y);
    EXPECT_DOUBLE_EQ(bg.image_xscale, want.scale);
    EXPECT_DOUBLE_EQ(bg.image_yscale, want.scale);
    EXPECT_EQ(bg.depth, want.depth);

    expectCopy(one(kinds::objFinalSprite0), want.copy0);
    if (want.copy2.placed) {
      expectCopy(one(kinds::objFinalSprite2), want.copy2);
    } else {
      // A row that does not place the second copy must find it parked, even when an earlier row
      // had brought it onto the screen.
      EXPECT_EQ(one(kinds::objFinalSprite2).x, 1000000);
    }

    int made = 0;
    for (const PartWant& p : want.parts) {
      SCOPED_TRACE(p.kind + " " + p.sprite);
      Object* o = runtime_.first(p.kind);
      ASSERT_NE(o, nullptr);
      ++made;
      if (!p.sprite.empty()) {
        EXPECT_EQ(o->sprite->name(), p.sprite);
      }
      EXPECT_DOUBLE_EQ(o->x, p.x);
      EXPECT_DOUBLE_EQ(o->y, p.y);
      EXPECT_DOUBLE_EQ(o->image_xscale, p.xscale);
      EXPECT_DOUBLE_EQ(o->image_yscale, p.yscale);
      EXPECT_EQ(o->depth, p.depth);
      // The scene keeps handles of some parts in target and target2. The row says which part
      // belongs in which, and the ids must match.
      if (p.held == Held::Target) {
        EXPECT_EQ(bg.target, o->id());
      }
      if (p.held == Held::Target2) {
        EXPECT_EQ(bg.target2, o->id());
      }
    }
    // Each wanted part was found above, so equal totals over these five kinds mean that no extra
    // part was made or left behind.
    EXPECT_EQ(count(kinds::objBackPart1) + count(kinds::objSplitChar) +
                  count(kinds::objOrskZoomSprite) + count(kinds::objFinalSprite3) +
                  count(kinds::objFinalSprite4),
              made);
    // The battle texts come as a pair, one of each kind, or not at all.
    EXPECT_EQ(count(kinds::objBGText) + count(kinds::objBGText2), want.battleTexts ? 2 : 0);

    const Object& logo = one(kinds::objLogoS);
    ASSERT_NE(logo.sprite, nullptr);
    // The band's foot is the scene's y plus its drawn height, so the logo follows the scene
    // whatever its scale.
    EXPECT_DOUBLE_EQ(logo.y, bg.y + drawnHeight(bg) - (logo.sprite->height() - 30));
  }
}

TEST_F(SceneLayoutTest, LayingOutAgainLeavesOneSetOfPartsAndTexts) {
  for (const char* background : {"sprBackQuorb", "sprTornyOPBack01", "sprOrskBack01", "sprBack3"}) {
    SCOPED_TRACE(background);
    objBG2& bg = showScene(background);
    runtime_.runFrame();
    // The count after the first layout is the measure for the later ones; what it should be for
    // each background is checked by the table test.
    const int parts = count(kinds::objBackPart1) + count(kinds::objSplitChar) +
                      count(kinds::objOrskZoomSprite) + count(kinds::objFinalSprite3) +
                      count(kinds::objFinalSprite4);
    // A notification lays the scene out at once, without a frame. Two of them on top of the first
    // layout make three, and each must remove the old parts before it makes new ones.
    bg.onNotify(0);
    bg.onNotify(0);
    EXPECT_EQ(bg.layouts, 3);
    EXPECT_EQ(count(kinds::objBackPart1) + count(kinds::objSplitChar) +
                  count(kinds::objOrskZoomSprite) + count(kinds::objFinalSprite3) +
                  count(kinds::objFinalSprite4),
              parts);
    // At most one rather than exactly one, because some of these backgrounds have no battle texts.
    EXPECT_LE(count(kinds::objBGText), 1);
    EXPECT_LE(count(kinds::objBGText2), 1);
  }
}

TEST_F(SceneLayoutTest, BattleTextsStandAtTheirPlacesWithARolledLevel) {
  showScene("sprBack3");
  runtime_.runFrame();
  auto* text = runtime_.first<objBGText>(kinds::objBGText);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 70);
  EXPECT_EQ(text->y, 373);
  // The level is rolled at random, so the test can hold it to its range, 0 to 99 with both ends
  // included, but not to a value.
  EXPECT_GE(text->ranlvl, 0);
  EXPECT_LE(text->ranlvl, 99);
  EXPECT_EQ(one(kinds::objBGText2).x, 56);
  EXPECT_EQ(one(kinds::objBGText2).y, 700);
}

// Checks both sides of the condition: the first layout runs without a pointer release and must
// leave no picture, the second runs in a frame that has one.
TEST_F(SceneLayoutTest, BattleTextWritesItsTestPictureOnlyInAFrameWithARelease) {
  const test::TempFolder folder;  // the working folder
  objBG2& bg = showScene("sprBack3");
  runtime_.runFrame();
  ASSERT_EQ(count(kinds::objBGText), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kBattleTestPicture));
  runtime_.releasePointer();
  runtime_.runFrame();
  bg.layout();  // as a tap's pair change would, in the frame of the release
  // A build without the developer tools must not write the picture even on a release, so the
  // expected result is the setting itself.
  EXPECT_EQ(std::filesystem::exists(folder.path() / kBattleTestPicture), settings::kDevTools);
}

TEST_F(SceneLayoutTest, BackgroundKeyPressedTwiceLeavesOneSceneLaidOutAFrameLater) {
  showScene("sprBackQuorb");
  runtime_.runFrame();
  ASSERT_NE(scene(), nullptr);
  // Copied before the second showScene, which destroys the scene that holds it.
  const Handle firstSplit = scene()->target;
  objBG2& again = showScene("sprBackQuorb");
  EXPECT_EQ(count(kinds::objBG2), 1);
  EXPECT_EQ(again.layouts, 0);
  // The held parts of the old scene went with it; the new one holds none yet.
  EXPECT_EQ(runtime_.find(firstSplit), nullptr);
  EXPECT_EQ(count(kinds::objSplitChar) + count(kinds::objBackPart1), 0);
  EXPECT_EQ(again.target, kNoone);
  runtime_.runFrame();
  EXPECT_EQ(again.layouts, 1);
  EXPECT_EQ(count(kinds::objSplitChar), 1);
  EXPECT_EQ(count(kinds::objBackPart1), 1);
  // The new layout also hides the first copy again, as this background wants.
  EXPECT_FALSE(one(kinds::objFinalSprite0).visible);
}

TEST_F(SceneLayoutTest, ReplacingTheSceneRemovesTextsAndTouchesNothingAStaleHandleNamed) {
  showScene("sprBack3");
  runtime_.runFrame();
  objBG2& gv = showScene("sprGVBack01");
  // The texts must go when the scene is replaced, not at the new scene's first layout, so they are
  // counted before the next frame.
  EXPECT_EQ(count(kinds::objBGText) + count(kinds::objBGText2), 0);
  runtime_.runFrame();
  const Handle cover = gv.target2;
  // A layout removes the cover and makes a new one; the old handle names nothing.
  gv.layout();
  EXPECT_EQ(runtime_.find(cover), nullptr);
  EXPECT_NE(gv.target2, cover);
  // A row without parts keeps the handles of parts that are gone.
  objBG2& plain = showScene("sprPellorBack01");
  runtime_.runFrame();
  // Plants a handle whose object is already gone. If the runtime gave that handle to a new object,
  // replacing the scene would destroy the bystander through it.
  plain.target = cover;
  registerPlainKinds(runtime_, {"objBystander"});
  Object* bystander = runtime_.create("objBystander", 0, 0);
  showScene("sprPellorBack01");
  EXPECT_EQ(runtime_.find(bystander->id()), bystander);
}

// One setting of the slot levels and the effects it must leave. The list is compared in order and
// with repeats, in the order in which the runtime lists its objects, so a doubled effect fails as
// well as an absent one.
struct SlotCase {
  const char* background;  // "" is the hidden scene
  int levels[4];           // slots 0, 2, 3, 4
  std::vector<std::string_view> made;
};

TEST_F(SceneLayoutTest, SlotEffectsFollowTheSlotLevels) {
  // On the hidden scene, level 1 in slot 0 gives one aura, level 2 two auras and lightning, and
  // level 3 one aura and the 3L effect. The levels do not simply add up: level 3 has neither the
  // second aura nor the lightning. The last two backgrounds make no effects at any of the levels
  // tried.
  const std::vector<SlotCase> cases = {
      {"", {0, 0, 0, 0}, {}},
      {"", {1, 0, 0, 0}, {kinds::objAuraImg_FS0}},
      {"",
       {2, 0, 0, 0},
       {kinds::objAuraImg_FS0, kinds::objAuraImg2_FS0, kinds::objZVLightning_FS0}},
      {"",
       {3, 3, 0, 0},
       {kinds::objAuraImg_FS0, kinds::objZV3L_FS0, kinds::objAuraImg_FS2, kinds::objZV3L_FS2}},
      // Slots 3 and 4 have copies only on the scene that makes them.
      {"", {0, 0, 2, 1}, {}},
      {"sprTornyOPBack01",
       {0, 1, 2, 1},
       {kinds::objAuraImg_FS2, kinds::objAuraImg_FS3, kinds::objAuraImg2_FS3,
        kinds::objZVLightning_FS3, kinds::objAuraImg_FS4}},
      {"sprBackQuorb", {2, 2, 2, 2}, {}},
      {"sprOrskBack01", {3, 3, 3, 3}, {}},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(std::string(c.background) + " " + std::to_string(c.levels[0]) +
                 std::to_string(c.levels[1]) + std::to_string(c.levels[2]) +
                 std::to_string(c.levels[3]));
    // Set before the scene is shown, so that its first layout already finds this case's levels.
    global.FS0_zerv = c.levels[0];
    global.FS2_zerv = c.levels[1];
    global.FS3_zerv = c.levels[2];
    global.FS4_zerv = c.levels[3];
    // An empty name stands for the hidden scene, so the same test on its first character decides
    // whether the scene is shown.
    objBG2& bg = showScene(c.background, *c.background != 0);
    runtime_.runFrame();
    bg.layout();  // a second layout leaves one set
    std::vector<std::string_view> made;
    for (Object* o : runtime_.all()) {
      for (std::string_view kind : slotEffectKinds()) {
        if (o->kind() == kind) made.push_back(kind);
      }
    }
    EXPECT_EQ(made, c.made);
  }
}

// Runs on a screen without the picture, the copies and the logo; picture_ stays null here.
class SceneBareTest : public SceneFixture {
 protected:
  SceneBareTest() : SceneFixture(false) {}
};

TEST_F(SceneBareTest, LayoutWithoutTheScreenObjectsTouchesNothingMissing) {
  for (const char* background : {"", "sprGVBack01", "sprBackQuorb", "sprTornyOPBack01"}) {
    SCOPED_TRACE(background);
    objBG2& bg = showScene(background, *background != 0);
    runtime_.runFrame();
    EXPECT_EQ(bg.layouts, 1);
    // The layout must do without the copy, not make one.
    EXPECT_FALSE(runtime_.exists(kinds::objFinalSprite0));
  }
}

TEST_F(SceneLayoutTest, CopiesCentreThemselvesOnNotification) {
  Object& copy0 = one(kinds::objFinalSprite0);
  copy0.visible = false;
  // Values unlike the expected ones, so that the checks below prove that the notification resets
  // visibility, scale and alpha.
  copy0.image_xscale = -0.5;
  copy0.image_alpha = 0.4;
  copy0.onNotify(0);
  // The 512-unit holder centred on (room width / 2 - 30, 520).
  EXPECT_DOUBLE_EQ(copy0.x, 354 - 256);
  EXPECT_DOUBLE_EQ(copy0.y, 520 - 256);
  EXPECT_TRUE(copy0.visible);
  EXPECT_DOUBLE_EQ(copy0.image_xscale, 1);
  EXPECT_DOUBLE_EQ(copy0.image_alpha, 1);

  Object* copy2 = runtime_.create(kinds::objFinalSprite2, 400, 600);
  ASSERT_NE(copy2, nullptr);
  // The second copy is parked as soon as it is made, yet it still centres on the point it was
  // created at: (400, 600) gives a top-left of (144, 344).
  EXPECT_EQ(copy2->x, 1000000);
  copy2->sprite = gfx().art("sprFspriteHold2");
  copy2->onNotify(0);
  EXPECT_DOUBLE_EQ(copy2->x, 400 - 256);
  EXPECT_DOUBLE_EQ(copy2->y, 600 - 256);
}

// This variant moves the picture itself instead of a copy. The offsets dx and dy count from (354,
// 520), so the sprBack3 row puts the picture at x 354 + 220 = 574 and y 520 - 100 = 420. The
// hidden row's bgScale of 0 is never compared.
TEST_F(SceneLayoutTest, OlderVariantPlacesThePictureItself) {
  struct Case {
    const char* background;
    double bgScale, dx, dy, scale;
    Colour tint;
  };
  const Case cases[] = {
      {"", 0, 0, 0, 2, kWhite},
      {"sprBack3", 2, 220, -100, 1.5, kWhite},
      {"sprBack2", 2.7, 25, 80, 2, makeColour(0, 190, 0)},
      {"sprBack4", 2.3, 25, 220, 0.9, kWhite},
      {"sprBack7", 1.4, 27, 20, 1.3, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    Object* old = nullptr;
    inFrame([&] {
      old = runtime_.create(kinds::objBG2_new, 0, 0);
      old->visible = *c.background != 0;
      if (old->visible) old->sprite = gfx().art(c.background);
    });
    // Set after the frame that made the scene, so the scales 1.5, 0.9 and 1.3 below must come from
    // the frame that follows. Rows that expect 2 keep the starting value.
    picture_->image_xscale = picture_->image_yscale = 2;
    runtime_.runFrame();
    EXPECT_DOUBLE_EQ(picture_->x, 354 + c.dx);
    EXPECT_DOUBLE_EQ(picture_->y, 520 + c.dy);
    EXPECT_DOUBLE_EQ(picture_->image_xscale, c.scale);
    EXPECT_EQ(picture_->image_blend, c.tint);
    if (old->visible) {
      EXPECT_DOUBLE_EQ(old->image_xscale, c.bgScale);
    }
    // These scenes are created directly and not through showScene, so nothing replaces them; each
    // one is removed by hand before the next case.
    old->destroy();
  }
  // Counted after all the cases, so a second text left by any of them would show here.
  EXPECT_EQ(count(kinds::objBGText), 1);
}

}  // namespace
}  // namespace tv::testing
