// The runtime's own test screens, reachable with --screen: small kinds that
// show the frame phases, taps, keys, motion, animation and drawing by depth.
#pragma once

namespace tv {

class Runtime;

// Adds the screen "runtime_test" and its kinds (names start with "rt"). Places
// the program's pointer kind, registering a plain pointer object under it when
// the program has none, and names one when the program has named none.
void registerRuntimeTestScreens(Runtime& runtime);

}  // namespace tv
