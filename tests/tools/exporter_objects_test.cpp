// The exporters' objects in the test process: the HTML starter's counter,
// random pairs during an export, the second size exporter, the spawners.
#include <gtest/gtest.h>

#include <build_settings.hpp>
#include <string>

#include "content/tool_tables.hpp"
#include "core/globals.hpp"
#include "platform/files.hpp"
#include "tools/kind_names.hpp"
#include "tools/palette_export.hpp"
#include "tools/size_export.hpp"
#include "tools/tools_support.hpp"

namespace tv::testing {
namespace {

using namespace settings;

TEST(ExporterObjects, HtmlStarterExportsTheEntryOfTheCounterOnce) {
  ToolRun run("palette-html");
  Runtime& r = run.runtime();
  // With the driver gone and then the file deleted, what the file holds afterwards comes from the
  // starters created below.
  r.destroyAll(kinds::objHtmlExportDriver);
  deleteFile("savedatatest2HTML.ini");
  global.in = 3;
  r.create(kinds::objColorToFileHTML, 0, 0);
  // The export happens inside create, with no frame run: entry 3 is written and the counter moves
  // to 4.
  EXPECT_EQ(global.in, 4);
  const std::string once = run.folder().read("savedatatest2HTML.ini");
  EXPECT_EQ(once.rfind("[size]\nglobal.vrn[3,9]=", 0), 0u) << once;
  // The header and its newline take 7 characters, so the first key starts at 7 and a search from
  // 10 can only find a second one.
  EXPECT_EQ(once.find("global.vrn[", 10), std::string::npos);  // one key
  // Past its last entry, and before the first, it writes nothing.
  for (int in : {kPaletteHtmlExportLast + 1, 0}) {
    global.in = in;
    r.create(kinds::objColorToFileHTML, 0, 0);
    // Out of range the counter stays put too, so 0 does not step on to entry 1.
    EXPECT_EQ(global.in, in);
    EXPECT_EQ(run.folder().read("savedatatest2HTML.ini"), once);
  }
}

TEST(ExporterObjects, RandomPairsDuringTheExportChangeNothingInIt) {
  ToolRun run("palette-export");
  run.drawing = false;  // the captures draw into surfaces of their own
  Runtime& r = run.runtime();
  for (int f = 0; f < 500; ++f) {
    r.pressKey(Key::Space);
    run.run();
  }
  std::string want = "[size]\n";
  for (int n = kToolSection4End + 1; n <= kPaletteExportLast; ++n)
    want +=
        "global.vrn[" + std::to_string(n) + ",9]=" + content::kOlderTable[n].palette + "@ =20000\n";
  EXPECT_EQ(run.folder().read("savedatatest2colour.ini"), want);
  EXPECT_GE(global.vornarg1, 1);
  EXPECT_LE(global.vornarg1, kTestRandomRange);
}

TEST(ExporterObjects, SecondSizeExporterCountsSectionFiveFromItsStart) {
  ToolRun run("size-export");
  Runtime& r = run.runtime();
  // The script is called directly on the screen's size exporter, and its lines are there to read
  // when it returns, without a frame run.
  script23(*r.first(kinds::objSizetofile));
  const std::string file = run.folder().read(kSizeFile);
  for (int n = kToolSection4End; n <= kSizeExportAltLast; ++n) {
    const content::OlderEntry& e = content::kOlderTable[n];
    // Each line is searched for on its own, so their order and other lines in the file do not
    // matter.
    EXPECT_NE(file.find("global.vrn[" + std::to_string(n) + ",6]=" + std::to_string(e.headSize) +
                        "; global.vrn[" + std::to_string(n) + ",7]=" + std::to_string(e.originX) +
                        "; global.vrn[" + std::to_string(n) + ",8]=" + std::to_string(e.originY) +
                        "; " + std::to_string(e.section) + "=10000\n"),
              std::string::npos)
        << n;
  }
  // The first entry is kToolSection4End itself, logged under both Gen 1 and Gen 4; the palette
  // export starts one later.
  EXPECT_NE(run.log().find("i is " + std::to_string(kToolSection4End) + "\nGen 1used\nGen 4used\n"),
            std::string::npos);
}

TEST(ExporterObjects, SparksFlyAtRandomAndEndOffScreen) {
  ToolRun run("draw-tests");
  run.drawing = false;
  Runtime& r = run.runtime();
  run.run(30);
  EXPECT_EQ(r.count(kinds::object7), 0);
  run.run(50);
  const auto sparks = r.all(kinds::object7);
  ASSERT_GE(sparks.size(), 5u);
  for (const Object* s : sparks) {
    EXPECT_GE(s->speed(), 5);
    EXPECT_LE(s->speed(), 14);
  }
  // At 5 a frame or more, every spark leaves the 1280-unit room within 260 frames.
  r.destroyAll(kinds::object6);
  // No new sparks come once object6 is gone. At the lowest speed of 5, crossing 1280 units takes
  // 256 frames, so 270 leave a margin.
  run.run(270);
  EXPECT_EQ(r.count(kinds::object7), 0);
}

}  // namespace
}  // namespace tv::testing
