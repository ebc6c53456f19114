// The slots screen: four filled history slots on the scene that shows every
// copy, each with the effects of its level, drawn over the copies' pictures.
#include <gtest/gtest.h>

#include "scene/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

TEST(SlotsRun, FilledSlotsShowTheirEffects) {
  HeadlessRun r = runHeadless({"20 dump slots.json", "20 shot slots.png", "21 quit"},
                              {"--screen", "slots", "--seed", "5"});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto d = r.dump("slots.json");
  ASSERT_TRUE(d);
  EXPECT_EQ(objectIn(*d, kinds::objBG2).at("sprite"), "sprTornyOPBack01");
  // Levels 2, 1, 3 and 2 in slots 0, 2, 3 and 4.
  for (std::string_view kind :
       {kinds::objAuraImg_FS0, kinds::objAuraImg2_FS0, kinds::objZVLightning_FS0,
        kinds::objAuraImg_FS2, kinds::objAuraImg_FS3, kinds::objZV3L_FS3, kinds::objAuraImg_FS4,
        kinds::objAuraImg2_FS4, kinds::objZVLightning_FS4}) {
    EXPECT_EQ(countObjects(*d, kind), 1) << kind;
  }
  EXPECT_EQ(countObjects(*d, kinds::objAuraImg2_FS2), 0);
  EXPECT_EQ(countObjects(*d, kinds::objZV3L_FS0), 0);
  // The slot-3 copy (scale 0.35 at (430, 404)) shows the stand-in picture
  // with its golden aura around it.
  const auto shot = readShot(r.workdir / "slots.png");
  ASSERT_TRUE(shot);
  const std::uint8_t* head = shot->at(430 + 90, 404 + 60);  // the figure's head
  const std::uint8_t* rim = shot->at(430 + 90, 404 + 27);   // just above it
  EXPECT_LT(head[2], 200);  // not the crowd behind: the figure's ink or face
  EXPECT_GT(rim[0], 200);
  EXPECT_GT(rim[1], 180);
}

}  // namespace
}  // namespace tv::testing
