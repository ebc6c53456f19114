// The link button, the menu buttons and the error report: which page each
// opens, what a close leaves behind, the answer buttons' deaf frames and the
// thank-you notice's timing.
#include "share/menu.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "build_settings.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "platform/services.hpp"
#include "scene/kind_names.hpp"
#include "selection/selection_support.hpp"
#include "share/kind_names.hpp"

namespace tv::testing {
namespace {

// The menu and link tests build a main screen for the pair (12, 40), tap or press keys at fixed
// room positions, and read the result from two places: counts of live objects by kind, and the log
// of service calls. That log is shared by the whole process, so it is cleared once the screen has
// settled and before the action under test. `global` is shared in the same way: tests set its drag
// speed or shown pair just before a tap. Tests that try two ways of closing build a new MenuRun
// for each way. The last test calls percentEncode directly, without a screen.
constexpr Point kLink{500, 104};

// Returns copies in log order, so a result held in a local does not change when later taps add to
// the log.
std::vector<ServiceEvent> eventsOf(const std::string& service) {
  std::vector<ServiceEvent> out;
  for (const ServiceEvent& e : serviceEvents()) {
    if (e.service == service) out.push_back(e);
  }
  return out;
}

// A main screen with the menu shown over a dimming layer, as the menu screen
// places it; the shown pair is (12, 40).
struct MenuRun {
  MenuRun() : m(12, 40) {
    m.run(40);
    m.settle();
    // Has to come after settling: whatever the screen logged while starting would otherwise be
    // counted as the menu's doing.
    clearServiceEvents();
    m.runtime().create(kinds::objOverlay, 0, 0);
    for (int kind = 0; kind < 3; ++kind) {
      auto* b = m.runtime().create<TemplateButton>(kinds::objMenuButton1, 204, 420 + 90 * kind);
      // The kind picks both the button's action and its place: kinds 0, 1 and 2 stand at y 420,
      // 510 and 600.
      b->buttontype = kind;
      b->mytxt = "entry " + std::to_string(kind);
    }
    m.runtime().create(kinds::objBackButtonMenu, 384, 740);
    // One frame after the fields are set lets the buttons pass their place and text on to their
    // captions.
    m.run();
  }
  // A point 96 right of and 26 below the button's own position. Kind 1 stands at (204, 510), so
  // its tap lands at (300, 536).
  static Point entry(int kind) { return {300, 446.0 + 90 * kind}; }
  int count(std::string_view kind) { return m.runtime().count(kind); }
  // Counts the captions of the whole screen: five while the menu is open, of which two belong to
  // the link and save buttons.
  int captions() { return count(kinds::objMenuBarText); }

