// The start-up object: shared state and the first pair, the sleep of the list
// rows, the quit prompt and the developer keys.
#include "core/startup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "scene/kind_names.hpp"
#include "selection/kind_names.hpp"
#include "support/unregistered_kinds.hpp"

// [SECTION] Start-up and the first pair
// [SECTION] Quit prompt
// [SECTION] Developer keys

namespace tv {
namespace {

// Counts the composer's rebuilds.
class ComposerDouble : public Object {
 public:
  // Keeps the arguments in order of arrival, so tests can check both how often the composer was
  // notified and with what.
  void onNotify(int n) override { notes.push_back(n); }
  std::vector<int> notes;
};

// Runs the start-up object on a screen of its own, without drawing.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGlobals();
    resetServices();
    // The start-up object draws its first pair at random on creation, so the seed must be fixed
    // before the screen starts.
    forceSeed(7);
    // A restart inside the runtime does not pass through SetUp, so this hook clears the globals
    // instead.
    runtime.onRestart(&resetGlobals);
    runtime.registerKind<objGLOBALS>(kinds::objGLOBALS);
    runtime.registerKind<objQuitTXT>(kinds::objQuitTXT);
    runtime.registerKind<objOverlay>(kinds::objOverlay);
    // Registered under the composer's kind name, so what the start-up object creates and notifies
    // by that name is this recorder.
    runtime.registerKind<ComposerDouble>(kinds::objFinalSprite);
    // The kinds of the reveal are left out here: some tests register them themselves, and one
    // checks what Space does without them.
    testing::registerPlainKinds(
        runtime, {kinds::objBG2, kinds::objBGText, kinds::objBGText2, kinds::objMakeIcon1,
                  kinds::objScrollBar, kinds::objScrollBarR, kinds::objABCButton});
    Screen screen;
    screen.name = "main";
    // Placed away from the origin, so that a composer at x 0 cannot have taken its place from this
    // object.
    screen.placements = {{kinds::objGLOBALS, 30, 40, {}}};
    runtime.addScreen(screen);
    runtime.startScreen("main");
    globals = runtime.first<objGLOBALS>(kinds::objGLOBALS);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use globals
    // without checking it again.
    ASSERT_NE(globals, nullptr);
  }
  void TearDown() override {
    // The replacer is kept outside the runtime, and the one set by a test captures a local vector
    // by reference, so it must not outlive that test.
    setSceneReplacer({});
    resetGlobals();
    resetServices();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.runFrameLogic();
  }
  // Each press costs one frame, which the frame counts in the prompt tests include.
  void key(Key k) {
    runtime.pressKey(k);
    runtime.runFrameLogic();
  }

  Runtime runtime;
  // Owned by the runtime. After a new start the tests look the object up again instead of using
  // this pointer.
  objGLOBALS* globals = nullptr;
};

// [SECTION] Start-up and the first pair ---------------------------------------

