// The main screen: its size and the ordered list of the objects it places.
#pragma once

#include "platform/colour.hpp"
#include "platform/runtime.hpp"

namespace tv {

// The room colour behind everything (the hidden scene draws nothing).
constexpr Colour kMainBackground = makeColour(226, 232, 242);

// The main screen as the runtime starts it.
Screen mainScreen();

}  // namespace tv
