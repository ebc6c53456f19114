// Outside services of the phone: advertising, the platform banner, sharing,
// analytics and web pages. The desktop stand-ins draw and open nothing (web
// pages only when enabled): every call is an event and a diagnostic log line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct ServiceEvent {
  long frame = 0;
  std::string service;  // "ads", "banner", "share", "analytics", "web"
  std::string call;
  std::vector<std::string> args;
};

// Every call to an outside service so far.
const std::vector<ServiceEvent>& serviceEvents();
void clearServiceEvents();
void setServiceFrame(long frame);  // the runtime tells the frame each frame
// Back to the state at program start: no events, ads not initialised, no
// banners, web pages not opened.
void resetServices();

// Advertising SDK. Readiness: never, at once on a load, or `frames` frames
// after a load (counted by adsTick). Status is "Not Ready" before adsInit.
enum class AdReadiness { Never, Instant, AfterFrames };
void adsConfigure(AdReadiness readiness, int frames);  // --ads
// Parses "never", "instant" or "after:N"; false (nothing changed) otherwise.
bool adsConfigure(std::string_view option);
void adsInit(std::string_view adUnit);  // the same unit again keeps a pending load
void adsLoadInterstitial();
std::string adsInterstitialStatus();  // "Ready" or "Not Ready"
void adsShowInterstitial();           // shows nothing unless ready; a shown ad is used up
void adsAddBanner(std::string_view adUnit, int type, double x, double y);
double adsBannerWidth();  // 0 before a banner is added
double adsBannerHeight();
void adsMoveBanner(double x, double y);
void adsTick();  // at the end of each frame: counts load progress

// Platform banner.
void bannerEnable(int banner, double x, double y);
void bannerMove(int banner, double x, double y);
double bannerWidth(int banner);

// Sharing. On the desktop both base folders are the working folder, the
// share sheet only records the call and storage permission is granted.
std::string androidBaseFolder();
std::string iosBaseFolder();
void shareFile(const std::string& path, std::string_view title);
bool storagePermissionGranted();

// Analytics.
void analyticsEvent(std::string_view text);

// Web pages: recorded; opened only when enabled, and only http and https
// addresses, by the opener program (xdg-open) with the address as its one
// argument, never through a shell.
void setOpenWebPages(bool on);
void setWebPageOpener(std::string program);
bool webPageAddressAllowed(std::string_view url);
void openWebPage(std::string_view url);

}  // namespace tv