TEST_F(StartupTest, CreationSetsTheSharedStateAndAppliesTheFirstPair) {
  ASSERT_NE(globals, nullptr);
  EXPECT_EQ(global.charcount, 105);
  EXPECT_EQ(global.mastarcharlist.size(), 105u);
  EXPECT_EQ(global.letter[0], 0);
  // Goes up by one with each applied pair: 1001 after the first, 1002 after the next.
  EXPECT_EQ(global.count4ad, 1001);
  EXPECT_EQ(global.zerv, 0);
  EXPECT_EQ(global.ccolor, 44);
  EXPECT_EQ(global.asize, 10);
  EXPECT_EQ(global.spritecheck, 0);
  EXPECT_EQ(global.bx + global.by + global.bw + global.bh, 0);
  EXPECT_EQ(global.FS0_p1 + global.FS2_p2 + global.FS3_zerv + global.FS4_p1, 0);
  for (const auto& c : global.char_) EXPECT_EQ(c, "");

  EXPECT_TRUE(isOfferedRow(globals->vorn1));
  EXPECT_TRUE(isOfferedRow(globals->vorn2));
  // Applying a pair copies the object's two rows into several globals, among them vorn1, vornarg1
  // and currenp2, and these must agree afterwards.
  EXPECT_EQ(global.vorn1, globals->vorn1);
  EXPECT_EQ(global.vorn2, globals->vorn2);
  EXPECT_EQ(global.vornarg1, globals->vorn1);
  EXPECT_EQ(global.currenp2, globals->vorn2);
  EXPECT_EQ(global.badsprite, pairStatus(globals->vorn1, globals->vorn2));

  const auto* composer = runtime.first<ComposerDouble>(kinds::objFinalSprite);
  ASSERT_NE(composer, nullptr);
  EXPECT_EQ(composer->x, 0);
  // A single note of 0 shows that creation asks the composer for exactly one build.
  EXPECT_EQ(composer->notes, std::vector<int>{0});
  EXPECT_EQ(runtime.count(kinds::objMakeIcon1), 1);

  const Object* scene = runtime.first(kinds::objBG2);
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->visible);
  EXPECT_EQ(scene->image_index, 0);

  // The platform banner is enabled at the bottom, then moved to the top right.
  std::vector<ServiceEvent> banner;
  for (const auto& e : serviceEvents()) {
    // Width queries only read a value and may come at various points, so they are dropped and the
    // order of the calls that change the banner is checked.
    if (e.service == "banner" && e.call != "width") banner.push_back(e);
  }
  ASSERT_EQ(banner.size(), 2u);
  EXPECT_EQ(banner[0].call, "enable");
  EXPECT_EQ(banner[0].args, (std::vector<std::string>{"0", "0", "1104"}));
  EXPECT_EQ(banner[1].call, "move");
  EXPECT_EQ(banner[1].args[0], "0");
  // Puts the right edge of the banner at the right edge of the room: a width of 320 would give x
  // 448. The argument is recorded as text, so it is compared as a number to be independent of its
  // formatting.
  EXPECT_EQ(std::stod(banner[1].args[1]), 768 - bannerWidth(0));
  EXPECT_EQ(banner[1].args[2], "0");
}

TEST_F(StartupTest, FirstPairIsAnyOfferedPairSameRowIncluded) {
  bool sawSame = false;
  // With two independent draws from 105 rows, about one pair in 105 repeats its row, so 399 seeds
  // should hold a few. Fixed seeds make the outcome repeatable.
  for (std::uint64_t seed = 1; seed < 400 && !sawSame; ++seed) {
    forceSeed(seed);
    // Starting the screen again creates a new start-up object, which draws its pair from the seed
    // forced just before.
    runtime.startScreen("main");
    const auto* g = runtime.first<objGLOBALS>(kinds::objGLOBALS);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(isOfferedRow(g->vorn1) && isOfferedRow(g->vorn2)) << seed;
    if (g->vorn1 == g->vorn2) {
      sawSame = true;
      // Status 1 marks the same row picked twice. Such a pair is allowed, not drawn again.
      EXPECT_EQ(global.badsprite, 1);
    }
  }
  EXPECT_TRUE(sawSame);
}

TEST_F(StartupTest, NotificationAppliesTheHeldPair) {
  globals->vorn1 = 19;
  globals->vorn2 = 22;
  // Setting the two fields changes no shared state by itself; the notification is what applies
  // them.
  runtime.notify(kinds::objGLOBALS, 0);
  EXPECT_EQ(global.vornarg1, 19);
  EXPECT_EQ(global.vornarg2, 22);
  EXPECT_EQ(global.badsprite, 2);
  EXPECT_EQ(global.count4ad, 1002);
  const auto* composer = runtime.first<ComposerDouble>(kinds::objFinalSprite);
  ASSERT_NE(composer, nullptr);
  // One note comes from creation and one from this notification.
  EXPECT_EQ(composer->notes.size(), 2u);
}

