// Random numbers (ranges, seeding) and the diagnostic log.
#include <gtest/gtest.h>

#include "platform/log.hpp"
#include "platform/random.hpp"
#include "support/temp_folder.hpp"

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

TEST(RuntimeLog, LinesGoToTheFile) {
  TempFolder dir;
  openLogFile(dir.file("log.txt"));
  logLine("first line");
  logLine("second");
  EXPECT_EQ(dir.read("log.txt"), "first line\nsecond\n");
  openLogFile(dir.file("other.txt"));  // the old file is closed
  logLine("x");
  EXPECT_EQ(dir.read("log.txt"), "first line\nsecond\n");
}

}  // namespace
}  // namespace tv::test
