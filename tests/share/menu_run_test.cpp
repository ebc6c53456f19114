// The menu screen run headlessly: the main screen under a dimmed menu whose
// buttons open their pages or ask the error report's question.
#include <gtest/gtest.h>

#include <string>

#include "build_settings.hpp"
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
  EXPECT_EQ(countObjects(*before, "objMenuButton1"), 3);
  EXPECT_EQ(countObjects(*before, "objBackButtonMenu"), 1);
  EXPECT_GE(countObjects(*before, "objOverlay"), 1);
  EXPECT_EQ(objectIn(*before, "objMenuButton1", 1).at("fields").at("mytxt"), "Companion page");

  EXPECT_EQ(countObjects(*after, "objMenuButton1"), 0);
  EXPECT_EQ(countObjects(*after, "objBackButtonMenu"), 0);
  EXPECT_EQ(countObjects(*after, "objOverlay"), 0);
  EXPECT_EQ(countObjects(*after, "objSendErrorTxt"), 0);
  // The link and save buttons' captions stay with them.
  EXPECT_EQ(countObjects(*after, "objTwitteButton"), 1);
  EXPECT_EQ(countObjects(*after, "objNewSaveButton"), 1);
  EXPECT_EQ(countObjects(*after, "objMenuBarText"), 2);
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
