// Motion by speed and friction, towards a point and until contact, and the
// step run on leaving the room.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime.hpp"
#include "runtime_fixture.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::test {
namespace {

TEST(RuntimeMotion, MovesFirstThenAppliesFriction) {
  Runtime rt;
  testing::registerPlainKinds(rt, {"mover"});
  Object* o = rt.create("mover", 0, 0);
  o->hspeed = 10;
  o->friction = 3;
  std::vector<double> xs;
  for (int f = 0; f < 5; ++f) {
    rt.runFrameLogic();
    xs.push_back(o->x);
  }
  EXPECT_EQ(xs, (std::vector<double>{10, 17, 21, 22, 22}));
  EXPECT_EQ(o->hspeed, 0);
  EXPECT_EQ(o->vspeed, 0);
}

TEST(RuntimeMotion, FrictionSlowsAlongTheDirectionOfMotion) {
  Runtime rt;
  testing::registerPlainKinds(rt, {"mover"});
  Object* o = rt.create("mover", 0, 0);
  o->setMotion(45, 10);
  o->friction = 4;
  rt.runFrameLogic();
  EXPECT_NEAR(o->speed(), 6, 1e-9);
  EXPECT_NEAR(o->direction(), 45, 1e-9);
  EXPECT_NEAR(o->x, 10 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(o->y, -10 / std::sqrt(2.0), 1e-9);
}

TEST(RuntimeMotion, SpeedAndDirection) {
  struct Case {
    double direction, speed, hspeed, vspeed;
  };
  for (const Case& c : {Case{0, 5, 5, 0}, Case{90, 5, 0, -5}, Case{180, 2, -2, 0},
                        Case{270, 3, 0, 3}, Case{-90, 3, 0, 3}, Case{450, 1, 0, -1}}) {
    Object o;
    o.setMotion(c.direction, c.speed);
    EXPECT_EQ(o.hspeed, c.hspeed) << c.direction;
    EXPECT_EQ(o.vspeed, c.vspeed) << c.direction;
  }
  Object o;
  o.setDirection(90);  // kept while the speed is 0
  EXPECT_EQ(o.direction(), 90);
  o.setSpeed(4);
  EXPECT_EQ(o.vspeed, -4);
  EXPECT_EQ(o.hspeed, 0);
  o.setSpeed(0);
  EXPECT_EQ(o.hspeed, 0);
  EXPECT_EQ(o.vspeed, 0);
  EXPECT_EQ(o.direction(), 90);
}

TEST(RuntimeMotion, TowardsAPointOnTheSameXHasNoHorizontalSpeed) {
  Object o;
  o.x = 0.1 + 0.2;  // a value with rounding in it
  o.y = 500;
  o.moveTowardsPoint(0.1 + 0.2, 100, 7);
  EXPECT_EQ(o.hspeed, 0.0);
  EXPECT_EQ(o.vspeed, -7);
  o.moveTowardsPoint(o.x + 3, o.y + 4, 10);
  EXPECT_DOUBLE_EQ(o.hspeed, 6);
  EXPECT_DOUBLE_EQ(o.vspeed, 8);
  o.moveTowardsPoint(o.x, o.y, 10);  // at the point: stands still
  EXPECT_EQ(o.speed(), 0);
}

TEST(RuntimeMotion, HalfTheGapPerFrameClosesOnTheTarget) {
  // A list that each step sets its speed to half the gap to the finger.
  struct Chaser : Object {
    double target = 300;
    void onStep() override { hspeed = (target - x) / 2; }
  };
  Runtime rt;
  rt.registerKind<Chaser>("chaser");
  Object* o = rt.create("chaser", 0, 0);
  for (int f = 0; f < 40; ++f) rt.runFrameLogic();
  EXPECT_NEAR(o->x, 300, 1e-6);
}

TEST(RuntimeMotion, ContactMotionStopsBeforeASolidAndHonoursItsBound) {
  Runtime rt;
  testing::registerPlainKinds(rt, {"wall", "probe"});
  Object* wall = rt.create("wall", 100, 0);
  wall->sprite = boxImage(10, 50);
  wall->solid = true;
  Object* probe = rt.create("probe", 0.5, 10);
  probe->sprite = boxImage(10, 10);
  probe->moveContactSolid(0, 500);
  EXPECT_DOUBLE_EQ(probe->x, 89.5);  // one more unit would overlap
  EXPECT_FALSE(probe->overlaps(*wall));
  EXPECT_TRUE(probe->overlapsAt(probe->x + 1, probe->y, *wall));
  // Nothing in the way: stops at the bound.
  probe->x = 0, probe->y = 100;
  probe->moveContactSolid(0, 30);
  EXPECT_DOUBLE_EQ(probe->x, 30);
  // Already touching: stays.
  probe->x = 95, probe->y = 10;
  probe->moveContactSolid(180, 50);
  EXPECT_DOUBLE_EQ(probe->x, 95);
  // A sleeping or non-solid object is no obstacle.
  rt.sleep("wall");
  probe->x = 0.5;
  probe->moveContactSolid(0, 200);
  EXPECT_DOUBLE_EQ(probe->x, 200.5);
}

TEST(RuntimeMotion, LeavingTheRoomRunsTheOutsideStepOnce) {
  struct Leaver : Object {
    int outs = 0;
    void onCreate() override { sprite = boxImage(10, 10); }
    void onOutsideRoom() override { ++outs; }
  };
  Runtime rt;
  rt.addScreen(Screen{"s", 100, 100, kBlack, {{"leaver", 80, 0, {}}}});
  rt.registerKind<Leaver>("leaver");
  rt.startScreen("s");
  auto* o = rt.first<Leaver>("leaver");
  o->hspeed = 8;
  for (int f = 0; f < 10; ++f) rt.runFrameLogic();
  EXPECT_EQ(o->outs, 1);
  o->x = 50, o->hspeed = -8;
  for (int f = 0; f < 10; ++f) rt.runFrameLogic();
  EXPECT_EQ(o->outs, 2);
}

}  // namespace
}  // namespace tv::test
