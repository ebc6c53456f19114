#include "app/program.hpp"

#include <string_view>

#include "app/main_screen.hpp"
#include "core/kinds.hpp"
#include "core/startup.hpp"
#include "platform/runtime.hpp"
#include "scene/background_scene.hpp"
#include "scene/kinds.hpp"
#include "selection/kinds.hpp"

namespace tv {

void setupProgram(Runtime& runtime) {
  registerCoreKinds(runtime);
  registerSelectionKinds(runtime);
  registerSceneKinds(runtime);
  setSceneReplacer(
      [](Runtime& r, std::string_view background) { replaceBackgroundScene(r, background, true); });

  runtime.addScreen(mainScreen(runtime));
}

}  // namespace tv
