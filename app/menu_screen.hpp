// The menu screen: the main screen with the menu over a dimming layer.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

// The main screen's objects, a dimming layer, the three menu buttons (menu
// profile page, companion page, error report) and the menu back button.
Screen menuScreen();

}  // namespace tv
