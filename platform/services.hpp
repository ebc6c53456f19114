// Outside services of the phone: advertising, the platform banner, sharing,
// analytics and web pages. The desktop stand-ins record every call as an event.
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

// Advertising SDK.
enum class AdReadiness { Never, Instant, AfterFrames };
void adsConfigure(AdReadiness readiness, int frames);  // --ads
void adsInit(std::string_view adUnit);
void adsLoadInterstitial();
std::string adsInterstitialStatus();  // "Ready" or "Not Ready"
void adsShowInterstitial();
void adsAddBanner(std::string_view adUnit, int type, double x, double y);
double adsBannerWidth();
double adsBannerHeight();
void adsMoveBanner(double x, double y);
void adsTick();  // once per frame: counts load progress

// Platform banner.
void bannerEnable(int banner, double x, double y);
void bannerMove(int banner, double x, double y);
double bannerWidth(int banner);

// Sharing.
std::string androidBaseFolder();
std::string iosBaseFolder();
void shareFile(const std::string& path, std::string_view title);
bool storagePermissionGranted();

// Analytics.
void analyticsEvent(std::string_view text);

// Web pages: recorded; opened only when enabled (http and https only).
void setOpenWebPages(bool on);
void openWebPage(std::string_view url);

}  // namespace tv