  MainRun m;
};

class MenuTest : public ::testing::Test, public MenuRun {};

TEST_F(MenuTest, CaptionsFollowTheirButtons) {
  auto* b = m.runtime().first<TemplateButton>(kinds::objMenuButton1);
  // The button holds its caption's id in `target`; the offset of (40, 5) puts the first caption at
  // (244, 425).
  const Object* caption = m.runtime().find(b->target);
  ASSERT_NE(caption, nullptr);
  EXPECT_DOUBLE_EQ(caption->x, b->x + 40);
  EXPECT_DOUBLE_EQ(caption->y, b->y + 5);
  b->x = 100;
  b->mytxt = "moved";
  m.run();
  EXPECT_DOUBLE_EQ(caption->x, 140);
  // The pointer was taken before the frame, so this also needs the button to update its caption in
  // place and not replace it.
  EXPECT_EQ(static_cast<const objMenuBarText*>(caption)->mytext, "moved");
}

struct PageCase {
  const char* name;
  int kind;
  std::string address;
};
// GoogleTest prints a failing case through this operator; without it the struct would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const PageCase& c) {
  return os << c.name;
}

// MenuTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MenuPage : public MenuTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MenuPage, OpensItsPageAndLeavesNothingOfTheMenu) {
  // Taken before the tap, while the three menu captions still exist: 5 - 3 = 2. Afterwards exactly
  // these two must remain.
  const int outside = captions() - 3;  // the link and save buttons' captions
  m.tap(entry(GetParam().kind));
  const auto web = eventsOf("web");
  ASSERT_EQ(web.size(), 1u);
  EXPECT_EQ(web[0].args.at(0), GetParam().address);
  EXPECT_EQ(count(kinds::objMenuButton1), 0);
  EXPECT_EQ(count(kinds::objBackButtonMenu), 0);
  EXPECT_EQ(count(kinds::objOverlay), 0);
  EXPECT_EQ(count(kinds::objSendErrorTxt), 0);
  EXPECT_EQ(captions(), outside);
  EXPECT_EQ(outside, 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MenuPage,
                         ::testing::Values(PageCase{"ProfilePage", 0, settings::kMenuProfileUrl},
                                           PageCase{"CompanionPage", 1,
                                                    std::string(settings::kCompanionUrl) +
                                                        "?p1=12&p2=40"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenuTest, CompanionQueryCarriesTheShownPair) {
  // Changed after the menu was built, so the query has to read the pair at the moment of the tap
  // and not when the button was made.
  global.vornarg1 = 7;
  global.vornarg2 = 95;
  m.tap(entry(kMenuCompanionPage));
  const auto web = eventsOf("web");
  ASSERT_EQ(web.size(), 1u);
  EXPECT_EQ(web[0].args.at(0), std::string(settings::kCompanionUrl) + "?p1=7&p2=95");
}

// Back and the menu back button close the menu and every dimming layer.
TEST_F(MenuTest, BackAndTheBackButtonCloseTheMenu) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "Back key" : "back button");
    // Stands beside the fixture's own screen, so the counts below are asked of `fresh`. Its
    // constructor also empties the log for each way.
    MenuRun fresh;
    if (way == 0) {
      fresh.m.key(Key::Back);
      fresh.m.run();
    } else {
      fresh.m.tap({384, 740});
    }
    EXPECT_EQ(fresh.count(kinds::objMenuButton1), 0);
    EXPECT_EQ(fresh.count(kinds::objBackButtonMenu), 0);
    EXPECT_EQ(fresh.count(kinds::objOverlay), 0);
    // Back is used up by closing the menu and must not bring up the quit text as well.
    EXPECT_EQ(fresh.count(kinds::objQuitTXT), 0);
    EXPECT_EQ(fresh.captions(), 2);  // the link and save buttons'
    EXPECT_TRUE(eventsOf("web").empty());
  }
}

TEST_F(MenuTest, MenuButtonsIgnoreTapsWhileTheListIsDragged) {
  // 5 is the first blocked value: the link cases below still open at 4.9.
  global.speed = 5;
  m.tap(entry(kMenuProfilePage));
  EXPECT_TRUE(eventsOf("web").empty());
  EXPECT_EQ(count(kinds::objMenuButton1), 3);
}

TEST_F(MenuTest, ErrorReportAsksSendsOnceOnYesAndThanks) {
  m.tap(entry(kMenuErrorReport));
  EXPECT_EQ(count(kinds::objSendErrorTxt), 1);
  ASSERT_EQ(count(kinds::objYN), 2);
  EXPECT_EQ(count(kinds::objMenuButton1), 0);
  EXPECT_EQ(count(kinds::objOverlay), 2);  // the menu's and the question's
  const Object* question = m.runtime().first(kinds::objSendErrorTxt);
  EXPECT_DOUBLE_EQ(question->x, 354);
  EXPECT_DOUBLE_EQ(question->y, 140);

  // The yes button stands at (414, 290); taps in its first 5 frames are ignored.
  const Point yes{480, 320};
  m.tap(yes);
  EXPECT_EQ(count(kinds::objYN), 2);
  EXPECT_TRUE(eventsOf("analytics").empty());
  m.run(3);
  m.tap(yes);
  const auto sent = eventsOf("analytics");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].args.at(0), "ERROR sent with 12 x 40");
  EXPECT_EQ(count(kinds::objYN), 0);
  EXPECT_EQ(count(kinds::objSendErrorTxt), 0);
  EXPECT_EQ(count(kinds::objBackButtonMenu), 0);
  EXPECT_EQ(count(kinds::objErrorSentTxt), 1);

  // Dimmed until the thank-you notice goes 45 frames later.
  m.run(44);
  EXPECT_GE(count(kinds::objOverlay), 1);
  EXPECT_EQ(count(kinds::objErrorSentTxt), 1);
  m.run();
  EXPECT_EQ(count(kinds::objOverlay), 0);
  EXPECT_EQ(count(kinds::objErrorSentTxt), 0);
  // Counted again after the notice has gone, so a report sent late or twice would show here.
  EXPECT_EQ(eventsOf("analytics").size(), 1u);
}

