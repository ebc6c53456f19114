#include "share/kinds.hpp"

#include "share/ad_kinds.hpp"

namespace tv {

void registerShareKinds(Runtime& runtime) {
  registerAdKinds(runtime);
}

}  // namespace tv
