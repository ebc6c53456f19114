/*
 * Sets the SDL driver defaults and the unregistered-kind hook before any test runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/unregistered_kinds.hpp"

int main(int argc, char** argv) {
  // Tests draw with the same renderer as headless runs.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // The final 0 keeps a value already in the environment, so a caller can choose another driver.
  setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  tv::Runtime::setUnregisteredKindHook([](std::string_view kind) {
    ADD_FAILURE() << "created the unregistered kind " << std::string(kind);
  });
  return RUN_ALL_TESTS();
}
