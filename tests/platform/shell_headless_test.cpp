// A headless run whose memory stays flat over many presented frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/graphics.hpp"
#include "support/sanitizer.hpp"

namespace tv {
namespace {

long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(ShellHeadless, PresentedFramesKeepMemoryFlat) {
  if (testing::kSanitized) GTEST_SKIP() << "the leak checker keeps freed memory";
  Graphics& g = gfx();
  auto frames = [&g](int n) {
    for (int f = 0; f < n; ++f) {
      g.beginFrame(kBlack);
      for (int i = 0; i < 200; ++i) {
        g.drawRect(i, i * 5, i + 300, i * 5 + 40, makeColour(i, 255 - i, 90), 0.5);
      }
      g.present();
    }
  };
  // The first batch settles caches and driver threads; the second must not
  // grow. Unflushed, each batch of these frames holds about 50 MB more.
  frames(450);
  (void)g.readPixel(nullptr, 0, 0);
  const long before = residentKilobytes();
  frames(400);
  (void)g.readPixel(nullptr, 0, 0);
  EXPECT_LT(residentKilobytes() - before, 24 * 1024);
}

}  // namespace
}  // namespace tv
