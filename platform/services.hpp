// Outside services of the phone: advertising, the platform banner, sharing,
// analytics and web pages. One `Services` implementation is current; the
// program chooses it at start (`setServices`), and the desktop stand-in
// (platform/desktop_services.hpp), which records every call as an event, is
// current until then. The free functions below call the current one.
#pragma once

#include <memory>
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

// Advertising SDK. Readiness: never, at once on a load, or `frames` frames
// after a load (counted by adsTick). Status is "Not Ready" before adsInit.
enum class AdReadiness { Never, Instant, AfterFrames };

class Services {
 public:
  virtual ~Services() = default;

  // Every call to an outside service so far.
  virtual const std::vector<ServiceEvent>& events() const = 0;
  virtual void clearEvents() = 0;
  virtual void setFrame(long frame) = 0;
  // Back to the state at program start: no events, ads not initialised, no
  // banners, web pages not opened. The ad readiness setting is kept.
  virtual void reset() = 0;

  virtual void adsConfigure(AdReadiness readiness, int frames) = 0;
  virtual void adsInit(std::string_view adUnit) = 0;
  virtual void adsLoadInterstitial() = 0;
  virtual std::string adsInterstitialStatus() = 0;
  virtual void adsShowInterstitial() = 0;
  virtual void adsAddBanner(std::string_view adUnit, int type, double x, double y) = 0;
  virtual double adsBannerWidth() = 0;
  virtual double adsBannerHeight() = 0;
  virtual void adsMoveBanner(double x, double y) = 0;
  virtual void adsTick() = 0;

  virtual void bannerEnable(int banner, double x, double y) = 0;
  virtual void bannerMove(int banner, double x, double y) = 0;
  virtual double bannerWidth(int banner) = 0;

  virtual std::string androidBaseFolder() = 0;
  virtual std::string iosBaseFolder() = 0;
  virtual void shareFile(const std::string& path, std::string_view title) = 0;
  virtual bool storagePermissionGranted() = 0;

  virtual void analyticsEvent(std::string_view text) = 0;

  virtual void setOpenWebPages(bool on) = 0;
  virtual void setWebPageOpener(std::string program) = 0;
  virtual void openWebPage(std::string_view url) = 0;
};

// Makes `services` current (null: back to a new desktop stand-in).
void setServices(std::unique_ptr<Services> services);
Services& services();

// Every call to an outside service so far.
const std::vector<ServiceEvent>& serviceEvents();
void clearServiceEvents();
void setServiceFrame(long frame);  // the runtime tells the frame each frame
// Back to the state at program start: no events, ads not initialised, no
// banners, web pages not opened.
void resetServices();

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
