#include "app/program.hpp"

#include <build_settings.hpp>
#include <string_view>

#include "app/main_screen.hpp"
#include "app/menu_screen.hpp"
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
  const Screen main = mainScreen(runtime);
  runtime.addScreen(main);
  runtime.addScreen(menuScreen(runtime));
  if (settings::kDevTools) addToolScreens(runtime, main);
}

}  // namespace tv
