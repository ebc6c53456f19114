// The desktop stand-in for the outside services: draws nothing, records every
// call as an event and a diagnostic log line, simulates ad readiness and opens
// web pages only when asked to.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/services.hpp"

namespace tv {

class DesktopServices : public Services {
 public:
  ~DesktopServices() override;

  const std::vector<ServiceEvent>& events() const override { return events_; }
  void clearEvents() override { events_.clear(); }
  void setFrame(long frame) override;
  void reset() override;

  void adsConfigure(AdReadiness readiness, int frames) override;
  void adsInit(std::string_view adUnit) override;
  void adsLoadInterstitial() override;
  std::string adsInterstitialStatus() override;
  void adsShowInterstitial() override;
  void adsAddBanner(std::string_view adUnit, int type, double x, double y) override;
  double adsBannerWidth() override;
  double adsBannerHeight() override;
  void adsMoveBanner(double x, double y) override;
  void adsTick() override;

  void bannerEnable(int banner, double x, double y) override;
  void bannerMove(int banner, double x, double y) override;
  double bannerWidth(int banner) override;

  std::string androidBaseFolder() override;
  std::string iosBaseFolder() override;
  void shareFile(const std::string& path, std::string_view title) override;
  bool storagePermissionGranted() override;

  void analyticsEvent(std::string_view text) override;

  void setOpenWebPages(bool on) override { openWebPages_ = on; }
  void setWebPageOpener(std::string program) override { opener_ = std::move(program); }
  void openWebPage(std::string_view url) override;

 private:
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

  void record(std::string service, std::string call, std::vector<std::string> args = {});
  void reapOpeners();  // collects finished opener processes; never waits
  void becomeReady();

  std::vector<ServiceEvent> events_;
  long frame_ = 0;
  AdState ads_;
  bool openWebPages_ = false;
  std::string opener_ = "xdg-open";
  std::vector<pid_t> openers_;  // started and not yet reaped
};

}  // namespace tv
