// The free functions of the outside services: each calls the current
// implementation.
#include "platform/services.hpp"

#include <algorithm>
#include <cctype>

#include "platform/desktop_services.hpp"
#include "platform/text.hpp"

namespace tv {
namespace {

// The holder is a local static, built on the first call, so service calls made while other globals
// are still being initialised find it ready. It is returned by reference so that setServices and
// services work on the same pointer.
std::unique_ptr<Services>& current() {
  static std::unique_ptr<Services> s;
  return s;
}

}  // namespace

// Replacing the pointer destroys the previous implementation, so a reference obtained earlier from
// services() or serviceEvents() must not be kept across this call.
void setServices(std::unique_ptr<Services> services) {
  current() = std::move(services);
}

Services& services() {
  std::unique_ptr<Services>& s = current();
  if (s == nullptr) s = std::make_unique<DesktopServices>();
  return *s;
}

const std::vector<ServiceEvent>& serviceEvents() {
  return services().events();
}
void clearServiceEvents() {
  services().clearEvents();
}
void setServiceFrame(long frame) {
  services().setFrame(frame);
}
void resetServices() {
  services().reset();
}

void adsConfigure(AdReadiness readiness, int frames) {
  services().adsConfigure(readiness, frames);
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
  // For "after:30" the prefix is cut off, "30" is parsed and the setting becomes AfterFrames with
  // 30. Nothing is configured until the whole option has passed, so a refused one leaves the
  // former setting in place.
  constexpr std::string_view kAfter = "after:";
  if (option.substr(0, kAfter.size()) != kAfter) return false;
  const std::string_view digits = option.substr(kAfter.size());
  long long frames = 0;
  // The digit test comes first and turns away signs and blanks, as in "after:-5". The upper bound
  // keeps the later cast to int within range.
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      !parseWholeNumber(digits, frames) || frames > 1000000000)
    return false;
  adsConfigure(AdReadiness::AfterFrames, static_cast<int>(frames));
  return true;
}

void adsInit(std::string_view adUnit) {
  services().adsInit(adUnit);
}
void adsLoadInterstitial() {
  services().adsLoadInterstitial();
}
std::string adsInterstitialStatus() {
  return services().adsInterstitialStatus();
}
void adsShowInterstitial() {
  services().adsShowInterstitial();
}
void adsAddBanner(std::string_view adUnit, int type, double x, double y) {
  services().adsAddBanner(adUnit, type, x, y);
}
double adsBannerWidth() {
  return services().adsBannerWidth();
}
double adsBannerHeight() {
  return services().adsBannerHeight();
}
void adsMoveBanner(double x, double y) {
  services().adsMoveBanner(x, y);
}
void adsTick() {
  services().adsTick();
}

void bannerEnable(int banner, double x, double y) {
  services().bannerEnable(banner, x, y);
}
void bannerMove(int banner, double x, double y) {
  services().bannerMove(banner, x, y);
}
double bannerWidth(int banner) {
  return services().bannerWidth(banner);
}

std::string androidBaseFolder() {
  return services().androidBaseFolder();
}
std::string iosBaseFolder() {
  return services().iosBaseFolder();
}
void shareFile(const std::string& path, std::string_view title) {
  services().shareFile(path, title);
}
bool storagePermissionGranted() {
  return services().storagePermissionGranted();
}

void analyticsEvent(std::string_view text) {
  services().analyticsEvent(text);
}

void setOpenWebPages(bool on) {
  services().setOpenWebPages(on);
}
void setWebPageOpener(std::string program) {
  services().setWebPageOpener(std::move(program));
}

bool webPageAddressAllowed(std::string_view url) {
  // Lower-cases the address but not the prefix, so prefixes have to be passed in lower case.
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
    // Without the conversion, bytes from 0x80 up would be negative where char is signed and would
    // count as control characters, refusing addresses with UTF-8 text.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

void openWebPage(std::string_view url) {
  services().openWebPage(url);
}

}  // namespace tv
