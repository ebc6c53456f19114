// The exporters run headlessly on their tool screens and reproduce the
// tables that the tool art was made from.
#include <gtest/gtest.h>

#include <build_settings.hpp>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/tool_tables.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using namespace settings;

// A file that cannot be opened gives an empty string, not an error; a comparison with expected
// text then fails on the contents.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A final newline adds no empty last entry, so the size is the number of lines: two lines, each
// ended by a newline, give two entries.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Each run gets the same seed, so random choices repeat between runs. Extra options go after the
// common ones.
HeadlessRun runScreen(const std::string& screen, int frames, std::vector<std::string> script = {},
                      std::vector<std::string> extra = {}) {
  std::vector<std::string> options{"--frames", std::to_string(frames), "--screen", screen, "--seed",
                                   "5"};
  options.insert(options.end(), extra.begin(), extra.end());
  return runHeadless(script, options);
}

// Both ends are included. The palette is part of the text before the last equals sign, the same
// form exportKey gives for scrColourToFile2.
std::string expectedPaletteFile(int first, int last) {
  std::string want = "[size]\n";
  for (int n = first; n <= last; ++n)
    want +=
        "global.vrn[" + std::to_string(n) + ",9]=" + content::kOlderTable[n].palette + "@ =20000\n";
  return want;
}

TEST(ExportRun, PaletteExportReproducesTheArtsPalettesThenIdles) {
  // Entries run from kToolSection4End + 1 to kPaletteExportLast, both included, so the difference
  // is their number.
  const int count = kPaletteExportLast - kToolSection4End;
  // With 3 entries, written in frames 10, 11 and 12, the dump is asked for at frame 12 and the run
  // gets 114 frames, which leaves time for a stray write to show.
  const auto run =
      runScreen("palette-export", 11 + count + 100, {std::to_string(9 + count) + " dump d.json"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string file = readFile(run.workdir / "savedatatest2colour.ini");
  EXPECT_EQ(file, expectedPaletteFile(kToolSection4End + 1, kPaletteExportLast));
  // The first entry 10 frames after the start, then one a frame; the 100
  // frames after the last entry added nothing.
  const auto dump = run.dump("d.json");
  ASSERT_TRUE(dump);
  // The counter rests on the last entry here, while the HTML export's counter moves one past the
  // entry it wrote.
  EXPECT_EQ(dump->at("globals").at("global.in").get<int>(), kPaletteExportLast);
}

TEST(ExportRun, SameOutputOnAndroidAndWithRandomPairsMeanwhile) {
  const int frames = 12 + kPaletteExportLast - kToolSection4End;
  std::vector<std::string> spaces;
  // Space is pressed in every frame from 1 on, so the random pairs overlap the whole export; the
  // file must still match exactly.
  for (int f = 1; f < frames; ++f) spaces.push_back(std::to_string(f) + " key space");
  const auto android = runScreen("palette-export", frames, spaces, {"--os", "android"});
  ASSERT_EQ(android.status, 0) << android.output;
  EXPECT_EQ(readFile(android.workdir / "savedatatest2colour.ini"),
            expectedPaletteFile(kToolSection4End + 1, kPaletteExportLast));
}

TEST(ExportRun, HtmlExportWritesTriplesFromItsFirstEntry) {
  const auto run = runScreen("palette-html", kPaletteHtmlExportLast + 5, {"2 dump d.json"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto lines = linesOf(readFile(run.workdir / "savedatatest2HTML.ini"));
  // One header line, then one line for each entry from 1, so lines[n] belongs to entry n.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kPaletteHtmlExportLast + 1));
  EXPECT_EQ(lines[0], "[size]");
  for (int n = 1; n <= kPaletteHtmlExportLast; ++n) {
    // The triples of the generated values.
    std::string triples;
    std::istringstream values(content::kOlderTable[n].palette);
    for (std::string v; std::getline(values, v, ',');) {
      // Red is the lowest byte: 16520191 becomes 255,19,252.
      const long c = std::stol(v);
      if (!triples.empty()) triples += '@';
      triples += std::to_string(c & 255) + "," + std::to_string((c >> 8) & 255) + "," +
                 std::to_string((c >> 16) & 255);
    }
    EXPECT_EQ(lines[static_cast<std::size_t>(n)],
              "global.vrn[" + std::to_string(n) + ",9]=" + triples + "; =10000")
        << n;
  }
  // One entry a frame: the counter has passed entry 2 at frame 2.
  EXPECT_EQ(run.dump("d.json")->at("globals").at("global.in").get<int>(), 4);
}

TEST(ExportRun, SizeExportMeasuresEveryFaceCircle) {
  const auto run = runScreen("size-export", 2);
  ASSERT_EQ(run.status, 0) << run.output;
  std::string want = "[size]\n";
  for (int n = kSizeExportFirst; n <= kPaletteExportLast; ++n) {
    const content::OlderEntry& e = content::kOlderTable[n];
    const std::string s = std::to_string(n);
    want += "global.vrn[" + s + ",6]=" + std::to_string(e.headSize) + "; global.vrn[" + s +
            ",7]=" + std::to_string(e.originX) + "; global.vrn[" + s +
            ",8]=" + std::to_string(e.originY) + "; " + std::to_string(e.section) + "=10000\n";
  }
  EXPECT_EQ(readFile(run.workdir / "savedatatestsize.ini"), want);
  const std::string log = readFile(run.workdir / "tessaro-vindle.log");
  const std::string n = std::to_string(kSizeExportFirst);
  // The four log lines are matched as one piece, so they must follow each other in this order for
  // the first entry.
  EXPECT_NE(log.find("i is " + n + "\nnewvorn1 is" + n + "\nnewvorn2 is" + n + "\nGen 3used\n"),
            std::string::npos);
}

TEST(ExportRun, ARerunStartsItsFileAfresh) {
  const std::string stale = "[size]\nglobal.vrn[99,9]=stale@ =20000\n";
  // The old file is handed over to be in the working folder at the start; runScreen takes no
  // files, hence the direct call. Its entry 99 must not survive.
  const auto run = runHeadless({}, {"--frames", "2", "--screen", "size-export"},
                               {{"savedatatestsize.ini", stale}});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(readFile(run.workdir / "savedatatestsize.ini").find("stale"), std::string::npos);
}

}  // namespace
}  // namespace tv::testing
