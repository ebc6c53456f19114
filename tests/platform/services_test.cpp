// The outside-service stand-ins: ad readiness, the call record, web pages.
#include "platform/services.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop_services.hpp"
#include "platform/log.hpp"
#include "support/temp_folder.hpp"

namespace tv {
namespace {

// Checks the service functions for adverts, banners, analytics, sharing and web pages through
// their return values and the shared record in serviceEvents(). That state outlives a single test,
// so the fixture resets it before and after each one. An advert goes through configuration, init,
// load and ticks before it can be shown, and the tests vary that order. WebPages extends the
// fixture with a script that takes the place of the real page opener.
class Services : public ::testing::Test {
 protected:
  void SetUp() override { resetServices(); }
  void TearDown() override {
    resetServices();
    // Readiness is set back explicitly, so that a Never or AfterFrames setting from one test does
    // not reach the next.
    adsConfigure(AdReadiness::Instant, 0);
  }
  static void ticks(int n) {
    for (int i = 0; i < n; ++i) adsTick();
  }
  // Keeps the order of the calls, so a comparison with the result checks sequence as well as
  // content. Status and size queries are in the record too.
  static std::vector<std::string> calls(const std::string& service) {
    std::vector<std::string> out;
    for (const ServiceEvent& e : serviceEvents())
      if (e.service == service) out.push_back(e.call);
    return out;
  }
};

TEST_F(Services, InterstitialReadinessByConfiguration) {
  adsConfigure(AdReadiness::Instant, 0);
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
  adsLoadInterstitial();  // before any initialisation: nothing loads
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
  adsInit("unit-a");
  adsLoadInterstitial();
  EXPECT_EQ(adsInterstitialStatus(), "Ready");
  adsShowInterstitial();
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");  // a shown advert is used up

  // Starts over from a state without init or load, so the Never case cannot profit from the steps
  // above.
  resetServices();
  adsConfigure(AdReadiness::Never, 0);
  adsInit("unit-a");
  adsLoadInterstitial();
  ticks(1000);
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
}

TEST_F(Services, ReadyAfterFramesOfALoad) {
  adsConfigure(AdReadiness::AfterFrames, 3);
  adsInit("unit-a");
  ticks(5);  // frames before the load do not count
  adsLoadInterstitial();
  // Two of the three frames have passed. The repeated load below must leave that count alone: one
  // more tick makes three, whereas a restarted load would stand at one.
  ticks(2);
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
  adsLoadInterstitial();  // a second load does not restart the first
  ticks(1);
  EXPECT_EQ(adsInterstitialStatus(), "Ready");
}

TEST_F(Services, ReinitialisingKeepsAPendingLoadOnlyForTheSameUnit) {
  adsConfigure(AdReadiness::AfterFrames, 3);
  adsInit("unit-a");
  adsLoadInterstitial();
  ticks(2);
  // Init with the same unit keeps the two frames already counted, so one more tick completes the
  // three. The next repeat shows that a finished load is kept as well.
  adsInit("unit-a");
  ticks(1);
  EXPECT_EQ(adsInterstitialStatus(), "Ready");
  adsInit("unit-a");
  EXPECT_EQ(adsInterstitialStatus(), "Ready");

  adsInit("unit-b");  // another unit starts over
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
  adsLoadInterstitial();
  // The load for the new unit needs its own three frames; nothing counted for the old unit carries
  // over.
  ticks(2);
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
  ticks(1);
  EXPECT_EQ(adsInterstitialStatus(), "Ready");
}

TEST_F(Services, AShowWhileNotReadyShowsNothing) {
  adsConfigure(AdReadiness::AfterFrames, 10);
  adsInit("unit-a");
  adsLoadInterstitial();
  // The advert is still loading, so this call is recorded as "not shown" and does not use up the
  // load. After ten ticks the same load is ready and the second call shows it.
  adsShowInterstitial();
  ticks(10);
  EXPECT_EQ(adsInterstitialStatus(), "Ready");  // the load went on
  adsShowInterstitial();
  std::vector<std::string> shows;
  for (const ServiceEvent& e : serviceEvents())
    if (e.call == "showInterstitial") shows.push_back(e.args.at(0));
  EXPECT_EQ(shows, (std::vector<std::string>{"not shown", "shown"}));
}

TEST_F(Services, AdsOption) {
  // The number after "after:" must be plain digits that fit the range: a sign, a letter or an
  // exponent is refused, and so is 99999999999, which is beyond a 32-bit int. Zero is allowed.
  const std::pair<const char*, bool> cases[] = {
      {"never", true},
      {"instant", true},
      {"after:0", true},
      {"after:12", true},
      {"after:", false},
      {"after:-1", false},
      {"after:x", false},
      {"after:1e3", false},
      {"sometimes", false},
      {"", false},
      {"after:99999999999", false},
  };
  for (const auto& [option, ok] : cases) EXPECT_EQ(adsConfigure(option), ok) << option;
  ASSERT_TRUE(adsConfigure("after:2"));
  adsInit("u");
  adsLoadInterstitial();
  ticks(1);
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
  ticks(1);
  EXPECT_EQ(adsInterstitialStatus(), "Ready");
}

TEST_F(Services, EveryCallIsRecordedWithItsFrame) {
  // The frame set here is stamped on the events that follow, until the next call changes it.
  setServiceFrame(7);
  analyticsEvent("Favorited 12 x 34");
  setServiceFrame(8);
  // The query is itself recorded, as events[1]. That is why addBanner is found at index 2 below.
  EXPECT_EQ(adsBannerWidth(), 0);  // no banner yet
  adsAddBanner("banner-unit", 1, 10, 20.5);
  bannerEnable(0, 0, 1104);
  shareFile("SharedFusions/sharedimage2.png", "Share");
  EXPECT_TRUE(storagePermissionGranted());
  EXPECT_GT(adsBannerWidth(), 0);
  EXPECT_GT(adsBannerHeight(), 0);
  EXPECT_GT(bannerWidth(0), 0);

  const auto& events = serviceEvents();
  // An assertion rather than an expectation, because the indexing below would run past the end of
  // a shorter list.
  ASSERT_GE(events.size(), 5u);
  EXPECT_EQ(events[0].frame, 7);
  EXPECT_EQ(events[0].service, "analytics");
  EXPECT_EQ(events[0].call, "event");
  EXPECT_EQ(events[0].args, (std::vector<std::string>{"Favorited 12 x 34"}));
  EXPECT_EQ(events[2].frame, 8);
  EXPECT_EQ(events[2].call, "addBanner");
  // Numbers are recorded as text: whole values without decimals, others with two, so 10 gives "10"
  // and 20.5 gives "20.50".
  EXPECT_EQ(events[2].args, (std::vector<std::string>{"banner-unit", "1", "10", "20.50"}));
  EXPECT_EQ(calls("banner"), (std::vector<std::string>{"enable", "width"}));
  EXPECT_EQ(calls("share"), (std::vector<std::string>{"shareFile", "storagePermission"}));
  clearServiceEvents();
  EXPECT_TRUE(serviceEvents().empty());
}

TEST_F(Services, EveryCallIsALineOfTheDiagnosticLog) {
  test::TempFolder dir;
  openLogFile(dir.file("log.txt"));
  adsInit("unit-a");
  adsLoadInterstitial();
  adsShowInterstitial();
  bannerMove(0, 448, 0);
  openLogFile("");
  // A log line holds the service in brackets, the call and its arguments, separated by spaces. The
  // frame number is kept only in the event record.
  EXPECT_EQ(dir.read("log.txt"),
            "[ads] init unit-a\n[ads] loadInterstitial\n[ads] showInterstitial shown\n"
            "[banner] move 0 448 0\n");
}

TEST_F(Services, BaseFoldersAreTheWorkingFolder) {
  test::TempFolder dir;
  EXPECT_EQ(androidBaseFolder(), dir.path().string());
  EXPECT_EQ(iosBaseFolder(), dir.path().string());
}

TEST_F(Services, WebPageAddresses) {
  // An address needs http or https, in upper or lower case, with something after the slashes.
  // Spaces and line breaks are refused anywhere, and a leading dash is refused because a command
  // could take it for an option.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.invalid/page", true},
      {"http://example.invalid/?p1=12&p2=34", true},
      {"HTTPS://example.invalid/", true},
      {"https://", false},
      {"", false},
      {"ftp://example.invalid/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://example.invalid/", false},
      {" https://example.invalid/", false},
      {"https://example.invalid/a b", false},
      {"https://example.invalid/\n--option", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(webPageAddressAllowed(url), ok) << url;
}

// The opener is a small script that writes the argument it got.
class WebPages : public Services {
 protected:
  void SetUp() override {
    Services::SetUp();
    // The script finds its own folder through $0, so the result lands beside it whatever the
    // working folder is. printf '%s' adds no line break, so the file equals the argument byte for
    // byte.
    dir_.write("opener", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.txt\"\n");
    // The file is started as a program, so it needs the execute permission.
    chmod(dir_.file("opener").c_str(), 0755);
    setWebPageOpener(dir_.file("opener"));
  }
  // Polls up to 500 times with 10 ms pauses, about five seconds in all. Existence alone is not
  // enough: the shell creates opened.txt before printf fills it, so an empty file counts as not
  // finished.
  bool waitForOpened() const {
    for (int i = 0; i < 500; ++i) {
      setServiceFrame(i);  // reaps the finished opener
      if (std::filesystem::exists(dir_.path() / "opened.txt") && !dir_.read("opened.txt").empty())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  test::TempFolder dir_;
};

TEST_F(WebPages, OpenedOnlyWhenEnabled) {
  openWebPage("https://example.invalid/profile");
  ASSERT_EQ(serviceEvents().size(), 1u);
  EXPECT_EQ(serviceEvents()[0].args,
            (std::vector<std::string>{"https://example.invalid/profile", "recorded"}));
  // An opener would run as a separate process, so the absence of its file means something only
  // after a short wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "opened.txt"));

  setOpenWebPages(true);
  openWebPage("ftp://example.invalid/");
  EXPECT_EQ(serviceEvents().back().args.back(), "refused");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "opened.txt"));
}

TEST_F(WebPages, TheAddressIsOneArgumentNeverShellText) {
  setOpenWebPages(true);
  // Contains shell syntax but no literal space, so the address check accepts it. If a shell
  // expanded it, touch would create a file named pwned, which is looked for in both folders below.
  const std::string url = "https://example.invalid/?p1=1&p2=$(touch${IFS}pwned);x='`touch`'|y";
  openWebPage(url);
  EXPECT_EQ(serviceEvents().back().args.back(), "opened");
  ASSERT_TRUE(waitForOpened());
  EXPECT_EQ(dir_.read("opened.txt"), url);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
}

// The free functions answer from the implementation chosen at start.
TEST(ServicesChoice, TheChosenImplementationAnswersTheFreeFunctions) {
  // Overrides one answer and inherits the rest, which is enough to tell which implementation the
  // free function reaches.
  struct AlwaysReady : DesktopServices {
    std::string adsInterstitialStatus() override { return "Ready"; }
  };
  setServices(std::make_unique<AlwaysReady>());
  EXPECT_EQ(adsInterstitialStatus(), "Ready");
  setServices(nullptr);  // back to a new desktop stand-in
  EXPECT_EQ(adsInterstitialStatus(), "Not Ready");
  EXPECT_EQ(serviceEvents().size(), 1u);
}

}  // namespace
}  // namespace tv
