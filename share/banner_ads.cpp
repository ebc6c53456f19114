/*
 * Places banners by their measured size: bottomCentre turns the current banner size into a
 * top-left corner, which the objects pass to the SDK.
 */
#include "share/banner_ads.hpp"

#include "platform/log.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "share/ad_units.hpp"

namespace tv {

namespace {

struct BannerPlace {
  double x, y;
};

// The bottom centre of the display for the banner's current size.
BannerPlace bottomCentre() {
  // For example, a 320 by 50 banner on a 1080 by 1920 display goes to (380, 1870).
  const double w = adsBannerWidth();
  const double h = adsBannerHeight();
  return {(adDisplayWidth() - w) / 2, adDisplayHeight() - h};
}

}  // namespace

void obj_BannerAd::onProgramStart() {
  adsAddBanner(adUnits().banner, kAdBannerKind, x, y);
  // Measured after the add, so the size read can be that of the new banner.
  const BannerPlace to = bottomCentre();
  adsMoveBanner(to.x, to.y);
  logLine("--Moved banner to: " + numberText(to.x) + "," + numberText(to.y));
}

void object78::onProgramStart() {
  const BannerPlace at = bottomCentre();
  adsAddBanner(adUnits().bannerTest, kAdBannerKind, at.x, at.y);
}

}  // namespace tv
