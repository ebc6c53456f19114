// Screens: placement order and creation code, next screen, restart, end,
// objects that outlive a change of screen, and kinds that are not registered.
#include <gtest/gtest.h>

#include "platform/runtime.hpp"
#include "runtime_fixture.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::test {
namespace {

using Log = std::vector<std::string>;

// Runs a ProbeRuntime through screen starts, changes and restarts, and compares the ordered log
// its probes write with the expected sequence. SetUp adds two screens and a restart counter but
// starts nothing, so each test picks its own entry point. Calling take() between steps drops what
// was logged before, so a later comparison covers only the step under test. Requests made inside
// runFrameLogic() wait for the end of that frame, while the same calls made outside a frame act at
// once.
struct ScreensTest : ::testing::Test {
  ProbeRuntime p;
  int restarts = 0;
  void SetUp() override {
    // Builds the creation code for one placement. Until it runs the probe has no name of its own,
    // which is why the create step logs as "probeA:create" and later entries as "a:...".
    auto named = [](const char* n) {
      return [n](Object& o) {
        auto& pr = static_cast<Probe&>(o);
        pr.name = n;
        pr.record("setup");
      };
    };
    // The order of adding matters: startFirstScreen() takes the screen added first, and
    // gotoNextScreen() moves on to the one added after it.
    p.rt.addScreen(Screen{
        "first", 768, 1280, kBlack, {{"probeA", 1, 2, named("a")}, {"probeB", 3, 4, named("b")}}});
    p.rt.addScreen(Screen{"second", 100, 200, kBlack, {{"probeC", 0, 0, named("c")}}});
    p.rt.onRestart([this] { ++restarts; });
  }
};

TEST_F(ScreensTest, PlacesInOrderWithCreationCodeAfterTheCreateStep) {
  p.rt.startFirstScreen();
  EXPECT_EQ(p.take(), (Log{"probeA:create", "a:setup", "probeB:create", "b:setup"}));
  EXPECT_EQ(p.rt.screen().name, "first");
  const Object* b = p.rt.first("probeB");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, 3);
  EXPECT_EQ(b->ystart, 4);
}

TEST_F(ScreensTest, NextScreenTakesEffectAtTheEndOfTheFrame) {
  p.rt.startFirstScreen();
  auto* a = p.rt.first<Probe>("probeA");
  a->persistent = true;
  // The probe is persistent and would go on stepping on the second screen, so the name check
  // limits the request to the first one.
  a->onStepDo = [&](Probe&) {
    if (p.rt.screen().name == "first") p.rt.gotoNextScreen();
  };
  p.take();
  p.rt.runFrameLogic();
  // The frame ran to its end on the first screen.
  EXPECT_EQ(p.take(), (Log{"a:step", "b:step", "a:end", "b:end", "probeC:create", "c:setup"}));
  EXPECT_EQ(p.rt.screen().name, "second");
  EXPECT_EQ(p.rt.roomWidth(), 100);
  EXPECT_FALSE(p.rt.exists("probeB"));  // cleared without a destroy step
  EXPECT_EQ(p.rt.first("probeA"), a);   // persistent: lives on
  p.rt.gotoNextScreen();                // no next screen: stays
  EXPECT_EQ(p.rt.screen().name, "second");
}

TEST_F(ScreensTest, StartingANamedScreenInAFrameWaitsForItsEnd) {
  p.rt.startFirstScreen();
  auto* b = p.rt.first<Probe>("probeB");
  b->onStepDo = [&](Probe& self) {
    p.rt.startScreen("second");
    // Recording the screen name right after the request gives "b:first", which shows that
    // startScreen() has not yet switched anything.
    self.record(p.rt.screen().name);
  };
  p.take();
  p.rt.runFrameLogic();
  EXPECT_EQ(p.take(),
            (Log{"a:step", "b:step", "b:first", "a:end", "b:end", "probeC:create", "c:setup"}));
  EXPECT_EQ(p.rt.screen().name, "second");
}

