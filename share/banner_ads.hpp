// Banner objects: each adds a banner of the advertising SDK at program start
// and puts it at the bottom centre of the display.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

// Banner kind the objects ask the SDK for.
constexpr int kAdBannerKind = 1;

// Adds the banner at its own place, then moves it to the bottom centre by the
// banner's size, and logs where it went.
class obj_BannerAd : public Object {
 public:
  void onProgramStart() override;
};

// Older probe: reads the banner's size before any banner exists and adds the
// test unit's banner at the bottom centre computed from it.
class object78 : public Object {
 public:
  void onProgramStart() override;
};

}  // namespace tv
