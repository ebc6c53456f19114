// Named screens for the kinds that no live screen places: the history slots
// filled, and (as they are built) the older list, the older popups and the
// pause screen.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

void addOlderScreens(Runtime& runtime, const Screen& mainScreen);

}  // namespace tv
