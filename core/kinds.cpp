#include "core/kinds.hpp"

#include "platform/runtime.hpp"

namespace tv {

void registerCoreKinds(Runtime& /*runtime*/) {}

}  // namespace tv
