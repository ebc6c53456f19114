#include "share/ad_kinds.hpp"

#include <memory>

#include "platform/runtime.hpp"
#include "share/ad_pacer.hpp"
#include "share/ad_variants.hpp"
#include "share/banner_ads.hpp"
#include "share/kind_names.hpp"

namespace tv {

void registerAdKinds(Runtime& runtime) {
  runtime.onRestart([] { splashloaded() = 0; });
  runtime.addGlobalsWriter([](FieldWriter& w) { w.field("global.splashloaded", splashloaded()); });

  runtime.registerKind<objStartUpAd>(std::string(kinds::objStartUpAd));
  runtime.registerKind<objIngameSplash2>(std::string(kinds::objIngameSplash2));
  runtime.registerKind<obj_BannerAd>(std::string(kinds::obj_BannerAd));
  runtime.registerKind<object78>(std::string(kinds::object78));
  runtime.registerKind<object80>(std::string(kinds::object80));
  runtime.registerKind<objSplashTest>(std::string(kinds::objSplashTest));
  runtime.registerKind(std::string(kinds::obj_LoadAds),
                       [] { return std::make_unique<AdPreload>(&AdUnits::banner); });
  runtime.registerKind(std::string(kinds::obj_LoadAds_newOLD),
                       [] { return std::make_unique<AdPreload>(&AdUnits::olderPreload); });
  runtime.registerKind(std::string(kinds::objIngameSplash),
                       [] { return std::make_unique<IngameSplashVariant>(false); });
  runtime.registerKind(std::string(kinds::objIngameSplashOLD),
                       [] { return std::make_unique<IngameSplashVariant>(true); });
}

}  // namespace tv
