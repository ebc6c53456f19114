// Frame phases: their order, objects made and removed during a phase, alarms,
// sleep, key order and the one-frame lag of taps.
#include <gtest/gtest.h>

#include "platform/runtime.hpp"
#include "runtime_fixture.hpp"

namespace tv::test {
namespace {

using Log = std::vector<std::string>;

TEST(RuntimePhases, RunInTheDocumentedOrder) {
  ProbeRuntime p;
  p.rt.setPointer(5, 5);
  Object* mouse = p.rt.create(kTestPointer, 5, 5);
  Probe* a = p.make("probeA", "a", 5, 5);
  a->sprite = boxImage(10, 10, 5, 5, 2);
  a->image_speed = 1;
  a->image_index = 1;
  a->alarm[3] = 1;
  a->hspeed = 2;
  a->onTapDo = [](Probe& self) { self.record("x=" + std::to_string(static_cast<int>(self.x))); };
  p.rt.runFrameLogic();  // the alarm counts from the frame it was set in
  p.take();
  a->alarm[3] = 1;
  a->x = 5;
  a->image_index = 1;
  p.rt.pressKey(Key::Back);
  p.rt.pressPointer();
  p.rt.releasePointer();
  p.rt.runFrameLogic();
  EXPECT_EQ(p.take(), (Log{"a:alarm3", "a:key1", "a:press", "a:release", "a:step", "a:tap", "a:x=7",
                           "a:end", "a:animend"}));
  EXPECT_NE(mouse, nullptr);
}

TEST(RuntimePhases, ObjectsMadeInAPhaseJoinFromTheNextPhase) {
  ProbeRuntime p;
  p.rt.create(kTestPointer, 0, 0);
  Probe* button = p.make("probeA", "button");
  button->sprite = boxImage(10, 10);
  button->box_collision = true;
  button->image_speed = 0;
  button->onTapDo = [&](Probe&) { p.make("probeB", "madeInTap"); };
  button->onStepDo = [&](Probe& self) {
    if (p.rt.frame() == 0) {
      Probe* c = p.make("probeC", "madeInStep");
      c->record("made");
      self.record("after");
    }
  };
  p.rt.setPointer(2, 2);
  p.rt.releasePointer();
  p.take();
  p.rt.runFrameLogic();
  // madeInStep: created at once, no step this frame, end step this frame.
  // madeInTap: first end step in the frame of the tap.
  EXPECT_EQ(p.take(), (Log{"button:release", "button:step", "probeC:create", "madeInStep:made",
                           "button:after", "button:tap", "probeB:create", "button:end",
                           "madeInStep:end", "madeInTap:end"}));
  p.rt.runFrameLogic();
  EXPECT_EQ(p.take(), (Log{"button:step", "madeInStep:step", "madeInTap:step", "button:end",
                           "madeInStep:end", "madeInTap:end"}));
}

TEST(RuntimePhases, CreationIsImmediateAndNested) {
  ProbeRuntime p;
  struct Outer : Probe {
    void onCreate() override {
      name = "outer";
      record("create");
      inner = runtime().create("probeA", 1, 2);
      record(inner->removed() ? "innerGone" : "innerThere");
    }
    Object* inner = nullptr;
  };
  p.rt.registerKind<Outer>("outer");
  auto* outer = p.rt.create<Outer>("outer", 0, 0);
  EXPECT_EQ(p.take(), (Log{"outer:create", "probeA:create", "outer:innerThere"}));
  // Creation order: the outer object first, the nested one after it.
  ASSERT_EQ(p.rt.all().size(), 2u);
  ASSERT_EQ(p.rt.all()[0], outer);
  ASSERT_EQ(p.rt.all()[1], outer->inner);
  EXPECT_LT(outer->id(), outer->inner->id());
}

TEST(RuntimePhases, RemovalDuringAPhaseSkipsTheRemovedAndRunsDestroyOnce) {
  ProbeRuntime p;
  Probe* a = p.make("probeA", "a");
  Probe* b = p.make("probeB", "b");
  Probe* c = p.make("probeC", "c");
  const Handle hb = b->id();
  a->onStepDo = [&](Probe&) {
    b->destroy();
    b->destroy();  // a second removal does nothing
  };
  b->onDestroyDo = [&](Probe&) { p.make("probeA", "madeInDestroy"); };
  c->onStepDo = [&](Probe& self) { self.destroy(); };
  p.take();
  p.rt.runFrameLogic();
  EXPECT_EQ(p.take(), (Log{"a:step", "b:destroy", "probeA:create", "c:step", "c:destroy", "a:end",
                           "madeInDestroy:end"}));
  EXPECT_EQ(p.rt.find(hb), nullptr);
  EXPECT_EQ(p.rt.find(kNoone), nullptr);
  EXPECT_EQ(p.rt.find(a->id()), a);
  EXPECT_EQ(p.rt.count("probeB"), 0);
  EXPECT_EQ(p.rt.count("probeA"), 2);
}

TEST(RuntimePhases, KindAddressedOperations) {
  ProbeRuntime p;
  p.rt.notify("probeA", 3);  // none exists: nothing happens
  p.rt.destroyAll("probeA");
  EXPECT_EQ(p.rt.first("probeA"), nullptr);
  EXPECT_FALSE(p.rt.exists("probeA"));
  Probe* a1 = p.make("probeA", "a1");
  Probe* b = p.make("probeB", "b");
  Probe* a2 = p.make("probeA", "a2");
  EXPECT_EQ(p.rt.first("probeA"), a1);
  EXPECT_EQ(p.rt.count("probeA"), 2);
  // Notifications run synchronously and nest; a removal inside one is safe.
  a1->onNotifyDo = [&](Probe& self, int n) {
    if (n == 0) {
      p.rt.notify("probeB", 1);
      self.record("back");
    }
  };
  b->onNotifyDo = [&](Probe&, int) { a2->destroy(); };
  p.take();
  p.rt.notify("probeA", 0);
  EXPECT_EQ(p.take(), (Log{"a1:notify0", "b:notify1", "a2:destroy", "a1:back"}));
  p.rt.each("probeA", [](Object& o) { o.x = 7; });
  EXPECT_EQ(a1->x, 7);
  p.rt.destroyAll("probeA");
  EXPECT_EQ(p.take(), (Log{"a1:destroy"}));
  EXPECT_TRUE(p.rt.exists("probeB"));
}

TEST(RuntimePhases, AlarmSetToNInFrameFFiresInFrameFPlusN) {
  for (int n : {1, 2, 5}) {
    ProbeRuntime p;
    Probe* a = p.make("probeA", "a");
    long fired = -1;
    a->onAlarmDo = [&](Probe&, int) { fired = p.rt.frame(); };
    a->onStepDo = [&](Probe& self) {
      if (p.rt.frame() == 3) self.alarm[0] = n;
    };
    for (int f = 0; f < 12; ++f) p.rt.runFrameLogic();
    EXPECT_EQ(fired, 3 + n) << "n = " << n;
  }
}

TEST(RuntimePhases, AlarmsSetAtScreenStartCountFromFrameZeroAndCanRepeat) {
  ProbeRuntime p;
  std::vector<long> fired;
  p.rt.addScreen(Screen{"s", 768, 1280, kBlack, {{"probeA", 0, 0, [&](Object& o) {
                                                    auto& pr = static_cast<Probe&>(o);
                                                    pr.alarm[1] = 5;
                                                    pr.onAlarmDo = [&](Probe& self, int i) {
                                                      fired.push_back(p.rt.frame());
                                                      self.alarm[i] = 3;  // repeat
                                                    };
                                                  }}}});
  p.rt.startScreen("s");
  for (int f = 0; f < 12; ++f) p.rt.runFrameLogic();
  EXPECT_EQ(fired, (std::vector<long>{5, 8, 11}));
}

TEST(RuntimePhases, SleepingObjectsRunNothingAndTheirAlarmsWait) {
  ProbeRuntime p;
  p.rt.create(kTestPointer, 0, 0);
  Probe* a = p.make("probeA", "a");
  a->sprite = boxImage(10, 10, 0, 0, 2);
  a->hspeed = 1;
  a->alarm[0] = 2;
  p.rt.runFrameLogic();  // frame 0: the alarm was set before frame 0 began
  p.rt.sleep("probeA");
  EXPECT_TRUE(a->asleep());
  p.take();
  p.rt.setPointer(1, 1);
  p.rt.pressKey(Key::Space);
  p.rt.pressPointer();
  p.rt.releasePointer();
  for (int f = 0; f < 3; ++f) p.rt.runFrameLogic();
  EXPECT_EQ(p.take(), Log{});
  EXPECT_EQ(a->x, 1);  // moved only in frame 0
  // Still reached by kind-addressed operations.
  EXPECT_EQ(p.rt.first("probeA"), a);
  p.rt.notify("probeA", 2);
  EXPECT_EQ(p.take(), Log{"a:notify2"});
  p.rt.wake("probeA");
  p.rt.runFrameLogic();  // the alarm had two frames left
  p.rt.runFrameLogic();
  auto log = p.take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:alarm0"), 1);
  EXPECT_EQ(log.front(), "a:step");
}

// A sleeper woken in a phase takes its turn in that phase when it comes later
// in creation order, and waits for the next frame when it came earlier; one
// put to sleep and woken again in the same phase takes one turn.
TEST(RuntimePhases, ObjectsWokenInAPhaseTakeTheirTurnInCreationOrder) {
  ProbeRuntime p;
  Probe* early = p.make("probeA", "early");
  Probe* waker = p.make("probeB", "waker");
  Probe* late = p.make("probeC", "late");
  p.rt.sleep("probeA");
  p.rt.sleep("probeC");
  waker->onStepDo = [&](Probe&) {
    if (p.rt.frame() != 0) return;
    early->setAsleep(false);
    late->setAsleep(false);
    late->setAsleep(true);
    late->setAsleep(false);
  };
  p.take();
  p.rt.runFrameLogic();
  EXPECT_EQ(p.take(), (Log{"waker:step", "late:step", "early:end", "waker:end", "late:end"}));
  p.rt.runFrameLogic();
  EXPECT_EQ(p.take(),
            (Log{"early:step", "waker:step", "late:step", "early:end", "waker:end", "late:end"}));
}

// Alarms count from the frame boundary whether the object slept over it or
// not: an alarm set on a sleeper counts from the frame after it was set.
TEST(RuntimePhases, AlarmsSetWhileAsleepCountFromTheNextFrame) {
  struct Case {
    const char* name;
    int setAfterFrame;  // set between this frame and the next
    bool setAsleep;     // before the wake after frame 1
    long fires;
  };
  for (const Case& c : {Case{"asleep over a boundary", 0, true, 3},
                        Case{"asleep, just before the wake", 1, true, 4},
                        Case{"just after the wake", 1, false, 4}}) {
    ProbeRuntime p;
    Probe* a = p.make("probeA", "a");
    std::vector<long> fired;
    a->onAlarmDo = [&](Probe&, int) { fired.push_back(p.rt.frame()); };
    p.rt.sleep("probeA");
    for (int f = 0; f < 2; ++f) {
      p.rt.runFrameLogic();
      if (f == c.setAfterFrame && c.setAsleep) a->alarm[2] = 2;
    }
    p.rt.wake("probeA");
    if (!c.setAsleep) a->alarm[2] = 2;
    for (int f = 0; f < 5; ++f) p.rt.runFrameLogic();
    EXPECT_EQ(fired, (std::vector<long>{c.fires})) << c.name;
  }
}

TEST(RuntimePhases, KeysReachObjectsInCreationOrderAndNotObjectsMadeForThem) {
  ProbeRuntime p;
  Probe* first = p.make("probeA", "first");
  p.make("probeB", "second");
  first->onKeyDo = [&](Probe&) { p.make("probeC", "prompt"); };
  p.take();
  p.rt.pressKey(Key::Back);
  p.rt.runFrameLogic();
  const Log log = p.take();
  EXPECT_EQ((Log(log.begin(), log.begin() + 3)),
            (Log{"first:key1", "probeC:create", "second:key1"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "prompt:key1"), 0);
}

TEST(RuntimePhases, TapIsTestedAgainstThePointerObjectOfThePreviousFrameEnd) {
  ProbeRuntime p;
  p.rt.create(kTestPointer, 0, 0);
  Probe* button = p.make("probeA", "button", 100, 100);
  button->sprite = boxImage(20, 20);
  button->box_collision = true;
  button->visible = false;  // hidden objects still take taps
  // Pointer moves onto the button and the touch is released in the same
  // frame: the pointer object is still at its old place.
  p.rt.setPointer(110, 110);
  p.rt.pressPointer();
  p.rt.runFrameLogic();
  p.take();
  // Next frame: the pointer object moved at the previous end step.
  p.rt.releasePointer();
  p.rt.runFrameLogic();
  const Log log = p.take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "button:tap"), 1);
  // A frame without a release taps nothing.
  p.rt.runFrameLogic();
  const Log quiet = p.take();
  EXPECT_EQ(std::count(quiet.begin(), quiet.end(), "button:tap"), 0);
}

TEST(RuntimePhases, ReleaseInTheSameFrameAsTheMoveMissesTheTarget) {
  ProbeRuntime p;
  p.rt.create(kTestPointer, 0, 0);
  Probe* button = p.make("probeA", "button", 100, 100);
  button->sprite = boxImage(20, 20);
  p.rt.runFrameLogic();
  p.take();
  p.rt.setPointer(110, 110);
  p.rt.pressPointer();
  p.rt.releasePointer();
  p.rt.runFrameLogic();
  const Log log = p.take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "button:tap"), 0);
  EXPECT_TRUE(p.rt.pointer().released);
  EXPECT_FALSE(p.rt.pointer().down);
}

TEST(RuntimePhases, AnimationEndsAfterTheLastFrame) {
  ProbeRuntime p;
  Probe* a = p.make("probeA", "a");
  a->sprite = boxImage(4, 4, 0, 0, 4);
  a->image_speed = 0.5;
  std::vector<long> ends;
  for (int f = 0; f < 17; ++f) {
    p.rt.runFrameLogic();
    for (const auto& e : p.take()) {
      if (e == "a:animend") ends.push_back(f);
    }
  }
  EXPECT_EQ(ends, (std::vector<long>{7, 15}));
  EXPECT_DOUBLE_EQ(a->image_index, 0.5);
  EXPECT_EQ(a->frameIndex(), 0);
  a->image_speed = -1;
  a->image_index = 0.5;
  p.rt.runFrameLogic();
  EXPECT_EQ(p.take(), (Log{"a:step", "a:end", "a:animend"}));
  EXPECT_DOUBLE_EQ(a->image_index, 3.5);
}

}  // namespace
}  // namespace tv::test
