#include "app/program.hpp"

#include <build_settings.hpp>
#include <string_view>

#include "app/ad_screens.hpp"
#include "app/main_screen.hpp"
#include "app/menu_screen.hpp"
#include "app/older_screens.hpp"
#include "core/kinds.hpp"
#include "core/startup.hpp"
#include "platform/runtime.hpp"
#include "scene/background_scene.hpp"
#include "scene/kinds.hpp"
#include "selection/kinds.hpp"
#include "share/kinds.hpp"
#include "tools/kinds.hpp"

namespace tv {

void setupProgram(Runtime& runtime) {
  registerCoreKinds(runtime);
  registerSelectionKinds(runtime);
  registerSceneKinds(runtime);
  registerShareKinds(runtime);
  setSceneReplacer(
      [](Runtime& r, std::string_view background) { replaceBackgroundScene(r, background, true); });

  registerToolKinds(runtime);
  // The start-up screen hands over to the next screen, the main screen. The
  // menu and advert screens are reached by name.
  runtime.addScreen(startUpScreen());
  const Screen main = mainScreen();
  runtime.addScreen(main);
  runtime.addScreen(menuScreen());
  if (settings::kDevTools) addToolScreens(runtime, main);
  runtime.addScreen(adsScreen());
  addOlderScreens(runtime, main);
}

}  // namespace tv
