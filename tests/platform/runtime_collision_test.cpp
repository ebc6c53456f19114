// Collision boxes and overlap tests by opaque pixels or by the image box.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime.hpp"
#include "runtime_fixture.hpp"
#include "support/unregistered_kinds.hpp"

namespace tv::test {
namespace {

TEST(RuntimeCollision, MaskByOpaquePixelsOrByImageBox) {
  Runtime rt;
  testing::registerPlainKinds(rt, {"ring", "dot", "bare"});
  // A ring: opaque only at the border of a 20 x 20 image.
  auto ring = std::make_shared<RuleImage>(
      20, 20, 1, [](int x, int y) { return x == 0 || y == 0 || x == 19 || y == 19; });
  Object* o = rt.create("ring", 100, 100);
  o->sprite = ring;
  Object* dot = rt.create("dot", 110, 110);
  dot->sprite = boxImage(1, 1);
  EXPECT_FALSE(dot->overlaps(*o));  // inside the hole
  EXPECT_TRUE(dot->overlapsAt(100, 110, *o));
  EXPECT_FALSE(o->containsPoint(110.5, 110.5));
  EXPECT_TRUE(o->containsPoint(100.5, 110.5));
  o->box_collision = true;
  EXPECT_TRUE(dot->overlaps(*o));
  // A mask image replaces the sprite for collisions.
  o->box_collision = false;
  o->mask = boxImage(20, 20);
  EXPECT_TRUE(dot->overlaps(*o));
  // No image: no box and no overlap.
  Object* bare = rt.create("bare", 110, 110);
  double l, t, r, b;
  EXPECT_FALSE(bare->bbox(l, t, r, b));
  EXPECT_FALSE(dot->overlaps(*bare));
}

TEST(RuntimeCollision, BoxFollowsOriginScaleAndRotation) {
  struct Case {
    double xscale, yscale, angle;
    double l, t, r, b;
  };
  // 20 x 10 image with its origin at (5, 5), placed at (100, 100).
  for (const Case& c : {Case{1, 1, 0, 95, 95, 115, 105}, Case{2, 1, 0, 90, 95, 130, 105},
                        Case{-1, 1, 0, 85, 95, 105, 105}, Case{1, 1, 90, 95, 85, 105, 105},
                        Case{1, 1, 180, 85, 95, 105, 105}}) {
    Object o;
    o.x = 100, o.y = 100;
    o.sprite = boxImage(20, 10, 5, 5);
    o.image_xscale = c.xscale, o.image_yscale = c.yscale, o.image_angle = c.angle;
    double l, t, r, b;
    ASSERT_TRUE(o.bbox(l, t, r, b));
    EXPECT_NEAR(l, c.l, 1e-9) << c.xscale << " " << c.angle;
    EXPECT_NEAR(t, c.t, 1e-9) << c.xscale << " " << c.angle;
    EXPECT_NEAR(r, c.r, 1e-9) << c.xscale << " " << c.angle;
    EXPECT_NEAR(b, c.b, 1e-9) << c.xscale << " " << c.angle;
  }
  // The box of a mask by opaque pixels is that of its opaque pixels.
  Object o;
  o.sprite = std::make_shared<RuleImage>(
      20, 20, 1, [](int x, int y) { return x >= 4 && x < 8 && y >= 2 && y < 3; });
  double l, t, r, b;
  ASSERT_TRUE(o.bbox(l, t, r, b));
  EXPECT_EQ(l, 4);
  EXPECT_EQ(t, 2);
  EXPECT_EQ(r, 8);
  EXPECT_EQ(b, 3);
  // A rotated thin bar overlaps along its rotated line only.
  Object bar;
  bar.x = 100, bar.y = 100;
  bar.sprite = boxImage(40, 2, 0, 1);
  bar.box_collision = true;
  bar.image_angle = 90;  // now points up from (100, 100)
  Object dot;
  dot.sprite = boxImage(1, 1);
  dot.x = 100, dot.y = 80;
  EXPECT_TRUE(dot.overlaps(bar));
  dot.x = 120, dot.y = 100;
  EXPECT_FALSE(dot.overlaps(bar));
}

}  // namespace
}  // namespace tv::test
