// Drawing: depth order, default drawing, own draw steps, hidden and sleeping
// objects, and one object's draw step run on demand into a surface.
#include <gtest/gtest.h>

#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "support/graphics_probe.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::test {
namespace {

constexpr Colour kRed = makeColour(255, 0, 0);
constexpr Colour kBlue = makeColour(0, 0, 255);

// Draws a rectangle of its colour in its own draw step.
struct Painter : Object {
  Colour colour = kWhite;
  bool hasDraw() const override { return true; }
  void onDraw() override { gfx().drawRect(x, y, x + 9, y + 9, colour, 1); }
};

struct DrawTest : ::testing::Test {
  Runtime rt;
  ImageRef red, blue;
  void SetUp() override {
    red = solidImage(10, 10, kRed);
    blue = solidImage(10, 10, kBlue);
    rt.registerKind<Painter>("painter");
    testing::registerPlainKinds(rt, {"square"});
  }
  Object* square(const ImageRef& image, double x, double y, int depth) {
    Object* o = rt.create("square", x, y);
    o->sprite = image;
    o->image_speed = 0;
    o->depth = depth;
    return o;
  }
  Rgba at(int x, int y) { return gfx().readPixel(nullptr, x, y); }
};

TEST_F(DrawTest, SmallerDepthIsDrawnInFrontAndTiesGoByCreationOrder) {
  square(red, 10, 10, -5);  // in front although made first
  square(blue, 10, 10, 0);
  square(red, 50, 10, 3);
  square(blue, 50, 10, 3);  // same depth: the later one is on top
  rt.runFrame();
  EXPECT_TRUE(pixelNear(at(15, 15), 255, 0, 0, 255));
  EXPECT_TRUE(pixelNear(at(55, 15), 0, 0, 255, 255));
}

TEST_F(DrawTest, AWokenObjectKeepsItsPlaceInCreationOrder) {
  Object* under = square(red, 10, 10, 3);
  square(blue, 10, 10, 3);
  under->setAsleep(true);
  rt.runFrame();
  under->setAsleep(false);  // woken after the later one: still drawn under it
  rt.runFrame();
  EXPECT_TRUE(pixelNear(at(15, 15), 0, 0, 255, 255));
}

TEST_F(DrawTest, DefaultDrawingUsesFrameScaleTintAndOpacityCappedAtOne) {
  Object* o = square(solidImage(10, 10, kWhite), 10, 10, 0);
  o->image_xscale = 2;
  o->image_blend = makeColour(0, 255, 0);
  o->image_alpha = 3;  // drawn as 1
  rt.runFrame();
  EXPECT_TRUE(pixelNear(at(25, 15), 0, 255, 0, 255));
  EXPECT_TRUE(pixelNear(at(31, 15), 0, 0, 0, 255));
  o->image_alpha = 0.5;
  rt.runFrame();
  EXPECT_TRUE(pixelNear(at(25, 15), 0, 128, 0, 255));
}

TEST_F(DrawTest, HiddenAndSleepingObjectsAreNotDrawnButHiddenOnesStillStep) {
  struct Counter : Painter {
    int steps = 0;
    void onStep() override { ++steps; }
  };
  rt.registerKind<Counter>("counter");
  auto* hidden = rt.create<Counter>("counter", 10, 10);
  hidden->visible = false;
  auto* sleeper = rt.create<Painter>("painter", 40, 10);
  rt.sleep("painter");
  Object* plain = square(red, 70, 10, 0);
  plain->visible = false;
  rt.runFrame();
  EXPECT_EQ(hidden->steps, 1);
  EXPECT_TRUE(pixelNear(at(15, 15), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(at(45, 15), 0, 0, 0, 255));
  EXPECT_TRUE(pixelNear(at(75, 15), 0, 0, 0, 255));
  rt.wake("painter");
  hidden->visible = true;
  rt.runFrame();
  EXPECT_TRUE(pixelNear(at(15, 15), 255, 255, 255, 255));
  EXPECT_TRUE(pixelNear(at(45, 15), 255, 255, 255, 255));
  EXPECT_NE(sleeper, nullptr);
}

TEST_F(DrawTest, OwnDrawStepReplacesTheDefaultDrawing) {
  auto* p = rt.create<Painter>("painter", 10, 10);
  p->sprite = red;  // not drawn: the own draw step draws instead
  p->colour = kBlue;
  rt.runFrame();
  EXPECT_TRUE(pixelNear(at(12, 12), 0, 0, 255, 255));
}

TEST_F(DrawTest, DrawObjectRunsOnlyAnOwnDrawStepIntoTheCurrentTarget) {
  auto* p = rt.create<Painter>("painter", 2, 2);
  p->colour = kBlue;
  p->visible = false;  // on demand the step runs whether or not visible
  Object* plain = square(red, 2, 2, 0);
  SurfaceRef s = filledSurface(32, 32, kBlack, 0);
  gfx().pushTarget(s);
  rt.drawObject(*plain);  // no own draw step: draws nothing
  EXPECT_TRUE(pixelNear(gfx().readPixel(s, 5, 5), 0, 0, 0, 0));
  rt.drawObject(*p);
  gfx().popTarget();
  EXPECT_TRUE(pixelNear(gfx().readPixel(s, 5, 5), 0, 0, 255, 255));
  EXPECT_TRUE(pixelNear(gfx().readPixel(s, 20, 20), 0, 0, 0, 0));
}

}  // namespace
}  // namespace tv::test