TEST_F(StartupTest, ListRowsAndLetterButtonsSleepFiveFramesAfterTheStart) {
  frames(2);
  for (std::string_view kind : {kinds::objScrollBar, kinds::objScrollBarR, kinds::objABCButton}) {
    // Made two frames late on purpose: the delay runs from the start of the screen, not from the
    // creation of each row.
    runtime.create(kind, 0, 0);
  }
  frames(2);  // frames 0 to 3
  const Object* row = runtime.first(kinds::objScrollBar);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->asleep());
  runtime.runFrameLogic();  // frame 4
  EXPECT_FALSE(row->asleep());
  runtime.runFrameLogic();  // frame 5
  for (std::string_view kind : {kinds::objScrollBar, kinds::objScrollBarR, kinds::objABCButton}) {
    const Object* o = runtime.first(kind);
    // A sleeping object can still be found by its kind, so sleep is not the same as removal.
    ASSERT_NE(o, nullptr) << kind;
    EXPECT_TRUE(o->asleep()) << kind;
  }
}

// [SECTION] Quit prompt -------------------------------------------------------

TEST_F(StartupTest, BackShowsThePromptThatArmsAfterFifteenFrames) {
  frames(3);
  key(Key::Back);  // the prompt appears in this frame, f
  const auto* prompt = runtime.first<objQuitTXT>(kinds::objQuitTXT);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->mytext, "Press \"Back button\" again to quit");
  EXPECT_EQ(prompt->x, 768 / 2 - 20);
  EXPECT_EQ(prompt->y, 280);
  // wait is 1 while the prompt still ignores Back and 0 once a press would quit.
  EXPECT_EQ(prompt->wait, 1);
  // Covers f + 1 to f + 13, which puts the next press in f + 14, the last frame in which the
  // prompt is still waiting.
  frames(13);
  key(Key::Back);  // f + 14: ignored, and no second prompt
  EXPECT_FALSE(runtime.ended());
  EXPECT_EQ(runtime.count(kinds::objQuitTXT), 1);
  // The prompt is armed before the keys of this frame are handled, so this press already counts.
  key(Key::Back);  // f + 15
  EXPECT_TRUE(runtime.ended());
}

TEST_F(StartupTest, PromptIsGoneBeforeTheKeysOfItsFortyFifthFrame) {
  key(Key::Back);  // f
  frames(44);      // to f + 44
  const auto* prompt = runtime.first<objQuitTXT>(kinds::objQuitTXT);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->wait, 0);
  key(Key::Back);  // f + 45: the armed prompt went first; this Back opens a new one
  EXPECT_FALSE(runtime.ended());
  ASSERT_EQ(runtime.count(kinds::objQuitTXT), 1);
  // A wait of 1 tells the new prompt from the old one, whose wait was already 0.
  EXPECT_EQ(runtime.first<objQuitTXT>(kinds::objQuitTXT)->wait, 1);
}

TEST_F(StartupTest, PromptAndDimmingLayerRemoveEachOther) {
  key(Key::Back);
  runtime.create(kinds::objOverlay, 0, 0);
  // The prompt goes as soon as the layer is created, with no frame in between.
  EXPECT_FALSE(runtime.exists(kinds::objQuitTXT));
  // A prompt made while a layer exists removes every layer as it goes.
  runtime.create(kinds::objOverlay, 0, 0);
  runtime.create(kinds::objQuitTXT, 0, 0);  // between frames: counts from frame 1
  frames(45);                               // frames 1 to 45
  // A prompt that counts from frame 1 ends 45 frames later, in frame 46, so after frame 45 both
  // layers must still be there.
  EXPECT_EQ(runtime.count(kinds::objOverlay), 2);
  runtime.runFrameLogic();
  EXPECT_FALSE(runtime.exists(kinds::objQuitTXT));
  EXPECT_FALSE(runtime.exists(kinds::objOverlay));
}

TEST_F(StartupTest, BackWithADimmingLayerShowsNoPrompt) {
  runtime.create(kinds::objOverlay, 0, 0);
  key(Key::Back);
  EXPECT_FALSE(runtime.exists(kinds::objQuitTXT));
}

// [SECTION] Developer keys ----------------------------------------------------