TEST_F(ScreensTest, RestartClearsEverythingRunsHooksAndStartsTheFirstScreen) {
  // No frame is running, so the switch is immediate and probeC can be looked up on the next line.
  p.rt.startScreen("second");
  Object* c = p.rt.first("probeC");
  ASSERT_NE(c, nullptr);
  // Persistence carries an object over a change of screen but not over a restart, as the check for
  // probeC below shows.
  c->persistent = true;
  p.rt.create("probeA", 0, 0);
  p.rt.restart();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(p.rt.screen().name, "first");
  EXPECT_FALSE(p.rt.exists("probeC"));
  // One probeA was created by hand on the second screen and one is placed by the first. A count of
  // 1 means the old one went and the placement ran once.
  EXPECT_EQ(p.rt.count("probeA"), 1);
  // Inside a frame it waits for the frame's end.
  auto* b = p.rt.first<Probe>("probeB");
  b->onStepDo = [&](Probe& self) {
    p.rt.restart();
    self.record(p.rt.exists("probeB") ? "still" : "gone");
  };
  // The restart destroys b, so its handle is kept instead of the pointer. A new probeB exists
  // afterwards, yet the old handle must still find nothing.
  const Handle old = b->id();
  p.take();
  p.rt.runFrameLogic();
  const Log log = p.take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:still"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:end"), 1);
  EXPECT_EQ(restarts, 2);
  EXPECT_EQ(p.rt.find(old), nullptr);
  EXPECT_NE(p.rt.first("probeB"), nullptr);
}

TEST_F(ScreensTest, ProgramStartRunsAfterTheCreateStepsAndAgainOnRestart) {
  p.rt.startFirstScreen();
  // The first program start is requested by hand; restart() below runs it by itself, after the
  // create steps and creation code.
  p.rt.runProgramStart();
  EXPECT_EQ(p.take(),
            (Log{"probeA:create", "a:setup", "probeB:create", "b:setup", "a:start", "b:start"}));
  p.rt.restart();
  EXPECT_EQ(p.take(),
            (Log{"probeA:create", "a:setup", "probeB:create", "b:setup", "a:start", "b:start"}));
  p.rt.gotoNextScreen();  // a change of screen is no program start
  EXPECT_EQ(p.take(), (Log{"probeC:create", "c:setup"}));
}

TEST_F(ScreensTest, EndProgramAndUnknownScreens) {
  p.rt.startScreen("nowhere");  // ignored
  EXPECT_EQ(p.rt.all().size(), 0u);
  EXPECT_FALSE(p.rt.hasScreen("nowhere"));
  EXPECT_TRUE(p.rt.hasScreen("second"));
  EXPECT_FALSE(p.rt.ended());
  p.rt.endProgram();
  EXPECT_TRUE(p.rt.ended());
}

TEST_F(ScreensTest, UnregisteredKindsCreateNothing) {
  // Must exist before the create calls, since it collects the kinds they ask for. Repeats are
  // kept: two attempts give two entries.
  testing::RecordUnregisteredKinds unregistered;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(p.rt.create("objNotYetBuilt", 5, 6), nullptr);
  EXPECT_EQ(p.rt.create<Probe>("objNotYetBuilt", 5, 6), nullptr);
  const std::string diagnostics = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(p.rt.all().empty());
  EXPECT_FALSE(p.rt.exists("objNotYetBuilt"));
  EXPECT_EQ(unregistered.kinds(), (Log{"objNotYetBuilt", "objNotYetBuilt"}));
  EXPECT_NE(diagnostics.find("objNotYetBuilt " + std::string(testing::kUnregisteredKindLine)),
            std::string::npos)
      << diagnostics;
}

TEST_F(ScreensTest, PlacementsOfUnregisteredKindsCreateNothingAndRunNoSetup) {
  testing::RecordUnregisteredKinds unregistered;
  bool setupRan = false;
  // The unregistered kind sits between two registered ones, so the log also shows that placing
  // goes on after the failure. Empty creation code is simply skipped.
  p.rt.addScreen(Screen{"third",
                        768,
                        1280,
                        kBlack,
                        {{"probeA", 0, 0, {}},
                         {"objNotYetBuilt", 1, 1, [&](Object&) { setupRan = true; }},
                         {"probeB", 2, 2, {}}}});
  p.rt.startScreen("third");
  EXPECT_EQ(p.take(), (Log{"probeA:create", "probeB:create"}));
  EXPECT_FALSE(setupRan);
  EXPECT_EQ(p.rt.all().size(), 2u);
  EXPECT_EQ(unregistered.kinds(), (Log{"objNotYetBuilt"}));
}

}  // namespace
}  // namespace tv::test
