#include "platform/services.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"

extern char** environ;

// [SECTION] Stand-in state and event record
// [SECTION] Advertising SDK
// [SECTION] Platform banner
// [SECTION] Sharing and analytics
// [SECTION] Web pages

namespace tv {

// [SECTION] Stand-in state and event record -----------------------------------

namespace {

// Banner sizes of the stand-in, in display pixels.
constexpr double kAdBannerWidth = 320;
constexpr double kAdBannerHeight = 50;
constexpr double kPlatformBannerWidth = 320;

struct AdState {
  AdReadiness readiness = AdReadiness::Instant;
  int readyAfter = 0;
  bool initialised = false;
  std::string unit;
  bool loading = false;
  bool ready = false;
  int framesLeft = 0;
  bool bannerAdded = false;
};

struct ServiceState {
  std::vector<ServiceEvent> events;
  long frame = 0;
  AdState ads;
  bool openWebPages = false;
  std::string opener = "xdg-open";
  std::vector<pid_t> openers;  // started and not yet reaped
};

ServiceState& state() {
  static ServiceState s;
  return s;
}

// Every call is an event of the dump and a line of the diagnostic log.
void record(std::string service, std::string call, std::vector<std::string> args = {}) {
  ServiceState& s = state();
  std::string line = "[" + service + "] " + call;
  for (const std::string& arg : args) line += " " + arg;
  logLine(line);
  s.events.push_back({s.frame, std::move(service), std::move(call), std::move(args)});
}

// Collects finished opener processes; never waits.
void reapOpeners() {
  auto& pids = state().openers;
  pids.erase(std::remove_if(pids.begin(), pids.end(),
                            [](pid_t pid) {
                              int status = 0;
                              const pid_t r = ::waitpid(pid, &status, WNOHANG);
                              return r == pid || r < 0;
                            }),
             pids.end());
}

void becomeReady() {
  AdState& a = state().ads;
  a.loading = false;
  a.ready = true;
}

}  // namespace

const std::vector<ServiceEvent>& serviceEvents() {
  return state().events;
}

void clearServiceEvents() {
  state().events.clear();
}

void setServiceFrame(long frame) {
  state().frame = frame;
  if (!state().openers.empty()) reapOpeners();
}

void resetServices() {
  ServiceState& s = state();
  reapOpeners();
  s.events.clear();
  s.frame = 0;
  const AdReadiness readiness = s.ads.readiness;
  const int readyAfter = s.ads.readyAfter;
  s.ads = AdState{};
  s.ads.readiness = readiness;
  s.ads.readyAfter = readyAfter;
  s.openWebPages = false;
  s.opener = "xdg-open";
}

// [SECTION] Advertising SDK ---------------------------------------------------

void adsConfigure(AdReadiness readiness, int frames) {
  AdState& a = state().ads;
  a.readiness = readiness;
  a.readyAfter = std::max(0, frames);
}

bool adsConfigure(std::string_view option) {
  if (option == "never") {
    adsConfigure(AdReadiness::Never, 0);
    return true;
  }
  if (option == "instant") {
    adsConfigure(AdReadiness::Instant, 0);
    return true;
  }
  constexpr std::string_view kAfter = "after:";
  if (option.substr(0, kAfter.size()) != kAfter) return false;
  const std::string_view digits = option.substr(kAfter.size());
  long long frames = 0;
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      !parseWholeNumber(digits, frames) || frames > 1000000000)
    return false;
  adsConfigure(AdReadiness::AfterFrames, static_cast<int>(frames));
  return true;
}

void adsInit(std::string_view adUnit) {
  record("ads", "init", {std::string(adUnit)});
  AdState& a = state().ads;
  if (a.initialised && a.unit == adUnit) return;
  a.initialised = true;
  a.unit = std::string(adUnit);
  a.loading = false;
  a.ready = false;
  a.framesLeft = 0;
}