TEST_F(StartupTest, BackgroundKeyTwiceLeavesOneShownScene) {
  std::vector<std::string> replaced;
  // The replacer takes over the whole scene change. It removes the old scene before creating the
  // new one, so pressing the same key twice still leaves one.
  setSceneReplacer([&](Runtime& r, std::string_view background) {
    replaced.emplace_back(background);
    r.destroyAll(kinds::objBG2);
    r.create(kinds::objBG2, 0, 0);
  });
  key(letterKey('1'));
  key(letterKey('1'));
  EXPECT_EQ(runtime.count(kinds::objBG2), 1);
  EXPECT_EQ(replaced, (std::vector<std::string>{"sprBackTM1", "sprBackTM1"}));
  key(letterKey('y'));
  key(letterKey('0'));
  EXPECT_EQ(replaced.back(), "sprGVBack01");
  // Index 2 is the third press, y, after the two presses of 1.
  EXPECT_EQ(replaced[2], "sprPellorBack01");
  EXPECT_EQ(backgroundKeys().size(), 16u);
}

TEST_F(StartupTest, BackgroundKeyWithoutTheSceneSubsystemReplacesScenesAndTexts) {
  runtime.create(kinds::objBGText, 0, 0);
  runtime.create(kinds::objBGText2, 0, 0);
  // No replacer is set in this test, so the start-up object changes the scene itself and clears
  // both kinds of text as well.
  key(letterKey('7'));
  // The second press shows that the scene made by the first is removed, not covered by another.
  key(letterKey('7'));
  ASSERT_EQ(runtime.count(kinds::objBG2), 1);
  EXPECT_TRUE(runtime.first(kinds::objBG2)->visible);
  EXPECT_FALSE(runtime.exists(kinds::objBGText));
  EXPECT_FALSE(runtime.exists(kinds::objBGText2));
}

TEST_F(StartupTest, SpaceMakesTheRevealAtTheComposersPlace) {
  testing::registerPlainKinds(runtime, {kinds::objZervSpin, kinds::objZervGlow, kinds::objBlueChar,
                                        kinds::objBlueCharCover});
  Object* composer = runtime.first(kinds::objFinalSprite);
  ASSERT_NE(composer, nullptr);
  // Moved after its creation, so the reveal has to read the composer's position at the time of the
  // key press.
  composer->x = 128;
  composer->y = 256;
  key(Key::Space);
  for (std::string_view kind :
       {kinds::objZervSpin, kinds::objZervGlow, kinds::objBlueChar, kinds::objBlueCharCover}) {
    const Object* o = runtime.first(kind);
    ASSERT_NE(o, nullptr) << kind;
    EXPECT_EQ(o->x, 128) << kind;
    EXPECT_EQ(o->y, 256) << kind;
  }
}

TEST_F(StartupTest, SpaceMakesNoRevealWhileItsKindsAreUnregistered) {
  // Collects the kinds that are requested without being registered. An empty list means that Space
  // does not even try to create them, which an unchanged object count alone would not show.
  testing::RecordUnregisteredKinds unregistered;
  const std::size_t objects = runtime.all().size();
  key(Key::Space);
  EXPECT_EQ(runtime.all().size(), objects);
  EXPECT_TRUE(unregistered.kinds().empty());
}

TEST_F(StartupTest, RestartBuildsEverythingAgain) {
  testing::registerPlainKinds(runtime, {kinds::objZervSpin});
  key(Key::Space);
  globals->vorn1 = 5;
  globals->vorn2 = 6;
  runtime.notify(kinds::objGLOBALS, 0);
  // The count has to move to 1002 first; otherwise 1001 after the restart would not show that it
  // was set again.
  EXPECT_EQ(global.count4ad, 1002);
  key(letterKey('z'));
  // The restart must remove the old start-up object as well as make a new one, so the count stays
  // at one.
  EXPECT_EQ(runtime.count(kinds::objGLOBALS), 1);
  EXPECT_FALSE(runtime.exists(kinds::objZervSpin));
  EXPECT_EQ(global.count4ad, 1001);
  EXPECT_EQ(global.charcount, 105);
}

}  // namespace
}  // namespace tv