TEST_F(MenuTest, NoAndBackLeaveNothingOfTheQuestion) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "no" : "Back key");
    MenuRun fresh;
    fresh.m.tap(entry(kMenuErrorReport));
    // Waits out the answer buttons' deaf frames; an earlier tap on "no" would be ignored and the
    // question would stay.
    fresh.m.run(5);
    if (way == 0) {
      fresh.m.tap({300, 320});  // the no button at (244, 290)
    } else {
      fresh.m.key(Key::Back);
      fresh.m.run();
    }
    for (std::string_view kind : {kinds::objYN, kinds::objSendErrorTxt, kinds::objErrorSentTxt,
                                  kinds::objBackButtonMenu, kinds::objOverlay, kinds::objQuitTXT}) {
      EXPECT_EQ(fresh.count(kind), 0) << kind;
    }
    EXPECT_TRUE(eventsOf("analytics").empty());
  }
}

// The link button opens the profile page only when no guard holds the screen.
struct LinkCase {
  const char* name;
  std::string_view flag;  // a kind whose existence blocks; empty for none
  double speed;
  bool opens;
};
std::ostream& operator<<(std::ostream& os, const LinkCase& c) {
  return os << c.name;
}

// Uses a bare main screen and not MenuRun, whose dimming layer would itself block the link button.
class LinkButton : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkButton, OpensTheProfilePageUnlessGuarded) {
  MainRun m(12, 40);
  m.run(40);
  m.settle();
  clearServiceEvents();
  // The guard is made after settling and right before the tap, so it is the one thing that differs
  // from the free case.
  if (!GetParam().flag.empty()) m.runtime().create(GetParam().flag, 0, 0);
  global.speed = GetParam().speed;
  m.tap(kLink);
  const auto web = eventsOf("web");
  if (GetParam().opens) {
    ASSERT_EQ(web.size(), 1u);
    EXPECT_EQ(web[0].args.at(0), settings::kProfileUrl);
  } else {
    EXPECT_TRUE(web.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Guards, LinkButton,
                         ::testing::Values(LinkCase{"Free", {}, 0, true},
                                           LinkCase{"DragGapJustBelow", {}, 4.9, true},
                                           LinkCase{"DragGap", {}, 5, false},
                                           LinkCase{"Popup", kinds::objOverlay, 0, false},
                                           LinkCase{"Sequence", kinds::objDarkOverlay, 0, false},
                                           LinkCase{"Reveal", kinds::objDarkOverlayQ, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PercentEncode, KeepsUnreservedAndEncodesTheRest) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The last case is one two-byte UTF-8 character: each byte is encoded by itself, in upper-case
  // hex. A space becomes %20, not a plus sign.
  for (const Case& c :
       {Case{"95", "95"}, Case{"-7", "-7"}, Case{"a b&c=d", "a%20b%26c%3Dd"},
        Case{"x?#/", "x%3F%23%2F"}, Case{"~._", "~._"}, Case{"\xC3\xA9", "%C3%A9"}}) {
    EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace tv::testing
