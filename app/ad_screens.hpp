// The start-up screen, the program's first, and the screen that places the
// banner object and the advert variants.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

// The large logo on the main screen's background with a loading indicator;
// its controller tries one interstitial and hands over to the next screen.
// Nothing on it takes taps.
Screen startUpScreen();

// The banner object and every advert variant and probe, as placed objects.
Screen adsScreen();

}  // namespace tv
