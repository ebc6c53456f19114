#include "app/program.hpp"

#include "core/kinds.hpp"
#include "platform/runtime.hpp"
#include "scene/kinds.hpp"
#include "selection/kinds.hpp"

namespace tv {

void setupProgram(Runtime& runtime) {
  registerCoreKinds(runtime);
  registerSelectionKinds(runtime);
  registerSceneKinds(runtime);
}

}  // namespace tv
