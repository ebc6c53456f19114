// The script of headless runs: its verbs and its bad lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/script.hpp"

namespace tv::test {
namespace {

using Verb = ScriptEvent::Verb;

// Feeds script text to parseScript() and paths to loadScript(), checking the events or the error
// message that comes back. A line holds a frame number, a verb and its arguments, and the
// resulting events are ordered by frame. Bad input gives false and a message naming the line or
// the path.
TEST(ShellScript, ParsesEveryVerbAndExpandsTaps) {
  std::vector<ScriptEvent> ev;
  std::string error;
  // The text mixes a comment, a blank line, a tab, a CRLF ending and a last line without a line
  // break, all of which must be accepted.
  ASSERT_TRUE(
      parseScript("# comment\n"
                  "\n"
                  "4 dump late.json\n"
                  "0 move 10.5 -3\n"
                  "1 tap 100 200\r\n"
                  "2 key back\n"
                  "2 key escape\n"
                  "2 key q\n"
                  "2 key 7\n"
                  "3\tpress\n"
                  "3 release\n"
                  "3 shot pic.png\n"
                  "9 quit",
                  ev, error))
      << error;
  // Eleven lines carry a verb, and the tap turns into three events: 10 + 3 = 13.
  ASSERT_EQ(ev.size(), 13u);
  EXPECT_EQ(ev[0].verb, Verb::Move);
  EXPECT_EQ(ev[0].x, 10.5);
  EXPECT_EQ(ev[0].y, -3);
  // tap X Y: move and press in frame F, release in F + 1.
  EXPECT_EQ(ev[1].verb, Verb::Move);
  EXPECT_EQ(ev[1].frame, 1);
  EXPECT_EQ(ev[2].verb, Verb::Press);
  EXPECT_EQ(ev[2].frame, 1);
  // The release shares frame 2 with the keys but comes before them, because events of one frame
  // keep the order of the script.
  EXPECT_EQ(ev[3].verb, Verb::Release);
  EXPECT_EQ(ev[3].frame, 2);
  EXPECT_EQ(ev[4].key, Key::Back);
  EXPECT_EQ(ev[5].key, Key::Back);
  EXPECT_EQ(ev[6].key, letterKey('q'));
  EXPECT_EQ(ev[7].key, letterKey('7'));
  EXPECT_EQ(ev[8].verb, Verb::Press);
  EXPECT_EQ(ev[10].verb, Verb::Shot);
  EXPECT_EQ(ev[10].file, "pic.png");
  EXPECT_EQ(ev[11].verb, Verb::Dump);  // ordered by frame
  // Comments and blank lines count, so the dump keeps its line number 3 even after sorting.
  EXPECT_EQ(ev[11].line, 3);
  EXPECT_EQ(ev[12].verb, Verb::Quit);
}

TEST(ShellScript, BadLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* expect;
  };
  for (const Case& c :
       {Case{"0 move 1\n", "line 1"}, Case{"# x\n\nx move 1 2\n", "line 3"},
        Case{"-1 press\n", "line 1"}, Case{"0 press 3\n", "line 1"}, Case{"0 key f1\n", "line 1"},
        Case{"0 key\n", "line 1"}, Case{"0 jump\n", "line 1"}, Case{"0\n", "line 1"},
        Case{"0 dump\n", "line 1"}, Case{"0 tap 1 nan\n", "line 1"},
        Case{"1 press\n2 release\n3 move 1 2 3\n", "line 3"}}) {
    std::vector<ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(parseScript(c.text, ev, error)) << c.text;
    EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(ShellScript, OnlyAReadableFileIsAScript) {
  // The first path exists but is a folder, the second does not exist; both must give the same
  // message.
  for (const std::string& path :
       {std::filesystem::temp_directory_path().string(), std::string("/no/such/script.txt")}) {
    std::vector<ScriptEvent> ev;
    std::string error;
    EXPECT_FALSE(loadScript(path, ev, error)) << path;
    EXPECT_EQ(error, "cannot read script " + path);
  }
}

}  // namespace
}  // namespace tv::test
