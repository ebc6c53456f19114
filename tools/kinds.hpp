// Registers the object kinds of the developer tools with the runtime.
#pragma once

namespace tv {
class Runtime;
struct Screen;
void registerToolKinds(Runtime& runtime);
// Adds the tool screens after the screens added so far; `mainScreen` is the
// main screen, which the screens that need the live picture copy.
void addToolScreens(Runtime& runtime, const Screen& mainScreen);
}  // namespace tv
