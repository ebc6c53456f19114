/*
 * Holds the ad units in one function static, built from the settings on first use and replaceable
 * as a whole through setAdUnits.
 */
#include "share/ad_units.hpp"

#include <utility>

#include "build_settings.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace tv {

namespace {
AdUnits& units() {
  static AdUnits u = buildAdUnits();
  return u;
}
}  // namespace

// The values are matched by position, so their order must follow the fields of AdUnits.
AdUnits buildAdUnits() {
  return {settings::kAdUnitInterstitial, settings::kAdUnitBanner, settings::kAdUnitOlderPreload,
          settings::kAdUnitOlderPacer, settings::kAdUnitBannerTest};
}

const AdUnits& adUnits() {
  return units();
}

void setAdUnits(AdUnits u) {
  units() = std::move(u);
}

double adDisplayWidth() {
  return Graphics::available() ? gfx().displayWidth() : rt().roomWidth();
}

double adDisplayHeight() {
  return Graphics::available() ? gfx().displayHeight() : rt().roomHeight();
}

}  // namespace tv