void adsLoadInterstitial() {
  record("ads", "loadInterstitial");
  AdState& a = state().ads;
  if (!a.initialised || a.loading || a.ready) return;
  switch (a.readiness) {
    case AdReadiness::Never:
      a.loading = true;
      break;
    case AdReadiness::Instant:
      becomeReady();
      break;
    case AdReadiness::AfterFrames:
      a.loading = true;
      a.framesLeft = a.readyAfter;
      if (a.framesLeft == 0) becomeReady();
      break;
  }
}

std::string adsInterstitialStatus() {
  const AdState& a = state().ads;
  std::string status = a.initialised && a.ready ? "Ready" : "Not Ready";
  record("ads", "interstitialStatus", {status});
  return status;
}

void adsShowInterstitial() {
  AdState& a = state().ads;
  const bool show = a.initialised && a.ready;
  record("ads", "showInterstitial", {show ? "shown" : "not shown"});
  if (show) a.ready = false;
}

void adsAddBanner(std::string_view adUnit, int type, double x, double y) {
  record("ads", "addBanner", {std::string(adUnit), numberText(type), numberText(x), numberText(y)});
  state().ads.bannerAdded = true;
}

double adsBannerWidth() {
  const double w = state().ads.bannerAdded ? kAdBannerWidth : 0;
  record("ads", "bannerWidth", {numberText(w)});
  return w;
}

double adsBannerHeight() {
  const double h = state().ads.bannerAdded ? kAdBannerHeight : 0;
  record("ads", "bannerHeight", {numberText(h)});
  return h;
}

void adsMoveBanner(double x, double y) {
  record("ads", "moveBanner", {numberText(x), numberText(y)});
}

void adsTick() {
  AdState& a = state().ads;
  if (!a.loading || a.readiness != AdReadiness::AfterFrames) return;
  if (--a.framesLeft <= 0) becomeReady();
}

// [SECTION] Platform banner ---------------------------------------------------

void bannerEnable(int banner, double x, double y) {
  record("banner", "enable", {numberText(banner), numberText(x), numberText(y)});
}

void bannerMove(int banner, double x, double y) {
  record("banner", "move", {numberText(banner), numberText(x), numberText(y)});
}

double bannerWidth(int banner) {
  record("banner", "width", {numberText(banner), numberText(kPlatformBannerWidth)});
  return kPlatformBannerWidth;
}

// [SECTION] Sharing and analytics ---------------------------------------------

std::string androidBaseFolder() {
  record("share", "androidBaseFolder");
  return workingFolder();
}

std::string iosBaseFolder() {
  record("share", "iosBaseFolder");
  return workingFolder();
}

void shareFile(const std::string& path, std::string_view title) {
  record("share", "shareFile", {path, std::string(title)});
}

bool storagePermissionGranted() {
  record("share", "storagePermission", {"granted"});
  return true;
}

void analyticsEvent(std::string_view text) {
  record("analytics", "event", {std::string(text)});
}

// [SECTION] Web pages ---------------------------------------------------------

void setOpenWebPages(bool on) {
  state().openWebPages = on;
}

void setWebPageOpener(std::string program) {
  state().opener = std::move(program);
}

bool webPageAddressAllowed(std::string_view url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  const std::size_t schemeLength = startsWithNoCase("https://")  ? 8
                                   : startsWithNoCase("http://") ? 7
                                                                 : 0;
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  // No control characters or blanks: the address is passed on as one argument.
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

void openWebPage(std::string_view url) {
  ServiceState& s = state();
  const bool allowed = webPageAddressAllowed(url);
  const bool open = s.openWebPages && allowed;
  record("web", "open", {std::string(url), open ? "opened" : allowed ? "recorded" : "refused"});
  if (!open) return;
  reapOpeners();
  std::string program = s.opener;
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    logLine("Could not start " + program + " for a web page");
    return;
  }
  s.openers.push_back(pid);
}

}  // namespace tv
