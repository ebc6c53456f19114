// The diagnostic log: its file and its size cap.
#include "platform/log.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.hpp"

namespace tv::test {
namespace {

TEST(RuntimeLog, LinesGoToTheFile) {
  TempFolder dir;
  openLogFile(dir.file("log.txt"));
  logLine("first line");
  logLine("second");
  EXPECT_EQ(dir.read("log.txt"), "first line\nsecond\n");
  openLogFile(dir.file("other.txt"));  // the old file is closed
  logLine("x");
  EXPECT_EQ(dir.read("log.txt"), "first line\nsecond\n");
  closeLogFile();
}

// A long run keeps the log within its cap: the newest lines, whole and in
// order, the last one written last; a text of several lines goes in at once.
TEST(RuntimeLog, KeepsOnlyTheNewestPartPastItsCap) {
  TempFolder dir;
  openLogFile(dir.file("log.txt"));
  setLogSizeCap(1000);
  for (int i = 1; i <= 2000; ++i) logLine("line " + std::to_string(i));
  logLine("first of two\nsecond of two");
  const std::string log = dir.read("log.txt");
  setLogSizeCap(kDefaultLogSizeCap);
  closeLogFile();
  EXPECT_LE(log.size(), 1000u + 40);
  EXPECT_GE(log.size(), 400u);
  ASSERT_EQ(log.rfind("line 2000\nfirst of two\nsecond of two\n"), log.size() - 37);
  // Every line is whole, and they run on without a gap.
  std::size_t at = 0;
  int expected = -1;
  while (at < log.size() && log.compare(at, 5, "line ") == 0) {
    const std::size_t end = log.find('\n', at);
    const int n = std::stoi(log.substr(at + 5, end - at - 5));
    if (expected >= 0) {
      EXPECT_EQ(n, expected);
    }
    expected = n + 1;
    at = end + 1;
  }
  EXPECT_EQ(expected, 2001);
  EXPECT_EQ(dir.listing(), "log.txt ");
}

}  // namespace
}  // namespace tv::test
