// Registers the object kinds of this folder with the runtime.
#pragma once

namespace tv {
class Runtime;
void registerShareKinds(Runtime& runtime);
}  // namespace tv
