#include "selection/kinds.hpp"

#include "platform/runtime.hpp"

namespace tv {

void registerSelectionKinds(Runtime& /*runtime*/) {}

}  // namespace tv
