// The runtime's own test screens, reachable with --screen: small kinds that
// show the frame phases, taps, keys, motion, animation and drawing by depth.
#pragma once

namespace tv {

class Runtime;

// Adds the screen "runtime_test" and its kinds (names start with "rt"); adds
// a pointer object kind `objMouse` only when the program has none.
void registerRuntimeTestScreens(Runtime& runtime);

}  // namespace tv
