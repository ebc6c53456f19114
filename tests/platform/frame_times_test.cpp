// Frame times of a run: the worst frame, percentiles, the written file.
#include "platform/frame_times.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/temp_folder.hpp"

namespace tv {
namespace {

// Feeds known times into FrameTimes and checks the worst frame, the percentiles, the summary line
// and the written file. With no frames the percentile is 0 and the worst frame is -1.
TEST(FrameTimes, WorstAndNearestRankPercentiles) {
  FrameTimes none;
  EXPECT_EQ(none.percentile(0.999), 0);
  EXPECT_EQ(none.worstFrame(), -1);

  FrameTimes t;
  for (int i = 1; i <= 1000; ++i) t.add(i == 700 ? 90.0 : i * 0.01);  // one stall at frame 699
  EXPECT_EQ(t.worst(), 90.0);
  EXPECT_EQ(t.worstFrame(), 699);
  const struct {
    // The fraction picks a rank among the sorted times. For 0.999 that is the 999th of 1000, which
    // is 10.0 because the 90 ms stall sorts last, and 0.0 gives the smallest time.
    double fraction, expected;
  } cases[] = {{0.5, 5.0}, {0.998, 9.99}, {0.999, 10.0}, {1.0, 90.0}, {0.0, 0.01}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(t.percentile(c.fraction), c.expected) << c.fraction;
  EXPECT_EQ(t.summary(),
            "frame times: 1000 frames, worst 90.00 ms (frame 699), 99.9th percentile 10.00 ms, "
            "median 5.00 ms");
}

TEST(FrameTimes, WritesOneLinePerFrame) {
  const test::TempFolder dir;
  FrameTimes t;
  t.add(1.5);
  t.add(12.25);
  ASSERT_TRUE(t.write("times.txt"));
  EXPECT_EQ(dir.read("times.txt"), "1.500\n12.250\n");
}

}  // namespace
}  // namespace tv
