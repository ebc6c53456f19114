/*
 * Answers service calls from a small in-memory state, with record stamping events with the frame
 * last passed to setFrame. An interstitial goes from adsInit through adsLoadInterstitial to ready,
 * either at once or after a countdown in adsTick, and adsShowInterstitial uses it up. Banner calls
 * return fixed sizes. openWebPage may start a child process, whose pid stays in openers_ until
 * reapOpeners finds it finished.
 */
#include "platform/desktop_services.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <utility>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"

extern char** environ;

// [SECTION] Event record and state
// [SECTION] Advertising SDK
// [SECTION] Platform banner
// [SECTION] Sharing and analytics
// [SECTION] Web pages

namespace tv {
namespace {

// Banner sizes of the stand-in, in display pixels.
constexpr double kAdBannerWidth = 320;
constexpr double kAdBannerHeight = 50;
constexpr double kPlatformBannerWidth = 320;

}  // namespace

// [SECTION] Event record and state --------------------------------------------

DesktopServices::~DesktopServices() {
  // An opener that is still running is left to itself, so destruction does not wait for a browser
  // to close.
  reapOpeners();
}

// Every call is an event of the dump and a line of the diagnostic log.
void DesktopServices::record(std::string service, std::string call, std::vector<std::string> args) {
  // The log line must be built before the strings are moved into the event.
  std::string line = "[" + service + "] " + call;
  for (const std::string& arg : args) line += " " + arg;
  logLine(line);
  events_.push_back({frame_, std::move(service), std::move(call), std::move(args)});
}

void DesktopServices::reapOpeners() {
  openers_.erase(std::remove_if(openers_.begin(), openers_.end(),
                                [](pid_t pid) {
                                  int status = 0;
                                  // With WNOHANG, waitpid returns 0 for a child still running,
                                  // which keeps it in the list. Its own pid means it was
                                  // collected; a negative result means there is nothing to wait
                                  // for, so the entry is dropped rather than polled for good.
                                  const pid_t r = ::waitpid(pid, &status, WNOHANG);
                                  return r == pid || r < 0;
                                }),
                 openers_.end());
}

void DesktopServices::setFrame(long frame) {
  frame_ = frame;
  // A finished child stays a zombie until it is waited for, so each new frame polls the list.
  if (!openers_.empty()) reapOpeners();
}

void DesktopServices::reset() {
  reapOpeners();
  events_.clear();
  frame_ = 0;
  // The readiness settings outlive a reset, while the unit, load progress and banner flag go back
  // to their defaults. Openers still running also stay listed, so they can be collected later.
  const AdReadiness readiness = ads_.readiness;
  const int readyAfter = ads_.readyAfter;
  ads_ = AdState{};
  ads_.readiness = readiness;
  ads_.readyAfter = readyAfter;
  openWebPages_ = false;
  opener_ = "xdg-open";
}

// [SECTION] Advertising SDK ---------------------------------------------------

void DesktopServices::becomeReady() {
  // Clearing one flag as the other is set keeps loading and ready from both being true.
  ads_.loading = false;
  ads_.ready = true;
}

void DesktopServices::adsConfigure(AdReadiness readiness, int frames) {
  ads_.readiness = readiness;
  ads_.readyAfter = std::max(0, frames);
}

void DesktopServices::adsInit(std::string_view adUnit) {
  record("ads", "init", {std::string(adUnit)});
  // Repeating the current unit keeps a pending or ready ad; a different unit discards it and needs
  // a new load. The banner flag is untouched either way.
  if (ads_.initialised && ads_.unit == adUnit) return;
  ads_.initialised = true;
  ads_.unit = std::string(adUnit);
  ads_.loading = false;
  ads_.ready = false;
  ads_.framesLeft = 0;
}

void DesktopServices::adsLoadInterstitial() {
  record("ads", "loadInterstitial");
  // A request during a load or with an ad ready is only recorded, so it cannot restart the
  // countdown.
  if (!ads_.initialised || ads_.loading || ads_.ready) return;
  switch (ads_.readiness) {
    case AdReadiness::Never:
      // adsTick skips this load while the readiness stays Never, so the status remains "Not
      // Ready".
      ads_.loading = true;
      break;
    case AdReadiness::Instant:
      becomeReady();
      break;
    case AdReadiness::AfterFrames:
      ads_.loading = true;
      ads_.framesLeft = ads_.readyAfter;
      // A wait of 0 frames is ready within this call. A wait of 3 is counted 2, 1, 0 by adsTick
      // and becomes ready on the third tick.
      if (ads_.framesLeft == 0) becomeReady();
      break;
  }
}

std::string DesktopServices::adsInterstitialStatus() {
  std::string status = ads_.initialised && ads_.ready ? "Ready" : "Not Ready";
  record("ads", "interstitialStatus", {status});
  return status;
}

void DesktopServices::adsShowInterstitial() {
  const bool show = ads_.initialised && ads_.ready;
  record("ads", "showInterstitial", {show ? "shown" : "not shown"});
  // One load pays for one showing; the next needs another adsLoadInterstitial.
  if (show) ads_.ready = false;
}

void DesktopServices::adsAddBanner(std::string_view adUnit, int type, double x, double y) {
  record("ads", "addBanner", {std::string(adUnit), numberText(type), numberText(x), numberText(y)});
  ads_.bannerAdded = true;
}

double DesktopServices::adsBannerWidth() {
  // The size is 0 until adsAddBanner has been called, and again after reset.
  const double w = ads_.bannerAdded ? kAdBannerWidth : 0;
  record("ads", "bannerWidth", {numberText(w)});
  return w;
}

double DesktopServices::adsBannerHeight() {
  const double h = ads_.bannerAdded ? kAdBannerHeight : 0;
  record("ads", "bannerHeight", {numberText(h)});
  return h;
}

void DesktopServices::adsMoveBanner(double x, double y) {
  record("ads", "moveBanner", {numberText(x), numberText(y)});
}

void DesktopServices::adsTick() {
  if (!ads_.loading || ads_.readiness != AdReadiness::AfterFrames) return;
  if (--ads_.framesLeft <= 0) becomeReady();
}

// [SECTION] Platform banner ---------------------------------------------------

void DesktopServices::bannerEnable(int banner, double x, double y) {
  record("banner", "enable", {numberText(banner), numberText(x), numberText(y)});
}

void DesktopServices::bannerMove(int banner, double x, double y) {
  record("banner", "move", {numberText(banner), numberText(x), numberText(y)});
}

double DesktopServices::bannerWidth(int banner) {
  record("banner", "width", {numberText(banner), numberText(kPlatformBannerWidth)});
  return kPlatformBannerWidth;
}

// [SECTION] Sharing and analytics ---------------------------------------------

std::string DesktopServices::androidBaseFolder() {
  record("share", "androidBaseFolder");
  return workingFolder();
}

std::string DesktopServices::iosBaseFolder() {
  record("share", "iosBaseFolder");
  return workingFolder();
}

void DesktopServices::shareFile(const std::string& path, std::string_view title) {
  // The iOS share sheet takes no title.
  if (title.empty()) {
    record("share", "shareFile", {path});
  } else {
    record("share", "shareFile", {path, std::string(title)});
  }
}

bool DesktopServices::storagePermissionGranted() {
  record("share", "storagePermission", {"granted"});
  return true;
}

void DesktopServices::analyticsEvent(std::string_view text) {
  record("analytics", "event", {std::string(text)});
}

// [SECTION] Web pages ---------------------------------------------------------

void DesktopServices::openWebPage(std::string_view url) {
  const bool allowed = webPageAddressAllowed(url);
  const bool open = openWebPages_ && allowed;
  // The address check outranks the switch: a disallowed address is "refused" even with opening
  // off, and an allowed one is then "recorded". The event precedes the start of the process, so a
  // failed start shows only in the log.
  record("web", "open", {std::string(url), open ? "opened" : allowed ? "recorded" : "refused"});
  if (!open) return;
  reapOpeners();
  // argv needs writable, null-terminated strings, which a string_view does not promise, hence the
  // local copies. The address is passed as one argument with no shell in between, so spaces or
  // shell characters in it are not interpreted.
  std::string program = opener_;
  std::string address(url);
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH for the program and returns the error number itself instead of
  // setting errno. The child inherits this process's environment.
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    logLine("Could not start " + program + " for a web page");
    return;
  }
  openers_.push_back(pid);
}

}  // namespace tv
