#include "app/ad_screens.hpp"

#include <string>

#include "app/main_screen.hpp"
#include "core/screen_objects.hpp"
#include "share/kind_names.hpp"

namespace tv {

namespace {

Screen adScreenOf(const char* name) {
  const Screen main = mainScreen();
  Screen screen;
  screen.name = name;
  screen.width = main.width;
  screen.height = main.height;
  screen.background = kMainBackground;
  return screen;
}

Placement place(std::string_view kind, double x, double y) {
  return {std::string(kind), x, y, {}};
}

}  // namespace

Screen startUpScreen() {
  Screen screen = adScreenOf("startup");
  const double cx = screen.width / 2.0;
  screen.placements = {
      {"Logo", cx, 560, [](Object& o) { o.sprite = coreArt("sprStartUpLogo"); }},
      // The controller turns the loading indicator under the logo.
      place(kinds::objStartUpAd, cx, 780),
  };
  return screen;
}

Screen adsScreen() {
  Screen screen = adScreenOf("ads");
  screen.placements = {
      place(kinds::obj_BannerAd, 0, 0),
      place(kinds::obj_LoadAds, 0, 0),
      place(kinds::obj_LoadAds_newOLD, 0, 0),
      place(kinds::objIngameSplash, 0, 0),
      place(kinds::objIngameSplashOLD, 0, 0),
      place(kinds::objSplashTest, screen.width / 2.0, screen.height / 2.0),
      place(kinds::object78, 0, 0),
      place(kinds::object80, 0, 0),
  };
  return screen;
}

}  // namespace tv
