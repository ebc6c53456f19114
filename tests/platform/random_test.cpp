// Random numbers: ranges and seeding.
#include "platform/random.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tv::test {
namespace {

TEST(RuntimeRandom, RangesAndSeeding) {
  randomSeed(42);
  std::vector<int> counts(4, 0);
  for (int i = 0; i < 4000; ++i) {
    const int v = irandom(3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    counts[static_cast<std::size_t>(v)]++;
    const double r = randomReal(2.5);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 2.5);
  }
  for (int c : counts) EXPECT_GT(c, 800);  // every value comes up
  EXPECT_EQ(irandom(0), 0);
  randomSeed(7);
  const int a = irandom(1000000);
  randomSeed(7);
  EXPECT_EQ(irandom(1000000), a);
  // A forced seed wins over seeding from the clock.
  forceSeed(99);
  const int b = irandom(1000000);
  randomizeFromClock();
  EXPECT_EQ(irandom(1000000), b);
}

}  // namespace
}  // namespace tv::test
