#include "scene/kinds.hpp"

#include "platform/runtime.hpp"

namespace tv {

void registerSceneKinds(Runtime& /*runtime*/) {}

}  // namespace tv
