#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Tests draw with the same renderer as headless runs.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
