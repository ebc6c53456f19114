// The menu screen run headlessly: the main screen under a dimmed menu whose
// buttons open their pages or ask the error report's question.
#include <gtest/gtest.h>

#include <string>

#include "build_settings.hpp"
#include "core/kind_names.hpp"
#include "share/kind_names.hpp"
#include "support/headless_run.hpp"

namespace tv::testing {
namespace {

using nlohmann::json;

TEST(MenuRun, CompanionButtonOpensThePageOfTheShownPairAndClosesTheMenu) {
  const auto run = runHeadless({"40 dump before.json", "41 tap 300 536", "44 dump after.json"},
                               {"--screen", "menu", "--frames", "46", "--first-pair", "7:95"});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto before = run.dump("before.json");
  const auto after = run.dump("after.json");
  ASSERT_TRUE(before && after) << run.output;
  EXPECT_EQ(before->at("screen"), "menu");
  EXPECT_EQ(countObjects(*before, kinds::objMenuButton1), 3);
  EXPECT_EQ(countObjects(*before, kinds::objBackButtonMenu), 1);
  EXPECT_GE(countObjects(*before, kinds::objOverlay), 1);
  EXPECT_EQ(objectIn(*before, kinds::objMenuButton1, 1).at("fields").at("mytxt"), "Companion page");

  EXPECT_EQ(countObjects(*after, kinds::objMenuButton1), 0);
  EXPECT_EQ(countObjects(*after, kinds::objBackButtonMenu), 0);
  EXPECT_EQ(countObjects(*after, kinds::objOverlay), 0);
  EXPECT_EQ(countObjects(*after, kinds::objSendErrorTxt), 0);
  // The link and save buttons' captions stay with them.
  EXPECT_EQ(countObjects(*after, kinds::objTwitteButton), 1);
  EXPECT_EQ(countObjects(*after, kinds::objNewSaveButton), 1);
  EXPECT_EQ(countObjects(*after, kinds::objMenuBarText), 2);
  int opened = 0;
  for (const json& e : after->at("events")) {
    if (e.at("service") != "web") continue;
    ++opened;
    EXPECT_EQ(e.at("args").at(0), std::string(settings::kCompanionUrl) + "?p1=7&p2=95");
  }
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace tv::testing
