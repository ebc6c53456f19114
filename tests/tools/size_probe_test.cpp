// The probes of the size exporter on face-circle fixtures.
#include <gtest/gtest.h>

#include <build_settings.hpp>
#include <string>

#include "platform/files.hpp"
#include "tools/kind_names.hpp"
#include "tools/size_export.hpp"
#include "tools/tools_support.hpp"

namespace tv::testing {
namespace {

TEST(SizeProbes, MeasureTheChordAndTopOfTheDisc) {
  ToolRun run("size-export");
  Runtime& r = run.runtime();
  Object* face = r.first(kinds::objVornelFaceCircle);
  ASSERT_NE(face, nullptr);
  // A 40-unit disc frame: its probe row from column a to b, its top at t.
  face->sprite = gfx().art("sprGen3F");
  face->image_index = 0;
  int a = -1, b = -1, t = -1;
  for (int x = 0; x < 96; ++x)
    if (face->sprite->opaqueAt(0, x, 40)) {
      if (a < 0) a = x;
      b = x;
    }
  for (int y = 0; y < 96 && t < 0; ++y)
    if (face->sprite->opaqueAt(0, 48, y)) t = y;
  Object runner;
  runner.x = face->x + 48;
  runner.y = face->y + 35;
  const auto stops = runProbes(runner);
  ASSERT_TRUE(stops && stops->contact);
  EXPECT_EQ(stops->left, face->x + a - 1);
  EXPECT_EQ(stops->right, face->x + b + 1);
  EXPECT_EQ(stops->top, face->y + t - 1);
  const HeadBox box = headBoxOf(*stops, face->x, face->y);
  EXPECT_EQ(box.size, a - b - 3);
  EXPECT_EQ(box.originX, a);
  EXPECT_EQ(box.originY, t - 2);
  // Probes 40 apart give -41.
  EXPECT_EQ(headBoxOf({60, 100, 0, true}, 0, 0).size, -41);
  EXPECT_EQ(sizeKey(19, {-41, 3, -2}, 5),
            "global.vrn[19,6]=-41; global.vrn[19,7]=3; global.vrn[19,8]=-2; 5");

  // A probe that starts inside the disc keeps its start.
  Object* top = r.first(kinds::objRedDotU);
  top->x = face->x + 48;
  top->y = face->y + 40;
  EXPECT_TRUE(top->moveContactSolid(270, 0));
  EXPECT_EQ(top->y, face->y + 40);
}

TEST(SizeProbes, AnEntryWhoseProbesMeetNothingIsLoggedAndNotWritten) {
  ToolRun run("size-export");
  Runtime& r = run.runtime();
  r.first(kinds::objVornelFaceCircle)->x = 2000;  // off every probe's path
  deleteFile(kSizeFile);
  r.create(kinds::objSizetofile, 348, 635);
  EXPECT_NE(run.log().find("no contact for entry " + std::to_string(settings::kSizeExportFirst)),
            std::string::npos);
  EXPECT_EQ(run.folder().read(kSizeFile).find("global.vrn"), std::string::npos);
}

}  // namespace
}  // namespace tv::testing
