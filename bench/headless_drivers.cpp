// Linked into every benchmark program: the headless drivers, unless the caller
// chose others, set before the benchmark main opens any graphics.
#include <cstdlib>

namespace {

const bool kHeadlessDrivers = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  return true;
}();

}  // namespace
