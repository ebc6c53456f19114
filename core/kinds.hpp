// Registers the object kinds of this folder with the runtime.
#pragma once

namespace tv {
class Runtime;
void registerCoreKinds(Runtime& runtime);
}  // namespace tv
